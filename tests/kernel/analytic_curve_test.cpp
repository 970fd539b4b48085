// The kernel's analytic curves (bounded arc, ellipse, helix, straight line) against hand-computed
// and closed-form values: points, parameters, lengths, boxes and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kernel/SPAbox.h"
#include "kernel/SPAtransf.h"
#include "kernel/bounded_arc.h"
#include "kernel/curve_math.h"
#include "kernel/ellipse.h"
#include "kernel/helix.h"
#include "kernel/straight.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kExact = 1e-12;

void ExpectNear(const SPAposition& p, double x, double y, double z, double tol = kExact) {
    EXPECT_NEAR(p.x(), x, tol);
    EXPECT_NEAR(p.y(), y, tol);
    EXPECT_NEAR(p.z(), z, tol);
}

void ExpectNear(const SPAvector& v, double x, double y, double z, double tol = kExact) {
    EXPECT_NEAR(v.x(), x, tol);
    EXPECT_NEAR(v.y(), y, tol);
    EXPECT_NEAR(v.z(), z, tol);
}

void ExpectRelative(double value, double truth, double rel = kExact) {
    EXPECT_NEAR(value, truth, rel * std::fabs(truth)) << "truth " << truth;
}

// ---------------------------------------------------------------------------------------------
// Numerical helpers

TEST(CurveMath, QuadratureMatchesClosedForms) {
    ExpectRelative(kernel_math::integrate([](double x) { return std::cos(x); }, 0.0, kPi / 2), 1.0);
    ExpectRelative(kernel_math::integrate([](double x) { return std::exp(x); }, 1.0, 0.0),
                   1.0 - std::exp(1.0));
    // A sharp peak: the integral of 1 / (1 + (100 x)^2) over [-1, 1] is atan(100) / 50.
    ExpectRelative(
        kernel_math::integrate([](double x) { return 1.0 / (1.0 + 1e4 * x * x); }, -1.0, 1.0),
        std::atan(100.0) / 50.0);
    EXPECT_EQ(kernel_math::integrate([](double) { return 1.0; }, 2.0, 2.0), 0.0);
}

