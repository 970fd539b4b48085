// Line segments, rectangles, composite curves (ownership and the null-member log line),
// straight lines, ellipses, helices and B-spline curves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "KAVOArc.h"
#include "KAVOBSplineCurve.h"
#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCompositeCurve.h"
#include "KAVOEllipse.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVORect.h"
#include "KAVOStraightLine.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "curve_checks.h"
#include "kernel/ellipse.h"
#include "models/KAVOLogger.h"
#include "platform/local_time.h"
#include "platform/module_path.h"
#include "tests/support/log_capture.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;
using namespace curve_checks;

namespace {

using log_capture::ProgramName;

// Exercises the curve classes through their accessors, measurements, transforms, copies and
// clones. Segments measure themselves, ellipses and helices also evaluate through a kernel curve
// they hold, and a composite owns the curves added to it. The fixture wraps each test: it notes
// the number of live kernel values before the body and compares it after the body's locals are
// gone, and it restores the process-wide tolerances. Ownership of plain curves is checked
// separately, by counting destructor calls.
class CurveClasses : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the tolerances are back at their
    // defaults when the count of live values is compared.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
    // Built before the test body and destroyed after it. A kernel value that a copy, an assignment
    // or a destructor failed to free makes that test fail.
    KernelValuesFreed m_freed;
};

// ---------------------------------------------------------------------------------------------
// Line segment

TEST_F(CurveClasses, SegmentMeasures) {
    const CKAVOLineSegment seg(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0));
    EXPECT_EQ(seg.GetCurveType(), 89);
    double length = 0.0;
    ASSERT_TRUE(seg.GetLength(length));
    EXPECT_EQ(length, 10.0);
    struct AtLength {
        double length;
        double x;
    };
    // Lengths outside the segment are not clamped: 12 on a segment of length 10 gives x = 12, and
    // -3 gives a point before the begin.
    for (const AtLength& c : {AtLength{0, 0}, AtLength{4, 4}, AtLength{12, 12}, AtLength{-3, -3}}) {
        CKAVOPosition p;
        ASSERT_TRUE(seg.GetPointAtLength(c.length, p));
        ExpectPoint(p, c.x, 0, 0);
    }
    struct OnCurve {
        CKAVOPosition p;
        bool on;
    };
    // With a tolerance of 1e-6, a point 1e-7 past either end still counts as on the segment, while
    // one a whole unit past does not, although it lies on the same line.
    const OnCurve cases[] = {
        {{5, 0, 0}, true},          {{5, 1, 0}, false},  {{10.0000001, 0, 0}, true},
        {{-0.0000001, 0, 0}, true}, {{11, 0, 0}, false}, {{-1, 0, 0}, false},
        {{0, 0, 0}, true},          {{10, 0, 0}, true},
    };
    for (const OnCurve& c : cases) {
        EXPECT_EQ(seg.IsPtOnCurve(c.p, 1e-6), c.on) << c.p.GetX() << " " << c.p.GetY();
    }
    ASSERT_TRUE(seg.GetLengthAtPoint(CKAVOPosition(4, 0, 0), length));
    EXPECT_EQ(length, 4.0);
    // A point one unit off the segment has no length, so the call answers false.
    EXPECT_FALSE(seg.GetLengthAtPoint(CKAVOPosition(4, 1, 0), length));
    ExpectPoint(seg.getMidPt(), 5, 0, 0);

    CKAVOBoundingBox box;
    // The box already holds a point, so the segment must extend it and not replace it. In x the
    // segment covers -1 to 1 and the point is at 3, giving -1 to 3.
    box.AddPosition(CKAVOPosition(3, -2, 7));
    ASSERT_TRUE(
        CKAVOLineSegment(CKAVOPosition(1, 5, 0), CKAVOPosition(-1, 0, 2)).GetBoundingBox(box));
    ExpectPoint(box.LowPt(), -1, -2, 0);
    ExpectPoint(box.HighPt(), 3, 5, 7);

    // A segment of no length answers with its begin point.
    CKAVOPosition p;
    ASSERT_TRUE(
        CKAVOLineSegment(CKAVOPosition(2, 2, 2), CKAVOPosition(2, 2, 2)).GetPointAtLength(5.0, p));
    ExpectPoint(p, 2, 2, 2);
}

