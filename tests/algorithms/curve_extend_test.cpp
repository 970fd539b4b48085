// Extension, splitting, offsets and frames of segments, arcs and polylines, against hand-computed
// points, lengths that must add up, and pieces that must stay on their source.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Tolerance handed to the intersection of two curves. Results are compared with the tighter
// default of ExpectNear or a tolerance given on the spot.
constexpr double kTol = 1e-6;

CKAVOPosition P(double x, double y, double z = 0.0) {
    return CKAVOPosition(x, y, z);
}

// Angles are in degrees, counter-clockwise seen from +z, and the point keeps the height of the
// centre. OnCircle(P(1, 1), 12, 90) is (1, 13, 0).
CKAVOPosition OnCircle(const CKAVOPosition& c, double r, double deg) {
    const double t = deg * kPi / 180.0;
    return P(c.GetX() + r * std::cos(t), c.GetY() + r * std::sin(t), c.GetZ());
}

// The arc about c covering a0 to a1 degrees counter-clockwise seen from +z; clockwise: the same
// points built from a1 to a0 about -z.
CKAVOBoundArc Arc(const CKAVOPosition& c, double r, double a0, double a1, bool clockwise) {
    // The clockwise form therefore starts at the a1 point: for 0 and 90 degrees at radius 10 about
    // the origin it runs from (0, 10) to (10, 0). Expected start and end points in the tests below
    // swap accordingly.
    if (clockwise) {
        return CKAVOBoundArc(c, OnCircle(c, r, a1), OnCircle(c, r, a0), CKAVOVector(0, 0, -1));
    }
    return CKAVOBoundArc(c, OnCircle(c, r, a0), OnCircle(c, r, a1), CKAVOVector(0, 0, 1));
}

// Compares each coordinate by itself, not the distance, and uses EXPECT so that a mismatch is
// reported and the calling test carries on.
void ExpectNear(const CKAVOPosition& p, const CKAVOPosition& q, double tol = 1e-9) {
    EXPECT_NEAR(p.GetX(), q.GetX(), tol);
    EXPECT_NEAR(p.GetY(), q.GetY(), tol);
    EXPECT_NEAR(p.GetZ(), q.GetZ(), tol);
}

double LengthOf(const CKAVOCurve& c) {
    // No curve has a negative length, so if GetLength fails without writing its result, the
    // comparison in the caller fails as well.
    double l = -1.0;
    EXPECT_TRUE(c.GetLength(l));
    return l;
}

// Bulge i belongs to the span from point i to point i + 1, and bulges needs at least as many
// entries as pts because both are read with the same index.
CKAVOPolyline Poly(const std::vector<CKAVOPosition>& pts, const std::vector<double>& bulges) {
    CKAVOPolyline poly;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        poly.AddPoint(pts[i], bulges[i]);
    }
    return poly;
}

// Middle point of span i of a polyline, read off the span curve the polyline itself builds.
CKAVOPosition SpanMiddle(const CKAVOPolyline& poly, unsigned i) {
    const std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(i));
    // ASSERT_NE cannot be used here, since it returns without a value and this function returns a
    // point. A null span is recorded as a failure and the origin is handed back to let the caller
    // go on.
    EXPECT_NE(span, nullptr);
    if (!span) {
        return P(0, 0);
    }
    double l = 0.0;
    span->GetLength(l);
    CKAVOPosition m;
    EXPECT_TRUE(span->GetPointAtLength(l / 2, m));
    return m;
}

TEST(CurveExtend, SegmentGrowsOrShrinksAlongItself) {
    struct Case {
        bool atStart;
        double len;
        CKAVOPosition begin;
        CKAVOPosition end;
    } const cases[] = {
        {false, 5, P(0, 0), P(15, 0)},
        {true, 5, P(-5, 0), P(10, 0)},
        {false, -5, P(0, 0), P(5, 0)},
        {true, -2, P(2, 0), P(10, 0)},
    };
    for (const Case& c : cases) {
        // ExtendCurveByLen changes the curve in place, so each case needs a fresh segment. A
        // negative length at the start moves the begin point forwards: -2 turns 0..10 into 2..10.
        CKAVOLineSegment seg(P(0, 0), P(10, 0));
        ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&seg, c.atStart, c.len));
        ExpectNear(seg.GetBeginPoint(), c.begin);
        ExpectNear(seg.GetEndPoint(), c.end);
    }
    // A segment without length has no direction to grow in.
    CKAVOLineSegment point(P(1, 1), P(1, 1));
    // The refusal must also leave the curve as it was, which the end point still at (1, 1) shows.
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&point, false, 5));
    ExpectNear(point.GetEndPoint(), P(1, 1));
    CKAVOEllipse ellipse;
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&ellipse, false, 5));
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(nullptr, false, 5));
}

