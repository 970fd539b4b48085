// The kernel's plane (transform of root and normal, point-on-plane test), the line-plane
// intersection the library's planes project with, and the defaults of sphere and torus.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/SPAmatrix.h"
#include "kernel/SPAtransf.h"
#include "kernel/geom_utils.h"
#include "kernel/plane.h"
#include "kernel/sphere.h"
#include "kernel/torus.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void ExpectNear(const SPAvector& a, const SPAvector& b, double tol = 1e-14) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

void ExpectNear(const SPAposition& a, const SPAposition& b, double tol = 1e-14) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

TEST(KernelPlane, DefaultIsTheWorldXyPlane) {
    const plane p;
    ExpectNear(p.root_point, SPAposition(0, 0, 0), 0.0);
    ExpectNear(p.normal, SPAvector(0, 0, 1), 0.0);
    // Stored as written: a non-unit normal stays as it is.
    const plane q(SPAposition(1, 2, 3), SPAunit_vector(0, 0, 5));
    ExpectNear(q.normal, SPAvector(0, 0, 5), 0.0);
}

TEST(KernelPlane, PointOnPlaneIsInclusive) {
    const plane p(SPAposition(0, 0, 1), SPAunit_vector(0, 0, 1));
    struct Case {
        SPAposition pt;
        double tol;
        logical on;
    } const cases[] = {
        {SPAposition(5, 5, 1), 0.0, TRUE},         {SPAposition(5, 5, 1.001), 0.001, TRUE},
        {SPAposition(5, 5, 1.0011), 0.001, FALSE}, {SPAposition(5, 5, 0), 0.001, FALSE},
        {SPAposition(-7, 3, 0.9995), 0.001, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.test_point_tol(c.pt, c.tol), c.on) << c.pt.z();
    }
}

TEST(KernelPlane, TransformMapsRootAsPointAndNormalAsNormal) {
    // A quarter turn about x, then a shift: the xy plane through (0, 0, 1) becomes the plane
    // y = -1 shifted by (10, 0, 0), normal -y.
    plane p(SPAposition(0, 0, 1), SPAunit_vector(0, 0, 1));
    p *= rotate_transf(kPi / 2, SPAvector(1, 0, 0)) * translate_transf(SPAvector(10, 0, 0));
    ExpectNear(p.root_point, SPAposition(10, -1, 0));
    ExpectNear(p.normal, SPAvector(0, -1, 0));

    // Uneven scale: the plane x + y = 0 scaled by (2, 1, 1) is the plane x + 2y = 0, whose
    // normal is (1, 2, 0)/sqrt(5), not the image (2, 1, 0) of the old normal.
    plane q(SPAposition(0, 0, 0), normalise(SPAvector(1, 1, 0)));
    q *= scale_transf(2, 1, 1);
    ExpectNear(q.normal, SPAvector(1, 2, 0) / std::sqrt(5.0));
    // The mapped point (2, -1, 0) of the old plane point (1, -1, 0) lies on the new plane.
    EXPECT_TRUE(q.test_point_tol(SPAposition(2, -1, 0), 1e-12));

    // A mirror in the xy plane turns the normal round.
    plane r;
    r *= reflect_transf(SPAvector(0, 0, 1));
    ExpectNear(r.normal, SPAvector(0, 0, -1));
}

TEST(KernelLinePlane, IntersectionAndParallelLines) {
    double t = 99.0;
    SPAposition out(7, 7, 7);
    // A non-unit direction: the parameter is in units of the direction as given.
    EXPECT_EQ(intersect_line_plane(SPAposition(1, 1, 5), SPAvector(0, 0, -2), SPAposition(0, 0, 0),
                                   SPAunit_vector(0, 0, 1), t, out),
              1);
    ExpectNear(out, SPAposition(1, 1, 0));
    EXPECT_DOUBLE_EQ(t, 2.5);
    // Oblique line, non-unit normal.
    EXPECT_EQ(intersect_line_plane(SPAposition(0, 0, 0), SPAvector(1, 1, 1), SPAposition(0, 0, 3),
                                   SPAunit_vector(0, 0, 9), t, out),
              1);
    ExpectNear(out, SPAposition(3, 3, 3));

    // No intersection: outputs untouched.
    struct Case {
        SPAvector dir;
        SPAunit_vector normal;
    } const none[] = {
        {SPAvector(1, 0, 0), SPAunit_vector(0, 0, 1)},
        {SPAvector(0, 0, 0), SPAunit_vector(0, 0, 1)},
        {SPAvector(0, 0, 1), SPAunit_vector(0, 0, 0)},
        {SPAvector(1e6, 0, 1e-6), SPAunit_vector(0, 0, 1)},
    };
    for (const Case& c : none) {
        t = 99.0;
        out = SPAposition(7, 7, 7);
        EXPECT_EQ(intersect_line_plane(SPAposition(1, 1, 5), c.dir, SPAposition(0, 0, 0), c.normal,
                                       t, out),
                  0);
        EXPECT_EQ(t, 99.0);
        ExpectNear(out, SPAposition(7, 7, 7), 0.0);
    }
}

TEST(KernelSphereTorus, DefaultsAreUsableAndValuesStoredAsGiven) {
    const sphere s;
    ExpectNear(s.centre, SPAposition(0, 0, 0), 0.0);
    EXPECT_EQ(s.radius, 1.0);
    const torus t;
    ExpectNear(t.normal, SPAvector(0, 0, 1), 0.0);
    EXPECT_EQ(t.major_radius, 2.0);
    EXPECT_EQ(t.minor_radius, 1.0);
    const torus u(SPAposition(1, 2, 3), SPAunit_vector(0, 0, 2), 5, 7);
    ExpectNear(u.normal, SPAvector(0, 0, 2), 0.0);
    EXPECT_EQ(u.minor_radius, 7.0);

    // They come from the kernel's allocator.
    const long before = ACIS_OBJECT::live_count();
    sphere* ps = new sphere(SPAposition(1, 1, 1), 3);
    torus* pt = new torus;
    plane* pp = new plane;
    EXPECT_EQ(ACIS_OBJECT::live_count(), before + 3);
    delete ps;
    delete pt;
    delete pp;
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

}  // namespace
