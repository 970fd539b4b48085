// Rounding, bulge centres, repeated points, rays and planes of the common algorithm class, and
// its hand-over to the kernel's point, line, circle and plane utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOComAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOPlane.h"
#include "KAVOVectorFunctions.h"

using KAVO::ALGORITHM::CKAVOComAlgorithm;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Output arguments start from this value, so that a test can tell a position left alone from one
// that was written. No expected result in these tests equals it.
const CKAVOPosition kSentinel(7, 7, 7);

// The tolerance is absolute and applies to each coordinate separately, not to the distance between
// the points.
void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

void ExpectXYZ(const CKAVOVector& v, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(v.GetX(), x, tol);
    EXPECT_NEAR(v.GetY(), y, tol);
    EXPECT_NEAR(v.GetZ(), z, tol);
}

void ExpectUntouched(const CKAVOPosition& p) {
    // A tolerance of 0 demands exact equality, so even a rounding-sized write to the argument is
    // noticed.
    ExpectXYZ(p, 7, 7, 7, 0.0);
}

TEST(ComAlgorithmRounding, FormatDotRoundsHalvesUpwardsAboveTheFloor) {
    // Halves go towards positive infinity and not away from zero: -1.25 to one digit is
    // floor(-12.5 + 0.5) / 10 = -1.2, while 1.25 gives 1.3. The row with -1 digits expects the
    // same result as rounding to 0 digits, and the row with 9 digits is the largest count that is
    // still rounded.
    struct Case {
        double x;
        int digits;
        double expected;
    } const cases[] = {
        {1.25, 1, 1.3},  {-1.25, 1, -1.2},   {2.5, 0, 3.0},
        {-2.5, 0, -2.0}, {3.14159, 2, 3.14}, {-3.14159, 3, -3.142},
        {2.4, -1, 2.0},  {0.999, 2, 1.0},    {123.456789, 9, 123.456789},
        {-7.0, 4, -7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.digits);
        EXPECT_NEAR(CKAVOComAlgorithm::FormatDot(c.x, c.digits), c.expected, 1e-12);
    }
    // Beyond 9 digits the 32-bit rounding step would overflow: the value is kept.
    EXPECT_EQ(CKAVOComAlgorithm::FormatDot(1.23456789012345, 12), 1.23456789012345);
    // NaN compares unequal to everything, itself included, so the result has to be tested with
    // isnan.
    EXPECT_TRUE(
        std::isnan(CKAVOComAlgorithm::FormatDot(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(CKAVOComAlgorithm::FormatDot(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());

    // FormatPt rounds the three coordinates in place, by the same rule as FormatDot; 0.04 to one
    // digit drops to 0.
    CKAVOPosition p(1.25, -1.25, 0.04);
    CKAVOComAlgorithm::FormatPt(p, 1);
    ExpectXYZ(p, 1.3, -1.2, 0.0);
}

TEST(ComAlgorithmUnits, AnglesAndMaterialBox) {
    // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, which is enough for one
    // multiplication and division by pi.
    EXPECT_DOUBLE_EQ(CKAVOComAlgorithm::DegreesToRadians(180.0), 3.141592653589793);
    EXPECT_DOUBLE_EQ(CKAVOComAlgorithm::RadiansToDegrees(kPi / 2), 90.0);
    EXPECT_NEAR(CKAVOComAlgorithm::RadiansToDegrees(CKAVOComAlgorithm::DegreesToRadians(-37.5)),
                -37.5, 1e-12);

    // The corners are mixed on purpose: x and z come high first, y low first. The expected lows
    // and highs therefore hold only if each axis is sorted on its own.
    const CKAVOBoundingBox box(CKAVOPosition(4, -1, 2), CKAVOPosition(-3, 5, 0));
    SQUMaterBox out{};
    CKAVOComAlgorithm::GetMaterBox(box, out);
    EXPECT_EQ(out.lowX, -3.0);
    EXPECT_EQ(out.lowY, -1.0);
    EXPECT_EQ(out.lowZ, 0.0);
    EXPECT_EQ(out.highX, 4.0);
    EXPECT_EQ(out.highY, 5.0);
    EXPECT_EQ(out.highZ, 2.0);
}

TEST(ComAlgorithmBulgeCentre, KnownCentres) {
    const CKAVOPosition p1(0, 0, 0);
    const CKAVOPosition p2(2, 0, 0);
    const CKAVOVector z(0, 0, 1);
    // The bulge is the tangent of a quarter of the included angle, positive for counterclockwise.
    // With a chord of 2 the centre lies (1 - b * b) / (2 * b) to the left of p1 to p2. For b =
    // tan(pi / 8) that is 1, giving (1, 1); for b = tan(3 * pi / 8) it is -1, giving (1, -1).
    struct Case {
        const char* name;
        double bulge;
        double cx;
        double cy;
    } const cases[] = {
        {"half circle", 1.0, 1, 0},
        {"quarter ccw", std::tan(kPi / 8), 1, 1},
        {"quarter cw", -std::tan(kPi / 8), 1, -1},
        // Beyond a half circle the centre crosses the chord.
        {"three quarters ccw", std::tan(3 * kPi / 8), 1, -1},
        {"three quarters cw", -std::tan(3 * kPi / 8), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOPosition centre = kSentinel;
        ASSERT_TRUE(CKAVOComAlgorithm::CalCenter(p1, p2, z, c.bulge, centre));
        ExpectXYZ(centre, c.cx, c.cy, 0.0, 1e-12);
    }
}

TEST(ComAlgorithmBulgeCentre, CentreIsEquidistantFromEndsAndArcMiddle) {
    // The arc middle comes from the independent bulge middle-point computation.
    const CKAVOPosition p1(3, -2, 5);
    const CKAVOPosition p2(-1, 4, 5);
    const CKAVOVector z(0, 0, 1);
    // The values cover both signs, flat arcs, the half circle at -1.0, and arcs beyond it at 1.7
    // and -4.0.
    for (double bulge : {0.05, 0.3, -0.3, 0.99, -1.0, 1.7, -4.0}) {
        SCOPED_TRACE(bulge);
        CKAVOPosition centre;
        CKAVOPosition mid;
        ASSERT_TRUE(CKAVOComAlgorithm::CalCenter(p1, p2, z, bulge, centre));
        ASSERT_TRUE(CKAVOComAlgorithm::CalMidPtByBul(p1, p2, z, bulge, mid));
        const double r = centre.DistToPt(p1);
        // The tolerance scales with the radius because flat arcs have large ones: the half chord
        // is about 3.61 here, so a bulge of 0.05 gives a radius of about 36.
        EXPECT_NEAR(centre.DistToPt(p2), r, 1e-9 * r);
        EXPECT_NEAR(centre.DistToPt(mid), r, 1e-9 * r);
        // Radius from the included angle: half chord / sin(2 atan |bulge|).
        const double half = p1.DistToPt(p2) / 2;
        EXPECT_NEAR(r, half / std::sin(2 * std::atan(std::fabs(bulge))), 1e-9 * r);
    }
}

TEST(ComAlgorithmBulgeCentre, DegenerateInputLeavesTheCentreAlone) {
    CKAVOPosition centre = kSentinel;
    const CKAVOVector z(0, 0, 1);
    // Equal end points leave no chord, hence no direction in which to look for a centre.
    EXPECT_FALSE(CKAVOComAlgorithm::CalCenter(CKAVOPosition(1, 1, 0), CKAVOPosition(1, 1, 0), z,
                                              0.5, centre));
    // A bulge of zero is a straight segment, whose centre would be infinitely far away.
    EXPECT_FALSE(CKAVOComAlgorithm::CalCenter(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), z,
                                              0.0, centre));
    // A bulge this close to zero is refused like zero itself, although a finite centre exists in
    // theory.
    EXPECT_FALSE(CKAVOComAlgorithm::CalCenter(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), z,
                                              5e-7, centre));
    // The three calls share one centre that is not reset between them, so a single check covers
    // them all.
    ExpectUntouched(centre);
}

TEST(ComAlgorithmRepeatedPoints, FirstOfEachClusterSurvivesInOrder) {
    const double tol = 0.01;
    // The third point is 1.2 tolerances from the first but only 0.6 from the second, so its
    // survival shows whether a removed point can still remove others. The fifth repeats the first,
    // and the sixth is 0.001 from the fourth, which shows that repeats need not be neighbours.
    std::vector<CKAVOPosition> values = {{0, 0, 0}, {0.6 * tol, 0, 0}, {1.2 * tol, 0, 0},
                                         {5, 5, 5}, {0, 0, 0},         {5, 5, 5.001}};
    CKAVOComAlgorithm::RemoveRepeatePoint(values, tol);
    // The second point is removed by the first and then removes nothing: the third survives.
    ASSERT_EQ(values.size(), 3u);
    // Exact comparison: the survivors are the original points, not averages of their cluster.
    ExpectXYZ(values[0], 0, 0, 0, 0.0);
    ExpectXYZ(values[1], 1.2 * tol, 0, 0, 0.0);
    ExpectXYZ(values[2], 5, 5, 5, 0.0);

    // A tolerance of 0 removes nothing, not even exact repeats (the test is strict).
    std::vector<CKAVOPosition> same = {{1, 1, 1}, {1, 1, 1}};
    CKAVOComAlgorithm::RemoveRepeatePoint(same, 0.0);
    EXPECT_EQ(same.size(), 2u);

    // Pointers: nulls dropped, the removed objects not deleted (they live on the stack here).
    CKAVOPosition a(0, 0, 0);
    CKAVOPosition b(0.001, 0, 0);
    CKAVOPosition c(1, 0, 0);
    // Here b is 0.001 from a, and the second &a is at distance 0 from the first, so both go.
    std::vector<CKAVOPosition*> pointers = {nullptr, &a, &b, nullptr, &c, &a};
    CKAVOComAlgorithm::RemoveRepeatePoint(pointers, tol);
    // The vectors compare addresses, so this also proves that the pointer kept for the cluster is
    // the first one, &a and not &b.
    EXPECT_EQ(pointers, (std::vector<CKAVOPosition*>{&a, &c}));
}

TEST(ComAlgorithmRay, DistanceToTheRay) {
    // Each ray starts at the origin. In the last two rows it runs down the z axis: z = -8 lies
    // ahead of the start, so the distance is the sideways 3, while z = 4 lies behind it, so the
    // distance to the start counts, sqrt(9 + 16) = 5.
    struct Case {
        CKAVOVector dir;
        CKAVOPosition pt;
        double expected;
    } const cases[] = {
        {{1, 0, 0}, {-3, 4, 0}, 5.0},  // behind the start: distance to the start
        {{1, 0, 0}, {3, 4, 0}, 4.0},   // beside the ray
        {{1, 0, 0}, {0, 5, 0}, 5.0},   // foot at the start
        {{4, 0, 0}, {3, 4, 0}, 4.0},   // the direction's length does not matter
        {{0, 0, -1}, {0, 3, -8}, 3.0}, {{0, 0, -1}, {0, 3, 4}, 5.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CKAVOComAlgorithm::PtDistanceToRay(CKAVOPosition(0, 0, 0), c.dir, c.pt),
                    c.expected, 1e-12);
    }
}

TEST(ComAlgorithmPoints, FindInPointArrayAndValidPlane) {
    const std::vector<CKAVOPosition> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    EXPECT_TRUE(CKAVOComAlgorithm::FindInPointAry(CKAVOPosition(1, 0.05, 0), points, 0.1));
    // The nearest point is exactly 0.1 away, which equals the tolerance and does not count as
    // found.
    EXPECT_FALSE(CKAVOComAlgorithm::FindInPointAry(CKAVOPosition(1, 0.1, 0), points, 0.1));
    // An empty array finds nothing, even for a point at the origin.
    EXPECT_FALSE(CKAVOComAlgorithm::FindInPointAry(CKAVOPosition(0, 0, 0), {}, 0.1));

    EXPECT_TRUE(CKAVOComAlgorithm::GetValidPlane(points[0], points[1], points[2], 0.01));
    // Three distinct points on one line span no plane. The next check repeats them in another
    // order, so that the answer cannot depend on which of them lies in the middle.
    EXPECT_FALSE(CKAVOComAlgorithm::GetValidPlane(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1),
                                                  CKAVOPosition(3, 3, 3), 0.01));
    EXPECT_FALSE(CKAVOComAlgorithm::GetValidPlane(CKAVOPosition(3, 3, 3), CKAVOPosition(0, 0, 0),
                                                  CKAVOPosition(1, 1, 1), 0.01));
    // The third point is 0.005 from the second, under the tolerance of 0.01; in the check after
    // this one the second point is just as close to the first.
    EXPECT_FALSE(
        CKAVOComAlgorithm::GetValidPlane(points[0], points[1], CKAVOPosition(1, 0.005, 0), 0.01));
    EXPECT_FALSE(
        CKAVOComAlgorithm::GetValidPlane(points[0], CKAVOPosition(0.005, 0, 0), points[2], 0.01));
}

TEST(ComAlgorithmPlanes, OffsetMovesTheRootAlongTheNormal) {
    CKAVOPlane plane(CKAVOPosition(1, 2, 3), CKAVOVector(0, 3, 4));  // stored as (0, 0.6, 0.8)
    // The offset is measured along the unit normal: 10 * (0, 0.6, 0.8) = (0, 6, 8) moves the root
    // from (1, 2, 3) to (1, 8, 11). With the normal as passed in, of length 5, the move would be
    // five times as long.
    CKAVOComAlgorithm::OfstPlaneByThick(plane, 10.0);
    ExpectXYZ(plane.GetPlanePosition(), 1, 8, 11);
    ExpectXYZ(plane.GetPlaneNormal(), 0, 0.6, 0.8);
    // A negative thickness moves against the normal and starts from the plane as already moved:
    // (1, 8, 11) - (0, 3, 4) = (1, 5, 7).
    CKAVOComAlgorithm::OfstPlaneByThick(plane, -5.0);
    ExpectXYZ(plane.GetPlanePosition(), 1, 5, 7);
}

TEST(ComAlgorithmKernelLines, ProjectionDistanceAndFeet) {
    // The line is parallel to the z axis, so the projection keeps the point's z and takes x and y
    // from the line. The length 9 of the direction must not scale the result.
    ExpectXYZ(CKAVOComAlgorithm::Proj_pt_to_line(CKAVOPosition(3, 4, 5), CKAVOPosition(1, 0, 0),
                                                 CKAVOVector(0, 0, 9)),
              1, 0, 5);
    EXPECT_NEAR(CKAVOComAlgorithm::Dist_pt_to_line(CKAVOPosition(3, 4, 5), CKAVOPosition(0, 0, 0),
                                                   CKAVOVector(0, 0, 9)),
                5.0, 1e-12);

    double dist = 0.0;
    double param = 0.0;
    // The foot is (4, 0, 0) and the direction is (2, 0, 0), so the parameter is 4 / 2 = 2, not the
    // length 4. The return value is 1 on success and 0 for a line without direction.
    EXPECT_EQ(CKAVOComAlgorithm::Dist_pt_to_line(CKAVOPosition(4, 3, 0), CKAVOPosition(0, 0, 0),
                                                 CKAVOVector(2, 0, 0), dist, param),
              1);
    EXPECT_NEAR(dist, 3.0, 1e-12);
    EXPECT_NEAR(param, 2.0, 1e-12);  // in units of the direction as given

    CKAVOPosition foot = kSentinel;
    // The last argument selects the overload: a position receives the foot, a double the
    // parameter.
    EXPECT_EQ(CKAVOComAlgorithm::Dist_pt_to_line(CKAVOPosition(4, 3, 0), CKAVOPosition(1, 0, 0),
                                                 CKAVOVector(2, 0, 0), dist, foot),
              1);
    ExpectXYZ(foot, 4, 0, 0);
    // This overload takes two points of the line, not a point and a direction. They span y = x,
    // and the point (0, 2, 0) falls onto (1, 1, 0) at distance sqrt(2).
    EXPECT_EQ(CKAVOComAlgorithm::Dist_pt_to_line(CKAVOPosition(0, 2, 0), CKAVOPosition(-1, -1, 0),
                                                 CKAVOPosition(3, 3, 0), dist, foot),
              1);
    ExpectXYZ(foot, 1, 1, 0);
    EXPECT_NEAR(dist, std::sqrt(2.0), 1e-12);
    // A zero direction (two equal points): the foot stays as it was.
    foot = kSentinel;
    EXPECT_EQ(CKAVOComAlgorithm::Dist_pt_to_line(CKAVOPosition(0, 2, 0), CKAVOPosition(1, 1, 0),
                                                 CKAVOPosition(1, 1, 0), dist, foot),
              0);
    ExpectUntouched(foot);
}

TEST(ComAlgorithmKernelLines, IntersectionsAndClosestPoints) {
    CKAVOPosition out = kSentinel;
    // The crossing at x = 5 lies beyond the tip of the first direction vector, of length 4, so the
    // arguments describe unbounded lines and not segments.
    EXPECT_EQ(
        CKAVOComAlgorithm::Intersect_line_line(CKAVOPosition(0, 0, 0), CKAVOVector(4, 0, 0),
                                               CKAVOPosition(5, -5, 0), CKAVOVector(0, 10, 0), out),
        1);
    ExpectXYZ(out, 5, 0, 0);
    out = kSentinel;
    // These lines are skew: seen from above they cross, but they stay 1 apart in z, so there is no
    // common point.
    EXPECT_EQ(
        CKAVOComAlgorithm::Intersect_line_line(CKAVOPosition(0, 0, 0), CKAVOVector(1, 0, 0),
                                               CKAVOPosition(0, 0, 1), CKAVOVector(0, 1, 0), out),
        0);
    ExpectUntouched(out);

    CKAVOPosition q1;
    CKAVOPosition q2;
    // The first line is the x axis and the second runs along y at x = 2, z = 3. The closest pair
    // therefore differs in z alone, and neither point coincides with a point passed in.
    EXPECT_EQ(CKAVOComAlgorithm::line_line_closest_points(
                  CKAVOPosition(-1, 0, 0), CKAVOVector(5, 0, 0), CKAVOPosition(2, -4, 3),
                  CKAVOVector(0, 7, 0), q1, q2),
              1);
    ExpectXYZ(q1, 2, 0, 0);
    ExpectXYZ(q2, 2, 0, 3);

    CKAVOPosition pts[2] = {kSentinel, kSentinel};
    // The line y = 4 passes 3 above the centre (1, 1), so half the chord is sqrt(25 - 9) = 4 and
    // the hits are at x = 1 - 4 and 1 + 4. They come in the order of the line's direction.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_line_circle(CKAVOPosition(0, 4, 0), CKAVOVector(3, 0, 0),
                                                       CKAVOPosition(1, 1, 0), CKAVOVector(0, 0, 2),
                                                       5.0, pts),
              2);
    ExpectXYZ(pts[0], -3, 4, 0);
    ExpectXYZ(pts[1], 5, 4, 0);
    // The same geometry with no place for the results reports 0 hits instead of 2.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_line_circle(CKAVOPosition(0, 4, 0), CKAVOVector(3, 0, 0),
                                                       CKAVOPosition(1, 1, 0), CKAVOVector(0, 0, 2),
                                                       5.0, nullptr),
              0);

    CKAVOPosition a = kSentinel;
    CKAVOPosition b = kSentinel;
    // The centres are 6 apart with equal radii of 5, so the crossings lie 3 along and sqrt(25 - 9)
    // = 4 to either side. The first one is on the left of the way from the first centre to the
    // second, seen against the normal.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_2circles(
                  CKAVOPosition(0, 0, 0), 5, CKAVOPosition(6, 0, 0), 5, CKAVOVector(0, 0, 1), a, b),
              2);
    ExpectXYZ(a, 3, 4, 0);
    ExpectXYZ(b, 3, -4, 0);
}

