#include "algorithms/KAVOCurveLoopIndex.h"

#include <algorithm>
#include <cmath>

namespace KAVO {
namespace ALGORITHM {
namespace LoopIndex {

namespace {

// Cell indices are held well inside 32 bits, so the neighbours of a cell never overflow; points
// beyond share the outermost cells, which only costs time.
constexpr double kCellLimit = 1073741824.0;  // 2^30

// Below this magnitude a coordinate is held to far better than a tenth of the smallest radius.
constexpr double kNearLimit = 1.0e8;

constexpr std::size_t kLeafSize = 4;

std::int64_t CellIndex(double x, double cell) {
    const double c = std::floor(x / cell);
    return static_cast<std::int64_t>(std::max(-kCellLimit, std::min(kCellLimit, c)));
}

double Coord(const CKAVOPosition& p, std::size_t axis) {
    return axis == 0 ? p.GetX() : (axis == 1 ? p.GetY() : p.GetZ());
}

}  // namespace

// Cells wider than twice the radius, so a query's square (the radius and a tenth more, for the
// rounding of x / cell) overlaps at most two cells along each axis.
PointGrid::PointGrid(double radius) : m_radius(radius), m_cell(radius * 2.5) {}

std::uint64_t PointGrid::Key(std::int64_t cx, std::int64_t cy) const {
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

bool PointGrid::Cell(const CKAVOPosition& p, std::int64_t& cx, std::int64_t& cy) const {
    if (!Finite(p)) {
        return false;
    }
    cx = CellIndex(p.GetX(), m_cell);
    cy = CellIndex(p.GetY(), m_cell);
    return true;
}

void PointGrid::Insert(const CKAVOPosition& p, int id) {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    if (Cell(p, cx, cy)) {
        m_cells[Key(cx, cy)].push_back(id);
    }
}

void PointGrid::Near(const CKAVOPosition& p, std::vector<int>& out) const {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    if (!Cell(p, cx, cy)) {
        return;
    }
    std::int64_t lowX = cx - 1;
    std::int64_t highX = cx + 1;
    std::int64_t lowY = cy - 1;
    std::int64_t highY = cy + 1;
    // Far out the rounding of a coordinate may pass a tenth of the radius: all neighbours there.
    if (std::fabs(p.GetX()) < kNearLimit && std::fabs(p.GetY()) < kNearLimit) {
        const double reach = m_radius * 1.1;
        lowX = CellIndex(p.GetX() - reach, m_cell);
        highX = CellIndex(p.GetX() + reach, m_cell);
        lowY = CellIndex(p.GetY() - reach, m_cell);
        highY = CellIndex(p.GetY() + reach, m_cell);
    }
    for (std::int64_t x = lowX; x <= highX; ++x) {
        for (std::int64_t y = lowY; y <= highY; ++y) {
            const auto found = m_cells.find(Key(x, y));
            if (found != m_cells.end()) {
                out.insert(out.end(), found->second.begin(), found->second.end());
            }
        }
    }
}

Box Box::Of(const CKAVOPosition& a, const CKAVOPosition& b) {
    Box box;
    for (std::size_t k = 0; k < 3; ++k) {
        box.low[k] = std::min(Coord(a, k), Coord(b, k));
        box.high[k] = std::max(Coord(a, k), Coord(b, k));
    }
    return box;
}

bool Box::Contains(const Box& o) const {
    for (std::size_t k = 0; k < 3; ++k) {
        if (o.low[k] < low[k] || o.high[k] > high[k]) {
            return false;
        }
    }
    return true;
}

void Box::Add(const Box& o) {
    for (std::size_t k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], o.low[k]);
        high[k] = std::max(high[k], o.high[k]);
    }
}

bool Box::Near(const CKAVOPosition& p, double r) const {
    for (std::size_t k = 0; k < 3; ++k) {
        const double x = Coord(p, k);
        // Written so that a NaN is near nothing.
        if (!(x >= low[k] - r && x <= high[k] + r)) {
            return false;
        }
    }
    return true;
}

SegmentTree::SegmentTree(const std::vector<Box>& boxes) : m_leafOf(boxes.size(), -1) {
    std::vector<int> ids(boxes.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = static_cast<int>(i);
    }
    if (!ids.empty()) {
        m_nodes.reserve(2 * (ids.size() / kLeafSize + 1));
        Build(ids, 0, ids.size(), -1, boxes);
    }
}

int SegmentTree::Build(std::vector<int>& ids, std::size_t from, std::size_t to, int parent,
                       const std::vector<Box>& boxes) {
    const int at = static_cast<int>(m_nodes.size());
    m_nodes.emplace_back();
    m_nodes[static_cast<std::size_t>(at)].parent = parent;
    Box box = boxes[static_cast<std::size_t>(ids[from])];
    for (std::size_t i = from + 1; i < to; ++i) {
        box.Add(boxes[static_cast<std::size_t>(ids[i])]);
    }
    m_nodes[static_cast<std::size_t>(at)].box = box;
    if (to - from <= kLeafSize) {
        for (std::size_t i = from; i < to; ++i) {
            m_nodes[static_cast<std::size_t>(at)].ids.push_back(ids[i]);
            m_leafOf[static_cast<std::size_t>(ids[i])] = at;
        }
        return at;
    }
    // Split at the median of the box centres along the box's longest side. The centres are
    // halves added, so large coordinates do not overflow.
    std::size_t axis = 0;
    for (std::size_t k = 1; k < 3; ++k) {
        if (box.high[k] - box.low[k] > box.high[axis] - box.low[axis]) {
            axis = k;
        }
    }
    const auto centre = [&](int id) {
        const Box& b = boxes[static_cast<std::size_t>(id)];
        return b.low[axis] * 0.5 + b.high[axis] * 0.5;
    };
    const std::size_t mid = from + (to - from) / 2;
    std::nth_element(ids.begin() + static_cast<std::ptrdiff_t>(from),
                     ids.begin() + static_cast<std::ptrdiff_t>(mid),
                     ids.begin() + static_cast<std::ptrdiff_t>(to),
                     [&](int a, int b) { return centre(a) < centre(b); });
    const int left = Build(ids, from, mid, at, boxes);
    const int right = Build(ids, mid, to, at, boxes);
    m_nodes[static_cast<std::size_t>(at)].left = left;
    m_nodes[static_cast<std::size_t>(at)].right = right;
    return at;
}

void SegmentTree::Widen(int node, const Box& box) {
    // A node that holds the box already has ancestors that hold it too.
    while (node >= 0 && !m_nodes[static_cast<std::size_t>(node)].box.Contains(box)) {
        m_nodes[static_cast<std::size_t>(node)].box.Add(box);
        node = m_nodes[static_cast<std::size_t>(node)].parent;
    }
}

void SegmentTree::Update(int id, const Box& box) {
    if (id >= 0 && static_cast<std::size_t>(id) < m_leafOf.size()) {
        Widen(m_leafOf[static_cast<std::size_t>(id)], box);
    }
}

void SegmentTree::AddBeside(int id, const Box& box, int near) {
    if (id < 0) {
        return;
    }
    int leaf = -1;
    if (near >= 0 && static_cast<std::size_t>(near) < m_leafOf.size()) {
        leaf = m_leafOf[static_cast<std::size_t>(near)];
    }
    if (leaf < 0) {
        // No leaf to join (never so for the pieces of a segment in the tree): kept aside and
        // offered to every query.
        m_loose.push_back(id);
        return;
    }
    m_nodes[static_cast<std::size_t>(leaf)].ids.push_back(id);
    if (m_leafOf.size() <= static_cast<std::size_t>(id)) {
        m_leafOf.resize(static_cast<std::size_t>(id) + 1, -1);
    }
    m_leafOf[static_cast<std::size_t>(id)] = leaf;
    Widen(leaf, box);
}

void SegmentTree::Near(const CKAVOPosition& p, double r, std::vector<int>& out) const {
    out.insert(out.end(), m_loose.begin(), m_loose.end());
    if (m_nodes.empty()) {
        return;
    }
    std::vector<int>& stack = m_stack;
    stack.assign(1, 0);
    while (!stack.empty()) {
        const Node& node = m_nodes[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        if (!node.box.Near(p, r)) {
            continue;
        }
        if (node.left < 0) {
            out.insert(out.end(), node.ids.begin(), node.ids.end());
            continue;
        }
        stack.push_back(node.left);
        stack.push_back(node.right);
    }
}

}  // namespace LoopIndex
}  // namespace ALGORITHM
}  // namespace KAVO
