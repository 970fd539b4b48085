// Shells normalised into shared points and faces of three or four corners; faces appended from
// point ranges.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "algorithms/KAVOMeshShellAlgorithmSupport.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryBodyResource::CRLAcisTool;
using GeometryModelResource::CKAVOShell;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using namespace MeshShellSupport;

namespace {

using Face = std::vector<std::pair<int, bool>>;

// Exact point identity: two points are one when all three coordinates compare equal as doubles
// (so 0 and -0 are one point; a point with a NaN coordinate is equal to no point).
struct ExactKey {
    double x;
    double y;
    double z;
    bool operator==(const ExactKey& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct ExactKeyHash {
    static std::uint64_t Bits(double d) {
        d += 0.0;  // -0 hashes as 0
        std::uint64_t b = 0;
        std::memcpy(&b, &d, sizeof b);
        return b;
    }
    static std::uint64_t Mix(std::uint64_t h) {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }
    std::size_t operator()(const ExactKey& k) const {
        std::uint64_t h = Mix(Bits(k.x));
        h = Mix(h ^ Bits(k.y));
        h = Mix(h ^ Bits(k.z));
        return static_cast<std::size_t>(h);
    }
};

bool HasNaN(const CKAVOPosition& p) {
    return std::isnan(p.GetX()) || std::isnan(p.GetY()) || std::isnan(p.GetZ());
}

bool SameExact(const CKAVOPosition& a, const CKAVOPosition& b) {
    return a.GetX() == b.GetX() && a.GetY() == b.GetY() && a.GetZ() == b.GetZ();
}

// The output's distinct points, with their indices, in an open-addressing table of point
// indices (a shell's worth of points costs no allocation per point).
class PointIndex {
  public:
    PointIndex(std::vector<CKAVOPosition>& points, std::size_t expected) : m_points(points) {
        Resize(expected);
    }

    int IndexOf(const CKAVOPosition& p) {
        const auto next = static_cast<int>(m_points.size());
        if (HasNaN(p)) {
            m_points.push_back(p);
            return next;
        }
        if (2 * (m_used + 1) > m_slots.size()) {
            Resize(2 * m_used + 2);
        }
        const ExactKey key{p.GetX(), p.GetY(), p.GetZ()};
        std::size_t at = ExactKeyHash()(key) & m_mask;
        while (m_slots[at] >= 0) {
            const CKAVOPosition& q = m_points[static_cast<std::size_t>(m_slots[at])];
            if (key == ExactKey{q.GetX(), q.GetY(), q.GetZ()}) {
                return m_slots[at];
            }
            at = (at + 1) & m_mask;
        }
        m_slots[at] = next;
        ++m_used;
        m_points.push_back(p);
        return next;
    }

  private:
    // Room for `count` points at most half full; the points held so far are entered again.
    void Resize(std::size_t count) {
        std::size_t size = 16;
        while (size < 2 * count) {
            size *= 2;
        }
        if (size <= m_slots.size()) {
            return;
        }
        std::vector<int> old;
        old.swap(m_slots);
        m_slots.assign(size, -1);
        m_mask = size - 1;
        for (const int index : old) {
            if (index < 0) {
                continue;
            }
            const CKAVOPosition& q = m_points[static_cast<std::size_t>(index)];
            std::size_t at = ExactKeyHash()(ExactKey{q.GetX(), q.GetY(), q.GetZ()}) & m_mask;
            while (m_slots[at] >= 0) {
                at = (at + 1) & m_mask;
            }
            m_slots[at] = index;
        }
    }

    std::vector<CKAVOPosition>& m_points;
    std::vector<int> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_used = 0;
};

// Ear clipping of a simple polygon, in the plane across its largest Newell component. Every
// vertex that is not strictly convex may block an ear, so only those are tested against each
// candidate: linear for convex polygons.
class EarClipper {
  public:
    // corners: the polygon's points without consecutive repeats, at least 3 of them.
    explicit EarClipper(const std::vector<CKAVOPosition>& corners) : m_n(corners.size()) {
        const CKAVOVector n =
            NewellNormal(m_n, [&](std::size_t i) -> const CKAVOPosition& { return corners[i]; });
        const double ax = std::fabs(n.GetX());
        const double ay = std::fabs(n.GetY());
        const double az = std::fabs(n.GetZ());
        int drop = 2;
        double sign = n.GetZ();
        if (ax >= ay && ax >= az) {
            drop = 0;
            sign = n.GetX();
        } else if (ay >= az) {
            drop = 1;
            sign = n.GetY();
        }
        m_sign = sign > 0.0 ? 1.0 : (sign < 0.0 ? -1.0 : 0.0);
        m_x.reserve(m_n);
        m_y.reserve(m_n);
        const CKAVOPosition& o = corners[0];
        for (const CKAVOPosition& p : corners) {
            const double d[3] = {p.GetX() - o.GetX(), p.GetY() - o.GetY(), p.GetZ() - o.GetZ()};
            m_x.push_back(d[(drop + 1) % 3]);
            m_y.push_back(d[(drop + 2) % 3]);
        }
    }

    // Triangles as corner positions (i, j, k) in the polygon's own turning sense; false when the
    // polygon has no area or no ear can be found (it crosses itself).
    bool Run(std::vector<std::array<std::size_t, 3>>& triangles) {
        if (m_sign == 0.0 || !std::isfinite(m_sign)) {
            return false;
        }
        m_prev.resize(m_n);
        m_next.resize(m_n);
        m_alive.assign(m_n, true);
        m_convex.assign(m_n, false);
        m_listed.assign(m_n, false);
        for (std::size_t i = 0; i < m_n; ++i) {
            m_prev[i] = (i + m_n - 1) % m_n;
            m_next[i] = (i + 1) % m_n;
        }
        for (std::size_t i = 0; i < m_n; ++i) {
            UpdateConvex(i);
        }
        std::size_t remaining = m_n;
        std::size_t v = 0;
        std::size_t misses = 0;
        while (remaining > 3) {
            if (IsEar(v)) {
                const std::size_t p = m_prev[v];
                const std::size_t q = m_next[v];
                triangles.push_back({p, v, q});
                m_alive[v] = false;
                m_next[p] = q;
                m_prev[q] = p;
                --remaining;
                UpdateConvex(p);
                UpdateConvex(q);
                v = p;
                misses = 0;
                continue;
            }
            v = m_next[v];
            if (++misses > remaining) {
                // What is left either has no area (a spike) or crosses itself.
                return RingHasNoArea(v, remaining);
            }
        }
        const std::size_t p = m_prev[v];
        const std::size_t q = m_next[v];
        if (Cross(p, v, q) > 0.0) {
            triangles.push_back({p, v, q});
        }
        return true;
    }

  private:
    double Cross(std::size_t a, std::size_t b, std::size_t c) const {
        return m_sign *
               ((m_x[b] - m_x[a]) * (m_y[c] - m_y[a]) - (m_y[b] - m_y[a]) * (m_x[c] - m_x[a]));
    }

    void UpdateConvex(std::size_t i) {
        m_convex[i] = Cross(m_prev[i], i, m_next[i]) > 0.0;
        if (!m_convex[i] && !m_listed[i]) {
            m_blockers.push_back(i);
            m_listed[i] = true;
        }
    }

    bool SamePoint(std::size_t a, std::size_t b) const {
        return m_x[a] == m_x[b] && m_y[a] == m_y[b];
    }

    bool IsEar(std::size_t v) {
        if (!m_convex[v]) {
            return false;
        }
        const std::size_t p = m_prev[v];
        const std::size_t q = m_next[v];
        for (std::size_t k = 0; k < m_blockers.size();) {
            const std::size_t w = m_blockers[k];
            if (!m_alive[w] || m_convex[w]) {
                // No longer a blocker: drop it from the list.
                m_listed[w] = false;
                m_blockers[k] = m_blockers.back();
                m_blockers.pop_back();
                continue;
            }
            ++k;
            if (w == p || w == v || w == q || SamePoint(w, p) || SamePoint(w, v) ||
                SamePoint(w, q)) {
                continue;
            }
            if (Cross(p, v, w) >= 0.0 && Cross(v, q, w) >= 0.0 && Cross(q, p, w) >= 0.0) {
                return false;
            }
        }
        return true;
    }

    bool RingHasNoArea(std::size_t start, std::size_t count) const {
        std::size_t v = start;
        for (std::size_t k = 0; k < count; ++k, v = m_next[v]) {
            if (Cross(m_prev[v], v, m_next[v]) != 0.0) {
                return false;
            }
        }
        return true;
    }

    std::size_t m_n;
    double m_sign = 0.0;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<std::size_t> m_prev;
    std::vector<std::size_t> m_next;
    std::vector<bool> m_alive;
    std::vector<bool> m_convex;
    std::vector<bool> m_listed;
    std::vector<std::size_t> m_blockers;
};

// Whether the corners hold three distinct points (exact comparison).
bool HasThreeDistinct(const std::vector<CKAVOPosition>& corners) {
    const CKAVOPosition* first = &corners[0];
    const CKAVOPosition* second = nullptr;
    for (const CKAVOPosition& p : corners) {
        if (SameExact(p, *first)) {
            continue;
        }
        if (second == nullptr) {
            second = &p;
        } else if (!SameExact(p, *second)) {
            return true;
        }
    }
    return false;
}

// The kernel's triangulation of a polygon that ear clipping cannot take (one that crosses
// itself); its nodes are found in, or added to, the output's points.
bool KernelTriangulate(const std::vector<CKAVOPosition>& ring, PointIndex& index,
                       std::vector<Face>& faces) {
    std::vector<CKAVOPosition> nodes;
    std::vector<Face> triangles;
    if (!CRLAcisTool::TriangulatePolygon(ring, &nodes, &triangles)) {
        return false;
    }
    for (const Face& t : triangles) {
        Face face;
        face.reserve(t.size());
        for (const auto& entry : t) {
            if (entry.first < 0 || static_cast<std::size_t>(entry.first) >= nodes.size()) {
                continue;
            }
            face.emplace_back(index.IndexOf(nodes[static_cast<std::size_t>(entry.first)]),
                              entry.second);
        }
        faces.push_back(std::move(face));
    }
    return true;
}

// Triangulates one polygon record into faces over the output's point indices; false when it
// cannot be triangulated.
bool TriangulateRecord(const std::vector<CKAVOPosition>& corners, const std::vector<int>& indices,
                       PointIndex& index, std::vector<Face>& faces) {
    // Consecutive repeats of a point (also across the closing span) are one corner.
    std::vector<CKAVOPosition> ring;
    std::vector<int> ringIndex;
    ring.reserve(corners.size());
    ringIndex.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (!ringIndex.empty() && ringIndex.back() == indices[i]) {
            continue;
        }
        ring.push_back(corners[i]);
        ringIndex.push_back(indices[i]);
    }
    while (ringIndex.size() > 1 && ringIndex.back() == ringIndex.front()) {
        ring.pop_back();
        ringIndex.pop_back();
    }
    if (ring.size() < 3) {
        return false;
    }
    std::vector<std::array<std::size_t, 3>> triangles;
    triangles.reserve(ring.size() - 2);
    if (!EarClipper(ring).Run(triangles)) {
        return KernelTriangulate(ring, index, faces);
    }
    const std::size_t n = ring.size();
    // An entry's flag tells whether its edge (to the next entry) is a side of the polygon.
    const auto side = [n](std::size_t a, std::size_t b) { return b == (a + 1) % n; };
    for (const auto& t : triangles) {
        faces.push_back({{ringIndex[t[0]], side(t[0], t[1])},
                         {ringIndex[t[1]], side(t[1], t[2])},
                         {ringIndex[t[2]], side(t[2], t[0])}});
    }
    return true;
}

const CKAVOPosition& CheckedPoint(const std::vector<CKAVOPosition>& points, int index) {
    if (index < 0) {
        throw std::out_of_range("face stream names a point before the first");
    }
    return points.at(static_cast<std::size_t>(index));
}

}  // namespace

void CKAVOMeshShellAlgorithm::GetNormlizeShellFace(const CKAVOShell& shell,
                                                   std::vector<CKAVOPosition>& points,
                                                   std::vector<Face>& faces) {
    const std::vector<CKAVOPosition>& source = shell.GetPoints();
    const std::vector<int>& stream = shell.GetFacesIndex();
    PointIndex index(points, source.size());
    points.reserve(points.size() + source.size());
    // A triangle takes four stream entries: enough room for shells of triangles.
    faces.reserve(faces.size() + stream.size() / 4);
    std::vector<int> remap;
    remap.reserve(source.size());
    for (const CKAVOPosition& p : source) {
        remap.push_back(index.IndexOf(p));
    }
    std::vector<CKAVOPosition> corners;
    std::vector<int> cornerIndex;
    ForEachRecord(stream, [&](std::int64_t, std::size_t first, std::size_t size) {
        if (size < 3) {
            return true;
        }
        corners.clear();
        cornerIndex.clear();
        for (std::size_t k = 0; k < size; ++k) {
            const int at = stream[first + k];
            corners.push_back(CheckedPoint(source, at));
            cornerIndex.push_back(remap[static_cast<std::size_t>(at)]);
        }
        if (size <= 4) {
            Face face;
            face.reserve(size);
            for (const int i : cornerIndex) {
                face.emplace_back(i, true);
            }
            faces.push_back(std::move(face));
            return true;
        }
        if (HasThreeDistinct(corners)) {
            TriangulateRecord(corners, cornerIndex, index, faces);
        }
        return true;
    });
}

bool CKAVOMeshShellAlgorithm::AddFacePtsToShell(CKAVOShell& shell,
                                                const std::vector<CKAVOPosition>& points,
                                                unsigned int first, unsigned int count) {
    // In 64 bits, so first + count cannot wrap round to a small number.
    const std::uint64_t end = static_cast<std::uint64_t>(first) + count;
    if (count < 3 || end > points.size()) {
        return false;
    }
    const std::vector<CKAVOPosition> face(points.begin() + first,
                                          points.begin() + static_cast<std::ptrdiff_t>(end));
    return shell.AddFacePts(face, false);
}

}  // namespace ALGORITHM
}  // namespace KAVO
