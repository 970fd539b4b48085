// Archive fields and members of CKAVOPolygonMesh: the points of its mesh, then the row and
// column counts.
#include "KAVOPolygonMesh.h"

#include "serialization/ArchiveClass.h"
#include "serialization/KAVOMeshFields.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOPolygonMesh;

template <>
struct ArchiveFields<CKAVOPolygonMesh> {
    static constexpr unsigned kId = 51;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOPolygonMesh& object) {
        WriteObjectBody<CKAVOGeometryModel>(output, object);
        // The fields of its mesh, without a mesh class version of their own.
        ArchiveFields<KAVO::GeometryModelResource::CKAVOMesh>::Write(output, *object.m_mesh);
    }

    static void Read(DataInput* input, CKAVOPolygonMesh& object, unsigned) {
        ReadObjectBody<CKAVOGeometryModel>(input, object);
        ArchiveFields<KAVO::GeometryModelResource::CKAVOMesh>::Read(input, *object.m_mesh, 0);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPolygonMesh)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPolygonMesh)

}  // namespace GeometryModelResource
}  // namespace KAVO
