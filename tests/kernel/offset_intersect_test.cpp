// Planar wire offsets, curve intersections, curve splitting, B-spline projection and the nearest
// point of a segment to a ray, against areas, points and lengths worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/api_offset_intersect.h"
#include "kernel/bounded_line.h"
#include "kernel/bs3_curve.h"
#include "kernel/plane.h"
#include "kernel/straight.h"
#include "tests/kernel/construct_fixture.h"

namespace {

// Checks planar wire offsets, curve intersections and splits, B-spline projection and nearest
// parameters against results derived by hand. The offset tests build a wire, offset it into a
// second body, and compare area, edge count or the points walked along it; source and result are
// deleted separately. The intersection tests build loose edges and pass them to a helper that
// checks and then deletes them. The two plain tests at the end need no fixture, and the B-spline
// one also checks that the count of live kernel objects returns to its starting value.
class OffsetTest : public ConstructTest {
  public:
    // A wire through the points with one bulge per point (the kwire convention).
    static BODY* kwire(const std::vector<SPAposition>& pts, const std::vector<double>& bulges,
                       const SPAunit_vector& n = SPAunit_vector(0, 0, 1)) {
        // Only the number of points is passed on, so bulges must hold as many entries as pts.
        // Entry i shapes the span from point i to point i + 1, which leaves the last one without a
        // span in these wires.
        BODY* w = nullptr;
        EXPECT_TRUE(
            api_make_kwire(nullptr, n, static_cast<int>(pts.size()), pts.data(), bulges.data(), w)
                .ok());
        return w;
    }
    // Does not itself expect success, because the refusal tests rely on a null return together
    // with the outcome copied to result. The caller keeps the source wire and owns the new body.
    static BODY* offset(BODY* wire, double d, int gap, const SPAunit_vector& n,
                        outcome* result = nullptr) {
        wire_offset_options o;
        o.set_distance(d);
        o.set_gap_type(gap);
        o.set_plane_normal(n);
        BODY* out = nullptr;
        const outcome r = api_offset_planar_wire(wire, &o, out);
        if (result) {
            *result = r;
        }
        return out;
    }
    static double area(BODY* wire) {
        // Starts at a value no area can have, so a call that fails without writing it cannot match
        // an expected area.
        double a = -1.0;
        EXPECT_TRUE(api_wire_area(wire, a).ok());
        return a;
    }
    // The vertex points of the one wire of the body, walked from its first coedge.
    static std::vector<SPAposition> walk(BODY* b) {
        // Collects the start of each edge and, at the last one, its end too: n edges give n + 1
        // points, and a closed wire repeats its first point. The edge's own start is used without
        // looking at the coedge's sense, so the points follow the travel only where both run the
        // same way.
        std::vector<SPAposition> pts;
        ENTITY_LIST wires;
        api_get_wires(b, wires);
        EXPECT_EQ(wires.count(), 1);
        auto* w = static_cast<WIRE*>(wires[0]);
        COEDGE* first = w ? w->coedge() : nullptr;
        for (COEDGE* c = first; c;) {
            pts.push_back(c->edge()->start_pos());
            COEDGE* nx = c->next();
            // An open wire ends at a null next and a closed one comes back to the first coedge;
            // without the second test the walk would never stop on a closed wire.
            if (!nx || nx == first) {
                pts.push_back(c->edge()->end_pos());
                break;
            }
            c = nx;
        }
        return pts;
    }
    static void expect_points(const std::vector<SPAposition>& got,
                              const std::vector<SPAposition>& want) {
        // Stops this helper on a size mismatch, so the loop cannot index past the shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_LT((got[i] - want[i]).len(), 1e-6)
                << i << ": (" << got[i].x() << ", " << got[i].y() << ", " << got[i].z() << ")";
        }
    }
};

const SPAunit_vector kUp(0, 0, 1);
const SPAunit_vector kDown(0, 0, -1);

