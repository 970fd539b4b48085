// Archive fields and members of CKAVOTorus: its primitive body, the centre, normal and the major
// and minor radii of its kernel torus.
#include "KAVOTorus.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOPrimitive3D;
using KAVO::GeometryModelResource::CKAVOTorus;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOTorus> {
    static constexpr unsigned kId = 48;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVOTorus& object) {
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteObjectBody(output, object.GetCenter());
        WriteObjectBody(output, object.GetNormal());
        WriteBigEndianDouble(object.GetMajorRadius(), output);
        WriteBigEndianDouble(object.GetMinorRadius(), output);
    }

    static void Read(DataInput* input, CKAVOTorus& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        CKAVOPosition centre;
        ReadObjectBody(input, centre);
        // The older layout held the normal as a unit vector.
        CKAVOVector normal;
        ReadDirectionBody(input, normal, loadedVersion);
        double major = 0.0;
        double minor = 0.0;
        ReadBigEndianDouble(major, input);
        ReadBigEndianDouble(minor, input);
        // Applied once every field is read, in this order.
        object.SetNormal(normal);
        object.SetCenter(centre);
        object.SetMajorRadius(major);
        object.SetMinorRadius(minor);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOTorus)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOTorus)

}  // namespace GeometryModelResource
}  // namespace KAVO
