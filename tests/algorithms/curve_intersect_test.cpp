// Intersections of segments and arcs against points worked out by hand, for every extension rule
// and with arcs given in both senses; corner points, tangent points and closest points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOEllipse.h"
#include "KAVOLineSegment.h"
#include "KAVOVectorFunctions.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Used to turn degrees into radians and as the expected subtended angle of a half circle.
constexpr double kPi = 3.14159265358979323846;
// This tolerance goes into the algorithms. Answers are compared far more tightly, mostly to 1e-9,
// so a point that is merely within kTol of the right one still fails.
constexpr double kTol = 1e-6;
// Which extension types accept a point, one bit per type (bit k for type k).
constexpr unsigned kAll = 0b1111;
// For a point beyond the curve's end. Type 2 accepts it because 0b1100 >> 2 ends in a 1 bit, while
// type 1 rejects it because 0b1100 >> 1 ends in a 0 bit.
constexpr unsigned kPastEnd = 0b1100;    // types 2 and 3
constexpr unsigned kPastBegin = 0b1010;  // types 1 and 3
constexpr unsigned kOnlyBoth = 0b1000;   // type 3
// For a point on an arc's circle but off the arc. Every type except 0 accepts it, so extending an
// arc at just one end already opens the whole circle.
constexpr unsigned kWholeCircle = 0b1110;

// The position in this array is the type number used by the masks. The loops use one index both to
// pick the enumerator and to shift the mask, so reordering these entries would break every
// expectation.
const EKAVOInterExtendType kTypes[] = {KAVO_EXTEND_NONE, KAVO_EXTEND_BEGIN, KAVO_EXTEND_END,
                                       KAVO_EXTEND_BOTH};

CKAVOPosition P(double x, double y, double z = 0.0) {
    return CKAVOPosition(x, y, z);
}

// Angles run from +x towards +y, and z is taken from the centre. Cosine and sine leave rounding
// errors, so 90 degrees on radius 5 gives an x near 3e-16 instead of 0, well under the comparison
// tolerance.
CKAVOPosition OnCircle(const CKAVOPosition& c, double r, double deg) {
    const double t = deg * kPi / 180.0;
    return P(c.GetX() + r * std::cos(t), c.GetY() + r * std::sin(t), c.GetZ());
}

// The arc of the circle about c (in the plane z = c.z) covering the angles a0 to a1 (degrees,
// counter-clockwise seen from +z); clockwise: the same points, built from a1 to a0 about -z.
CKAVOBoundArc Arc(const CKAVOPosition& c, double r, double a0, double a1, bool clockwise) {
    // Swapping the ends and flipping the normal together keeps the covered points the same. Doing
    // only one of them would select the complementary arc. The start point does change to the one
    // at a1, which matters wherever a result depends on the start.
    if (clockwise) {
        return CKAVOBoundArc(c, OnCircle(c, r, a1), OnCircle(c, r, a0), CKAVOVector(0, 0, -1));
    }
    return CKAVOBoundArc(c, OnCircle(c, r, a0), OnCircle(c, r, a1), CKAVOVector(0, 0, 1));
}

// The comparison is per coordinate and non-fatal, so one wrong point reports each bad coordinate
// and the test carries on.
void ExpectNear(const CKAVOPosition& p, const CKAVOPosition& q, double tol = 1e-9) {
    EXPECT_NEAR(p.GetX(), q.GetX(), tol);
    EXPECT_NEAR(p.GetY(), q.GetY(), tol);
    EXPECT_NEAR(p.GetZ(), q.GetZ(), tol);
}

// A point the two curves' carriers share, with the extension types of each curve that accept it.
struct Candidate {
    CKAVOPosition pt;
    // Masks indexed by extension type: accept1 is tested with the type given to the first curve
    // and accept2 with that of the second. A point counts as an answer only if both bits are set.
    unsigned accept1;
    unsigned accept2;
};

