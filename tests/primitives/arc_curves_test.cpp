// Bound arcs, circles and arcs: construction from centres, three points and bulges; lengths,
// points at lengths, point tests, transforms, boxes, clones and ownership of the kernel arc.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KAVOArc.h"
#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCircle.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "curve_checks.h"
#include "kernel/bounded_arc.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;
using namespace curve_checks;

namespace {

const CKAVOVector kZ(0, 0, 1);

// The half circle of radius 1 about the origin from (1, 0, 0) to (-1, 0, 0), counter-clockwise
// about +z, so through (0, 1, 0).
CKAVOBoundArc UpperHalf() {
    // Start, centre and end lie on one line here, so they fix no plane; the normal decides which
    // half circle is meant.
    return CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(-1, 0, 0),
                         kZ);
}

class ArcCurves : public ::testing::Test {
  protected:
    // The configuration is global to the program, so it is reset after each test. m_freed belongs
    // to the fixture object and is destroyed after TearDown, when the test body's locals are
    // already gone.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
    KernelValuesFreed m_freed;
};

TEST_F(ArcCurves, TypeCodesAndCasts) {
    const CKAVOCurve base;
    EXPECT_EQ(base.GetCurveType(), 0x7FFFFFFF);
    EXPECT_EQ(UpperHalf().GetCurveType(), 97);
    EXPECT_EQ(CKAVOCircle().GetCurveType(), 85);
    EXPECT_EQ(CKAVOArc().GetCurveType(), 83);

    CKAVOCircle circle(CKAVOPosition(0, 0, 0), 2.0, kZ);
    CKAVOCurve* asCurve = &circle;
    // The cast answers with the same object for a circle, through const and non-const pointers
    // alike. A CKAVOArc is a curve but not a bound arc, so it gives null, as a null pointer does.
    EXPECT_EQ(CKAVOBoundArc::cast(asCurve), &circle);
    const CKAVOCurve* asConst = &circle;
    EXPECT_EQ(CKAVOBoundArc::cast(asConst), &circle);
    CKAVOArc arc;
    EXPECT_EQ(CKAVOBoundArc::cast(static_cast<CKAVOCurve*>(&arc)), nullptr);
    EXPECT_EQ(CKAVOBoundArc::cast(static_cast<CKAVOCurve*>(nullptr)), nullptr);
}

TEST_F(ArcCurves, BaseCurveAnswersFalse) {
    CKAVOCurve base;
    double length = 7.0;
    CKAVOPosition p;
    CKAVOBoundingBox box;
    EXPECT_FALSE(base.GetLength(length));
    EXPECT_FALSE(base.GetPointAtLength(1.0, p));
    EXPECT_FALSE(base.GetLengthAtPoint(p, length));
    EXPECT_FALSE(base.TransformBy(CKAVOTransf()));
    EXPECT_FALSE(base.IsPtOnCurve(p, 1.0));
    EXPECT_EQ(base.Clone(), nullptr);
    EXPECT_FALSE(base.GetBoundingBox(box));
    EXPECT_TRUE(box.IsEmpty());
}

