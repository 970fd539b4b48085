// The curve factory: the type-code table (every code gives the right class and code, 83 a bound
// arc, every other code null) and the value overloads against hand-computed lengths and fields.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "KAVOCurveFactory.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Drives the shared factory first through bare type codes and then through its typed creation
// calls, and compares what the returned curves report with values worked out by hand. The creators
// give raw pointers, which the tests put straight into a unique_ptr, so a failed expectation
// cannot leak a curve. Length() turns the two-part answer of GetLength, a success flag and an
// output argument, into one number that fits in an EXPECT_NEAR.
constexpr double kPi = 3.14159265358979323846;

// Starts at -1 so that a failed call which writes nothing cannot pass for a real length. The check
// is an EXPECT because a fatal ASSERT may only stand in a function returning void.
double Length(const CKAVOCurve& c) {
    double length = -1.0;
    EXPECT_TRUE(c.GetLength(length));
    return length;
}

}  // namespace

// Compares addresses, not contents: the reference and pointer accessors must name one object, and
// a second call must not build another.
TEST(CurveFactory, OneInstance) {
    EXPECT_EQ(&CKAVOCurveFactory::GetIntance(), CKAVOCurveFactory::GetIntancePtr());
    EXPECT_EQ(&CKAVOCurveFactory::GetIntance(), &CKAVOCurveFactory::GetIntance());
}

