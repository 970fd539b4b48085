// Builders and independent measures (areas, volumes) shared by the mesh-shell algorithm tests.
#ifndef KAVO_TESTS_ALGORITHMS_MESH_TEST_SUPPORT_H
#define KAVO_TESTS_ALGORITHMS_MESH_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "KAVOMesh.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"

namespace mesh_shell_test {

using KAVO::GeometryModelResource::CKAVOMesh;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

struct V3 {
    double x, y, z;
};

inline V3 Sub(const CKAVOPosition& a, const CKAVOPosition& b) {
    return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}
inline V3 Cross(const V3& a, const V3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Dot(const V3& a, const V3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double Len(const V3& a) {
    return std::sqrt(Dot(a, a));
}

// Vector area of a closed loop (half of Newell's sum): its length is the loop's area.
inline V3 VectorArea(const std::vector<CKAVOPosition>& loop) {
    V3 s{0, 0, 0};
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const CKAVOPosition& p = loop[i];
        const CKAVOPosition& q = loop[(i + 1) % loop.size()];
        s.x += (p.GetY() - q.GetY()) * (p.GetZ() + q.GetZ()) / 2;
        s.y += (p.GetZ() - q.GetZ()) * (p.GetX() + q.GetX()) / 2;
        s.z += (p.GetX() - q.GetX()) * (p.GetY() + q.GetY()) / 2;
    }
    return s;
}

// Signed volume enclosed by a loop with respect to the origin o, by the divergence theorem:
// the loop fanned into triangles from its first point, each contributing the signed tetrahedron
// volume with o.
inline double LoopVolume(const std::vector<CKAVOPosition>& loop, const CKAVOPosition& o) {
    double v = 0.0;
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
        v += Dot(Sub(loop[0], o), Cross(Sub(loop[i], o), Sub(loop[i + 1], o))) / 6.0;
    }
    return v;
}

// The records of a shell as point loops (void loops too).
inline std::vector<std::vector<CKAVOPosition>> Loops(const CKAVOShell& shell) {
    std::vector<std::vector<CKAVOPosition>> loops;
    const std::vector<int>& s = shell.GetFacesIndex();
    for (std::size_t at = 0; at < s.size();) {
        const int n = std::abs(s[at]);
        std::vector<CKAVOPosition> loop;
        for (int k = 1; k <= n; ++k) {
            loop.push_back(shell.GetPoints()[static_cast<std::size_t>(s[at + k])]);
        }
        loops.push_back(loop);
        at += static_cast<std::size_t>(n) + 1;
    }
    return loops;
}

// The cells of a grid as loops in cell order.
inline std::vector<std::vector<CKAVOPosition>> Cells(const CKAVOMesh& m) {
    std::vector<std::vector<CKAVOPosition>> cells;
    const int c = m.GetColumn();
    const auto at = [&](int r, int k) { return m.GetPtAry()[static_cast<std::size_t>(r * c + k)]; };
    for (int r = 0; r + 1 < m.GetRow(); ++r) {
        for (int k = 0; k + 1 < c; ++k) {
            cells.push_back({at(r, k), at(r, k + 1), at(r + 1, k + 1), at(r + 1, k)});
        }
    }
    return cells;
}

// A mesh of the given rows of points.
inline CKAVOMesh MeshOf(const std::vector<std::vector<CKAVOPosition>>& rows) {
    CKAVOMesh m;
    for (const auto& row : rows) {
        EXPECT_TRUE(m.AddColPts(row));
    }
    return m;
}

inline void ExpectNear(const CKAVOPosition& p, const CKAVOPosition& q, double tol = 1e-9) {
    EXPECT_NEAR(p.GetX(), q.GetX(), tol);
    EXPECT_NEAR(p.GetY(), q.GetY(), tol);
    EXPECT_NEAR(p.GetZ(), q.GetZ(), tol);
}

}  // namespace mesh_shell_test

#endif