TEST_F(CurveClasses, SegmentAccessorsTransformsAndClones) {
    CKAVOLineSegment seg;
    ExpectPoint(seg.GetBeginPoint(), 0, 0, 0);
    seg.SetBeginPoint(1, 2, 3);
    double raw[3] = {4, 5, 6};
    seg.SetEndPoint(raw);
    ExpectPoint(seg.GetEndPoint(), 4, 5, 6);
    // Every transform is accepted, shear included.
    ASSERT_TRUE(seg.TransformBy(scale_transf(2.0, 1.0, 1.0)));
    ExpectPoint(seg.GetBeginPoint(), 2, 2, 3);
    ExpectPoint(seg.GetEndPoint(), 8, 5, 6);
    ASSERT_TRUE(seg.TransformBy(translate_transf(CKAVOVector(0, 0, -3))));
    ExpectPoint(seg.GetBeginPoint(), 2, 2, 0);
    // Clone returns a raw pointer that the caller owns. It is taken after both transforms, so the
    // end point's z is 6 - 3 = 3.
    const std::unique_ptr<CKAVOCurve> clone(seg.Clone());
    ASSERT_NE(CKAVOLineSegment::cast(clone.get()), nullptr);
    ExpectPoint(CKAVOLineSegment::cast(clone.get())->GetEndPoint(), 8, 5, 3);
    // The cast answers null both for a null pointer and for a curve of another class, so its
    // result has to be tested before use.
    EXPECT_EQ(CKAVOLineSegment::cast(static_cast<CKAVOCurve*>(nullptr)), nullptr);
    CKAVORect rect;
    EXPECT_EQ(CKAVOLineSegment::cast(static_cast<const CKAVOCurve*>(&rect)), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Rectangle, straight line, ellipse, helix and B-spline curve carry data only

TEST_F(CurveClasses, DataCurvesAnswerFalse) {
    std::unique_ptr<CKAVOCurve> curves[] = {
        std::make_unique<CKAVORect>(CKAVOPosition(1, 1, 0), CKAVOPosition(0, 0, 0)),
        std::make_unique<CKAVOStraightLine>(CKAVOPosition(0, 0, 0), CKAVOVector(1, 0, 0), 1.0),
        std::make_unique<CKAVOEllipse>(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1),
                                       CKAVOVector(2, 0, 0), 0.5),
        std::make_unique<CKAVOHelix>(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1),
                                     CKAVOVector(1, 0, 0), 1.0, 1, 0.0, 3.0, 0.0, 1.0),
        std::make_unique<CKAVOBSplineCurve>(3.0, KAVO_BSPLINE_FORM_UNSPECIFIED),
    };
    // These stand in the same order as the curves above. A curve added there needs its type here
    // and a higher bound in the loop.
    const int types[] = {95, 88, 87, 94, 84};
    for (int i = 0; i < 5; ++i) {
        CKAVOCurve& c = *curves[i];
        EXPECT_EQ(c.GetCurveType(), types[i]);
        double length = 0.0;
        CKAVOPosition p;
        CKAVOBoundingBox box;
        EXPECT_FALSE(c.GetLength(length));
        EXPECT_FALSE(c.GetPointAtLength(0.0, p));
        EXPECT_FALSE(c.GetLengthAtPoint(p, length));
        EXPECT_FALSE(c.IsPtOnCurve(p, 1.0));
        // Even a default-constructed transform is refused, so the answer does not depend on the
        // transform given.
        EXPECT_FALSE(c.TransformBy(CKAVOTransf()));
        EXPECT_FALSE(c.GetBoundingBox(box));
        // Cloning works although the measurements do not, and the copy reports the same type.
        const std::unique_ptr<CKAVOCurve> clone(c.Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetCurveType(), types[i]);
    }
}

