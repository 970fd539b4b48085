/*
 * Presents a point grid as a geometry model by forwarding calls to an inner CKAVOMesh. The
 * constructors create that mesh, which is why the methods use m_mesh without a null check. Points
 * and counts arrive through separate calls, in either order, and have to agree before IsValidMesh
 * returns true.
 */
#include "KAVOPolygonMesh.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;

CKAVOPolygonMesh::CKAVOPolygonMesh() : m_mesh(std::make_unique<CKAVOMesh>()) {}

CKAVOPolygonMesh::CKAVOPolygonMesh(const std::string& id)
    : CKAVOGeometryModel(id), m_mesh(std::make_unique<CKAVOMesh>()) {}

CKAVOPolygonMesh::~CKAVOPolygonMesh() = default;

EKAVO_Geometry_ModelType CKAVOPolygonMesh::GetGeoModelType() const {
    return KAVO_MODEL_POLYGON_MESH;
}

// Fewer than two points give false and leave the box untouched.
bool CKAVOPolygonMesh::GetBoundingBox(CKAVOBoundingBox& box) const {
    return m_mesh->GetBoundingBox(box);
}

void CKAVOPolygonMesh::AddPt(const CKAVOPosition& pt) {
    m_mesh->AddPt(pt);
}

void CKAVOPolygonMesh::SetPts(const std::vector<CKAVOPosition>& pts) {
    m_mesh->SetPts(pts);
}

const std::vector<CKAVOPosition>& CKAVOPolygonMesh::GetPtsArry() const {
    return m_mesh->GetPtAry();
}

// Sets the counts alone and does not reshape the stored points: 2 rows and 3 columns need six
// points to be valid.
void CKAVOPolygonMesh::SetRowColumn(int row, int column) {
    m_mesh->SetRow(row);
    m_mesh->SetColumn(column);
}

int CKAVOPolygonMesh::GetRow() const {
    return m_mesh->GetRow();
}

int CKAVOPolygonMesh::GetColumn() const {
    return m_mesh->GetColumn();
}

bool CKAVOPolygonMesh::IsValidMesh() const {
    return m_mesh->IsValidMesh();
}

}  // namespace GeometryModelResource
}  // namespace KAVO