TEST_F(ArcCurves, BulgeConstructor) {
    struct Case {
        double bulge;
        CKAVOPosition through;
        double length;
    };
    // Bulge b spans an included angle of 4 atan(b); the radius follows from the chord 2.
    const double quarterRadius = 1.0 / std::sin(kPi / 4);
    // A positive bulge runs below the chord and a negative one above it, about +z. The middle lies
    // |b| times the half chord away: tan(pi/8) gives a quarter circle 0.414 below, and -tan(3
    // pi/8) gives three quarters reaching 2.414 above.
    const Case cases[] = {
        {1.0, {1, -1, 0}, kPi},
        {-1.0, {1, 1, 0}, kPi},
        {std::tan(kPi / 8), {1, -(quarterRadius - 1.0), 0}, quarterRadius * kPi / 2},
        {-std::tan(3 * kPi / 8), {1, 1 + quarterRadius, 0}, quarterRadius * 1.5 * kPi},
    };
    for (const Case& c : cases) {
        const CKAVOBoundArc arc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), c.bulge, kZ, false);
        double length = 0.0;
        ASSERT_TRUE(arc.GetLength(length));
        EXPECT_NEAR(length, c.length, 1e-12) << c.bulge;
        ExpectPoint(arc.getMidPt(), c.through.GetX(), c.through.GetY(), c.through.GetZ());
        // The ends stay in the order given for both signs of the bulge.
        ExpectPoint(arc.getStartpt(), 0, 0, 0);
        ExpectPoint(arc.getEndpt(), 2, 0, 0);
    }
    // The normal is normalised first; with full the whole circle.
    const CKAVOBoundArc full(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), 1.0,
                             CKAVOVector(0, 0, 5), true);
    EXPECT_NEAR(full.getSubtend(), 2 * kPi, 1e-15);
    // A bulge or chord below the distance tolerance gives the empty kernel arc.
    for (const CKAVOBoundArc& empty :
         {CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), 0.0, kZ, false),
          CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), 5e-7, kZ, false),
          CKAVOBoundArc(CKAVOPosition(1, 1, 1), CKAVOPosition(1, 1, 1), 1.0, kZ, false)}) {
        // An empty arc is still a usable curve: its length and its point at length 0 are answered
        // with true. That point is the origin even for the third arc, whose ends were both (1, 1,
        // 1).
        EXPECT_EQ(empty.getRadius(), 0.0);
        double length = -1.0;
        EXPECT_TRUE(empty.GetLength(length));
        EXPECT_EQ(length, 0.0);
        CKAVOPosition p(9, 9, 9);
        EXPECT_TRUE(empty.GetPointAtLength(0.0, p));
        ExpectPoint(p, 0, 0, 0);
    }
}

TEST_F(ArcCurves, HalfCircleLengthsAndPoints) {
    const CKAVOBoundArc half = UpperHalf();
    double length = 0.0;
    ASSERT_TRUE(half.GetLength(length));
    EXPECT_NEAR(length, kPi, 1e-15);
    struct Case {
        double length;
        CKAVOPosition point;
    };
    const double h = std::sqrt(0.5);
    // With radius 1 a length equals the angle in radians, so length pi/4 lands at (h, h, 0).
    const Case cases[] = {
        {0, {1, 0, 0}},
        {kPi / 4, {h, h, 0}},
        {kPi / 2, {0, 1, 0}},
        {kPi, {-1, 0, 0}},
        // Within the distance tolerance past the end still counts.
        {kPi + 5e-7, {-1, -5e-7, 0}},
    };
    // Each case goes from length to point and back, so the overrun of 5e-7 must also come back as
    // pi + 5e-7 and not be cut to pi.
    for (const Case& c : cases) {
        CKAVOPosition p;
        ASSERT_TRUE(half.GetPointAtLength(c.length, p)) << c.length;
        ExpectPoint(p, c.point.GetX(), c.point.GetY(), c.point.GetZ(), 1e-12);
        double back = -1.0;
        ASSERT_TRUE(half.GetLengthAtPoint(p, back));
        EXPECT_NEAR(back, c.length, 1e-12);
    }
    CKAVOPosition p;
    // 4.0 is beyond pi by far more than the tolerance, so it is refused.
    EXPECT_FALSE(half.GetPointAtLength(4.0, p));
    // A negative length is not refused: a point before the start.
    EXPECT_TRUE(half.GetPointAtLength(-kPi / 2, p));
    ExpectPoint(p, 0, -1, 0);
    double at = 0.0;
    EXPECT_TRUE(half.GetLengthAtPoint(CKAVOPosition(-1, 0, 0), at));
    EXPECT_NEAR(at, kPi, 1e-15);
    // The first point is on the circle but on the missing lower half; the second is inside the
    // circle, half a unit from the curve.
    EXPECT_FALSE(half.GetLengthAtPoint(CKAVOPosition(0, -1, 0), at));
    EXPECT_FALSE(half.GetLengthAtPoint(CKAVOPosition(0, 0.5, 0), at));
}

