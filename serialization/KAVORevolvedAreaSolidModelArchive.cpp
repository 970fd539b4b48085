// Archive fields and members of CKAVORevolvedAreaSolidModel: its swept-area body, the revolved
// axis as a pointer and the swept angle.
#include "KAVORevolvedAreaSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVORevolvedAreaSolidModel;
using KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel;

template <>
struct ArchiveFields<CKAVORevolvedAreaSolidModel> {
    static constexpr unsigned kId = 36;
    using Base = CKAVOSweptAreaSolidModel;

    static void Write(DataOutput* output, const CKAVORevolvedAreaSolidModel& object) {
        WriteObjectBody<CKAVOSweptAreaSolidModel>(output, object);
        WriteObjectPtr(output, object.m_axis);
        WriteBigEndianDouble(object.m_angle, output);
    }

    static void Read(DataInput* input, CKAVORevolvedAreaSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOSweptAreaSolidModel>(input, object);
        ReadObjectPtr(input, object.m_axis);
        ReadBigEndianDouble(object.m_angle, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVORevolvedAreaSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVORevolvedAreaSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
