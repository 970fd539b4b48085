// The toolbox's geometric routines against hand computation: offsets of squares, slots and
// L-shapes, arc projections onto inclined planes, triangulations, curves broken at crossings and
// closest points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "kernel/api_facet.h"
#include "tests/realbody/realbody_fixture.h"

namespace {

using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOCircle;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPlane;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using P = CKAVOPosition;

// The normal Poly uses when none is given. The sign of an offset distance and of a bulge is read
// against the normal, so a loop that runs counter-clockwise in z = 0 grows with positive offsets
// under kUp.
const CKAVOVector kUp(0, 0, 1);
const CKAVOVector kDown(0, 0, -1);

double Dist(const P& a, const P& b) {
    return std::sqrt((a.GetX() - b.GetX()) * (a.GetX() - b.GetX()) +
                     (a.GetY() - b.GetY()) * (a.GetY() - b.GetY()) +
                     (a.GetZ() - b.GetZ()) * (a.GetZ() - b.GetZ()));
}

// bulges[i] shapes the span from point i to the next one, and on a closed loop the last bulge
// shapes the closing span. A list shorter than pts is filled up with 0, so {} means straight spans
// throughout. A bulge of 1 is a half circle that runs counter-clockwise about the normal.
CKAVOPolyline Poly(const std::vector<P>& pts, const std::vector<double>& bulges, bool closed,
                   const CKAVOVector& n = kUp) {
    CKAVOPolyline p;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        p.AddPoint(pts[i], i < bulges.size() ? bulges[i] : 0.0);
    }
    p.SetClosedFlag(closed);
    p.SetNormal(n);
    return p;
}

// The static helpers compare polylines and measure areas. An ASSERT in one of them ends only that
// helper, so the calling test carries on with its next statement after such a failure.
class AcisToolGeometryTest : public RealBodyTest {
  public:
    // The result's points and bulges equal the wanted ones up to where a closed loop starts.
    static void ExpectLoop(const CKAVOPolyline& got, const std::vector<P>& pts,
                           const std::vector<double>& bulges) {
        // ASSERT guards the sizes because the loops below index both sequences by the same count.
        // bulges needs as many entries as pts, since nothing is filled in here.
        ASSERT_TRUE(got.GetClosedFlag());
        ASSERT_EQ(got.GetPoints().size(), pts.size());
        std::size_t shift = 0;
        // Finds the wanted point at which the result starts. If the result begins at pts[2] of
        // four, shift is 2, and result points 0, 1, 2, 3 are compared with wanted points 2, 3, 0,
        // 1. The running direction has to agree, because only the start is free.
        while (shift < pts.size() && Dist(got.GetPointAt(0), pts[shift]) > 1e-6) {
            ++shift;
        }
        ASSERT_LT(shift, pts.size()) << "start point not among the wanted points";
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const std::size_t k = (i + shift) % pts.size();
            const auto ui = static_cast<unsigned>(i);
            EXPECT_LT(Dist(got.GetPointAt(ui), pts[k]), 1e-6) << i;
            EXPECT_NEAR(got.GetBulgeAt(ui), bulges[k], 1e-9) << i;
        }
    }
    // An open polyline has a fixed start, so points are compared index by index without a shift.
    // The bulge of the last point is compared too, although no span follows it.
    static void ExpectOpen(const CKAVOPolyline& got, const std::vector<P>& pts,
                           const std::vector<double>& bulges) {
        EXPECT_FALSE(got.GetClosedFlag());
        ASSERT_EQ(got.GetPoints().size(), pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto ui = static_cast<unsigned>(i);
            EXPECT_LT(Dist(got.GetPointAt(ui), pts[i]), 1e-6) << i;
            EXPECT_NEAR(got.GetBulgeAt(ui), bulges[i], 1e-9) << i;
        }
    }
    // Measures through a temporary wire body, which has to be deleted here because nobody else
    // holds it. The checks are EXPECT and not ASSERT, since ASSERT cannot be used in a function
    // that returns a value. The start value of -1 cannot be mistaken for a real area.
    static double PolylineArea(const CKAVOPolyline& p) {
        BODY* w = CRLAcisTool::CreateWireByPolyline(&p);
        EXPECT_NE(w, nullptr);
        double a = -1.0;
        EXPECT_TRUE(CRLAcisTool::GetWireArea(w, a));
        CRLAcisTool::DeleteEntity(w);
        return a;
    }
};

// ---------------------------------------------------------------------------------------------
// Offsets

