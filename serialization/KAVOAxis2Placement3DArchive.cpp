// Archive fields and members of CKAVOAxis2Placement3D: the location as a point body, the axis
// and reference directions as vector bodies (stored as read).
#include "KAVOAxis2Placement3D.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOAxis2Placement3D;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOAxis2Placement3D> {
    static constexpr unsigned kId = 7;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOAxis2Placement3D& a) {
        a.GetLocalPlacement().serialize_out(a.GetLocalPlacement(), output);
        a.GetAxisDirection().serialize_out(a.GetAxisDirection(), output);
        a.GetRefDirection().serialize_out(a.GetRefDirection(), output);
    }

    static void Read(DataInput* input, CKAVOAxis2Placement3D& a, unsigned) {
        CKAVOPosition location = a.GetLocalPlacement();
        location.serialize_in(location, input);
        a.SetLocalPlacement(location);
        CKAVOVector axis = a.GetAxisDirection();
        axis.serialize_in(axis, input);
        a.SetAxisDirection(axis);
        CKAVOVector ref = a.GetRefDirection();
        ref.serialize_in(ref, input);
        a.SetRefDirection(ref);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOAxis2Placement3D)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOAxis2Placement3D)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