// A positive distance moves a span to the right of its travel, seen with the normal pointing at
// the viewer. For a counter-clockwise square about +z that is outwards. Reversing the travel, the
// normal or the sign of the distance swaps growing and shrinking, and reversing two of them
// cancels out.
TEST_F(OffsetTest, SquareOffsetsFollowTheSideRuleWithArcOrMitredCorners) {
    const double a = 10.0;
    struct Case {
        bool ccw;          // about +z
        SPAunit_vector n;  // plane normal
        double d;
        int gap;
        double area;
    };
    const double grown_round = a * a + 4 * a * 1 + kPi;  // a^2 + 4ad + pi d^2, d = 1
    // Mitred growth gives (10 + 2)^2 = 144 and shrinking gives (10 - 2)^2 = 64. With round corners
    // the growth is 100 + 40 + pi, about 143.14, as each corner contributes only a quarter circle.
    const Case cases[] = {
        {true, kUp, 1.0, 0, grown_round}, {true, kUp, 1.0, 1, 144.0},
        {true, kUp, -1.0, 0, 64.0},       {true, kUp, -1.0, 1, 64.0},
        {false, kUp, 1.0, 1, 64.0},       {false, kUp, -1.0, 0, grown_round},
        {true, kDown, 1.0, 1, 64.0},      {false, kDown, 1.0, 0, grown_round},
    };
    for (const Case& c : cases) {
        std::vector<SPAposition> sq = {SPAposition(0, 0, 0), SPAposition(a, 0, 0),
                                       SPAposition(a, a, 0), SPAposition(0, a, 0)};
        if (!c.ccw) {
            // The same square walked clockwise about +z.
            std::reverse(sq.begin(), sq.end());
        }
        BODY* w = polygon(sq);
        BODY* o = offset(w, c.d, c.gap, c.n);
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(area(o), c.area, 1e-6) << c.ccw << " " << c.d << " " << c.gap;
        // Mitred or inward: four corners; round: four sides and four quarter arcs.
        const bool round = c.gap == 0 && std::fabs(c.area - grown_round) < 1e-9;
        EXPECT_EQ(count_edges(o), round ? 8 : 4);
        api_del_entity(o);
        api_del_entity(w);
    }
}

// Travel along +x has -y on its right, and travel along +y has +x. The sides therefore move to y =
// -1 and x = 11 and meet at (11, -1), while the two free ends move only sideways.
TEST_F(OffsetTest, OpenLShapeRunsAlongTheSourceOnTheRightOfTravel) {
    const std::vector<SPAposition> L = {SPAposition(0, 0, 0), SPAposition(10, 0, 0),
                                        SPAposition(10, 10, 0)};
    struct Case {
        SPAunit_vector n;
        double d;
        std::vector<SPAposition> want;
    };
    const std::vector<SPAposition> right = {SPAposition(0, -1, 0), SPAposition(11, -1, 0),
                                            SPAposition(11, 10, 0)};
    const std::vector<SPAposition> left = {SPAposition(0, 1, 0), SPAposition(9, 1, 0),
                                           SPAposition(9, 10, 0)};
    // Flipping both the normal and the sign of the distance brings back the same side.
    const Case cases[] = {
        {kUp, 1.0, right}, {kUp, -1.0, left}, {kDown, 1.0, left}, {kDown, -1.0, right}};
    for (const Case& c : cases) {
        BODY* w = kwire(L, {0, 0, 0}, c.n);
        BODY* o = offset(w, c.d, 1, c.n);
        ASSERT_NE(o, nullptr);
        expect_points(walk(o), c.want);
        api_del_entity(o);
        api_del_entity(w);
    }
}

TEST_F(OffsetTest, SingleStraightSpanMovesSideways) {
    BODY* w = kwire({SPAposition(0, 0, 0), SPAposition(5, 0, 0)}, {0, 0});
    BODY* o = offset(w, 2.0, 1, kUp);
    ASSERT_NE(o, nullptr);
    // With a single span there is no corner to fill, so both ends move by 2 towards -y, the right
    // of travel along +x.
    expect_points(walk(o), {SPAposition(0, -2, 0), SPAposition(5, -2, 0)});
    api_del_entity(o);
    api_del_entity(w);
}