// Checks an answer (count, p1, p2) against the candidates that both types accept, in any order.
void ExpectAnswer(int n, const CKAVOPosition& p1, const CKAVOPosition& p2,
                  const std::vector<Candidate>& candidates, int t1, int t2) {
    std::vector<CKAVOPosition> expected;
    for (const Candidate& c : candidates) {
        // Shift binds tighter than &, so this reads (accept1 >> t1) & 1. With kPastEnd and t1 = 1,
        // 0b1100 becomes 0b110, whose last bit is 0, and the candidate is dropped.
        if ((c.accept1 >> t1 & 1u) != 0 && (c.accept2 >> t2 & 1u) != 0) {
            expected.push_back(c.pt);
        }
    }
    // Fatal on purpose: a wrong count returns here, before expected is indexed out of range. It
    // leaves only this helper, so the calling loop goes on to the next combination. With a count
    // of zero the points are not looked at.
    ASSERT_EQ(n, static_cast<int>(expected.size()));
    if (n == 1) {
        ExpectNear(p1, expected[0]);
    } else if (n == 2) {
        // The point nearest p1 decides the pairing, then both points are checked. Returning the
        // same point twice fails: if p1 and p2 both equal expected[0], p2 is compared with
        // expected[1].
        const bool straight = p1.DistToPt(expected[0]) < 1e-9;
        ExpectNear(p1, straight ? expected[0] : expected[1]);
        ExpectNear(p2, straight ? expected[1] : expected[0]);
    }
}

// Labels a failure with the case, the two type numbers and, for arcs, the senses, since the same
// assertions run for many combinations.
std::string Trace(const char* name, int t1, int t2, const char* sense = "") {
    return std::string(name) + sense + " types " + std::to_string(t1) + "," + std::to_string(t2);
}

// In the candidates, accept1 refers to s1 and accept2 to s2. An empty list means that no extension
// may produce a point.
struct SegSegCase {
    const char* name;
    CKAVOLineSegment s1;
    CKAVOLineSegment s2;
    std::vector<Candidate> candidates;
};

TEST(CurveIntersection, TwoSegmentsUnderEveryExtensionRule) {
    const CKAVOLineSegment base(P(0, 0), P(10, 0));
    // Each candidate is the crossing of the two infinite lines. In the second case (0,0)-(4,0)
    // stops one unit short of x = 5, so only types 2 and 3 on the first segment reach it.
    // Collinear lines expect no answer even when they overlap, and the skew pair crosses only in
    // projection, being 1 apart in z.
    const SegSegCase cases[] = {
        {"crossing", base, {P(5, -5), P(5, 5)}, {{P(5, 0), kAll, kAll}}},
        {"crossing past the first's end",
         {P(0, 0), P(4, 0)},
         {P(5, -5), P(5, 5)},
         {{P(5, 0), kPastEnd, kAll}}},
        {"crossing before the first's begin",
         {P(6, 0), P(10, 0)},
         {P(5, -5), P(5, 5)},
         {{P(5, 0), kPastBegin, kAll}}},
        {"crossing before the second's begin",
         base,
         {P(5, 1), P(5, 5)},
         {{P(5, 0), kAll, kPastBegin}}},
        {"disjoint, past one end and before the other begin",
         {P(0, 0), P(4, 0)},
         {P(5, 1), P(5, 5)},
         {{P(5, 0), kPastEnd, kPastBegin}}},
        {"touching at the second's begin", base, {P(5, 0), P(5, 5)}, {{P(5, 0), kAll, kAll}}},
        {"touching end to end", base, {P(13, 3), P(10, 0)}, {{P(10, 0), kAll, kAll}}},
        {"slanted crossing", {P(0, 0), P(8, 8)}, {P(0, 8), P(8, 0)}, {{P(4, 4), kAll, kAll}}},
        {"parallel", base, {P(0, 1), P(10, 1)}, {}},
        {"collinear overlapping", base, {P(5, 0), P(15, 0)}, {}},
        {"collinear apart", base, {P(12, 0), P(15, 0)}, {}},
        {"skew in space", base, {P(5, -5, 1), P(5, 5, 1)}, {}},
    };
    for (const SegSegCase& c : cases) {
        // Both types run independently, giving 16 combinations per case, so an extension applied
        // to the wrong curve shows up.
        for (int t1 = 0; t1 < 4; ++t1) {
            for (int t2 = 0; t2 < 4; ++t2) {
                SCOPED_TRACE(Trace(c.name, t1, t2));
                CKAVOPosition pt;
                const bool hit = CKAVOCurveAlgorithm::IntersectTwoSeg(c.s1, c.s2, pt, kTypes[t1],
                                                                      kTypes[t2], kTol);
                // Turns the bool into a count so the shared checker can be used. The same pt can
                // fill both slots because the second is read only for a count of 2.
                ExpectAnswer(hit ? 1 : 0, pt, pt, c.candidates, t1, t2);
                // The dispatcher answers the same, and the same with the roles swapped.
                CKAVOPosition q1;
                CKAVOPosition q2;
                const int n = CKAVOCurveAlgorithm::IntersectTwoCurve(&c.s1, &c.s2, q1, q2,
                                                                     kTypes[t1], kTypes[t2], kTol);
                ExpectAnswer(n, q1, q2, c.candidates, t1, t2);
            }
        }
    }
}

