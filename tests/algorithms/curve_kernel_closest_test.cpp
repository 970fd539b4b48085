// Closest points and curve breaking through the kernel (running on the test thread), against
// hand-computed points and lengths that must add up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "tests/kernel/kernel_fixture.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;

CKAVOPosition P(double x, double y, double z = 0.0) {
    return CKAVOPosition(x, y, z);
}

// The angle is in degrees and z stays 0. Cosine and sine leave rounding behind: OnCircle(10, 90)
// has an x of about 6e-16 rather than 0, so results built from it are compared with a tolerance.
CKAVOPosition OnCircle(double r, double deg) {
    const double t = deg * kPi / 180.0;
    return P(r * std::cos(t), r * std::sin(t));
}

// Arc about the origin covering a0 to a1 degrees counter-clockwise seen from +z; clockwise: the
// same points built from a1 to a0 about -z.
CKAVOBoundArc Arc(double r, double a0, double a1, bool clockwise) {
    // Turning the normal over without swapping the ends would give the other part of the circle,
    // so both change together. Arc(10, 0, 90, true) runs from (0,10) to (10,0) and still covers
    // the first quadrant.
    if (clockwise) {
        return CKAVOBoundArc(P(0, 0), OnCircle(r, a1), OnCircle(r, a0), CKAVOVector(0, 0, -1));
    }
    return CKAVOBoundArc(P(0, 0), OnCircle(r, a0), OnCircle(r, a1), CKAVOVector(0, 0, 1));
}

using CurveKernelClosest = KernelTest;

// Compares coordinate by coordinate with non-fatal checks, so a table loop goes on to its next
// case and the surrounding SCOPED_TRACE names the one that failed.
void ExpectNear(const CKAVOPosition& p, const CKAVOPosition& q, double tol = 1e-6) {
    EXPECT_NEAR(p.GetX(), q.GetX(), tol);
    EXPECT_NEAR(p.GetY(), q.GetY(), tol);
    EXPECT_NEAR(p.GetZ(), q.GetZ(), tol);
}

TEST_F(CurveKernelClosest, PointOnEachCurveKind) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    const CKAVOBoundArc quarter = Arc(10, 0, 90, false);
    CKAVOPolyline poly;
    poly.AddPoint(P(0, 0), 0);
    poly.AddPoint(P(10, 0), 0);
    poly.AddPoint(P(10, 10), 0);
    const double m = 10 / std::sqrt(2.0);
    // The expected points follow by hand. (20,20) and (1,1,3) both lie over the 45 degree ray, so
    // both reach the arc at (m,m), about (7.07,7.07), and the height of 3 is lost. (-5,1) lies
    // outside the quarter's angles, so an end answers: (0,10) is 10.3 away, (10,0) is 15.0. (14,6)
    // is 4 from the polyline's second span and 7.2 from its first.
    struct Case {
        const char* name;
        const CKAVOCurve* curve;
        CKAVOPosition pt;
        CKAVOPosition expected;
    } const cases[] = {
        {"segment inside", &seg, P(3, 4), P(3, 0)},
        {"segment past its begin", &seg, P(-5, 3), P(0, 0)},
        {"arc outside", &quarter, P(20, 20), P(m, m)},
        {"arc inside", &quarter, P(1, 1, 3), P(m, m)},
        {"arc past its end", &quarter, P(-5, 1), P(0, 10)},
        {"polyline second span", &poly, P(14, 6), P(10, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOPosition out;
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetClosePtOnCurve(c.pt, c.curve, out));
        ExpectNear(out, c.expected);
    }
    // The output starts at a value no case produces, which shows that a refused call leaves it as
    // it was.
    CKAVOPosition out(7, 7, 7);
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetClosePtOnCurve(P(1, 1), nullptr, out));
    ExpectNear(out, P(7, 7, 7));
}