TEST_F(ArcCurves, PointOnCurveUsesTheParameterWindow) {
    const CKAVOBoundArc half = UpperHalf();
    EXPECT_TRUE(half.IsPtOnCurve(CKAVOPosition(0, 1, 0), 1e-9));
    EXPECT_TRUE(half.IsPtOnCurve(CKAVOPosition(0, 1.001, 0), 0.01));  // tol is the distance
    EXPECT_FALSE(half.IsPtOnCurve(CKAVOPosition(0, 1.001, 0), 1e-6));
    // On the circle but outside the range.
    EXPECT_FALSE(half.IsPtOnCurve(CKAVOPosition(0, -1, 0), 1e-6));
    // This point is about 0.01 from the start, well within a tol of 1.0, yet it is refused: tol
    // covers the distance from the circle, while the angle has its own limit.
    EXPECT_FALSE(half.IsPtOnCurve(CKAVOPosition(std::cos(-0.01), std::sin(-0.01), 0), 1.0));
    // Just outside an end: the window is the distance tolerance, whatever tol says.
    EXPECT_TRUE(half.IsPtOnCurve(CKAVOPosition(std::cos(-5e-7), std::sin(-5e-7), 0), 1e-9));
    // Both ends belong to the range. An overrun of 2e-6 is refused where 5e-7 was accepted, so a
    // change to the distance tolerance can turn these results.
    EXPECT_TRUE(half.IsParamOnCurve(0.0));
    EXPECT_TRUE(half.IsParamOnCurve(kPi));
    EXPECT_FALSE(half.IsParamOnCurve(kPi + 2e-6));
    EXPECT_FALSE(half.IsParamOnCurve(-2e-6));
}

TEST_F(ArcCurves, FrameTangentsAndNearestPoints) {
    CKAVOBoundArc half = UpperHalf();
    ExpectPoint(half.getCenter(), 0, 0, 0);
    ExpectVector(half.getNormal(), 0, 0, 1);
    EXPECT_EQ(half.getRadius(), 1.0);
    EXPECT_EQ(half.getStartparam(), 0.0);
    EXPECT_NEAR(half.getEndparam(), kPi, 1e-15);
    EXPECT_NEAR(half.getRange(), kPi, 1e-15);
    EXPECT_NEAR(half.getSubtend(), kPi, 1e-15);
    // The major axis points from the centre to the start. The start and end directions are
    // tangents in the direction of travel, so the arc arrives at (-1, 0, 0) heading down.
    ExpectVector(half.get_major_axis(), 1, 0, 0);
    ExpectVector(half.get_startdir(), 0, 1, 0);
    ExpectVector(half.get_enddir(), 0, -1, 0);
    ExpectVector(half.GetTangentPtDir(CKAVOPosition(0, 5, 0)), -1, 0, 0);
    ExpectPoint(half.eval_position(kPi / 2), 0, 1, 0);
    // The point need not lie on the circle; its direction from the centre counts, and (-3, 3, 0)
    // is at 135 degrees.
    EXPECT_NEAR(half.param(CKAVOPosition(-3, 3, 0)), 0.75 * kPi, 1e-15);
    // The line from (0, 4, 0) straight down first meets the circle at (0, 1, 0), which is pi/2.
    // The length 7 of the direction plays no part.
    EXPECT_NEAR(half.eval_t(CKAVOPosition(0, 4, 0), CKAVOVector(0, -7, 0)), kPi / 2, 1e-12);
    const double h = std::sqrt(0.5);
    ExpectPoint(half.closestPoint(CKAVOPosition(2, 2, 0)), h, h, 0, 1e-12);
    // From inside, the ray towards the centre meets the far side (of a full circle).
    CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.0, kZ);
    ExpectPoint(circle.closestPoint(CKAVOPosition(0, 0.5, 0)), 0, -1, 0, 1e-12);

    half.setCenter(CKAVOPosition(1, 1, 1));
    half.setRadius(2.0);
    // Centre and radius change while the angles stay, so the middle is 2 above the new centre (1,
    // 1, 1).
    ExpectPoint(half.getMidPt(), 1, 3, 1);
    half.setNormal(CKAVOVector(0, 0, -3));  // reversed: same ends, the other half
    ExpectPoint(half.getStartpt(), 3, 1, 1);
    ExpectPoint(half.getEndpt(), -1, 1, 1);
    ExpectPoint(half.getMidPt(), 1, -1, 1);
}