TEST(CurveExtend, ArcGrowsAlongItsCircleInItsOwnSense) {
    const CKAVOPosition o = P(0, 0);
    // The length divided by the radius is the turn in radians: 5 pi / 10 is a quarter turn, so a
    // counter-clockwise end at 90 degrees moves on to 180, which is (-10, 0), and the total
    // becomes 5 pi + 5 pi = 10 pi. Growing the start turns it against the arc's own sense, from 0
    // back to -90 degrees.
    struct Case {
        const char* name;
        bool clockwise;
        bool atStart;
        double len;
        CKAVOPosition start;
        CKAVOPosition end;
        double length;
    } const cases[] = {
        // A quarter of radius 10 from 0 to 90 degrees.
        {"ccw end +5pi", false, false, 5 * kPi, P(10, 0), P(-10, 0), 10 * kPi},
        {"ccw start +5pi", false, true, 5 * kPi, P(0, -10), P(0, 10), 10 * kPi},
        {"ccw end -2.5pi", false, false, -2.5 * kPi, P(10, 0), OnCircle(o, 10, 45), 2.5 * kPi},
        // The same points run from 90 down to 0 degrees.
        {"cw end +5pi", true, false, 5 * kPi, P(0, 10), P(0, -10), 10 * kPi},
        {"cw start +5pi", true, true, 5 * kPi, P(-10, 0), P(10, 0), 10 * kPi},
        {"cw start -2.5pi", true, true, -2.5 * kPi, OnCircle(o, 10, 45), P(10, 0), 2.5 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOBoundArc arc = Arc(o, 10, 0, 90, c.clockwise);
        ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&arc, c.atStart, c.len));
        ExpectNear(arc.getStartpt(), c.start);
        ExpectNear(arc.getEndpt(), c.end);
        EXPECT_NEAR(LengthOf(arc), c.length, 1e-9);
        // Many circles pass through the same two end points, so the radius and the centre are
        // checked on their own.
        EXPECT_NEAR(arc.getRadius(), 10, 1e-12);
        ExpectNear(arc.getCenter(), o);
    }
}

TEST(CurveExtend, ArcThatWouldVanishOrPassAFullTurnIsRefused) {
    // The length of the arc itself: radius 10 times pi / 2. Taking it all away leaves nothing, and
    // adding three more quarters plus 1 gives 20 pi + 1, just over the circumference of 20 pi.
    const double quarter = 5 * kPi;
    for (const double len : {-quarter, -quarter - 1, 3 * quarter + 1}) {
        for (const bool atStart : {false, true}) {
            SCOPED_TRACE(len);
            CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, false);
            EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&arc, atStart, len));
            // A refused extension must not leave a half-changed arc behind, whichever end was
            // asked to move.
            ExpectNear(arc.getStartpt(), P(10, 0));
            ExpectNear(arc.getEndpt(), P(0, 10));
        }
    }
    // Up to a whole turn is fine.
    CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, false);
    // 5 pi + 15 pi is exactly the circumference. This is the largest accepted growth, and the end
    // then falls on the start point.
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&arc, false, 3 * quarter));
    EXPECT_NEAR(LengthOf(arc), 20 * kPi, 1e-9);
}

TEST(CurveExtend, ExtensionByTheGapLandsOnTheTargetCurve) {
    // A segment reaches a crossing segment at the corner the two make.
    CKAVOLineSegment seg(P(0, 0), P(4, 3));
    const CKAVOLineSegment target(P(10, -20), P(10, 20));
    CKAVOPosition corner;
    // The segments do not touch as drawn: the first ends at x = 4 and the target stands at x = 10.
    // The corner lies on the extension, on the line y = 0.75 x, at (10, 7.5).
    ASSERT_TRUE(CKAVOCurveAlgorithm::CalPtByTwoCurve(&seg, &target, corner, kTol));
    // The gap is measured from the old end (4, 3): 6 across and 4.5 up, which is 7.5. It has to be
    // taken before the call, because the call moves that end.
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&seg, false, corner.DistToPt(P(4, 3))));
    EXPECT_TRUE(target.IsPtOnCurve(seg.GetEndPoint(), 1e-9));
    ExpectNear(seg.GetEndPoint(), P(10, 7.5));

    // An arc reaches a radial segment at 135 degrees after another eighth of a turn.
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        // The spoke is 20 long and the arc has radius 10, so they meet in the middle of the spoke
        // and not at one of its ends. Clockwise the arc ends at 0 degrees, and another 45 take it
        // to -45.
        const CKAVOLineSegment spoke(P(0, 0), OnCircle(P(0, 0), 20, clockwise ? -45 : 135));
        CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, clockwise);
        ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&arc, false, 10 * kPi / 4));
        EXPECT_TRUE(spoke.IsPtOnCurve(arc.getEndpt(), 1e-9));
    }
}

TEST(CurveExtend, OpenPolylineGrowsItsEndSpan) {
    // Last span (10,0)-(20,0) with bulge -0.2: clockwise about +z, sagitta 1 above the chord, so
    // its circle has radius 13 about (15,-12).
    CKAVOPolyline poly = Poly({P(0, 0), P(10, 0), P(20, 0)}, {0, -0.2, 0});
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&poly, false, 6.5));
    // The end turns clockwise by 6.5 / 13 = 0.5 radians about the centre.
    const double d = 0.5;
    // Seen from the centre (15, -12) the old end (20, 0) is at (5, 12). Turning that clockwise by
    // d gives (5 cos d + 12 sin d, 12 cos d - 5 sin d), and adding the centre gives about (25.14,
    // -3.87).
    ExpectNear(poly.GetPointAt(2), P(15 + 5 * std::cos(d) + 12 * std::sin(d),
                                     -12 - 5 * std::sin(d) + 12 * std::cos(d)));
    // A bulge is the tangent of a quarter of the swept angle, so the angles add up and the bulges
    // do not. The old sweep is 4 atan(0.2), about 0.79 radians; with 0.5 more the bulge goes from
    // -0.2 to about -0.334.
    EXPECT_NEAR(poly.GetBulgeAt(1), -std::tan((4 * std::atan(0.2) + d) / 4), 1e-12);
    // Only the outer end of the last span may move. The vertex it shares with the first span
    // stays, or that span would change too.
    ExpectNear(poly.GetPointAt(1), P(10, 0));

    // The straight first span grows backwards.
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&poly, true, 3));
    ExpectNear(poly.GetPointAt(0), P(-3, 0));
    // An exact comparison: a straight span must stay exactly straight, without a tiny bulge left
    // over from arithmetic.
    EXPECT_EQ(poly.GetBulgeAt(0), 0.0);

    CKAVOPolyline closed = Poly({P(0, 0), P(10, 0), P(10, 10)}, {0, 0, 0});
    closed.SetClosedFlag(true);
    // A closed polyline has no free end to grow, and the single point below has no span that could
    // give a direction.
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&closed, false, 1));
    CKAVOPolyline single = Poly({P(0, 0)}, {0});
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&single, false, 1));
}

