// Polyline tessellation with straight and arc spans, and the turning sense with and without
// bulges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"

using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

struct Vertex {
    double x;
    double y;
    double bulge;
};

CKAVOPolyline MakePoly(std::initializer_list<Vertex> vertices, bool closed) {
    CKAVOPolyline poly;
    for (const Vertex& v : vertices) {
        poly.AddPoint(v.x, v.y, 0.0, v.bulge);
    }
    poly.SetClosedFlag(closed);
    return poly;
}

TEST(PolyTessellation, ClosedStraightTriangleEndsWhereItStarts) {
    // A bulge of 0.0005 is still a straight span here.
    const CKAVOPolyline tri = MakePoly({{0, 0, 0}, {4, 0, 0.0005}, {0, 3, 0}}, true);
    std::vector<CKAVOPosition> pts;
    std::vector<int> idx;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&tri, pts, idx);
    ASSERT_EQ(pts.size(), 4u);
    ExpectXYZ(pts[1], 4, 0, 0, 0.0);
    ExpectXYZ(pts[3], 0, 0, 0, 0.0);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 0}));
}

TEST(PolyTessellation, ArcSpanGivesItsArcPointsButTheLast) {
    // The span from (10,0) to (10,10) with bulge 1: a half circle about (10,5) through (15,5).
    const CKAVOPolyline poly = MakePoly({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, false);
    std::vector<CKAVOPosition> pts = {CKAVOPosition(-1, -1, -1)};  // appended to
    std::vector<int> idx = {-1};
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&poly, pts, idx);
    // 1 + point 0 + 20 of the 21 half-circle points + points 2 and 3.
    ASSERT_EQ(pts.size(), 1u + 1u + 20u + 2u);
    ASSERT_EQ(idx.size(), pts.size());
    EXPECT_EQ(idx[0], -1);
    EXPECT_EQ(idx[1], 0);
    ExpectXYZ(pts[2], 10, 0, 0);
    for (std::size_t i = 2; i < 22; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(idx[i], 1);
        EXPECT_NEAR(pts[i].DistToPt(CKAVOPosition(10, 5, 0)), 5.0, 1e-9);
        EXPECT_GE(pts[i].GetX(), 10.0 - 1e-9);
    }
    ExpectXYZ(pts[12], 15, 5, 0);  // the middle of the half circle
    ExpectXYZ(pts[22], 10, 10, 0, 0.0);
    EXPECT_EQ(idx[22], 2);
    EXPECT_EQ(idx[23], 3);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        EXPECT_GT(pts[i].DistToPt(pts[i - 1]), 0.1) << "repeated point at " << i;
    }
}

TEST(PolyTessellation, ClosingArcSpanAndOpenEndBulge) {
    // Closed: the closing span from (0,10) to (0,0) bulges out to (-5,5).
    const CKAVOPolyline closed = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}}, true);
    std::vector<CKAVOPosition> pts;
    std::vector<int> idx;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&closed, pts, idx);
    ASSERT_EQ(pts.size(), 3u + 20u + 1u);
    ExpectXYZ(pts[3], 0, 10, 0);
    ExpectXYZ(pts[13], -5, 5, 0);
    ExpectXYZ(pts.back(), 0, 0, 0, 0.0);
    EXPECT_EQ(idx[3], 3);
    EXPECT_EQ(idx[22], 3);
    EXPECT_EQ(idx.back(), 0);

    // Open: the last point's bulge has no span; the point is taken as it is.
    const CKAVOPolyline open = MakePoly({{0, 0, 0}, {10, 0, 0}, {0, 10, 1}}, false);
    pts.clear();
    idx.clear();
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&open, pts, idx);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));
}

TEST(PolyTessellation, ArcSpanTooSmallToTessellateCountsAsStraight) {
    // The first span is an arc of chord 0.01: too short for any sample. Its start point stays
    // (and nothing before it is removed).
    const CKAVOPolyline poly = MakePoly({{0, 0, 0.5}, {0.01, 0, 0}, {5, 0, 0}}, false);
    std::vector<CKAVOPosition> pts;
    std::vector<int> idx;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&poly, pts, idx);
    ASSERT_EQ(pts.size(), 3u);
    ExpectXYZ(pts[0], 0, 0, 0, 0.0);
    ExpectXYZ(pts[1], 0.01, 0, 0, 0.0);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));

    // A span between coincident points with a bulge is kept as its start point too.
    const CKAVOPolyline repeated = MakePoly({{0, 0, 0}, {3, 0, 1}, {3, 0, 0}}, false);
    pts.clear();
    idx.clear();
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&repeated, pts, idx);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));

    pts.clear();
    idx.clear();
    CKAVOPolyAlgorithm::BreakPolyToPtVec(nullptr, pts, idx);
    const CKAVOPolyline empty;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&empty, pts, idx);
    EXPECT_TRUE(pts.empty());
    EXPECT_TRUE(idx.empty());
}

