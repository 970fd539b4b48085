// Polylines from curves, reversed, cut by range and by points, split into curves, projected
// onto planes, measured, offset and framed: against hand-computed polylines and areas by
// formula. Arcs are checked by the middle points of their spans, which must stay where they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"

using KAVO::ALGORITHM::CKAVOCurveAlgorithm;
using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Many tests run about both normals, because a bulge takes its sense of turn from the polyline's
// normal: the same positive value runs counter-clockwise seen from above about kUp and clockwise
// about kDown. Code that loses the normal would pass with kUp alone.
const CKAVOVector kUp(0, 0, 1);
const CKAVOVector kDown(0, 0, -1);

double Dist(const CKAVOPosition& a, const CKAVOPosition& b) {
    return (a - b).len();
}

// One vertex of a test polyline. The bulge belongs to the span that starts here and is the tangent
// of a quarter of the arc's angle: 0 is straight, 1 a half circle, tan(pi/8) a quarter circle, and
// the sign gives the sense of turn. On the last vertex it shapes a span only when the polyline is
// closed.
struct V {
    double x;
    double y;
    double bulge;
};

// Builds a polyline at z = 0. The bulges are stored exactly as written and are not adapted to n,
// so the same list with kDown gives mirrored arcs, not the same arcs described differently.
CKAVOPolyline Make(std::initializer_list<V> vs, bool closed, const CKAVOVector& n = kUp) {
    CKAVOPolyline p;
    for (const V& v : vs) {
        p.AddPoint(v.x, v.y, 0.0, v.bulge);
    }
    p.SetClosedFlag(closed);
    p.SetNormal(n);
    return p;
}

// The middle point of every span (arcs by their middles, segments by theirs), in span order.
std::vector<CKAVOPosition> SpanMiddles(const CKAVOPolyline& p) {
    std::vector<CKAVOPosition> out;
    for (unsigned i = 0; i < p.CountOfPoint(); ++i) {
        // The caller owns the curve that GetCurveByIndex returns, so each one is held just long
        // enough to take its middle.
        std::unique_ptr<CKAVOCurve> c(p.GetCurveByIndex(i));
        // An index without a curve is skipped, so the list can be shorter than the point count.
        // Tests that compare two lists by index therefore check first that the sizes agree.
        if (c) {
            out.push_back(CKAVOCurveAlgorithm::GetMidPtByCurve(c.get()));
        }
    }
    return out;
}

double Length(const CKAVOCurve& c) {
    double l = 0.0;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed measurement is
    // recorded here and the test goes on with whatever l holds, 0 if the call left it alone.
    EXPECT_TRUE(c.GetLength(l));
    return l;
}

// Signed area of the tessellated polyline in XY.
double ShoelaceArea(const CKAVOPolyline& p) {
    std::vector<CKAVOPosition> pts;
    std::vector<int> idx;
    // Arcs are replaced by chords here, so the result is exact only for straight outlines. Shapes
    // with arcs are measured with GetPolylineArea instead.
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&p, pts, idx);
    double a = 0.0;
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping around.
    // No term joins the last point to the first, so a closed outline is fully counted when the
    // list ends on its start point.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        a += pts[i].GetX() * pts[i + 1].GetY() - pts[i + 1].GetX() * pts[i].GetY();
    }
    // Counter-clockwise outlines come out positive. The callers take the absolute value, so they
    // do not check the direction.
    return a / 2.0;
}

