// Archive fields and members of CKAVOAxis2Placement3D: the location as a point body, the axis
// and reference directions as vector bodies (stored as read).
#include "KAVOAxis2Placement3D.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryPrimitiveResource::CKAVOAxis2Placement3D;

template <>
struct ArchiveFields<CKAVOAxis2Placement3D> {
    static constexpr unsigned kId = 7;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOAxis2Placement3D& a) {
        a.GetLocalPlacement().serialize_out(a.GetLocalPlacement(), output);
        a.GetAxisDirection().serialize_out(a.GetAxisDirection(), output);
        a.GetRefDirection().serialize_out(a.GetRefDirection(), output);
    }

    // Straight into the members, so a read cut short keeps what it read.
    static void Read(DataInput* input, CKAVOAxis2Placement3D& a, unsigned) {
        a.m_location.serialize_in(a.m_location, input);
        a.m_axis.serialize_in(a.m_axis, input);
        a.m_ref.serialize_in(a.m_ref, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryPrimitiveResource::CKAVOAxis2Placement3D)

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_ARCHIVE_MEMBERS(CKAVOAxis2Placement3D)

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
