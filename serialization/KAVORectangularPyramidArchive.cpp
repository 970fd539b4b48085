// Archive fields and members of CKAVORectangularPyramid: its primitive body, the two lengths and
// the height (the same kinds of fields as a block; only the class id tells them apart).
#include "KAVORectangularPyramid.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOPrimitive3D;
using KAVO::GeometryModelResource::CKAVORectangularPyramid;

template <>
struct ArchiveFields<CKAVORectangularPyramid> {
    static constexpr unsigned kId = 46;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVORectangularPyramid& object) {
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteBigEndianDouble(object.m_XLength, output);
        WriteBigEndianDouble(object.m_YLength, output);
        WriteBigEndianDouble(object.m_Height, output);
    }

    static void Read(DataInput* input, CKAVORectangularPyramid& object, unsigned) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        ReadBigEndianDouble(object.m_XLength, input);
        ReadBigEndianDouble(object.m_YLength, input);
        ReadBigEndianDouble(object.m_Height, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVORectangularPyramid)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVORectangularPyramid)

}  // namespace GeometryModelResource
}  // namespace KAVO
