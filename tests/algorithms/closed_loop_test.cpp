// Closed loops found in floor plans drawn as loose walls, against hand-drawn expected loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "algorithms/loop_test_support.h"

using namespace loop_test;

namespace {

void ExpectPoints(const CKAVOPolyline& loop, const std::vector<std::vector<double>>& want) {
    ASSERT_EQ(loop.CountOfPoint(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const CKAVOPosition p = loop.GetPointAt(static_cast<unsigned int>(i));
        EXPECT_NEAR(p.GetX(), want[i][0], 1e-9) << "point " << i;
        EXPECT_NEAR(p.GetY(), want[i][1], 1e-9) << "point " << i;
    }
}

// The loops' absolute areas, largest first.
std::vector<double> Areas(const Found& found) {
    std::vector<double> areas;
    for (const auto& loop : found.loops) {
        areas.push_back(std::fabs(SignedArea(*loop)));
    }
    std::sort(areas.rbegin(), areas.rend());
    return areas;
}

void ExpectAreas(const Found& found, const std::vector<double>& want, double tol = 1e-6) {
    ASSERT_TRUE(found.ok);
    const std::vector<double> areas = Areas(found);
    ASSERT_EQ(areas.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(areas[i], want[i], tol * std::max(1.0, want[i])) << "loop " << i;
    }
}

bool AllStraight(const CKAVOPolyline& loop) {
    const std::vector<double>& b = loop.GetBulges();
    return std::all_of(b.begin(), b.end(), [](double x) { return x == 0.0; });
}

}  // namespace

TEST(ClosedLoop, SquareInBothModes) {
    Plan plan;
    plan.Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const Found outer = FindLoops(plan, true);
    ASSERT_TRUE(outer.ok);
    ASSERT_EQ(outer.loops.size(), 1u);
    // From the far end of the steepest edge at the leftmost corner, clockwise.
    ExpectPoints(*outer.loops[0], {{0, 100}, {100, 100}, {100, 0}, {0, 0}});
    EXPECT_TRUE(outer.loops[0]->GetClosedFlag());
    EXPECT_TRUE(AllStraight(*outer.loops[0]));
    EXPECT_LT(SignedArea(*outer.loops[0]), 0.0);
    EXPECT_EQ(outer.loops[0]->GetNormal(), CKAVOVector(0, 0, 1));

    const Found inner = FindLoops(plan, false);
    ASSERT_EQ(inner.loops.size(), 1u);
    ExpectAreas(inner, {10000});
    EXPECT_EQ(inner.loops[0]->CountOfPoint(), 4u);
}

TEST(ClosedLoop, RoomsSharingWalls) {
    // A 200 x 100 rectangle with a dividing wall: outline, or the two rooms.
    Plan plan;
    plan.Polygon({{0, 0}, {200, 0}, {200, 100}, {0, 100}}).Line(100, 0, 100, 100);
    const Found outer = FindLoops(plan, true);
    ASSERT_EQ(outer.loops.size(), 1u);
    // The dividing wall's ends split the long sides, so they stay as vertices. The pieces come
    // last in the edge list, so (0, 100) is the first leftmost point met and the walk starts at
    // the far end of the top piece that leaves it.
    ExpectPoints(*outer.loops[0], {{100, 100}, {200, 100}, {200, 0}, {100, 0}, {0, 0}, {0, 100}});
    ExpectAreas(outer, {20000});
    ExpectAreas(FindLoops(plan, false), {10000, 10000});

    // Three rooms in an L, the outer walls running past several rooms, the inner walls meeting
    // them end on.
    Plan ell;
    ell.Polygon({{0, 0}, {600, 0}, {600, 300}, {300, 300}, {300, 600}, {0, 600}})
        .Line(300, 0, 300, 300)
        .Line(0, 300, 300, 300);
    ExpectAreas(FindLoops(ell, false), {90000, 90000, 90000});
    ExpectAreas(FindLoops(ell, true), {270000});
}

TEST(ClosedLoop, DanglingSegmentsAndChainsArePruned) {
    Plan plan;
    plan.Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        .Line(100, 100, 180, 160)  // from a corner
        .Line(40, 0, 40, 30)       // into the room from a wall
        .Line(500, 0, 600, 0)      // a lone segment
        .Line(600, 0, 600, 80);    // and a chain of two
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(plan, outer);
        ExpectAreas(found, {10000});
        // The stub's wall end stays a vertex of the outline; no point of the strays is kept.
        for (const CKAVOPosition& p : found.loops[0]->GetPoints()) {
            EXPECT_LE(p.GetX(), 100.0);
            EXPECT_LE(p.GetY(), 100.0);
        }
    }
    Plan chain;
    chain.Line(0, 0, 100, 0).Line(100, 0, 100, 100).Line(100, 100, 200, 100);
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(chain, outer);
        EXPECT_TRUE(found.ok);
        EXPECT_TRUE(found.loops.empty());
    }
}

