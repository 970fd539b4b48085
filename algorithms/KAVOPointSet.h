// Points gathered without near repeats: a point is added unless a held one lies closer than the
// tolerance, the rule of CKAVOComAlgorithm::FindInPointAry, looked up in a grid of cells as wide
// as the tolerance instead of along the whole list.
#ifndef KAVO_POINT_SET_H
#define KAVO_POINT_SET_H

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "KAVOPosition.h"

namespace KAVO {
namespace ALGORITHM {

class CKAVOPointSet {
  public:
    // Works on points, whose current entries count as held.
    CKAVOPointSet(std::vector<GeometryPrimitiveResource::CKAVOPosition>& points, double tol);

    // Appends p unless a held point lies closer than the tolerance; true when appended.
    bool AddIfNew(const GeometryPrimitiveResource::CKAVOPosition& p);

  private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        std::int64_t z;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    bool CellOf(const GeometryPrimitiveResource::CKAVOPosition& p, Cell& cell) const;
    bool IsNear(const GeometryPrimitiveResource::CKAVOPosition& p) const;
    void Hold(std::size_t index);

    std::vector<GeometryPrimitiveResource::CKAVOPosition>& m_points;
    double m_tol;
    // False once a point falls outside the grid's reach: the list is then searched whole.
    bool m_gridded;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