TEST_F(OffsetTest, SlotWithArcEndsOffsetsBothWaysAndVanishesPastItsRadius) {
    // Straight sides 10 long, half-circle ends of radius 2 (bulge 1), counter-clockwise.
    const std::vector<SPAposition> pts = {SPAposition(0, 0, 0), SPAposition(10, 0, 0),
                                          SPAposition(10, 4, 0), SPAposition(0, 4, 0),
                                          SPAposition(0, 0, 0)};
    // The ones belong to the spans (10,0)-(10,4) and (0,4)-(0,0). The first point is repeated at
    // the end to close the wire.
    const std::vector<double> bul = {0, 1, 0, 1, 0};
    const double L = 10.0;
    for (const double d : {1.0, -1.0, 0.5, -1.5}) {
        BODY* w = kwire(pts, bul);
        BODY* o = offset(w, d, 1, kUp);
        ASSERT_NE(o, nullptr) << d;
        // The sides are tangent to the end arcs, so the offset is again a slot with only its
        // radius changed. For d = 1 the radius is 3 and the area 60 + 9 pi; for d = -1.5 it is 0.5
        // and the area 10 + pi / 4.
        const double r = 2.0 + d;
        EXPECT_NEAR(area(o), 2 * r * L + kPi * r * r, 1e-6) << d;
        // Tangent joins open no gaps, so the two sides and two arcs remain the only edges.
        EXPECT_EQ(count_edges(o), 4) << d;
        api_del_entity(o);
        api_del_entity(w);
    }
    BODY* w = kwire(pts, bul);
    outcome r;
    // The radius would be 2 - 2.5 = -0.5, so nothing is left: the result is null and the operation
    // reports failure.
    EXPECT_EQ(offset(w, -2.5, 1, kUp, &r), nullptr);
    EXPECT_EQ(r.error_number(), KERNEL_OPERATION_FAILED);
    api_del_entity(w);
}

TEST_F(OffsetTest, CircleGrowsIntoTwoHalfCircles) {
    // A circle of radius 1 as two half-circle spans; its offset by 1 has radius 2 and keeps two
    // spans (a whole circle in one edge would have no bulge).
    BODY* w = kwire({SPAposition(1, 0, 0), SPAposition(-1, 0, 0), SPAposition(1, 0, 0)}, {1, 1, 0});
    BODY* o = offset(w, 1.0, 1, kUp);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(area(o), 4 * kPi, 1e-6);
    EXPECT_EQ(count_edges(o), 2);
    api_del_entity(o);
    outcome r;
    // Shrinking a radius of 1 by 1.5 leaves no circle, which is a failed operation and not a bad
    // argument.
    EXPECT_EQ(offset(w, -1.5, 1, kUp, &r), nullptr);
    EXPECT_EQ(r.error_number(), KERNEL_OPERATION_FAILED);
    api_del_entity(w);
}

TEST_F(OffsetTest, LShapedRoomGrowsByItsPerimeterAndMitres) {
    // An L of area 300 (20 x 20 minus a 10 x 10 corner), counter-clockwise.
    BODY* w = polygon({SPAposition(0, 0, 0), SPAposition(20, 0, 0), SPAposition(20, 10, 0),
                       SPAposition(10, 10, 0), SPAposition(10, 20, 0), SPAposition(0, 20, 0)});
    // Mitred: every side moves out by d; five convex corners add d^2, the concave one takes d^2.
    // A = 300 + 80 d + 4 d^2 (perimeter 80).
    for (const double d : {1.0, 2.0}) {
        BODY* o = offset(w, d, 1, kUp);
        ASSERT_NE(o, nullptr);
        // For d = 1 this is 384, the same as 22 x 22 - 10 x 10; for d = 2 it is 476, or 24 x 24 -
        // 10 x 10.
        EXPECT_NEAR(area(o), 300 + 80 * d + 4 * d * d, 1e-6);
        api_del_entity(o);
    }
    // Round: the five convex corners add a quarter circle each, the concave one still takes d^2:
    // A = 300 + 80 d + (5 pi / 4 - 1) d^2.
    BODY* o = offset(w, 1.0, 0, kUp);
    ASSERT_NE(o, nullptr);
    // About 382.93, a little under the mitred 384, because each convex corner adds pi / 4 where a
    // mitre adds 1.
    EXPECT_NEAR(area(o), 300 + 80 + 5 * kPi / 4 - 1, 1e-6);
    api_del_entity(o);
    api_del_entity(w);
}