TEST(CurveMath, RootsAndTurns) {
    EXPECT_NEAR(kernel_math::find_root([](double x) { return x * x - 2.0; }, 0.0, 2.0),
                std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(kernel_math::into_turn(-kPi / 2, 0.0), 1.5 * kPi, 1e-15);
    EXPECT_NEAR(kernel_math::into_turn(7.0 * kPi, -kPi), kPi - 2.0 * kPi, 1e-14);
    EXPECT_GE(kernel_math::into_turn(-1e-300, 0.0), 0.0);
    EXPECT_LT(kernel_math::into_turn(-1e-300, 0.0), 2.0 * kPi);
}

// ---------------------------------------------------------------------------------------------
// Bounded arc

// The half circle about the origin from (1, 0, 0) to (-1, 0, 0), counter-clockwise about +z.
bounded_arc UpperHalf() {
    return bounded_arc(SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(-1, 0, 0),
                       SPAunit_vector(0, 0, 1));
}

TEST(BoundedArc, EmptyArcIsAValidPoint) {
    const bounded_arc arc;
    EXPECT_EQ(arc.get_radius(), 0.0);
    EXPECT_EQ(arc.start_param(), 0.0);
    EXPECT_EQ(arc.end_param(), 0.0);
    EXPECT_EQ(arc.length(arc.start_param(), arc.end_param()), 0.0);
    ExpectNear(arc.get_normal(), 0, 0, 1);
    ExpectNear(arc.eval_position(1.0), 0, 0, 0);
    EXPECT_EQ(arc.get_sense(), FALSE);
}

TEST(BoundedArc, CentreStartEndConstructor) {
    const bounded_arc half = UpperHalf();
    EXPECT_EQ(half.start_param(), 0.0);
    EXPECT_NEAR(half.end_param(), kPi, 1e-15);
    ExpectRelative(half.length(half.start_param(), half.end_param()), kPi);
    ExpectNear(half.eval_position(kPi / 2), 0, 1, 0);
    ExpectNear(half.get_start_pt(), 1, 0, 0);
    ExpectNear(half.get_end_pt(), -1, 0, 0);
    ExpectNear(half.get_major_axis(), 1, 0, 0);

    // Clockwise about +z is counter-clockwise about -z: the lower half.
    const bounded_arc lower(SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(-1, 0, 0),
                            SPAunit_vector(0, 0, -1));
    ExpectNear(lower.eval_position(kPi / 2), 0, -1, 0);

    // Start equal to end: the full circle. The end contributes only its angle.
    const bounded_arc full(SPAposition(5, 0, 0), SPAposition(7, 0, 0), SPAposition(7, 0, 0),
                           SPAunit_vector(0, 0, 1));
    EXPECT_NEAR(full.get_subtend(), 2 * kPi, 1e-15);
    ExpectRelative(full.length(0.0, full.end_param()), 4 * kPi);
    const bounded_arc quarter(SPAposition(0, 0, 0), SPAposition(2, 0, 0), SPAposition(0, 9, 0),
                              SPAunit_vector(0, 0, 3));
    EXPECT_NEAR(quarter.get_subtend(), kPi / 2, 1e-15);
    EXPECT_EQ(quarter.get_radius(), 2.0);
    ExpectNear(quarter.get_normal(), 0, 0, 1);

    // A start out of the plane is projected into it.
    const bounded_arc lifted(SPAposition(0, 0, 0), SPAposition(3, 0, 4), SPAposition(0, 3, 0),
                             SPAunit_vector(0, 0, 1));
    EXPECT_EQ(lifted.get_radius(), 3.0);
    ExpectNear(lifted.get_start_pt(), 3, 0, 0);
}

TEST(BoundedArc, ThreePointConstructor) {
    struct Case {
        SPAposition p1, p2, p3;
        bool full;
        SPAposition centre;
        double radius;
        SPAvector normal;
        double subtend;
    };
    const double r2 = std::sqrt(2.0);
    const Case cases[] = {
        // The bulge-1 span from (0, 0, 0) to (2, 0, 0): counter-clockwise through (1, -1, 0).
        {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}, false, {1, 0, 0}, 1, {0, 0, 1}, kPi},
        {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, false, {1, 0, 0}, 1, {0, 0, -1}, kPi},
        // Half a circle of radius sqrt 2 in the plane x = 1.
        {{1, 1, 1}, {1, -1, 1}, {1, -1, -1}, false, {1, 0, 0}, r2, {1, 0, 0}, kPi},
        {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, true, {0, 0, 0}, 10, {0, 0, 1}, 2 * kPi},
        {{10, 0, 0}, {0, 10, 0}, {0, -10, 0}, false, {0, 0, 0}, 10, {0, 0, 1}, 1.5 * kPi},
    };
    for (const Case& c : cases) {
        const bounded_arc arc(c.p1, c.p2, c.p3, c.full ? TRUE : FALSE);
        ExpectNear(arc.get_center(), c.centre.x(), c.centre.y(), c.centre.z());
        EXPECT_NEAR(arc.get_radius(), c.radius, kExact);
        ExpectNear(arc.get_normal(), c.normal.x(), c.normal.y(), c.normal.z());
        EXPECT_NEAR(arc.get_subtend(), c.subtend, kExact);
        ExpectNear(arc.get_start_pt(), c.p1.x(), c.p1.y(), c.p1.z());
        if (!c.full) {
            ExpectNear(arc.get_end_pt(), c.p3.x(), c.p3.y(), c.p3.z());
        }
        // The middle point lies on the arc, inside its parameter range.
        const double t = arc.param(c.p2);
        EXPECT_GT(t, arc.start_param());
        EXPECT_LT(t, arc.end_param());
        EXPECT_TRUE(arc.test_point_tol(c.p2, 1e-9));
    }
}

TEST(BoundedArc, DegenerateThreePointsGiveTheEmptyArc) {
    const SPAposition a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
    for (const bounded_arc& arc :
         {bounded_arc(a, b, c, FALSE), bounded_arc(a, a, c, FALSE), bounded_arc(a, b, a, TRUE),
          bounded_arc(a, SPAposition(1, 1e-12, 0), c, FALSE)}) {
        EXPECT_EQ(arc.get_radius(), 0.0);
        EXPECT_EQ(arc.get_subtend(), 0.0);
    }
}