TEST(CurveIntersection, PointWithinTheToleranceBeyondAnEndPassesWithinTheSegment) {
    const CKAVOLineSegment s1(P(0, 0), P(10, 0));
    // The crossing lies 1e-7 beyond the end at x = 10, a tenth of kTol, so it counts as on the
    // segment even without extension.
    const CKAVOLineSegment s2(P(10 + 1e-7, -5), P(10 + 1e-7, 5));
    CKAVOPosition pt;
    ASSERT_TRUE(
        CKAVOCurveAlgorithm::IntersectTwoSeg(s1, s2, pt, KAVO_EXTEND_NONE, KAVO_EXTEND_NONE, kTol));
    // The 1e-12 tolerance is what makes this check meaningful: it tells x = 10 + 1e-7 from x = 10,
    // so the point must be the true crossing and not one snapped to the segment's end.
    ExpectNear(pt, P(10 + 1e-7, 0), 1e-12);
    // Now the gap is 1e-4, a hundred times kTol, and the crossing must be refused.
    const CKAVOLineSegment s3(P(10 + 1e-4, -5), P(10 + 1e-4, 5));
    EXPECT_FALSE(
        CKAVOCurveAlgorithm::IntersectTwoSeg(s1, s3, pt, KAVO_EXTEND_NONE, KAVO_EXTEND_NONE, kTol));
}

struct SegArcCase {
    const char* name;
    CKAVOLineSegment seg;
    // The arc of radius 5 about `centre` from a0 to a1 degrees.
    CKAVOPosition centre;
    // Angles are given counter-clockwise with a0 below a1, whichever sense the arc is later built
    // in.
    double a0;
    double a1;
    std::vector<Candidate> candidates;  // accept1 for the segment, accept2 for the arc
};

