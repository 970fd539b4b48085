// Archive fields and members of CKAVOVisualShell: its shell as a body, the texture coordinates
// and the normals. The older layout held the point indices of one face and three values that
// are dropped.
#include "KAVOVisualShell.h"

#include <string>
#include <vector>

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOVisualShell;

template <>
struct ArchiveFields<CKAVOVisualShell> {
    static constexpr unsigned kId = 55;
    using Base = void;

    static void Write(DataOutput* output, const CKAVOVisualShell& object) {
        WriteObjectBody(output, *object.m_shell);
        WriteDoublePairVector(object.m_uvs, output);
        WriteBodyVector(object.m_normals, output);
    }

    static void Read(DataInput* input, CKAVOVisualShell& object, unsigned loadedVersion) {
        if (loadedVersion == 0) {
            ReadOlderLayout(input, object);
            return;
        }
        ReadObjectBody(input, *object.m_shell);
        ReadDoublePairVector(object.m_uvs, input);
        ReadBodyVector(object.m_normals, input, kThreeDoublesBytes);
    }

    // The face's indices, preceded by their count, are appended to the shell's face stream.
    static void ReadOlderLayout(DataInput* input, CKAVOVisualShell& object) {
        std::vector<int> indices;
        ReadInt32Vector(indices, input);
        object.m_shell->AddFaceIndex(static_cast<int>(indices.size()));
        object.m_shell->AddFaceIndex(indices);
        std::vector<double> dropped;
        ReadDoubleVector(dropped, input);
        std::wstring text;
        ReadWString(text, input);
        ReadWString(text, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOVisualShell)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOVisualShell)

}  // namespace GeometryModelResource
}  // namespace KAVO
