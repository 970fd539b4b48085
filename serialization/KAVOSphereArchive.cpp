// Archive fields and members of CKAVOSphere: its primitive body, the centre and the radius of its
// kernel sphere.
#include "KAVOSphere.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOPrimitive3D;
using KAVO::GeometryModelResource::CKAVOSphere;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

template <>
struct ArchiveFields<CKAVOSphere> {
    static constexpr unsigned kId = 47;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVOSphere& object) {
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteObjectBody(output, object.GetCenter());
        WriteBigEndianDouble(object.GetRadius(), output);
    }

    static void Read(DataInput* input, CKAVOSphere& object, unsigned) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        CKAVOPosition centre = object.GetCenter();
        ReadObjectBody(input, centre);
        double radius = 0.0;
        ReadBigEndianDouble(radius, input);
        object.SetCenter(centre);
        object.SetRadius(radius);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOSphere)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOSphere)

}  // namespace GeometryModelResource
}  // namespace KAVO