TEST(CurveIntersection, SegmentAndArcUnderEveryExtensionRuleInBothSenses) {
    const CKAVOPosition o = P(0, 0);
    // The line y = 3 meets the circle of radius 5 at x = ±4, as 25 - 9 = 16. In the off-centre
    // case x = 2 is 3 left of the centre (5, 1), so y = 1 ± 4. A tangent line has a single
    // candidate, not a doubled one. A segment that pierces the plane can hit only where it passes
    // through, so (0, 1) inside the circle gives nothing.
    const SegArcCase cases[] = {
        {"through the arc",
         {P(-10, 3), P(10, 3)},
         o,
         0,
         180,
         {{P(-4, 3), kAll, kAll}, {P(4, 3), kAll, kAll}}},
        {"through the circle off the arc",
         {P(-10, -3), P(10, -3)},
         o,
         0,
         180,
         {{P(-4, -3), kAll, kWholeCircle}, {P(4, -3), kAll, kWholeCircle}}},
        {"ending inside the circle",
         {P(0, 3), P(10, 3)},
         o,
         0,
         180,
         {{P(-4, 3), kPastBegin, kAll}, {P(4, 3), kAll, kAll}}},
        {"short of the circle",
         {P(-10, 3), P(-7, 3)},
         o,
         0,
         180,
         {{P(-4, 3), kPastEnd, kAll}, {P(4, 3), kPastEnd, kAll}}},
        {"one crossing on the arc, one off it",
         {P(-10, 3), P(10, 3)},
         o,
         0,
         90,
         {{P(-4, 3), kAll, kWholeCircle}, {P(4, 3), kAll, kAll}}},
        {"tangent on the arc", {P(-10, 5), P(10, 5)}, o, 0, 180, {{P(0, 5), kAll, kAll}}},
        {"tangent off the arc",
         {P(-10, -5), P(10, -5)},
         o,
         0,
         180,
         {{P(0, -5), kAll, kWholeCircle}}},
        {"touching at the arc's ends",
         {P(5, 0), P(10, 0)},
         o,
         0,
         180,
         {{P(5, 0), kAll, kAll}, {P(-5, 0), kPastBegin, kAll}}},
        {"piercing the plane on the arc",
         {P(0, 5, -1), P(0, 5, 1)},
         o,
         0,
         180,
         {{P(0, 5), kAll, kAll}}},
        {"piercing the plane inside the circle", {P(0, 1, -1), P(0, 1, 1)}, o, 0, 180, {}},
        {"parallel to the plane off it", {P(-10, 3, 1), P(10, 3, 1)}, o, 0, 180, {}},
        {"disjoint", {P(-10, 8), P(10, 8)}, o, 0, 180, {}},
        {"off-centre circle",
         {P(2, -10), P(2, 10)},
         P(5, 1),
         90,
         270,
         {{P(2, 5), kAll, kAll}, {P(2, -3), kAll, kAll}}},
    };
    for (const SegArcCase& c : cases) {
        // One candidate list serves both senses because the arc masks used, kAll and kWholeCircle,
        // treat types 1 and 2 alike. A mask such as kPastEnd for the arc would need swapping when
        // begin and end change places.
        for (const bool clockwise : {false, true}) {
            const CKAVOBoundArc arc = Arc(c.centre, 5.0, c.a0, c.a1, clockwise);
            for (int t1 = 0; t1 < 4; ++t1) {
                for (int t2 = 0; t2 < 4; ++t2) {
                    SCOPED_TRACE(Trace(c.name, t1, t2, clockwise ? " (cw)" : " (ccw)"));
                    CKAVOPosition p1;
                    CKAVOPosition p2;
                    int n = CKAVOCurveAlgorithm::IntersectSegArc(c.seg, arc, p1, p2, kTypes[t1],
                                                                 kTypes[t2], kTol);
                    ExpectAnswer(n, p1, p2, c.candidates, t1, t2);
                    // Arc first: the dispatcher swaps the types with the curves.
                    n = CKAVOCurveAlgorithm::IntersectTwoCurve(&arc, &c.seg, p1, p2, kTypes[t2],
                                                               kTypes[t1], kTol);
                    // Although the arc was passed first, accept1 still belongs to the segment, so
                    // t1 and t2 keep their order here.
                    ExpectAnswer(n, p1, p2, c.candidates, t1, t2);
                }
            }
        }
    }
}

// The first arc is c1, r1, a0, a1 and the second c2, r2, b0, b1, with angles in degrees. In the
// candidates, accept1 goes with the first arc and accept2 with the second.
struct ArcArcCase {
    const char* name;
    CKAVOPosition c1;
    double r1;
    double a0;
    double a1;
    CKAVOPosition c2;
    double r2;
    double b0;
    double b1;
    std::vector<Candidate> candidates;
};

