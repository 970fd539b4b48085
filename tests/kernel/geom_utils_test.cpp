// The kernel's point, line, circle and plane utilities against hand-computed geometry, with the
// result codes and untouched outputs of the degenerate cases.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/geom_utils.h"
#include "kernel/tolerance.h"

namespace {

const SPAposition kSentinel(7, 7, 7);

void ExpectNear(const SPAposition& a, const SPAposition& b, double tol = 1e-12) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

void ExpectNear(const SPAvector& a, const SPAvector& b, double tol = 1e-12) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

void ExpectUntouched(const SPAposition& p) {
    ExpectNear(p, kSentinel, 0.0);
}

TEST(KernelLineUtils, ProjectionAndDistancesToALine) {
    // The direction's length does not matter for the foot and the distance.
    ExpectNear(proj_pt_to_line(SPAposition(3, 4, 5), SPAposition(1, 0, 0), SPAunit_vector(7, 0, 0)),
               SPAposition(3, 0, 0));
    ExpectNear(proj_pt_to_line(SPAposition(3, 4, 5), SPAposition(1, 2, 3), SPAunit_vector(0, 0, 0)),
               SPAposition(1, 2, 3));
    EXPECT_NEAR(
        distance_to_line(SPAposition(3, 4, 0), SPAposition(0, 0, 0), SPAunit_vector(0, 0, 2)), 5.0,
        1e-12);
    EXPECT_NEAR(
        distance_to_line(SPAposition(3, 4, 0), SPAposition(0, 0, 0), SPAunit_vector(0, 0, 0)), 5.0,
        1e-12);

    // dist_pt_to_line keeps the parameter in units of the direction as given.
    double dist = -1.0;
    double param = -1.0;
    EXPECT_EQ(dist_pt_to_line(SPAposition(4, 3, 0), SPAposition(0, 0, 0), SPAvector(2, 0, 0), dist,
                              param),
              1);
    EXPECT_NEAR(dist, 3.0, 1e-12);
    EXPECT_NEAR(param, 2.0, 1e-12);
    dist = param = 9.0;
    EXPECT_EQ(dist_pt_to_line(SPAposition(4, 3, 0), SPAposition(0, 0, 0), SPAvector(0, 0, 0), dist,
                              param),
              0);
    EXPECT_EQ(dist, 9.0);
    EXPECT_EQ(param, 9.0);
}

TEST(KernelLineUtils, ClosestPointsOfSkewCrossingAndParallelLines) {
    double t1 = 0.0;
    double t2 = 0.0;
    SPAposition q1;
    SPAposition q2;
    // Skew: the x axis and the line x = 2, z = 3 along y. Closest points (2,0,0) and (2,0,3).
    EXPECT_EQ(closest_points(SPAposition(-1, 0, 0), SPAunit_vector(5, 0, 0), SPAposition(2, -4, 3),
                             SPAunit_vector(0, 1, 0), t1, q1, t2, q2),
              1);
    ExpectNear(q1, SPAposition(2, 0, 0));
    ExpectNear(q2, SPAposition(2, 0, 3));
    EXPECT_NEAR(t1, 3.0, 1e-12);  // distances along the normalised directions
    EXPECT_NEAR(t2, 4.0, 1e-12);

    // Parallel lines: 0, with p1 and its foot on the second line.
    EXPECT_EQ(closest_points(SPAposition(1, 0, 0), SPAunit_vector(1, 0, 0), SPAposition(0, 2, 0),
                             SPAunit_vector(-3, 0, 0), t1, q1, t2, q2),
              0);
    ExpectNear(q1, SPAposition(1, 0, 0));
    ExpectNear(q2, SPAposition(1, 2, 0));
    EXPECT_EQ(t1, 0.0);
    EXPECT_NEAR(t2, -1.0, 1e-12);
}

TEST(KernelLineUtils, LineLineIntersectionMeetsOrRefuses) {
    double t1 = 0.0;
    double t2 = 0.0;
    SPAposition out;
    // Two segments' lines crossing at (5,0,0); parameters in units of the raw directions.
    EXPECT_EQ(line_line_intersect(SPAposition(0, 0, 0), SPAvector(4, 0, 0), t1,
                                  SPAposition(5, -5, 0), SPAvector(0, 10, 0), t2, out),
              1);
    ExpectNear(out, SPAposition(5, 0, 0));
    EXPECT_NEAR(t1, 1.25, 1e-12);
    EXPECT_NEAR(t2, 0.5, 1e-12);
    // Nearly meeting lines (0.5 resabs apart) still meet, at the middle.
    EXPECT_EQ(line_line_intersect(SPAposition(0, 0, 0), SPAvector(1, 0, 0), t1,
                                  SPAposition(0, 0, 5e-7), SPAvector(0, 1, 0), t2, out),
              1);
    ExpectNear(out, SPAposition(0, 0, 2.5e-7), 1e-15);

    struct Case {
        const char* name;
        SPAposition p2;
        SPAvector d1;
        SPAvector d2;
    } const none[] = {
        {"skew", SPAposition(0, 0, 1), SPAvector(1, 0, 0), SPAvector(0, 1, 0)},
        {"just beyond resabs", SPAposition(0, 0, 2e-6), SPAvector(1, 0, 0), SPAvector(0, 1, 0)},
        {"parallel", SPAposition(0, 1, 0), SPAvector(1, 0, 0), SPAvector(-2, 0, 0)},
        {"same line", SPAposition(3, 0, 0), SPAvector(1, 0, 0), SPAvector(1, 0, 0)},
        {"zero direction", SPAposition(0, 0, 0), SPAvector(0, 0, 0), SPAvector(0, 1, 0)},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.name);
        t1 = t2 = 9.0;
        out = kSentinel;
        EXPECT_EQ(line_line_intersect(SPAposition(0, 0, 0), c.d1, t1, c.p2, c.d2, t2, out), 0);
        ExpectUntouched(out);
        EXPECT_EQ(t1, 9.0);
        EXPECT_EQ(t2, 9.0);
    }
}

