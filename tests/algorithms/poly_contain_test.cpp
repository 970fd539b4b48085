// Points, curves and polylines against closed polylines: containment tables (rays through
// vertices and along edges included), meetings against hand-computed points, relations for every
// answer, and the box-tree paths against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOPolyContainment.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// The tables lean on this size: offsets of 0.0005 count as on the boundary or in the plane, while
// offsets of 0.01 must already be told apart from it. Changing it means rechecking the expected
// answers.
constexpr double kTol = 0.001;

CKAVOPosition P(double x, double y, double z = 0.0) {
    return CKAVOPosition(x, y, z);
}

// bulges[i] belongs to the span from point i to the next one, the last being the closing span. A
// short list is filled up with zeros, so {0, 0, -1.0} bends only the third span, and a list longer
// than the points is cut.
CKAVOPolyline Loop(const std::vector<CKAVOPosition>& pts, std::vector<double> bulges = {},
                   bool closed = true) {
    bulges.resize(pts.size(), 0.0);
    CKAVOPolyline poly;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        poly.AddPoint(pts[i], bulges[i]);
    }
    poly.SetClosedFlag(closed);
    return poly;
}

// Runs counter-clockwise from the origin, so the spans are bottom, right, top and left in that
// order. The left side is the closing span, and it is the one that disappears when a test clears
// the closed flag.
CKAVOPolyline Square(double side = 10.0) {
    return Loop({P(0, 0), P(side, 0), P(side, side), P(0, side)});
}

// For a polyline in a plane z = const the ray runs from the point along -e: a point at V + s e
// (s > 0) sends its ray through V.
const CKAVOVector kE(12.05, 23.58, 0.0);

// s is a fraction of kE, whose length is about 26.48, and not a distance: s = 0.1 puts the point
// about 2.65 away, at (1.205, 2.358) for a vertex at the origin. A negative s puts the point past
// the vertex, so its ray no longer meets it.
CKAVOPosition Behind(const CKAVOPosition& v, double s) {
    return v + kE * s;
}

std::string Name(const char* shape, const CKAVOPosition& p) {
    return std::string(shape) + " at (" + std::to_string(p.GetX()) + ", " +
           std::to_string(p.GetY()) + ", " + std::to_string(p.GetZ()) + ")";
}

struct PointCase {
    CKAVOPosition pt;
    EKAVOPtPolyRelativeType expected;
};

// Asks each question twice, once through the static call, which is given the polyline each time,
// and once through a single containment object reused for the whole table. Both must give the
// tabled answer, so neither route can drift from the other unnoticed.
void ExpectPoints(const char* shape, const CKAVOPolyline& poly,
                  const std::vector<PointCase>& cases) {
    const CKAVOPolyContainment indexed(poly, kTol, true);
    for (const PointCase& c : cases) {
        SCOPED_TRACE(Name(shape, c.pt));
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(poly, c.pt, kTol), c.expected);
        EXPECT_EQ(indexed.Classify(c.pt), c.expected);
    }
}

TEST(PolyContainment, PointsAgainstASquareEitherWayRound) {
    // (10.0005, 5) lies half a tolerance beyond the right side and is still on it, while (-0.01,
    // 5) lies ten tolerances out. Height follows the same rule: z = 0.0005 is still in the plane,
    // z = 1 is not. The grazing point (10.6025, 1.179) sends its ray past the corner (10, 0)
    // without entering the square.
    const std::vector<PointCase> cases = {
        {P(5, 5), KAVO_PT_POLY_INSIDE},
        {P(15, 5), KAVO_PT_POLY_OUTSIDE},
        {P(10, 5), KAVO_PT_POLY_ON},
        {P(5, 5, 1), KAVO_PT_POLY_OUTSIDE},
        {P(5, 0), KAVO_PT_POLY_ON},
        {P(0, 0), KAVO_PT_POLY_ON},
        {P(10, 10), KAVO_PT_POLY_ON},
        {P(5, 5, 0.0005), KAVO_PT_POLY_INSIDE},
        {P(10.0005, 5), KAVO_PT_POLY_ON},
        {P(9.99, 9.99), KAVO_PT_POLY_INSIDE},
        {P(0.01, 0.01), KAVO_PT_POLY_INSIDE},
        {P(-0.01, 5), KAVO_PT_POLY_OUTSIDE},
        {P(5, 10.01), KAVO_PT_POLY_OUTSIDE},
        {P(-3, -3), KAVO_PT_POLY_OUTSIDE},
        // Rays through the corners: from inside out, and grazing from outside.
        {Behind(P(0, 0), 0.1), KAVO_PT_POLY_INSIDE},
        {Behind(P(10, 0), 0.05), KAVO_PT_POLY_OUTSIDE},
        {Behind(P(0, 10), 0.05), KAVO_PT_POLY_OUTSIDE},
    };
    ExpectPoints("ccw square", Square(), cases);
    // The same corners in the opposite order must give the same answers, since containment does
    // not depend on the turning sense.
    ExpectPoints("cw square", Loop({P(0, 0), P(0, 10), P(10, 10), P(10, 0)}), cases);

    CKAVOPolyline open = Square();
    // Only the flag changes and the four points stay, yet a point such as (10, 5) that lies on a
    // side must now be outside too. The single closed point at the origin likewise gives outside
    // for the case (0, 0), not on.
    open.SetClosedFlag(false);
    CKAVOPolyline single = Loop({P(0, 0)});
    for (const PointCase& c : cases) {
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(open, c.pt, kTol), KAVO_PT_POLY_OUTSIDE);
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(single, c.pt, kTol), KAVO_PT_POLY_OUTSIDE);
    }
    EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(CKAVOPolyline(), P(0, 0), kTol),
              KAVO_PT_POLY_OUTSIDE);
}