TEST(CurveIntersection, TwoArcsUnderEveryExtensionRuleInBothSenses) {
    const CKAVOPosition o = P(0, 0);
    // For centres 6 apart and radii 5, the common chord is at x = 3 with y = ±4. Circles touch
    // outside when the distance equals the sum of the radii (10 = 5 + 5) and inside when it equals
    // the difference (2 = 5 - 3), giving one point each. Coincident circles share endless points
    // and are expected to report none.
    const ArcArcCase cases[] = {
        {"crossing on both",
         o,
         5,
         0,
         180,
         P(6, 0),
         5,
         0,
         180,
         {{P(3, 4), kAll, kAll}, {P(3, -4), kWholeCircle, kWholeCircle}}},
        {"crossing, each point on one arc",
         o,
         5,
         0,
         180,
         P(6, 0),
         5,
         180,
         360,
         {{P(3, 4), kAll, kWholeCircle}, {P(3, -4), kWholeCircle, kAll}}},
        {"touching outside at both ends",
         o,
         5,
         0,
         180,
         P(10, 0),
         5,
         0,
         180,
         {{P(5, 0), kAll, kAll}}},
        {"touching outside in the middles",
         o,
         5,
         0,
         180,
         P(0, 10),
         5,
         180,
         360,
         {{P(0, 5), kAll, kAll}}},
        {"touching inside", o, 5, 0, 180, P(2, 0), 3, 270, 360, {{P(5, 0), kAll, kAll}}},
        {"touching inside off the second arc",
         o,
         5,
         0,
         180,
         P(2, 0),
         3,
         90,
         270,
         {{P(5, 0), kAll, kWholeCircle}}},
        {"concentric", o, 5, 0, 180, o, 3, 0, 180, {}},
        {"coincident circles", o, 5, 0, 180, o, 5, 90, 300, {}},
        {"the same circle in a parallel plane", o, 5, 0, 180, P(1, 0, 2), 5, 0, 180, {}},
        {"apart", o, 5, 0, 180, P(20, 0), 5, 0, 180, {}},
        {"nested", o, 5, 0, 180, P(1, 0), 2, 0, 180, {}},
    };
    for (const ArcArcCase& c : cases) {
        // The senses vary independently, since each arc's own normal decides which way it runs and
        // two opposed normals still mean parallel planes.
        for (const bool cw1 : {false, true}) {
            for (const bool cw2 : {false, true}) {
                const CKAVOBoundArc arc1 = Arc(c.c1, c.r1, c.a0, c.a1, cw1);
                const CKAVOBoundArc arc2 = Arc(c.c2, c.r2, c.b0, c.b1, cw2);
                const char* sense =
                    cw1 ? (cw2 ? " (cw, cw)" : " (cw, ccw)") : (cw2 ? " (ccw, cw)" : " (ccw, ccw)");
                for (int t1 = 0; t1 < 4; ++t1) {
                    for (int t2 = 0; t2 < 4; ++t2) {
                        SCOPED_TRACE(Trace(c.name, t1, t2, sense));
                        CKAVOPosition p1;
                        CKAVOPosition p2;
                        // The direct call and the dispatcher are both held to the same candidates,
                        // so a mistake in passing on the types shows up separately from one in the
                        // geometry.
                        int n = CKAVOCurveAlgorithm::IntersectTwoArc(arc1, arc2, p1, p2, kTypes[t1],
                                                                     kTypes[t2], kTol);
                        ExpectAnswer(n, p1, p2, c.candidates, t1, t2);
                        n = CKAVOCurveAlgorithm::IntersectTwoCurve(&arc1, &arc2, p1, p2, kTypes[t1],
                                                                   kTypes[t2], kTol);
                        ExpectAnswer(n, p1, p2, c.candidates, t1, t2);
                    }
                }
            }
        }
    }
}

TEST(CurveIntersection, ArcsInPlanesThatAreNotParallelDoNotIntersect) {
    const CKAVOBoundArc flat = Arc(P(0, 0), 5, 0, 360, false);
    // A circle standing in the XZ plane through (5, 0, 0) and (-5, 0, 0).
    const CKAVOBoundArc upright(P(0, 0), P(5, 0), P(-5, 0), CKAVOVector(0, 1, 0));
    CKAVOPosition p1;
    CKAVOPosition p2;
    // The two circles really do share (5, 0, 0) and (-5, 0, 0), yet 0 is expected even with full
    // extension: arcs are intersected only when their planes are parallel.
    EXPECT_EQ(CKAVOCurveAlgorithm::IntersectTwoArc(flat, upright, p1, p2, KAVO_EXTEND_BOTH,
                                                   KAVO_EXTEND_BOTH, kTol),
              0);
}