TEST(KernelCircleUtils, LineAndCircle) {
    const SPAposition centre(1, 1, 0);
    const SPAunit_vector normal(0, 0, 3);  // not unit: normalised inside
    SPAposition out[2] = {kSentinel, kSentinel};
    // Secant along x through the centre: two points, in the line's order.
    EXPECT_EQ(intersect_line_circle(SPAposition(10, 1, 0), SPAunit_vector(-2, 0, 0), centre, normal,
                                    5.0, out),
              2);
    ExpectNear(out[0], SPAposition(6, 1, 0));
    ExpectNear(out[1], SPAposition(-4, 1, 0));
    // A chord at distance 3: half chord 4.
    EXPECT_EQ(intersect_line_circle(SPAposition(0, 4, 0), SPAunit_vector(1, 0, 0), centre, normal,
                                    5.0, out),
              2);
    ExpectNear(out[0], SPAposition(-3, 4, 0));
    ExpectNear(out[1], SPAposition(5, 4, 0));

    // Tangent within resabs: one point, out[1] untouched.
    out[0] = out[1] = kSentinel;
    EXPECT_EQ(intersect_line_circle(SPAposition(0, 6 + 5e-7, 0), SPAunit_vector(1, 0, 0), centre,
                                    normal, 5.0, out),
              1);
    ExpectNear(out[0], SPAposition(1, 6 + 5e-7, 0));
    ExpectUntouched(out[1]);

    // A line piercing the plane on the circle, and one piercing it inside.
    EXPECT_EQ(intersect_line_circle(SPAposition(6, 1, 4), SPAunit_vector(0, 0, -1), centre, normal,
                                    5.0, out),
              1);
    ExpectNear(out[0], SPAposition(6, 1, 0));

    struct Case {
        const char* name;
        SPAposition pt;
        SPAunit_vector dir;
        SPAunit_vector n;
        double radius;
    } const none[] = {
        {"misses in plane", SPAposition(0, 7, 0), SPAunit_vector(1, 0, 0), normal, 5.0},
        {"pierces inside", SPAposition(2, 1, 4), SPAunit_vector(0, 0, 1), normal, 5.0},
        {"parallel off plane", SPAposition(0, 1, 1), SPAunit_vector(1, 0, 0), normal, 5.0},
        {"zero direction", SPAposition(0, 1, 0), SPAunit_vector(0, 0, 0), normal, 5.0},
        {"zero normal", SPAposition(0, 1, 0), SPAunit_vector(1, 0, 0), SPAunit_vector(), 5.0},
        {"negative radius", SPAposition(0, 1, 0), SPAunit_vector(1, 0, 0), normal, -5.0},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.name);
        out[0] = out[1] = kSentinel;
        EXPECT_EQ(intersect_line_circle(c.pt, c.dir, centre, c.n, c.radius, out), 0);
        ExpectUntouched(out[0]);
        ExpectUntouched(out[1]);
    }
    EXPECT_EQ(intersect_line_circle(SPAposition(0, 1, 0), SPAunit_vector(1, 0, 0), centre, normal,
                                    5.0, nullptr),
              0);
}