TEST(ClosedLoop, TJunctionSplitsTheWallItMeets) {
    // A wall that stops 2 short of the long wall still divides the room; one that stops 7 short
    // is a stub and is pruned.
    Plan near;
    near.Polygon({{0, 0}, {300, 0}, {300, 100}, {0, 100}}).Line(100, 98, 100, 0);
    // The top wall bends down to the divider's end.
    ExpectAreas(FindLoops(near, false), {19800, 9900});
    Plan far;
    far.Polygon({{0, 0}, {300, 0}, {300, 100}, {0, 100}}).Line(100, 93, 100, 0);
    ExpectAreas(FindLoops(far, false), {30000});
}

TEST(ClosedLoop, NestedLoops) {
    // A room inside a room, not touching: two groups, each with its own contour.
    Plan plan;
    plan.Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}})
        .Polygon({{300, 300}, {600, 300}, {600, 600}, {300, 600}});
    const Found outer = FindLoops(plan, true);
    ASSERT_EQ(outer.loops.size(), 2u);
    // In the order of their first curves.
    EXPECT_NEAR(std::fabs(SignedArea(*outer.loops[0])), 1e6, 1e-6);
    EXPECT_NEAR(std::fabs(SignedArea(*outer.loops[1])), 90000, 1e-6);
    ExpectAreas(FindLoops(plan, false), {1e6, 90000});

    // Joined by a corridor wall, they are one group: its faces are the ring and the inner room.
    plan.Line(0, 0, 300, 300);
    ExpectAreas(FindLoops(plan, false), {1e6 - 90000, 90000});
}

TEST(ClosedLoop, GapsJustBelowAndAboveTheSnappingRadius) {
    for (const double gap : {0.0, 1.0, 5.9, 6.1}) {
        Plan plan;
        plan.Line(0, 0, 200, 0).Line(200, 0, 200, 200).Line(200, 200, 0, 200).Line(0, 200, 0, gap);
        const Found found = FindLoops(plan, false);
        ASSERT_TRUE(found.ok);
        if (gap < 6.0) {
            // The open end snaps onto the first wall's begin point.
            ExpectAreas(found, {40000});
        } else {
            EXPECT_TRUE(found.loops.empty()) << gap;
        }
    }
}

TEST(ClosedLoop, ArcWallKeepsItsArc) {
    // A room whose east wall is a half circle of radius 100.
    Plan plan;
    plan.Line(0, -100, 0, 100).Arc(0, 0, 100, -kPi / 2, kPi / 2);
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(plan, outer);
        ASSERT_EQ(found.loops.size(), 1u);
        const CKAVOPolyline& loop = *found.loops[0];
        ASSERT_EQ(loop.CountOfPoint(), 2u);
        const std::vector<double>& b = loop.GetBulges();
        EXPECT_EQ(std::count(b.begin(), b.end(), 0.0), 1);
        EXPECT_NEAR(std::fabs(b[0] + b[1]), 1.0, 1e-9);
        EXPECT_NEAR(std::fabs(SignedArea(loop)), kPi * 100 * 100 / 2, 1e-6);
    }

    // A rectangle with a rounded corner room: the arc between two walls.
    Plan rounded;
    rounded.Line(0, 0, 400, 0)
        .Line(400, 0, 400, 200)
        .Arc(200, 200, 200, 0, kPi / 2)
        .Line(200, 400, 0, 400)
        .Line(0, 400, 0, 0);
    const double want = 400 * 200 + 200 * 200 + kPi * 200 * 200 / 4;
    ExpectAreas(FindLoops(rounded, true), {want});
    ExpectAreas(FindLoops(rounded, false), {want});
}