TEST(PolyContainment, RaysThroughVerticesCountWhereTheBoundaryPasses) {
    // A vertex whose two edges leave to the same side of the slanted ray, one above and one below
    // the vertex in y: the ray only touches it.
    const CKAVOPolyline wedge = Loop({P(0, 0), P(1, -0.2), P(1, 0.2)});
    // The third ray starts at (1.6025, 1.379) and goes through (1, 0.2), whose neighbours lie on
    // opposite sides of it, so that vertex counts as a crossing. The ray then leaves through the
    // lower edge near x = 0.81, which makes two crossings and the answer outside.
    ExpectPoints("wedge", wedge,
                 {{Behind(P(0, 0), 0.1), KAVO_PT_POLY_OUTSIDE},
                  {P(0.8, 0), KAVO_PT_POLY_INSIDE},
                  {Behind(P(1, 0.2), 0.05), KAVO_PT_POLY_OUTSIDE}});

    // A notch into the bottom of a square whose top vertex has both neighbours below it, on
    // either side of the ray: the ray leaves through the vertex into the notch, enters again
    // through its left side and leaves through the bottom.
    const CKAVOPolyline notched = Loop({P(-5, -5), P(-1, -5), P(-1, -0.2), P(0, 0), P(0.3, -1),
                                        P(0.3, -5), P(5, -5), P(5, 5), P(-5, 5)});
    // The first ray starts at (1.205, 2.358) and crosses at the vertex (0, 0), at the notch's left
    // side near (-1, -1.96) and at the bottom near (-2.56, -5). Three crossings are odd, hence
    // inside. With s = -0.005 the point is already past (0.3, -1) and in the notch, so that vertex
    // must not be counted for it.
    ExpectPoints("notched square", notched,
                 {{Behind(P(0, 0), 0.1), KAVO_PT_POLY_INSIDE},
                  {P(0, -0.5), KAVO_PT_POLY_OUTSIDE},
                  {P(-0.5, -3), KAVO_PT_POLY_OUTSIDE},
                  {P(0, 0), KAVO_PT_POLY_ON},
                  {Behind(P(0.3, -1), 0.02), KAVO_PT_POLY_INSIDE},
                  {Behind(P(0.3, -1), -0.005), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(-1, -0.2), 0.02), KAVO_PT_POLY_INSIDE}});

    // A star: rays through its inner (reflex) and outer corners.
    std::vector<CKAVOPosition> star;
    const double kPi = 3.14159265358979323846;
    // The corners stand 36 degrees apart, the even ones at radius 10 and the odd ones at radius 4.
    // That makes (6, 4), at radius 7.2 and about 34 degrees, fall in the gap beside an inner
    // corner.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 10.0 : 4.0;
        star.push_back(P(r * std::cos(i * kPi / 5), r * std::sin(i * kPi / 5)));
    }
    const CKAVOPolyline starLoop = Loop(star);
    std::vector<PointCase> starCases = {{P(0, 0), KAVO_PT_POLY_INSIDE},
                                        {P(6, 0), KAVO_PT_POLY_INSIDE},
                                        {P(6, 4), KAVO_PT_POLY_OUTSIDE}};
    for (const CKAVOPosition& v : star) {
        starCases.push_back({v, KAVO_PT_POLY_ON});
        // Just inside and just outside the corner, on the line from the centre.
        starCases.push_back({v * 0.98, KAVO_PT_POLY_INSIDE});
        // Scaling works as a step in or out because the star is centred on the origin and each
        // line from there leaves it once. At an inner corner 2 percent is 0.08, far more than the
        // tolerance.
        starCases.push_back({v * 1.02, KAVO_PT_POLY_OUTSIDE});
    }
    ExpectPoints("star", starLoop, starCases);
}

TEST(PolyContainment, RaysAlongEdges) {
    // A parallelogram whose slanted sides run along the ray: from above, the ray slides along
    // one side and touches the polygon only there.
    const CKAVOPosition d = P(0, 0) + kE * 0.3;
    const CKAVOPolyline slanted = Loop({P(0, 0), P(10, 0), P(10, 0) + kE * 0.3, d});
    // The first ray starts at (4.82, 9.432) and covers the whole left side. The neighbours at both
    // ends of that side lie to its right, so the run counts as a touch and adds no crossing. The
    // last point is 0.5 to the right of the same side: its ray runs parallel to it and leaves
    // through the bottom at (0.5, 0), one crossing.
    ExpectPoints("parallelogram", slanted,
                 {{Behind(d, 0.1), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(10, 0) + kE * 0.3, 0.1), KAVO_PT_POLY_OUTSIDE},
                  {P(5, 1), KAVO_PT_POLY_INSIDE},
                  {P(0, 0) + kE * 0.15, KAVO_PT_POLY_ON},
                  {P(0, 0) + kE * 0.15 + CKAVOVector(0.5, 0, 0), KAVO_PT_POLY_INSIDE}});

    // A boundary that runs along the ray between vertices whose other neighbours lie on
    // opposite sides: the run counts as one crossing.
    const CKAVOPosition v2 = P(0, 0) + kE * 0.2;
    const CKAVOPolyline bent = Loop({v2, P(-5, 6), P(-5, -5), P(5, -5), P(5, -1), P(0, 0)});
    // The first ray meets the boundary at v2 and follows the closing span down to (0, 0). The
    // neighbours (-5, 6) and (5, -1) lie on opposite sides, so the run is one crossing. The ray
    // then leaves through the bottom near (-2.56, -5), which makes two and the answer outside.
    // Counting both ends of the run would give three.
    ExpectPoints("bent", bent,
                 {{Behind(v2, 0.1), KAVO_PT_POLY_OUTSIDE},
                  {P(-1, -2), KAVO_PT_POLY_INSIDE},
                  {P(-2, 4), KAVO_PT_POLY_INSIDE},
                  {P(3, 0), KAVO_PT_POLY_OUTSIDE}});
}