TEST(CurveIntersection, OtherCurveKindsAndNullGiveNothing) {
    const CKAVOLineSegment seg(P(-10, 0), P(10, 0));
    const CKAVOEllipse ellipse;
    // Distinct starting values make it visible if a call that finds nothing still writes to its
    // output points.
    CKAVOPosition p1(7, 7, 7);
    CKAVOPosition p2(8, 8, 8);
    EXPECT_EQ(CKAVOCurveAlgorithm::IntersectTwoCurve(&seg, &ellipse, p1, p2, KAVO_EXTEND_BOTH,
                                                     KAVO_EXTEND_BOTH, kTol),
              0);
    EXPECT_EQ(CKAVOCurveAlgorithm::IntersectTwoCurve(nullptr, &seg, p1, p2, KAVO_EXTEND_BOTH,
                                                     KAVO_EXTEND_BOTH, kTol),
              0);
    // Both outputs must have survived the unsupported curve and the null one unchanged.
    ExpectNear(p1, P(7, 7, 7));
    ExpectNear(p2, P(8, 8, 8));
}

TEST(CurveIntersection, ListsGiveEveryDistinctPointOnce) {
    CKAVOLineSegment horizontal(P(0, 0), P(10, 0));
    CKAVOLineSegment vertical(P(5, -5), P(5, 5));
    // Equal start and end angles modulo 360 make the ends coincide, which stands for a full circle
    // here.
    CKAVOBoundArc circle = Arc(P(5, 0), 3, 0, 360, false);
    CKAVOLineSegment far(P(0, 20), P(10, 20));
    // Null entries in either list must be skipped without stopping the curves after them from
    // being handled.
    const std::vector<CKAVOCurve*> list1 = {&horizontal, nullptr};
    // The vertical segment is listed twice, so its crossing at (5, 0) is found twice but must be
    // kept once. Curves within one list are not intersected with each other: the vertical one also
    // cuts the circle at (5, 3) and (5, -3), and neither point is expected.
    const std::vector<CKAVOCurve*> list2 = {&vertical, nullptr, &vertical, &circle, &far};
    // The stale point must be gone afterwards, as the call replaces the contents and does not
    // append.
    std::vector<CKAVOPosition> out = {P(99, 99)};
    CKAVOCurveAlgorithm::IntersectTwoCurveAry(list1, list2, out, kTol);
    // One point from the vertical segment plus two from the circle; the far segment is parallel
    // and adds none. This must be fatal because the lines below index up to out[2].
    ASSERT_EQ(out.size(), 3u);
    // The crossing comes first because the vertical segment precedes the circle in list2.
    ExpectNear(out[0], P(5, 0));
    // The circle meets the horizontal segment at x = 2 and x = 8, in either order.
    const double lo = std::min(out[1].GetX(), out[2].GetX());
    const double hi = std::max(out[1].GetX(), out[2].GetX());
    EXPECT_NEAR(lo, 2.0, 1e-9);
    EXPECT_NEAR(hi, 8.0, 1e-9);
    EXPECT_NEAR(out[1].GetY(), 0.0, 1e-9);
    EXPECT_NEAR(out[2].GetY(), 0.0, 1e-9);

    // An empty list empties out and adds nothing.
    CKAVOCurveAlgorithm::IntersectTwoCurveAry({}, list2, out, kTol);
    // out held three points from the call before, so this also shows that the clearing happens
    // when there is nothing to intersect.
    EXPECT_TRUE(out.empty());
}

