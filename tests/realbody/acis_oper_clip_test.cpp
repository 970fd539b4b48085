// Clipping segments and splitting curves by solids and planes, against hand-computed points.
#include <algorithm>
#include <cmath>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"
#include "kernel/api_query.h"
#include "tests/realbody/oper_fixture.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

using P = CKAVOPosition;
using Pieces = std::vector<std::pair<P, P>>;

// Holds the two solids that the clipping tests share, and the check of clipped segments against
// expected point pairs. TEST_F builds a new fixture object for each test, so the bodies are made
// afresh and no test sees what another did to them.
class ClipTest : public OperTest {
  protected:
    void SetUp() override {
        OperTest::SetUp();
        m_cube = box_handle(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
        // Radius 1 about the z axis, z from 0 to 2.
        m_cylinder = handle(cylinder(0, 0, 0, 2, 1));
    }
    // The handles go before the base fixture is torn down. Left to the member destructors they
    // would outlive OperTest::TearDown, because the fixture object is destroyed only after
    // TearDown has returned.
    void TearDown() override {
        m_cube.reset();
        m_cylinder.reset();
        OperTest::TearDown();
    }
    // Compares by index, begin with begin and end with end, so both the order of the pieces and
    // their direction count. The size check must come first because it guards the indexing; when
    // it fails, it leaves this helper only and the calling test goes on.
    void expect_pieces(const std::vector<CKAVOLineSegment>& got, const Pieces& want,
                       double tol = 1e-6) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            expect_near(got[i].GetBeginPoint(), want[i].first, tol, "begin");
            expect_near(got[i].GetEndPoint(), want[i].second, tol, "end");
        }
    }
    std::unique_ptr<IRealBody> m_cube;
    std::unique_ptr<IRealBody> m_cylinder;
};

// One segment with what is expected from clipping it twice, once for each side. The results are
// kept apart from the lists because true does not mean that pieces were found: the row "inside"
// expects true from the outside clip together with an empty list.
struct ClipCase {
    const char* what;
    P begin;
    P end;
    double minLength;
    bool insideResult;
    Pieces inside;
    bool outsideResult;
    Pieces outside;
};

