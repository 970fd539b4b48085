// Archive fields and members of CKAVOSweptAreaSolidModel: its model body, the position and the
// profile as pointers.
#include "KAVOSweptAreaSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel;

template <>
struct ArchiveFields<CKAVOSweptAreaSolidModel> {
    static constexpr unsigned kId = 33;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOSweptAreaSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectPtr(output, object.m_position);
        WriteObjectPtr(output, object.m_profile);
    }

    static void Read(DataInput* input, CKAVOSweptAreaSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ReadObjectPtr(input, object.m_position);
        ReadObjectPtr(input, object.m_profile);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSweptAreaSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