TEST(BoundedArc, DegenerateThreePointsSitAtTheFirstPoint) {
    const SPAposition p(5, 5, 0);
    for (const bounded_arc& arc :
         {bounded_arc(p, p, p, FALSE), bounded_arc(p, p, p, TRUE),
          bounded_arc(p, SPAposition(6, 5, 0), SPAposition(7, 5, 0), FALSE)}) {
        ExpectNear(arc.get_center(), 5, 5, 0);
        ExpectNear(arc.get_start_pt(), 5, 5, 0);
        ExpectNear(arc.bound().low(), 5, 5, 0);
        ExpectNear(arc.bound().high(), 5, 5, 0);
    }
}

TEST(BoundedArc, FullCircleFromCentreAndRadius) {
    const bounded_arc circle(SPAposition(1, 2, 3), -4.0, SPAunit_vector(0, 0, 1));
    EXPECT_EQ(circle.get_radius(), 4.0);
    EXPECT_NEAR(circle.get_subtend(), 2 * kPi, 1e-15);
    // Major axis +x for the normal +z, so parameter pi/2 is straight up in y.
    ExpectNear(circle.eval_position(kPi / 2), 1, 6, 3);
    ExpectRelative(circle.length(0.0, 2 * kPi), 8 * kPi);
    // Any other normal gets a perpendicular unit major axis.
    const bounded_arc tilted(SPAposition(0, 0, 0), 1.0, SPAunit_vector(1, 1, 1));
    const SPAvector m = tilted.get_major_axis();
    EXPECT_NEAR(m.len(), 1.0, kExact);
    EXPECT_NEAR(m % tilted.get_normal(), 0.0, kExact);
}

TEST(BoundedArc, ParameterRoundTrips) {
    bounded_arc straddling = UpperHalf();
    // Start at -60 degrees: the arc straddles angle 0.
    ASSERT_TRUE(straddling.change_start_pt(SPAposition(0.5, -std::sqrt(0.75), 0)));
    const bounded_arc arcs[] = {
        UpperHalf(),
        straddling,
        bounded_arc(SPAposition(3, -2, 7), SPAposition(-1, 5, 2), SPAposition(6, 6, 6), FALSE),
        bounded_arc(SPAposition(1, 1, 1), 2.5, SPAunit_vector(0, 1, 0)),
    };
    for (const bounded_arc& arc : arcs) {
        const double s = arc.start_param();
        const double e = arc.end_param();
        for (int i = 0; i <= 8; ++i) {
            const double t = s + (e - s) * i / 8;
            if (i == 8 && e - s >= 2 * kPi - 1e-12) {
                continue;  // the end of a full circle is its start
            }
            EXPECT_NEAR(arc.param(arc.eval_position(t)), t, 1e-12);
            EXPECT_NEAR(arc.length(s, arc.param(arc.eval_position(t))), arc.get_radius() * (t - s),
                        1e-11);
        }
        // Points a hair outside either end map just outside, not a turn away.
        const double eps = 1e-7;
        if (e - s < 2 * kPi - 1e-9) {
            EXPECT_NEAR(arc.param(arc.eval_position(s - eps)), s - eps, 1e-12);
            EXPECT_NEAR(arc.param(arc.eval_position(e + eps)), e + eps, 1e-12);
        }
    }
    EXPECT_NEAR(straddling.start_param(), -kPi / 3, 1e-15);
    EXPECT_NEAR(straddling.end_param(), kPi, 1e-15);
    // Off the plane and off the radius: the angle alone decides.
    EXPECT_NEAR(UpperHalf().param(SPAposition(0, 7, 3)), kPi / 2, 1e-15);
    // The centre has no angle: the middle parameter.
    EXPECT_NEAR(UpperHalf().param(SPAposition(0, 0, 5)), kPi / 2, 1e-15);
}

