/*
 * Keeps a grid of points as one flat list plus a row count and a column count. AddColPts grows the
 * list and the counts together, whereas SetPts and AddPt change the points alone, so a caller who
 * uses those has to set matching counts before IsValidMesh can succeed.
 */
#include "KAVOMesh.h"

#include <climits>
#include <cstdint>

#include "models/MeshPoints.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOTransf;

void CKAVOMesh::SetPts(const std::vector<CKAVOPosition>& pts) {
    m_points = pts;
}

void CKAVOMesh::AddPt(const CKAVOPosition& pt) {
    m_points.push_back(pt);
}

bool CKAVOMesh::AddColPts(const std::vector<CKAVOPosition>& pts) {
    // These limits keep the cast to int and the later ++m_row from overflowing.
    if (pts.empty() || pts.size() > static_cast<std::size_t>(INT_MAX) || m_row == INT_MAX) {
        return false;
    }
    const int count = static_cast<int>(pts.size());
    // The first accepted batch fixes the width: after a batch of 4 points, a batch of 3 is refused
    // and nothing changes.
    if (m_column != 0 && count != m_column) {
        return false;
    }
    m_column = count;
    m_points.insert(m_points.end(), pts.begin(), pts.end());
    ++m_row;
    return true;
}

bool CKAVOMesh::IsValidMesh() const {
    // The counts are unchecked, so their product is taken without overflow.
    const std::int64_t cells = static_cast<std::int64_t>(m_row) * m_column;
    // With 2 rows and 3 columns, exactly 6 points pass; a 1 by 2 grid fails for having too few
    // points.
    return m_points.size() > 2 && static_cast<std::int64_t>(m_points.size()) == cells;
}

bool CKAVOMesh::GetBoundingBox(CKAVOBoundingBox& box) const {
    return AddPointsToBox(m_points, box);
}

void CKAVOMesh::ClearUp() {
    m_points.clear();
    m_row = 0;
    m_column = 0;
}

bool CKAVOMesh::TransformBy(const CKAVOTransf& t) {
    TransformPoints(m_points, t);
    return true;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