TEST_F(ClipTest, SegmentsThroughTheUnitCube) {
    const double h = 0.5;
    // Two rows pin down minLength. With 1.5, the segment of length 3 is cut into three pieces of
    // length 1, so both lists stay empty, yet the outside call returns true. With 1, the whole
    // segment is only 0.6 long and both calls return false. A segment that misses the cube also
    // gives false on both sides, and is not handed back as an outside piece.
    const ClipCase cases[] = {
        {"through",
         P(-1, h, h),
         P(2, h, h),
         0,
         true,
         {{P(0, h, h), P(1, h, h)}},
         true,
         {{P(-1, h, h), P(0, h, h)}, {P(1, h, h), P(2, h, h)}}},
        {"inside", P(0.2, h, h), P(0.8, h, h), 0, true, {{P(0.2, h, h), P(0.8, h, h)}}, true, {}},
        {"beside, pointing away", P(2, h, h), P(3, h, h), 0, false, {}, false, {}},
        {"before, pointing at it", P(-3, h, h), P(-2, h, h), 0, false, {}, false, {}},
        {"pieces shorter than minLength", P(-1, h, h), P(2, h, h), 1.5, false, {}, true, {}},
        {"shorter than minLength", P(0.2, h, h), P(0.8, h, h), 1, false, {}, false, {}},
        {"starting inside",
         P(h, h, h),
         P(2, h, h),
         0,
         true,
         {{P(h, h, h), P(1, h, h)}},
         true,
         {{P(1, h, h), P(2, h, h)}}},
        {"ending on a face from outside",
         P(-1, h, h),
         P(0, h, h),
         0,
         false,
         {},
         true,
         {{P(-1, h, h), P(0, h, h)}}},
        {"ending on a face from inside",
         P(h, h, h),
         P(1, h, h),
         0,
         true,
         {{P(h, h, h), P(1, h, h)}},
         true,
         {}},
        {"diagonal through two corners",
         P(-1, -1, -1),
         P(2, 2, 2),
         0,
         true,
         {{P(0, 0, 0), P(1, 1, 1)}},
         true,
         {{P(-1, -1, -1), P(0, 0, 0)}, {P(1, 1, 1), P(2, 2, 2)}}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CKAVOLineSegment segment(c.begin, c.end);
        // Each row needs new lists because the call appends to what it is given; pieces left from
        // the row before would upset the count.
        std::vector<CKAVOLineSegment> in, out;
        // The flag after the list picks the side: true asks for the pieces within the body, false
        // for those outside it.
        EXPECT_EQ(oper()->ClipSegmentByBody(&segment, m_cube.get(), in, true, c.minLength),
                  c.insideResult);
        expect_pieces(in, c.inside);
        EXPECT_EQ(oper()->ClipSegmentByBody(&segment, m_cube.get(), out, false, c.minLength),
                  c.outsideResult);
        expect_pieces(out, c.outside);
    }
}

TEST_F(ClipTest, SegmentsThroughACylinder) {
    // The chord y = 0.5, z = 1 meets the circle x^2 + y^2 = 1 at x = +-sqrt(0.75).
    const double x = std::sqrt(0.75);
    // The height z = 1 is midway between the caps at z = 0 and z = 2, so only the curved wall is
    // crossed.
    const CKAVOLineSegment chord(P(-2, 0.5, 1), P(2, 0.5, 1));
    std::vector<CKAVOLineSegment> in, out;
    EXPECT_TRUE(oper()->ClipSegmentByBody(&chord, m_cylinder.get(), in, true, 0));
    expect_pieces(in, {{P(-x, 0.5, 1), P(x, 0.5, 1)}}, 1e-5);
    EXPECT_TRUE(oper()->ClipSegmentByBody(&chord, m_cylinder.get(), out, false, 0));
    expect_pieces(out, {{P(-2, 0.5, 1), P(-x, 0.5, 1)}, {P(x, 0.5, 1), P(2, 0.5, 1)}}, 1e-5);
    // Along the axis from below: in through the bottom cap, out through the top.
    const CKAVOLineSegment axis(P(0.3, 0.4, -1), P(0.3, 0.4, 5));
    // Drops the chord's piece, which would otherwise stay at index 0 and make two. The new line
    // runs at 0.5 from the axis, since 0.3^2 + 0.4^2 = 0.25, so it stays within the radius of 1
    // and crosses the caps alone.
    in.clear();
    EXPECT_TRUE(oper()->ClipSegmentByBody(&axis, m_cylinder.get(), in, true, 0));
    expect_pieces(in, {{P(0.3, 0.4, 0), P(0.3, 0.4, 2)}});
    // Pieces already in the output stay in front and count for the result.
    const CKAVOLineSegment missing(P(5, 5, 5), P(6, 6, 6));
    EXPECT_FALSE(oper()->ClipSegmentByBody(&missing, m_cylinder.get(), in, true, 0));
    // The one element is still the piece along the axis: a clip that finds nothing leaves the list
    // as it was.
    EXPECT_EQ(in.size(), 1u);
}

// The segment is about 0.71 long, while the ray reaches the edge at about 1.41, twice as far. The
// segment therefore lies wholly outside the cube, and both sides must answer as they do for any
// segment that misses.
TEST_F(ClipTest, ARayGrazingAnEdgeBeyondTheSegmentDoesNotMakeItInside) {
    // The ray from (-1, 1, 0.5) along (1, -1, 0) touches the cube only on its edge x = y = 0,
    // beyond the segment's end: one hit, so parity alone would call the segment inside.
    const P begin(-1, 1, 0.5), end(-0.5, 0.5, 0.5);
    hit* hits = nullptr;
    // Checks the premise before the clip is tried. With an even number of hits the expectations
    // below would hold even for a clip that went by parity alone, and the test would prove
    // nothing.
    ASSERT_TRUE(api_raytest_body(SPAposition(-1, 1, 0.5), SPAunit_vector(1, -1, 0), 1.0, 0,
                                 CQURLBody::BodyOf(m_cube.get()), hits)
                    .ok());
    int count = 0;
    for (hit* h = hits; h; h = h->next()) {
        ++count;
    }
    // The list is freed before the count is asserted, since a failing ASSERT returns from the test
    // at once and would leak it.
    delete_hit_list(hits);
    ASSERT_EQ(count % 2, 1) << "the kernel no longer reports the graze; pick another ray";
    const CKAVOLineSegment segment(begin, end);
    std::vector<CKAVOLineSegment> in, out;
    EXPECT_FALSE(oper()->ClipSegmentByBody(&segment, m_cube.get(), in, true, 0));
    EXPECT_TRUE(in.empty());
    EXPECT_FALSE(oper()->ClipSegmentByBody(&segment, m_cube.get(), out, false, 0));
    EXPECT_TRUE(out.empty());
}

TEST_F(ClipTest, RefusesWhatItCannotClip) {
    const CKAVOLineSegment segment(P(-1, 0.5, 0.5), P(2, 0.5, 0.5));
    // Begin and end coincide, so the segment has no direction to cast a ray along, although the
    // point itself lies inside the cube.
    const CKAVOLineSegment point(P(0.5, 0.5, 0.5), P(0.5, 0.5, 0.5));
    ForeignBody foreign;
    std::vector<CKAVOLineSegment> out;
    EXPECT_FALSE(oper()->ClipSegmentByBody(nullptr, m_cube.get(), out, true, 0));
    EXPECT_FALSE(oper()->ClipSegmentByBody(&segment, nullptr, out, true, 0));
    EXPECT_FALSE(oper()->ClipSegmentByBody(&segment, &foreign, out, true, 0));
    EXPECT_FALSE(oper()->ClipSegmentByBody(&point, m_cube.get(), out, true, 0));
    // Ordered comparisons with NaN are false, so a check such as length < minLength would let it
    // through; it has to be refused in its own right.
    EXPECT_FALSE(oper()->ClipSegmentByBody(&segment, m_cube.get(), out, true, std::nan("")));
    EXPECT_TRUE(out.empty());
}

// Owns the curves an operation appended.
struct Curves {
    // Runs on an early return from a failed ASSERT too. Hand the struct on by reference: a copy
    // would hold the same pointers, and both destructors would delete them.
    ~Curves() {
        for (CKAVOCurve* c : v) {
            delete c;
        }
    }
    std::vector<CKAVOCurve*> v;
};

// Matches the pieces by index but accepts either direction for each, unlike expect_pieces. A curve
// that is not a line segment ends the check.
void ExpectSegments(const std::vector<CKAVOCurve*>& got, const Pieces& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const CKAVOLineSegment* s = CKAVOLineSegment::cast(got[i]);
        ASSERT_NE(s, nullptr);
        // Pieces come back in either direction along the source.
        const bool same = (s->GetBeginPoint() - want[i].first).len() < 1e-6;
        // Puts the ends into the wanted order. If (0, 0.5, 0.5) to (1, 0.5, 0.5) is wanted and the
        // piece begins at x = 1, that begin is 1 away, so b takes the piece's end and e its begin.
        // A piece that matches neither way still fails below.
        const P& b = same ? s->GetBeginPoint() : s->GetEndPoint();
        const P& e = same ? s->GetEndPoint() : s->GetBeginPoint();
        EXPECT_NEAR((b - want[i].first).len(), 0, 1e-6) << i;
        EXPECT_NEAR((e - want[i].second).len(), 0, 1e-6) << i;
    }
}

