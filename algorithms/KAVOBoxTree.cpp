// Box tree: boxes split at the median of their centres along the longest side of their bound.
#include "algorithms/KAVOBoxTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace KAVO {
namespace ALGORITHM {

namespace {

// Keeps axis-aligned boxes in a binary tree, so a ray or box query skips a whole branch once it
// misses the branch's bound. The constructor lists the box indexes in m_order, and Build permutes
// that list in place until each node covers one contiguous run, with at most kLeafSize boxes in a
// leaf. m_boxes itself is never reordered, so hits are the caller's own indexes. Both queries hand
// Collect a test that it applies first to node bounds, then to single boxes.
constexpr unsigned kLeafSize = 4;
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The limits are inverted, so the first min and max in Add take over whatever is added.
SKAVOBox SKAVOBox::Empty() {
    return SKAVOBox{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
}

SKAVOBox SKAVOBox::Whole() {
    return SKAVOBox{{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}};
}

void SKAVOBox::Add(double x, double y, double z) {
    const double p[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
        // std::min and std::max would silently drop a NaN here, leaving a box that is too small,
        // so the box gives up its limits instead.
        if (std::isnan(p[k])) {
            *this = Whole();
            return;
        }
        lo[k] = std::min(lo[k], p[k]);
        hi[k] = std::max(hi[k], p[k]);
    }
}

void SKAVOBox::Add(const SKAVOBox& other) {
    for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], other.lo[k]);
        hi[k] = std::max(hi[k], other.hi[k]);
    }
}

void SKAVOBox::AddArc(const double c[3], const double u[3], const double w[3], double sweep) {
    constexpr double kTwoPi = 6.283185307179586;
    constexpr double kPi = 3.141592653589793;
    // Written as a negation so that a NaN sweep fails it as well as a negative one.
    if (!(sweep >= 0.0)) {
        *this = Whole();
        return;
    }
    const auto at = [&](double t, int k) { return c[k] + std::cos(t) * u[k] + std::sin(t) * w[k]; };
    const auto within = [&](double t) {
        // t in [-pi, pi] taken into [0, 2 pi).
        const double a = t < 0.0 ? t + kTwoPi : t;
        return sweep >= kTwoPi || a <= sweep;
    };
    double p[3];
    double q[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = at(0.0, k);
        q[k] = at(sweep, k);
    }
    Add(p[0], p[1], p[2]);
    Add(q[0], q[1], q[2]);
    // The two ends alone miss a bulge between them. A unit half circle from (1, 0) over (0, 1) to
    // (-1, 0) has both ends at y = 0; top is pi/2 for y, within the sweep of pi, so hi becomes 1.
    for (int k = 0; k < 3; ++k) {
        // Coordinate k is c + reach cos(t - top): largest at top, smallest half a turn later.
        const double top = std::atan2(w[k], u[k]);
        const double reach = std::hypot(u[k], w[k]);
        if (within(top)) {
            hi[k] = std::max(hi[k], c[k] + reach);
        }
        // Half a turn is taken off or added by sign so that the angle stays in the range within()
        // accepts.
        if (within(top > 0.0 ? top - kPi : top + kPi)) {
            lo[k] = std::min(lo[k], c[k] - reach);
        }
    }
}

void SKAVOBox::Inflate(double margin) {
    if (!std::isfinite(margin)) {
        *this = Whole();
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (std::isnan(lo[k]) || std::isnan(hi[k])) {
            *this = Whole();
            return;
        }
        lo[k] -= margin;
        hi[k] += margin;
    }
}

bool SKAVOBox::Overlaps(const SKAVOBox& other) const {
    for (int k = 0; k < 3; ++k) {
        // Strict comparisons, so boxes that only share a side overlap.
        if (other.hi[k] < lo[k] || hi[k] < other.lo[k]) {
            return false;
        }
    }
    return true;
}

bool SKAVOBox::MeetsRay(const double origin[3], const double dir[3]) const {
    const double inverse[3] = {1.0 / dir[0], 1.0 / dir[1], 1.0 / dir[2]};
    return MeetsRayInv(origin, inverse);
}

