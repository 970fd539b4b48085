// Curve tessellation, end points, reversal, parallelism and the side of a plane, against points
// read off known circles and segments.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"

using KAVO::ALGORITHM::CKAVOCurveAlgorithm;
using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The default allows for rounding in the trigonometry. Checks on coordinates that should be handed
// over without arithmetic pass 0.0 and so demand exact equality.
void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

// The arc about `centre` of the given radius from angle a0 to a1 (degrees), counter-clockwise
// about +z, in the plane z = centre.z.
CKAVOBoundArc ArcDeg(const CKAVOPosition& centre, double radius, double a0, double a1) {
    // Angles 0 and 360 give end points that agree except for rounding, and the tests below rely on
    // such an arc being taken as a full circle rather than an empty one.
    const auto at = [&](double deg) {
        const double t = deg * kPi / 180.0;
        return CKAVOPosition(centre.GetX() + radius * std::cos(t),
                             centre.GetY() + radius * std::sin(t), centre.GetZ());
    };
    return CKAVOBoundArc(centre, at(a0), at(a1), CKAVOVector(0, 0, 1));
}

// Angle of p about c in the xy plane, in degrees [0, 360).
double AngleDeg(const CKAVOPosition& p, const CKAVOPosition& c) {
    // atan2 returns -180 to 180, so a point straight below the centre gives -90 and becomes 270. A
    // point a hair below the 0 degree ray comes out near 360, so compare angles with care at that
    // seam.
    double a = std::atan2(p.GetY() - c.GetY(), p.GetX() - c.GetX()) * 180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}

TEST(CurveTessellation, QuarterArcPointsLieOnTheCircleAtEqualStepsOfAtMostTenDegrees) {
    const CKAVOPosition centre(2, 3, 1);
    const CKAVOBoundArc arc = ArcDeg(centre, 10.0, 0.0, 90.0);
    std::vector<CKAVOPosition> pts;
    CKAVOCurveAlgorithm::BreakArcToPtVec(&arc, pts);
    // 90 degrees / 10 + 2 = 11 spans, 12 points.
    ASSERT_EQ(pts.size(), 12u);
    ExpectXYZ(pts.front(), 12, 3, 1);
    ExpectXYZ(pts.back(), 2, 13, 1);
    // Twelve points bound eleven spans, so each step is about 8.18 degrees.
    const double stepDeg = 90.0 / 11.0;
    // Chord of one step, 2 r sin(step / 2), about 1.43 here. Equal chords between neighbours show
    // equal spacing independently of the angle check.
    const double chord = 2 * 10.0 * std::sin(stepDeg / 2 * kPi / 180.0);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pts[i].DistToPt(centre), 10.0, 1e-9);
        EXPECT_NEAR(pts[i].GetZ(), 1.0, 1e-12);
        EXPECT_NEAR(AngleDeg(pts[i], centre), stepDeg * i, 1e-9);
        // The first point has no predecessor, and i - 1 would wrap round because i is unsigned.
        if (i > 0) {
            EXPECT_NEAR(pts[i].DistToPt(pts[i - 1]), chord, 1e-9);
            EXPECT_LE(AngleDeg(pts[i], centre) - AngleDeg(pts[i - 1], centre), 10.0);
        }
    }
}