TEST(BoundedArc, TangentsAndPointTests) {
    const bounded_arc half = UpperHalf();
    ExpectNear(half.eval_direction(0.0), 0, 1, 0);
    ExpectNear(half.eval_direction(kPi / 2), -1, 0, 0);
    ExpectNear(half.eval_direction(kPi), 0, -1, 0);
    EXPECT_TRUE(half.test_point_tol(SPAposition(0, -1, 0), 1e-9));  // range is not tested
    EXPECT_TRUE(half.test_point_tol(SPAposition(0, 1.0000005, 0), 1e-6));
    EXPECT_FALSE(half.test_point_tol(SPAposition(0, 1.000002, 0), 1e-6));
    EXPECT_FALSE(half.test_point_tol(SPAposition(0, 1, 1e-5), 1e-6));
    EXPECT_FALSE(half.test_point_tol(SPAposition(0, 0, 0), 0.5));
}

TEST(BoundedArc, PickRayNearestPoint) {
    const bounded_arc half = UpperHalf();
    struct Case {
        SPAposition root;
        SPAvector dir;
        double t;
    };
    const double r2 = std::sqrt(0.5);
    const Case cases[] = {
        // From outside towards the centre: the near side.
        {{0, 5, 0}, {0, -1, 0}, kPi / 2},
        {{3, 3, 0}, {-1, -1, 0}, kPi / 4},
        // From inside: the ray leaves the arc behind; the root is nearest the top.
        {{0, 0.5, 0}, {0, -1, 0}, kPi / 2},
        {{r2 / 2, r2 / 2, 0}, {1, 1, 0}, kPi / 4},
        {{-r2 / 2, -r2 / 2, 0}, {1, 1, 0}, kPi / 4},
        // A ray crossing the arc twice: the first hit wins.
        {{-5, 0.5, 0}, {1, 0, 0}, kPi - std::asin(0.5)},
        {{5, 0.5, 0}, {-1, 0, 0}, std::asin(0.5)},
        // Vertical ray above a point of the arc.
        {{0, 1, 9}, {0, 0, -1}, kPi / 2},
        // Pointing away: only the root counts.
        {{0, 3, 0}, {0, 1, 0}, kPi / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(half.eval_t(pick_ray(c.root, normalise(c.dir))), c.t, 1e-9)
            << c.root.x() << " " << c.root.y() << " " << c.root.z();
    }
    // From inside a full circle towards its centre: the ray passes the centre and meets the far
    // side, not the nearer point behind its root.
    const bounded_arc circle(SPAposition(0, 0, 0), 1.0, SPAunit_vector(0, 0, 1));
    EXPECT_NEAR(circle.eval_t(pick_ray(SPAposition(0, 0.5, 0), SPAunit_vector(0, -1, 0))),
                1.5 * kPi, 1e-9);
    // A zero direction measures from the root alone.
    EXPECT_NEAR(half.eval_t(pick_ray(SPAposition(-3, 3, 0), SPAunit_vector(0, 0, 0))), 0.75 * kPi,
                1e-9);
}

TEST(BoundedArc, TightBoxes) {
    struct Case {
        bounded_arc arc;
        SPAposition low, high;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {UpperHalf(), {-1, 0, 0}, {1, 1, 0}},
        {bounded_arc(SPAposition(1, 1, 1), 2.0, SPAunit_vector(0, 0, 1)), {-1, -1, 1}, {3, 3, 1}},
        // A circle about the axis (1, 0, 1): half-extent r sqrt(1 - n_k^2) on each axis.
        {bounded_arc(SPAposition(0, 0, 0), 1.0, SPAunit_vector(1, 0, 1)), {-s, -1, -s}, {s, 1, s}},
        // The quarter from (0, 1) to (-1, 0) holds no axis extreme but its ends.
        {bounded_arc(SPAposition(0, 0, 0), SPAposition(0, 1, 0), SPAposition(-1, 0, 0),
                     SPAunit_vector(0, 0, 1)),
         {-1, 0, 0},
         {0, 1, 0}},
        // The long way round from (0, 1) to (1, 0): three quarters.
        {bounded_arc(SPAposition(0, 0, 0), SPAposition(0, 1, 0), SPAposition(1, 0, 0),
                     SPAunit_vector(0, 0, 1)),
         {-1, -1, 0},
         {1, 1, 0}},
    };
    for (const Case& c : cases) {
        const SPAbox box = c.arc.bound();
        ExpectNear(box.low(), c.low.x(), c.low.y(), c.low.z());
        ExpectNear(box.high(), c.high.x(), c.high.y(), c.high.z());
    }
}

TEST(BoundedArc, TransformsMapEveryPoint) {
    const bounded_arc source(SPAposition(1, 2, 3), SPAposition(4, 6, 3), SPAposition(1, 2, 8),
                             FALSE);
    const SPAtransf transforms[] = {
        translate_transf(SPAvector(5, -1, 2)),
        rotate_transf(0.7, SPAvector(1, 2, 3)),
        scale_transf(2.5),
        reflect_transf(SPAvector(0, 1, 0)),
        reflect_transf(SPAvector(1, 1, 0)) * translate_transf(SPAvector(0, 0, 4)),
        scale_transf(-1.0),
    };
    for (const SPAtransf& t : transforms) {
        bounded_arc arc(source);
        arc *= t;
        EXPECT_NEAR(arc.start_param(), source.start_param(), 1e-15);
        EXPECT_NEAR(arc.end_param(), source.end_param(), 1e-15);
        for (int i = 0; i <= 4; ++i) {
            const double p = source.start_param() + source.get_subtend() * i / 4;
            const SPAposition want = source.eval_position(p) * t;
            const SPAposition got = arc.eval_position(p);
            ExpectNear(got, want.x(), want.y(), want.z(), 1e-12);
        }
        ExpectRelative(arc.get_radius(), source.get_radius() * t.scaling());
    }
}

TEST(BoundedArc, ReversingTheNormalKeepsTheEnds) {
    // The reversal of a curve: the old end becomes the start, the old start the end, and the
    // normal flips; the arc then covers its old points in the opposite sense.
    const bounded_arc quarter(SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(0, 1, 0),
                              SPAunit_vector(0, 0, 1));
    bounded_arc reversed(quarter);
    ASSERT_TRUE(reversed.change_start_pt(quarter.get_end_pt()));
    ASSERT_TRUE(reversed.change_end_pt(quarter.get_start_pt()));
    EXPECT_NEAR(reversed.get_subtend(), 1.5 * kPi, 1e-12);  // the complement, for now
    reversed.set_normal(SPAunit_vector(0, 0, -1));
    ExpectNear(reversed.get_start_pt(), 0, 1, 0);
    ExpectNear(reversed.get_end_pt(), 1, 0, 0);
    EXPECT_NEAR(reversed.get_subtend(), kPi / 2, 1e-12);
    const SPAposition mid =
        reversed.eval_position(0.5 * (reversed.start_param() + reversed.end_param()));
    ExpectNear(mid, std::sqrt(0.5), std::sqrt(0.5), 0);

    // A full circle stays full.
    bounded_arc circle(SPAposition(0, 0, 0), 2.0, SPAunit_vector(0, 0, 1));
    circle.set_normal(SPAunit_vector(0, 0, -1));
    EXPECT_NEAR(circle.get_subtend(), 2 * kPi, 1e-15);
    ExpectNear(circle.get_start_pt(), 2, 0, 0);
}

TEST(BoundedArc, OtherNormalsTurnTheArcRigidly) {
    bounded_arc half = UpperHalf();
    half.set_normal(SPAunit_vector(0, 0, 1));  // parallel: nothing changes
    ExpectNear(half.eval_position(kPi / 2), 0, 1, 0);
    half.set_normal(SPAunit_vector(0, -5, 0));  // a quarter turn about x
    ExpectNear(half.get_normal(), 0, -1, 0);
    ExpectNear(half.get_start_pt(), 1, 0, 0);
    ExpectNear(half.eval_position(kPi / 2), 0, 0, 1);
    EXPECT_NEAR(half.get_subtend(), kPi, 1e-15);
    half.set_normal(SPAunit_vector(0, 0, 0));  // ignored
    ExpectNear(half.get_normal(), 0, -1, 0);
}

TEST(BoundedArc, MovingTheEnds) {
    // Extending a quarter arc of radius 10 to the far side of its start: a half circle.
    bounded_arc arc(SPAposition(0, 0, 0), SPAposition(10, 0, 0), SPAposition(0, 10, 0),
                    SPAunit_vector(0, 0, 1));
    ASSERT_TRUE(arc.change_end_pt(SPAposition(-3, 0, 0)));  // only the angle counts
    EXPECT_NEAR(arc.get_subtend(), kPi, 1e-15);
    ExpectNear(arc.get_start_pt(), 10, 0, 0);
    // Moving the end onto the start: the full circle.
    ASSERT_TRUE(arc.change_end_pt(SPAposition(10, 1e-8, 0)));
    EXPECT_NEAR(arc.get_subtend(), 2 * kPi, 1e-15);
    // Moving the start keeps the end point.
    ASSERT_TRUE(arc.change_end_pt(SPAposition(0, 10, 0)));
    ASSERT_TRUE(arc.change_start_pt(SPAposition(0, -10, 0)));
    ExpectNear(arc.get_end_pt(), 0, 10, 0, 1e-11);
    ExpectNear(arc.get_start_pt(), 0, -10, 0, 1e-11);
    EXPECT_NEAR(arc.get_subtend(), kPi, 1e-12);
    // A point on the axis has no angle.
    EXPECT_FALSE(arc.change_start_pt(SPAposition(0, 0, 4)));
    EXPECT_FALSE(bounded_arc().change_end_pt(SPAposition(1, 0, 0)));
}

TEST(BoundedArc, CopiesComeFromTheKernelAllocator) {
    const long before = ACIS_OBJECT::live_count();
    const bounded_arc* original = ACIS_NEW bounded_arc(UpperHalf());
    bounded_arc* copy = original->copy();
    EXPECT_EQ(ACIS_OBJECT::live_count(), before + 2);
    copy->set_radius(3.0);
    EXPECT_EQ(original->get_radius(), 1.0);
    ACIS_DELETE copy;
    ACIS_DELETE original;
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

// ---------------------------------------------------------------------------------------------
// Ellipse

// Perimeter from the complete elliptic integral of the second kind: 4 a E(e).
double Perimeter(double a, double b) {
    return 4.0 * a * std::comp_ellint_2(std::sqrt(1.0 - (b * b) / (a * a)));
}

TEST(Ellipse, DefaultsAndDerivedMembers) {
    const ellipse unit;
    ExpectNear(unit.normal, 0, 0, 1);
    ExpectNear(unit.major_axis, 1, 0, 0);
    ExpectNear(unit.minor_axis, 0, 1, 0);
    EXPECT_EQ(unit.major_axis_length, 1.0);
    EXPECT_EQ(unit.radius_ratio, 1.0);
    EXPECT_EQ(unit.param_range().start_pt(), 0.0);
    EXPECT_NEAR(unit.param_range().end_pt(), 2 * kPi, 1e-15);

    const ellipse e(SPAposition(1, 1, 0), SPAunit_vector(0, 0, 2), SPAvector(3, 0, 0), 0.5);
    ExpectNear(e.minor_axis, 0, 1.5, 0);
    EXPECT_EQ(e.major_axis_length, 3.0);
    ExpectNear(e.normal, 0, 0, 2);  // stored as given
    SPAposition p;
    e.eval(0.0, p);
    ExpectNear(p, 4, 1, 0);
    e.eval(kPi / 2, p);
    ExpectNear(p, 1, 2.5, 0);
}

TEST(Ellipse, PerimetersByQuadrature) {
    struct Case {
        double a;
        double ratio;
    };
    const Case cases[] = {{1, 1}, {3, 2.0 / 3.0}, {10, 0.1}, {1, 1e-3}, {2500, 0.999}};
    for (const Case& c : cases) {
        const ellipse e(SPAposition(4, -2, 9), SPAunit_vector(0, 0, 1), SPAvector(0, c.a, 0),
                        c.ratio);
        const double truth = Perimeter(c.a, c.a * c.ratio);
        ExpectRelative(e.length(0.0, 2 * kPi), truth);
        // A quarter by symmetry, a negative span, and a span of several turns.
        ExpectRelative(e.length(0.0, kPi / 2), truth / 4);
        ExpectRelative(e.length(kPi, -kPi), -truth);
        ExpectRelative(e.length(1.0, 1.0 + 6 * kPi), 3 * truth);
    }
}

TEST(Ellipse, RatioAboveOneAndParameterOffset) {
    // A ratio above 1 makes the minor axis the longer one: the same ellipse turned.
    const ellipse tall(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(1, 0, 0), 2.0);
    ExpectRelative(tall.length(0.0, 2 * kPi), Perimeter(2.0, 1.0));
    // The offset moves the parameter origin: t = 0 is a quarter turn on.
    const ellipse shifted(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), 0.5,
                          kPi / 2);
    SPAposition p;
    shifted.eval(0.0, p);
    ExpectNear(p, 0, 1, 0);
    EXPECT_NEAR(shifted.param(SPAposition(-2, 0, 0)), kPi / 2, 1e-10);
    ExpectRelative(shifted.length(0.0, kPi / 2), Perimeter(2.0, 1.0) / 4);
}

TEST(Ellipse, LengthParameterRoundTrips) {
    const ellipse e(SPAposition(0, 0, 0), SPAunit_vector(0, 1, 0), SPAvector(0, 0, 4), 0.25);
    const double turn = e.length(0.0, 2 * kPi);
    EXPECT_NEAR(e.length_param(0.0, turn / 4), kPi / 2, 1e-12);
    EXPECT_NEAR(e.length_param(0.0, turn), 2 * kPi, 1e-12);
    EXPECT_NEAR(e.length_param(kPi, -turn / 2), 0.0, 1e-12);
    for (double base : {0.0, 0.3, 2.0}) {
        for (double len : {0.5, 3.0, -2.0, turn * 2.5}) {
            const double t = e.length_param(base, len);
            ExpectRelative(e.length(base, t), len);
        }
    }
    EXPECT_EQ(e.length_param(1.5, 0.0), 1.5);
    // No extent: no parameter moves it.
    const ellipse flat(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(0, 0, 0), 1.0);
    EXPECT_EQ(flat.length_param(0.7, 3.0), 0.7);
}

TEST(Ellipse, FootParametersAndDirections) {
    const ellipse e(SPAposition(1, 2, 3), SPAunit_vector(0, 0, 1), SPAvector(5, 0, 0), 0.4);
    for (int i = 0; i < 12; ++i) {
        const double t = 2 * kPi * i / 12 + 0.1;
        SPAposition p;
        e.eval(t, p);
        EXPECT_NEAR(e.param(p), t, 1e-10);
        // A point lifted off the plane keeps its foot.
        EXPECT_NEAR(e.param(p + SPAvector(0, 0, 7)), t, 1e-10);
        const SPAvector d = e.point_direction(p);
        const SPAvector want = normalise(SPAvector(-5 * std::sin(t), 2 * std::cos(t), 0));
        ExpectNear(d, want.x(), want.y(), want.z(), 1e-10);
    }
}

// ---------------------------------------------------------------------------------------------
// Helix

TEST(Helix, DefaultsAndStoredValues) {
    const helix d;
    ExpectNear(d.axis_dir(), 0, 0, 1);
    ExpectNear(d.start_disp(), 1, 0, 0);
    EXPECT_EQ(d.pitch(), 1.0);
    EXPECT_EQ(d.handedness(), 1);
    EXPECT_EQ(d.helix_range().start_pt(), 0.0);
    EXPECT_EQ(d.helix_range().end_pt(), 1.0);
    EXPECT_EQ(d.radius(), 1.0);

    const helix h(SPAposition(1, 2, 3), SPAunit_vector(0, 0, 1), SPAvector(0, 3, 4), 2.0, 0,
                  SPAinterval(5.0, -1.0), 0.25, 3.0);
    EXPECT_EQ(h.pitch(), 2.0);
    EXPECT_EQ(h.handedness(), 0);
    EXPECT_EQ(h.helix_range().start_pt(), 5.0);
    EXPECT_EQ(h.helix_range().end_pt(), -1.0);
    EXPECT_EQ(h.taper(), 0.25);
    EXPECT_EQ(h.par_scaling(), 3.0);
    EXPECT_EQ(h.radius(), 3.0);
    ExpectNear(h.maj_dir(), 0, 1, 0);
    SPAposition p;
    h.eval(0.0, p);
    ExpectNear(p, 1, 5, 7);  // root + start displacement
    std::unique_ptr<helix> copy(h.deep_copy());
    EXPECT_EQ(copy->par_scaling(), 3.0);
    ExpectNear(copy->axis_root(), 1, 2, 3);
}

TEST(Helix, TurnsAndHandedness) {
    const double pitch = 4.0;
    const helix right(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), pitch, 1,
                      SPAinterval(0, 8), 0, 1);
    const helix left(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), pitch, 0,
                     SPAinterval(0, 8), 0, 1);
    SPAposition p;
    right.eval(pitch / 4, p);
    ExpectNear(p, 0, 2, 1);  // counter-clockwise about the axis as it rises
    left.eval(pitch / 4, p);
    ExpectNear(p, 0, -2, 1);
    right.eval(pitch, p);
    ExpectNear(p, 2, 0, pitch);
    // The parameter scaling stretches the parameter, not the curve.
    const helix scaled(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), pitch, 1,
                       SPAinterval(0, 16), 0, 2);
    scaled.eval(pitch / 2, p);
    ExpectNear(p, 0, 2, 1);
    // A zero pitch is a straight line along the axis.
    const helix flat(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), 0.0, 1,
                     SPAinterval(0, 3), 0, 1);
    flat.eval(3.0, p);
    ExpectNear(p, 2, 0, 3);
    EXPECT_NEAR(flat.length(0, 3), 3.0, kExact);
}

