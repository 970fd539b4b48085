// Archive fields and members of CKAVOPointSolidModel: the point as a position body.
#include "KAVOPointSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOPointSolidModel;

template <>
struct ArchiveFields<CKAVOPointSolidModel> {
    static constexpr unsigned kId = 37;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOPointSolidModel& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        WriteObjectBody(output, object.GetValue());
    }

    static void Read(DataInput* input, CKAVOPointSolidModel& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        // Straight into the member, so a read cut short keeps what it read.
        ReadObjectBody(input, object.m_value);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPointSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPointSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