TEST(KernelCircleUtils, TwoCircles) {
    const SPAunit_vector z(0, 0, 2);
    SPAposition a = kSentinel;
    SPAposition b = kSentinel;
    // Radii 5 and 5, centres 6 apart: the chord at x = 3, half length 4; out1 on the left of c1->c2
    // about the normal.
    EXPECT_EQ(intersect_2_circles(SPAposition(0, 0, 0), 5, SPAposition(6, 0, 0), 5, z, a, b), 2);
    ExpectNear(a, SPAposition(3, 4, 0));
    ExpectNear(b, SPAposition(3, -4, 0));
    // The second centre off the plane is projected into it first.
    EXPECT_EQ(intersect_2_circles(SPAposition(0, 0, 0), 5, SPAposition(6, 0, 9), 5, z, a, b), 2);
    ExpectNear(a, SPAposition(3, 4, 0));
    // Touching from outside and from inside.
    EXPECT_EQ(intersect_2_circles(SPAposition(0, 0, 0), 2, SPAposition(5, 0, 0), 3, z, a, b), 1);
    ExpectNear(a, SPAposition(2, 0, 0));
    ExpectNear(b, SPAposition(2, 0, 0));
    EXPECT_EQ(intersect_2_circles(SPAposition(0, 0, 0), 5, SPAposition(2, 0, 0), 3, z, a, b), 1);
    ExpectNear(a, SPAposition(5, 0, 0));
    // Coincident circles.
    EXPECT_EQ(intersect_2_circles(SPAposition(1, 1, 0), 4, SPAposition(1, 1, 0), 4, z, a, b), -1);

    struct Case {
        const char* name;
        SPAposition c2;
        double r1;
        double r2;
        SPAunit_vector n;
    } const none[] = {
        {"apart", SPAposition(10, 0, 0), 2, 3, z},
        {"nested", SPAposition(1, 0, 0), 5, 1, z},
        {"concentric", SPAposition(0, 0, 0), 5, 1, z},
        {"zero normal", SPAposition(6, 0, 0), 5, 5, SPAunit_vector()},
        {"negative radius", SPAposition(6, 0, 0), -5, 5, z},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.name);
        a = b = kSentinel;
        EXPECT_EQ(intersect_2_circles(SPAposition(0, 0, 0), c.r1, c.c2, c.r2, c.n, a, b), 0);
        ExpectUntouched(a);
        ExpectUntouched(b);
    }
}