TEST_F(OffsetTest, ZeroDistanceCopiesAndBadInputIsRefused) {
    BODY* w = rectangle(0, 0, 2, 3);
    // A zero distance still makes a body of its own, deleted separately from the source.
    BODY* o = offset(w, 0.0, 1, kUp);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(area(o), 6.0, 1e-9);
    api_del_entity(o);
    outcome r;
    // This normal lies in the plane of the wire and cannot be the plane's normal. The zero vector
    // below gives no plane at all, and both are bad arguments.
    EXPECT_EQ(offset(w, 1.0, 1, SPAunit_vector(1, 0, 0), &r), nullptr);
    EXPECT_EQ(r.error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(offset(w, 1.0, 1, SPAunit_vector(0, 0, 0), &r), nullptr);
    EXPECT_EQ(r.error_number(), KERNEL_BAD_ARGUMENT);
    BODY* none = nullptr;
    // Missing options have an error code of their own, distinct from unusable values.
    EXPECT_EQ(api_offset_planar_wire(w, nullptr, none).error_number(), KERNEL_NULL_ARGUMENT);
    api_del_entity(w);
}

// ---------------------------------------------------------------------------------------------

class IntersectTest : public KernelTest {
  public:
    static EDGE* line(double x0, double y0, double x1, double y1) {
        EDGE* e = nullptr;
        EXPECT_TRUE(api_curve_line(SPAposition(x0, y0, 0), SPAposition(x1, y1, 0), e).ok());
        return e;
    }
    // A full circle, counter-clockwise about +z. The expected orders below place its start at the
    // +x side.
    static EDGE* circle(double cx, double cy, double r) {
        return bounded_arc(SPAposition(cx, cy, 0), r, SPAunit_vector(0, 0, 1)).make_edge();
    }
    // Returns the meeting points in order along a, and deletes both edges, so an edge can be
    // passed only once and must not be used afterwards.
    static std::vector<SPAposition> meet(EDGE* a, EDGE* b) {
        curve_curve_int* ints = nullptr;
        EXPECT_TRUE(api_intersect_curves(a, b, TRUE, ints).ok());
        std::vector<SPAposition> pts;
        // Lower than any parameter that occurs, so the first comparison passes; from then on
        // param1 may not decrease.
        double last = -1e300;
        for (curve_curve_int* c = ints; c; c = c->next) {
            pts.push_back(c->int_point);
            EXPECT_GE(c->param1, last);
            last = c->param1;
            // The parameter on each edge must lead back to the reported point, which ties param1
            // to a and param2 to b.
            EXPECT_LT((a->eval_position(c->param1) - c->int_point).len(), 1e-9);
            EXPECT_LT((b->eval_position(c->param2) - c->int_point).len(), 1e-9);
        }
        // Frees the whole chain and sets the caller's pointer to null, as the next line checks.
        delete_curve_curve_ints(ints);
        EXPECT_EQ(ints, nullptr);
        api_del_entity(a);
        api_del_entity(b);
        return pts;
    }
};

TEST_F(IntersectTest, LinesAndCirclesMeetWhereWorkedOutByHand) {
    // Unit circles with centres 1 apart meet at x = 0.5, where y is plus or minus sqrt(1 - 0.25).
    const double h = std::sqrt(3.0) / 2;
    struct Case {
        const char* what;
        EDGE* a;
        EDGE* b;
        std::vector<SPAposition> want;  // in order along a
    };
    // The edges are created while the table is built, and each row's pair is used up by its one
    // call to meet. A collinear overlap reports the two ends of the shared stretch: 0 to 4 against
    // 6 to 2 gives 2 and 4, in the order of the first edge although the second runs backwards. A
    // tangency counts once.
    const Case cases[] = {
        {"crossing diagonals", line(0, 0, 2, 2), line(0, 2, 2, 0), {SPAposition(1, 1, 0)}},
        {"shared end", line(0, 0, 1, 0), line(1, 0, 1, 1), {SPAposition(1, 0, 0)}},
        {"short of each other", line(0, 0, 1, 0), line(2, -1, 2, 1), {}},
        {"parallel", line(0, 0, 1, 0), line(0, 1, 1, 1), {}},
        {"collinear overlap",
         line(0, 0, 4, 0),
         line(6, 0, 2, 0),
         {SPAposition(2, 0, 0), SPAposition(4, 0, 0)}},
        {"line through circle",
         line(-2, 0, 2, 0),
         circle(0, 0, 1),
         {SPAposition(-1, 0, 0), SPAposition(1, 0, 0)}},
        {"tangent line", line(-2, 1, 2, 1), circle(0, 0, 1), {SPAposition(0, 1, 0)}},
        {"circle then line",
         circle(0, 0, 1),
         line(0, -2, 0, 2),
         {SPAposition(0, 1, 0), SPAposition(0, -1, 0)}},
        {"crossing circles",
         circle(0, 0, 1),
         circle(1, 0, 1),
         {SPAposition(0.5, h, 0), SPAposition(0.5, -h, 0)}},
        {"touching circles", circle(0, 0, 1), circle(2, 0, 1), {SPAposition(1, 0, 0)}},
        {"circle inside circle, touching",
         circle(0, 0, 2),
         circle(1, 0, 1),
         {SPAposition(2, 0, 0)}},
        {"apart", circle(0, 0, 1), circle(3, 0, 1), {}},
    };
    for (const Case& c : cases) {
        const std::vector<SPAposition> got = meet(c.a, c.b);
        // The counts must agree before the points are compared index by index.
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_LT((got[i] - c.want[i]).len(), 1e-9) << c.what << " " << i;
        }
    }
}