TEST(PolyReverse, HandComputedAndArcsStayOnTheirCircles) {
    const CKAVOPolyline open = Make({{0, 0, 1}, {10, 0, 0}}, false);
    std::unique_ptr<CKAVOPolyline> r(CKAVOPolyAlgorithm::ReversePoly(&open));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->CountOfPoint(), 2u);
    EXPECT_LT(Dist(r->GetPointAt(0), CKAVOPosition(10, 0, 0)), 1e-12);
    // The span now starts at (10,0), so its bulge moves to that vertex and changes sign: walked
    // backwards about the same normal, a counter-clockwise arc is clockwise.
    EXPECT_EQ(r->GetBulgeAt(0), -1.0);
    EXPECT_EQ(r->GetBulgeAt(1), 0.0);
    EXPECT_FALSE(r->GetClosedFlag());

    const CKAVOPolyline square = Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    r.reset(CKAVOPolyAlgorithm::ReversePoly(&square));
    ASSERT_TRUE(r);
    // A closed polyline keeps its first vertex when reversed and only the rest change order,
    // whereas the open one above starts at its former last point.
    const CKAVOPosition want[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_LT(Dist(r->GetPointAt(i), want[i]), 1e-12) << i;
    }
    EXPECT_TRUE(r->GetClosedFlag());

    // Null and a single point, which has no span to reverse, both give a null result.
    EXPECT_EQ(CKAVOPolyAlgorithm::ReversePoly(nullptr), nullptr);
    const CKAVOPolyline one = Make({{0, 0, 0}}, false);
    EXPECT_EQ(CKAVOPolyAlgorithm::ReversePoly(&one), nullptr);

    // Open and closed, about +Z and -Z: every span of the reversal is a span of the source.
    for (const CKAVOVector& n : {kUp, kDown}) {
        for (const bool closed : {false, true}) {
            // The bulge 1 on the last vertex matters only in the closed runs, where it shapes the
            // span from (0,10) back to (0,0). It catches a reversal that mislays the bulge of the
            // closing span.
            const CKAVOPolyline p =
                Make({{0, 0, 0.4}, {10, 0, -0.3}, {10, 10, 0}, {0, 10, 1}}, closed, n);
            std::unique_ptr<CKAVOPolyline> rev(CKAVOPolyAlgorithm::ReversePoly(&p));
            ASSERT_TRUE(rev);
            EXPECT_LT((rev->GetNormal() - n).len(), 1e-12);
            const std::vector<CKAVOPosition> a = SpanMiddles(p);
            const std::vector<CKAVOPosition> b = SpanMiddles(*rev);
            ASSERT_EQ(a.size(), b.size());
            for (const CKAVOPosition& m : b) {
                // Reversal changes the order of the spans, so each middle is matched to the
                // nearest one in the source and not by index. A bulge with the wrong sign or on
                // the wrong vertex puts the middle away from them.
                double best = 1e300;
                for (const CKAVOPosition& q : a) {
                    best = std::min(best, Dist(m, q));
                }
                EXPECT_LT(best, 1e-9) << "normal z " << n.GetZ() << (closed ? " closed" : " open");
            }
        }
    }
}

TEST(PolyCut, RangesAndStretchesBetweenPoints) {
    const CKAVOPolyline closed = Make({{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 10, 0}}, true);
    CKAVOPolyline out;
    // On a closed polyline the end index may run one past the last vertex: 4 on four points means
    // vertex 0 again, so the range 2 to 4 gives (10,10), (0,10), (0,0).
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByRange(closed, 2, 4, out));
    ASSERT_EQ(out.CountOfPoint(), 3u);
    EXPECT_LT(Dist(out.GetPointAt(2), CKAVOPosition(0, 0, 0)), 1e-12);
    EXPECT_EQ(out.GetBulgeAt(2), 0.0);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByRange(closed, 1, 2, out));
    EXPECT_EQ(out.GetBulgeAt(0), 0.5);
    CKAVOPolyline open = closed;
    open.SetClosedFlag(false);
    // Opened, the same points have no closing span, so index 4 is out of range. The next two calls
    // show that an empty range and a backward one are refused as well.
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetPolyByRange(open, 2, 4, out));
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetPolyByRange(open, 2, 2, out));
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetPolyByRange(open, 3, 1, out));

    // Between two points: the same stretch in either order.
    const CKAVOPolyline path = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
    CKAVOPolyline fwd;
    CKAVOPolyline bwd;
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(path, CKAVOPosition(4, 0, 0),
                                                         CKAVOPosition(10, 6, 0), fwd));
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(path, CKAVOPosition(10, 6, 0),
                                                         CKAVOPosition(4, 0, 0), bwd));
    // The result follows the direction of the path, not the order of the arguments, and keeps the
    // corner (10,0) that lies between the two points.
    const CKAVOPosition want[] = {{4, 0, 0}, {10, 0, 0}, {10, 6, 0}};
    ASSERT_EQ(fwd.CountOfPoint(), 3u);
    ASSERT_EQ(bwd.CountOfPoint(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_LT(Dist(fwd.GetPointAt(i), want[i]), 1e-9) << i;
        EXPECT_LT(Dist(bwd.GetPointAt(i), want[i]), 1e-9) << i;
    }
    // Both on one straight span: two points.
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(path, CKAVOPosition(10, 2, 0),
                                                         CKAVOPosition(10, 7, 0), out));
    // No source vertex lies between the two points, so nothing but the ends may appear.
    ASSERT_EQ(out.CountOfPoint(), 2u);
    EXPECT_LT(Dist(out.GetPointAt(0), CKAVOPosition(10, 2, 0)), 1e-9);
    EXPECT_LT(Dist(out.GetPointAt(1), CKAVOPosition(10, 7, 0)), 1e-9);
    // A point on no span fails.
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(path, CKAVOPosition(5, 5, 0),
                                                          CKAVOPosition(10, 7, 0), out));
}

