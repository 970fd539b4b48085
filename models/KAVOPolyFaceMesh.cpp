/*
 * Holds a list of points and a list of faces, where a face is a run of corners that pair a point
 * index with a flag. The indices are positions in this mesh's own point list, so points and faces
 * have to be replaced in step. AddPolyFaceMesh merges another mesh by appending both lists and
 * then shifting the indices it brought in.
 */
#include "KAVOPolyFaceMesh.h"

#include "models/FaceStream.h"
#include "models/MeshPoints.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOTransf;

CKAVOPolyFaceMesh::CKAVOPolyFaceMesh(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOPolyFaceMesh::~CKAVOPolyFaceMesh() = default;

EKAVO_Geometry_ModelType CKAVOPolyFaceMesh::GetGeoModelType() const {
    return KAVO_MODEL_POLY_FACE_MESH;
}

// The caller owns the result. Its ID is "Clone" rather than the source's, and its lists are full
// copies that can change independently.
CKAVOGeometryModel* CKAVOPolyFaceMesh::Clone() const {
    auto* copy = new CKAVOPolyFaceMesh("Clone");
    copy->m_points = m_points;
    copy->m_faces = m_faces;
    return copy;
}

bool CKAVOPolyFaceMesh::GetBoundingBox(CKAVOBoundingBox& box) const {
    return AddPointsToBox(m_points, box);
}

void CKAVOPolyFaceMesh::AddPts(const CKAVOPosition& pt) {
    m_points.push_back(pt);
}

void CKAVOPolyFaceMesh::SetPts(const std::vector<CKAVOPosition>& pts) {
    m_points = pts;
}

const std::vector<CKAVOPosition>& CKAVOPolyFaceMesh::GetPoints() const {
    return m_points;
}

void CKAVOPolyFaceMesh::SetFaceIndex(const std::vector<Face>& faces) {
    m_faces = faces;
}

const std::vector<CKAVOPolyFaceMesh::Face>& CKAVOPolyFaceMesh::GetFacesIndex() const {
    return m_faces;
}

void CKAVOPolyFaceMesh::ClearUp() {
    m_points.clear();
    m_faces.clear();
}

// Only coordinates change; the faces refer to points by position and so stay correct.
bool CKAVOPolyFaceMesh::TransformBy(const CKAVOTransf& t) {
    TransformPoints(m_points, t);
    return true;
}

void CKAVOPolyFaceMesh::AddPolyFaceMesh(const CKAVOPolyFaceMesh& other) {
    if (&other == this) {
        // Appending while reading the same vectors would read freed storage.
        const CKAVOPolyFaceMesh copy(other);
        // The copy has another address, so this call takes the normal path and the recursion ends
        // after one level.
        AddPolyFaceMesh(copy);
        return;
    }
    // Both sizes must be read before the inserts, as they mark where the appended points and faces
    // begin.
    const std::size_t base = m_points.size();
    const std::size_t f0 = m_faces.size();
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    m_faces.insert(m_faces.end(), other.m_faces.begin(), other.m_faces.end());
    // With 4 points already here, the other mesh's first point lands at position 4, so the
    // appended faces need their indices moved up by 4. Faces before f0 already fit and are
    // skipped; the corner flags stay as copied.
    for (std::size_t f = f0; f < m_faces.size(); ++f) {
        for (std::pair<int, bool>& corner : m_faces[f]) {
            corner.first = RaiseIndex(corner.first, base);
        }
    }
}

}  // namespace GeometryModelResource
}  // namespace KAVO
