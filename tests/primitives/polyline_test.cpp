// Polylines with bulges and 3D polylines: editing, span curves, lengths, points at lengths,
// transforms and boxes, against hand-computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "curve_checks.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;
using namespace curve_checks;

namespace {

// Builds small polylines whose answers can be worked out on paper and compares the library's
// spans, lengths, points and boxes with them. HalfMoon and Arch supply the shapes that several
// tests share, while the other tests build their own points. A length query walks the spans in
// order: it passes over whole spans and finishes inside one, so a point list, its bulges and the
// closed flag together decide each answer. Curves handed out by index, by length or by Clone are
// new objects that the caller must delete, hence the unique_ptr around them. The 3D polyline runs
// through similar steps with straight segments alone.
class Polylines : public ::testing::Test {
  protected:
    // The configuration is global, so it is put back after each test, and a tolerance changed in
    // one test cannot reach the next.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
    KernelValuesFreed m_freed;
};

// (0, 0, 0) with bulge 1, then (2, 0, 0): a half circle below the chord, then (when closed) the
// straight way back.
CKAVOPolyline HalfMoon(bool closed) {
    CKAVOPolyline poly;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees.
    // Counter-clockwise about +z from (0, 0) to (2, 0), round the centre (1, 0), the arc passes
    // through (1, -1).
    poly.AddPoint(CKAVOPosition(0, 0, 0), 1.0);
    poly.AddPoint(2, 0, 0, 0.0);
    poly.SetClosedFlag(closed);
    return poly;
}

TEST_F(Polylines, SpanCurvesFollowTheBulges) {
    const CKAVOPolyline open = HalfMoon(false);
    EXPECT_EQ(open.GetCurveType(), 92);
    std::unique_ptr<CKAVOCurve> arc(open.GetCurveByIndex(0));
    ASSERT_NE(CKAVOBoundArc::cast(arc.get()), nullptr);
    EXPECT_EQ(arc->GetCurveType(), 97);
    EXPECT_TRUE(arc->IsPtOnCurve(CKAVOPosition(1, -1, 0), 1e-9));
    // The last point of an open polyline starts no span, so index 1 is already refused, just like
    // index 2, which is past the points.
    EXPECT_EQ(open.GetCurveByIndex(1), nullptr);
    EXPECT_EQ(open.GetCurveByIndex(2), nullptr);
    double length = 0.0;
    ASSERT_TRUE(open.GetLength(length));
    EXPECT_NEAR(length, kPi, 1e-15);

    const CKAVOPolyline closed = HalfMoon(true);
    std::unique_ptr<CKAVOCurve> back(closed.GetCurveByIndex(1));
    const CKAVOLineSegment* seg = CKAVOLineSegment::cast(back.get());
    ASSERT_NE(seg, nullptr);
    ExpectPoint(seg->GetBeginPoint(), 2, 0, 0);
    ExpectPoint(seg->GetEndPoint(), 0, 0, 0);
    ASSERT_TRUE(closed.GetLength(length));
    // The closing span adds the chord of length 2 to the half circle of radius 1.
    EXPECT_NEAR(length, kPi + 2, 1e-15);

    // The bulge turns about the polyline normal: about -z the same bulge bends upwards.
    CKAVOPolyline flipped = HalfMoon(false);
    // The normal need not have unit length: SetNormal keeps its direction, and the arc still has
    // radius 1.
    flipped.SetNormal(0, 0, -4);
    arc.reset(flipped.GetCurveByIndex(0));
    EXPECT_TRUE(arc->IsPtOnCurve(CKAVOPosition(1, 1, 0), 1e-9));
    // A polyline in the plane x = 0 with normal +x.
    CKAVOPolyline side;
    side.SetNormal(CKAVOVector(1, 0, 0));
    // About +x a positive bulge from y = 0 to y = 2 would dip to z = -1. The negative one goes the
    // other way round and passes through (0, 1, 1).
    side.AddPoint(CKAVOPosition(0, 0, 0), -1.0);
    side.AddPoint(CKAVOPosition(0, 2, 0), 0.0);
    arc.reset(side.GetCurveByIndex(0));
    EXPECT_TRUE(arc->IsPtOnCurve(CKAVOPosition(0, 1, 1), 1e-9));

    // Fewer than two points have no spans.
    CKAVOPolyline single;
    single.AddPoint(CKAVOPosition(1, 1, 1), 1.0);
    // Closing a single point must not make a span from the point to itself. The length query still
    // succeeds with 0, while the box query fails and leaves the box empty.
    single.SetClosedFlag(true);
    EXPECT_EQ(single.GetCurveByIndex(0), nullptr);
    ASSERT_TRUE(single.GetLength(length));
    EXPECT_EQ(length, 0.0);
    CKAVOBoundingBox box;
    EXPECT_FALSE(single.GetBoundingBox(box));
    EXPECT_TRUE(box.IsEmpty());
    ASSERT_TRUE(CKAVOPolyline().GetLength(length));
    EXPECT_EQ(length, 0.0);
}

// A square of side 2 whose top side bulges outwards by a half circle (radius 1) and which
// closes with a straight span: lengths measured along the way.
CKAVOPolyline Arch() {
    CKAVOPolyline poly;
    poly.AddPoint(CKAVOPosition(0, 0, 0), 0.0);
    poly.AddPoint(CKAVOPosition(2, 0, 0), 0.0);
    // This bulge sits on the point where the arc starts. The arc's centre is (1, 2), so its top at
    // (1, 3) lies outside the square.
    poly.AddPoint(CKAVOPosition(2, 2, 0), 1.0);  // to (0, 2) counter-clockwise, through (1, 3)
    poly.AddPoint(CKAVOPosition(0, 2, 0), 0.0);
    poly.SetClosedFlag(true);
    return poly;
}

TEST_F(Polylines, PointsAtLengthsAndBack) {
    const CKAVOPolyline arch = Arch();
    double total = 0.0;
    ASSERT_TRUE(arch.GetLength(total));
    // Two straight sides of 2, the half circle of pi and the closing side of 2 add up to 6 + pi.
    EXPECT_NEAR(total, 6 + kPi, 1e-12);
    struct Case {
        double length;
        CKAVOPosition point;
        int spanType;
    };
    // The lengths fall inside spans and on their ends. At 4 + pi the point (0, 2, 0) is shared by
    // the arc and the closing side, and type 97 shows that the span ending there wins. At 5.5 + pi
    // the closing side has been followed for 1.5, from y = 2 down to y = 0.5.
    const Case cases[] = {
        {0, {0, 0, 0}, 89},           {1.5, {1.5, 0, 0}, 89},       {2, {2, 0, 0}, 89},
        {3, {2, 1, 0}, 89},           {4 + kPi / 2, {1, 3, 0}, 97}, {4 + kPi, {0, 2, 0}, 97},
        {5.5 + kPi, {0, 0.5, 0}, 89}, {6 + kPi, {0, 0, 0}, 89},
    };
    for (const Case& c : cases) {
        CKAVOPosition p;
        const std::unique_ptr<CKAVOCurve> span(arch.GetCurveAndPtAtLength(c.length, p));
        ASSERT_NE(span, nullptr) << c.length;
        EXPECT_EQ(span->GetCurveType(), c.spanType) << c.length;
        ExpectPoint(p, c.point.GetX(), c.point.GetY(), c.point.GetZ(), 1e-12);
        CKAVOPosition q;
        // Both queries must agree: this one gives the point without handing over a span that has
        // to be deleted.
        ASSERT_TRUE(arch.GetPointAtLength(c.length, q));
        ExpectPoint(q, c.point.GetX(), c.point.GetY(), c.point.GetZ(), 1e-12);
        EXPECT_TRUE(arch.IsPtOnCurve(p, 1e-9));
    }
    // Back from points: the first span that takes the point decides (a vertex belongs to the
    // span that ends there).
    struct Back {
        CKAVOPosition point;
        double length;
    };
    // Each length is the sum of the spans passed plus the way into the one that takes the point.
    // For (0, 1, 0) that is 2 + 2 + pi and then 1 down the closing side, so 5 + pi.
    const Back backs[] = {{{1, 0, 0}, 1},
                          {{2, 0.5, 0}, 2.5},
                          {{1, 3, 0}, 4 + kPi / 2},
                          {{0, 1, 0}, 5 + kPi},
                          {{2, 0, 0}, 2}};
    for (const Back& b : backs) {
        // Starting from -1 makes a query that reports success without writing a length fail the
        // check.
        double length = -1.0;
        ASSERT_TRUE(arch.GetLengthAtPoint(b.point, length));
        EXPECT_NEAR(length, b.length, 1e-12);
    }
    double length = 0.0;
    // The point (1, 1) is at distance 1 from the arc's centre (1, 2), so it lies on the full
    // circle but on the half that the span does not cover. A test of the radius alone would
    // wrongly take it.
    EXPECT_FALSE(arch.GetLengthAtPoint(CKAVOPosition(1, 1, 0), length));
    EXPECT_FALSE(arch.IsPtOnCurve(CKAVOPosition(1, 1, 0), 1e-6));
    CKAVOPosition p;
    // Past the total there is no span to return, unlike at the total itself, which still gives the
    // end of the closing side.
    EXPECT_EQ(arch.GetCurveAndPtAtLength(total + 0.1, p), nullptr);
    EXPECT_FALSE(arch.GetPointAtLength(total + 0.1, p));
    // A negative length goes to the first span (a straight one accepts it).
    ASSERT_TRUE(arch.GetPointAtLength(-1.0, p));
    // The first side runs along +x, so a length of -1 extends it backwards to x = -1.
    ExpectPoint(p, -1, 0, 0);
}

TEST_F(Polylines, TheLastBulgeBelongsToTheClosingSpan) {
    // Two half circles: out below the chord and back above it, a full circle of radius 1.
    CKAVOPolyline circle;
    circle.AddPoint(CKAVOPosition(0, 0, 0), 1.0);
    circle.AddPoint(CKAVOPosition(2, 0, 0), 1.0);
    double length = 0.0;
    circle.GetLength(length);
    EXPECT_NEAR(length, kPi, 1e-15);  // open: the last bulge is unused
    circle.SetClosedFlag(true);
    circle.GetLength(length);
    // Closing the polyline brings the second bulge into use, and the length grows from one half
    // circle to two.
    EXPECT_NEAR(length, 2 * kPi, 1e-15);
    const std::unique_ptr<CKAVOCurve> back(circle.GetCurveByIndex(1));
    ASSERT_NE(CKAVOBoundArc::cast(back.get()), nullptr);
    // From (2, 0) back to (0, 0), counter-clockwise about +z, the arc goes over the top through
    // (1, 1).
    EXPECT_TRUE(back->IsPtOnCurve(CKAVOPosition(1, 1, 0), 1e-9));
    CKAVOPosition p;
    // The first arc uses up pi. The remaining pi / 2 is half of the second arc, which ends at its
    // top.
    ASSERT_TRUE(circle.GetPointAtLength(1.5 * kPi, p));
    ExpectPoint(p, 1, 1, 0);
    CKAVOBoundingBox box;
    ASSERT_TRUE(circle.GetBoundingBox(box));
    // The vertices span no height at all, so the y range from -1 to 1 can come only from the arcs.
    ExpectPoint(box.LowPt(), 0, -1, 0);
    ExpectPoint(box.HighPt(), 2, 1, 0);
}

TEST_F(Polylines, BoxesGatherEverySpan) {
    CKAVOBoundingBox box;
    // The box starts with a point at z = 5 to show that the query adds to what the box holds
    // instead of starting over: the high corner keeps z = 5, and y = 3 comes from the top of the
    // arc.
    box.AddPosition(CKAVOPosition(0, 0, 5));
    ASSERT_TRUE(Arch().GetBoundingBox(box));
    ExpectPoint(box.LowPt(), 0, 0, 0);
    ExpectPoint(box.HighPt(), 2, 3, 5);
    CKAVOBoundingBox moon;
    ASSERT_TRUE(HalfMoon(false).GetBoundingBox(moon));
    ExpectPoint(moon.LowPt(), 0, -1, 0);
    // The arc hangs below its chord, so y does not rise above 0. A box around the full circle
    // would reach 1.
    ExpectPoint(moon.HighPt(), 2, 0, 0);
}

TEST_F(Polylines, ABulgedSpanOfNoLengthStaysAtItsVertex) {
    // A repeated vertex with a bulge: its span is a point at that vertex, not at the origin.
    CKAVOPolyline poly;
    poly.AddPoint(CKAVOPosition(5, 5, 0), 1.0);
    poly.AddPoint(CKAVOPosition(5, 5, 0), 0.0);
    poly.AddPoint(CKAVOPosition(7, 5, 0), 0.0);
    double length = -1.0;
    ASSERT_TRUE(poly.GetLength(length));
    // The first span adds 0, although its bulge is 1, and the second adds 2.
    EXPECT_NEAR(length, 2.0, 1e-15);
    CKAVOBoundingBox box;
    ASSERT_TRUE(poly.GetBoundingBox(box));
    ExpectPoint(box.LowPt(), 5, 5, 0);
    ExpectPoint(box.HighPt(), 7, 5, 0);
    EXPECT_FALSE(poly.IsPtOnCurve(CKAVOPosition(0, 0, 0), 1e-6));
    EXPECT_FALSE(poly.GetLengthAtPoint(CKAVOPosition(0, 0, 0), length));
    CKAVOPosition p;
    // Length 0 falls into the span of no length, which must still give its vertex.
    ASSERT_TRUE(poly.GetPointAtLength(0.0, p));
    ExpectPoint(p, 5, 5, 0);
}

TEST_F(Polylines, EditingKeepsOneBulgePerPoint) {
    CKAVOPolyline poly;
    poly.AddPoint(CKAVOPosition(0, 0, 0), 0.1);
    poly.AddPoint(CKAVOPosition(1, 0, 0), 0.2);
    // The new bulge goes in at the same index as its point, so the bulges now read 0.1, 0.3, 0.2.
    // If the two lists were shifted differently, each later arc would start at the wrong vertex.
    poly.InsertPoint(1, CKAVOPosition(0.5, 0, 0), 0.3);
    poly.InsertPoint(9, CKAVOPosition(2, 0, 0), 0.4);  // past the end: appended
    ASSERT_EQ(poly.CountOfPoint(), 4u);
    ASSERT_EQ(poly.GetBulges().size(), 4u);
    EXPECT_EQ(poly.GetBulgeAt(1), 0.3);
    EXPECT_EQ(poly.GetBulgeAt(3), 0.4);
    ExpectPoint(poly.GetPointAt(1), 0.5, 0, 0);
    // Removing the first point takes its bulge 0.1 along and leaves 0.3, 0.2, 0.4.
    poly.RemovePointByIndex(0);
    poly.RemovePointByIndex(7);  // nothing
    ASSERT_EQ(poly.CountOfPoint(), 3u);
    EXPECT_EQ(poly.GetBulges().size(), 3u);
    EXPECT_EQ(poly.GetBulgeAt(0), 0.3);
    poly.SetBulgeAt(5, 1.0);  // nothing
    EXPECT_EQ(poly.GetBulgeAt(5), 0.0);
    // The bulges are now 0.3, 0.2, 0, and one that counts is enough for HasBulges.
    poly.SetBulgeAt(2, 0.0);
    EXPECT_TRUE(poly.HasBulges());
    // Bulges as small as 5e-7, of either sign, count as straight, so HasBulges compares against a
    // tolerance and not with 0.
    poly.SetBulgeAt(0, 5e-7);
    poly.SetBulgeAt(1, -5e-7);
    EXPECT_FALSE(poly.HasBulges());
    ExpectPoint(poly.GetPointAt(7), 0, 0, 0);
    EXPECT_EQ(poly.GetPointPtrAt(7), nullptr);
    ASSERT_NE(poly.GetPointPtrAt(0), nullptr);
    // The pointer leads to the stored point, so a write through it changes the polyline itself.
    poly.GetPointPtrAt(0)->SetX(0.75);
    ExpectPoint(poly.GetPoints()[0], 0.75, 0, 0);

    // SetPointVec starts over: open, normal +z, every bulge 0.
    CKAVOPolyline closed = HalfMoon(true);
    closed.SetNormal(CKAVOVector(1, 0, 0));
    closed.SetPointVec({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 0), CKAVOPosition(2, 0, 0)});
    EXPECT_FALSE(closed.GetClosedFlag());
    ExpectVector(closed.GetNormal(), 0, 0, 1);
    ASSERT_EQ(closed.GetBulges().size(), 3u);
    EXPECT_FALSE(closed.HasBulges());
    closed.SetPointVec(closed.GetPoints());  // its own list survives
    EXPECT_EQ(closed.CountOfPoint(), 3u);

