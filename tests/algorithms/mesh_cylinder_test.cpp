// Cylinders recognised in two-row grids: exact and slightly noisy circles, and the near misses
// that must be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "KAVOMeshShellAlgorithm.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Point k of a circle of n points, radius r, about the axis (0, 0, 1) at height z, in a frame
// turned so that the axis points along (1, 1, 1) / sqrt(3) and moved to (4, -2, 7).
CKAVOPosition Tilted(double r, double angle, double z) {
    const double x = r * std::cos(angle);
    const double y = r * std::sin(angle);
    const double s2 = std::sqrt(2.0);
    const double s3 = std::sqrt(3.0);
    const double s6 = std::sqrt(6.0);
    // Orthonormal columns: e1 = (1, -1, 0) / sqrt2, e2 = (1, 1, -2) / sqrt6, e3 = (1, 1, 1) /
    // sqrt3.
    return CKAVOPosition(4 + x / s2 + y / s6 + z / s3, -2 - x / s2 + y / s6 + z / s3,
                         7 - 2 * y / s6 + z / s3);
}

CKAVOPosition Upright(double r, double angle, double z) {
    return CKAVOPosition(r * std::cos(angle), r * std::sin(angle), z);
}

struct Ring {
    double radius;
    double height;
};

// A grid of two rows of n points; tweak(row, k, point) may disturb each point.
CKAVOMesh Cylinder(int n, Ring low, Ring high, CKAVOPosition (*place)(double, double, double),
                   const std::function<CKAVOPosition(int, int, CKAVOPosition)>& tweak = nullptr) {
    std::vector<std::vector<CKAVOPosition>> rows(2);
    const Ring rings[2] = {low, high};
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < n; ++k) {
            CKAVOPosition p = place(rings[r].radius, 2 * kPi * k / n, rings[r].height);
            if (tweak) {
                p = tweak(r, k, p);
            }
            rows[static_cast<std::size_t>(r)].push_back(p);
        }
    }
    return MeshOf(rows);
}

}  // namespace

TEST(MeshCylinder, ExactCirclesGiveCentresAndRadius) {
    CKAVOPosition c1;
    CKAVOPosition c2;
    double radius = 0;
    ASSERT_TRUE(CKAVOMeshShellAlgorithm::IsMeshCylinder(Cylinder(10, {5, 0}, {5, 3}, Upright), c1,
                                                        c2, radius));
    ExpectNear(c1, CKAVOPosition(0, 0, 0));
    ExpectNear(c2, CKAVOPosition(0, 0, 3));
    EXPECT_NEAR(radius, 5, 1e-9);

    ASSERT_TRUE(CKAVOMeshShellAlgorithm::IsMeshCylinder(Cylinder(24, {5, -1}, {5, 6}, Tilted), c1,
                                                        c2, radius));
    ExpectNear(c1, Tilted(0, 0, -1));
    ExpectNear(c2, Tilted(0, 0, 6));
    EXPECT_NEAR(radius, 5, 1e-9);
}

TEST(MeshCylinder, SlightNoiseIsAccepted) {
    // Points after the first three wander 8 % radially and 0.0008 along the axis; the second
    // circle is 0.3 wider.
    const auto noise = [](int, int k, CKAVOPosition p) {
        if (k < 3) {
            return p;
        }
        const double f = 1 + (k % 2 ? 0.08 : -0.08);
        return CKAVOPosition(p.GetX() * f, p.GetY() * f, p.GetZ() + (k % 3 ? 0.0008 : -0.0008));
    };
    CKAVOPosition c1;
    CKAVOPosition c2;
    double radius = 0;
    EXPECT_TRUE(CKAVOMeshShellAlgorithm::IsMeshCylinder(
        Cylinder(16, {5, 0}, {5.3, 3}, Upright, noise), c1, c2, radius));
    EXPECT_NEAR(radius, 5, 1e-9);
}

