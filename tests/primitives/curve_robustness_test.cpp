// Whatever a host passes, the curves answer without crashing or leaking: NaN, infinite, huge
// and degenerate input through every curve operation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "KAVOArc.h"
#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCircle.h"
#include "KAVOCompositeCurve.h"
#include "KAVOEllipse.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "curve_checks.h"

using namespace KAVO::GeometryPrimitiveResource;
using namespace curve_checks;

namespace {

// Builds curves from hostile numbers and runs them through Exercise and through the members that
// only the concrete classes have. Most results are thrown away, since a test here fails mainly by
// crashing, hanging or leaking; the few value checks cover the helix foot points and the
// composite's copy and nesting rules. Each test declares its KernelValuesFreed object first, so it
// is destroyed last, after the curves of that test are gone. Exercise can change the curve it is
// given, so repeated calls on one object work on what the previous call left behind.
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Calls every operation of the curve interface; only the absence of crashes, hangs and leaks
// is checked here (the sanitizer build watches the memory).
void Exercise(CKAVOCurve& curve, const CKAVOPosition& probe) {
    double length = 0.0;
    CKAVOPosition p;
    CKAVOBoundingBox box;
    curve.GetCurveType();
    curve.GetLength(length);
    // Uses the length just obtained, so a NaN or infinite length is fed back in as input; if
    // GetLength wrote nothing, this asks for length 0.
    curve.GetPointAtLength(length / 2, p);
    curve.GetPointAtLength(kNan, p);
    curve.GetLengthAtPoint(probe, length);
    curve.IsPtOnCurve(probe, 1e-6);
    curve.IsPtOnCurve(probe, kNan);
    curve.GetBoundingBox(box);
    // The clone belongs to the caller; deleting it at once covers both the copy and its
    // destruction.
    delete curve.Clone();
    // The transforms come after the queries because they can alter the curve. The zero scale,
    // which would fold everything onto one point, is last, and the length is asked once more
    // afterwards.
    curve.TransformBy(rotate_transf(0.3, CKAVOVector(1, 2, 3)));
    curve.TransformBy(scale_transf(0.0));
    curve.GetLength(length);
}

// Apart from the origin, each probe upsets arithmetic in its own way: NaN spreads, infinities of
// opposite sign add up to NaN, 1e300 overflows when squared and 1e-300 squared underflows to zero.
std::vector<CKAVOPosition> Probes() {
    return {CKAVOPosition(0, 0, 0), CKAVOPosition(kNan, 0, 0), CKAVOPosition(kInf, -kInf, 0),
            CKAVOPosition(1e300, 1e300, -1e300), CKAVOPosition(1e-300, 0, 0)};
}

TEST(CurveRobustness, ArcsFromBadInput) {
    KernelValuesFreed freed;
    const std::vector<CKAVOPosition> probes = Probes();
    const CKAVOVector normals[] = {CKAVOVector(0, 0, 1), CKAVOVector(0, 0, 0),
                                   CKAVOVector(kNan, 0, 1), CKAVOVector(kInf, 0, 0)};
    // Five by five points and four normals make 100 combinations. Those with a equal to b give
    // coincident points and chords of no length.
    for (const CKAVOPosition& a : probes) {
        for (const CKAVOPosition& b : probes) {
            for (const CKAVOVector& n : normals) {
                std::vector<std::unique_ptr<CKAVOCurve>> curves;
                curves.push_back(std::make_unique<CKAVOBoundArc>(a, b, CKAVOPosition(1, 1, 0), n));
                curves.push_back(
                    std::make_unique<CKAVOBoundArc>(a, b, CKAVOPosition(1, 1, 0), true));
                curves.push_back(std::make_unique<CKAVOBoundArc>(a, b, 1.0, n, false));
                curves.push_back(std::make_unique<CKAVOBoundArc>(a, b, kNan, n, false));
                // A coordinate of b doubles as the radius, which yields 0, NaN, infinity, 1e300
                // and 1e-300 without a list of its own. The arc below takes the y coordinate, so
                // it also meets minus infinity.
                curves.push_back(std::make_unique<CKAVOCircle>(a, b.GetX(), n));
                curves.push_back(std::make_unique<CKAVOArc>(a, b.GetY(), n, kNan, kInf));
                curves.push_back(std::make_unique<CKAVOArc>(a, b, CKAVOPosition(2, 0, 0), 1));
                curves.push_back(std::make_unique<CKAVOLineSegment>(a, b));
                for (auto& c : curves) {
                    Exercise(*c, b);
                }
                // These members are not part of the common interface, so they need a concrete arc.
                // The setters run one after another on the same object, and getMidPt reads
                // whatever state they leave together.
                CKAVOBoundArc arc(a, b, CKAVOPosition(1, 1, 0), false);
                arc.closestPoint(b);
                arc.eval_t(b, n);
                arc.set_startpt(b);
                arc.set_endpt(a);
                arc.setNormal(n);
                arc.setRadius(b.GetX());
                arc.getMidPt();
            }
        }
    }
}

TEST(CurveRobustness, AnalyticCurvesFromBadInput) {
    KernelValuesFreed freed;
    const double values[] = {0.0, kNan, kInf, -1e300, 1e-300, 2.0};
    // One value goes into several arguments at once, so bad inputs also meet in combination: v = 0
    // gives the ellipse a zero normal and a zero ratio together.
    for (double v : values) {
        CKAVOEllipse e(CKAVOPosition(v, 0, 0), CKAVOVector(0, 0, v), CKAVOVector(v, 1, 0), v);
        CKAVOPosition p;
        e.eval(v, p);
        e.length(0, v);
        // The bad value takes each argument's place in turn, with an ordinary number in the other.
        e.length_param(v, 3.0);
        e.length_param(0, v);
        e.param(CKAVOPosition(v, v, v));
        e.point_direction(CKAVOPosition(1, v, 0));
        CKAVOHelix h(CKAVOPosition(0, v, 0), CKAVOVector(0, 0, v), CKAVOVector(v, 1, 0), v, 1, 0.0,
                     v, v, v);
        h.eval(v, p);
        h.length(0, v);
        h.length_param(0, v);
        h.length_param(v, 1.0);
        h.param(CKAVOPosition(v, 0, 1));
        h.point_direction(CKAVOPosition(0, 0, v));
        h.GetMajDir();
    }
    // A helix of ten thousand turns still finds its foot points.
    CKAVOHelix many(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), 0.01, 1,
                    0.0, 100.0, 0.0, 1.0);
    // Evaluates a point and asks for its parameter back. Turns lie 0.01 apart, so landing on a
    // neighbouring turn misses the 1e-9 tolerance by far; both ends of the range and a value
    // within the last turn are included.
    for (double t : {0.0, 37.123, 99.9999, 100.0}) {
        CKAVOPosition p;
        many.eval(t, p);
        EXPECT_NEAR(many.param(p), t, 1e-9);
    }
}