TEST_F(AcisToolGeometryTest, SquareOffsetsGrowOrShrinkByTheSideRule) {
    const std::vector<P> sq = {P(0, 0, 0), P(10, 0, 0), P(10, 10, 0), P(0, 10, 0)};
    // Each side moves by 1 along its own perpendicular and neighbouring sides are extended until
    // they meet, so the corner (0, 0) goes to (-1, -1) and not to a rounded corner.
    const std::vector<P> out = {P(-1, -1, 0), P(11, -1, 0), P(11, 11, 0), P(-1, 11, 0)};
    const std::vector<P> in = {P(1, 1, 0), P(9, 1, 0), P(9, 9, 0), P(1, 9, 0)};
    struct Case {
        CKAVOVector n;
        double d;
        const std::vector<P>* want;
    };
    // Counter-clockwise about +z: positive grows. Seen against -z the same loop turns clockwise.
    const Case cases[] = {
        {kUp, 1.0, &out}, {kUp, -1.0, &in}, {kDown, 1.0, &in}, {kDown, -1.0, &out}};
    // Turning the normal over has the same effect as changing the sign of the distance: kDown with
    // 1.0 must give the same small square as kUp with -1.0. The result also has to carry the
    // normal of its input, or its later offsets would go the other way.
    for (const Case& c : cases) {
        CKAVOPolyline result;
        ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(c.d, result, Poly(sq, {}, true, c.n)));
        ExpectLoop(result, *c.want, {0, 0, 0, 0});
        EXPECT_EQ(result.GetNormal(), c.n);
    }
}

TEST_F(AcisToolGeometryTest, SlotOffsetsKeepTheirArcsWithBulgesSignedAgainstTheNormal) {
    // Straight sides 10 long, half circles of radius 2 at the ends, counter-clockwise about +z.
    const std::vector<P> slot = {P(0, 0, 0), P(10, 0, 0), P(10, 4, 0), P(0, 4, 0)};
    CKAVOPolyline grown;
    ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(1.0, grown, Poly(slot, {0, 1, 0, 1}, true)));
    // The offset arcs share the centres of the old ones and keep their angle, so the bulges stay 1
    // while the radius goes from 2 to 3.
    ExpectLoop(grown, {P(0, -1, 0), P(10, -1, 0), P(10, 5, 0), P(0, 5, 0)}, {0, 1, 0, 1});
    // The rectangle between the arcs is 10 by 6, which gives 60, and the two half circles of
    // radius 3 add 9 pi.
    EXPECT_NEAR(PolylineArea(grown), 2 * 3 * 10 + kPi * 9, 1e-6);

    // The same slot described against -z (its arcs then have bulge -1): a positive offset
    // shrinks it, and the offset arcs, running counter-clockwise about +z, get negative bulges.
    CKAVOPolyline shrunk;
    ASSERT_TRUE(
        CRLAcisTool::GetOffsetPolyline(1.0, shrunk, Poly(slot, {0, -1, 0, -1}, true, kDown)));
    ExpectLoop(shrunk, {P(0, 1, 0), P(10, 1, 0), P(10, 3, 0), P(0, 3, 0)}, {0, -1, 0, -1});
    // With the radius down to 1 the rectangle is 10 by 2 and the two half circles make up one
    // circle of area pi.
    EXPECT_NEAR(PolylineArea(shrunk), 2 * 1 * 10 + kPi, 1e-6);
}

TEST_F(AcisToolGeometryTest, LShapeOffsetsAreMitred) {
    // Area 300, perimeter 80; a mitred offset by d has area 300 + 80 d + 4 d^2 (five convex
    // corners gain d^2 each, the concave one loses d^2).
    const CKAVOPolyline L = Poly(
        {P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(10, 10, 0), P(10, 20, 0), P(0, 20, 0)}, {}, true);
    // By the formula, d = 2 gives 300 + 160 + 16 = 476 and d = -2 gives 300 - 160 + 16 = 156. The
    // count of six points shows that no corner was rounded or cut off.
    for (const double d : {2.0, -2.0}) {
        CKAVOPolyline result;
        ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(d, result, L));
        EXPECT_EQ(result.GetPoints().size(), 6u);
        EXPECT_NEAR(PolylineArea(result), 300 + 80 * d + 4 * d * d, 1e-6) << d;
    }
}

// Without a closing span, the first and last points move square to their own span, and only the
// inner corner is mitred.
TEST_F(AcisToolGeometryTest, OpenOffsetsEndWithTheirLastPoint) {
    CKAVOPolyline result;
    const CKAVOPolyline L = Poly({P(0, 0, 0), P(10, 0, 0), P(10, 10, 0)}, {}, false);
    ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(1.0, result, L));
    // A positive distance lies to the right of the direction of travel when seen against the
    // normal: the span along +x moves to y = -1, the one along +y to x = 11, and they meet at (11,
    // -1).
    ExpectOpen(result, {P(0, -1, 0), P(11, -1, 0), P(11, 10, 0)}, {0, 0, 0});
    // A straight span turning into a half circle of radius 2, offset towards its centre.
    const CKAVOPolyline hook = Poly({P(0, 0, 0), P(10, 0, 0), P(10, 4, 0)}, {0, 1, 0}, false);
    ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(-1.0, result, hook));
    // The half circle about (10, 2) shrinks from radius 2 to 1, so its ends move from y = 0 and 4
    // to y = 1 and 3. The same result object is used again, so this also shows that a call
    // replaces the old points and does not append to them.
    ExpectOpen(result, {P(0, 1, 0), P(10, 1, 0), P(10, 3, 0)}, {0, 1, 0});
}