TEST_F(CurveKernelClosest, SegmentOrArcAndAnInfiniteLine) {
    const CKAVOLineSegment upright(P(0, -5), P(0, 5));
    const CKAVOLineSegment beside(P(2, 1), P(2, 5));
    const CKAVOLineSegment above(P(0, 0, 1), P(10, 0, 1));
    const CKAVOBoundArc quarter = Arc(10, 0, 90, false);
    const CKAVOBoundArc quarterCw = Arc(10, 0, 90, true);
    const double m = 10 / std::sqrt(2.0);
    // linePt and lineDir describe a line that is infinite both ways, and lineDir need not have
    // unit length, as (1,1,0) shows. In the skew case the segment runs along x at height 1 and the
    // line along y at height 0, so they pass each other at x = 5, y = 0, one apart. The arc's
    // nearest point to the line y = 12 is its end (0,10), with the foot (0,12) straight above.
    struct Case {
        const char* name;
        const CKAVOCurve* curve;
        CKAVOPosition linePt;
        CKAVOVector lineDir;
        CKAVOPosition onCurve;
        CKAVOPosition onLine;
    } const cases[] = {
        {"segment crossing the line", &upright, P(-3, 0), CKAVOVector(1, 0, 0), P(0, 0), P(0, 0)},
        {"segment beside the line", &beside, P(-3, 0), CKAVOVector(1, 0, 0), P(2, 1), P(2, 0)},
        // The line's root lies past the segment: the other half of the line finds it.
        {"segment behind the root", &beside, P(10, 0), CKAVOVector(1, 0, 0), P(2, 1), P(2, 0)},
        {"skew segment", &above, P(5, -5), CKAVOVector(0, 1, 0), P(5, 0, 1), P(5, 0, 0)},
        {"arc crossing the line", &quarter, P(0, 0), CKAVOVector(1, 1, 0), P(m, m), P(m, m)},
        {"cw arc crossing the line", &quarterCw, P(0, 0), CKAVOVector(1, 1, 0), P(m, m), P(m, m)},
        {"arc below the line", &quarter, P(-20, 12), CKAVOVector(1, 0, 0), P(0, 10), P(0, 12)},
        {"arc below the line, root past it", &quarter, P(20, 12), CKAVOVector(1, 0, 0), P(0, 10),
         P(0, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOPosition onCurve;
        CKAVOPosition onLine;
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetClosetPtForLineOnCurve(c.curve, c.linePt, c.lineDir,
                                                                   onCurve, onLine));
        ExpectNear(onCurve, c.onCurve);
        ExpectNear(onLine, c.onLine);
    }
    // An ellipse is a curve kind this query refuses. The two outputs start with different values,
    // so a write to either, or a swap of them, is noticed.
    const CKAVOEllipse ellipse;
    CKAVOPosition onCurve(7, 7, 7);
    CKAVOPosition onLine(8, 8, 8);
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetClosetPtForLineOnCurve(
        &ellipse, P(0, 0), CKAVOVector(1, 0, 0), onCurve, onLine));
    ExpectNear(onCurve, P(7, 7, 7));
    ExpectNear(onLine, P(8, 8, 8));
}

TEST_F(CurveKernelClosest, ClosestPointsOfTwoCurves) {
    const CKAVOLineSegment base(P(0, 0), P(10, 0));
    const CKAVOLineSegment post(P(5, 3), P(5, 10));
    const CKAVOLineSegment high(P(0, 20), P(10, 20));
    const CKAVOBoundArc quarter = Arc(10, 0, 90, false);
    CKAVOPolyline poly;
    poly.AddPoint(P(20, 0), 0);
    poly.AddPoint(P(20, 10), 0);
    poly.AddPoint(P(30, 10), 0);
    // p1 belongs to c1 and p2 to c2, so mixing up the order fails even where the distance is
    // right. For the arc case, a point (x,20) is sqrt(x*x + 400) - 10 from the circle, which is
    // least at x = 0: the pair (0,20) and (0,10), 10 apart.
    struct Case {
        const char* name;
        const CKAVOCurve* c1;
        const CKAVOCurve* c2;
        CKAVOPosition p1;
        CKAVOPosition p2;
        double dist;
    } const cases[] = {
        {"two segments", &base, &post, P(5, 0), P(5, 3), 3},
        {"segment and arc", &high, &quarter, P(0, 20), P(0, 10), 10},
        {"segment and polyline", &base, &poly, P(10, 0), P(20, 0), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOPosition p1;
        CKAVOPosition p2;
        // A distance cannot be negative, so an output that was never written fails the check
        // below.
        double dist = -1;
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetTwoCurveClostPt(c.c1, c.c2, p1, p2, dist));
        ExpectNear(p1, c.p1);
        ExpectNear(p2, c.p2);
        EXPECT_NEAR(dist, c.dist, 1e-6);
    }
}

// The length starts at 0, so a curve that reports none adds nothing, and the sum over the pieces
// comes out too small.
double LengthOf(const CKAVOCurve& c) {
    double l = 0;
    c.GetLength(l);
    return l;
}