TEST(KernelCircleUtils, CircleThroughThreePoints) {
    SPAposition centre;
    SPAunit_vector normal;
    double radius = 0.0;
    // Three points of the circle of radius 5 about (1, 2, 3) in a plane x = 1, turning about +x.
    EXPECT_EQ(circle_3_pos(SPAposition(1, 7, 3), SPAposition(1, 2, 8), SPAposition(1, -3, 3),
                           centre, normal, radius),
              1);
    ExpectNear(centre, SPAposition(1, 2, 3));
    ExpectNear(normal, SPAvector(1, 0, 0));
    EXPECT_NEAR(radius, 5.0, 1e-12);
    // The reverse order turns the normal round.
    EXPECT_EQ(circle_3_pos(SPAposition(1, -3, 3), SPAposition(1, 2, 8), SPAposition(1, 7, 3),
                           centre, normal, radius),
              1);
    ExpectNear(normal, SPAvector(-1, 0, 0));

    centre = kSentinel;
    radius = 9.0;
    EXPECT_EQ(circle_3_pos(SPAposition(0, 0, 0), SPAposition(1, 1, 1), SPAposition(3, 3, 3), centre,
                           normal, radius),
              0);
    EXPECT_EQ(circle_3_pos(SPAposition(0, 0, 0), SPAposition(0, 0, 0), SPAposition(3, 3, 0), centre,
                           normal, radius),
              0);
    ExpectUntouched(centre);
    EXPECT_EQ(radius, 9.0);
}

TEST(KernelPointUtils, Collinear) {
    const SPAposition line[] = {{0, 0, 0}, {5, 5, 0}, {2, 2, 0}, {-1, -1, 0}};
    EXPECT_EQ(collinear(4, line, 1e-6), 1);
    const SPAposition bent[] = {{0, 0, 0}, {1, 0.01, 0}, {10, 0, 0}};
    EXPECT_EQ(collinear(3, bent, 1e-6), 0);
    EXPECT_EQ(collinear(3, bent, 0.02), 1);
    const SPAposition same[] = {{1, 1, 1}, {1, 1, 1}};
    EXPECT_EQ(collinear(2, same, 1e-6), 1);
    EXPECT_EQ(collinear(0, nullptr, 1e-6), 1);
    EXPECT_EQ(collinear(3, nullptr, 1e-6), 0);
}

TEST(KernelPlaneUtils, DistanceToPlaneIsSigned) {
    EXPECT_NEAR(
        distance_to_plane(SPAposition(1, 2, 3), SPAposition(0, 0, 1), SPAunit_vector(0, 0, 4)), 2.0,
        1e-12);
    EXPECT_NEAR(
        distance_to_plane(SPAposition(1, 2, -3), SPAposition(0, 0, 1), SPAunit_vector(0, 0, 4)),
        -4.0, 1e-12);
    EXPECT_EQ(distance_to_plane(SPAposition(1, 2, 3), SPAposition(0, 0, 1), SPAunit_vector()), 0.0);
}

TEST(KernelPlaneUtils, PlaneFromPoints) {
    SPAposition root;
    SPAunit_vector normal;
    // A square in z = 2 listed counter-clockwise seen from +z, then clockwise.
    const SPAposition ccw[] = {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}};
    EXPECT_EQ(get_plane_from_points(4, ccw, root, normal), 1);
    ExpectNear(root, SPAposition(2, 2, 2));
    ExpectNear(normal, SPAvector(0, 0, 1));
    const SPAposition cw[] = {{0, 4, 2}, {4, 4, 2}, {4, 0, 2}, {0, 0, 2}};
    EXPECT_EQ(get_plane_from_points(4, cw, root, normal), 1);
    ExpectNear(normal, SPAvector(0, 0, -1));

    root = kSentinel;
    normal = SPAunit_vector(7, 7, 7);
    const SPAposition warped[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0.01}, {0, 4, 0}};
    EXPECT_EQ(get_plane_from_points(4, warped, root, normal), 0);
    const SPAposition line[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(get_plane_from_points(3, line, root, normal), 0);
    EXPECT_EQ(get_plane_from_points(2, ccw, root, normal), 0);
    EXPECT_EQ(get_plane_from_points(4, nullptr, root, normal), 0);
    ExpectUntouched(root);
    ExpectNear(normal, SPAvector(7, 7, 7), 0.0);

    // Three points: root p1, normal of the turn p1 -> p2 -> p3.
    EXPECT_EQ(get_plane_from_points(SPAposition(1, 0, 0), SPAposition(1, 3, 0),
                                    SPAposition(1, 0, 5), root, normal),
              1);
    ExpectNear(root, SPAposition(1, 0, 0));
    ExpectNear(normal, SPAvector(1, 0, 0));
    root = kSentinel;
    EXPECT_EQ(get_plane_from_points(SPAposition(0, 0, 0), SPAposition(2, 0, 0),
                                    SPAposition(1, 5e-7, 0), root, normal),
              0);
    EXPECT_EQ(get_plane_from_points(SPAposition(0, 0, 0), SPAposition(0, 0, 0),
                                    SPAposition(1, 1, 0), root, normal),
              0);
    ExpectUntouched(root);
}