TEST(PolyTessellation, HugeBulgesAreRefusedPastTheTotalCap) {
    // A bulge of 1e12 makes each span a near-full circle of radius ~2.5e12: every such arc is
    // held at 1 000 000 spans. Two of them (2 000 001 points with the closing point) fit under
    // the cap of 2 097 152; forty do not, and nothing is appended.
    const CKAVOPolyline two = MakePoly({{0, 0, 1e12}, {10, 0, 1e12}}, true);
    std::vector<CKAVOPosition> pts;
    std::vector<int> idx;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&two, pts, idx);
    EXPECT_EQ(pts.size(), 2000001u);
    EXPECT_EQ(idx.size(), pts.size());

    CKAVOPolyline many;
    for (int i = 0; i < 40; ++i) {
        many.AddPoint(10.0 * i, (i % 2) * 10.0, 0.0, 1e12);
    }
    many.SetClosedFlag(true);
    pts.assign(1, CKAVOPosition(-1, -1, -1));
    idx.assign(1, -1);
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&many, pts, idx);
    ASSERT_EQ(pts.size(), 1u);
    ExpectXYZ(pts[0], -1, -1, -1, 0.0);
    EXPECT_EQ(idx, (std::vector<int>{-1}));
    // The turning sense has no tessellation to go by: the answer for no points.
    EXPECT_FALSE(CKAVOPolyAlgorithm::IsClockWise(many));
}

TEST(PolyClockWise, OrientationSeenFromPlusZ) {
    struct Case {
        const char* name;
        CKAVOPolyline poly;
        bool clockwise;
    } const cases[] = {
        {"ccw square", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), false},
        {"cw square", MakePoly({{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}}, true), true},
        // Far from the origin: the scaled products keep their sign.
        {"ccw far away", MakePoly({{1e6, 1e6, 0}, {1e6 + 1, 1e6, 0}, {1e6 + 1, 1e6 + 1, 0}}, true),
         false},
        // Two points: the bulges alone give the area. Bulge 1 from (0,0) to (10,0) runs below
        // the chord (counter-clockwise), bulge -1 above it.
        {"half disc ccw", MakePoly({{0, 0, 1}, {10, 0, 0}}, true), false},
        {"half disc cw", MakePoly({{0, 0, -1}, {10, 0, 0}}, true), true},
        {"full circle ccw", MakePoly({{0, 0, 1}, {10, 0, 1}}, true), false},
        {"full circle cw", MakePoly({{0, 0, -1}, {10, 0, -1}}, true), true},
        // A square whose edges bulge inwards deeply still runs counter-clockwise overall.
        {"ccw square, inward bulges",
         MakePoly({{0, 0, -0.3}, {10, 0, -0.3}, {10, 10, -0.3}, {0, 10, -0.3}}, true), false},
        // The open polyline leaves out its closing pair.
        {"open corner", MakePoly({{0, 10, 0}, {0, 0, 0}, {10, 0, 0}}, false), true},
        {"closed corner", MakePoly({{0, 10, 0}, {0, 0, 0}, {10, 0, 0}}, true), false},
        {"single point", MakePoly({{3, 4, 0}}, false), true},
        {"no points", CKAVOPolyline(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CKAVOPolyAlgorithm::IsClockWise(c.poly), c.clockwise);
    }

    // Standing in the XZ plane: no area seen from +Z.
    CKAVOPolyline upright;
    upright.AddPoint(0, 0, 0, 0);
    upright.AddPoint(10, 0, 0, 0);
    upright.AddPoint(10, 0, 10, 0);
    upright.AddPoint(0, 0, 10, 0);
    upright.SetClosedFlag(true);
    EXPECT_TRUE(CKAVOPolyAlgorithm::IsClockWise(upright));
}

}  // namespace
