// Archive fields and members of CKAVOMesh: its points row by row, then the row and column counts.
#include "KAVOMesh.h"

#include "serialization/ArchiveClass.h"
#include "serialization/KAVOMeshFields.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOMesh;

void ArchiveFields<CKAVOMesh>::Write(DataOutput* output, const CKAVOMesh& mesh) {
    WriteBodyVector(mesh.m_points, output);
    WriteBigEndianInt32(mesh.m_row, output);
    WriteBigEndianInt32(mesh.m_column, output);
}

void ArchiveFields<CKAVOMesh>::Read(DataInput* input, CKAVOMesh& mesh, unsigned) {
    ReadBodyVector(mesh.m_points, input, kThreeDoublesBytes);
    ReadBigEndianInt32(mesh.m_row, input);
    ReadBigEndianInt32(mesh.m_column, input);
}

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOMesh)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOMesh)

}  // namespace GeometryModelResource
}  // namespace KAVO