// The span count is the angle over 10 degrees, times radius / 3000 once the radius exceeds 3000,
// plus 2, truncated. For 95 degrees at radius 9000 that is 9.5 * 3 + 2 = 30.5, so 30 spans and 31
// points.
TEST(CurveTessellation, SpanCountFollowsAngleAndRadius) {
    struct Case {
        const char* name;
        double radius;
        double a0;
        double a1;
        // Points the arc itself adds, one more than its spans, or 0 when it is too small to be
        // sampled. The tiny half circle is about 0.157 long, and 20 spans of it would be about
        // 0.008 each.
        std::size_t points;
    } const cases[] = {
        {"half circle r 10", 10.0, 0.0, 180.0, 21},        // 18 + 2 spans
        {"half circle r 3000", 3000.0, 0.0, 180.0, 21},    // the factor starts above 3000
        {"95 degrees r 9000", 9000.0, 0.0, 95.0, 31},      // 9.5 x 3 + 2 spans
        {"full circle r 6000", 6000.0, 0.0, 360.0, 75},    // 36 x 2 + 2 spans
        {"25 degrees r 1", 1.0, 10.0, 35.0, 5},            // 2.5 + 2 truncated to 4
        {"tiny half circle r 0.05", 0.05, 0.0, 180.0, 0},  // span length below 0.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CKAVOPosition centre(-5, 7, 0);
        const CKAVOBoundArc arc = ArcDeg(centre, c.radius, c.a0, c.a1);
        std::vector<CKAVOPosition> pts = {CKAVOPosition(1, 1, 1)};  // appended to
        CKAVOCurveAlgorithm::BreakArcToPtVec(&arc, pts);
        // One more than the table says, for the point that was there before the call. This has to
        // stop the test on failure because the checks below index into the vector.
        ASSERT_EQ(pts.size(), c.points + 1);
        if (c.points > 0) {
            EXPECT_EQ(pts[1], arc.getStartpt());
            EXPECT_EQ(pts.back(), arc.getEndpt());
            for (std::size_t i = 1; i < pts.size(); ++i) {
                // The tolerance scales with the radius, since rounding error grows with the size
                // of the coordinates: 1e-9 at radius 1, 9e-6 at radius 9000.
                EXPECT_NEAR(pts[i].DistToPt(centre), c.radius, 1e-9 * c.radius);
            }
        }
    }
    // Degenerate input appends nothing.
    std::vector<CKAVOPosition> pts;
    // A null arc is accepted and ignored.
    CKAVOCurveAlgorithm::BreakArcToPtVec(nullptr, pts);
    const CKAVOBoundArc empty;
    CKAVOCurveAlgorithm::BreakArcToPtVec(&empty, pts);
    EXPECT_TRUE(pts.empty());
}

TEST(CurveTessellation, HugeArcsAreHeldToTheSpanLimit) {
    // A full circle of radius 1e9 would ask for 12 million spans.
    const CKAVOBoundArc arc = ArcDeg(CKAVOPosition(0, 0, 0), 1e9, 0.0, 360.0);
    std::vector<CKAVOPosition> pts;
    CKAVOCurveAlgorithm::BreakArcToPtVec(&arc, pts);
    // The count is held at 1,000,000 spans, which makes 1,000,001 points. The limit bounds both
    // memory and time for a single arc.
    EXPECT_EQ(pts.size(), 1000001u);
}