TEST_F(ArcCurves, MovingTheEnds) {
    CKAVOBoundArc arc(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0), CKAVOPosition(0, 10, 0), kZ);
    // The start stays at angle 0 and the end moves from 90 to 180 degrees, so with radius 10 the
    // length grows from 5 pi to 10 pi.
    EXPECT_TRUE(arc.set_endpt(CKAVOPosition(-10, 0, 0)));
    double length = 0.0;
    arc.GetLength(length);
    EXPECT_NEAR(length, 10 * kPi, 1e-12);
    // The start goes back to -90 degrees and the end stays at 180: 270 degrees, or 15 pi.
    EXPECT_TRUE(arc.set_startpt(CKAVOPosition(0, -10, 0)));
    arc.GetLength(length);
    EXPECT_NEAR(length, 15 * kPi, 1e-12);
    // A point straight above the centre has no direction within the arc's plane, so it gives no
    // angle and is refused.
    EXPECT_FALSE(arc.set_startpt(CKAVOPosition(0, 0, 3)));
    arc.SetThreePt(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 0), CKAVOPosition(2, 0, 0), false);
    // From (0, 0, 0) over (1, 1, 0) to (2, 0, 0) the arc turns clockwise seen from +z, so the
    // normal comes out as -z.
    ExpectPoint(arc.getCenter(), 1, 0, 0);
    ExpectVector(arc.getNormal(), 0, 0, -1);
}

TEST_F(ArcCurves, TransformsRefuseShear) {
    struct Case {
        CKAVOTransf transf;
        CKAVOPosition mid;
        double length;
    };
    // Each case gives the image of the middle (0, 1, 0) and the new length. Of these just the
    // scaling changes the length, to 3 pi. The mirrored arc must still start at the image of the
    // old start, though its sense of turning is reversed.
    const Case cases[] = {
        {translate_transf(CKAVOVector(1, 2, 3)), {1, 3, 3}, kPi},
        {rotate_transf(kPi / 2, CKAVOVector(1, 0, 0)), {0, 0, 1}, kPi},
        {scale_transf(3.0), {0, 3, 0}, 3 * kPi},
        {reflect_transf(CKAVOVector(0, 1, 0)), {0, -1, 0}, kPi},
        {rotate_transf(kPi, kZ) * translate_transf(CKAVOVector(0, 0, 2)), {0, -1, 2}, kPi},
    };
    for (const Case& c : cases) {
        CKAVOBoundArc arc = UpperHalf();
        ASSERT_TRUE(arc.TransformBy(c.transf));
        ExpectPoint(arc.getMidPt(), c.mid.GetX(), c.mid.GetY(), c.mid.GetZ(), 1e-12);
        const CKAVOPosition start = CKAVOPosition(1, 0, 0) * c.transf;
        ExpectPoint(arc.getStartpt(), start.GetX(), start.GetY(), start.GetZ());
        double length = 0.0;
        arc.GetLength(length);
        EXPECT_NEAR(length, c.length, 1e-12);
    }
    CKAVOBoundArc arc = UpperHalf();
    // Unequal scale factors would turn the circle into an ellipse, which an arc cannot hold. The
    // refusal must come before anything is changed, as the middle point shows.
    const CKAVOTransf shear = scale_transf(1.0, 2.0, 3.0);
    ASSERT_TRUE(shear.shear());
    EXPECT_FALSE(arc.TransformBy(shear));
    ExpectPoint(arc.getMidPt(), 0, 1, 0);
}