TEST_F(AcisToolGeometryTest, OffsetPastTheInnerRadiusFails) {
    // A circle of radius 1 (two half-circle spans): outwards by 1 it has radius 2, inwards by
    // 1.5 it vanishes.
    const CKAVOPolyline circle = Poly({P(1, 0, 0), P(-1, 0, 0)}, {1, 1}, true);
    CKAVOPolyline result;
    ASSERT_TRUE(CRLAcisTool::GetOffsetPolyline(1.0, result, circle));
    ASSERT_EQ(result.GetPoints().size(), 2u);
    EXPECT_TRUE(result.GetClosedFlag());
    // The points are checked by their distance from the centre only, which leaves open where on
    // the circle the result starts.
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_NEAR(Dist(result.GetPointAt(i), P(0, 0, 0)), 2.0, 1e-9);
        EXPECT_NEAR(result.GetBulgeAt(i), 1.0, 1e-9);
    }
    EXPECT_NEAR(PolylineArea(result), 4 * kPi, 1e-6);
    EXPECT_FALSE(CRLAcisTool::GetOffsetPolyline(-1.5, result, circle));
    // result still held the circle of radius 2 from the call before, so an empty, open polyline
    // here shows that an offset that fails in the geometry clears its output.
    EXPECT_TRUE(result.GetPoints().empty());
    EXPECT_FALSE(result.GetClosedFlag());
}

TEST_F(AcisToolGeometryTest, OffsetOfOnePointLeavesTheResultAlone) {
    // The result is filled beforehand so that a change would show. Input with too few points is
    // turned down before the output is touched, unlike the vanished circle above, which empties
    // it.
    CKAVOPolyline result = Poly({P(7, 7, 7), P(8, 8, 8)}, {0.5, 0}, true);
    EXPECT_FALSE(CRLAcisTool::GetOffsetPolyline(1.0, result, Poly({P(0, 0, 0)}, {}, false)));
    ASSERT_EQ(result.GetPoints().size(), 2u);
    EXPECT_EQ(result.GetPointAt(0), P(7, 7, 7));
    EXPECT_TRUE(result.GetClosedFlag());
}

// ---------------------------------------------------------------------------------------------
// Arc projection

TEST_F(AcisToolGeometryTest, ArcProjectionOntoAnInclinedPlaneLiesOnTheEllipse) {
    // The quarter circle of radius 2 about the origin in z = 0, projected along z onto the plane
    // z = x tan(t) through the origin: every sample is straight above the circle and on the plane.
    const double t = 0.5;
    const CKAVOBoundArc arc(P(0, 0, 0), P(2, 0, 0), P(0, 2, 0), kUp);
    // Points of the plane satisfy -x sin(t) + z cos(t) = 0, which is z = x tan(t).
    const CKAVOPlane plane(P(0, 0, 0), CKAVOVector(-std::sin(t), 0, std::cos(t)));
    // The entry put in first must survive, because the projection appends its samples to the
    // vector and does not clear it.
    std::vector<P> out = {P(9, 9, 9)};
    ASSERT_TRUE(CRLAcisTool::ProjArcToPlaneByDir(&arc, kUp, &plane, out));
    // 50 steps give 51 samples, as both ends of the arc are included.
    ASSERT_EQ(out.size(), 1u + 51u);  // short arc: 50 steps
    EXPECT_EQ(out.front(), P(9, 9, 9));
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_NEAR(std::hypot(out[i].GetX(), out[i].GetY()), 2.0, 1e-9) << i;
        EXPECT_NEAR(out[i].GetZ(), out[i].GetX() * std::tan(t), 1e-9) << i;
    }
    // Samples run from the arc's start to its end: (2, 0, 0) is lifted to z = 2 tan(t), while (0,
    // 2, 0) already lies on the plane.
    EXPECT_LT(Dist(out[1], P(2, 0, 2 * std::tan(t))), 1e-9);
    EXPECT_LT(Dist(out.back(), P(0, 2, 0)), 1e-9);

    // Along an oblique direction onto z = 0: the half circle of radius 6000 in the plane y = 0
    // casts a half ellipse with semi-axes 6000 and 4500; its length (far above 30 * 500) caps the
    // samples at 501.
    const CKAVOBoundArc big(P(0, 0, 9000), P(6000, 0, 9000), P(-6000, 0, 9000),
                            CKAVOVector(0, -1, 0));
    const CKAVOPlane ground(P(0, 0, 0), kUp);
    // A drop of 0.8 goes with a shift of 0.6 in y, so heights are scaled by 0.75 on the ground.
    // That turns the radius of 6000 into the semi-axis of 4500.
    const CKAVOVector dir(0, 0.6, -0.8);
    std::vector<P> shadow;
    ASSERT_TRUE(CRLAcisTool::ProjArcToPlaneByDir(&big, dir, &ground, shadow));
    ASSERT_EQ(shadow.size(), 501u);
    for (const P& q : shadow) {
        // Back along dir to the arc's plane y = 0: a point of the circle.
        const double s = -q.GetY() / dir.GetY();
        const P back(q.GetX() + s * dir.GetX(), 0.0, q.GetZ() + s * dir.GetZ());
        EXPECT_NEAR(q.GetZ(), 0.0, 1e-6);
        EXPECT_NEAR(Dist(back, P(0, 0, 9000)), 6000.0, 1e-6);
    }
}