TEST(ClosedLoop, BayOnATopWallKeepsTheArc) {
    // A half-circle bay from (150, 200) to (250, 200) on the top wall of a 400 x 200 room.
    Plan plan;
    plan.Polygon({{0, 0}, {400, 0}, {400, 200}, {0, 200}}).Arc(200, 200, 50, 0, kPi);
    const double room = 400 * 200;
    const double bay = kPi * 50 * 50 / 2;
    const Found outer = FindLoops(plan, true);
    ExpectAreas(outer, {room + bay});
    const std::vector<double>& b = outer.loops[0]->GetBulges();
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](double x) { return x != 0.0; }), 1);
    // The room and the bay are faces of their own.
    ExpectAreas(FindLoops(plan, false), {room, bay});
}

TEST(ClosedLoop, FullCircleBecomesTwoHalfCircleSpans) {
    Plan plan;
    plan.Circle(500, 500, 300);
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(plan, outer);
        ASSERT_EQ(found.loops.size(), 1u) << outer;
        const CKAVOPolyline& loop = *found.loops[0];
        ASSERT_EQ(loop.CountOfPoint(), 2u);
        EXPECT_NEAR(std::fabs(loop.GetBulgeAt(0)), 1.0, 1e-9);
        EXPECT_NEAR(loop.GetBulgeAt(0), loop.GetBulgeAt(1), 1e-12);
        EXPECT_NEAR(loop.GetPointAt(0).DistToPt(loop.GetPointAt(1)), 600, 1e-6);
        EXPECT_NEAR(std::fabs(SignedArea(loop)), kPi * 300 * 300, 1e-6);
    }
}

TEST(ClosedLoop, PlanAboveTheGroundKeepsItsHeight) {
    Plan plan(3000);
    plan.Polygon({{0, 0}, {400, 0}, {400, 200}, {0, 200}}).Arc(200, 200, 50, 0, kPi);
    plan.Line(200, 0, 200, 150);  // a stub from the bottom wall, pruned
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(plan, outer);
        ASSERT_FALSE(found.loops.empty()) << outer;
        for (const auto& loop : found.loops) {
            for (const CKAVOPosition& p : loop->GetPoints()) {
                EXPECT_EQ(p.GetZ(), 3000.0);
            }
        }
    }
    ExpectAreas(FindLoops(plan, false), {400 * 200, kPi * 50 * 50 / 2});
}

TEST(ClosedLoop, InputRulesAndOwnership) {
    Plan plan;
    plan.Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}).Null();
    // Null curves are skipped; the caller's vector is emptied (not deleted) first.
    CKAVOPolyline keep;
    std::vector<CKAVOPolyline*> loops{&keep};
    ASSERT_TRUE(CKAVOPolyAlgorithm::GetClosedPolyline(plan.Curves(), true, loops));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_NE(loops[0], &keep);
    delete loops[0];

    // A polyline among the curves: false, the vector untouched.
    plan.Add(std::make_unique<CKAVOPolyline>());
    loops = {&keep};
    EXPECT_FALSE(CKAVOPolyAlgorithm::GetClosedPolyline(plan.Curves(), false, loops));
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0], &keep);

    // Nothing to find is a success with no loops.
    loops = {&keep};
    EXPECT_TRUE(CKAVOPolyAlgorithm::GetClosedPolyline({}, true, loops));
    EXPECT_TRUE(loops.empty());
}