TEST(CurveFactory, EveryCodeGivesItsClassAndUnknownCodesGiveNull) {
    struct Row {
        // The requested code is kept apart from the reported one because they can differ: asking
        // for 83 gives a bound arc that reports 97.
        int code;
        // A type_index, since type_info itself cannot be copied into a table row.
        std::type_index cls;
        int reported;
    };
    const Row table[] = {
        {83, typeid(CKAVOBoundArc), 97},    {84, typeid(CKAVOBSplineCurve), 84},
        {85, typeid(CKAVOCircle), 85},      {86, typeid(CKAVOCompositeCurve), 86},
        {87, typeid(CKAVOEllipse), 87},     {88, typeid(CKAVOStraightLine), 88},
        {89, typeid(CKAVOLineSegment), 89}, {92, typeid(CKAVOPolyline), 92},
        {94, typeid(CKAVOHelix), 94},       {95, typeid(CKAVORect), 95},
        {96, typeid(CKAVOPolyline3D), 96},  {97, typeid(CKAVOBoundArc), 97},
    };
    CKAVOCurveFactory& fac = CKAVOCurveFactory::GetIntance();
    for (const Row& row : table) {
        const std::unique_ptr<CKAVOCurve> c(fac.OnCreateCurveByType(EKAVOCurveType(row.code)));
        // Fatal on null, because the next line dereferences the pointer inside typeid.
        ASSERT_NE(c, nullptr) << row.code;
        // Typeid of the object gives its dynamic type, so a class derived from the expected one
        // fails here too.
        EXPECT_EQ(std::type_index(typeid(*c)), row.cls) << row.code;
        EXPECT_EQ(c->GetCurveType(), row.reported) << row.code;
    }
    // Covers the gaps inside the table (90, 91, 93), the neighbours of its ends (82, 98) and
    // values far outside it, negative included.
    for (const int code : {0, 82, 90, 91, 93, 98, 100, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(fac.OnCreateCurveByType(EKAVOCurveType(code)), nullptr) << code;
    }
}

TEST(CurveFactory, ValueOverloadsBuildTheCurvesAsked) {
    CKAVOCurveFactory& fac = CKAVOCurveFactory::GetIntance();
    const CKAVOVector z(0, 0, 1);

    // Quarter arc of radius 2 about the origin.
    const std::unique_ptr<CKAVOBoundArc> quarter(
        fac.OnCreateArc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), CKAVOPosition(0, 2, 0), z));
    // Radius 2 times an angle of pi/2 is pi. Going round the other way would give 3 pi, so this
    // also fixes the sense of turn about z.
    EXPECT_NEAR(Length(*quarter), kPi, 1e-9);
    // Half circle through three points of the unit circle, and the full one.
    const std::unique_ptr<CKAVOBoundArc> half(fac.OnCreateArc(
        CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0), CKAVOPosition(-1, 0, 0), false));
    EXPECT_NEAR(Length(*half), kPi, 1e-9);
    const std::unique_ptr<CKAVOBoundArc> full(fac.OnCreateArc(
        CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0), CKAVOPosition(-1, 0, 0), true));
    // The same three points as the half circle; only the last flag differs, and it doubles the
    // length.
    EXPECT_NEAR(Length(*full), 2 * kPi, 1e-9);
    // Bulge 1 is a half circle over the chord of length 2.
    const std::unique_ptr<CKAVOBoundArc> bulged(
        fac.OnCreateArc(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0), 1.0, z, false));
    // The bulge is the tangent of a quarter of the swept angle: atan(1) * 4 = pi, and a chord of 2
    // then means radius 1.
    EXPECT_NEAR(Length(*bulged), kPi, 1e-9);

    const std::unique_ptr<CKAVOCircle> circle(fac.OnCreateCircle(CKAVOPosition(1, 1, 0), 3, z));
    EXPECT_NEAR(Length(*circle), 6 * kPi, 1e-9);
    const std::unique_ptr<CKAVOLineSegment> segment(
        fac.OnCreateLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(3, 4, 0)));
    EXPECT_NEAR(Length(*segment), 5.0, 1e-12);
    const std::unique_ptr<CKAVOLineSegment> zeroSegment(fac.OnCreateLineSegment());
    EXPECT_EQ(zeroSegment->GetEndPoint(), CKAVOPosition(0, 0, 0));

    const std::unique_ptr<CKAVOBSplineCurve> spline(
        fac.OnCreateBSplineCurve(3.0, KAVO_BSPLINE_FORM_UNSPECIFIED));
    EXPECT_EQ(spline->GetDegree(), 3.0);
    EXPECT_TRUE(spline->GetControlPoints().empty());
    const std::unique_ptr<CKAVOBSplineCurve> defaultSpline(fac.OnCreateBSplineCurve());
    EXPECT_EQ(defaultSpline->GetDegree(), 0.0);
    EXPECT_EQ(defaultSpline->GetSplineCurveForm(), 82);

    // The major axis vector carries both direction and length, so (4, 0, 0) must read back as
    // length 4, with the ratio held separately.
    const std::unique_ptr<CKAVOEllipse> ellipse(
        fac.OnCreateEllipse(CKAVOPosition(1, 2, 3), z, CKAVOVector(4, 0, 0), 0.5));
    EXPECT_NEAR(ellipse->GetMajAxisLength(), 4.0, 1e-12);
    EXPECT_NEAR(ellipse->GetMajMinAxisRatio(), 0.5, 1e-12);
    EXPECT_EQ(ellipse->GetCenter(), CKAVOPosition(1, 2, 3));

    const std::unique_ptr<CKAVOStraightLine> line(
        fac.OnCreateStraightLine(CKAVOPosition(1, 0, 0), CKAVOVector(0, 1, 0), 2.0));
    EXPECT_EQ(line->GetBasePosition(), CKAVOPosition(1, 0, 0));
    EXPECT_EQ(line->GetParamScaleFactor(), 2.0);

    const std::unique_ptr<CKAVOHelix> helix(fac.OnCreateHelix(
        CKAVOPosition(0, 0, 1), z, CKAVOVector(2, 0, 0), 0.5, 1, 0.0, 4 * kPi, 0.0, 1.0));
    EXPECT_EQ(helix->GetAxisRoot(), CKAVOPosition(0, 0, 1));
    // Pitch and handedness are neighbouring numbers in the call, so swapped arguments would still
    // compile; reading each back catches that.
    EXPECT_EQ(helix->GetPitch(), 0.5);
    EXPECT_EQ(helix->GetHandedness(), 1);
    // Preset to -1 because the expected start is 0: a range call that wrote nothing would
    // otherwise pass.
    double start = -1.0;
    double end = -1.0;
    helix->GetHelixRange(start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_NEAR(end, 4 * kPi, 1e-12);

    const std::unique_ptr<CKAVORect> rect(fac.OnCreateRect());
    EXPECT_EQ(rect->GetPtMax(), CKAVOPosition(0, 0, 0));
    EXPECT_EQ(rect->GetPtMin(), CKAVOPosition(0, 0, 0));
    const std::unique_ptr<CKAVOCompositeCurve> composite(fac.OnCreateCompositeCurve());
    EXPECT_TRUE(composite->GetCurves().empty());
    EXPECT_FALSE(composite->GetClosedFlag());
    const std::unique_ptr<CKAVOPolyline> polyline(fac.OnCreatePolyline());
    EXPECT_TRUE(polyline->GetPoints().empty());
}