TEST(PolyCut, ArcsStayOnTheirCirclesAboutEitherNormal) {
    for (const CKAVOVector& n : {kUp, kDown}) {
        // The bulges have both signs and differ in size, so a lost normal, a flipped sign or a
        // bulge taken from the wrong span moves at least one arc off the source.
        const CKAVOPolyline src =
            Make({{0, 0, 0.5}, {10, 0, -0.4}, {10, 10, 0.3}, {0, 10, 0}}, false, n);
        CKAVOPolyline out;
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByRange(src, 0, 3, out));
        EXPECT_LT((out.GetNormal() - n).len(), 1e-12);
        for (const CKAVOPosition& m : SpanMiddles(out)) {
            EXPECT_TRUE(src.IsPtOnCurve(m, 1e-6)) << n.GetZ();
        }
        // Between two points on arcs: the stretch keeps the source's normal and its circles.
        std::unique_ptr<CKAVOCurve> first(src.GetCurveByIndex(0));
        std::unique_ptr<CKAVOCurve> third(src.GetCurveByIndex(2));
        const CKAVOPosition p1 = CKAVOCurveAlgorithm::GetMidPtByCurve(first.get());
        const CKAVOPosition p2 = CKAVOCurveAlgorithm::GetMidPtByCurve(third.get());
        // The later point is passed first on purpose; the stretch must still start at p1, as
        // checked below.
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(src, p2, p1, out)) << n.GetZ();
        EXPECT_LT((out.GetNormal() - n).len(), 1e-12);
        // The four points are p1, the source vertices 1 and 2, and p2. The two end arcs are cut,
        // so their bulges must be recomputed for the shorter angle; copied bulges would leave the
        // circles.
        ASSERT_EQ(out.CountOfPoint(), 4u);
        EXPECT_LT(Dist(out.GetPointAt(0), p1), 1e-9);
        EXPECT_LT(Dist(out.GetPointAt(3), p2), 1e-9);
        for (const CKAVOPosition& m : SpanMiddles(out)) {
            EXPECT_TRUE(src.IsPtOnCurve(m, 1e-6)) << n.GetZ();
        }
        double whole = 0.0;
        double part = 0.0;
        ASSERT_TRUE(src.GetLength(whole));
        ASSERT_TRUE(out.GetLength(part));
        double l1 = 0.0;
        double l3 = 0.0;
        ASSERT_TRUE(first->GetLength(l1));
        ASSERT_TRUE(third->GetLength(l3));
        // Both cuts are at the middles of their arcs, so exactly half of the first and half of the
        // third arc are missing from the whole length.
        EXPECT_NEAR(part, whole - l1 / 2 - l3 / 2, 1e-9);
    }
}