    closed.SetNormal(0, 3, 4);
    // The normal (0, 3, 4) has length 5 and is stored divided by it.
    ExpectVector(closed.GetNormal(), 0, 0.6, 0.8);
    closed.SetClosedFlag(true);
    // Clearup also restores the closed flag and the normal, so the object can be filled again like
    // a new one.
    closed.Clearup();
    EXPECT_EQ(closed.CountOfPoint(), 0u);
    EXPECT_FALSE(closed.GetClosedFlag());
    ExpectVector(closed.GetNormal(), 0, 0, 1);
}

TEST_F(Polylines, CopiesAreDeep) {
    CKAVOPolyline poly = Arch();
    poly.SetNormal(0, 0, -1);
    CKAVOPolyline copy(poly);
    // Changing a bulge and adding a point in the copy would show up in the source if the two
    // shared their lists.
    copy.SetBulgeAt(2, 0.0);
    copy.AddPoint(CKAVOPosition(5, 5, 5), 0.0);
    EXPECT_EQ(poly.GetBulgeAt(2), 1.0);
    EXPECT_EQ(poly.CountOfPoint(), 4u);
    ExpectVector(copy.GetNormal(), 0, 0, -1);
    EXPECT_TRUE(copy.GetClosedFlag());
    CKAVOPolyline assigned;
    assigned = poly;
    // Assigning to itself must not clear the lists before they are read.
    assigned = assigned;
    EXPECT_EQ(assigned.CountOfPoint(), 4u);
    EXPECT_EQ(assigned.GetBulgeAt(2), 1.0);
    const std::unique_ptr<CKAVOCurve> clone(poly.Clone());
    const CKAVOPolyline* cloned = CKAVOPolyline::cast(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetBulges(), poly.GetBulges());
    // The cast gives back the same object when the curve is a polyline and null for another curve
    // type, so its result must be checked before use.
    EXPECT_EQ(CKAVOPolyline::cast(static_cast<CKAVOCurve*>(&copy)), &copy);
    CKAVOLineSegment seg;
    EXPECT_EQ(CKAVOPolyline::cast(static_cast<const CKAVOCurve*>(&seg)), nullptr);
}