TEST_F(IntersectTest, ArcsCountOnlyWhereTheyRun) {
    // The upper half circle of radius 1 against the x axis from -2 to 2 meets it at both ends;
    // against the line y = -0.5 not at all.
    const auto upper = [] {
        // Makes a new edge on each call because meet deletes what it gets. Counter-clockwise from
        // (1,0) to (-1,0) the arc passes through (0,1), so it never goes below the x axis.
        return bounded_arc(SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(-1, 0, 0),
                           SPAunit_vector(0, 0, 1))
            .make_edge();
    };
    // Both meetings fall exactly on the arc's ends, so ends count as part of the curve.
    EXPECT_EQ(meet(upper(), line(-2, 0, 2, 0)).size(), 2u);
    EXPECT_TRUE(meet(upper(), line(-2, -0.5, 2, -0.5)).empty());
    // Circles in crossing planes: the unit circle about z and the unit circle about x meet at
    // (0, 1, 0) and (0, -1, 0).
    EDGE* a = circle(0, 0, 1);
    EDGE* b = bounded_arc(SPAposition(0, 0, 0), 1.0, SPAunit_vector(1, 0, 0)).make_edge();
    const std::vector<SPAposition> got = meet(a, b);
    ASSERT_EQ(got.size(), 2u);
    // Only the size of y and a zero sum are checked, so the two opposite points may come in either
    // order.
    EXPECT_NEAR(std::fabs(got[0].y()), 1.0, 1e-9);
    EXPECT_NEAR(got[0].y() + got[1].y(), 0.0, 1e-9);
    curve_curve_int* ints = nullptr;
    EDGE* l = line(0, 0, 1, 0);
    // Called directly and not through meet, so the edge survives both refusals and is deleted
    // here. Passing FALSE is refused as unsupported, a null edge as a null argument.
    EXPECT_EQ(api_intersect_curves(l, l, FALSE, ints).error_number(), KERNEL_NOT_SUPPORTED);
    EXPECT_EQ(api_intersect_curves(l, nullptr, TRUE, ints).error_number(), KERNEL_NULL_ARGUMENT);
    api_del_entity(l);
}