TEST(CurveTessellation, PointArraysCarryTheSourceVertex) {
    // Both vectors start with stale entries, because this form replaces their contents where
    // BreakArcToPtVec and BreakCurveToPtVec append.
    std::vector<CKAVOPosition> pts = {CKAVOPosition(9, 9, 9)};
    std::vector<int> idx = {42};
    const CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(3, 4, 0));
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&seg, pts, idx);
    ASSERT_EQ(pts.size(), 2u);
    ExpectXYZ(pts[1], 3, 4, 0, 0.0);
    // The two vectors run in parallel: idx[i] is the source vertex that pts[i] belongs to. A
    // segment has vertices 0 and 1.
    EXPECT_EQ(idx, (std::vector<int>{0, 1}));

    CKAVOPolyline3D poly3d;
    for (int i = 0; i < 4; ++i) {
        // The coordinates differ between vertices and between axes, so swapped or dropped points
        // would show in the comparison.
        poly3d.AddPoint(i, i * i, -i);
    }
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&poly3d, pts, idx);
    EXPECT_EQ(pts, poly3d.GetPoints());
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 3}));

    const CKAVOBoundArc arc = ArcDeg(CKAVOPosition(0, 0, 0), 10.0, 0.0, 35.0);  // 5 spans
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&arc, pts, idx);
    EXPECT_EQ(pts.size(), 6u);
    // Samples inside the arc carry the index of the vertex they start from, so only the end point
    // gets 1.
    EXPECT_EQ(idx, (std::vector<int>{0, 0, 0, 0, 0, 1}));

    // A tiny arc and an unhandled curve leave both vectors empty.
    const CKAVOBoundArc tiny = ArcDeg(CKAVOPosition(0, 0, 0), 0.05, 0.0, 180.0);
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&tiny, pts, idx);
    EXPECT_TRUE(pts.empty());
    EXPECT_TRUE(idx.empty());
    // Refill both vectors, since the tiny arc has just emptied them; otherwise the ellipse check
    // could not show that an unhandled curve clears old contents.
    pts = {CKAVOPosition(9, 9, 9)};
    idx = {42};
    const CKAVOEllipse ellipse;
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&ellipse, pts, idx);
    EXPECT_TRUE(pts.empty());
    EXPECT_TRUE(idx.empty());
    CKAVOCurveAlgorithm::BreakCurveToPtAry(nullptr, pts, idx);
    EXPECT_TRUE(pts.empty());

    // BreakCurveToPtVec appends; a closed polyline contributes its closing point.
    CKAVOPolyline tri;
    // The fourth argument is the bulge of the span that leaves this vertex; 0 makes it straight.
    tri.AddPoint(0, 0, 0, 0);
    tri.AddPoint(4, 0, 0, 0);
    tri.AddPoint(0, 3, 0, 0);
    tri.SetClosedFlag(true);
    std::vector<CKAVOPosition> chain = {CKAVOPosition(9, 9, 9)};
    CKAVOCurveAlgorithm::BreakCurveToPtVec(&tri, chain);
    CKAVOCurveAlgorithm::BreakCurveToPtVec(&seg, chain);
    CKAVOCurveAlgorithm::BreakCurveToPtVec(&ellipse, chain);
    // One point from before, four from the closed triangle, two from the segment and none from the
    // ellipse. The closing point is therefore chain[4] and the end of the segment chain[6].
    ASSERT_EQ(chain.size(), 1u + 4u + 2u);
    ExpectXYZ(chain[4], 0, 0, 0, 0.0);
    ExpectXYZ(chain[6], 3, 4, 0, 0.0);

    // A circle is a bound arc by its run-time type (the array form samples it) but not by its
    // type code (the appending form leaves it out).
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 10.0, CKAVOVector(0, 0, 1));
    CKAVOCurveAlgorithm::BreakCurveToPtVec(&circle, chain);
    EXPECT_EQ(chain.size(), 7u);
    CKAVOCurveAlgorithm::BreakCurveToPtAry(&circle, pts, idx);
    EXPECT_EQ(pts.size(), 39u);  // 36 + 2 spans
    // The index still ends at 1 although a circle closes on itself, as it is numbered like an open
    // arc.
    EXPECT_EQ(idx.back(), 1);
}

TEST(CurveEnds, StartEndAndMiddlePoints) {
    const CKAVOLineSegment seg(CKAVOPosition(1, 2, 3), CKAVOPosition(5, 2, 3));
    ExpectXYZ(CKAVOCurveAlgorithm::GetStartPtByCurve(&seg), 1, 2, 3, 0.0);
    ExpectXYZ(CKAVOCurveAlgorithm::GetEndPtByCurve(&seg), 5, 2, 3, 0.0);
    ExpectXYZ(CKAVOCurveAlgorithm::GetMidPtByCurve(&seg), 3, 2, 3);

    const CKAVOBoundArc arc = ArcDeg(CKAVOPosition(0, 0, 0), 2.0, 0.0, 180.0);
    ExpectXYZ(CKAVOCurveAlgorithm::GetStartPtByCurve(&arc), 2, 0, 0);
    ExpectXYZ(CKAVOCurveAlgorithm::GetEndPtByCurve(&arc), -2, 0, 0);
    // The middle is taken along the arc, at 90 degrees. The middle of the chord would be the
    // centre, (0, 0, 0).
    ExpectXYZ(CKAVOCurveAlgorithm::GetMidPtByCurve(&arc), 0, 2, 0);

    // Centred away from the origin, so the (0, 0, 0) expected below can only be the fallback value
    // and not the centre of the ellipse.
    const CKAVOEllipse ellipse(CKAVOPosition(5, 5, 5), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0),
                               0.5);
    // The casts give both pointers one type, which the braced list needs. An unhandled curve and a
    // null pointer get the same origin, so a caller cannot tell this result from a real point at
    // the origin.
    for (const CKAVOCurve* c :
         {static_cast<const CKAVOCurve*>(&ellipse), static_cast<const CKAVOCurve*>(nullptr)}) {
        ExpectXYZ(CKAVOCurveAlgorithm::GetStartPtByCurve(c), 0, 0, 0, 0.0);
        ExpectXYZ(CKAVOCurveAlgorithm::GetEndPtByCurve(c), 0, 0, 0, 0.0);
        ExpectXYZ(CKAVOCurveAlgorithm::GetMidPtByCurve(c), 0, 0, 0, 0.0);
    }

    // GetCurveStartEndPt reports failure by its return value and leaves both outputs as they were.
    // The sevens make any write visible.
    CKAVOPosition s(7, 7, 7);
    CKAVOPosition e(7, 7, 7);
    CKAVOPolyline poly;
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetCurveStartEndPt(&poly, s, e));
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetCurveStartEndPt(&ellipse, s, e));
    ExpectXYZ(s, 7, 7, 7, 0.0);
    ExpectXYZ(e, 7, 7, 7, 0.0);
    poly.AddPoint(0, 0, 0, 0);
    // The bulge curves the second span but has no bearing on the end points.
    poly.AddPoint(1, 0, 0, 0.5);
    poly.AddPoint(1, 1, 0, 0);
    poly.SetClosedFlag(true);  // the last point, not the closing one
    EXPECT_TRUE(CKAVOCurveAlgorithm::GetCurveStartEndPt(&poly, s, e));
    ExpectXYZ(s, 0, 0, 0, 0.0);
    ExpectXYZ(e, 1, 1, 0, 0.0);
    EXPECT_TRUE(CKAVOCurveAlgorithm::GetCurveStartEndPt(&arc, s, e));
    ExpectXYZ(s, 2, 0, 0);
    ExpectXYZ(e, -2, 0, 0);
}