TEST(PolyContainment, PointsAgainstArcBoundedPolylines) {
    // A circle of radius 10 from two half-circle spans.
    const CKAVOPolyline circle = Loop({P(10, 0), P(-10, 0)}, {1.0, 1.0});
    // The first span is the upper half and the second the lower half. The radii make the answers:
    // (6, 8) is exactly 10 away, (7.1, 7.1) about 10.04 and (-6, -7.99) about 9.992, which is
    // inside by more than the tolerance. The joints belong to two spans, so a ray through one must
    // not count it twice.
    ExpectPoints("circle", circle,
                 {{P(0, 0), KAVO_PT_POLY_INSIDE},
                  {P(0, 9.99), KAVO_PT_POLY_INSIDE},
                  {P(0, -10), KAVO_PT_POLY_ON},
                  {P(6, 8), KAVO_PT_POLY_ON},
                  {P(7.1, 7.1), KAVO_PT_POLY_OUTSIDE},
                  {P(-6, -7.99), KAVO_PT_POLY_INSIDE},
                  // Rays through the joints of the two spans.
                  {Behind(P(10, 0), 0.1), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(-10, 0), 0.1), KAVO_PT_POLY_INSIDE},
                  {Behind(P(-10, 0), 1.0), KAVO_PT_POLY_OUTSIDE}});
    // The same circle clockwise.
    const CKAVOPolyline circleCw = Loop({P(10, 0), P(-10, 0)}, {-1.0, -1.0});
    // Negative bulges turn both spans clockwise. The first now runs through the lower half, but
    // the region and its answers stay as they were.
    ExpectPoints("cw circle", circleCw,
                 {{P(0, 0), KAVO_PT_POLY_INSIDE},
                  {P(0, 10), KAVO_PT_POLY_ON},
                  {P(0, 10.01), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(10, 0), 0.1), KAVO_PT_POLY_OUTSIDE}});

    // A square whose top side bites inwards by a half circle of radius 5 about (5,10).
    const CKAVOPolyline bitten = Loop({P(0, 0), P(10, 0), P(10, 10), P(0, 10)}, {0, 0, -1.0, 0});
    // Distance from (5, 10) decides the cases near the bite: (1, 9) is 4.12 away and so cut out,
    // (0.2, 8) is 5.2 away and still in the square. The grazing ray enters through the right side
    // near (10, 8.8), touches the arc near (9.45, 7.72) and leaves through the bottom. The touch
    // must add nothing, or the two crossings would become an odd count.
    ExpectPoints("bitten square", bitten,
                 {{P(5, 2), KAVO_PT_POLY_INSIDE},
                  {P(5, 6), KAVO_PT_POLY_OUTSIDE},
                  {P(5, 5), KAVO_PT_POLY_ON},
                  {P(1, 9), KAVO_PT_POLY_OUTSIDE},
                  {P(0.2, 8), KAVO_PT_POLY_INSIDE},
                  {P(9.8, 8), KAVO_PT_POLY_INSIDE},
                  {Behind(P(10, 10), 0.02), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(0, 10), 0.02), KAVO_PT_POLY_OUTSIDE},
                  // The ray from here grazes the bite's circle.
                  {P(5, 10) + CKAVOVector(23.58, -12.05, 0) * (5.0 / kE.len()) + kE * 0.1,
                   KAVO_PT_POLY_OUTSIDE}});

    // A quarter-circle corner: the ray from (7.5, 9) leaves through the arc span's end.
    const CKAVOPolyline rounded =
        Loop({P(0, 0), P(10, 0), P(10, 5), P(5, 10), P(0, 10)}, {0, 0, std::tan(0.3926990817), 0});
    // The bulge is the tangent of a quarter of the turned angle, so a quarter circle needs tan(pi
    // / 8). It belongs to the span from (10, 5) to (5, 10), whose centre is (5, 5) and radius 5.
    // That puts (9, 8), offset by 3 and 4, exactly on the arc, and (8, 8), at 4.24, inside.
    ExpectPoints("rounded corner", rounded,
                 {{P(8, 8), KAVO_PT_POLY_INSIDE},
                  {P(9, 8), KAVO_PT_POLY_ON},
                  {P(9.9, 9.9), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(10, 5), 0.05), KAVO_PT_POLY_OUTSIDE},
                  {Behind(P(5, 10), 0.02), KAVO_PT_POLY_OUTSIDE}});
}

TEST(PolyContainment, PolylinesOffTheXYPlane) {
    // A square in the plane x = 2 (normal along x): the ray is the point's own projection
    // down the normal.
    CKAVOPolyline upright = Loop({P(2, 0, 0), P(2, 10, 0), P(2, 10, 10), P(2, 0, 10)});
    // The normal has to match the plane of the points, as it gives the plane in which the question
    // is asked. (3, 5, 5) projects onto the middle of the square but is one unit off the plane, so
    // it is outside.
    upright.SetNormal(CKAVOVector(1, 0, 0));
    ExpectPoints("square in x = 2", upright,
                 {{P(2, 5, 5), KAVO_PT_POLY_INSIDE},
                  {P(2, 15, 5), KAVO_PT_POLY_OUTSIDE},
                  {P(2, 10, 5), KAVO_PT_POLY_ON},
                  {P(3, 5, 5), KAVO_PT_POLY_OUTSIDE}});
    // A tilted square.
    CKAVOPolyline tilted = Loop({P(0, 0, 0), P(10, 0, 0), P(10, 10, 10), P(0, 10, 10)});
    // The points satisfy y = z, and this normal has length sqrt(2), so a caller need not pass a
    // unit vector. (5, 5, 6) is about 0.71 off the plane.
    tilted.SetNormal(CKAVOVector(0, -1, 1));
    ExpectPoints("tilted square", tilted,
                 {{P(5, 5, 5), KAVO_PT_POLY_INSIDE},
                  {P(5, 12, 12), KAVO_PT_POLY_OUTSIDE},
                  {P(0, 5, 5), KAVO_PT_POLY_ON},
                  {P(5, 5, 6), KAVO_PT_POLY_OUTSIDE}});
}

// A wavy closed outline of n spans about the origin, alternately straight and arcs of both
// senses, with radius between 60 and 140.
CKAVOPolyline Wavy(int n) {
    const double kPi = 3.14159265358979323846;
    CKAVOPolyline poly;
    // The outline depends on n alone, so tests that ask for the same n get the same shape. By i %
    // 3 a span is straight, bulges outwards by 0.3 or bulges inwards by 0.4.
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        const double r = 100.0 + 40.0 * std::sin(7.0 * t) * std::cos(3.0 * t);
        const double bulge = i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 0.3 : -0.4);
        poly.AddPoint(P(r * std::cos(t), r * std::sin(t)), bulge);
    }
    poly.SetClosedFlag(true);
    return poly;
}

TEST(PolyContainment, SpanBoxesHoldTheirSpans) {
    for (const CKAVOPolyline& poly : {Wavy(60), Loop({P(10, 0), P(-10, 0)}, {1.0, 1.0}),
                                      Loop({P(0, 0), P(10, 0), P(5, 3)}, {3.0, -0.05, 1e-7})}) {
        // The third outline has the awkward bulges. With bulge 3 its first span turns about 286
        // degrees and dips to (5, -15), although both its ends have y = 0, so a box made from the
        // end points would miss nearly all of it. The bulge of 1e-7 is an arc that is almost
        // straight.
        const CKAVOPolyContainment index(poly, kTol, true);
        ASSERT_EQ(index.SpanCount(), poly.CountOfPoint());
        for (unsigned i = 0; i < index.SpanCount(); ++i) {
            SCOPED_TRACE(i);
            // The index keeps the span, so it is only borrowed here. GetCurveByIndex, used in the
            // later tests, gives a curve that the caller has to delete.
            const CKAVOCurve* span = index.Span(i);
            ASSERT_NE(span, nullptr);
            double length = 0;
            ASSERT_TRUE(span->GetLength(length));
            const SKAVOBox& box = index.SpanBox(i);
            // Samples by length, 65 points including both ends, so the extremes of an arc are
            // approached and not just its end points.
            for (int k = 0; k <= 64; ++k) {
                CKAVOPosition p;
                ASSERT_TRUE(span->GetPointAtLength(length * k / 64, p));
                const double c[3] = {p.GetX(), p.GetY(), p.GetZ()};
                for (int a = 0; a < 3; ++a) {
                    // The box must reach at least the tolerance beyond the span on each side. A
                    // point that counts as on the boundary can lie that far off the span, and a
                    // tighter box would let a search skip it.
                    EXPECT_LE(box.lo[a] + kTol, c[a]);
                    EXPECT_GE(box.hi[a] - kTol, c[a]);
                }
            }
        }
    }
}

