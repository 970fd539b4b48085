// Archive fields and members of CKAVOSweptDiskSolid: its model body, the directrix as a pointer,
// the radius and the inner radius.
#include "KAVOSweptDiskSolid.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOSweptDiskSolid;

template <>
struct ArchiveFields<CKAVOSweptDiskSolid> {
    static constexpr unsigned kId = 41;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOSweptDiskSolid& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_directrix);
        WriteBigEndianDouble(object.m_radius, output);
        WriteBigEndianDouble(object.m_innerRadius, output);
    }

    static void Read(DataInput* input, CKAVOSweptDiskSolid& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_directrix);
        ReadBigEndianDouble(object.m_radius, input);
        ReadBigEndianDouble(object.m_innerRadius, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOSweptDiskSolid)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSweptDiskSolid)

}  // namespace GeometryModelResource
}  // namespace KAVO