TEST(CurveEnds, SetEndsAndReverse) {
    CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0));
    CKAVOCurveAlgorithm::SetStartPtByCurve(&seg, CKAVOPosition(-1, 0, 0));
    CKAVOCurveAlgorithm::SetEndPtByCurve(&seg, CKAVOPosition(4, 0, 0));
    CKAVOCurveAlgorithm::ReverseCurve(&seg);
    // The segment ran from -1 to 4 after both ends were set, so reversal must exchange the new
    // ends and not the original ones.
    ExpectXYZ(seg.GetBeginPoint(), 4, 0, 0, 0.0);
    ExpectXYZ(seg.GetEndPoint(), -1, 0, 0, 0.0);

    // An arc moved to 0..90 degrees, then reversed: the same quarter, now clockwise about +z.
    CKAVOBoundArc arc = ArcDeg(CKAVOPosition(0, 0, 0), 5.0, 30.0, 60.0);
    // The new ends lie on the same circle of radius 5, so centre and radius still fit them.
    CKAVOCurveAlgorithm::SetStartPtByCurve(&arc, CKAVOPosition(5, 0, 0));
    CKAVOCurveAlgorithm::SetEndPtByCurve(&arc, CKAVOPosition(0, 5, 0));
    ExpectXYZ(arc.getStartpt(), 5, 0, 0);
    ExpectXYZ(arc.getEndpt(), 0, 5, 0);
    CKAVOCurveAlgorithm::ReverseCurve(&arc);
    ExpectXYZ(arc.getStartpt(), 0, 5, 0);
    ExpectXYZ(arc.getEndpt(), 5, 0, 0);
    ExpectXYZ(arc.getMidPt(), 5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0);
    // Reversal has to flip the normal as well as swap the ends. With the ends swapped alone, the
    // arc would run counter-clockwise through the other three quarters, with length 23.56 instead
    // of 7.85.
    EXPECT_NEAR(arc.getNormal().GetZ(), -1.0, 1e-12);
    double length = 0.0;
    ASSERT_TRUE(arc.GetLength(length));
    EXPECT_NEAR(length, 5 * kPi / 2, 1e-9);

    // A full circle stays whole.
    CKAVOBoundArc circle = ArcDeg(CKAVOPosition(0, 0, 0), 1.0, 0.0, 360.0);
    CKAVOCurveAlgorithm::ReverseCurve(&circle);
    // The ends coincide here, so a reversed circle could be mistaken for an arc of no length; the
    // full 2 pi rules that out.
    ASSERT_TRUE(circle.GetLength(length));
    EXPECT_NEAR(length, 2 * kPi, 1e-9);

    // Other curves are left alone.
    CKAVOPolyline poly;
    poly.AddPoint(0, 0, 0, 0);
    poly.AddPoint(1, 0, 0, 0);
    CKAVOCurveAlgorithm::ReverseCurve(&poly);
    CKAVOCurveAlgorithm::SetStartPtByCurve(&poly, CKAVOPosition(5, 5, 5));
    ExpectXYZ(poly.GetPointAt(0), 0, 0, 0, 0.0);
    // Reversing a null curve does nothing.
    CKAVOCurveAlgorithm::ReverseCurve(nullptr);
}