TEST(CurveExtend, Polyline3DGrowsItsEndSegments) {
    // The path goes up by 10 and then along x by 10, so its two ends point in different directions
    // and each must follow its own segment.
    CKAVOPolyline3D poly;
    poly.AddPoint(P(0, 0, 0));
    poly.AddPoint(P(0, 0, 10));
    poly.AddPoint(P(10, 0, 10));
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&poly, false, 5));
    // The first segment points to +z, so its start grows downwards to z = -2 while the shared
    // corner at (0, 0, 10) stays.
    ASSERT_TRUE(CKAVOCurveAlgorithm::ExtendCurveByLen(&poly, true, 2));
    ExpectNear(poly.GetPointAt(0), P(0, 0, -2));
    ExpectNear(poly.GetPointAt(1), P(0, 0, 10));
    ExpectNear(poly.GetPointAt(2), P(15, 0, 10));
    poly.SetClosedFlag(true);
    EXPECT_FALSE(CKAVOCurveAlgorithm::ExtendCurveByLen(&poly, false, 5));
}

TEST(CurveSplit, SegmentBreaksIntoTwoHalvesOnlyInside) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    CKAVOCurve* first = nullptr;
    CKAVOCurve* second = nullptr;
    ASSERT_TRUE(CKAVOCurveAlgorithm::BreakCurveAtPt(&seg, P(5, 0), first, second));
    // The two pieces are new objects that belong to the caller. They are put into owners before
    // any check that may leave the test, so that a failure does not leak them.
    const std::unique_ptr<CKAVOCurve> a(first);
    const std::unique_ptr<CKAVOCurve> b(second);
    const auto* s1 = dynamic_cast<const CKAVOLineSegment*>(a.get());
    const auto* s2 = dynamic_cast<const CKAVOLineSegment*>(b.get());
    ASSERT_TRUE(s1 && s2);
    ExpectNear(s1->GetBeginPoint(), P(0, 0));
    ExpectNear(s1->GetEndPoint(), P(5, 0));
    ExpectNear(s2->GetBeginPoint(), P(5, 0));
    ExpectNear(s2->GetEndPoint(), P(10, 0));

    // Stand on the stack only to supply two recognisable non-null addresses. A failed break must
    // hand them back unchanged, and they must never be given to an owner that deletes.
    CKAVOLineSegment held1;
    CKAVOLineSegment held2;
    CKAVOCurve* const marker1 = &held1;
    CKAVOCurve* const marker2 = &held2;
    // Four ways to miss the inside: the two end points, where one piece would have no length, a
    // point 1 beside the segment, and a point on its line but 2 past the end.
    for (const CKAVOPosition& pt : {P(10, 0), P(0, 0), P(5, 1), P(12, 0)}) {
        first = marker1;
        second = marker2;
        EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&seg, pt, first, second));
        EXPECT_EQ(first, marker1);
        EXPECT_EQ(second, marker2);
    }
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(nullptr, P(5, 0), first, second));
}