TEST_F(AcisToolGeometryTest, ArcProjectionAlongThePlaneFails) {
    const CKAVOBoundArc arc(P(0, 0, 0), P(2, 0, 0), P(0, 2, 0), kUp);
    const CKAVOPlane plane(P(0, 0, 0), kUp);
    std::vector<P> out;
    // A direction lying in the plane never reaches it, and a zero direction leads nowhere. Null
    // arguments are refused with false as well.
    EXPECT_FALSE(CRLAcisTool::ProjArcToPlaneByDir(&arc, CKAVOVector(1, 0, 0), &plane, out));
    EXPECT_FALSE(CRLAcisTool::ProjArcToPlaneByDir(&arc, CKAVOVector(0, 0, 0), &plane, out));
    EXPECT_FALSE(CRLAcisTool::ProjArcToPlaneByDir(nullptr, kUp, &plane, out));
    EXPECT_FALSE(CRLAcisTool::ProjArcToPlaneByDir(&arc, kUp, nullptr, out));
    // A plane at a position that is not a number receives no curve.
    const CKAVOPlane lost(P(std::nan(""), 0, 0), CKAVOVector(0, 1, 1));
    EXPECT_FALSE(CRLAcisTool::ProjArcToPlaneByDir(&arc, kUp, &lost, out));
    // Checked once after all the refused calls: none of them may leave samples behind.
    EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------------------------------------
// Closest point of a segment to a line

TEST_F(AcisToolGeometryTest, ClosePointOnSegmentToLine) {
    const CKAVOLineSegment seg(P(0, 0, 0), P(10, 0, 0));
    struct Case {
        const char* what;
        const CKAVOLineSegment* seg;
        P linePt;
        CKAVOVector dir;
        P want;
    };
    // Start and end coincide, so this segment has no direction to divide by, and its one point is
    // the only possible answer.
    const CKAVOLineSegment dot(P(2, 2, 2), P(2, 2, 2));
    // The line counts as a ray from linePt. In "skew" the point (3 + t, 5, 1 - t) is nearest to
    // the x axis at t = 1, giving x = 4. With the direction reversed that place lies behind the
    // start, so t stays 0 and x = 3. Results beyond the segment are clamped to its end; for a
    // parallel or zero direction the foot of linePt is taken; a null segment yields the origin.
    const Case cases[] = {
        {"skew", &seg, P(3, 5, 1), CKAVOVector(1, 0, -1), P(4, 0, 0)},
        {"skew, ray pointing away", &seg, P(3, 5, 1), CKAVOVector(-1, 0, 1), P(3, 0, 0)},
        {"past the end", &seg, P(20, 1, 0), CKAVOVector(0, 0, 1), P(10, 0, 0)},
        {"zero-length segment", &dot, P(0, 0, 0), CKAVOVector(1, 0, 0), P(2, 2, 2)},
        {"zero direction", &seg, P(6, 3, 3), CKAVOVector(0, 0, 0), P(6, 0, 0)},
        {"parallel", &seg, P(2.5, 3, 0), CKAVOVector(1, 0, 0), P(2.5, 0, 0)},
        {"null segment", nullptr, P(1, 1, 1), CKAVOVector(1, 0, 0), P(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const P got = CRLAcisTool::GetClosePtOnSegmentToLine(c.seg, c.linePt, c.dir);
        EXPECT_LT(Dist(got, c.want), 1e-12) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------
// Triangulation

double Shoelace(const std::vector<P>& pts) {
    // The area is signed: positive for a counter-clockwise loop in z = 0, negative for a clockwise
    // one. z is ignored, and the modulo joins the last point to the first. The callers take the
    // absolute value because they accept both directions.
    double a = 0.0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const P& p = pts[i];
        const P& q = pts[(i + 1) % pts.size()];
        a += p.GetX() * q.GetY() - q.GetX() * p.GetY();
    }
    return a / 2.0;
}

bool InsidePolygon(const P& q, const std::vector<P>& pts) {
    // Counts how often a ray from q towards +x crosses the outline; an odd count means inside.
    // This works for concave polygons and for both running directions.
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const P& a = pts[i];
        const P& b = pts[j];
        // An edge counts only if exactly one of its ends is above q. A vertex at the height of q
        // is therefore not counted twice, and a horizontal edge is skipped, which also keeps the
        // division below from having a zero divisor.
        if ((a.GetY() > q.GetY()) != (b.GetY() > q.GetY()) &&
            q.GetX() <
                (b.GetX() - a.GetX()) * (q.GetY() - a.GetY()) / (b.GetY() - a.GetY()) + a.GetX()) {
            in = !in;
        }
    }
    return in;
}

// Maps a mesh node back to the polygon corner at the same place, since node numbers need not
// follow the polygon's order. The answer -1 marks a node that is no corner.
int PolygonIndex(const P& p, const std::vector<P>& pts) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (Dist(p, pts[i]) < 1e-9) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Triangle areas add up to the polygon's, every triangle lies inside it, and the outline flags
// are true on each side of the polygon exactly once and nowhere else.
void ExpectExactTriangulation(const std::vector<P>& pts, const std::string& what) {
    std::vector<P> nodes;
    // Each face lists its corners as a node index and a flag, where the flag of corner k belongs
    // to the edge from k to the next corner, wrapping round at the third.
    std::vector<std::vector<std::pair<int, bool>>> faces;
    ASSERT_TRUE(CRLAcisTool::TriangulatePolygon(pts, &nodes, &faces)) << what;
    double sum = 0.0;
    std::set<std::pair<int, int>> outline;
    for (const auto& f : faces) {
        ASSERT_EQ(f.size(), 3u) << what;
        std::vector<P> tri;
        for (const auto& e : f) {
            // The cast turns a negative index into a huge one, so this single test rejects indices
            // on both sides of the range.
            ASSERT_LT(static_cast<std::size_t>(e.first), nodes.size());
            tri.push_back(nodes[static_cast<std::size_t>(e.first)]);
        }
        const double a = Shoelace(tri);
        EXPECT_GT(std::fabs(a), 0.0) << what;
        sum += std::fabs(a);
        // The area sum alone could hide a triangle outside the polygon that makes up for a gap
        // inside. A triangle bridging a notch of a concave outline can be caught by its centroid.
        const P centroid((tri[0].GetX() + tri[1].GetX() + tri[2].GetX()) / 3,
                         (tri[0].GetY() + tri[1].GetY() + tri[2].GetY()) / 3, 0.0);
        EXPECT_TRUE(InsidePolygon(centroid, pts)) << what;
        for (std::size_t k = 0; k < 3; ++k) {
            // Unflagged edges are skipped before the lookup, because they may end at nodes that
            // are no polygon corners.
            if (!f[k].second) {
                continue;
            }
            const int from = PolygonIndex(tri[k], pts);
            const int to = PolygonIndex(tri[(k + 1) % 3], pts);
            ASSERT_GE(from, 0) << what;
            ASSERT_GE(to, 0) << what;
            // The smaller index goes first, so an edge is the same entry whichever way its
            // triangle runs. insert reports false for a repeat, which catches a side flagged in
            // two triangles.
            EXPECT_TRUE(outline.insert(std::minmax(from, to)).second) << what;
        }
    }
    const double area = std::fabs(Shoelace(pts));
    EXPECT_NEAR(sum, area, 1e-9 * std::max(1.0, area)) << what;
    const int n = static_cast<int>(pts.size());
    // With as many entries as the polygon has sides and every side found below, no inner edge can
    // have been flagged.
    ASSERT_EQ(outline.size(), pts.size()) << what;
    for (int i = 0; i < n; ++i) {
        // The closing side is covered by the modulo: side 5 of six points becomes the pair (0, 5).
        // minmax returns references, one of them to a temporary, so the pair has to be turned into
        // values within this expression, as count does here.
        EXPECT_EQ(outline.count(std::minmax(i, (i + 1) % n)), 1u) << what << " side " << i;
    }
}

TEST_F(AcisToolGeometryTest, TriangulationsCoverThePolygonAndFlagItsSides) {
    struct Case {
        const char* what;
        std::vector<P> pts;  // counter-clockwise in z = 0
    };
    // In the case with collinear points, every point has to remain a triangle corner and each
    // short piece of a straight side is flagged on its own: nine points, nine flagged edges.
    const Case cases[] = {
        {"convex quadrilateral", {P(0, 0, 0), P(4, 0, 0), P(5, 3, 0), P(0, 2, 0)}},
        {"concave arrow", {P(0, 0, 0), P(10, 5, 0), P(0, 10, 0), P(3, 5, 0)}},
        {"L-shape",
         {P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(10, 10, 0), P(10, 20, 0), P(0, 20, 0)}},
        {"collinear points on the sides",
         {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(3, 0, 0), P(3, 1.5, 0), P(3, 3, 0), P(1.5, 3, 0),
          P(0, 3, 0), P(0, 1, 0)}},
    };
    for (const Case& c : cases) {
        ExpectExactTriangulation(c.pts, c.what);
        // The same outline run clockwise must be covered just as exactly, so callers need not
        // orient their points first.
        std::vector<P> reversed(c.pts.rbegin(), c.pts.rend());
        ExpectExactTriangulation(reversed, std::string(c.what) + ", clockwise");
    }
}

TEST_F(AcisToolGeometryTest, LargePolygonsTriangulateExactly) {
    constexpr double kPi = 3.14159265358979323846;
    std::vector<P> star;
    for (int i = 0; i < 600; ++i) {
        const double a = 2 * kPi * i / 600;
        // Alternating radii give 300 tips and 300 notches, so every second corner is concave.
        const double r = i % 2 == 0 ? 100.0 : 60.0;
        star.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
    }
    ExpectExactTriangulation(star, "star of 600 points");
    // A comb: 100 teeth of width 1 and height 10 on a bar of height 1.
    std::vector<P> comb{P(0, -1, 0), P(199, -1, 0)};
    // Teeth are added from right to left to keep the outline counter-clockwise. Tooth 99 adds
    // (199, 10), (198, 10), (198, 0), (197, 0). Tooth 0 needs no foot points, as the closing side
    // runs from (0, 10) straight down to (0, -1). That makes 2 + 200 + 198 = 400 points.
    for (int t = 99; t >= 0; --t) {
        comb.emplace_back(2 * t + 1, 10, 0);
        comb.emplace_back(2 * t, 10, 0);
        if (t > 0) {
            comb.emplace_back(2 * t, 0, 0);
            comb.emplace_back(2 * t - 1, 0, 0);
        }
    }
    ExpectExactTriangulation(comb, "comb");
    // A square with 40 points on every side, all of them nodes of the triangulation.
    std::vector<P> dense;
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < 40; ++k) {
            // Steps of 0.25 from 0 to 9.75. The value 10 is left out because that corner is the
            // first point of the next side, and a polygon with repeated points would have a side
            // of length zero.
            const double t = k / 40.0 * 10.0;
            const double xy[4][2] = {{t, 0}, {10, t}, {10 - t, 10}, {0, 10 - t}};
            dense.emplace_back(xy[side][0], xy[side][1], 0.0);
        }
    }
    ExpectExactTriangulation(dense, "square with collinear points");
}

TEST_F(AcisToolGeometryTest, TriangulationRefusesWhatCannotBeCovered) {
    std::vector<P> nodes;
    std::vector<std::vector<std::pair<int, bool>>> faces;
    // Two points enclose nothing, three points on one line have no area, and a null output leaves
    // no place for the nodes.
    EXPECT_FALSE(CRLAcisTool::TriangulatePolygon({P(0, 0, 0), P(1, 0, 0)}, &nodes, &faces));
    EXPECT_FALSE(
        CRLAcisTool::TriangulatePolygon({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)}, &nodes, &faces));
    EXPECT_FALSE(CRLAcisTool::TriangulatePolygon(square(0, 0, 1, 1), nullptr, &faces));
    // The mesh manager in place before is back afterwards.
    MESH_MANAGER* mm = nullptr;
    // This first look follows the refused calls and the second one a successful call, so neither
    // outcome may leave a mesh manager installed.
    api_get_mesh_manager(mm);
    EXPECT_EQ(mm, nullptr);
    ASSERT_TRUE(CRLAcisTool::TriangulatePolygon(square(0, 0, 1, 1), &nodes, &faces));
    api_get_mesh_manager(mm);
    EXPECT_EQ(mm, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Breaking curves

struct Owned {
    // Holds curves that the test has to delete, inputs as well as the pieces handed back. Input
    // and output lists must not share a pointer, and an Owned should stay a local object, because
    // a copy would delete the same curves again. Null entries do no harm to delete.
    std::vector<CKAVOCurve*> curves;
    ~Owned() {
        for (CKAVOCurve* c : curves) {
            delete c;
        }
    }
};

// The pieces as (start, end) pairs: segments by their points, arcs by their start and end.
std::vector<std::pair<P, P>> Ends(const std::vector<CKAVOCurve*>& curves) {
    // Curves of other kinds and null entries add no pair, so the size of the list counts segments
    // and arcs only.
    std::vector<std::pair<P, P>> out;
    for (const CKAVOCurve* c : curves) {
        if (const auto* s = dynamic_cast<const CKAVOLineSegment*>(c)) {
            out.emplace_back(s->GetBeginPoint(), s->GetEndPoint());
        } else if (const auto* a = dynamic_cast<const CKAVOBoundArc*>(c)) {
            out.emplace_back(a->getStartpt(), a->getEndpt());
        }
    }
    return out;
}

void ExpectPieces(const std::vector<CKAVOCurve*>& got, std::vector<std::pair<P, P>> want,
                  const char* what) {
    // Pieces may come in any order and in either direction. want is taken by value because matched
    // entries are removed from it.
    std::vector<std::pair<P, P>> ends = Ends(got);
    ASSERT_EQ(ends.size(), want.size()) << what;
    for (const auto& e : ends) {
        const auto hit = std::find_if(want.begin(), want.end(), [&](const std::pair<P, P>& w) {
            return (Dist(e.first, w.first) < 1e-6 && Dist(e.second, w.second) < 1e-6) ||
                   (Dist(e.first, w.second) < 1e-6 && Dist(e.second, w.first) < 1e-6);
        });
        ASSERT_NE(hit, want.end())
            << what << ": unexpected piece (" << e.first.GetX() << ", " << e.first.GetY() << ") - ("
            << e.second.GetX() << ", " << e.second.GetY() << ")";
        // Removing the match keeps one wanted piece from serving two found ones. Since the sizes
        // are equal, finding a match for each piece also means that no wanted piece is missing.
        want.erase(hit);
    }
}

TEST_F(AcisToolGeometryTest, SegmentsBreakWhereTheyCross) {
    struct Case {
        const char* what;
        std::vector<std::pair<P, P>> segs;
        std::vector<std::pair<P, P>> want;
    };
    // Larger than the 1e-6 tolerance of ExpectPieces, so a horizontal segment cut at 10 - e would
    // be told apart from a whole one.
    const double e = 1e-5;
    // A crossing 1e-5 from an end does not cut that segment, as the leftover would be tiny, yet
    // the other segment is still cut in its middle. In the last case the crossing at x = 7 comes
    // before the one at x = 3, so the cuts have to be ordered along the segment and not by input
    // order.
    const Case cases[] = {
        {"crossing in their middles",
         {{P(0, 0, 0), P(2, 2, 0)}, {P(0, 2, 0), P(2, 0, 0)}},
         {{P(0, 0, 0), P(1, 1, 0)},
          {P(1, 1, 0), P(2, 2, 0)},
          {P(0, 2, 0), P(1, 1, 0)},
          {P(1, 1, 0), P(2, 0, 0)}}},
        {"touching at a shared end",
         {{P(0, 0, 0), P(1, 0, 0)}, {P(1, 0, 0), P(1, 1, 0)}},
         {{P(0, 0, 0), P(1, 0, 0)}, {P(1, 0, 0), P(1, 1, 0)}}},
        {"crossing 1e-5 from an end",
         {{P(0, 0, 0), P(10, 0, 0)}, {P(10 - e, -1, 0), P(10 - e, 1, 0)}},
         {{P(0, 0, 0), P(10, 0, 0)},
          {P(10 - e, -1, 0), P(10 - e, 0, 0)},
          {P(10 - e, 0, 0), P(10 - e, 1, 0)}}},
        {"one segment crossed by two",
         {{P(0, 0, 0), P(10, 0, 0)}, {P(7, -1, 0), P(7, 1, 0)}, {P(3, -1, 0), P(3, 1, 0)}},
         {{P(0, 0, 0), P(3, 0, 0)},
          {P(3, 0, 0), P(7, 0, 0)},
          {P(7, 0, 0), P(10, 0, 0)},
          {P(7, -1, 0), P(7, 0, 0)},
          {P(7, 0, 0), P(7, 1, 0)},
          {P(3, -1, 0), P(3, 0, 0)},
          {P(3, 0, 0), P(3, 1, 0)}}},
    };
    for (const Case& c : cases) {
        Owned in;
        for (const auto& s : c.segs) {
            in.curves.push_back(new CKAVOLineSegment(s.first, s.second));
        }
        Owned out;
        CRLAcisTool::BreakCurves(in.curves, out.curves);
        ExpectPieces(out.curves, c.want, c.what);
    }
}

TEST_F(AcisToolGeometryTest, ArcsBreakAtCrossingsAndTangency) {
    // The upper half circle of radius 5 about the origin.
    const auto half = [] { return new CKAVOBoundArc(P(0, 0, 0), P(5, 0, 0), P(-5, 0, 0), kUp); };
    const double r = 5.0;
    struct Case {
        const char* what;
        P a;
        P b;
    };
    // A chord crossing at the top and a line touching it there: both break the arc at (0, 5).
    const Case cases[] = {{"crossing", P(0, -1, 0), P(0, 10, 0)},
                          {"tangent", P(-5, 5, 0), P(5, 5, 0)}};
    for (const Case& c : cases) {
        Owned in;
        // The null entry must be passed over without adding a piece or stopping the work on the
        // others.
        in.curves = {half(), new CKAVOLineSegment(c.a, c.b), nullptr};
        Owned out;
        CRLAcisTool::BreakCurves(in.curves, out.curves);
        ExpectPieces(out.curves,
                     {{P(5, 0, 0), P(0, 5, 0)},
                      {P(0, 5, 0), P(-5, 0, 0)},
                      {c.a, P(0, 5, 0)},
                      {P(0, 5, 0), c.b}},
                     c.what);
        // ExpectPieces compares ends only. Radius, centre and angle settle the rest: a subtend of
        // pi / 2 rules out the three-quarter arc between the same two points.
        for (const CKAVOCurve* piece : out.curves) {
            if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(piece)) {
                EXPECT_NEAR(arc->getRadius(), r, 1e-9) << c.what;
                EXPECT_LT(Dist(arc->getCenter(), P(0, 0, 0)), 1e-9) << c.what;
                EXPECT_NEAR(arc->getSubtend(), kPi / 2, 1e-9) << c.what;
            }
        }
    }
}

TEST_F(AcisToolGeometryTest, BreakingDropsShortArcsAndOtherCurves) {
    Owned in;
    // An arc whose end and middle both lie within 1 of its start, a polyline, and a segment.
    in.curves = {new CKAVOBoundArc(P(0, 0, 0), P(0.5, 0, 0), P(0, 0.5, 0), kUp),
                 new CKAVOPolyline(Poly({P(0, 0, 0), P(1, 1, 0)}, {}, false)),
                 new CKAVOLineSegment(P(3, 0, 0), P(4, 0, 0))};
    Owned out;
    CRLAcisTool::BreakCurves(in.curves, out.curves);
    ExpectPieces(out.curves, {{P(3, 0, 0), P(4, 0, 0)}}, "short arc and polyline");
}

// ---------------------------------------------------------------------------------------------
// Closest points and areas

TEST_F(AcisToolGeometryTest, ClosePointOnCurve) {
    const CKAVOLineSegment seg(P(0, 0, 0), P(10, 0, 0));
    const CKAVOBoundArc arc(P(0, 0, 0), P(2, 0, 0), P(0, 2, 0), kUp);
    const CKAVOPolyline L = Poly({P(0, 0, 0), P(10, 0, 0), P(10, 10, 0)}, {}, false);
    const double s = std::sqrt(2.0);
    struct Case {
        const char* what;
        const CKAVOCurve* curve;
        P pt;
        P want;
        double dist;
    };
    // The distance is the plain one, not its square: from (13, 4) to the end (10, 0) it is sqrt(9
    // + 16) = 5. For the arc, (3, 3) is 3 sqrt(2) from the centre, less the radius 2, and the foot
    // lies on the same ray at (sqrt(2), sqrt(2)).
    const Case cases[] = {
        {"segment", &seg, P(3, 4, 0), P(3, 0, 0), 4.0},
        {"segment end", &seg, P(13, 4, 0), P(10, 0, 0), 5.0},
        {"arc", &arc, P(3, 3, 0), P(s, s, 0), 3 * s - 2},
        {"polyline", &L, P(12, 5, 1), P(10, 5, 0), std::sqrt(5.0)},
    };
    for (const Case& c : cases) {
        P got(9, 9, 9);
        double d = -1.0;
        ASSERT_TRUE(CRLAcisTool::GetClosePtOnCurve(c.curve, c.pt, got, d)) << c.what;
        EXPECT_LT(Dist(got, c.want), 1e-6) << c.what;
        EXPECT_NEAR(d, c.dist, 1e-6) << c.what;
    }
    // Both outputs start with values no correct answer would have, so the checks show that a
    // refused call writes neither.
    P untouched(9, 9, 9);
    double d = -1.0;
    EXPECT_FALSE(CRLAcisTool::GetClosePtOnCurve(nullptr, P(0, 0, 0), untouched, d));
    EXPECT_EQ(untouched, P(9, 9, 9));
    EXPECT_EQ(d, -1.0);
}

TEST_F(AcisToolGeometryTest, ClosePointsOfTwoCurves) {
    const CKAVOLineSegment a(P(0, 0, 0), P(10, 0, 0));
    const CKAVOLineSegment b(P(5, -5, 3), P(5, 5, 3));
    const CKAVOBoundArc arc(P(0, 0, 0), P(2, 0, 0), P(0, 2, 0), kUp);
    const CKAVOLineSegment diag(P(3, 3, 0), P(5, 5, 0));
    const CKAVOPolyline L = Poly({P(20, -5, 0), P(20, 5, 0), P(30, 5, 0)}, {}, false);
    const double s = std::sqrt(2.0);
    struct Case {
        const char* what;
        const CKAVOCurve* c1;
        const CKAVOCurve* c2;
        P p1;
        P p2;
        double dist;
    };
    // p1 belongs to the first curve and p2 to the second, whatever their kinds. The diagonal
    // points at the arc's centre, so its start (3, 3) is the nearest; the polyline is met inside
    // its first span, at y = 0, and not at a vertex.
    const Case cases[] = {
        {"skew segments", &a, &b, P(5, 0, 0), P(5, 0, 3), 3.0},
        {"segment and arc", &diag, &arc, P(3, 3, 0), P(s, s, 0), 3 * s - 2},
        {"segment and polyline", &a, &L, P(10, 0, 0), P(20, 0, 0), 10.0},
    };
    for (const Case& c : cases) {
        P p1;
        P p2;
        double d = -1.0;
        ASSERT_TRUE(CRLAcisTool::GetTwoCurveClosePt(c.c1, c.c2, p1, p2, d)) << c.what;
        EXPECT_LT(Dist(p1, c.p1), 1e-6) << c.what;
        EXPECT_LT(Dist(p2, c.p2), 1e-6) << c.what;
        EXPECT_NEAR(d, c.dist, 1e-6) << c.what;
    }
    P p1;
    P p2;
    double d = 0.0;
    // One missing curve is enough for the call to return false.
    EXPECT_FALSE(CRLAcisTool::GetTwoCurveClosePt(&a, nullptr, p1, p2, d));
}

TEST_F(AcisToolGeometryTest, WireAreaOfASlotAndAnOpenWire) {
    const CKAVOPolyline slot =
        Poly({P(0, 0, 0), P(10, 0, 0), P(10, 4, 0), P(0, 4, 0)}, {0, 1, 0, 1}, true);
    // The 10 by 4 rectangle gives 40 and the two half circles of radius 2 together give 4 pi.
    EXPECT_NEAR(PolylineArea(slot), 40 + 4 * kPi, 1e-6);
    const CKAVOPolyline open = Poly({P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}, {}, false);
    BODY* w = CRLAcisTool::CreateWireByPolyline(&open);
    ASSERT_NE(w, nullptr);
    double area = -1.0;
    // An open polyline still makes a wire, but the wire encloses nothing: the area call returns
    // false and leaves the caller's number as it was. The body exists all the same and has to be
    // deleted.
    EXPECT_FALSE(CRLAcisTool::GetWireArea(w, area));
    EXPECT_EQ(area, -1.0);
    CRLAcisTool::DeleteEntity(w);
}

}  // namespace
