// Small builders and checks shared by the mesh, shell and visual-mesh tests.
#ifndef KAVO_TESTS_MODELS_MESH_FIXTURES_H
#define KAVO_TESTS_MODELS_MESH_FIXTURES_H

#include <gtest/gtest.h>

#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"

namespace mesh_test {

using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOBoundingBox;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

inline CKAVOPosition P(double x, double y, double z) {
    return CKAVOPosition(x, y, z);
}

// n points (i, 2i, 3i) for i = first .. first + n - 1: distinct, easy to recognise.
inline std::vector<CKAVOPosition> Points(int n, int first = 0) {
    std::vector<CKAVOPosition> pts;
    for (int i = first; i < first + n; ++i) {
        pts.push_back(P(i, 2.0 * i, 3.0 * i));
    }
    return pts;
}

inline CKAVOShell ShellOf(const std::vector<CKAVOPosition>& pts, const std::vector<int>& stream) {
    CKAVOShell s;
    s.SetPts(pts);
    s.SetFaceIndex(stream);
    return s;
}

inline void ExpectPoint(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

inline void ExpectBox(const CKAVOBoundingBox& b, const CKAVOPosition& lo, const CKAVOPosition& hi) {
    ASSERT_FALSE(b.IsEmpty());
    ExpectPoint(b.LowPt(), lo.GetX(), lo.GetY(), lo.GetZ());
    ExpectPoint(b.HighPt(), hi.GetX(), hi.GetY(), hi.GetZ());
}

}  // namespace mesh_test

#endif