TEST(PolySplitCurve, PiecesAddUpToThePolyline) {
    for (const CKAVOVector& n : {kUp, kDown}) {
        const CKAVOPolyline p =
            Make({{0, 0, 0.5}, {10, 0, 0}, {10, 10, -0.2}, {0, 10, 0}}, true, n);
        std::vector<CKAVOCurve*> curves;
        ASSERT_TRUE(CKAVOPolyAlgorithm::SplitCurve(p, curves));
        // Four vertices give four curves because the polyline is closed: the span from the last
        // vertex back to the first counts too.
        ASSERT_EQ(curves.size(), 4u);
        double sum = 0.0;
        const std::vector<CKAVOPosition> mids = SpanMiddles(p);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            sum += Length(*curves[i]);
            // Pieces come in span order, so comparing by index is right here, unlike in the
            // reversal test.
            EXPECT_LT(Dist(CKAVOCurveAlgorithm::GetMidPtByCurve(curves[i]), mids[i]), 1e-9);
        }
        EXPECT_NEAR(sum, Length(p), 1e-9);
        // SplitCurve hands over raw pointers that the caller must release. This has to happen in
        // each pass, before the vector goes out of scope.
        CKAVOCurveAlgorithm::DeleteCurveAry(curves);
    }
    CKAVOPolyline3D p3;
    p3.AddPoint(0, 0, 0);
    p3.AddPoint(3, 4, 0);
    p3.AddPoint(3, 4, 12);
    std::vector<CKAVOCurve*> curves;
    ASSERT_TRUE(CKAVOPolyAlgorithm::SplitCurve(p3, curves));
    ASSERT_EQ(curves.size(), 2u);
    // The two segments are 5 long (3 and 4 in the plane) and 12 long (straight up), 17 together.
    EXPECT_NEAR(Length(*curves[0]) + Length(*curves[1]), 17.0, 1e-12);
    CKAVOCurveAlgorithm::DeleteCurveAry(curves);
    EXPECT_FALSE(CKAVOPolyAlgorithm::SplitCurve(Make({{0, 0, 0}}, false), curves));
}

TEST(PolyConvert, CurvesBecomePolylines) {
    CKAVOPolyline out;
    const CKAVOLineSegment seg(CKAVOPosition(1, 2, 3), CKAVOPosition(4, 5, 6));
    ASSERT_TRUE(CKAVOPolyAlgorithm::CvtComCurveToPoly(&seg, out));
    ASSERT_EQ(out.CountOfPoint(), 2u);
    // The height of the end point must survive as well, although the other polylines in these
    // tests are mostly flat.
    EXPECT_LT(Dist(out.GetPointAt(1), CKAVOPosition(4, 5, 6)), 1e-12);

    // A quarter arc about -Z: the normal turns up and the bulge goes negative.
    const CKAVOBoundArc down(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0),
                             CKAVOPosition(0, -1, 0), kDown);
    ASSERT_TRUE(CKAVOPolyAlgorithm::CvtComCurveToPoly(&down, out));
    EXPECT_LT((out.GetNormal() - kUp).len(), 1e-12);
    // A quarter turn is 90 degrees, so the bulge is tan(22.5 degrees), about 0.414. From (1,0) to
    // (0,-1) the arc runs clockwise seen from above, hence the minus once the normal is +Z.
    EXPECT_NEAR(out.GetBulgeAt(0), -std::tan(kPi / 8), 1e-12);
    // Normal and bulge sign must flip together. If only one did, the middle would land on the
    // other side of the chord.
    EXPECT_LT(Dist(SpanMiddles(out)[0], down.getMidPt()), 1e-9);

    // A whole circle comes as two half circles, on the circle, not as one span of bulge 1e16.
    const CKAVOBoundArc full(CKAVOPosition(2, 0, 0), CKAVOPosition(0, 2, 0),
                             CKAVOPosition(-2, 0, 0), true);
    ASSERT_TRUE(CKAVOPolyAlgorithm::CvtComCurveToPoly(&full, out));
    // The call replaces what out held: the two points of the previous arc are gone, and the three
    // are the start, the opposite point and the start again.
    ASSERT_EQ(out.CountOfPoint(), 3u);
    // Each half turns 180 degrees, and tan(45 degrees) is 1. The absolute value accepts either
    // direction around the circle.
    EXPECT_NEAR(std::fabs(out.GetBulgeAt(0)), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(out.GetBulgeAt(1)), 1.0, 1e-12);
    EXPECT_NEAR(Length(out), 4 * kPi, 1e-9);
    for (const CKAVOPosition& m : SpanMiddles(out)) {
        EXPECT_NEAR(Dist(m, CKAVOPosition(0, 0, 0)), 2.0, 1e-9);
    }

    CKAVOPolyline conv;
    CKAVOPolyAlgorithm::ConvertToPoly(down, conv);
    EXPECT_FALSE(conv.GetClosedFlag());
    EXPECT_EQ(conv.CountOfPoint(), 2u);

    const CKAVOPolyline src = Make({{0, 0, 0.3}, {5, 0, 0}}, true, kDown);
    // This form returns a new polyline that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<CKAVOPolyline> copy(CKAVOPolyAlgorithm::CvtComCurveToPoly(&src));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetClosedFlag());
    // A source that is already a polyline keeps its own normal, even -Z, unlike the arc above
    // whose normal was turned up.
    EXPECT_LT((copy->GetNormal() - kDown).len(), 1e-12);

    // A circle is a bound arc by class: the whole circle again.
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.0, kUp);
    ASSERT_TRUE(CKAVOPolyAlgorithm::CvtComCurveToPoly(&circle, out));
    EXPECT_NEAR(Length(out), 2 * kPi, 1e-9);
    CKAVOPolyline3D p3;
    p3.AddPoint(0, 0, 0);
    p3.AddPoint(1, 0, 0);
    EXPECT_FALSE(CKAVOPolyAlgorithm::CvtComCurveToPoly(&p3, out));
    // out still held the circle's points before this call, so a refused curve type leaves an empty
    // polyline and not the old content.
    EXPECT_EQ(out.CountOfPoint(), 0u);
    EXPECT_EQ(CKAVOPolyAlgorithm::CvtComCurveToPoly(nullptr), nullptr);
}