TEST(CurveIntersection, CornerWhereTheFirstContinuesAndTheSecondStartsEarly) {
    // The first curve ends at (4, 0), one unit short of the corner, and the second begins at (5,
    // 1), one unit above it. Both must be extended to meet at (5, 0).
    const CKAVOLineSegment first(P(0, 0), P(4, 0));
    const CKAVOLineSegment up(P(5, 1), P(5, 5));
    // The same points as the other upright segment but reversed, which puts the corner beyond its
    // end instead of before its begin.
    const CKAVOLineSegment down(P(5, 5), P(5, 1));
    CKAVOPosition pt;
    ASSERT_TRUE(CKAVOCurveAlgorithm::CalPtByTwoCurve(&first, &up, pt, kTol));
    ExpectNear(pt, P(5, 0));
    // The corner would lie past the end of the second curve.
    EXPECT_FALSE(CKAVOCurveAlgorithm::CalPtByTwoCurve(&first, &down, pt, kTol));
    // Nor does the first curve extend backwards.
    const CKAVOLineSegment backwards(P(4, 0), P(0, 0));
    // This segment runs towards -x, so x = 5 lies behind its begin and extending its end moves
    // away from the corner.
    EXPECT_FALSE(CKAVOCurveAlgorithm::CalPtByTwoCurve(&backwards, &up, pt, kTol));

    // Two candidates on an arc's circle: the one nearer the arc's start wins.
    const CKAVOLineSegment lead(P(-10, 0), P(-7, 0));
    // The extended lead crosses the circle at (-5, 0) and (5, 0). Counter-clockwise the arc starts
    // at (5, 0), so that one must win although (-5, 0) is much closer to the end of the lead;
    // clockwise the start, and so the answer, is (-5, 0).
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        const CKAVOBoundArc upper = Arc(P(0, 0), 5, 0, 180, clockwise);
        ASSERT_TRUE(CKAVOCurveAlgorithm::CalPtByTwoCurve(&lead, &upper, pt, kTol));
        ExpectNear(pt, clockwise ? P(-5, 0) : P(5, 0));
    }
}

TEST(CurveIntersection, ValidBoundArcThroughThreePoints) {
    CKAVOBoundArc out;
    // All three points are 5 from (1, 1). The outer two become the start and end, and the middle
    // one picks which of the two arcs between them is meant.
    ASSERT_TRUE(CKAVOCurveAlgorithm::GetValidBoundArc(P(6, 1), P(1, 6), P(-4, 1), out, kTol));
    ExpectNear(out.getCenter(), P(1, 1));
    EXPECT_NEAR(out.getRadius(), 5.0, 1e-9);
    ExpectNear(out.getStartpt(), P(6, 1));
    ExpectNear(out.getEndpt(), P(-4, 1));
    EXPECT_TRUE(out.IsPtOnCurve(P(1, 6), 1e-9));
    // (1, -4) is on the same circle but on the half opposite the middle point.
    EXPECT_FALSE(out.IsPtOnCurve(P(1, -4), 1e-9));  // not the full circle
    EXPECT_NEAR(out.getSubtend(), kPi, 1e-12);

    // Collinear or coincident points leave out as it was.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetValidBoundArc(P(0, 0), P(1, 1), P(3, 3), out, kTol));
    // These points are not collinear, but the first two are 0.5 apart and the tolerance is 1.0, so
    // they count as coincident.
    EXPECT_FALSE(CKAVOCurveAlgorithm::GetValidBoundArc(P(0, 0), P(0, 0.5), P(3, 3), out, 1.0));
    // Still the centre and radius from the successful call, after two failures.
    ExpectNear(out.getCenter(), P(1, 1));
    EXPECT_NEAR(out.getRadius(), 5.0, 1e-9);
}

TEST(CurveIntersection, TangentPointsFromAPointOutsideTheCircle) {
    const CKAVOBoundArc circle = Arc(P(0, 0), 10, 0, 360, false);
    CKAVOPosition t1;
    CKAVOPosition t2;
    ASSERT_EQ(CKAVOCurveAlgorithm::GetArcTangentPoint(P(20, 0), circle, t1, t2), 2);
    // With radius 10 and distance 20 the tangent points lie at x = 100 / 20 = 5, and their height
    // is sqrt(100 - 25), which is this value. The upper one is expected first.
    const double h = 10 * std::sqrt(3.0) / 2;
    ExpectNear(t1, P(5, h));
    ExpectNear(t2, P(5, -h));
    // Tangent: the radius is perpendicular to the line from the point.
    EXPECT_NEAR((t1 - P(0, 0)) % (t1 - P(20, 0)), 0.0, 1e-9);

    // From inside the circle there is no tangent.
    EXPECT_EQ(CKAVOCurveAlgorithm::GetArcTangentPoint(P(3, 1), circle, t1, t2), 0);
    // A point on the circle is its own tangent point, reported once.
    ASSERT_EQ(CKAVOCurveAlgorithm::GetArcTangentPoint(P(0, 10), circle, t1, t2), 1);
    ExpectNear(t1, P(0, 10));

    // Only the upper tangent point lies on an upper half arc, in both senses.
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        const CKAVOBoundArc upper = Arc(P(0, 0), 10, 0, 180, clockwise);
        ASSERT_EQ(CKAVOCurveAlgorithm::GetArcTangentPoint(P(20, 0), upper, t1, t2), 1);
        ExpectNear(t1, P(5, h));
        const CKAVOBoundArc lower = Arc(P(0, 0), 10, 180, 360, clockwise);
        // The only tangent point left on the lower arc is the second one of the full circle, yet
        // it must arrive in t1, so callers can read the first output whenever the count is 1.
        ASSERT_EQ(CKAVOCurveAlgorithm::GetArcTangentPoint(P(20, 0), lower, t1, t2), 1);
        ExpectNear(t1, P(5, -h));
    }
}