TEST_F(IntersectTest, SplitKeepsTheEdgeAsFirstPieceAndHandsOutTheRest) {
    EDGE* e = line(0, 0, 4, 0);
    ENTITY_LIST pieces;
    // The point lies 0.5 off the line, and the split happens at its nearest point on the edge, (1,
    // 0, 0).
    ASSERT_TRUE(api_split_curve(e, SPAposition(1, 0.5, 0), pieces).ok());
    ASSERT_EQ(pieces.count(), 2);
    // The original edge is shortened in place to length 1; the remaining stretch from 1 to 4 is a
    // new edge that the caller has to delete.
    EXPECT_EQ(pieces[0], e);
    auto* rest = static_cast<EDGE*>(pieces[1]);
    EXPECT_LT((e->end_pos() - SPAposition(1, 0, 0)).len(), 1e-12);
    EXPECT_NEAR(e->length(), 1.0, 1e-12);
    EXPECT_LT((rest->start_pos() - SPAposition(1, 0, 0)).len(), 1e-12);
    EXPECT_LT((rest->end_pos() - SPAposition(4, 0, 0)).len(), 1e-12);
    // At an end: nothing to split.
    ENTITY_LIST one;
    // Splitting at an end succeeds, and the list then holds just the unchanged edge.
    ASSERT_TRUE(api_split_curve(rest, SPAposition(4, 0, 0), one).ok());
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one[0], rest);
    api_del_entity(e);
    api_del_entity(rest);

    // A quarter arc of radius 2 split at 30 degrees: pieces of length pi/3 and pi/6... times r.
    EDGE* arc = bounded_arc(SPAposition(0, 0, 0), SPAposition(2, 0, 0), SPAposition(0, 2, 0),
                            SPAunit_vector(0, 0, 1))
                    .make_edge();
    ENTITY_LIST ap;
    // The point (sqrt(3), 1) is at distance 2 from the centre and at 30 degrees. The first piece
    // is pi / 6 times 2, or pi / 3 long, and the other 60 degrees give 2 pi / 3.
    ASSERT_TRUE(api_split_curve(arc, SPAposition(std::sqrt(3.0), 1, 0), ap).ok());
    ASSERT_EQ(ap.count(), 2);
    EXPECT_NEAR(static_cast<EDGE*>(ap[0])->length(), 2 * kPi / 6, 1e-9);
    EXPECT_NEAR(static_cast<EDGE*>(ap[1])->length(), 2 * kPi / 3, 1e-9);
    EXPECT_LT((static_cast<EDGE*>(ap[1])->end_pos() - SPAposition(0, 2, 0)).len(), 1e-9);
    api_del_entity_list(ap);
}

TEST_F(IntersectTest, SplitRefusesEdgesOfABody) {
    EDGE* e = line(0, 0, 1, 0);
    ENTITY_LIST l;
    l.add(e);
    BODY* w = nullptr;
    // The wire takes the edge in, which is what makes the split a bad argument. Deleting the wire
    // at the end therefore covers the edge as well.
    ASSERT_TRUE(create_wire_from_edge_list(l, w).ok());
    ENTITY_LIST pieces;
    EXPECT_EQ(api_split_curve(e, SPAposition(0.5, 0, 0), pieces).error_number(),
              KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_split_curve(nullptr, SPAposition(0.5, 0, 0), pieces).error_number(),
              KERNEL_NULL_ARGUMENT);
    api_del_entity(w);
}

// ---------------------------------------------------------------------------------------------