TEST_F(CurveClasses, RectangleKeepsItsCornersAsGiven) {
    // The first argument becomes the maximum and the second the minimum without sorting, so here
    // the maximum is (0, 0, 0) and the minimum (5, 5, 0).
    CKAVORect rect(CKAVOPosition(0, 0, 0), CKAVOPosition(5, 5, 0));
    ExpectPoint(rect.GetPtMax(), 0, 0, 0);
    ExpectPoint(rect.GetPtMin(), 5, 5, 0);
    rect.SetPtMax(CKAVOPosition(9, 9, 9));
    const std::unique_ptr<CKAVOCurve> clone(rect.Clone());
    // Changed after the clone was taken, so the clone must still give (5, 5, 0).
    rect.SetPtMin(CKAVOPosition(-1, -1, -1));
    const CKAVORect* copy = dynamic_cast<const CKAVORect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ExpectPoint(copy->GetPtMax(), 9, 9, 9);
    ExpectPoint(copy->GetPtMin(), 5, 5, 0);
}

TEST_F(CurveClasses, StraightLineCopiesAreIndependent) {
    // The constructor normalises: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). SetDirection
    // below does not, and keeps a length of 5.
    CKAVOStraightLine line(CKAVOPosition(1, 2, 3), CKAVOVector(0, 3, 4), 2.0);
    ExpectVector(line.GetDirection(), 0, 0.6, 0.8);
    EXPECT_EQ(line.GetParamScaleFactor(), 2.0);
    CKAVOStraightLine copy(line);
    copy.SetBasePosition(9, 9, 9);
    copy.SetDirection(CKAVOVector(0, 0, 5));  // as given
    copy.SetParamScaleFactor(7.0);
    ExpectPoint(line.GetBasePosition(), 1, 2, 3);
    ExpectVector(line.GetDirection(), 0, 0.6, 0.8);
    ExpectVector(copy.GetDirection(), 0, 0, 5);
    const std::unique_ptr<CKAVOCurve> clone(copy.Clone());
    CKAVOStraightLine* cloned = CKAVOStraightLine::cast(clone.get());
    ASSERT_NE(cloned, nullptr);
    double root[3] = {4, 4, 4};
    // The clone is moved to check that its base position is not shared with the curve it came
    // from.
    cloned->SetBasePosition(root);
    ExpectPoint(copy.GetBasePosition(), 9, 9, 9);
    line = copy;
    // Assigning a line to itself must keep its values, so the assignment cannot discard the old
    // state before reading the source.
    line = line;
    ExpectPoint(line.GetBasePosition(), 9, 9, 9);
    EXPECT_EQ(line.GetParamScaleFactor(), 7.0);
    const CKAVOStraightLine defaults;
    ExpectVector(defaults.GetDirection(), 1, 0, 0);
}

TEST_F(CurveClasses, EllipseMembersAreWrittenOneByOne) {
    CKAVOEllipse e(CKAVOPosition(1, 1, 0), CKAVOVector(0, 0, 2), CKAVOVector(4, 0, 0), 0.5);
    ExpectVector(e.GetNormal(), 0, 0, 1);  // the constructor normalises
    // The minor axis comes from normal x major x ratio: (0, 0, 1) x (4, 0, 0) = (0, 4, 0), halved
    // to (0, 2, 0).
    ExpectVector(e.GetMinAxis(), 0, 2, 0);
    EXPECT_EQ(e.GetMajAxisLength(), 4.0);
    EXPECT_EQ(e.GetMajMinAxisRatio(), 0.5);
    e.SetNormal(CKAVOVector(0, 0, 2));
    ExpectVector(e.GetNormal(), 0, 0, 2);  // the setter keeps it as given
    // From here the major axis is 6 long while the stored length is still 4, and the minor axis
    // points the same way. Code that changes one member has to set the related ones itself.
    e.SetMajAxis(0, 6, 0);
    ExpectVector(e.GetMinAxis(), 0, 2, 0);  // nothing else follows
    EXPECT_EQ(e.GetMajAxisLength(), 4.0);
    e.SetMinAxis(1, 2, 3);
    e.SetMajAxisLength(9.0);
    e.SetMajMinAxisRatio(0.25);
    double c[3] = {3, 2, 1};
    e.SetCenter(c);
    ExpectVector(e.GetMinAxis(), 1, 2, 3);
    EXPECT_EQ(e.GetMajAxisLength(), 9.0);
    ExpectPoint(e.GetCenter(), 3, 2, 1);
    e.SetStartAng(0.5);
    e.SetEndAng(2.5);
    EXPECT_EQ(e.GetStartAng(), 0.5);
    EXPECT_EQ(e.GetEndAng(), 2.5);
    ASSERT_NE(e.getAcisCurve(), nullptr);
    // The ratio given to the setter has reached the kernel curve, not just the value that the
    // getter returns.
    EXPECT_EQ(e.getAcisCurve()->radius_ratio, 0.25);

    const CKAVOEllipse defaults;
    ExpectVector(defaults.GetNormal(), 0, 0, 1);
    EXPECT_EQ(defaults.GetStartAng(), 0.0);
}