TEST(CurveRobustness, PolylinesFromBadInput) {
    KernelValuesFreed freed;
    const std::vector<CKAVOPosition> probes = Probes();
    // 0 is a straight span and 1 a half circle. -1e-7 is almost straight: over a chord of 1 its
    // radius is about 2.5 million.
    for (double bulge : {0.0, 1.0, -1e-7, kNan, kInf, 1e300}) {
        CKAVOPolyline poly;
        CKAVOPolyline3D poly3;
        for (const CKAVOPosition& p : probes) {
            poly.AddPoint(p, bulge);
            poly3.AddPoint(p);
        }
        poly.AddPoint(CKAVOPosition(1, 0, 0), bulge);
        poly.AddPoint(CKAVOPosition(1, 0, 0), bulge);  // a span of no length
        poly.SetClosedFlag(true);
        poly3.SetClosedFlag(true);
        for (const CKAVOPosition& p : probes) {
            // The polylines are not rebuilt between probes, so from the second probe on these
            // calls meet curves that have already been through the transforms.
            Exercise(poly, p);
            Exercise(poly3, p);
            CKAVOPosition at;
            delete poly.GetCurveAndPtAtLength(p.GetX(), at);
        }
        // Runs one index past the last point on purpose. Deleting a null result is harmless, so
        // the loop needs no check.
        for (unsigned int i = 0; i < poly.CountOfPoint() + 1; ++i) {
            delete poly.GetCurveByIndex(i);
        }
        poly.SetNormal(0, 0, 0);
        Exercise(poly, probes[0]);
    }
}

TEST(CurveRobustness, CompositeOfEveryKind) {
    KernelValuesFreed freed;
    CKAVOCompositeCurve composite;
    composite.AddCurve(new CKAVOCircle(CKAVOPosition(0, 0, 0), 1.0, CKAVOVector(0, 0, 1)));
    composite.AddCurve(new CKAVOArc());
    composite.AddCurve(new CKAVOEllipse());
    composite.AddCurve(new CKAVOHelix());
    composite.AddCurve(new CKAVOPolyline());
    // The raw pointer is kept for the last check; the composite that takes it in must still be
    // alive then.
    auto* nested = new CKAVOCompositeCurve;
    nested->AddCurve(new CKAVOPolyline3D());
    composite.AddCurve(nested);
    Exercise(composite, CKAVOPosition(0, 0, 0));
    CKAVOCompositeCurve copy(composite);
    // Circle, arc, ellipse, helix, polyline and the nested composite make six.
    EXPECT_EQ(copy.CountOfCurve(), 6);
    // Slot 1 held the plain arc. In the copy it is null but keeps its place, so code that walks a
    // copied list must allow for null entries.
    EXPECT_EQ(copy.GetCurves()[1], nullptr);
    // Must be refused: composite already holds nested, so accepting would close a loop of curves
    // containing each other.
    EXPECT_FALSE(nested->AddCurve(&composite));
}

}  // namespace