TEST(Helix, LengthsMatchClosedForms) {
    struct Case {
        double radius;
        double pitch;
        double taper;
        double scaling;
        double from;
        double to;
    };
    const Case cases[] = {
        {2, 4, 0, 1, 0, 8},    {0.5, 0.1, 0, 1, -3, 7}, {100, 3000, 0, 1, 0, 9000},
        {2, 4, 0, 2.5, 0, 20}, {1, 2, 0.1, 1, 0, 10},   {5, 1, -0.05, 1, 2, 60},
    };
    for (const Case& c : cases) {
        const helix h(SPAposition(3, 1, 2), SPAunit_vector(1, 1, 0), SPAvector(0, 0, c.radius),
                      c.pitch, 1, SPAinterval(c.from, c.to), c.taper, c.scaling);
        const double k = 2 * kPi / c.pitch;
        const double u0 = c.from / c.scaling;
        const double u1 = c.to / c.scaling;
        double truth;
        if (c.taper == 0.0) {
            truth = (u1 - u0) * std::sqrt(1.0 + k * k * c.radius * c.radius);
        } else {
            // With w = k r(u): the integral of sqrt(C + w^2) dw / (k taper), C = 1 + taper^2.
            const double cc = 1.0 + c.taper * c.taper;
            const auto f = [&](double u) {
                const double w = k * (c.radius + c.taper * u);
                return 0.5 * (w * std::sqrt(cc + w * w) + cc * std::asinh(w / std::sqrt(cc)));
            };
            truth = (f(u1) - f(u0)) / (k * c.taper);
        }
        ExpectRelative(h.length(c.from, c.to), truth);
        ExpectRelative(h.length(c.to, c.from), -truth);
        const double t = h.length_param(c.from, truth / 3);
        ExpectRelative(h.length(c.from, t), truth / 3);
    }
}