TEST_F(CurveClasses, EllipseEvaluatesThroughTheKernel) {
    // The major radius is 3 and the minor one 3 * 2/3 = 2, so a quarter turn leads to (0, 2, 0).
    CKAVOEllipse e(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0), 2.0 / 3.0);
    CKAVOPosition p;
    e.eval(kPi / 2, p);
    ExpectPoint(p, 0, 2, 0);
    // Both variables start with wrong values, so param_range has to write each of them to pass.
    double start = 1.0;
    double end = 0.0;
    e.param_range(start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_NEAR(end, 2 * kPi, 1e-15);
    // The perimeter is 4aE(k) with a = 3 and k = sqrt(1 - 4/9), about 15.87. It is worked out
    // independently of the kernel and serves as the reference for its arc length.
    const double perimeter = 4.0 * 3.0 * std::comp_ellint_2(std::sqrt(1.0 - 4.0 / 9.0));
    EXPECT_NEAR(e.length(0, 2 * kPi), perimeter, 1e-12 * perimeter);
    // By symmetry half the perimeter ends at half the parameter range, which is pi.
    EXPECT_NEAR(e.length_param(0, perimeter / 2), kPi, 1e-12);
    // The point lies one unit above the plane of the ellipse, and its parameter is that of the
    // nearest point below it, (-3, 0, 0).
    EXPECT_NEAR(e.param(CKAVOPosition(-3, 0, 1)), kPi, 1e-10);
    ExpectVector(e.point_direction(CKAVOPosition(3, 0, 0)), 0, 1, 0, 1e-10);
}

TEST_F(CurveClasses, EllipseCopiesAreIndependent) {
    CKAVOEllipse e(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), CKAVOVector(2, 0, 0), 0.5);
    e.SetStartAng(1.0);
    CKAVOEllipse copy(e);
    copy.SetCenter(9, 9, 9);
    ExpectPoint(e.GetCenter(), 1, 2, 3);
    EXPECT_EQ(copy.GetStartAng(), 1.0);
    // Each ellipse needs a kernel curve of its own. With a shared one, moving the copy's centre
    // would move the original too.
    EXPECT_NE(copy.getAcisCurve(), e.getAcisCurve());
    const std::unique_ptr<CKAVOCurve> clone(e.Clone());
    CKAVOEllipse::cast(clone.get())->SetCenter(CKAVOPosition(5, 5, 5));
    ExpectPoint(e.GetCenter(), 1, 2, 3);
    CKAVOEllipse assigned;
    assigned = copy;
    // Self-assignment must not free the kernel curve it is about to copy from.
    assigned = assigned;
    ExpectPoint(assigned.GetCenter(), 9, 9, 9);
    EXPECT_EQ(assigned.GetStartAng(), 1.0);
    EXPECT_NE(assigned.getAcisCurve(), copy.getAcisCurve());
}