TEST_F(CurveKernelClosest, BreakPiecesAddUpAndLieOnTheirSources) {
    // The same half circle is given in both directions; the number of pieces and their total
    // length must not depend on it.
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        CKAVOLineSegment cross(P(-10, 3), P(10, 3));
        CKAVOLineSegment stand(P(0, -10), P(0, 10));
        // Only the upper half is covered, so the vertical, which would also meet the full circle
        // at (0,-5), is cut by the arc just once.
        CKAVOBoundArc upper = Arc(5, 0, 180, clockwise);
        const std::vector<CKAVOCurve*> curves = {&cross, &stand, &upper};
        std::vector<CKAVOCurve*> out;
        CKAVOCurveAlgorithm::BreakCurves(curves, out);
        // The pieces belong to the caller. Wrapping them at once frees them even when an ASSERT
        // below leaves the test early, while the three sources stay on the stack.
        std::vector<std::unique_ptr<CKAVOCurve>> owned(out.begin(), out.end());
        // The horizontal meets the circle at (-4,3) and (4,3) and the vertical at (0,3); the
        // vertical meets the circle at (0,5): 4 + 3 + 4 pieces.
        EXPECT_EQ(owned.size(), 11u);
        double total = 0;
        for (const auto& piece : owned) {
            total += LengthOf(*piece);
            CKAVOPosition mid;
            // The middle tells more than the ends, which sit on the crossings whatever the piece
            // does between them. A straight chord from (4,3) to (0,5) in place of the arc would
            // have its middle at (2,4), about 4.47 from the centre instead of 5, and so on none of
            // the sources.
            ASSERT_TRUE(piece->GetPointAtLength(LengthOf(*piece) / 2, mid));
            const bool onSource = cross.IsPtOnCurve(mid, 1e-6) || stand.IsPtOnCurve(mid, 1e-6) ||
                                  upper.IsPtOnCurve(mid, 1e-6);
            EXPECT_TRUE(onSource);
        }
        // The two segments are 20 long each and the half circle of radius 5 adds 15.708. Together
        // with the check of the middles this catches pieces that are lost or given twice.
        EXPECT_NEAR(total, 20 + 20 + 5 * kPi, 1e-6);
    }
}

TEST_F(CurveKernelClosest, NullAndDegenerateInputsAreFailuresOrNothing) {
    const CKAVOLineSegment base(P(0, 0), P(10, 0));
    CKAVOPosition p1(7, 7, 7);
    CKAVOPosition p2(8, 8, 8);
    double dist = -1;
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetTwoCurveClostPt(nullptr, &base, p1, p2, dist));
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetTwoCurveClostPt(&base, nullptr, p1, p2, dist));
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetClosetPtForLineOnCurve(nullptr, P(0, 0),
                                                                CKAVOVector(1, 0, 0), p1, p2));
    // The outputs were handed to all three refused calls above, so one check covers them together.
    ExpectNear(p1, P(7, 7, 7));
    ExpectNear(p2, P(8, 8, 8));

    // A line without direction is its root point: the answers stay finite points of the curve.
    const CKAVOBoundArc quarter = Arc(10, 0, 90, false);
    // The casts give both list entries the same pointer type, without which the braced list has no
    // common element type to deduce.
    for (const CKAVOCurve* curve :
         {static_cast<const CKAVOCurve*>(&base), static_cast<const CKAVOCurve*>(&quarter)}) {
        CKAVOPosition onCurve;
        CKAVOPosition onLine;
        // Which point of the curve is returned is left open; it just has to lie on the curve,
        // while the point on the line has to be the root itself.
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetClosetPtForLineOnCurve(
            curve, P(3, 4), CKAVOVector(0, 0, 0), onCurve, onLine));
        EXPECT_TRUE(curve->IsPtOnCurve(onCurve, 1e-6));
        ExpectNear(onLine, P(3, 4));
    }

    // Null entries and curves other than segments and arcs break into nothing.
    CKAVOEllipse ellipse;
    CKAVOLineSegment cross(P(5, -5), P(5, 5));
    const std::vector<CKAVOCurve*> curves = {nullptr, &cross, nullptr, &ellipse};
    std::vector<CKAVOCurve*> out;
    CKAVOCurveAlgorithm::BreakCurves(curves, out);
    std::vector<std::unique_ptr<CKAVOCurve>> owned(out.begin(), out.end());
    // Nothing crosses the remaining segment, so it comes back as a single piece of full length.
    // The check is fatal because the next line reads the first element.
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_NEAR(LengthOf(*owned[0]), 10, 1e-9);
}

}  // namespace
