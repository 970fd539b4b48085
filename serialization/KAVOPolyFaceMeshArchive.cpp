// Archive fields and members of CKAVOPolyFaceMesh: its points and its faces as (point index,
// edge-visible) lists; the model base (the ID) is not archived.
#include "KAVOPolyFaceMesh.h"

#include "serialization/ArchiveClass.h"

namespace QU_SERIALIZE {

using KAVO::GeometryModelResource::CKAVOGeometryModel;
using KAVO::GeometryModelResource::CKAVOPolyFaceMesh;

template <>
struct ArchiveFields<CKAVOPolyFaceMesh> {
    static constexpr unsigned kId = 56;
    using Base = CKAVOGeometryModel;

    static void Write(DataOutput* output, const CKAVOPolyFaceMesh& object) {
        // No model base: the ID is not archived.
        WriteBodyVector(object.m_points, output);
        WriteFaceLists(object.m_faces, output);
    }

    static void Read(DataInput* input, CKAVOPolyFaceMesh& object, unsigned) {
        ReadBodyVector(object.m_points, input, kThreeDoublesBytes);
        ReadFaceLists(object.m_faces, input);
    }
};

}  // namespace QU_SERIALIZE

KAVO_ARCHIVE_CLASS(KAVO::GeometryModelResource::CKAVOPolyFaceMesh)

namespace KAVO {
namespace GeometryModelResource {

KAVO_ARCHIVE_MEMBERS(CKAVOPolyFaceMesh)

}  // namespace GeometryModelResource
}  // namespace KAVO