TEST_F(ArcCurves, BoxesAddToTheGivenBox) {
    CKAVOBoundingBox box;
    box.AddPosition(CKAVOPosition(10, 10, 10));
    ASSERT_TRUE(UpperHalf().GetBoundingBox(box));
    // The half circle alone spans (-1, 0, 0) to (1, 1, 0). The point already in the box supplies
    // the high corner, so the call unites and does not replace.
    ExpectPoint(box.LowPt(), -1, 0, 0);
    ExpectPoint(box.HighPt(), 10, 10, 10);
    CKAVOBoundingBox circleBox;
    CKAVOCircle(CKAVOPosition(1, 2, 3), 2.0, CKAVOVector(0, 3, 0)).GetBoundingBox(circleBox);
    // The normal is along y, so the circle is flat at y = 2 and reaches 2 either way from the
    // centre in x and z.
    ExpectPoint(circleBox.LowPt(), -1, 2, 1);
    ExpectPoint(circleBox.HighPt(), 3, 2, 5);
    // The quarter from 90 to 180 degrees holds no extreme but its two ends.
    CKAVOBoundingBox quarterBox;
    CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 4, 0), CKAVOPosition(-4, 0, 0), kZ)
        .GetBoundingBox(quarterBox);
    ExpectPoint(quarterBox.LowPt(), -4, 0, 0);
    ExpectPoint(quarterBox.HighPt(), 0, 4, 0);
}

TEST_F(ArcCurves, CopiesAndClonesOwnTheirKernelArcs) {
    const CKAVOBoundArc half = UpperHalf();
    CKAVOBoundArc copy(half);
    EXPECT_NE(copy.GetBoundArcImp(), half.GetBoundArcImp());
    // With a shared kernel arc this would change `half` too.
    copy.setRadius(5.0);
    EXPECT_EQ(half.getRadius(), 1.0);
    CKAVOBoundArc assigned;
    assigned = half;
    assigned = assigned;
    EXPECT_EQ(assigned.getRadius(), 1.0);
    EXPECT_NE(assigned.GetBoundArcImp(), half.GetBoundArcImp());

    const std::unique_ptr<CKAVOCurve> clone(half.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetCurveType(), 97);
    double length = 0.0;
    clone->GetLength(length);
    EXPECT_NEAR(length, kPi, 1e-15);

    // A circle clones into a bound arc with the same full-circle geometry.
    const CKAVOCircle circle(CKAVOPosition(1, 0, 0), 3.0, kZ);
    const std::unique_ptr<CKAVOCurve> circleClone(circle.Clone());
    ASSERT_NE(circleClone, nullptr);
    EXPECT_EQ(circleClone->GetCurveType(), 97);
    ASSERT_NE(CKAVOBoundArc::cast(circleClone.get()), nullptr);
    // The clone comes back as a plain curve, so the cast is needed to reach the subtended angle.
    EXPECT_NEAR(CKAVOBoundArc::cast(circleClone.get())->getSubtend(), 2 * kPi, 1e-15);
    circleClone->GetLength(length);
    EXPECT_NEAR(length, 6 * kPi, 1e-12);

    CKAVOCircle circleCopy(circle);
    CKAVOCircle circleAssigned;
    circleAssigned = circle;
    EXPECT_EQ(circleCopy.getRadius(), 3.0);
    EXPECT_EQ(circleAssigned.getRadius(), 3.0);
    EXPECT_NE(circleAssigned.GetBoundArcImp(), circle.GetBoundArcImp());
}

TEST_F(ArcCurves, EveryArcFreesItsKernelArc) {
    // The count is compared with this starting value, so kernel objects that already exist do not
    // disturb the test.
    const long before = ACIS_OBJECT::live_count();
    {
        CKAVOBoundArc a = UpperHalf();
        CKAVOCircle c(CKAVOPosition(0, 0, 0), 1.0, kZ);
        CKAVOArc arc(CKAVOPosition(0, 0, 0), 1.0, kZ, 0.0, 1.0);
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 3);
        // Rebuilding from three points and assigning a circle both replace a's geometry and must
        // leave the count at three. The temporary in the assignment is destroyed at the end of its
        // statement, before the count is read.
        a.SetThreePt(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 0), CKAVOPosition(2, 0, 0), true);
        a = CKAVOBoundArc(c);
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 3);
        // Each clone brings its own kernel arc and belongs to the caller, so both are deleted at
        // once; a leak would show in the final count after the block.
        delete c.Clone();
        delete static_cast<const CKAVOCurve&>(a).Clone();
    }
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