TEST(PolyContainment, TreeAnswersAsTheScanAndTheCircle) {
    // A circle of 40 arc spans: inside exactly when nearer the centre than the radius.
    CKAVOPolyline circle;
    const double kPi = 3.14159265358979323846;
    // Each arc turns 9 degrees, a quarter of which is pi / 80, so all forty lie on one circle of
    // radius 50. This gives an expected answer that needs no ray at all.
    for (int i = 0; i < 40; ++i) {
        circle.AddPoint(P(50 * std::cos(i * kPi / 20), 50 * std::sin(i * kPi / 20)),
                        std::tan(kPi / 80));
    }
    circle.SetClosedFlag(true);
    const CKAVOPolyline wavy = Wavy(400);
    const CKAVOPolyContainment circleTree(circle, kTol, true);
    const CKAVOPolyContainment wavyTree(wavy, kTol, true);
    // The same outline without the tree, as the reference for wavyTree. No formula gives the right
    // answer for this shape, so the two routes are checked against each other.
    const CKAVOPolyContainment wavyScan(wavy, kTol, false);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coord(-150.0, 150.0);
    for (int i = 0; i < 2000; ++i) {
        const CKAVOPosition p = P(coord(random), coord(random));
        const double r = p.DistToPt(P(0, 0));
        // A band of 0.01 each side of the circle is left out, as a point within the tolerance
        // would rightly be reported as on the boundary.
        if (std::fabs(r - 50) > 0.01) {
            EXPECT_EQ(circleTree.Classify(p), r < 50 ? KAVO_PT_POLY_INSIDE : KAVO_PT_POLY_OUTSIDE)
                << Name("circle", p);
        }
        EXPECT_EQ(wavyTree.Classify(p), wavyScan.Classify(p)) << Name("wavy", p);
    }
    // Points on the wavy outline's vertices and span middles are on it.
    for (unsigned i = 0; i < wavy.CountOfPoint(); i += 7) {
        // The step of 7 is no multiple of 3, so the visited spans take in straight ones and both
        // kinds of arc.
        EXPECT_EQ(wavyTree.Classify(wavy.GetPointAt(i)), KAVO_PT_POLY_ON);
        const std::unique_ptr<CKAVOCurve> span(wavy.GetCurveByIndex(i));
        double l = 0;
        span->GetLength(l);
        CKAVOPosition m;
        span->GetPointAtLength(l / 2, m);
        EXPECT_EQ(wavyTree.Classify(m), KAVO_PT_POLY_ON);
    }
}

TEST(PolyIntersect, PolylineAndCurveMeetAtHandComputedPoints) {
    const CKAVOPolyline square = Square();
    const CKAVOLineSegment across(P(-5, 5), P(15, 5));
    const CKAVOLineSegment diagonal(P(-5, -5), P(15, 15));
    // Three quarters of a turn of radius 4 about the corner (10,10), from (10,6) round the outside
    // to (6,10).
    const CKAVOBoundArc arc(P(10, 10), P(10, 6), P(6, 10), CKAVOVector(0, 0, 1));
    const CKAVOBoundArc fullCircle(P(5, 5), P(10, 5), P(10, 5), CKAVOVector(0, 0, 1));
    // Left open on purpose: a closing span from (5, 12) back to (-1, 2) would cut the top and left
    // sides and add two more meetings.
    CKAVOPolyline zigzag;
    zigzag.AddPoint(P(-1, 2), 0);
    zigzag.AddPoint(P(5, 2), 0);
    zigzag.AddPoint(P(5, 12), 0);
    const CKAVOLineSegment outside(P(20, 0), P(20, 10));
    struct Case {
        const char* name;
        const CKAVOCurve* curve;
        std::vector<CKAVOPosition> expected;
    } const cases[] = {
        {"segment across", &across, {P(0, 5), P(10, 5)}},
        {"diagonal through two corners", &diagonal, {P(0, 0), P(10, 10)}},
        {"arc round the corner", &arc, {P(10, 6), P(6, 10)}},
        {"inscribed circle", &fullCircle, {P(5, 0), P(10, 5), P(5, 10), P(0, 5)}},
        {"polyline", &zigzag, {P(0, 2), P(5, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old content has to be replaced: if (99, 99) survived, the size check below would
        // fail.
        std::vector<CKAVOPosition> pts = {P(99, 99)};
        ASSERT_TRUE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(square, c.curve, pts, kTol));
        ASSERT_EQ(pts.size(), c.expected.size());
        for (const CKAVOPosition& e : c.expected) {
            // The order of the points is not checked. The expected points are far apart and the
            // sizes are equal, so finding each one makes the two sets the same. This also holds
            // shared corners and touching points to one entry, as with (0, 0) on the diagonal,
            // which belongs to two sides.
            EXPECT_TRUE(CKAVOComAlgorithm::FindInPointAry(e, pts, 1e-6))
                << e.GetX() << ", " << e.GetY();
        }
    }
    std::vector<CKAVOPosition> pts = {P(99, 99)};
    // A valid question with no meeting returns false as the unusable inputs below do, but it
    // empties the list, whereas those leave it as it was. Callers can't tell the two apart by the
    // return value.
    EXPECT_FALSE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(square, &outside, pts, kTol));
    EXPECT_TRUE(pts.empty());
    // Failures before any work leave the points alone.
    pts = {P(99, 99)};
    EXPECT_FALSE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(square, nullptr, pts, kTol));
    EXPECT_FALSE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(Loop({P(0, 0)}), &across, pts, kTol));
    EXPECT_FALSE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(CKAVOPolyline(), &across, pts, kTol));
    const CKAVOPolyline none;
    EXPECT_FALSE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(square, &none, pts, kTol));
    ASSERT_EQ(pts.size(), 1u);
    // An open polyline meets through its open spans only.
    CKAVOPolyline openSquare = Square();
    openSquare.SetClosedFlag(false);
    // The closing span is the left side, so the meeting at (0, 5) goes and (10, 5) stays. The seed
    // point left by the failed calls is replaced here too.
    ASSERT_TRUE(CKAVOPolyAlgorithm::IntersectPolyAndCurve(openSquare, &across, pts, kTol));
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].DistToPt(P(10, 5)), 0, 1e-9);
}