TEST_F(CurveClasses, HelixStoresItsNineValues) {
    // The values after the three vectors are pitch, handedness, start and end of the range, taper
    // and parameter scaling, as the getters below show.
    CKAVOHelix h(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 2), CKAVOVector(0, 4, 0), 5.0, 0, -1.0,
                 9.0, 0.125, 2.0);
    ExpectPoint(h.GetAxisRoot(), 1, 2, 3);
    ExpectVector(h.GetAxisDir(), 0, 0, 1);  // normalised
    ExpectVector(h.GetStartDisp(), 0, 4, 0);
    EXPECT_EQ(h.GetPitch(), 5.0);
    EXPECT_EQ(h.GetHandedness(), 0);
    EXPECT_EQ(h.GetTaper(), 0.125);
    EXPECT_EQ(h.GetParScaling(), 2.0);
    double start = 0.0;
    double end = 0.0;
    h.GetHelixRange(start, end);
    EXPECT_EQ(start, -1.0);
    EXPECT_EQ(end, 9.0);
    h.param_range(start, end);
    EXPECT_EQ(end, 9.0);
    // The radius is the length of the start displacement, 4, and the major direction is its unit
    // vector. At parameter 0 the curve is at root plus displacement: (1, 2 + 4, 3).
    EXPECT_EQ(h.GetRadius(), 4.0);
    ExpectVector(h.GetMajDir(), 0, 1, 0);
    CKAVOPosition p;
    h.eval(0.0, p);
    ExpectPoint(p, 1, 6, 3);

    // A helix of radius 2 and pitch 4 over 8 axial units: two turns.
    CKAVOHelix turns(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(2, 0, 0), 4.0, 1,
                     0.0, 8.0, 0.0, 1.0);
    // One turn goes 4 * pi around while rising 4, which unrolls to 4 * sqrt(1 + pi * pi). Two
    // turns give twice that, about 26.4.
    const double truth = 8.0 * std::sqrt(1.0 + kPi * kPi);
    EXPECT_NEAR(turns.length(0, 8), truth, 1e-12 * truth);
    EXPECT_NEAR(turns.length_param(0, truth / 2), 4.0, 1e-12);
    // The parameter counts axial units, so 1 of a pitch of 4 is a quarter turn: from (2, 0, 0) to
    // (0, 2, 1).
    turns.eval(1.0, p);
    ExpectPoint(p, 0, 2, 1);
    EXPECT_NEAR(turns.param(p), 1.0, 1e-10);
    // A quarter turn up: moving along -x at pi per axial unit while rising 1.
    const double speed = std::sqrt(1.0 + kPi * kPi);
    ExpectVector(turns.point_direction(p), -kPi / speed, 0, 1.0 / speed, 1e-10);
}

TEST_F(CurveClasses, HelixCopiesAndReplacements) {
    // Taken before the first helix exists, so the later counts are relative to whatever the kernel
    // already holds.
    const long before = ACIS_OBJECT::live_count();
    CKAVOHelix h(CKAVOPosition(0, 0, 0), CKAVOVector(1, 0, 0), CKAVOVector(0, 1, 0), 2.0, 1, 0.0,
                 1.0, 0.0, 1.0);
    CKAVOHelix copy(h);
    copy.setData(CKAVOPosition(5, 5, 5), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0), 1.0, 0, 0.0,
                 2.0, 0.0, 1.0);
    ExpectPoint(h.GetAxisRoot(), 0, 0, 0);
    EXPECT_EQ(h.GetPitch(), 2.0);
    // Two helices, one kernel value each: the curve that setData replaced has been freed, and the
    // original still has its own.
    EXPECT_EQ(ACIS_OBJECT::live_count(), before + 2);
    h = copy;
    h = h;
    ExpectPoint(h.GetAxisRoot(), 5, 5, 5);
    // Still two after an assignment and a self-assignment, so the first freed the curve it
    // replaced and the second neither leaked nor lost one.
    EXPECT_EQ(ACIS_OBJECT::live_count(), before + 2);
    const std::unique_ptr<CKAVOCurve> clone(h.Clone());
    EXPECT_EQ(CKAVOHelix::cast(clone.get())->GetRadius(), 3.0);
    const CKAVOHelix defaults;
    EXPECT_EQ(defaults.GetPitch(), 1.0);
    ExpectVector(defaults.GetAxisDir(), 0, 0, 1);
}