TEST_F(ClipTest, SplitsCurvesByABody) {
    const CKAVOLineSegment segment(P(-1, 0.5, 0.5), P(2, 0.5, 0.5));
    Curves in, out;
    EXPECT_TRUE(oper()->SplitCurveByBody(&segment, m_cube.get(), in.v, out.v));
    ExpectSegments(in.v, {{P(0, 0.5, 0.5), P(1, 0.5, 0.5)}});
    // The two outer pieces are checked by count and summed length, 1 + 1 = 2, which holds whatever
    // their order or direction.
    double total = 0;
    for (CKAVOCurve* c : out.v) {
        double l = 0;
        c->GetLength(l);
        total += l;
    }
    EXPECT_EQ(out.v.size(), 2u);
    EXPECT_NEAR(total, 2.0, 1e-6);
    // A half circle of radius 0.5 about (0, 0, 1) lies wholly inside it.
    CKAVOBoundArc inner(P(0.5, 0, 1), P(0, 0.5, 1), P(-0.5, 0, 1), false);
    Curves arcIn, arcOut;
    EXPECT_TRUE(oper()->SplitCurveByBody(&inner, m_cylinder.get(), arcIn.v, arcOut.v));
    ASSERT_EQ(arcIn.v.size(), 1u);
    EXPECT_TRUE(arcOut.v.empty());
    double len = 0;
    arcIn.v[0]->GetLength(len);
    // The arc comes back whole: half of a circle of radius 0.5 is pi * 0.5 long.
    EXPECT_NEAR(len, kPi * 0.5, 1e-6);
}

