// Bulge middle points checked against points on known circles, and the point-to-plane
// projection.
#include <gtest/gtest.h>

#include <cmath>

#include "KAVOComAlgorithm.h"
#include "KAVOGeoModelConfig.h"

using KAVO::CKAVOGeoModelConfig;
using KAVO::ALGORITHM::CKAVOComAlgorithm;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Cosine and sine of 45 degrees, about 0.7071: the coordinates of the middle of a quarter of the
// unit circle.
const double kHalfRoot2 = std::sqrt(0.5);

// A tolerance of 0 demands exact equality, which is how the refusal test proves that the output
// was not written.
void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-14) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

// The rows are brace-initialised by position, so the field order must match the table. The name
// becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
struct MidCase {
    const char* name;
    CKAVOPosition p1;
    CKAVOPosition p2;
    // The sign of the bulge is read about this normal. For a chord along +x and normal +z, a
    // positive bulge puts the middle on the -y side; turning the normal over or negating the bulge
    // moves it to +y.
    CKAVOVector normal;
    double bulge;
    CKAVOPosition mid;
};

class MidPointByBulge : public ::testing::TestWithParam<MidCase> {};

TEST_P(MidPointByBulge, LiesOnTheArc) {
    const MidCase& c = GetParam();
    // Start far from the expected points, so a call that returned true without writing its output
    // would fail.
    CKAVOPosition mid(99, 99, 99);
    ASSERT_TRUE(CKAVOComAlgorithm::CalMidPtByBul(c.p1, c.p2, c.normal, c.bulge, mid));
    ExpectXYZ(mid, c.mid.GetX(), c.mid.GetY(), c.mid.GetZ());
}

// bulge = tan(included angle / 4): a half circle is 1, a quarter tan(pi / 8), three quarters
// tan(3 pi / 8). The expected points are read off the circles.
INSTANTIATE_TEST_SUITE_P(
    Table, MidPointByBulge,
    ::testing::Values(MidCase{"half_ccw", {0, 0, 0}, {2, 0, 0}, {0, 0, 1}, 1, {1, -1, 0}},
                      MidCase{"half_cw", {0, 0, 0}, {2, 0, 0}, {0, 0, 1}, -1, {1, 1, 0}},
                      MidCase{"half_about_minus_z", {0, 0, 0}, {2, 0, 0}, {0, 0, -1}, 1, {1, 1, 0}},
                      MidCase{"quarter_unit_circle",
                              {1, 0, 0},
                              {0, 1, 0},
                              {0, 0, 1},
                              std::tan(kPi / 8),
                              {kHalfRoot2, kHalfRoot2, 0}},
                      MidCase{"three_quarters_unit_circle",
                              {1, 0, 0},
                              {0, -1, 0},
                              {0, 0, 1},
                              std::tan(3 * kPi / 8),
                              {-kHalfRoot2, kHalfRoot2, 0}},
                      MidCase{"quarter_cw_about_centre_5_5",
                              {6, 5, 3},
                              {5, 4, 3},
                              {0, 0, 1},
                              -std::tan(kPi / 8),
                              {5 + kHalfRoot2, 5 - kHalfRoot2, 3}},
                      MidCase{"half_in_yz_plane", {0, 0, 0}, {0, 2, 0}, {1, 0, 0}, 1, {0, 1, -1}},
                      // The sagitta is bulge x half chord.
                      MidCase{"flat", {0, 0, 0}, {4, 0, 0}, {0, 0, 1}, 0.5, {2, -1, 0}}),
    [](const ::testing::TestParamInfo<MidCase>& p) { return p.param.name; });

class MidPointRefused : public ::testing::Test {
  protected:
    // The tolerance is static state shared by the process. Restoring it here, which also happens
    // after a failed assertion, keeps the 1e-2 set below out of later tests.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
};

TEST_F(MidPointRefused, DegenerateChordOrZeroBulgeLeaveTheOutputAlone) {
    struct Case {
        CKAVOPosition p1;
        CKAVOPosition p2;
        double bulge;
    };
    // Both limits are probed: a chord of length 0 or 5e-7, and a bulge of 0 or 9e-7 in magnitude
    // with either sign.
    const Case refused[] = {
        {{1, 1, 1}, {1, 1, 1}, 1.0},  {{0, 0, 0}, {5e-7, 0, 0}, 1.0}, {{0, 0, 0}, {2, 0, 0}, 0.0},
        {{0, 0, 0}, {2, 0, 0}, 9e-7}, {{0, 0, 0}, {2, 0, 0}, -9e-7},
    };
    for (const Case& c : refused) {
        CKAVOPosition mid(7, 8, 9);
        EXPECT_FALSE(
            CKAVOComAlgorithm::CalMidPtByBul(c.p1, c.p2, CKAVOVector::ZAxis, c.bulge, mid));
        ExpectXYZ(mid, 7, 8, 9, 0);
    }
    CKAVOPosition mid;
    // A bulge of 1e-6 is accepted while 9e-7 is refused, which pins the default limit between the
    // two.
    EXPECT_TRUE(CKAVOComAlgorithm::CalMidPtByBul(CKAVOPosition(), CKAVOPosition(2, 0, 0),
                                                 CKAVOVector::ZAxis, 1e-6, mid));
    // The tolerance is read at each call.
    CKAVOGeoModelConfig::setabs(1e-2);
    EXPECT_FALSE(CKAVOComAlgorithm::CalMidPtByBul(CKAVOPosition(), CKAVOPosition(2, 0, 0),
                                                  CKAVOVector::ZAxis, 5e-3, mid));
    // The same setting governs the chord: a length of 5e-3 is now too short even with a
    // half-circle bulge.
    EXPECT_FALSE(CKAVOComAlgorithm::CalMidPtByBul(CKAVOPosition(), CKAVOPosition(5e-3, 0, 0),
                                                  CKAVOVector::ZAxis, 1, mid));
}

TEST(ProjPtToPlane, DropsThePointOntoThePlane) {
    // The normal need not have unit length. Here the offset along it is 3 * 5 / 25 = 0.6 normals,
    // or 3 units; without the division by 25 the point would overshoot.
    ExpectXYZ(CKAVOComAlgorithm::Proj_pt_to_plane(CKAVOPosition(1, 2, 3), CKAVOPosition(),
                                                  CKAVOVector(0, 0, 5)),
              1, 2, 0);
    // The point lies 7 below the plane z = 10 and must rise to it, whichever way the normal
    // points.
    ExpectXYZ(CKAVOComAlgorithm::Proj_pt_to_plane(CKAVOPosition(1, 2, 3), CKAVOPosition(0, 0, 10),
                                                  CKAVOVector(0, 0, -1)),
              1, 2, 10);
    // Plane x + y + z = 3 through (1, 1, 1): the origin drops to (1, 1, 1).
    ExpectXYZ(CKAVOComAlgorithm::Proj_pt_to_plane(CKAVOPosition(), CKAVOPosition(3, 0, 0),
                                                  CKAVOVector(2, 2, 2)),
              1, 1, 1);
    // A point already in the plane comes back unchanged.
    ExpectXYZ(CKAVOComAlgorithm::Proj_pt_to_plane(CKAVOPosition(0, 0, 1), CKAVOPosition(),
                                                  CKAVOVector(1, 0, 0)),
              0, 0, 1);
}

}  // namespace
