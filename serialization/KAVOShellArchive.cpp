// Archive fields and members of CKAVOShell: its points as position bodies and its face index
// stream as stored (not checked against the points).
#include "KAVOShell.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOShell;

template <>
struct ArchiveFields<CKAVOShell> {
    static constexpr unsigned kId = 54;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOShell& object) {
        WriteBodyVector(object.m_points, output);
        WriteInt32Vector(object.m_faces, output);
    }

    static void Read(DataInput* input, CKAVOShell& object, unsigned) {
        ReadBodyVector(object.m_points, input, kThreeDoublesBytes);
        ReadInt32Vector(object.m_faces, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOShell)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOShell)

}  // namespace GeometryModelResource
}  // namespace KAVO