TEST(PolyPoints, ListsAreAppendedNeverCleared) {
    const std::vector<CKAVOPosition> pts = {CKAVOPosition(1, 0, 0), CKAVOPosition(2, 3, 4)};
    // Starts with one vertex that has a bulge, so that overwriting or clearing it would show.
    CKAVOPolyline poly = Make({{0, 0, 0.5}}, false);
    CKAVOPolyAlgorithm::AddPtAryToPoly(pts, poly);
    ASSERT_EQ(poly.CountOfPoint(), 3u);
    // Appended points get bulge 0, and the existing 0.5 stays at its place.
    EXPECT_EQ(poly.GetBulges(), (std::vector<double>{0.5, 0.0, 0.0}));
    EXPECT_LT(Dist(poly.GetPointAt(2), CKAVOPosition(2, 3, 4)), 1e-15);

    CKAVOPolyline3D poly3d;
    poly3d.AddPoint(9, 9, 9);
    CKAVOPolyAlgorithm::AddPtAryToPoly3D(pts, poly3d);
    ASSERT_EQ(poly3d.CountOfPoint(), 3u);
    EXPECT_LT(Dist(poly3d.GetPointAt(1), CKAVOPosition(1, 0, 0)), 1e-15);

    // The marker point must remain in front, with the three polyline points following at indices 1
    // to 3.
    std::vector<CKAVOPosition> got = {CKAVOPosition(7, 7, 7)};
    CKAVOPolyAlgorithm::GetPtAryByPoly(poly, got);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_LT(Dist(got[0], CKAVOPosition(7, 7, 7)), 1e-15);
    EXPECT_LT(Dist(got[3], CKAVOPosition(2, 3, 4)), 1e-15);

    std::vector<CKAVOPosition> withBulges = {CKAVOPosition(7, 7, 7)};
    std::vector<double> bulges = {-1.0};
    CKAVOPolyAlgorithm::GetPtBulAryByPoly(poly, withBulges, bulges);
    ASSERT_EQ(withBulges.size(), 4u);
    // Points and bulges are appended in step, so each list keeps its own marker first and the two
    // still match index by index.
    EXPECT_EQ(bulges, (std::vector<double>{-1.0, 0.5, 0.0, 0.0}));
}

