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
        // Each value goes into the kernel sphere as soon as it is read (the centre with the
        // coordinates read so far when the data ends inside it), so a read cut short keeps them.
        CKAVOPosition centre = object.GetCenter();
        try {
            ReadObjectBody(input, centre);
        } catch (...) {
            object.SetCenter(centre);
            throw;
        }
        object.SetCenter(centre);
        double radius = 0.0;
        ReadBigEndianDouble(radius, input);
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
