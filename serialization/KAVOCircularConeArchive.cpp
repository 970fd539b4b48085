// Archive fields and members of CKAVOCircularCone: its primitive body, the height and the bottom
// as an ellipse body.
#include "KAVOCircularCone.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOCircularCone;
using KAVO::GeometryModelResource::CKAVOPrimitive3D;

template <>
struct ArchiveFields<CKAVOCircularCone> {
    static constexpr unsigned kId = 44;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVOCircularCone& object) {
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteBigEndianDouble(object.m_height, output);
        WriteObjectBody(output, object.m_bottom);
    }

    static void Read(DataInput* input, CKAVOCircularCone& object, unsigned) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        ReadBigEndianDouble(object.m_height, input);
        ReadObjectBody(input, object.m_bottom);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOCircularCone)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOCircularCone)

}  // namespace GeometryModelResource
}  // namespace KAVO
