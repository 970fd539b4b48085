// Spatial indices of the closed-loop finder (not exported): a point grid for radius queries and a
// box tree for the distance from a point to segments. Both hand out candidates only; the callers
// apply the exact tests, so a query never changes what the tests decide.
#ifndef KAVO_CURVE_LOOP_INDEX_H
#define KAVO_CURVE_LOOP_INDEX_H

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "KAVOPosition.h"

namespace KAVO {
namespace ALGORITHM {
namespace LoopIndex {

using GeometryPrimitiveResource::CKAVOPosition;

// Points with a coordinate that is not finite are kept out of the finder and its indices.
inline bool Finite(const CKAVOPosition& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ());
}

// Points with an id, bucketed by their x and y in square cells. Near(p) gives every id whose
// point may lie closer to p than the radius the grid was made for (z is left to the caller).
// Points with a coordinate that is not finite are never closer than any radius: they are not
// held.
class PointGrid {
  public:
    explicit PointGrid(double radius);

    void Insert(const CKAVOPosition& p, int id);
    // Appends the ids of the cells near p to out (an id may come more than once).
    void Near(const CKAVOPosition& p, std::vector<int>& out) const;

  private:
    std::uint64_t Key(std::int64_t cx, std::int64_t cy) const;
    bool Cell(const CKAVOPosition& p, std::int64_t& cx, std::int64_t& cy) const;

    double m_radius;
    double m_cell;
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
};

// An axis-aligned box in three dimensions.
struct Box {
    std::array<double, 3> low;
    std::array<double, 3> high;

    static Box Of(const CKAVOPosition& a, const CKAVOPosition& b);
    bool Contains(const Box& o) const;
    void Add(const Box& o);
    // Whether p lies within distance r of the box along every axis.
    bool Near(const CKAVOPosition& p, double r) const;
};

// Segments with an id in a tree of boxes, built once by median splits. A segment that grows or a
// piece that joins its parent's leaf widens the boxes on the way up, so the tree stays valid as
// the segments change.
class SegmentTree {
  public:
    // boxes[id]: the box of segment id.
    explicit SegmentTree(const std::vector<Box>& boxes);

    // The segment id now has this box (it may have grown).
    void Update(int id, const Box& box);
    // A new segment id, put into the leaf of segment near (whose region it lies in).
    void AddBeside(int id, const Box& box, int near);
    // Appends every id whose box lies within distance r of p along every axis.
    void Near(const CKAVOPosition& p, double r, std::vector<int>& out) const;

  private:
    struct Node {
        Box box;
        int left = -1;
        int right = -1;
        int parent = -1;
        std::vector<int> ids;  // leaves only
    };

    int Build(std::vector<int>& ids, std::size_t from, std::size_t to, int parent,
              const std::vector<Box>& boxes);
    void Widen(int node, const Box& box);

    std::vector<Node> m_nodes;
    std::vector<int> m_leafOf;
    std::vector<int> m_loose;
    // The nodes still to visit in a query, kept between queries.
    mutable std::vector<int> m_stack;
};

}  // namespace LoopIndex
}  // namespace ALGORITHM
}  // namespace KAVO

#endif