TEST(CurveClosestPoint, SegmentHonoursTheExtensionRule) {
    const CKAVOLineSegment seg(P(0, 0), P(10, 0));
    struct Case {
        CKAVOPosition pt;
        // Types 1 and 3 let the foot run past the begin and types 2 and 3 past the end; otherwise
        // it is clamped to that end. For (-5, 3) the foot is x = -5, kept by types 1 and 3 and
        // pulled to (0, 0) by 0 and 2. For (4, 7, 2) the foot is inside the segment, so the type
        // makes no difference.
        CKAVOPosition expected[4];  // by extension type
    } const cases[] = {
        {P(-5, 3), {P(0, 0), P(-5, 0), P(0, 0), P(-5, 0)}},
        {P(15, -2), {P(10, 0), P(10, 0), P(15, 0), P(15, 0)}},
        {P(4, 7, 2), {P(4, 0), P(4, 0), P(4, 0), P(4, 0)}},
    };
    for (const Case& c : cases) {
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(t);
            ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(c.pt, &seg, kTypes[t]),
                       c.expected[t]);
        }
    }
}

TEST(CurveClosestPoint, ArcGivesTheCirclePointOrTheNearerEnd) {
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "cw" : "ccw");
        // A quarter arc of radius 10 from 0 to 90 degrees.
        const CKAVOBoundArc arc = Arc(P(0, 0), 10, 0, 90, clockwise);
        // Coordinate of the arc's middle at 45 degrees, about 7.07 in both x and y.
        const double m = 10 / std::sqrt(2.0);
        // Inside the circle, in line with the middle; above the plane too.
        ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(2, 2), &arc, KAVO_EXTEND_NONE),
                   P(m, m));
        ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(20, 20, 4), &arc, KAVO_EXTEND_NONE),
                   P(m, m));
        // In line with the gap, nearer the end at 90 degrees.
        ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(-1, 2), &arc, KAVO_EXTEND_NONE),
                   P(0, 10));
        // Length of (-1, 2), used to scale it onto the circle. The point lies at about 117
        // degrees, past the arc's end at 90, so without extension that end answers. Extending only
        // the begin gives the circle point in both senses, since any extension opens the full
        // circle.
        const double s = std::sqrt(5.0);
        ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(-1, 2), &arc, KAVO_EXTEND_BEGIN),
                   P(-10 / s, 20 / s));
        // Nearer the end at 0 degrees.
        ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(3, -1), &arc, KAVO_EXTEND_NONE),
                   P(10, 0));
        // On the axis every circle point is as near: the arc's start answers, under every type.
        for (int t = 0; t < 4; ++t) {
            // Projection onto the circle has no direction from here, so the fallback depends on
            // the sense: (10, 0) counter-clockwise and (0, 10) clockwise.
            ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(0, 0, 3), &arc, kTypes[t]),
                       arc.getStartpt());
        }
    }
    // A curve kind that is neither segment nor arc gets the origin as its answer, as does a null
    // curve. The origin is thus no proof of a real closest point.
    const CKAVOEllipse ellipse;
    ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(3, 3), &ellipse, KAVO_EXTEND_BOTH),
               CKAVOPosition::OriginPt);
    ExpectNear(CKAVOCurveAlgorithm::GetClosePtOnCurveByEx(P(3, 3), nullptr, KAVO_EXTEND_BOTH),
               CKAVOPosition::OriginPt);
}

}  // namespace