TEST(Helix, FootParametersAndDirections) {
    const helix h(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1), SPAvector(2, 0, 0), 4.0, 1,
                  SPAinterval(0, 12), 0, 1);
    for (double t : {0.0, 0.7, 3.9, 6.0, 11.5, 12.0}) {
        SPAposition p;
        h.eval(t, p);
        EXPECT_NEAR(h.param(p), t, 1e-10);
        const SPAvector d = h.point_direction(p);
        const SPAvector want = normalise(h.eval_deriv(t));
        ExpectNear(d, want.x(), want.y(), want.z(), 1e-10);
    }
    // Beyond the range: the nearest end.
    EXPECT_NEAR(h.param(SPAposition(2, 0, 40)), 12.0, 1e-10);
}

// ---------------------------------------------------------------------------------------------
// Straight line

TEST(Straight, StoresItsMembersAsGiven) {
    const straight d;
    ExpectNear(d.direction, 1, 0, 0);
    EXPECT_EQ(d.param_scale, 1.0);
    straight line(SPAposition(1, 2, 3), SPAunit_vector(0, 2, 0), 0.5);
    ExpectNear(line.direction, 0, 2, 0);
    ExpectNear(line.eval_position(3.0), 1, 5, 3);
    straight other;
    other = line;
    other.root_point = SPAposition(9, 9, 9);
    ExpectNear(line.root_point, 1, 2, 3);
}

}  // namespace