TEST(CurveEnds, DistanceAlongTheCurve) {
    const CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0));
    // For a segment this is the straight distance between the given points, which need not lie on
    // it: offsets 3 and 4 give 5, whereas their projections onto the segment would be 3 apart.
    EXPECT_NEAR(CKAVOCurveAlgorithm::GetTwoPointsDisOnCurve(&seg, CKAVOPosition(1, 1, 0),
                                                            CKAVOPosition(4, 5, 0)),
                5.0, 1e-12);
    // Centre (1, 1) and radius 5 put (6, 1) at 0 degrees and (1, 6) at 90, so the sweep between
    // them is a quarter, about 7.85. The order of the two points matters, and the sweep may go
    // beyond the arc's own 180 degrees.
    const CKAVOBoundArc arc = ArcDeg(CKAVOPosition(1, 1, 0), 5.0, 0.0, 180.0);
    EXPECT_NEAR(CKAVOCurveAlgorithm::GetTwoPointsDisOnCurve(&arc, CKAVOPosition(6, 1, 0),
                                                            CKAVOPosition(1, 6, 0)),
                5 * kPi / 2, 1e-9);
    // Counter-clockwise about the normal, so the other way round is three quarters.
    EXPECT_NEAR(CKAVOCurveAlgorithm::GetTwoPointsDisOnCurve(&arc, CKAVOPosition(1, 6, 0),
                                                            CKAVOPosition(6, 1, 0)),
                5 * 3 * kPi / 2, 1e-9);
    const CKAVOEllipse ellipse;
    // An unhandled curve gives exactly 0, the same value as coincident points would.
    EXPECT_EQ(CKAVOCurveAlgorithm::GetTwoPointsDisOnCurve(&ellipse, CKAVOPosition(1, 6, 0),
                                                          CKAVOPosition(6, 1, 0)),
              0.0);
}

TEST(CurveEnds, DeleteCurveArraySkipsNulls) {
    // The vector owns its curves: the call frees each object through the base pointer and then
    // empties the vector, so no pointer to them may be used afterwards.
    std::vector<CKAVOCurve*> curves = {
        new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)), nullptr,
        new CKAVOBoundArc(ArcDeg(CKAVOPosition(0, 0, 0), 1.0, 0.0, 90.0)), new CKAVOPolyline()};
    CKAVOCurveAlgorithm::DeleteCurveAry(curves);  // the sanitizer build checks nothing leaks
    EXPECT_TRUE(curves.empty());
}

TEST(CurveParallel, SegmentsArcsAndTwoPointPolylines) {
    const CKAVOLineSegment a(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0));
    const CKAVOLineSegment same(CKAVOPosition(0, 5, 0), CKAVOPosition(3, 5, 0));
    const CKAVOLineSegment opposite(CKAVOPosition(0, 5, 0), CKAVOPosition(-3, 5, 0));
    // Rises 0.1 over a length of 3, about 1.9 degrees, far beyond the tolerance of 1e-6.
    const CKAVOLineSegment skewed(CKAVOPosition(0, 5, 0), CKAVOPosition(3, 5.1, 0));
    // The last argument asks for the same direction as well. With false, opposite directions also
    // count as parallel.
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&a, &same, 1e-6, true));
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&a, &opposite, 1e-6, false));
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&a, &opposite, 1e-6, true));
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&a, &skewed, 1e-6, false));

    // This polyline runs towards -x, against segment a, so it passes only while direction is
    // ignored.
    CKAVOPolyline two;
    two.AddPoint(0, -2, 0, 0);
    two.AddPoint(-7, -2, 0, 0);
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&two, &a, 1e-6, false));
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&two, &a, 1e-6, true));

    // Arcs count as parallel when they share a centre and lie in parallel planes. Their radii and
    // angle ranges may differ, as these two do.
    const CKAVOBoundArc r5 = ArcDeg(CKAVOPosition(0, 0, 0), 5.0, 0.0, 90.0);
    const CKAVOBoundArc r10 = ArcDeg(CKAVOPosition(0, 0, 0), 10.0, 45.0, 200.0);
    const CKAVOBoundArc r10off = ArcDeg(CKAVOPosition(0.1, 0, 0), 10.0, 45.0, 200.0);
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&r5, &r10, 0.01, true));
    // 0.1 apart relative to the smaller radius 5 is 0.02.
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&r5, &r10off, 0.01, false));
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&r5, &r10off, 0.03, false));
    // A quarter running clockwise about +z. Its normal is opposite to that of r5, which for arcs
    // plays the part that opposite direction plays for segments.
    const CKAVOBoundArc flipped(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 10, 0),
                                CKAVOPosition(10, 0, 0), CKAVOVector(0, 0, -1));
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&r5, &flipped, 0.01, false));
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&r5, &flipped, 0.01, true));

    // A two-point polyline with a bulge is its arc.
    CKAVOPolyline bulged;
    // This bulge makes a quarter circle from (3, 0) to (0, 3), counter-clockwise about the origin,
    // so it is concentric with r5 and turns the same way.
    bulged.AddPoint(3, 0, 0, std::tan(kPi / 8));
    bulged.AddPoint(0, 3, 0, 0);
    EXPECT_TRUE(CKAVOCurveAlgorithm::IsCurveParallel(&bulged, &r5, 0.01, true));

    // A straight curve and an arc are never matched here, and a null curve gives false rather than
    // an error.
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&a, &r5, 0.01, false));
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(nullptr, &a, 0.01, false));
    // A third vertex is enough to refuse the polyline, even though its first span is still
    // parallel to a.
    CKAVOPolyline three = two;
    three.AddPoint(-7, 5, 0, 0);
    EXPECT_FALSE(CKAVOCurveAlgorithm::IsCurveParallel(&three, &a, 0.01, false));
}

