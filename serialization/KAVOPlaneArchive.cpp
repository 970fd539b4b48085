// Archive fields and members of CKAVOPlane: its surface body, the root point and the normal.
#include "KAVOPlane.h"

#include "KAVOUnitVector.h"

#include "serialization/ArchiveClass.h"
#include "serialization/ArchiveDirection.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOPlane;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOSurface;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOPlane> {
    static constexpr unsigned kId = 22;
    using Base = CKAVOSurface;

    static void Write(DataOutput* output, const CKAVOPlane& object) {
        WriteObjectBody<CKAVOSurface>(output, object);
        WriteObjectBody(output, object.GetPlanePosition());
        WriteObjectBody(output, object.GetPlaneNormal());
    }

    static void Read(DataInput* input, CKAVOPlane& object, unsigned loadedVersion) {
        ReadObjectBody<CKAVOSurface>(input, object);
        CKAVOPosition root = object.GetPlanePosition();
        ReadObjectBody(input, root);
        object.SetPlanePosition(root);
        // The older layout held the normal as a unit vector; either way it is normalised.
        CKAVOVector normal = object.GetPlaneNormal();
        ReadDirectionBody(input, normal, loadedVersion);
        object.SetPlaneNormal(normal);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOPlane)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPlane)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