TEST(CurveSplit, ArcPiecesStayOnTheCircleAndAddUpToTheWhole) {
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        // A centre away from the origin and at height 1 shows that the pieces take their centre
        // and plane from the source arc.
        const CKAVOPosition c = P(3, -2, 1);
        const CKAVOBoundArc arc = Arc(c, 10, 0, 180, clockwise);
        // The clockwise arc runs from 180 down to 0 degrees, so its first piece covers 180 to 60,
        // which is 120 degrees, and its second the remaining 60.
        const CKAVOPosition pt = OnCircle(c, 10, 60);
        CKAVOCurve* first = nullptr;
        CKAVOCurve* second = nullptr;
        ASSERT_TRUE(CKAVOCurveAlgorithm::BreakCurveAtPt(&arc, pt, first, second));
        const std::unique_ptr<CKAVOCurve> a(first);
        const std::unique_ptr<CKAVOCurve> b(second);
        const auto* arc1 = dynamic_cast<const CKAVOBoundArc*>(a.get());
        const auto* arc2 = dynamic_cast<const CKAVOBoundArc*>(b.get());
        ASSERT_TRUE(arc1 && arc2);
        ExpectNear(arc1->getStartpt(), arc.getStartpt());
        ExpectNear(arc1->getEndpt(), pt);
        ExpectNear(arc2->getStartpt(), pt);
        ExpectNear(arc2->getEndpt(), arc.getEndpt());
        // 60 degrees of the half circle fall on one side of the point, 120 on the other.
        EXPECT_NEAR(LengthOf(*arc1), 10 * kPi * (clockwise ? 2.0 / 3 : 1.0 / 3), 1e-9);
        EXPECT_NEAR(LengthOf(*arc1) + LengthOf(*arc2), LengthOf(arc), 1e-9);
        for (const CKAVOBoundArc* piece : {arc1, arc2}) {
            ExpectNear(piece->getCenter(), c);
            EXPECT_NEAR(piece->getRadius(), 10, 1e-9);
            EXPECT_TRUE(parallel(piece->getNormal(), arc.getNormal(), 1e-9));
            // The rest of the circle has the same centre, radius and end points as the piece. The
            // middle point tells the two apart, because for the wrong one it would fall outside
            // the half circle.
            EXPECT_TRUE(arc.IsPtOnCurve(piece->getMidPt(), 1e-9));
        }
    }
    const CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 180, false);
    CKAVOCurve* first = nullptr;
    CKAVOCurve* second = nullptr;
    // The point (0, -10) is on the circle but not on the covered half, and (-10, 0) is the end of
    // the arc. Neither gives two pieces, and both output pointers stay null.
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&arc, P(0, -10), first, second));
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&arc, P(-10, 0), first, second));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST(CurveSplit, PolylineBreaksInsideAnArcSpanAndAtAVertex) {
    const double q = std::tan(kPi / 8);  // bulge of a quarter circle
    // The half circle has its centre at (15, 0) and radius 5. Cutting it in the middle turns a
    // bulge of tan(180 / 4 degrees) = 1 into two of tan(90 / 4 degrees), about 0.414, and not into
    // two of 0.5. A cut at a vertex leaves the arc span whole with its bulge of 1 and adds no span
    // without length.
    struct Case {
        const char* name;
        double bulge;  // of the half-circle span (10,0)-(20,0)
        CKAVOPosition pt;
        std::vector<CKAVOPosition> aPts;
        std::vector<double> aBulges;
        std::vector<CKAVOPosition> bPts;
        std::vector<double> bBulges;
    } const cases[] = {
        {"middle of a ccw span",
         1.0,
         P(15, -5),
         {P(0, 0), P(10, 0), P(15, -5)},
         {0, q, 0},
         {P(15, -5), P(20, 0), P(30, 0)},
         {q, 0, 0}},
        {"middle of a cw span",
         -1.0,
         P(15, 5),
         {P(0, 0), P(10, 0), P(15, 5)},
         {0, -q, 0},
         {P(15, 5), P(20, 0), P(30, 0)},
         {-q, 0, 0}},
        {"the vertex after the arc",
         1.0,
         P(20, 0),
         {P(0, 0), P(10, 0), P(20, 0)},
         {0, 1, 0},
         {P(20, 0), P(30, 0)},
         {0, 0}},
        {"inside the first span",
         1.0,
         P(4, 0),
         {P(0, 0), P(4, 0)},
         {0, 0},
         {P(4, 0), P(10, 0), P(20, 0), P(30, 0)},
         {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOPolyline poly = Poly({P(0, 0), P(10, 0), P(20, 0), P(30, 0)}, {0, c.bulge, 0, 0});
        // The sign of a bulge is read about the normal. With +z, a bulge of 1 from (10, 0) to (20,
        // 0) bows down through (15, -5), and -1 bows up through (15, 5).
        poly.SetNormal(CKAVOVector(0, 0, 1));
        CKAVOCurve* first = nullptr;
        CKAVOCurve* second = nullptr;
        ASSERT_TRUE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, c.pt, first, second));
        const std::unique_ptr<CKAVOCurve> a(first);
        const std::unique_ptr<CKAVOCurve> b(second);
        const auto* pa = dynamic_cast<const CKAVOPolyline*>(a.get());
        const auto* pb = dynamic_cast<const CKAVOPolyline*>(b.get());
        ASSERT_TRUE(pa && pb);
        // The lambda returns nothing, as ASSERT_EQ requires. A wrong point count ends only this
        // call, before an index could run past the shorter list.
        const auto check = [](const CKAVOPolyline& got, const std::vector<CKAVOPosition>& pts,
                              const std::vector<double>& bulges) {
            ASSERT_EQ(got.CountOfPoint(), pts.size());
            for (unsigned i = 0; i < pts.size(); ++i) {
                SCOPED_TRACE(i);
                ExpectNear(got.GetPointAt(i), pts[i]);
                // The last bulge of an open polyline belongs to no span.
                if (i + 1 < pts.size()) {
                    EXPECT_NEAR(got.GetBulgeAt(i), bulges[i], 1e-9);
                }
            }
            EXPECT_FALSE(got.GetClosedFlag());
        };
        check(*pa, c.aPts, c.aBulges);
        check(*pb, c.bPts, c.bBulges);
        // Two straight spans of 10 and a half circle of radius 5, 5 pi long. The sum must hold
        // wherever the cut falls.
        EXPECT_NEAR(LengthOf(*pa) + LengthOf(*pb), 20 + 5 * kPi, 1e-9);
        // Every span of the pieces runs along the source.
        for (const CKAVOPolyline* piece : {pa, pb}) {
            for (unsigned i = 0; i + 1 < piece->CountOfPoint(); ++i) {
                // End points and bulge size would not show a span that bows to the wrong side, but
                // its middle point would then lie off the source.
                EXPECT_TRUE(poly.IsPtOnCurve(SpanMiddle(*piece, i), 1e-9));
            }
        }
    }
    CKAVOPolyline poly = Poly({P(0, 0), P(10, 0), P(20, 0)}, {0, 0, 0});
    CKAVOCurve* first = nullptr;
    CKAVOCurve* second = nullptr;
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, P(0, 0), first, second));
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, P(5, 1), first, second));
    // The point (5, 0) lies inside the first span, so the closed flag is the reason for this
    // refusal: one cut opens a closed loop but does not make two pieces.
    poly.SetClosedFlag(true);
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, P(5, 0), first, second));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST(CurveSplit, Polyline3DBreaksInsideASegmentAndAtAVertex) {
    CKAVOPolyline3D poly;
    poly.AddPoint(P(0, 0, 0));
    poly.AddPoint(P(0, 0, 10));
    poly.AddPoint(P(10, 0, 10));
    // A cut inside a segment adds the point to both pieces. A cut at the corner (0, 0, 10) uses
    // the existing vertex, which ends one piece and begins the other without being doubled.
    struct Case {
        CKAVOPosition pt;
        std::vector<CKAVOPosition> a;
        std::vector<CKAVOPosition> b;
    } const cases[] = {
        {P(5, 0, 10), {P(0, 0, 0), P(0, 0, 10), P(5, 0, 10)}, {P(5, 0, 10), P(10, 0, 10)}},
        {P(0, 0, 10), {P(0, 0, 0), P(0, 0, 10)}, {P(0, 0, 10), P(10, 0, 10)}},
        {P(0, 0, 3), {P(0, 0, 0), P(0, 0, 3)}, {P(0, 0, 3), P(0, 0, 10), P(10, 0, 10)}},
    };
    for (const Case& c : cases) {
        CKAVOCurve* first = nullptr;
        CKAVOCurve* second = nullptr;
        ASSERT_TRUE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, c.pt, first, second));
        const std::unique_ptr<CKAVOCurve> a(first);
        const std::unique_ptr<CKAVOCurve> b(second);
        const auto* pa = dynamic_cast<const CKAVOPolyline3D*>(a.get());
        const auto* pb = dynamic_cast<const CKAVOPolyline3D*>(b.get());
        ASSERT_TRUE(pa && pb);
        ASSERT_EQ(pa->GetPoints().size(), c.a.size());
        ASSERT_EQ(pb->GetPoints().size(), c.b.size());
        for (std::size_t i = 0; i < c.a.size(); ++i) {
            ExpectNear(pa->GetPoints()[i], c.a[i]);
        }
        for (std::size_t i = 0; i < c.b.size(); ++i) {
            ExpectNear(pb->GetPoints()[i], c.b[i]);
        }
        EXPECT_NEAR(LengthOf(*pa) + LengthOf(*pb), 20, 1e-9);
    }
    CKAVOCurve* first = nullptr;
    CKAVOCurve* second = nullptr;
    // The last point would leave an empty second piece, and (1, 1, 1) is off the path.
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, P(10, 0, 10), first, second));
    EXPECT_FALSE(CKAVOCurveAlgorithm::BreakCurveAtPt(&poly, P(1, 1, 1), first, second));
    EXPECT_EQ(first, nullptr);
}