TEST_F(Polylines, TransformsMoveBulgesWithTheirSense) {
    // A mirror negates every bulge, so the spans stay on the mirrored side.
    CKAVOPolyline mirrored = HalfMoon(false);
    ASSERT_TRUE(mirrored.TransformBy(reflect_transf(CKAVOVector(1, 0, 0))));
    // With a bulge of +1 the arc from (0, 0) to (-2, 0) would pass through (-1, 1). The negated
    // bulge keeps it below the chord, at (-1, -1), where the mirror puts the old arc.
    EXPECT_EQ(mirrored.GetBulgeAt(0), -1.0);
    ExpectPoint(mirrored.GetPointAt(1), -2, 0, 0);
    ExpectVector(mirrored.GetNormal(), 0, 0, 1);
    std::unique_ptr<CKAVOCurve> span(mirrored.GetCurveByIndex(0));
    EXPECT_TRUE(span->IsPtOnCurve(CKAVOPosition(-1, -1, 0), 1e-9));

    // A half turn about x flips the normal; the bulge keeps its sign and the arc follows.
    CKAVOPolyline turned = HalfMoon(false);
    ASSERT_TRUE(turned.TransformBy(rotate_transf(kPi, CKAVOVector(1, 0, 0))));
    EXPECT_EQ(turned.GetBulgeAt(0), 1.0);
    ExpectVector(turned.GetNormal(), 0, 0, -1);
    span.reset(turned.GetCurveByIndex(0));
    EXPECT_TRUE(span->IsPtOnCurve(CKAVOPosition(1, 1, 0), 1e-9));

    // A scale scales the normal too (it is not normalised again).
    CKAVOPolyline scaled = HalfMoon(false);
    // The left transform is applied first, so the point (2, 0, 0) is doubled and then lifted to
    // (4, 0, 1). The normal is a direction and takes the scale but not the move.
    ASSERT_TRUE(scaled.TransformBy(scale_transf(2.0) * translate_transf(CKAVOVector(0, 0, 1))));
    ExpectVector(scaled.GetNormal(), 0, 0, 2);
    ExpectPoint(scaled.GetPointAt(1), 4, 0, 1);
    double length = 0.0;
    scaled.GetLength(length);
    // The radius has doubled to 2. The normal of length 2 must not enter the arc a second time.
    EXPECT_NEAR(length, 2 * kPi, 1e-12);

    CKAVOPolyline sheared = HalfMoon(false);
    // Stretching y alone would turn the half circle into part of an ellipse, which no bulge can
    // describe, so the transform is refused.
    EXPECT_FALSE(sheared.TransformBy(scale_transf(1.0, 2.0, 1.0)));
    ExpectPoint(sheared.GetPointAt(1), 2, 0, 0);
}