TEST(PolyFrame, ArcGivesTheBandBetweenItsTwoConcentricArcs) {
    // A quarter arc of radius 10 about the origin, counter-clockwise about +z: the band from
    // radius 12 (outside, b = 2) to radius 9 (inside, a = 1), its arcs turning a quarter each.
    const CKAVOBoundArc arc(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0),
                            CKAVOPosition(0, 10, 0), kUp);
    CKAVOPolyline band;
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetFrameLineCurve(arc, 1.0, 2.0, band, nullptr));
    const CKAVOPosition want[] = {CKAVOPosition(12, 0, 0), CKAVOPosition(0, 12, 0),
                                  CKAVOPosition(0, 9, 0), CKAVOPosition(9, 0, 0)};
    const double t = std::tan(kPi / 8);
    // The outline runs along the outer arc, straight in to radius 9, back along the inner arc and
    // straight out again. A bulge depends on the angle and not on the radius, so both arcs have
    // the same size t, and the inner one is negative because it is walked backwards.
    const double bulges[] = {t, 0.0, -t, 0.0};
    ASSERT_EQ(band.CountOfPoint(), 4u);
    EXPECT_TRUE(band.GetClosedFlag());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_LT(Dist(band.GetPointAt(i), want[i]), 1e-9) << i;
        EXPECT_NEAR(band.GetBulgeAt(i), bulges[i], 1e-12) << i;
    }
    // A whole circle has no ends to close a band with.
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.0, kUp);
    CKAVOPolyline none;
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetFrameLineCurve(circle, 1.0, 2.0, none, nullptr));
}

TEST(PolyFirstPlane, StartsOfSegmentsArcsAndPolylines) {
    CKAVOPlane plane;
    const CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 5));
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetCurveFirstPlane(&seg, plane));
    // The plane passes through the start of the curve with its normal along the starting
    // direction, here +Z for a segment going straight up.
    EXPECT_LT((plane.GetPlaneNormal() - kUp).len(), 1e-12);
    EXPECT_LT(Dist(plane.GetPlanePosition(), CKAVOPosition(0, 0, 0)), 1e-12);
    const CKAVOPolyline p = Make({{3, 0, 0}, {3, 4, 0}}, false);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetCurveFirstPlane(&p, plane));
    // The first span runs from (3,0) to (3,4), so the normal is (0,4,0) brought to unit length.
    EXPECT_LT((plane.GetPlaneNormal() - CKAVOVector(0, 1, 0)).len(), 1e-12);
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.0, kUp);
    // Kept to show that a refused curve does not move the plane passed in.
    const CKAVOPlane before = plane;
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetCurveFirstPlane(&circle, plane));
    EXPECT_LT(Dist(plane.GetPlanePosition(), before.GetPlanePosition()), 1e-12);
    const CKAVOPolyline single = Make({{0, 0, 0}}, false);
    // A single point has no span and so no starting direction.
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetCurveFirstPlane(&single, plane));
}

// Fixture for the tests that need InitGeoModel to have run. Googletest calls SetUpTestSuite once,
// before the first test of the suite and not before each, so the tests must not rely on a fresh
// state.
class PolyKernel : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { KAVO::CKAVOGeoModelConfig::InitGeoModel(); }
};