TEST(ComAlgorithmKernelCircles, CircleThroughThreePointsNormalisesTheCallersNormal) {
    CKAVOPosition centre;
    // A zero normal is accepted on input: it cannot be normalised, and on success it is replaced
    // by the circle's own normal. The points run counterclockwise, so that normal is +z.
    CKAVOVector normal(0, 0, 0);
    double radius = 0.0;
    EXPECT_EQ(CKAVOComAlgorithm::Circle_3Pos(CKAVOPosition(6, 0, 0), CKAVOPosition(1, 5, 0),
                                             CKAVOPosition(-4, 0, 0), centre, normal, radius),
              1);
    ExpectXYZ(centre, 1, 0, 0);
    ExpectXYZ(normal, 0, 0, 1);
    EXPECT_NEAR(radius, 5.0, 1e-12);

    // Collinear points: the kernel writes nothing, the normal has been normalised in place.
    centre = kSentinel;
    // The length 3 is chosen so that scaling to length 1 is visible after the failed call.
    normal = CKAVOVector(0, 3, 0);
    EXPECT_EQ(CKAVOComAlgorithm::Circle_3Pos(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0),
                                             CKAVOPosition(2, 0, 0), centre, normal, radius),
              0);
    ExpectUntouched(centre);
    ExpectXYZ(normal, 0, 1, 0, 0.0);

    const CKAVOPosition line[] = {{0, 0, 0}, {2, 2, 2}, {1, 1, 1}};
    // The third point lies between the first two, so the points need not be sorted along the line.
    EXPECT_EQ(CKAVOComAlgorithm::Collinear(3, line, 1e-6), 1);
    const CKAVOPosition bent[] = {{0, 0, 0}, {2, 2, 2}, {1, 1, 1.1}};
    // Raising z by 0.1 puts the point about 0.08 off the line, far above the tolerance of 1e-6.
    EXPECT_EQ(CKAVOComAlgorithm::Collinear(3, bent, 1e-6), 0);
    EXPECT_EQ(CKAVOComAlgorithm::Collinear(3, nullptr, 1e-6), 0);
}