TEST(PolyIntersect, CurveListsAnswerAsEveryPairTried) {
    // Many segments and arcs, both senses, some touching, some repeated: the paired-by-box answer
    // must equal trying every pair in order.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coord(0.0, 100.0);
    std::uniform_real_distribution<double> step(-8.0, 8.0);
    // Owns the curves for the whole test. The two lists hold plain pointers into it, and list2
    // even holds one of them twice, so they must not delete anything.
    std::vector<std::unique_ptr<CKAVOCurve>> owned;
    std::vector<CKAVOCurve*> list1;
    std::vector<CKAVOCurve*> list2;
    for (int i = 0; i < 300; ++i) {
        const CKAVOPosition a = P(coord(random), coord(random));
        const CKAVOPosition b = a + CKAVOVector(step(random), step(random), 0);
        // Every third curve is an arc. Even i go to list1 and have bulge 0.5, odd i go to list2
        // and have -0.7, so arcs meet arcs of the opposite sense.
        if (i % 3 == 0) {
            owned.emplace_back(
                new CKAVOBoundArc(a, b, (i % 2 == 0 ? 0.5 : -0.7), CKAVOVector(0, 0, 1), false));
        } else {
            owned.emplace_back(new CKAVOLineSegment(a, b));
        }
        (i % 2 == 0 ? list1 : list2).push_back(owned.back().get());
    }
    // The repeated curve finds only meetings that are already there and must add no point. The
    // null entry must be passed over without ending the run.
    list2.push_back(list2.front());
    list2.push_back(nullptr);
    std::vector<CKAVOPosition> fast;
    CKAVOCurveAlgorithm::IntersectTwoCurveAry(list1, list2, fast, kTol);
    std::vector<CKAVOPosition> plain;
    for (const CKAVOCurve* c1 : list1) {
        for (const CKAVOCurve* c2 : list2) {
            if (c2 == nullptr) {
                continue;
            }
            CKAVOPosition p1;
            CKAVOPosition p2;
            // The count tells how many of p1 and p2 are filled, so the loop below reads no more
            // than that. Curve and argument order match the call on the lists, which the exact
            // comparison at the end needs.
            const int n = CKAVOCurveAlgorithm::IntersectTwoCurve(c1, c2, p1, p2, KAVO_EXTEND_NONE,
                                                                 KAVO_EXTEND_NONE, kTol);
            for (int k = 0; k < n; ++k) {
                const CKAVOPosition& p = k == 0 ? p1 : p2;
                // The first of several points within the tolerance is kept and the later ones are
                // dropped, so the result depends on the order in which pairs are tried.
                if (!CKAVOComAlgorithm::FindInPointAry(p, plain, kTol)) {
                    plain.push_back(p);
                }
            }
        }
    }
    // Guards against a comparison that passes because hardly anything met.
    ASSERT_GT(plain.size(), 20u);
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Compared exactly and by position, with no tolerance. Trying the pairs in another order,
        // or swapping the curves of a pair, could change which of two near points is kept or its
        // last digits, and would fail here.
        EXPECT_EQ(fast[i].GetX(), plain[i].GetX());
        EXPECT_EQ(fast[i].GetY(), plain[i].GetY());
    }
}

// The curve is only borrowed, so the tables point to locals that outlive the call to
// ExpectRelations.
struct CurveCase {
    const char* name;
    const CKAVOCurve* curve;
    EKAVOCurvePolyRelativeType expected;
};

void ExpectRelations(const CKAVOPolyline& poly, const std::vector<CurveCase>& cases) {
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyCurveRel(poly, c.curve, kTol), c.expected);
    }
}