TEST_F(PolyKernel, ProjectionsOntoPlanes) {
    // Along a direction parallel to the plane nothing can be projected: false, out untouched.
    const CKAVOPolyline p = Make({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, false);
    const CKAVOPlane ground(CKAVOPosition(0, 0, -5), kUp);
    CKAVOPolyline out;
    EXPECT_FALSE(CKAVOPolyAlgorithm::ProjPolyToPlaneByDir(p, CKAVOVector(1, 0, 0), ground, out));
    EXPECT_EQ(out.CountOfPoint(), 0u);
    std::vector<CKAVOPosition> pts;
    // The form that returns a point list follows the same rule: (0,1,0) also lies in the plane, so
    // it fails and adds nothing.
    EXPECT_FALSE(CKAVOPolyAlgorithm::ProjPolyByPlaneToPtAry(&p, ground, CKAVOVector(0, 1, 0), pts));
    EXPECT_TRUE(pts.empty());
    EXPECT_FALSE(CKAVOPolyAlgorithm::ProjPolyToPlaneByDir(Make({}, false), kUp, ground, out));

    // Plan projections keep every arc on its circle, whichever way either normal points.
    for (const CKAVOVector& polyN : {kUp, kDown}) {
        for (const CKAVOVector& planeN : {kUp, kDown}) {
            const CKAVOPolyline src =
                Make({{0, 0, 0.5}, {10, 0, -0.25}, {10, 10, 0}, {0, 10, 0}}, true, polyN);
            CKAVOPolyline proj;
            ASSERT_TRUE(CKAVOPolyAlgorithm::ProjPolyToPlaneByDir(
                src, kDown, CKAVOPlane(CKAVOPosition(0, 0, -5), planeN), proj));
            EXPECT_TRUE(proj.GetClosedFlag());
            // The result takes the normal of the plane, not that of the source. Where the two are
            // opposite the bulges must change sign, 0.5 becoming -0.5, or the arcs would bend the
            // other way.
            EXPECT_LT((proj.GetNormal() - planeN).len(), 1e-12);
            const std::vector<CKAVOPosition> a = SpanMiddles(src);
            const std::vector<CKAVOPosition> b = SpanMiddles(proj);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // The source lies at z = 0 and the plane at z = -5, so a straight drop moves every
                // middle by exactly 5.
                EXPECT_LT(Dist(b[i], a[i] - CKAVOVector(0, 0, 5)), 1e-9)
                    << polyN.GetZ() << " " << planeN.GetZ() << " span " << i;
            }
        }
    }

    // Onto an inclined plane an arc is sampled; every sample lies on the plane.
    const CKAVOPlane tilted(CKAVOPosition(0, 0, 0), CKAVOVector(0, 1, 1));
    CKAVOPolyline sampled;
    ASSERT_TRUE(CKAVOPolyAlgorithm::ProjPolyToPlaneByDir(p, kUp, tilted, sampled));
    // The arc becomes part of an ellipse, which no bulge can describe. The source has just three
    // points, so a count above 50 shows that the arc was really sampled.
    EXPECT_GT(sampled.CountOfPoint(), 50u);
    for (const CKAVOPosition& q : sampled.GetPoints()) {
        // The plane is y + z = 0; the vertex (10,10,0), for instance, lands on (10,10,-10).
        EXPECT_TRUE(tilted.IsPtOnPlane(q, 1e-6));
    }
    ASSERT_TRUE(CKAVOPolyAlgorithm::ProjPolyByPlaneToPtAry(&p, tilted, kUp, pts));
    for (const CKAVOPosition& q : pts) {
        EXPECT_TRUE(tilted.IsPtOnPlane(q, 1e-6));
    }
}