TEST(ComAlgorithmKernelPlanes, PlanesFromPointsAndIntersections) {
    // The distance is signed: the point is 4 below the plane z = 1, on the side the normal points
    // away from. The normal's length of 4 does not scale it.
    EXPECT_NEAR(CKAVOComAlgorithm::Dist_pt_to_plane(CKAVOPosition(1, 2, -3), CKAVOPosition(0, 0, 1),
                                                    CKAVOVector(0, 0, 4)),
                -4.0, 1e-12);

    const CKAVOPosition square[] = {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}};
    CKAVOPosition root;
    // The starting normal is at right angles to the expected one, so a call that left it alone
    // could not pass.
    CKAVOVector normal(0, 5, 0);
    // The root is the mean of the four corners, (2, 2, 2), and not one of the points given.
    EXPECT_EQ(CKAVOComAlgorithm::Get_plane_from_points(4, square, root, normal), 1);
    ExpectXYZ(root, 2, 2, 2);
    ExpectXYZ(normal, 0, 0, 1);
    root = kSentinel;
    normal = CKAVOVector(0, 5, 0);
    // Two points do not fix a plane.
    EXPECT_EQ(CKAVOComAlgorithm::Get_plane_from_points(2, square, root, normal), 0);
    ExpectUntouched(root);
    ExpectXYZ(normal, 0, 1, 0, 0.0);  // normalised in place, not written by the kernel
    EXPECT_EQ(CKAVOComAlgorithm::Get_plane_from_points(0, nullptr, root, normal), 0);

    // Unlike the array form, the overload for three points returns the first point as the root.
    // The normal follows the order of the points: (0, 3, 0) x (0, 0, 5) = (15, 0, 0), scaled to
    // (1, 0, 0).
    EXPECT_EQ(
        CKAVOComAlgorithm::Get_plane_from_points(CKAVOPosition(1, 0, 0), CKAVOPosition(1, 3, 0),
                                                 CKAVOPosition(1, 0, 5), root, normal),
        1);
    ExpectXYZ(root, 1, 0, 0);
    ExpectXYZ(normal, 1, 0, 0);

    CKAVOPosition out = kSentinel;
    // The planes are x = 1, y = 2 and z = 3. The 9s are coordinates that do not matter, and the
    // normals vary in length and sign to show that neither affects the point.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_3planes(
                  CKAVOPosition(1, 9, 9), CKAVOVector(2, 0, 0), CKAVOPosition(9, 2, 9),
                  CKAVOVector(0, -1, 0), CKAVOPosition(9, 9, 3), CKAVOVector(0, 0, 5), out, 1e-10),
              1);
    ExpectXYZ(out, 1, 2, 3);

    double param = 0.0;
    // The height is 5 - 2 * t, which reaches the plane z = 0 at t = 2.5.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_line_plane(CKAVOPosition(1, 1, 5), CKAVOVector(0, 0, -2),
                                                      CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 7),
                                                      param, out),
              1);
    ExpectXYZ(out, 1, 1, 0);
    EXPECT_NEAR(param, 2.5, 1e-12);  // in units of the direction as given
    out = kSentinel;
    param = 9.0;
    // The line runs parallel to the plane at height 5. Both outputs were given known values first,
    // so the checks show that neither is written on failure.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_line_plane(CKAVOPosition(1, 1, 5), CKAVOVector(1, 0, 0),
                                                      CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 7),
                                                      param, out),
              0);
    ExpectUntouched(out);
    EXPECT_EQ(param, 9.0);

    CKAVOPosition linePt = kSentinel;
    CKAVOVector lineDir(0, 0, 0);
    // The planes are z = 0 and x = 3. The point returned keeps y = 5 from the first plane's root,
    // and the direction is the cross product of the normals in argument order, (0, 0, 2) x (4, 0,
    // 0) = (0, 8, 0), scaled to length 1.
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_plane_plane(CKAVOPosition(0, 5, 0), CKAVOVector(0, 0, 2),
                                                       CKAVOPosition(3, -1, 7),
                                                       CKAVOVector(4, 0, 0), linePt, lineDir),
              1);
    ExpectXYZ(linePt, 3, 5, 0);
    ExpectXYZ(lineDir, 0, 1, 0);
    linePt = kSentinel;
    lineDir = CKAVOVector(2, 0, 0);
    // The planes z = 0 and z = 1 are parallel although their normals point in opposite directions,
    // so there is no line. The point stays as it was, while the direction passed in still comes
    // back scaled from (2, 0, 0) to (1, 0, 0).
    EXPECT_EQ(CKAVOComAlgorithm::Intersect_plane_plane(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1),
                                                       CKAVOPosition(0, 0, 1),
                                                       CKAVOVector(0, 0, -3), linePt, lineDir),
              0);
    ExpectUntouched(linePt);
    ExpectXYZ(lineDir, 1, 0, 0, 0.0);
}

}  // namespace
