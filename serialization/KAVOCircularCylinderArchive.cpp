// Archive fields and members of CKAVOCircularCylinder: its primitive body, the height and the
// radius.
#include "KAVOCircularCylinder.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOCircularCylinder;
using KAVO::GeometryModelResource::CKAVOPrimitive3D;

// Stores a cylinder as its base body followed by two plain doubles, and loads it by filling the
// same members of an existing object. The values are told apart by position alone, so Write and
// Read must keep the same order.
template <>
struct ArchiveFields<CKAVOCircularCylinder> {
    static constexpr unsigned kId = 45;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVOCircularCylinder& object) {
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteBigEndianDouble(object.m_height, output);
        WriteBigEndianDouble(object.m_radius, output);
    }

    static void Read(DataInput* input, CKAVOCircularCylinder& object, unsigned) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        ReadBigEndianDouble(object.m_height, input);
        // The height was written first. Both values are doubles, so swapping these two reads would
        // exchange height and radius without upsetting the fields that follow.
        ReadBigEndianDouble(object.m_radius, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOCircularCylinder)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCircularCylinder)

}  // namespace GeometryModelResource
}  // namespace KAVO