TEST(MeshCylinder, NearMissesAreRefused) {
    struct Case {
        const char* name;
        CKAVOMesh mesh;
    };
    const auto lift = [](int row, int k, CKAVOPosition p) {
        return row == 1 && k == 6 ? CKAVOPosition(p.GetX(), p.GetY(), p.GetZ() + 0.002) : p;
    };
    const auto bulge = [](int row, int k, CKAVOPosition p) {
        return row == 0 && k == 8 ? CKAVOPosition(p.GetX() * 1.25, p.GetY() * 1.25, p.GetZ()) : p;
    };
    const auto shift = [](int row, int, CKAVOPosition p) {
        return row == 1 ? CKAVOPosition(p.GetX() + 0.1, p.GetY(), p.GetZ()) : p;
    };
    const auto tilt = [](int row, int, CKAVOPosition p) {
        return row == 1 ? CKAVOPosition(p.GetX(), p.GetY(), p.GetZ() + 0.01 * p.GetX()) : p;
    };
    const auto flat = [](int row, int k, CKAVOPosition p) {  // first three points in a line
        return row == 0 && k < 3 ? CKAVOPosition(k, 0, 0) : p;
    };
    CKAVOMesh shortGrid = Cylinder(10, {5, 0}, {5, 3}, Upright);
    shortGrid.SetColumn(11);  // counts claim 22 points, 20 are held
    CKAVOMesh threeRows = Cylinder(10, {5, 0}, {5, 3}, Upright);
    const CKAVOMesh extra = Cylinder(10, {5, 6}, {5, 9}, Upright);
    const std::vector<CKAVOPosition>& more = extra.GetPtAry();
    ASSERT_TRUE(threeRows.AddColPts(std::vector<CKAVOPosition>(more.begin(), more.begin() + 10)));
    const Case cases[] = {
        {"9 columns", Cylinder(9, {5, 0}, {5, 3}, Upright)},
        {"three rows", threeRows},
        {"counts beyond the points", shortGrid},
        {"radii 1.5 apart", Cylinder(10, {5, 0}, {6.5, 3}, Upright)},
        {"one point 0.002 off its plane", Cylinder(10, {5, 0}, {5, 3}, Upright, lift)},
        {"one point 1.25 times out", Cylinder(10, {5, 0}, {5, 3}, Upright, bulge)},
        {"second circle off the axis", Cylinder(10, {5, 0}, {5, 3}, Upright, shift)},
        {"second circle tilted", Cylinder(10, {5, 0}, {5, 3}, Upright, tilt)},
        {"one circle twice", Cylinder(10, {5, 0}, {5, 0}, Upright)},
        {"collinear start", Cylinder(10, {5, 0}, {5, 3}, Upright, flat)},
    };
    for (const Case& k : cases) {
        CKAVOPosition c1;
        CKAVOPosition c2;
        double radius = -1;
        EXPECT_FALSE(CKAVOMeshShellAlgorithm::IsMeshCylinder(k.mesh, c1, c2, radius)) << k.name;
    }

    // Refused for its axis, the shifted pair still reports both centres; refused for its radii,
    // the centres are left alone.
    CKAVOPosition c1(9, 9, 9);
    CKAVOPosition c2(9, 9, 9);
    double radius = -1;
    EXPECT_FALSE(CKAVOMeshShellAlgorithm::IsMeshCylinder(
        Cylinder(10, {5, 0}, {5, 3}, Upright, shift), c1, c2, radius));
    ExpectNear(c1, CKAVOPosition(0, 0, 0));
    ExpectNear(c2, CKAVOPosition(0.1, 0, 3));
    EXPECT_EQ(radius, -1);
    CKAVOPosition d1(9, 9, 9);
    CKAVOPosition d2(9, 9, 9);
    EXPECT_FALSE(CKAVOMeshShellAlgorithm::IsMeshCylinder(Cylinder(10, {5, 0}, {6.5, 3}, Upright),
                                                         d1, d2, radius));
    ExpectNear(d1, CKAVOPosition(9, 9, 9));
    ExpectNear(d2, CKAVOPosition(9, 9, 9));
}