TEST_F(PolyKernel, AreasOffsetsAndFrames) {
    double area = 0.0;
    const CKAVOPolyline openSq = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
    // Four corners of a square are not enough: without the closed flag there is no area.
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetPolylineArea(openSq, area));
    // A 10 x 10 square whose bottom side bulges out by a half circle (counter-clockwise from
    // (0,0) to (10,0) passes below), then in.
    const CKAVOPolyline bulged = Make({{0, 0, 1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    const CKAVOPolyline dented = Make({{0, 0, -1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolylineArea(dented, area));
    // The half circle has radius 5 and area 12.5 pi, about 39.27, so the dented square has about
    // 60.73 and the bulged one about 139.27.
    EXPECT_NEAR(std::fabs(area), 100 - kPi * 25 / 2, 1e-6);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolylineArea(bulged, area));
    EXPECT_NEAR(std::fabs(area), 100 + kPi * 25 / 2, 1e-6);

    // Offsets of a square both ways (mitred corners): (a + 2d)^2 outward, (a - 2d)^2 inward.
    CKAVOPolyline sq = openSq;
    sq.SetClosedFlag(true);
    CKAVOPolyline grown;
    CKAVOPolyline shrunk;
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetOffsetPoly(sq, 1.0, grown));
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetOffsetPoly(sq, -1.0, shrunk));
    // With a = 10 and d = 1 the sides become 12 and 8. Rounded corners would give less than 144
    // for the grown square.
    EXPECT_NEAR(std::fabs(ShoelaceArea(grown)), 144.0, 1e-6);
    EXPECT_NEAR(std::fabs(ShoelaceArea(shrunk)), 64.0, 1e-6);

    // Counter-clockwise shapes with half-circle ends grow for a positive distance: straight
    // sides move by d with mitred corners, the arcs stay concentric with their radius changed by d.
    struct Shape {
        const char* what;
        CKAVOPolyline poly;
        double grown;   // area offset by +1
        double shrunk;  // area offset by -1
    };
    // Grown, the D is 11 x 12 up to x = 10, where the arc's centre stays, plus a half circle of
    // radius 6 (18 pi); shrunk, it is 9 x 8 plus radius 4 (8 pi). The L grows to 22 x 12 + 12 x 9
    // = 372 and shrinks to 18 x 8 + 8 x 11 = 232, with the same two half circles and its upright
    // still ending at y = 20.
    const Shape shapes[] = {
        {"D shape", Make({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, true),
         11 * 12 + 18 * kPi, 9 * 8 + 8 * kPi},
        {"L-shape with a round end",
         Make({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 1}, {0, 20, 0}}, true),
         372 + 18 * kPi, 232 + 8 * kPi},
    };
    for (const Shape& c : shapes) {
        double a = 0.0;
        // Only the success matters here: the source itself must be a valid closed shape. The value
        // is overwritten by the offset's area below.
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolylineArea(c.poly, a)) << c.what;
        CKAVOPolyline off;
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetOffsetPoly(c.poly, 1.0, off)) << c.what;
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolylineArea(off, a)) << c.what;
        EXPECT_NEAR(std::fabs(a), c.grown, 1e-6) << c.what;
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetOffsetPoly(c.poly, -1.0, off)) << c.what;
        ASSERT_TRUE(CKAVOPolyAlgorithm::GetPolylineArea(off, a)) << c.what;
        EXPECT_NEAR(std::fabs(a), c.shrunk, 1e-6) << c.what;
    }

    // The band of a closed square between -1 and +2: the ring between 8 x 8 and 14 x 14.
    CKAVOPolyline band;
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetFrameLinePoly(&sq, 1.0, 2.0, band));
    EXPECT_TRUE(band.GetClosedFlag());
    // The ring is one outline, and its signed area is 132 only if the inner square is walked
    // against the outer one. Walked the same way, the two would add up to 260.
    EXPECT_NEAR(std::fabs(ShoelaceArea(band)), 196.0 - 64.0, 1e-6);
    // Of an open segment: a rectangle 10 long and 3 wide.
    const CKAVOPolyline seg = Make({{0, 0, 0}, {10, 0, 0}}, false);
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetFrameLinePoly(&seg, 1.0, 2.0, band));
    // The two distances lie on opposite sides of the segment, so the width is 1 + 2 = 3.
    EXPECT_NEAR(std::fabs(ShoelaceArea(band)), 30.0, 1e-6);
    CKAVOPolyline frame;
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetFrameLineCurve(seg, 1.0, 2.0, frame, nullptr));
    EXPECT_NEAR(std::fabs(ShoelaceArea(frame)), 30.0, 1e-6);
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetFrameLinePoly(nullptr, 1.0, 2.0, band));
    const CKAVOLineSegment line(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0));
    // A straight line lies in countless planes, so without a normal its sides are undefined and
    // the call fails. The polyline segment above needs none because it has a normal of its own.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetFrameLineCurve(line, 1.0, 2.0, frame, nullptr));
    CKAVOVector up = kUp;
    // frame still holds the outline made from the polyline, so it is emptied first and the four
    // points counted below belong to this call alone.
    frame.Clearup();
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetFrameLineCurve(line, 1.0, 2.0, frame, &up));
    EXPECT_EQ(frame.CountOfPoint(), 4u);
}

}  // namespace