TEST(PolyRelation, CurvesAgainstASquareForEveryAnswer) {
    const CKAVOLineSegment outside(P(12, 0), P(20, 5));
    const CKAVOLineSegment crossing(P(5, 5), P(15, 5));
    const CKAVOLineSegment throughBoth(P(-5, 5), P(15, 5));
    const CKAVOLineSegment wholeSide(P(0, 0), P(10, 0));
    const CKAVOLineSegment partSideOut(P(5, 10), P(15, 10));
    const CKAVOLineSegment inside(P(2, 2), P(8, 7));
    const CKAVOLineSegment leavingCorner(P(10, 10), P(15, 15));
    const CKAVOLineSegment insideToEdge(P(5, 5), P(10, 5));
    const CKAVOLineSegment chordInside(P(0, 5), P(10, 5));
    const CKAVOLineSegment sideAndBeyond(P(-5, 0), P(15, 0));
    const CKAVOLineSegment partOfSide(P(2, 10), P(7, 10));
    // A quarter turn of radius 3, from (8, 5) counter-clockwise to (5, 8).
    const CKAVOBoundArc arcInside(P(5, 5), P(8, 5), P(5, 8), CKAVOVector(0, 0, 1));
    const CKAVOBoundArc arcCrossing(P(10, 5), P(13, 5), P(7, 5), CKAVOVector(0, 0, 1));
    // The downward normal turns the arc clockwise, from (10, 15) through (5, 10) to (0, 15). It
    // touches the top side in one point from outside; with an upward normal it would pass above
    // and never reach the square.
    const CKAVOBoundArc arcTouching(P(5, 15), P(10, 15), P(0, 15), CKAVOVector(0, 0, -1));
    CKAVOPolyline hook;  // runs in along a side and turns inside
    hook.AddPoint(P(1, 0), 0);
    hook.AddPoint(P(4, 0), 0);
    hook.AddPoint(P(4, 4), 0);
    // Differs from hook only in where it starts. The piece outside at x < 0 turns the answer from
    // inside into cross.
    CKAVOPolyline inAndOut;  // along the bottom side's line from outside, then inside
    inAndOut.AddPoint(P(-3, 0), 0);
    inAndOut.AddPoint(P(4, 0), 0);
    inAndOut.AddPoint(P(4, 4), 0);
    CKAVOPolyline around;  // outside, along the top side, back outside
    around.AddPoint(P(-2, 12), 0);
    around.AddPoint(P(0, 10), 0);
    around.AddPoint(P(10, 10), 0);
    around.AddPoint(P(12, 12), 0);
    const CKAVOEllipse ellipse;
    const CKAVOPolyline empty;
    // The rows share one pattern. Single touching points change nothing, so a segment leaving from
    // a corner is outside and a chord between two sides is inside. A run along a side counts only
    // when nothing lies inside: alone it gives on, with a part outside it gives outside along.
    // Parts on both sides give cross, with or without such a run.
    ExpectRelations(
        Square(), {
                      {"outside", &outside, KAVO_CURVE_POLY_OUTSIDE},
                      {"leaving at a corner", &leavingCorner, KAVO_CURVE_POLY_OUTSIDE},
                      {"no end points", &ellipse, KAVO_CURVE_POLY_OUTSIDE},
                      {"empty polyline", &empty, KAVO_CURVE_POLY_OUTSIDE},
                      {"inside to outside", &crossing, KAVO_CURVE_POLY_CROSS},
                      {"through both sides", &throughBoth, KAVO_CURVE_POLY_CROSS},
                      {"arc crossing a side", &arcCrossing, KAVO_CURVE_POLY_CROSS},
                      {"along a whole side", &wholeSide, KAVO_CURVE_POLY_ON},
                      {"along part of a side", &partOfSide, KAVO_CURVE_POLY_ON},
                      {"part of a side, then out", &partSideOut, KAVO_CURVE_POLY_OUTSIDE_ALONG},
                      {"a side and beyond", &sideAndBeyond, KAVO_CURVE_POLY_OUTSIDE_ALONG},
                      {"around the top", &around, KAVO_CURVE_POLY_OUTSIDE_ALONG},
                      {"arc touching from outside", &arcTouching, KAVO_CURVE_POLY_OUTSIDE},
                      {"inside", &inside, KAVO_CURVE_POLY_INSIDE},
                      {"arc inside", &arcInside, KAVO_CURVE_POLY_INSIDE},
                      {"inside up to the boundary", &insideToEdge, KAVO_CURVE_POLY_INSIDE},
                      {"chord from side to side", &chordInside, KAVO_CURVE_POLY_INSIDE},
                      {"along a side, then inside", &hook, KAVO_CURVE_POLY_INSIDE},
                      {"from outside along a side, then inside", &inAndOut, KAVO_CURVE_POLY_CROSS},
                  });
    CKAVOPolyline open = Square();
    open.SetClosedFlag(false);
    EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyCurveRel(open, &inside, kTol), KAVO_CURVE_POLY_OUTSIDE);
}

TEST(PolyRelation, FeaturesSmallerThanOneUnit) {
    // A square of side 0.5 and curves shorter than one unit: each probe stays on its curve.
    const CKAVOPolyline small = Square(0.5);
    // Lengths matter here: toEdge is only 0.25 long, and a probe a full unit along it would land
    // at (1.25, 0.25), outside the square, and turn inside into cross.
    const CKAVOLineSegment wholeSide(P(0, 0), P(0.5, 0));
    const CKAVOLineSegment inside(P(0.1, 0.1), P(0.4, 0.3));
    const CKAVOLineSegment toEdge(P(0.25, 0.25), P(0.5, 0.25));
    const CKAVOLineSegment crossing(P(0.25, 0.25), P(0.7, 0.25));
    const CKAVOLineSegment outside(P(0.6, 0.1), P(0.9, 0.4));
    const CKAVOLineSegment sideThenOut(P(0.2, 0.5), P(0.8, 0.5));
    ExpectRelations(small, {
                               {"whole side", &wholeSide, KAVO_CURVE_POLY_ON},
                               {"inside", &inside, KAVO_CURVE_POLY_INSIDE},
                               {"inside to an edge", &toEdge, KAVO_CURVE_POLY_INSIDE},
                               {"crossing", &crossing, KAVO_CURVE_POLY_CROSS},
                               {"outside", &outside, KAVO_CURVE_POLY_OUTSIDE},
                               {"side, then out", &sideThenOut, KAVO_CURVE_POLY_OUTSIDE_ALONG},
                           });
    // A thin sliver 0.2 wide: a segment across it crosses, one along its middle lies inside.
    const CKAVOPolyline sliver = Loop({P(0, 0), P(30, 0), P(30, 0.2), P(0, 0.2)});
    // Both ends are outside and only about 0.21 of its length of 2.06 lies in the sliver, so
    // looking at the end points alone would give outside.
    const CKAVOLineSegment across(P(10, -1), P(10.5, 1));
    const CKAVOLineSegment middle(P(1, 0.1), P(29, 0.1));
    ExpectRelations(sliver, {{"across the sliver", &across, KAVO_CURVE_POLY_CROSS},
                             {"along its middle", &middle, KAVO_CURVE_POLY_INSIDE}});
}