TEST_F(CurveClasses, BSplineCurveCopiesItsControlPoints) {
    CKAVOBSplineCurve spline;
    EXPECT_EQ(spline.GetDegree(), 0.0);
    EXPECT_EQ(spline.GetSplineCurveForm(), 82);
    EXPECT_TRUE(spline.AddControlPoint(CKAVOPosition(0, 0, 0)));
    EXPECT_TRUE(spline.AddControlPoint(CKAVOPosition(1, 1, 0)));
    spline.SetDegree(2.0);
    EXPECT_EQ(spline.CountOfControlPoint(), 2);
    CKAVOBSplineCurve copy(spline);
    // Added to the copy only; the original staying at two points shows that the list itself was
    // copied.
    copy.AddControlPoint(CKAVOPosition(2, 0, 0));
    EXPECT_EQ(spline.CountOfControlPoint(), 2);
    const std::unique_ptr<CKAVOCurve> clone(copy.Clone());
    CKAVOBSplineCurve* cloned = CKAVOBSplineCurve::cast(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->CountOfControlPoint(), 3);
    EXPECT_EQ(cloned->GetDegree(), 2.0);
    // Clears the control points but keeps the degree, so a reused curve carries its old degree
    // until it is set again.
    cloned->Clearup();
    EXPECT_EQ(cloned->CountOfControlPoint(), 0);
    EXPECT_EQ(cloned->GetDegree(), 2.0);
    EXPECT_EQ(copy.CountOfControlPoint(), 3);
    spline = copy;
    ExpectPoint(spline.GetControlPoints()[2], 2, 0, 0);
    const auto form = static_cast<EKAVOBSplineCurveForm>(77);
    spline.SetSplineCurveForm(form);
    EXPECT_EQ(spline.GetSplineCurveForm(), 77);
}

// ---------------------------------------------------------------------------------------------
// Composite curve

// Counts destructions, so ownership mistakes show as wrong counts (and the sanitizer build
// catches a double delete).
struct CountedSegment : CKAVOLineSegment {
    // The counter is borrowed, not owned, and has to outlive every segment that points to it.
    explicit CountedSegment(int* deaths) : m_deaths(deaths) {}
    // The composite deletes its members through base class pointers. This override is reached
    // because the base destructor is virtual.
    ~CountedSegment() override { ++*m_deaths; }
    int* m_deaths;
};

TEST_F(CurveClasses, CompositeOwnsItsMembers) {
    // Declared outside the block so that it is still there when the composite's destructor deletes
    // the last member.
    int deaths = 0;
    {
        CKAVOCompositeCurve composite;
        EXPECT_EQ(composite.GetCurveType(), 86);
        CountedSegment* a = new CountedSegment(&deaths);
        CountedSegment* b = new CountedSegment(&deaths);
        // From a successful AddCurve on, the composite deletes the curve, and the test must not.
        EXPECT_TRUE(composite.AddCurve(a));
        // A second entry for the same pointer would lead to two deletes of one object.
        EXPECT_FALSE(composite.AddCurve(a));  // already held
        EXPECT_TRUE(composite.AddCurve(b));
        EXPECT_EQ(composite.CountOfCurve(), 2);
        EXPECT_FALSE(composite.AddCurve(&composite));  // would own itself
        composite.SetClosedFlag(true);
        // Deletes both members at once, not at the end of the composite's life, and leaves the
        // closed flag as it was.
        composite.OnClearup();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(composite.CountOfCurve(), 0);
        EXPECT_TRUE(composite.GetClosedFlag());

        composite.AddCurve(new CountedSegment(&deaths));
        std::vector<CKAVOCurve*> replacement = {new CountedSegment(&deaths),
                                                new CountedSegment(&deaths)};
        // The curve held before is deleted, which takes the count from 2 to 3, and the two new
        // ones now belong to the composite.
        composite.SetCurves(replacement);
        EXPECT_EQ(deaths, 3);
        EXPECT_EQ(composite.GetCurves(), replacement);
        // Handing back its own list keeps the curves; a curve listed twice is taken once.
        composite.SetCurves(composite.GetCurves());
        EXPECT_EQ(deaths, 3);
        // The second curve is not in the new list and is deleted, giving 4. The repeated pointer
        // is dropped but the null keeps its place, so two entries remain.
        composite.SetCurves({replacement[0], replacement[0], nullptr});
        EXPECT_EQ(deaths, 4);
        EXPECT_EQ(composite.CountOfCurve(), 2);
        // Of the two entries only one is a real curve, so the count of deaths rises by just one,
        // to 5.
        composite.SetCurves({});
        EXPECT_EQ(deaths, 5);
        EXPECT_EQ(composite.CountOfCurve(), 0);
        // Left in place on purpose: the destructor has to delete it, which gives the sixth death.
        composite.AddCurve(new CountedSegment(&deaths));
    }
    EXPECT_EQ(deaths, 6);
}

