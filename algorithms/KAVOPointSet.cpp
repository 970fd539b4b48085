// Near-repeat-free point gathering on a grid of tolerance-sized cells.
#include "algorithms/KAVOPointSet.h"

#include <cmath>

#include "KAVOComAlgorithm.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOPosition;

namespace {

// Cell numbers stay exact integers well below this.
constexpr double kGridReach = 1e15;

}  // namespace

std::size_t CKAVOPointSet::CellHash::operator()(const Cell& c) const {
    std::uint64_t h = static_cast<std::uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

CKAVOPointSet::CKAVOPointSet(std::vector<CKAVOPosition>& points, double tol)
    : m_points(points), m_tol(tol), m_gridded(std::isfinite(tol) && tol > 0.0) {
    for (std::size_t i = 0; i < m_points.size() && m_gridded; ++i) {
        Hold(i);
    }
}

bool CKAVOPointSet::CellOf(const CKAVOPosition& p, Cell& cell) const {
    const double q[3] = {p.GetX() / m_tol, p.GetY() / m_tol, p.GetZ() / m_tol};
    for (const double v : q) {
        if (!(std::fabs(v) < kGridReach)) {
            return false;
        }
    }
    cell = Cell{static_cast<std::int64_t>(std::floor(q[0])),
                static_cast<std::int64_t>(std::floor(q[1])),
                static_cast<std::int64_t>(std::floor(q[2]))};
    return true;
}

void CKAVOPointSet::Hold(std::size_t index) {
    Cell cell{};
    if (!CellOf(m_points[index], cell)) {
        m_gridded = false;
        m_cells.clear();
        return;
    }
    m_cells[cell].push_back(index);
}

bool CKAVOPointSet::IsNear(const CKAVOPosition& p) const {
    Cell cell{};
    if (!m_gridded || !CellOf(p, cell)) {
        return CKAVOComAlgorithm::FindInPointAry(p, m_points, m_tol);
    }
    // A point closer than one cell width lies in the same or a neighbouring cell.
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                const auto found = m_cells.find(Cell{cell.x + dx, cell.y + dy, cell.z + dz});
                if (found == m_cells.end()) {
                    continue;
                }
                for (const std::size_t i : found->second) {
                    if (m_points[i].DistToPt(p) < m_tol) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool CKAVOPointSet::AddIfNew(const CKAVOPosition& p) {
    if (IsNear(p)) {
        return false;
    }
    m_points.push_back(p);
    if (m_gridded) {
        Hold(m_points.size() - 1);
    }
    return true;
}

}  // namespace ALGORITHM
}  // namespace KAVO