TEST(CurveSplit, SegmentAtLengthsGivesStraightPoints) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    std::vector<CKAVOPosition> pts;
    std::vector<double> bulges;
    // The lengths are measured from the begin point. The output holds both ends as well as the
    // cuts, so two lengths give four points, and one bulge for each of them.
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(&seg, false, {2, 5}, pts, bulges);
    ASSERT_EQ(pts.size(), 4u);
    ExpectNear(pts[0], P(0, 0));
    ExpectNear(pts[1], P(2, 0));
    ExpectNear(pts[2], P(5, 0));
    ExpectNear(pts[3], P(10, 0));
    EXPECT_EQ(bulges, std::vector<double>(4, 0.0));

    const CKAVOEllipse ellipse;
    // The vectors still hold the four entries from the segment. For a curve that is neither
    // handled as a segment nor as an arc, nothing is added and nothing is cleared.
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(&ellipse, false, {1}, pts, bulges);
    EXPECT_EQ(pts.size(), 4u);
    EXPECT_EQ(bulges.size(), 4u);
}

TEST(CurveSplit, ArcAtLengthsGivesBulgesThatRebuildTheArc) {
    const double q = std::tan(kPi / 8);
    for (const bool clockwise : {false, true}) {
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(std::string(clockwise ? "cw" : "ccw") + (reverse ? " reversed" : ""));
            const CKAVOBoundArc half = Arc(P(1, 2), 10, 0, 180, clockwise);
            std::vector<CKAVOPosition> pts;
            std::vector<double> bulges;
            // The half circle is 10 pi long, so 5 pi is its middle, 10 above the centre at (1,
            // 12). That point is the same in both senses and when reversed, so one expectation
            // serves all four runs.
            CKAVOCurveAlgorithm::SplitCurvePtBulAry(&half, reverse, {5 * kPi}, pts, bulges);
            ASSERT_EQ(pts.size(), 3u);
            ASSERT_EQ(bulges.size(), 3u);
            ExpectNear(pts[1], P(1, 12));
            // The clockwise arc gives positive bulges too, because they are read about the arc's
            // own normal, which is -z there. Only walking the arc backwards flips the sign.
            const double sign = reverse ? -1 : 1;
            EXPECT_NEAR(bulges[0], sign * q, 1e-12);
            EXPECT_NEAR(bulges[1], sign * q, 1e-12);
            EXPECT_EQ(bulges[2], 0.0);
            if (reverse) {
                continue;
            }
            // Round trip: the points and bulges, read about the arc's normal, give the arc back.
            CKAVOPolyline poly = Poly(pts, bulges);
            // Without the arc's normal, the positive bulges of the clockwise arc would be read
            // about another axis and could bow to the other side of the chord.
            poly.SetNormal(half.getNormal());
            EXPECT_NEAR(LengthOf(poly), 10 * kPi, 1e-9);
            EXPECT_TRUE(half.IsPtOnCurve(SpanMiddle(poly, 0), 1e-9));
            EXPECT_TRUE(half.IsPtOnCurve(SpanMiddle(poly, 1), 1e-9));
        }
    }
}