TEST_F(ClipTest, SplitsThreeDimensionalPolylinesIntoPolylinesOfTheirKind) {
    // In through the face x = 0, a bend at the middle, out through the face z = 1.
    CKAVOPolyline3D bent;
    bent.AddPoint(P(-1, 0.5, 0.5));
    bent.AddPoint(P(0.5, 0.5, 0.5));
    bent.AddPoint(P(0.5, 0.5, 2));
    Curves in, out;
    EXPECT_TRUE(oper()->SplitCurveByBody(&bent, m_cube.get(), in.v, out.v));
    // Each piece as its point list, read in the source's direction: the source never goes back
    // in x or z, so a piece that comes back reversed starts higher in z or in x.
    const auto points = [](const CKAVOCurve* c) {
        const CKAVOPolyline3D* poly = CKAVOPolyline3D::cast(c);
        // EXPECT, not ASSERT, because ASSERT returns without a value and this lambda returns one.
        // The null is then turned into an empty list, so a wrong curve kind is reported and not
        // dereferenced.
        EXPECT_NE(poly, nullptr);
        std::vector<P> pts = poly ? poly->GetPoints() : std::vector<P>();
        // The height is compared first, and x decides only when the heights agree. The piece above
        // the cube has x = 0.5 at both ends, so only z can tell that it was reversed; the piece
        // before the cube has z = 0.5 throughout and needs x.
        if (pts.size() > 1 && pts.front().GetZ() > pts.back().GetZ() + 1e-9) {
            std::reverse(pts.begin(), pts.end());
        } else if (pts.size() > 1 && pts.front().GetX() > pts.back().GetX() + 1e-9) {
            std::reverse(pts.begin(), pts.end());
        }
        return pts;
    };
    const auto expect_points = [&](const std::vector<P>& got, const std::vector<P>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            expect_near(got[i], want[i], 1e-6, "point");
        }
    };
    ASSERT_EQ(in.v.size(), 1u);
    expect_points(points(in.v[0]), {P(0, 0.5, 0.5), P(0.5, 0.5, 0.5), P(0.5, 0.5, 1)});
    ASSERT_EQ(out.v.size(), 2u);
    std::vector<std::vector<P>> outside{points(out.v[0]), points(out.v[1])};
    // The outside pieces may come in either order. Once both are turned to the source's direction
    // they begin at x = -1 and x = 0.5, which tells them apart.
    std::sort(outside.begin(), outside.end(), [](const std::vector<P>& a, const std::vector<P>& b) {
        return a.front().GetX() < b.front().GetX();
    });
    expect_points(outside[0], {P(-1, 0.5, 0.5), P(0, 0.5, 0.5)});
    expect_points(outside[1], {P(0.5, 0.5, 1), P(0.5, 0.5, 2)});
}

