// Archive fields and members of CKAVOPointSolidModel: the point as a position body.
#include "KAVOPointSolidModel.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOPointSolidModel;
namespace GeometryPrimitiveResource = KAVO::GeometryPrimitiveResource;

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
        GeometryPrimitiveResource::CKAVOPosition value = object.GetValue();
        ReadObjectBody(input, value);
        object.SetValue(value);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPointSolidModel)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPointSolidModel)

}  // namespace GeometryModelResource
}  // namespace KAVO