TEST(CurveSplit, ArcSplitAppendsParallelVectorsAndSkipsLengthsOffTheArc) {
    const CKAVOBoundArc quarter = Arc(P(0, 0), 10, 0, 90, false);
    // Entries that exist before the call show that the function appends and keeps points and
    // bulges at matching indices.
    std::vector<CKAVOPosition> pts = {P(50, 50)};
    std::vector<double> bulges = {0.7};
    // 40 lies beyond the arc's length of 5 pi; the entries already there are left alone.
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(&quarter, false, {2.5 * kPi, 40}, pts, bulges);
    // One old entry, the start, the cut at 2.5 pi and the end. Length 40 is past 5 pi, about 15.7,
    // and would have made a fifth.
    ASSERT_EQ(pts.size(), 4u);
    ASSERT_EQ(bulges.size(), 4u);
    ExpectNear(pts[0], P(50, 50));
    EXPECT_EQ(bulges[0], 0.7);
    ExpectNear(pts[1], P(10, 0));
    ExpectNear(pts[2], OnCircle(P(0, 0), 10, 45));
    ExpectNear(pts[3], P(0, 10));
    // Each piece spans 45 degrees, so its bulge is tan(45 / 4 degrees) = tan(pi / 16), about
    // 0.199.
    EXPECT_NEAR(bulges[1], std::tan(kPi / 16), 1e-12);
    EXPECT_NEAR(bulges[2], std::tan(kPi / 16), 1e-12);
    EXPECT_EQ(bulges[3], 0.0);
}

TEST(CurveSpanLookup, PolylineSpanHoldingAPoint) {
    // Spans: (0,0)-(10,0) straight, (10,0)-(20,0) a half circle dipping to (15,-5), and the
    // closing span (20,0)-(0,0) once closed.
    CKAVOPolyline poly = Poly({P(0, 0), P(10, 0), P(20, 0)}, {0, 1, 0});
    // The length counts from the start of the span that was found, not from the start of the
    // polyline: (20, 0) gives 5 pi, the whole half circle of radius 5, and not 10 + 5 pi.
    struct Case {
        CKAVOPosition pt;
        unsigned index;
        double len;
    } const cases[] = {
        {P(4, 0), 0, 4},
        {P(10, 0), 0, 10},  // the first span that holds a shared vertex
        {P(15, -5), 1, 2.5 * kPi},
        {P(20, 0), 1, 5 * kPi},
    };
    for (const Case& c : cases) {
        double len = -1;
        unsigned index = 99;
        // The span comes back as a new curve that the caller has to free.
        const std::unique_ptr<CKAVOCurve> span(
            CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(poly, c.pt, len, index));
        ASSERT_NE(span, nullptr);
        EXPECT_EQ(index, c.index);
        EXPECT_NEAR(len, c.len, 1e-9);
        EXPECT_TRUE(span->IsPtOnCurve(c.pt, 1e-9));
    }
    // Values that no lookup would produce, used to show that a failed lookup writes neither the
    // length nor the index.
    double len = -1;
    unsigned index = 99;
    EXPECT_EQ(CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(poly, P(10, 5), len, index), nullptr);
    // The point (15, 0) is on the chord of the arc span but not on the arc, so nothing holds it
    // while the polyline is open. After closing, the span from (20, 0) back to (0, 0) passes
    // through it, 5 from that span's start.
    EXPECT_EQ(CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(poly, P(15, 0), len, index), nullptr);
    EXPECT_EQ(len, -1);
    EXPECT_EQ(index, 99u);
    poly.SetClosedFlag(true);
    const std::unique_ptr<CKAVOCurve> closing(
        CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(poly, P(15, 0), len, index));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(index, 2u);
    EXPECT_NEAR(len, 5, 1e-9);
}

TEST(CurveSpanLookup, Polyline3DSegmentHoldingAPoint) {
    CKAVOPolyline3D poly;
    CKAVOLineSegment seg(P(7, 7), P(8, 8));
    double len = -1;
    unsigned index = 99;
    // A polyline without points has no segment to find and must be refused.
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(poly, P(0, 0), len, index, seg));
    poly.AddPoint(P(0, 0, 0));
    poly.AddPoint(P(0, 0, 10));
    poly.AddPoint(P(10, 0, 10));
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(poly, P(4, 0, 10), len, index, seg));
    EXPECT_EQ(index, 1u);
    EXPECT_NEAR(len, 4, 1e-12);
    ExpectNear(seg.GetBeginPoint(), P(0, 0, 10));
    ExpectNear(seg.GetEndPoint(), P(10, 0, 10));
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(poly, P(5, 0, 5), len, index, seg));
    // Still the index of the successful lookup before, since the failed one leaves its outputs
    // alone.
    EXPECT_EQ(index, 1u);
    poly.SetClosedFlag(true);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(poly, P(5, 0, 5), len, index, seg));
    // The closing segment has the index after the last ordinary one. It runs from (10, 0, 10) to
    // the origin, so (5, 0, 5) is its middle, at sqrt(25 + 25) from its start.
    EXPECT_EQ(index, 2u);
    EXPECT_NEAR(len, std::sqrt(50.0), 1e-12);
}