TEST_F(ArcCurves, RebuiltFromCentreEndsAndNormal) {
    // The archive keeps an arc as centre, start, end and normal; rebuilding gives the same
    // points, and a full circle comes back whole.
    CKAVOBoundArc moved(CKAVOPosition(1, 2, 3), CKAVOPosition(4, 6, 3), CKAVOPosition(1, 2, 8),
                        false);
    // Moves the start back by one radian, so the arc no longer begins at the first of its three
    // points.
    moved.set_startpt(moved.eval_position(moved.getStartparam() - 1.0));
    const CKAVOCircle circle(CKAVOPosition(1, 1, 1), 2.0, CKAVOVector(1, 1, 0));
    // The casts give both list entries the same pointer type, without which the loop's list could
    // not be deduced.
    for (const CKAVOBoundArc* arc :
         {static_cast<const CKAVOBoundArc*>(&moved), static_cast<const CKAVOBoundArc*>(&circle)}) {
        // For the circle, start and end coincide; the constructor has to read that as a full turn
        // and not as an arc of length 0.
        const CKAVOBoundArc rebuilt(arc->getCenter(), arc->getStartpt(), arc->getEndpt(),
                                    arc->getNormal());
        double a = 0.0;
        double b = 0.0;
        arc->GetLength(a);
        rebuilt.GetLength(b);
        EXPECT_NEAR(a, b, 1e-12);
        for (double l : {0.0, 0.3 * a, 0.5 * a, a}) {
            CKAVOPosition p;
            CKAVOPosition q;
            ASSERT_TRUE(arc->GetPointAtLength(l, p));
            ASSERT_TRUE(rebuilt.GetPointAtLength(l, q));
            ExpectPoint(q, p.GetX(), p.GetY(), p.GetZ(), 1e-12);
        }
    }
}

TEST_F(ArcCurves, CircleConstructors) {
    const CKAVOCircle circle(CKAVOPosition(1, 2, 3), 2.0, CKAVOVector(0, 0, 4));
    double length = 0.0;
    ASSERT_TRUE(circle.GetLength(length));
    EXPECT_NEAR(length, 4 * kPi, 1e-12);
    ExpectVector(circle.getNormal(), 0, 0, 1);
    CKAVOPosition p;
    // Length pi on radius 2 is an angle of pi/2.
    ASSERT_TRUE(circle.GetPointAtLength(kPi, p));
    ExpectPoint(p, 1, 4, 3);  // a quarter turn from the start at +x
    EXPECT_TRUE(circle.IsPtOnCurve(CKAVOPosition(1, 0, 3), 1e-9));

    const CKAVOCircle through(CKAVOPosition(5, 0, 0), CKAVOPosition(0, 5, 0),
                              CKAVOPosition(-5, 0, 0));
    // The three points cover just the upper half, yet the result is the whole circle: (0, -5, 0)
    // is on it as well.
    EXPECT_EQ(through.GetCurveType(), 85);
    ExpectPoint(through.getCenter(), 0, 0, 0);
    EXPECT_NEAR(through.getRadius(), 5.0, 1e-12);
    EXPECT_NEAR(through.getSubtend(), 2 * kPi, 1e-15);
    EXPECT_TRUE(through.IsPtOnCurve(CKAVOPosition(0, -5, 0), 1e-9));
}