TEST(ClosedLoop, TwoSeparateRoomsInInputOrder) {
    Plan plan;
    plan.Polygon({{1000, 0}, {1200, 0}, {1200, 100}, {1000, 100}})
        .Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (const bool outer : {true, false}) {
        const Found found = FindLoops(plan, outer);
        ASSERT_EQ(found.loops.size(), 2u);
        EXPECT_NEAR(std::fabs(SignedArea(*found.loops[0])), 20000, 1e-6);
        EXPECT_NEAR(std::fabs(SignedArea(*found.loops[1])), 10000, 1e-6);
    }
}

TEST(ClosedLoop, LongLoopNeedsNoDeepRecursion) {
    // One room outlined by 60 000 short walls: grouping walks it without a call per edge.
    const int n = 60000;
    const double r = n * 20 / (2 * kPi);
    std::vector<std::vector<double>> corners;
    for (int k = 0; k < n; ++k) {
        corners.push_back({r * std::cos(2 * kPi * k / n), r * std::sin(2 * kPi * k / n)});
    }
    Plan plan;
    plan.Polygon(corners);
    const Found found = FindLoops(plan, true);
    ASSERT_EQ(found.loops.size(), 1u);
    EXPECT_EQ(found.loops[0]->CountOfPoint(), static_cast<unsigned int>(n));
}

TEST(ClosedLoop, PlanFarFromTheOrigin) {
    // Walls stopping 4 short of each other, near the origin and far out, where the point grid
    // cannot trust a tenth of the touching radius.
    for (const double at : {0.0, 3e8, -2e9}) {
        Plan plan;
        plan.Line(at, at, at + 500, at)
            .Line(at + 500, at + 4, at + 500, at + 300)
            .Line(at + 496, at + 300, at, at + 300)
            .Line(at, at + 296, at, at + 4);
        const Found found = FindLoops(plan, false);
        ASSERT_EQ(found.loops.size(), 1u) << at;
        const CKAVOPolyline& loop = *found.loops[0];
        ASSERT_EQ(loop.CountOfPoint(), 4u) << at;
        for (const CKAVOPosition& p : loop.GetPoints()) {
            const double dx = p.GetX() - at;
            const double dy = p.GetY() - at;
            EXPECT_TRUE(dx == 0 || dx == 500) << at << " " << dx;
            EXPECT_TRUE(dy == 0 || dy == 300) << at << " " << dy;
        }
    }
}

TEST(ClosedLoop, HostileCurvesGiveResultsNotCrashes) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    Plan plan;
    plan.Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        .Line(nan, 0, 100, 0)
        .Line(0, inf, 0, 0)
        .Line(-inf, 0, inf, 0)
        .Line(1e308, 1e308, -1e308, -1e308)
        .Line(1e308, -1e308, 1e308, 1e308)
        .Line(5, 5, 5, 5)
        .Arc(0, 0, 0, 0, kPi)
        .Arc(0, 0, 1e300, 0, kPi / 3)
        .Arc(50, 50, 50, 0, 0)
        .Arc(nan, 0, 10, 0, 1)
        .Circle(0, 0, 1e-300)
        .Circle(50, 50, 50)
        .Null();
    // The same curve twice, as a host may pass it.
    plan.Add(std::make_unique<CKAVOLineSegment>(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 100, 0)));
    std::vector<CKAVOCurve*> curves = plan.Curves();
    curves.push_back(curves[0]);
    for (const bool outer : {true, false}) {
        std::vector<CKAVOPolyline*> loops;
        EXPECT_TRUE(CKAVOPolyAlgorithm::GetClosedPolyline(curves, outer, loops));
        for (CKAVOPolyline* p : loops) {
            for (const CKAVOPosition& q : p->GetPoints()) {
                EXPECT_TRUE(std::isfinite(q.GetX()) && std::isfinite(q.GetY()));
            }
            delete p;
        }
    }
}