TEST(CurveOffset, SegmentMovesToTheRightOfTheNormal) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    CKAVOLineSegment out;
    // The right side is the direction crossed with the normal: +x with +z gives -y, so a distance
    // of 2 moves the segment to y = -2.
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetOffsetLineSeg(seg, 2, out, CKAVOVector(0, 0, 1)));
    ExpectNear(out.GetBeginPoint(), P(0, -2));
    ExpectNear(out.GetEndPoint(), P(10, -2));
    // The normal gives only a direction. Its length of 3 does not scale the offset, which stays 2,
    // and its reversed sign swaps the sides.
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetOffsetLineSeg(seg, 2, out, CKAVOVector(0, 0, -3)));
    ExpectNear(out.GetBeginPoint(), P(0, 2));
    ExpectNear(out.GetEndPoint(), P(10, 2));

    // A normal along the segment leaves no side to move to.
    CKAVOLineSegment untouched(P(1, 2, 3), P(4, 5, 6));
    // Parallel, opposite and zero normals all make the cross product with the segment zero. The
    // output must then keep its old points.
    for (const CKAVOVector& normal :
         {CKAVOVector(1, 0, 0), CKAVOVector(-2, 0, 0), CKAVOVector(0, 0, 0)}) {
        EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetLineSeg(seg, 2, untouched, normal));
        ExpectNear(untouched.GetBeginPoint(), P(1, 2, 3));
        ExpectNear(untouched.GetEndPoint(), P(4, 5, 6));
    }
}

TEST(CurveOffset, ArcChangesItsRadiusByTheSideOfTheNormal) {
    // Going counter-clockwise about the normal, the right side is outside the circle, so the
    // radius grows by the distance. Reversing either the arc or the normal turns this into
    // shrinking, 10 - 2 = 8; reversing both gives 12 again.
    struct Case {
        const char* name;
        bool clockwise;
        CKAVOVector normal;
        double dist;
        double radius;
    } const cases[] = {
        {"ccw outward", false, CKAVOVector(0, 0, 1), 2, 12},
        {"ccw against the normal", false, CKAVOVector(0, 0, -1), 2, 8},
        {"ccw negative", false, CKAVOVector(0, 0, 1), -3, 7},
        {"cw seen from +z goes inward", true, CKAVOVector(0, 0, 1), 2, 8},
        {"cw seen from -z goes outward", true, CKAVOVector(0, 0, -1), 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CKAVOBoundArc arc = Arc(P(1, 1), 10, 0, 90, c.clockwise);
        CKAVOBoundArc out;
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetOffsetArc(arc, c.dist, out, c.normal));
        ExpectNear(out.getCenter(), P(1, 1));
        EXPECT_NEAR(out.getRadius(), c.radius, 1e-9);
        ExpectNear(out.getStartpt(), OnCircle(P(1, 1), c.radius, c.clockwise ? 90 : 0));
        ExpectNear(out.getEndpt(), OnCircle(P(1, 1), c.radius, c.clockwise ? 0 : 90));
        // An offset arc keeps its angle and its sense; only the radius, and with it the length,
        // changes.
        EXPECT_NEAR(out.getSubtend(), kPi / 2, 1e-12);
        EXPECT_TRUE(parallel(out.getNormal(), arc.getNormal(), 1e-12));
    }
}

TEST(CurveOffset, InwardOffsetByTheRadiusOrMoreFails) {
    const CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, false);
    // The new radius would be 0, -2 and -15. The last one catches a check that looks only at the
    // size of the result, since 15 would pass for a radius.
    for (const double dist : {-10.0, -12.0, -25.0}) {
        SCOPED_TRACE(dist);
        // Filled with a different arc beforehand, so that a write by the failed call would show.
        CKAVOBoundArc out = Arc(P(5, 5), 1, 0, 30, false);
        EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetArc(arc, dist, out, CKAVOVector(0, 0, 1)));
        ExpectNear(out.getCenter(), P(5, 5));
        EXPECT_NEAR(out.getRadius(), 1, 1e-12);
        // The same reached from the other side of the normal.
        EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetArc(arc, -dist, out, CKAVOVector(0, 0, -1)));
        // Here the rule differs from BreakCurveAtPt: on failure the output pointer is set to null
        // instead of being left as it was.
        CKAVOCurve* curve = &out;
        EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetCurve(arc, dist, curve, CKAVOVector(0, 0, 1)));
        EXPECT_EQ(curve, nullptr);
    }
}

TEST(CurveOffset, OffsetCurveMakesANewSegmentOrArcOnly) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    CKAVOCurve* out = nullptr;
    // A negative distance moves the segment to the left of its direction, so with +z it ends up at
    // y = 1.
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetOffsetCurve(seg, -1, out, CKAVOVector(0, 0, 1)));
    std::unique_ptr<CKAVOCurve> owned(out);
    const auto* moved = dynamic_cast<const CKAVOLineSegment*>(owned.get());
    ASSERT_NE(moved, nullptr);
    ExpectNear(moved->GetBeginPoint(), P(0, 1));

    const CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, false);
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetOffsetCurve(arc, 1, out, CKAVOVector(0, 0, 1)));
    // This frees the offset segment, so the pointer to it taken above must not be used from here
    // on.
    owned.reset(out);
    const auto* grown = dynamic_cast<const CKAVOBoundArc*>(owned.get());
    ASSERT_NE(grown, nullptr);
    EXPECT_NEAR(grown->getRadius(), 11, 1e-9);

    const CKAVOEllipse ellipse;
    CKAVOLineSegment mine;
    // The output points at an object on the stack, so the call may only overwrite the pointer with
    // null and must not delete what it held.
    out = &mine;
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetCurve(ellipse, 1, out, CKAVOVector(0, 0, 1)));
    EXPECT_EQ(out, nullptr);
    out = &mine;
    // The kind of curve is accepted this time, but the normal lies along the segment and leaves no
    // side to offset to.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetOffsetCurve(seg, 1, out, CKAVOVector(1, 0, 0)));
    EXPECT_EQ(out, nullptr);
}

