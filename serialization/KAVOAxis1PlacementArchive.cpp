// Archive fields and members of CKAVOAxis1Placement: the location as a point body, the axis
// direction as a vector body (stored as read).
#include "KAVOAxis1Placement.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOAxis1Placement;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

template <>
struct ArchiveFields<CKAVOAxis1Placement> {
    static constexpr unsigned kId = 6;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOAxis1Placement& a) {
        a.GetLocationPoint().serialize_out(a.GetLocationPoint(), output);
        a.GetAxisDirection().serialize_out(a.GetAxisDirection(), output);
    }

    static void Read(DataInput* input, CKAVOAxis1Placement& a, unsigned) {
        CKAVOPosition location = a.GetLocationPoint();
        location.serialize_in(location, input);
        a.SetLocationPoint(location);
        CKAVOVector axis = a.GetAxisDirection();
        axis.serialize_in(axis, input);
        a.SetAxisDirection(axis);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOAxis1Placement)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOAxis1Placement)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