TEST_F(Polylines, Polyline3DSegments) {
    CKAVOPolyline3D poly;
    EXPECT_EQ(poly.GetCurveType(), 96);
    poly.AddPoint(CKAVOPosition(0, 0, 0));
    poly.AddPoint(3, 0, 0);
    poly.AddPoint(CKAVOPosition(3, 4, 0));
    double length = 0.0;
    ASSERT_TRUE(poly.GetLength(length));
    EXPECT_EQ(length, 7.0);
    struct Case {
        double length;
        CKAVOPosition point;
        CKAVOPosition begin;
    };
    // At length 3 the vertex belongs to the segment that ends there, so the segment still begins
    // at the origin. Length 5 is 2 into the second segment, and -1 extends the first one
    // backwards.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 0}}, {2, {2, 0, 0}, {0, 0, 0}}, {3, {3, 0, 0}, {0, 0, 0}},
        {5, {3, 2, 0}, {3, 0, 0}}, {7, {3, 4, 0}, {3, 0, 0}}, {-1, {-1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CKAVOPosition p;
        CKAVOLineSegment seg;
        ASSERT_TRUE(poly.GetSegAndPtAtLength(c.length, p, seg)) << c.length;
        ExpectPoint(p, c.point.GetX(), c.point.GetY(), c.point.GetZ());
        ExpectPoint(seg.GetBeginPoint(), c.begin.GetX(), c.begin.GetY(), c.begin.GetZ());
        CKAVOPosition q;
        ASSERT_TRUE(poly.GetPointAtLength(c.length, q));
        ExpectPoint(q, c.point.GetX(), c.point.GetY(), c.point.GetZ());
    }
    CKAVOPosition p;
    EXPECT_FALSE(poly.GetPointAtLength(8.0, p));
    CKAVOLineSegment seg;
    // Three points make two segments while the polyline is open, so index 2 is refused until it is
    // closed.
    EXPECT_FALSE(poly.GetSegByIndex(2, seg));
    EXPECT_TRUE(poly.IsPtOnCurve(CKAVOPosition(3, 3, 0), 1e-9));
    // This is the middle of the closing side, which does not exist yet. The same point is accepted
    // once the polyline is closed.
    EXPECT_FALSE(poly.IsPtOnCurve(CKAVOPosition(1.5, 2, 0), 1e-6));

    poly.SetClosedFlag(true);
    ASSERT_TRUE(poly.GetLength(length));
    // The closing side from (3, 4) to the origin has length 5, which makes 3 + 4 + 5.
    EXPECT_EQ(length, 12.0);
    ASSERT_TRUE(poly.GetSegByIndex(2, seg));
    ExpectPoint(seg.GetBeginPoint(), 3, 4, 0);
    ExpectPoint(seg.GetEndPoint(), 0, 0, 0);
    EXPECT_TRUE(poly.IsPtOnCurve(CKAVOPosition(1.5, 2, 0), 1e-9));
    // After 7 along the first two segments, 2.5 remains, half of the closing side.
    ASSERT_TRUE(poly.GetPointAtLength(9.5, p));
    ExpectPoint(p, 1.5, 2, 0);
    EXPECT_FALSE(poly.GetSegByIndex(3, seg));

    // Only the length and the point queries, the transform, point test and clone are its own.
    CKAVOBoundingBox box;
    EXPECT_FALSE(poly.GetBoundingBox(box));
    EXPECT_FALSE(poly.GetLengthAtPoint(CKAVOPosition(1, 0, 0), length));
}

TEST_F(Polylines, Polyline3DEditingAndTransforms) {
    CKAVOPolyline3D poly;
    poly.AddPoint(CKAVOPosition(1, 0, 0));
    double length = 5.0;
    // A single point fails here but still sets the length to 0, whereas CKAVOPolyline reports
    // success for the same case.
    EXPECT_FALSE(poly.GetLength(length));
    EXPECT_EQ(length, 0.0);
    CKAVOPosition p;
    EXPECT_FALSE(poly.GetPointAtLength(0.0, p));
    poly.InsertPoint(0, CKAVOPosition(0, 0, 0));
    // An index past the end appends, so the points are in order at x = 0, 1, 2.
    poly.InsertPoint(5, CKAVOPosition(2, 0, 0));
    ASSERT_EQ(poly.CountOfPoint(), 3u);
    ExpectPoint(poly.GetPointAt(0), 0, 0, 0);
    ExpectPoint(poly.GetPointAt(2), 2, 0, 0);
    EXPECT_EQ(poly.GetPointPtrAt(3), nullptr);
    ExpectPoint(poly.GetPointAt(3), 0, 0, 0);

    // Every transform is accepted, shear included.
    ASSERT_TRUE(poly.TransformBy(scale_transf(1.0, 2.0, 3.0)));
    ASSERT_TRUE(poly.TransformBy(translate_transf(CKAVOVector(0, 1, 0))));
    ExpectPoint(poly.GetPointAt(2), 2, 1, 0);

    poly.SetClosedFlag(true);
    poly.SetPointVec({CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 1)});
    EXPECT_TRUE(poly.GetClosedFlag());  // kept
    ASSERT_TRUE(poly.GetLength(length));
    // Out and back along the one segment of length 1. Had SetPointVec opened the polyline, as it
    // does for CKAVOPolyline, this would be 1.
    EXPECT_EQ(length, 2.0);

    CKAVOPolyline3D copy(poly);
    copy.AddPoint(5, 5, 5);
    EXPECT_EQ(poly.CountOfPoint(), 2u);
    CKAVOPolyline3D assigned;
    assigned = copy;
    assigned = assigned;
    EXPECT_EQ(assigned.CountOfPoint(), 3u);
    EXPECT_TRUE(assigned.GetClosedFlag());
    const std::unique_ptr<CKAVOCurve> clone(assigned.Clone());
    ASSERT_NE(CKAVOPolyline3D::cast(clone.get()), nullptr);
    EXPECT_EQ(CKAVOPolyline3D::cast(clone.get())->GetPoints(), assigned.GetPoints());
    assigned.Clearup();
    EXPECT_EQ(assigned.CountOfPoint(), 0u);
    // Clearup drops the closed flag, which SetPointVec keeps.
    EXPECT_FALSE(assigned.GetClosedFlag());
}

}  // namespace