TEST(PolyRelation, PolylinesForEveryAnswer) {
    const CKAVOPolyline large = Square(10);
    const CKAVOPolyline small = Loop({P(2, 2), P(4, 2), P(4, 4), P(2, 4)});
    const CKAVOPolyline apart = Loop({P(20, 0), P(30, 0), P(30, 10), P(20, 10)});
    const CKAVOPolyline crossing = Loop({P(5, 5), P(15, 5), P(15, 15), P(5, 15)});
    const CKAVOPolyline sharingSide = Loop({P(10, 0), P(20, 0), P(20, 10), P(10, 10)});
    const CKAVOPolyline insideOnSide = Loop({P(0, 0), P(5, 0), P(5, 5), P(0, 5)});
    const CKAVOPolyline circle = Loop({P(9, 5), P(1, 5)}, {1.0, 1.0});
    CKAVOPolyline open = small;
    open.SetClosedFlag(false);
    struct Case {
        const char* name;
        // The relation is read from a: inside means that b lies within a, and swapping the two
        // gives overlap, as the second and third rows show. Contact along a side from outside is
        // overlap too, not apart. A polyline made in the table itself lives as long as the array,
        // because it is bound to this reference in the braces.
        const CKAVOPolyline& a;
        const CKAVOPolyline& b;
        EKAVOPolyPolyRelativeType expected;
    } const cases[] = {
        {"disjoint", large, apart, KAVO_POLY_POLY_APART},
        {"small inside large", large, small, KAVO_POLY_POLY_INSIDE},
        {"large around small", small, large, KAVO_POLY_POLY_OVERLAP},
        {"crossing", large, crossing, KAVO_POLY_POLY_OVERLAP},
        {"sharing a side", large, sharingSide, KAVO_POLY_POLY_OVERLAP},
        {"inside along two sides", large, insideOnSide, KAVO_POLY_POLY_INSIDE},
        {"the same", large, large, KAVO_POLY_POLY_INSIDE},
        {"circle inside touching", large, circle, KAVO_POLY_POLY_INSIDE},
        {"open", large, open, KAVO_POLY_POLY_APART},
        {"open first", open, large, KAVO_POLY_POLY_APART},
        {"too few points", large, Loop({P(1, 1)}), KAVO_POLY_POLY_APART},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyPolyRel(c.a, c.b, kTol), c.expected);
    }
    // Two large wavy outlines, one scaled inside the other, and one crossing it.
    const CKAVOPolyline wavy = Wavy(2000);
    // Halving each radius keeps the copy inside, since the outline goes round the origin with one
    // radius for each vertex direction. Bulges are ratios, so they need no scaling and the arcs
    // keep their shape.
    CKAVOPolyline inner = wavy;
    for (unsigned i = 0; i < inner.CountOfPoint(); ++i) {
        *inner.GetPointPtrAt(i) = inner.GetPointAt(i) * 0.5;
    }
    CKAVOPolyline shifted = wavy;
    for (unsigned i = 0; i < shifted.CountOfPoint(); ++i) {
        *shifted.GetPointPtrAt(i) = shifted.GetPointAt(i) + CKAVOVector(30, 0, 0);
    }
    // With 2000 spans on each side there are four million pairs.
    EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyPolyRel(wavy, inner, kTol), KAVO_POLY_POLY_INSIDE);
    EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyPolyRel(wavy, shifted, kTol), KAVO_POLY_POLY_OVERLAP);
}

TEST(PolyRelation, UnusableInputsGiveNeutralAnswers) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const CKAVOPolyline square = Square();
    const CKAVOLineSegment seg(P(5, 5), P(15, 5));
    const CKAVOLineSegment bad(P(nan, 5), P(15, inf));
    // Mixes unusable coordinates with unusable bulges: a NaN on the second span and 1e300 on the
    // third. The fourth bulge is filled in as zero.
    const CKAVOPolyline badPoly = Loop({P(0, 0), P(nan, 0), P(10, inf), P(0, 10)}, {0, nan, 1e300});
    // The answers inside this loop are dropped on purpose. It asks only that each call returns for
    // each mix of sound and unusable tolerance, polyline, point and curve, so the sound square is
    // also tried with the bad tolerances.
    for (const double tol : {nan, -1.0, 0.0, inf, 1e300}) {
        SCOPED_TRACE(tol);
        for (const CKAVOPolyline* poly : {&square, &badPoly}) {
            CKAVOPolyAlgorithm::IsPtInPolyline(*poly, P(5, 5), tol);
            CKAVOPolyAlgorithm::IsPtInPolyline(*poly, P(nan, 5), tol);
            for (const CKAVOCurve* curve :
                 {static_cast<const CKAVOCurve*>(&seg), static_cast<const CKAVOCurve*>(&bad),
                  static_cast<const CKAVOCurve*>(&badPoly)}) {
                std::vector<CKAVOPosition> pts;
                CKAVOPolyAlgorithm::IntersectPolyAndCurve(*poly, curve, pts, tol);
                CKAVOPolyAlgorithm::CheckPolyCurveRel(*poly, curve, tol);
            }
            CKAVOPolyAlgorithm::CheckPolyPolyRel(*poly, badPoly, tol);
            CKAVOPolyAlgorithm::CheckPolyPolyRel(badPoly, *poly, tol);
        }
    }
    EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(square, P(nan, 5), kTol), KAVO_PT_POLY_OUTSIDE);
    EXPECT_EQ(CKAVOPolyAlgorithm::CheckPolyCurveRel(square, nullptr, kTol),
              KAVO_CURVE_POLY_OUTSIDE);
    // A polyline without a normal has no plane to work in.
    CKAVOPolyline flat = Square();
    // The points alone would still describe a plane, but it is the normal that counts: (5, 5), the
    // middle of the square, becomes outside.
    flat.SetNormal(CKAVOVector(0, 0, 0));
    EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(flat, P(5, 5), kTol), KAVO_PT_POLY_OUTSIDE);
}

// Winding number of a straight closed polygon around p: independent of any ray.
bool WindsAround(const std::vector<CKAVOPosition>& poly, const CKAVOPosition& p) {
    double total = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const CKAVOPosition& a = poly[i];
        const CKAVOPosition& b = poly[(i + 1) % poly.size()];
        const double ax = a.GetX() - p.GetX();
        const double ay = a.GetY() - p.GetY();
        const double bx = b.GetX() - p.GetX();
        const double by = b.GetY() - p.GetY();
        // Adds the signed angle under which the edge is seen from p, taken from the cross and dot
        // products and so between -pi and pi. From the centre of a square each edge adds pi / 2,
        // or -pi / 2 when it runs clockwise.
        total += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    }
    // The sum is close to 0 outside and to 2 pi or -2 pi inside, so 3 separates them in either
    // sense. On the boundary an angle has no clear sign, so callers leave out points that are
    // close to it.
    return std::fabs(total) > 3.0;
}

double DistanceToBoundary(const std::vector<CKAVOPosition>& poly, const CKAVOPosition& p) {
    double best = HUGE_VAL;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        // The modulo closes the outline, and the closest point is held to the segment itself, not
        // to its line. An empty outline gives HUGE_VAL.
        const CKAVOLineSegment seg(poly[i], poly[(i + 1) % poly.size()]);
        const CKAVOPosition q =
            CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(p, &seg, KAVO_EXTEND_NONE);
        best = std::fmin(best, q.DistToPt(p));
    }
    return best;
}