TEST_F(ClipTest, SplittingByABodyRefusesCurvesItCannotTakeOrThatMissIt) {
    // The circle is closed and also stays clear of the cube: in its plane the cube's outline
    // reaches only about 0.71 from the centre, against a radius of 2.
    const CKAVOCircle circle(P(0.5, 0.5, 0.5), 2.0, CKAVOVector(0, 0, 1));
    const CKAVOLineSegment beside(P(-1, 3, 0.5), P(2, 3, 0.5));  // 2 units from the cube
    ForeignBody foreign;
    Curves in, out;
    EXPECT_FALSE(oper()->SplitCurveByBody(&circle, m_cube.get(), in.v, out.v));
    EXPECT_FALSE(oper()->SplitCurveByBody(&beside, m_cube.get(), in.v, out.v));
    EXPECT_FALSE(oper()->SplitCurveByBody(nullptr, m_cube.get(), in.v, out.v));
    EXPECT_FALSE(oper()->SplitCurveByBody(&beside, &foreign, in.v, out.v));
    // A curve that misses the body is not put into the outside list, whereas the arc wholly inside
    // the cylinder was returned as an inside piece.
    EXPECT_TRUE(in.v.empty());
    EXPECT_TRUE(out.v.empty());
}

TEST_F(ClipTest, SplitsCurvesByAPlane) {
    // The normal points to +z, so the front list receives the part with z above 0 and the back
    // list the part below.
    const CKAVOPlane plane(P(0, 0, 0), CKAVOVector(0, 0, 1));
    const CKAVOLineSegment segment(P(0, 0, -1), P(0, 0, 1));
    Curves front, back;
    EXPECT_TRUE(oper()->SplitCurveByPlane(&segment, &plane, front.v, back.v));
    ExpectSegments(front.v, {{P(0, 0, 0), P(0, 0, 1)}});
    ExpectSegments(back.v, {{P(0, 0, -1), P(0, 0, 0)}});
    // A polyline of two spans crossing the plane x = 1 comes back as polylines.
    CKAVOPolyline poly;
    poly.AddPoint(0, 0, 0, 0);
    poly.AddPoint(2, 0, 0, 0);
    poly.AddPoint(2, 2, 0, 0);
    const CKAVOPlane across(P(1, 0, 0), CKAVOVector(1, 0, 0));
    Curves pf, pb;
    EXPECT_TRUE(oper()->SplitCurveByPlane(&poly, &across, pf.v, pb.v));
    ASSERT_EQ(pf.v.size(), 1u);
    ASSERT_EQ(pb.v.size(), 1u);
    double lf = 0, lb = 0;
    pf.v[0]->GetLength(lf);
    pb.v[0]->GetLength(lb);
    // The polyline is 2 + 2 = 4 long and is cut at (1, 0, 0). In front lie the rest of the first
    // span and all of the second, 1 + 2 = 3; behind lies 1.
    EXPECT_NEAR(lf, 3.0, 1e-6);
    EXPECT_NEAR(lb, 1.0, 1e-6);
    EXPECT_EQ(pf.v[0]->GetCurveType(), KAVO_CURVE_POLYLINE);
    // Wholly above the plane: nothing.
    const CKAVOLineSegment above(P(0, 0, 1), P(0, 0, 2));
    // New lists, so that the emptiness checked at the end speaks for the three refused calls
    // alone.
    Curves f2, b2;
    EXPECT_FALSE(oper()->SplitCurveByPlane(&above, &plane, f2.v, b2.v));
    EXPECT_FALSE(oper()->SplitCurveByPlane(nullptr, &plane, f2.v, b2.v));
    EXPECT_FALSE(oper()->SplitCurveByPlane(&segment, nullptr, f2.v, b2.v));
    EXPECT_TRUE(f2.v.empty());
    EXPECT_TRUE(b2.v.empty());
}

}  // namespace