TEST(CurveFrame, SegmentFrameIsTheBandAroundIt) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    CKAVOPolyline out;
    // The first distance goes to the left and the second to the right, so the band is 1 + 2 = 3
    // wide. The outline starts on the right side at the segment's begin, follows it, and comes
    // back along the left.
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetFrameLineLineSeg(seg, 1, 2, out, CKAVOVector(0, 0, 1)));
    ASSERT_EQ(out.CountOfPoint(), 4u);
    const CKAVOPosition expected[] = {P(0, -2), P(10, -2), P(10, 1), P(0, 1)};
    for (unsigned i = 0; i < 4; ++i) {
        ExpectNear(out.GetPointAt(i), expected[i]);
        EXPECT_EQ(out.GetBulgeAt(i), 0.0);
    }
    EXPECT_TRUE(out.GetClosedFlag());
    CKAVOPolyline untouched;
    EXPECT_FALSE(
        CKAVOCurveAlgorithm::GetFrameLineLineSeg(seg, 1, 2, untouched, CKAVOVector(1, 0, 0)));
    // A refused frame adds no points and does not set the closed flag either.
    EXPECT_EQ(untouched.CountOfPoint(), 0u);
    EXPECT_FALSE(untouched.GetClosedFlag());
}

TEST(CurveFrame, ArcFrameSpansFollowTheirOwnCircles) {
    // A quarter of radius 10 about the origin, a = 1 to the left, b = 2 to the right, seen from
    // the frame's normal +z. Counter-clockwise the right side is outside; clockwise, inside.
    struct Case {
        const char* name;
        bool clockwise;
        double firstRadius;   // the span from the first point (right side)
        double secondRadius;  // the span from the third point (left side)
        // A quarter of the ring between both radii: 144 - 81 = 63 gives about 49.5, and 121 - 64 =
        // 57 gives about 44.8.
        double area;
    } const cases[] = {
        {"ccw", false, 12, 9, kPi / 4 * (144 - 81)},
        {"cw", true, 8, 11, kPi / 4 * (121 - 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, c.clockwise);
        CKAVOPolyline out;
        // GetFrameLineArc takes no normal of its own, so the one that decides left and right has
        // to be set on the output before the call.
        out.SetNormal(CKAVOVector(0, 0, 1));
        ASSERT_TRUE(CKAVOCurveAlgorithm::GetFrameLineArc(arc, 1, 2, out));
        ASSERT_EQ(out.CountOfPoint(), 4u);
        EXPECT_TRUE(out.GetClosedFlag());
        // A unit vector at 45 degrees, the middle of the quarter. Since the centre is the origin,
        // scaling it by a radius gives the middle of that arc span.
        const CKAVOPosition mid = OnCircle(P(0, 0), 1, 45);
        ExpectNear(SpanMiddle(out, 0), mid * c.firstRadius);
        ExpectNear(SpanMiddle(out, 2), mid * c.secondRadius);
        // The radial spans are straight.
        EXPECT_EQ(out.GetBulgeAt(1), 0.0);
        EXPECT_EQ(out.GetBulgeAt(3), 0.0);
        // Enclosed area of the quarter annulus by the shoelace sum over a fine tessellation.
        std::vector<CKAVOPosition> pts;
        std::vector<int> idx;
        CKAVOPolyAlgorithm::BreakPolyToPtVec(&out, pts, idx);
        double twice = 0;
        // No term is needed to join the last point to the first: the closing span is radial, on a
        // line through the origin, and such a pair adds zero.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            twice += pts[i].GetX() * pts[i + 1].GetY() - pts[i + 1].GetX() * pts[i].GetY();
        }
        // The sum is signed and the two cases may run round in opposite senses, hence the absolute
        // value. The 1 percent allows for chords standing in for the arcs.
        EXPECT_NEAR(std::fabs(twice) / 2, c.area, c.area * 0.01);
    }
}

TEST(CurveFrame, ArcFrameRefusesFullCirclesAndBandsPastTheCentre) {
    CKAVOPolyline out;
    out.SetNormal(CKAVOVector(0, 0, 1));
    // A full circle starts and ends at the same point, so there are no two separate ends for the
    // radial spans to close.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetFrameLineArc(Arc(P(0, 0), 10, 0, 360, false), 1, 2, out));
    // The inner side is the left one going counter-clockwise, where 10 - 10 leaves no radius, and
    // the right one going clockwise, where 10 - 12 would be negative.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetFrameLineArc(Arc(P(0, 0), 10, 0, 90, false), 10, 2, out));
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetFrameLineArc(Arc(P(0, 0), 10, 0, 90, true), 1, 12, out));
    // The same output went through all three refusals, so none of them may have added a point.
    EXPECT_EQ(out.CountOfPoint(), 0u);
}

}  // namespace