TEST(PolyContainment, RaysThroughRandomVerticesAgreeWithTheWindingNumber) {
    // Random star-shaped polygons, each point placed so that its ray runs through a vertex (and
    // some through two, from vertices lined up along the ray), against the winding number.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double kPi = 3.14159265358979323846;
    int checked = 0;
    for (int shape = 0; shape < 60; ++shape) {
        const int n = 4 + shape % 9;
        std::vector<CKAVOPosition> pts;
        for (int i = 0; i < n; ++i) {
            // Each vertex gets its own sector and uses the first 80 percent of it, so the angles
            // keep rising with i and two neighbours can't fall on the same direction.
            const double t = 2 * kPi * (i + 0.8 * unit(random)) / n;
            const double r = 2 + 8 * unit(random);
            pts.push_back(P(r * std::cos(t), r * std::sin(t)));
        }
        // Sometimes a vertex right behind another along the ray, so that an edge or a diagonal
        // runs along it.
        if (shape % 3 == 0) {
            // Moves the second vertex to between 1.3 and 4 units from the first, exactly along kE,
            // in every third shape. The first edge is then parallel to the rays, and a ray through
            // one of its ends runs through both.
            pts[1] = pts[0] + kE * (0.05 + 0.1 * unit(random));
        }
        const CKAVOPolyline poly = Loop(pts);
        const CKAVOPolyContainment tree(poly, kTol, true);
        for (const CKAVOPosition& v : pts) {
            for (int k = 0; k < 6; ++k) {
                const CKAVOPosition p = Behind(v, 0.02 + 0.6 * unit(random));
                // Within ten tolerances of the outline the answer could rightly be on, which the
                // winding number can't tell, so such points are skipped.
                if (DistanceToBoundary(pts, p) < 0.01) {
                    continue;
                }
                const EKAVOPtPolyRelativeType expected =
                    WindsAround(pts, p) ? KAVO_PT_POLY_INSIDE : KAVO_PT_POLY_OUTSIDE;
                SCOPED_TRACE(Name("star-shaped polygon", p) + " shape " + std::to_string(shape));
                EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(poly, p, kTol), expected);
                EXPECT_EQ(tree.Classify(p), expected);
                ++checked;
            }
        }
    }
    // At most 2826 points are tried, and this makes sure that the skipping above has not emptied
    // the test.
    EXPECT_GT(checked, 1000);
}

TEST(PolyContainment, RaysThroughArcEndsAgreeWithTheWindingNumber) {
    // Star-shaped outlines of arc spans of both senses, tessellated finely for the winding
    // number; each point's ray runs through a span end.
    std::mt19937 random(9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double kPi = 3.14159265358979323846;
    int checked = 0;
    for (int shape = 0; shape < 40; ++shape) {
        const int n = 3 + shape % 7;
        std::vector<CKAVOPosition> pts;
        std::vector<double> bulges;
        for (int i = 0; i < n; ++i) {
            const double t = 2 * kPi * (i + 0.6 * unit(random)) / n;
            const double r = 4 + 6 * unit(random);
            pts.push_back(P(r * std::cos(t), r * std::sin(t)));
            // Spans alternate between bulging outwards by up to 0.5 and inwards by up to 0.3, so
            // most span ends join arcs of opposite senses.
            bulges.push_back(i % 2 == 0 ? 0.5 * unit(random) : -0.3 * unit(random));
        }
        const CKAVOPolyline poly = Loop(pts, bulges);
        std::vector<CKAVOPosition> fine;
        for (unsigned i = 0; i < poly.CountOfPoint(); ++i) {
            const std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(i));
            double l = 0;
            span->GetLength(l);
            // Stops before the end of the span, because that point is the first sample of the next
            // one and would otherwise appear twice.
            for (int k = 0; k < 100; ++k) {
                CKAVOPosition q;
                span->GetPointAtLength(l * k / 100, q);
                fine.push_back(q);
            }
        }
        const CKAVOPolyContainment tree(poly, kTol, true);
        for (const CKAVOPosition& v : pts) {
            for (int k = 0; k < 6; ++k) {
                const CKAVOPosition p = Behind(v, 0.02 + 0.6 * unit(random));
                // Wider than in the straight test, because the chords of the fine outline cut
                // slightly inside the arcs. At 100 pieces a span they differ by less than 0.001,
                // so beyond 0.05 the two outlines agree on the side.
                if (DistanceToBoundary(fine, p) < 0.05) {
                    continue;
                }
                const EKAVOPtPolyRelativeType expected =
                    WindsAround(fine, p) ? KAVO_PT_POLY_INSIDE : KAVO_PT_POLY_OUTSIDE;
                SCOPED_TRACE(Name("arc outline", p) + " shape " + std::to_string(shape));
                EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(poly, p, kTol), expected);
                EXPECT_EQ(tree.Classify(p), expected);
                ++checked;
            }
        }
    }
    // The upper limit is 1410 points, so more than a third must survive the skipping.
    EXPECT_GT(checked, 500);
}

TEST(PolyContainment, RayGrazingALargeArcThatEndsBetweenItsCrossings) {
    // A thin slice of a circle of radius 1000 ending at T, where the rays' line passes 4e-4
    // inside the circle: the line meets the circle 0.89 either side of T, once on the arc. That
    // is a crossing, however close to a tangent the ray runs.
    const double tol = 1e-6;
    // The direction in which the rays run, at unit length, so that the along values below are true
    // distances.
    const CKAVOVector d = normalise(kE) * -1.0;
    const CKAVOVector n(-d.GetY(), d.GetX(), 0.0);  // d turned by +pi/2: the radius at T
    const double radius = 1000.0;
    const double phi = std::atan2(n.GetY(), n.GetX());
    const CKAVOPosition t = P(0, 0) + n * radius;
    const CKAVOPosition q = P(radius * std::cos(phi - 0.01), radius * std::sin(phi - 0.01));
    // The arc turns clockwise from t by 0.01 radians, about 10 units of length, hence the negative
    // tangent of a quarter of that angle. The other two sides are the radii through q and t.
    const CKAVOPolyline slice = Loop({t, q, P(0, 0)}, {-std::tan(0.01 / 4), 0, 0});
    // The line is 999.9996 from the centre, so it meets the circle sqrt(2 * 1000 * 4e-4), about
    // 0.894, to each side. The depth of 4e-4 would vanish within kTol, which is why this test
    // brings its own smaller tolerance.
    const CKAVOPosition onLine = P(0, 0) + n * (radius - 4e-4);
    // Along the line, the radius through t is crossed at 0 and the arc at 0.894; the other meeting
    // with the circle, at -0.894, lies past the arc's end. From -5 and -0.5 the ray has two
    // crossings, from 0.5 only the arc, and from 2 none.
    const struct {
        double along;
        EKAVOPtPolyRelativeType expected;
    } cases[] = {{-5.0, KAVO_PT_POLY_OUTSIDE},
                 {-0.5, KAVO_PT_POLY_OUTSIDE},
                 {0.5, KAVO_PT_POLY_INSIDE},
                 {2.0, KAVO_PT_POLY_OUTSIDE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.along);
        const CKAVOPosition p = onLine + d * c.along;
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPtInPolyline(slice, p, tol), c.expected);
    }
}

}  // namespace