TEST(Bs3Curve, ArcProjectedAlongADirectionIsTheAnalyticEllipse) {
    // Taken before anything is created, so the comparison at the end shows whether the curves were
    // all released.
    const long live = ACIS_OBJECT::live_count();
    // The full circle of radius 2 about the origin in z = 0, projected along z onto the plane
    // z = x tan(t): an ellipse with semi-axes 2 / cos(t) (in the plane) and 2.
    const double t = 0.6;
    const bounded_arc arc(SPAposition(0, 0, 0), 2.0, SPAunit_vector(0, 0, 1));
    bs3_curve c = make_bs3_curve(arc);
    ASSERT_NE(c, nullptr);
    // The normal (-sin t, 0, cos t) is perpendicular to exactly the points with z = x tan(t).
    const plane pl(SPAposition(0, 0, 0), SPAunit_vector(-std::sin(t), 0, std::cos(t)));
    const straight along(SPAposition(0, 0, 0), SPAunit_vector(0, 0, 1));
    bs3_curve p = bs3_curve_project(c, pl, along);
    ASSERT_NE(p, nullptr);
    const SPAinterval r = bs3_curve_range(p);
    // Forty equal steps give 41 samples, including both ends of the range. Projecting along z
    // keeps x and y, so each sample must stay at distance 2 from the z axis.
    for (int k = 0; k <= 40; ++k) {
        const SPAposition q = bs3_curve_position(r.start_pt() + k * r.length() / 40, p);
        EXPECT_NEAR(std::hypot(q.x(), q.y()), 2.0, 1e-9) << k;  // straight above the circle
        EXPECT_NEAR(q.z(), q.x() * std::tan(t), 1e-9) << k;     // on the plane
    }
    // Perimeter of the ellipse a = 2 / cos t, b = 2 by a fine midpoint sum of its speed.
    const double a = 2.0 / std::cos(t);
    const double b = 2.0;
    double perim = 0.0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const double u = (i + 0.5) * 2 * kPi / steps;
        perim += std::hypot(a * std::sin(u), b * std::cos(u)) * 2 * kPi / steps;
    }
    EXPECT_NEAR(bs3_curve_length(p), perim, 1e-6);
    // Along the plane itself there is no projection.
    EXPECT_EQ(bs3_curve_project(
                  c, pl, straight(SPAposition(), SPAunit_vector(std::cos(t), 0, std::sin(t)))),
              nullptr);
    EXPECT_EQ(bs3_curve_project(c, pl, straight(SPAposition(), SPAunit_vector(0, 0, 0))), nullptr);
    bs3_curve_delete(p);
    bs3_curve_delete(c);
    // Deleting a curve also sets the caller's variable to null.
    EXPECT_EQ(c, nullptr);
    // A default-constructed arc yields no curve, and a null curve has length 0, so neither needs a
    // check by the caller.
    EXPECT_EQ(make_bs3_curve(bounded_arc()), nullptr);
    EXPECT_EQ(bs3_curve_length(nullptr), 0.0);
    EXPECT_EQ(ACIS_OBJECT::live_count(), live);
}

TEST(BoundedLine, NearestParameterToARay) {
    const bounded_line seg(SPAposition(0, 0, 0), SPAposition(10, 0, 0));
    const double s2 = std::sqrt(0.5);
    struct Case {
        const char* what;
        SPAposition root;
        SPAunit_vector dir;
        double t;
    };
    // The result is a fraction of the segment, held between 0 and 1. The first ray comes closest
    // to the segment's line above x = 4, giving 0.4. Reversed, that spot lies behind its root, so
    // the root itself is nearest and its x = 3 gives 0.3. A parallel ray and one without direction
    // are likewise measured from the root, at 2.5 and 6 along the segment.
    const Case cases[] = {
        {"skew, ahead", SPAposition(3, 5, 1), SPAunit_vector(s2, 0, -s2), 0.4},
        {"skew, behind the root", SPAposition(3, 5, 1), SPAunit_vector(-s2, 0, s2), 0.3},
        {"crossing", SPAposition(7, -1, 0), SPAunit_vector(0, 1, 0), 0.7},
        {"beyond the end", SPAposition(15, -1, 0), SPAunit_vector(0, 1, 0), 1.0},
        {"before the start", SPAposition(-4, 2, 0), SPAunit_vector(0, 0, 1), 0.0},
        {"parallel", SPAposition(2.5, 3, 0), SPAunit_vector(1, 0, 0), 0.25},
        {"zero direction", SPAposition(6, 3, 3), SPAunit_vector(0, 0, 0), 0.6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(seg.eval_t(pick_ray(c.root, c.dir)), c.t, 1e-12) << c.what;
    }
    // A segment of no length has no fraction to compute: the parameter is exactly 0, and
    // evaluating there gives its single point.
    const bounded_line dot(SPAposition(1, 2, 3), SPAposition(1, 2, 3));
    EXPECT_EQ(dot.eval_t(pick_ray(SPAposition(0, 0, 0), SPAunit_vector(1, 0, 0))), 0.0);
    EXPECT_LT((dot.eval_position(0.0) - SPAposition(1, 2, 3)).len(), 1e-15);
}

}  // namespace