TEST_F(CurveClasses, CompositeRefusesOwnershipCycles) {
    CKAVOCompositeCurve outer;
    // Made with new because outer takes ownership; outer itself lives on the stack and must never
    // be owned by another curve.
    CKAVOCompositeCurve* inner = new CKAVOCompositeCurve;
    ASSERT_TRUE(outer.AddCurve(inner));
    // Accepting this would let each composite own the other, and destroying one would come back
    // round to itself.
    EXPECT_FALSE(inner->AddCurve(&outer));
    // SetCurves applies the same rule, but by leaving the curve out of the list.
    inner->SetCurves({&outer});
    EXPECT_EQ(inner->CountOfCurve(), 0);
}

TEST_F(CurveClasses, CompositeCopiesCloneEveryMember) {
    CKAVOCompositeCurve composite;
    composite.AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)));
    composite.AddCurve(new CKAVOArc(CKAVOPosition(0, 0, 0), 1.0, CKAVOVector(0, 0, 1), 0.0, 1.0));
    composite.AddCurve(new CKAVOBoundArc(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 0),
                                         CKAVOPosition(2, 0, 0), false));
    composite.SetClosedFlag(true);
    const std::unique_ptr<CKAVOCurve> clone(composite.Clone());
    const CKAVOCompositeCurve* copy = CKAVOCompositeCurve::cast(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->CountOfCurve(), 3);
    EXPECT_TRUE(copy->GetClosedFlag());
    // Different pointers show that the member was cloned; sharing it would end in both composites
    // deleting it.
    EXPECT_NE(copy->GetCurves()[0], composite.GetCurves()[0]);
    EXPECT_EQ(copy->GetCurves()[0]->GetCurveType(), 89);
    EXPECT_EQ(copy->GetCurves()[1], nullptr);  // an arc does not clone
    EXPECT_EQ(copy->GetCurves()[2]->GetCurveType(), 97);

    CKAVOCompositeCurve assigned;
    // A curve is held beforehand, so the count of 3 below shows that assignment replaces the list
    // and does not append to it.
    assigned.AddCurve(new CKAVOLineSegment);
    assigned = *copy;  // the null entry is copied as null
    EXPECT_EQ(assigned.CountOfCurve(), 3);
    EXPECT_EQ(assigned.GetCurves()[1], nullptr);
    assigned = assigned;
    EXPECT_EQ(assigned.CountOfCurve(), 3);
    CKAVOCompositeCurve copied(assigned);
    EXPECT_EQ(copied.CountOfCurve(), 3);
    EXPECT_EQ(CKAVOCompositeCurve::cast(static_cast<const CKAVOCurve*>(&copied)), &copied);
}

TEST_F(CurveClasses, CompositeAssignedFromItsOwnMember) {
    // The member is cloned before the composite lets go of it.
    CKAVOCompositeCurve outer;
    auto* inner = new CKAVOCompositeCurve;
    inner->AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(3, 0, 0)));
    inner->SetClosedFlag(true);
    ASSERT_TRUE(outer.AddCurve(inner));
    // This assignment deletes inner, the very object it reads from, so inner must not be used
    // after it. The checks below go through outer.
    outer = *inner;
    ASSERT_EQ(outer.CountOfCurve(), 1);
    EXPECT_TRUE(outer.GetClosedFlag());
    const CKAVOLineSegment* seg = CKAVOLineSegment::cast(outer.GetCurves()[0]);
    ASSERT_NE(seg, nullptr);
    ExpectPoint(seg->GetEndPoint(), 3, 0, 0);
}