TEST(KernelPlaneUtils, ThreePlanes) {
    SPAposition out = kSentinel;
    // x = 1, y = 2, z = 3 with normals of several lengths.
    EXPECT_EQ(intersect_3_planes(SPAposition(1, 9, 9), SPAunit_vector(2, 0, 0),
                                 SPAposition(9, 2, 9), SPAunit_vector(0, -1, 0),
                                 SPAposition(9, 9, 3), SPAunit_vector(0, 0, 5), out, 1e-10),
              1);
    ExpectNear(out, SPAposition(1, 2, 3));
    // x + y = 2 (through (1,1,0)), x - y = 0, z = 4.
    EXPECT_EQ(intersect_3_planes(SPAposition(1, 1, 0), SPAunit_vector(1, 1, 0),
                                 SPAposition(0, 0, 0), SPAunit_vector(1, -1, 0),
                                 SPAposition(0, 0, 4), SPAunit_vector(0, 0, 1), out, 1e-10),
              1);
    ExpectNear(out, SPAposition(1, 1, 4));
    // Three planes around the z axis share a direction: no single point.
    out = kSentinel;
    EXPECT_EQ(intersect_3_planes(SPAposition(0, 0, 0), SPAunit_vector(1, 0, 0),
                                 SPAposition(0, 0, 0), SPAunit_vector(0, 1, 0),
                                 SPAposition(0, 0, 0), SPAunit_vector(1, 1, 0), out, 1e-10),
              0);
    ExpectUntouched(out);
}

TEST(KernelPlaneUtils, PlanePlane) {
    SPAposition pt = kSentinel;
    SPAunit_vector dir;
    // z = 0 and x = 3: the line x = 3 along y (z x-axis cross gives +y), point closest to p1.
    EXPECT_EQ(intersect_plane_plane(SPAposition(0, 5, 0), SPAunit_vector(0, 0, 2),
                                    SPAposition(3, -1, 7), SPAunit_vector(4, 0, 0), pt, dir),
              1);
    ExpectNear(pt, SPAposition(3, 5, 0));
    ExpectNear(dir, SPAvector(0, 1, 0));
    // Oblique: z = 0 and x + z = 2 meet in x = 2, z = 0, along +y.
    EXPECT_EQ(intersect_plane_plane(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1),
                                    SPAposition(2, 0, 0), SPAunit_vector(1, 0, 1), pt, dir),
              1);
    ExpectNear(pt, SPAposition(2, 0, 0));
    ExpectNear(dir, SPAvector(0, 1, 0));

    // Parallel (and antiparallel) planes, a zero normal.
    const SPAunit_vector seconds[] = {SPAunit_vector(0, 0, 3), SPAunit_vector(0, 0, -1),
                                      SPAunit_vector()};
    for (const SPAunit_vector& n2 : seconds) {
        pt = kSentinel;
        dir = SPAunit_vector(7, 7, 7);
        EXPECT_EQ(intersect_plane_plane(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1),
                                        SPAposition(0, 0, 1), n2, pt, dir),
                  0);
        ExpectUntouched(pt);
        ExpectNear(dir, SPAvector(7, 7, 7), 0.0);
    }
}

}  // namespace