TEST(CurvePlaneRelation, SidesOfAnObliquePlane) {
    // The plane x + y = 2 with its normal towards +x+y.
    const CKAVOPlane plane(CKAVOPosition(1, 1, 0), CKAVOVector(1, 1, 0));
    // Compared with the distance from the plane, (x + y - 2) / sqrt(2). The last row starts 5e-7 /
    // sqrt(2), about 3.5e-7, off the plane and so still counts as on it.
    const double tol = 1e-6;
    struct Case {
        const char* name;
        CKAVOPosition b;
        CKAVOPosition e;
        // The result combines the sides on which points were found. The crossing row has x + y - 2
        // equal to -2 and then 4, so both sides occur; an end on the plane adds the ON variant to
        // a single side.
        EKAVOCurvePlaneRelativeType expected;
    } const cases[] = {
        {"in the plane", {2, 0, 0}, {0, 2, 5}, KAVO_CURVE_PLANE_ON},
        {"crossing", {0, 0, 0}, {3, 3, 0}, KAVO_CURVE_PLANE_CROSS},
        {"behind", {0, 0, 0}, {-1, 2, 0}, KAVO_CURVE_PLANE_BEHIND},
        {"in front", {3, 3, 0}, {5, 0, 0}, KAVO_CURVE_PLANE_FRONT},
        {"behind, ending on it", {0, 0, 0}, {1, 1, 0}, KAVO_CURVE_PLANE_BEHIND_ON},
        {"in front, ending on it", {4, 4, 1}, {1, 1, 7}, KAVO_CURVE_PLANE_FRONT_ON},
        {"within tol", {2 + 5e-7, 0, 0}, {0, 2, 0}, KAVO_CURVE_PLANE_ON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CKAVOLineSegment seg(c.b, c.e);
        EXPECT_EQ(CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(seg, plane, tol), c.expected);
    }

    // An arc above z = 0 ending on it, and a curve kind without samples.
    const CKAVOPlane ground;
    // A quarter about +y from the top of the circle down to the x axis. It stays at z >= 0 and
    // touches z = 0 only at its end.
    const CKAVOBoundArc arc(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 5), CKAVOPosition(5, 0, 0),
                            CKAVOVector(0, 1, 0));
    EXPECT_EQ(CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(arc, ground, tol),
              KAVO_CURVE_PLANE_FRONT_ON);
    const CKAVOEllipse ellipse(CKAVOPosition(0, 0, 9), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0),
                               0.5);
    // The ellipse lies at z = 9, yet the answer is ON: with no samples neither side is found, and
    // ON is what remains. For such curves the result says nothing about position.
    EXPECT_EQ(CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(ellipse, ground, tol),
              KAVO_CURVE_PLANE_ON);
}

}  // namespace
