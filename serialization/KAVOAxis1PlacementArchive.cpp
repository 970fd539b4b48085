// Archive fields and members of CKAVOAxis1Placement: the location as a point body, the axis
// direction as a vector body (stored as read).
#include "KAVOAxis1Placement.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOAxis1Placement;

template <>
struct ArchiveFields<CKAVOAxis1Placement> {
    static constexpr unsigned kId = 6;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOAxis1Placement& a) {
        a.GetLocationPoint().serialize_out(a.GetLocationPoint(), output);
        a.GetAxisDirection().serialize_out(a.GetAxisDirection(), output);
    }

    // Straight into the members, so a read cut short keeps what it read.
    static void Read(DataInput* input, CKAVOAxis1Placement& a, unsigned) {
        a.m_location.serialize_in(a.m_location, input);
        a.m_axis.serialize_in(a.m_axis, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOAxis1Placement)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOAxis1Placement)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