bool SKAVOBox::MeetsRayInv(const double origin[3], const double inverse[3]) const {
    // Starting at 0 rather than -inf drops boxes behind the origin: a slab from -5 to -2 sets
    // leave to -2, below enter.
    double enter = 0.0;
    double leave = kInf;
    for (int k = 0; k < 3; ++k) {
        // Along a zero direction component the slab gives -inf..inf when the origin lies within
        // it and an empty range when not; 0 * inf (the origin on a side) is no limit.
        double t1 = (lo[k] - origin[k]) * inverse[k];
        double t2 = (hi[k] - origin[k]) * inverse[k];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (!std::isnan(t1)) {
            enter = std::max(enter, t1);
        }
        if (!std::isnan(t2)) {
            leave = std::min(leave, t2);
        }
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

CKAVOBoxTree::CKAVOBoxTree(std::vector<SKAVOBox> boxes, int keepAxis)
    : m_boxes(std::move(boxes)), m_keepAxis(keepAxis) {
    m_order.resize(m_boxes.size());
    for (unsigned i = 0; i < m_order.size(); ++i) {
        m_order[i] = i;
    }
    if (!m_boxes.empty()) {
        m_nodes.reserve(2 * m_boxes.size() / kLeafSize + 2);
        Build(0, static_cast<unsigned>(m_boxes.size()));
    }
}

unsigned CKAVOBoxTree::Build(unsigned first, unsigned count) {
    // Nodes are addressed by index throughout, since the push_back calls of the recursion may move
    // the array and leave a reference dangling.
    const unsigned index = static_cast<unsigned>(m_nodes.size());
    m_nodes.push_back(Node{SKAVOBox::Empty(), first, count, 0, 0});
    SKAVOBox bound = SKAVOBox::Empty();
    SKAVOBox centres = SKAVOBox::Empty();
    for (unsigned i = first; i < first + count; ++i) {
        const SKAVOBox& b = m_boxes[m_order[i]];
        bound.Add(b);
        // Infinite boxes sort as if centred at the origin.
        double c[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = 0.5 * (b.lo[k] + b.hi[k]);
            if (!std::isfinite(c[k])) {
                c[k] = 0.0;
            }
        }
        centres.Add(c[0], c[1], c[2]);
    }
    m_nodes[index].box = bound;
    if (count <= kLeafSize) {
        return index;
    }
    // The centres' spread decides, not the bound's, so one huge box cannot dictate the axis. At
    // least two axes are open to choice, so axis is set after the loop.
    int axis = -1;
    for (int k = 0; k < 3; ++k) {
        if (k != m_keepAxis &&
            (axis < 0 || centres.hi[k] - centres.lo[k] > centres.hi[axis] - centres.lo[axis])) {
            axis = k;
        }
    }
    // Must map non-finite centres to 0 as above: a NaN key would break the ordering nth_element
    // relies on.
    const auto key = [&](unsigned i) {
        const double c = 0.5 * (m_boxes[i].lo[axis] + m_boxes[i].hi[axis]);
        return std::isfinite(c) ? c : 0.0;
    };
    // Halving by count ends the recursion even when all centres coincide: 10 boxes give 5 and 5,
    // then 2 and 3 each.
    const unsigned half = count / 2;
    std::nth_element(m_order.begin() + first, m_order.begin() + first + half,
                     m_order.begin() + first + count,
                     [&](unsigned a, unsigned b) { return key(a) < key(b); });
    const unsigned left = Build(first, half);
    const unsigned right = Build(first + half, count - half);
    // A count of 0 is what tells Collect to follow left and right instead of reading boxes.
    m_nodes[index].count = 0;
    m_nodes[index].left = left;
    m_nodes[index].right = right;
    return index;
}

template <class Test>
void CKAVOBoxTree::Collect(const Test& test, std::vector<unsigned>& hits) const {
    hits.clear();
    if (m_nodes.empty()) {
        return;
    }
    // Median splits keep the depth near log2 of the count: 64 levels hold any tree this makes.
    unsigned stack[2 * 64];
    unsigned depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = m_nodes[stack[--depth]];
        if (!test(node.box)) {
            continue;
        }
        if (node.count == 0) {
            stack[depth++] = node.left;
            stack[depth++] = node.right;
            continue;
        }
        for (unsigned i = node.first; i < node.first + node.count; ++i) {
            if (test(m_boxes[m_order[i]])) {
                hits.push_back(m_order[i]);
            }
        }
    }
    // The walk meets the boxes in tree order, so the promised ascending order is made here.
    std::sort(hits.begin(), hits.end());
}

void CKAVOBoxTree::FindAlongRay(const double origin[3], const double dir[3],
                                std::vector<unsigned>& hits) const {
    // Divided once here, so the many box tests of one query only multiply.
    const double inverse[3] = {1.0 / dir[0], 1.0 / dir[1], 1.0 / dir[2]};
    Collect([&](const SKAVOBox& b) { return b.MeetsRayInv(origin, inverse); }, hits);
}

void CKAVOBoxTree::FindOverlapping(const SKAVOBox& box, std::vector<unsigned>& hits) const {
    Collect([&](const SKAVOBox& b) { return b.Overlaps(box); }, hits);
}

}  // namespace ALGORITHM
}  // namespace KAVO
