// Archive fields and members of CKAVOBlock: its primitive body and the three lengths.
#include "KAVOBlock.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOBlock;
using KAVO::GeometryModelResource::CKAVOPrimitive3D;

template <>
struct ArchiveFields<CKAVOBlock> {
    // Written ahead of the fields for object pointers and used to find the reader, so changing it
    // makes stored blocks unreadable.
    static constexpr unsigned kId = 43;
    using Base = CKAVOPrimitive3D;

    static void Write(DataOutput* output, const CKAVOBlock& object) {
        // The explicit base type matters: deduced from object, it would be CKAVOBlock, whose
        // serializer calls this Write again without end.
        WriteObjectBody<CKAVOPrimitive3D>(output, object);
        WriteBigEndianDouble(object.m_XLength, output);
        WriteBigEndianDouble(object.m_YLength, output);
        WriteBigEndianDouble(object.m_ZLength, output);
    }

    // The loaded version is ignored, so one layout serves them all; the order must match Write, as
    // the fields carry no tags.
    static void Read(DataInput* input, CKAVOBlock& object, unsigned) {
        ReadObjectBody<CKAVOPrimitive3D>(input, object);
        ReadBigEndianDouble(object.m_XLength, input);
        ReadBigEndianDouble(object.m_YLength, input);
        ReadBigEndianDouble(object.m_ZLength, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOBlock)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOBlock)

}  // namespace GeometryModelResource
}  // namespace KAVO