// However the list came to be, AddCurve still refuses a curve the composite holds and takes a
// new one.
TEST_F(CurveClasses, CompositeRefusesItsMembersAfterEveryKindOfChange) {
    // Hands back a raw pointer that nobody owns yet, so each call goes straight into a composite
    // that takes it over.
    const auto segment = [](double x) {
        return new CKAVOLineSegment(CKAVOPosition(x, 0, 0), CKAVOPosition(x + 1, 0, 0));
    };
    CKAVOCompositeCurve source;
    source.AddCurve(segment(0));
    source.AddCurve(segment(1));
    // An arc clones to null, so copies of source hold a null entry in third place.
    source.AddCurve(new CKAVOArc(CKAVOPosition(0, 0, 0), 1.0, CKAVOVector(0, 0, 1), 0.0, 1.0));

    // Holding the composites by pointer lets the vector grow without copying them, which would
    // clone their members.
    std::vector<std::unique_ptr<CKAVOCompositeCurve>> made;
    made.push_back(std::make_unique<CKAVOCompositeCurve>(source));  // copy (with a null entry)
    made.push_back(std::make_unique<CKAVOCompositeCurve>());
    made.back()->AddCurve(segment(5));
    *made.back() = source;  // assignment over a held curve
    made.push_back(std::make_unique<CKAVOCompositeCurve>());
    made.back()->SetCurves({segment(2), nullptr, segment(3)});
    made.push_back(std::make_unique<CKAVOCompositeCurve>());
    made.back()->AddCurve(segment(4));
    // The freed address may be given to the next segment, so a record of held curves that was not
    // emptied here could refuse a new curve as already held.
    made.back()->OnClearup();
    made.back()->AddCurve(segment(6));
    made.back()->AddCurve(segment(7));

    for (const auto& composite : made) {
        // A copy of the list, not a reference, so that it can be compared with the composite's
        // list after the refused calls.
        const std::vector<CKAVOCurve*> members = composite->GetCurves();
        for (CKAVOCurve* member : members) {
            if (member != nullptr) {
                EXPECT_FALSE(composite->AddCurve(member));
            }
        }
        EXPECT_EQ(composite->GetCurves(), members);
        EXPECT_TRUE(composite->AddCurve(segment(9)));
        // Null entries count as well: the copy of source goes from 3 to 4.
        EXPECT_EQ(composite->CountOfCurve(), static_cast<int>(members.size()) + 1);
    }
}

// A fixed time makes the start of the log line predictable. The minute 7 also shows that single
// digits are padded, as 14:07:30.
kavo_platform::LocalTime FixedClock() {
    kavo_platform::LocalTime t;
    t.hour = 14;
    t.minute = 7;
    t.second = 30;
    return t;
}

TEST_F(CurveClasses, CompositeLogsANullMember) {
    CKAVOCompositeCurve composite;
    // The library never names a module, so nothing is written.
    EXPECT_FALSE(composite.AddCurve(nullptr));
    EXPECT_EQ(composite.CountOfCurve(), 0);

    // Named after this program, the log shows the call: method, line and message.
    const std::string name = ProgramName();
    const std::string path = kavo_platform::LogPathFor(kavo_platform::ModuleFileName(name), name);
    // Checked before the clock and the module name are changed, because a failed ASSERT returns at
    // once and would leave both set for later tests.
    ASSERT_FALSE(path.empty());
    kavo_platform::SetClockForTesting(&FixedClock);
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting(name);
    EXPECT_FALSE(composite.AddCurve(nullptr));
    // The logger and the clock are shared by the whole program, so both are put back before the
    // result is checked.
    KAVO::CKAVOLogger::GetInstance().SetModuleNameForTesting("");
    kavo_platform::SetClockForTesting(nullptr);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The line is searched for within the log, so other lines already in the file do not matter.
    // The match includes the line number 68, which has to follow any change to the number logged.
    EXPECT_NE(text.str().find("14:07:30--: The Concrete Parameter is invalid for pointer is null "
                              "in AddCurve (line : 68)\n"),
              std::string::npos)
        << text.str();
    std::remove(path.c_str());
}

}  // namespace