TEST_F(ArcCurves, ArcKeepsHostDataApart) {
    // Parameters pi/2 to pi about +z: the major axis is +x, so the start is straight up.
    CKAVOArc arc(CKAVOPosition(1, 1, 0), 2.0, CKAVOVector(0, 0, 3), kPi / 2, kPi);
    CKAVOPosition p;
    // The start parameter is pi/2, so length 0 is 2 above the centre (1, 1, 0).
    ASSERT_TRUE(arc.GetPointAtLength(0.0, p));
    ExpectPoint(p, 1, 3, 0);
    double length = 0.0;
    ASSERT_TRUE(arc.GetLength(length));
    EXPECT_NEAR(length, kPi, 1e-15);
    // No upper bound: a length past the end gives a point past the end.
    ASSERT_TRUE(arc.GetPointAtLength(2 * kPi, p));
    // Length 2 pi on radius 2 adds an angle of pi to the start at pi/2, which ends straight below
    // the centre. A bound arc would refuse this length.
    ExpectPoint(p, 1, -1, 0);
    EXPECT_EQ(arc.GetStartParam(), kPi / 2);
    EXPECT_EQ(arc.GetEndParam(), kPi);
    EXPECT_FALSE(arc.IsClockWiseDirection());
    EXPECT_EQ(arc.GetCreateType(), CKAVOArc::KAVO_ARC_BY_CENTER);
    EXPECT_EQ(arc.GetBulge(), 0.0);
    ExpectVector(arc.GetNormal(), 0, 0, 1);
    EXPECT_EQ(arc.GetRadius(), 2.0);

    // Bulge and points are plain data: the geometry does not change.
    arc.SetBulge(0.5);
    double raw[3] = {7, 8, 9};
    arc.SetStartPoint(raw);
    arc.SetEndPoint(4, 5, 6);
    CKAVOPosition start;
    CKAVOPosition end;
    arc.GetStartPoint(start);
    arc.GetEndPoint(end);
    ExpectPoint(start, 7, 8, 9);
    ExpectPoint(end, 4, 5, 6);
    EXPECT_EQ(arc.GetBulge(), 0.5);
    // The point at length 0 still follows from centre, radius and parameters, not from the stored
    // start (7, 8, 9).
    ASSERT_TRUE(arc.GetPointAtLength(0.0, p));
    ExpectPoint(p, 1, 3, 0);

    // The other operations keep the base behaviour.
    CKAVOBoundingBox box;
    EXPECT_EQ(arc.Clone(), nullptr);
    EXPECT_FALSE(arc.IsPtOnCurve(p, 1.0));
    EXPECT_FALSE(arc.GetLengthAtPoint(p, length));
    EXPECT_FALSE(arc.TransformBy(CKAVOTransf()));
    EXPECT_FALSE(arc.GetBoundingBox(box));

    // Unlike the bulge and the points, these four values do shape the curve: on the new quarter
    // circle of radius 1, length pi/2 reaches its end.
    arc.SetCenter(0, 0, 0);
    arc.SetRadius(1.0);
    arc.SetStartParam(0.0);
    arc.SetEndParam(kPi / 2);
    ASSERT_TRUE(arc.GetPointAtLength(kPi / 2, p));
    ExpectPoint(p, 0, 1, 0);
    double c[3] = {0, 0, 5};
    arc.SetCenter(c);
    ExpectPoint(arc.GetCenter(), 0, 0, 5);
    arc.SetNormal(0, 0, -2);
    // The setter normalises too: (0, 0, -2) is read back with length 1.
    ExpectVector(arc.GetNormal(), 0, 0, -1);
    arc.SetCreateType(CKAVOArc::KAVO_ARC_BY_THREE_POINTS);
    EXPECT_EQ(arc.GetCreateType(), 2);

    const CKAVOArc fromPoints(CKAVOPosition(0, 0, 0), CKAVOPosition(1, -1, 0),
                              CKAVOPosition(2, 0, 0), 0);
    EXPECT_EQ(fromPoints.GetCreateType(), CKAVOArc::KAVO_ARC_BY_THREE_POINTS);
    ASSERT_TRUE(fromPoints.GetLength(length));
    // The points lie on a circle of radius 1 about (1, 0, 0), so the way through (1, -1, 0) is a
    // half circle of length pi.
    EXPECT_NEAR(length, kPi, 1e-12);

    const CKAVOArc withData(CKAVOPosition(0, 0, 0), 1.0, kZ, 0.0, kPi, 1.0, CKAVOPosition(1, 0, 0),
                            CKAVOPosition(-1, 0, 0));
    EXPECT_EQ(withData.GetBulge(), 1.0);
    withData.GetEndPoint(end);
    ExpectPoint(end, -1, 0, 0);
    // The stored ends agree with the parameters 0 to pi here, but the curve is computed from the
    // parameters: halfway is (0, 1, 0).
    ASSERT_TRUE(withData.GetPointAtLength(kPi / 2, p));
    ExpectPoint(p, 0, 1, 0);
    EXPECT_EQ(CKAVOArc().GetCreateType(), 1);
}

}  // namespace
