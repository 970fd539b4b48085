/*
 * Creates curve objects on the heap for callers, who then own them. One shared factory object
 * serves callers by reference or by pointer. Each curve type has a creator without arguments, and
 * several have overloads that forward their arguments unchanged to the matching constructor.
 * OnCreateCurveByType picks among the creators without arguments from an enum value. Creation uses
 * the nothrow form of new, so a failed allocation comes back as null and callers must check for
 * it.
 */
#include "KAVOCurveFactory.h"

#include <new>

namespace KAVO {
namespace GeometryPrimitiveResource {

// The single instance has static storage, so a caller must not delete the pointer that
// GetIntancePtr returns.
CKAVOCurveFactory CKAVOCurveFactory::m_curveFac;

CKAVOCurveFactory& CKAVOCurveFactory::GetIntance() {
    return m_curveFac;
}

CKAVOCurveFactory* CKAVOCurveFactory::GetIntancePtr() {
    return &m_curveFac;
}

// The nothrow form covers the allocation of the curve object itself. Memory that a constructor
// requests inside, such as the kernel ellipse or helix, is allocated by that constructor's own
// means.
CKAVORect* CKAVOCurveFactory::OnCreateRect() {
    return new (std::nothrow) CKAVORect();
}

CKAVOBoundArc* CKAVOCurveFactory::OnCreateArc() {
    return new (std::nothrow) CKAVOBoundArc();
}

// With three leading positions, the fourth argument selects the overload: a vector makes them
// centre, start and end, while a bool passes them on as three points.
CKAVOBoundArc* CKAVOCurveFactory::OnCreateArc(const CKAVOPosition& centre,
                                              const CKAVOPosition& start, const CKAVOPosition& end,
                                              const CKAVOVector& normal) {
    return new (std::nothrow) CKAVOBoundArc(centre, start, end, normal);
}

CKAVOBoundArc* CKAVOCurveFactory::OnCreateArc(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                              const CKAVOPosition& p3, bool fullCircle) {
    return new (std::nothrow) CKAVOBoundArc(p1, p2, p3, fullCircle);
}

CKAVOBoundArc* CKAVOCurveFactory::OnCreateArc(const CKAVOPosition& start, const CKAVOPosition& end,
                                              double bulge, const CKAVOVector& normal,
                                              bool fullCircle) {
    return new (std::nothrow) CKAVOBoundArc(start, end, bulge, normal, fullCircle);
}

CKAVOBSplineCurve* CKAVOCurveFactory::OnCreateBSplineCurve() {
    return new (std::nothrow) CKAVOBSplineCurve();
}

CKAVOBSplineCurve* CKAVOCurveFactory::OnCreateBSplineCurve(double degree,
                                                           EKAVOBSplineCurveForm form) {
    return new (std::nothrow) CKAVOBSplineCurve(degree, form);
}

CKAVOCircle* CKAVOCurveFactory::OnCreateCircle() {
    return new (std::nothrow) CKAVOCircle();
}

// The normal may have any length here, because the circle's constructor normalises it.
CKAVOCircle* CKAVOCurveFactory::OnCreateCircle(const CKAVOPosition& centre, double radius,
                                               const CKAVOVector& normal) {
    return new (std::nothrow) CKAVOCircle(centre, radius, normal);
}

// Members are added afterwards with AddCurve, which hands their ownership to the composite.
CKAVOCompositeCurve* CKAVOCurveFactory::OnCreateCompositeCurve() {
    return new (std::nothrow) CKAVOCompositeCurve();
}

CKAVOEllipse* CKAVOCurveFactory::OnCreateEllipse() {
    return new (std::nothrow) CKAVOEllipse();
}

// The normal is normalised by the constructor, but majorAxis is passed on with its length, so that
// length matters.
CKAVOEllipse* CKAVOCurveFactory::OnCreateEllipse(const CKAVOPosition& centre,
                                                 const CKAVOVector& normal,
                                                 const CKAVOVector& majorAxis, double ratio) {
    return new (std::nothrow) CKAVOEllipse(centre, normal, majorAxis, ratio);
}

CKAVOStraightLine* CKAVOCurveFactory::OnCreateStraightLine() {
    return new (std::nothrow) CKAVOStraightLine();
}

CKAVOStraightLine* CKAVOCurveFactory::OnCreateStraightLine(const CKAVOPosition& base,
                                                           const CKAVOVector& direction,
                                                           double value) {
    return new (std::nothrow) CKAVOStraightLine(base, direction, value);
}

CKAVOLineSegment* CKAVOCurveFactory::OnCreateLineSegment() {
    return new (std::nothrow) CKAVOLineSegment();
}

CKAVOLineSegment* CKAVOCurveFactory::OnCreateLineSegment(const CKAVOPosition& begin,
                                                         const CKAVOPosition& end) {
    return new (std::nothrow) CKAVOLineSegment(begin, end);
}

CKAVOPolyline* CKAVOCurveFactory::OnCreatePolyline() {
    return new (std::nothrow) CKAVOPolyline();
}

CKAVOPolyline3D* CKAVOCurveFactory::OnCreatePolyline3D() {
    return new (std::nothrow) CKAVOPolyline3D();
}

CKAVOHelix* CKAVOCurveFactory::OnCreateHelix() {
    return new (std::nothrow) CKAVOHelix();
}

// The constructor passes these values to setData, which normalises axis but keeps the length of
// startDisp.
CKAVOHelix* CKAVOCurveFactory::OnCreateHelix(const CKAVOPosition& root, const CKAVOVector& axis,
                                             const CKAVOVector& startDisp, double pitch,
                                             int handedness, double rangeStart, double rangeEnd,
                                             double taper, double parScaling) {
    return new (std::nothrow) CKAVOHelix(root, axis, startDisp, pitch, handedness, rangeStart,
                                         rangeEnd, taper, parScaling);
}

// The result is a curve in its default state, returned as the base type. To fill it in, the caller
// casts it to the concrete type, for example with CKAVOEllipse::cast, and uses that type's
// setters.
CKAVOCurve* CKAVOCurveFactory::OnCreateCurveByType(EKAVOCurveType type) {
    switch (static_cast<int>(type)) {
        // Both arc values build the same class, so the type requested and the type the object
        // reports need not be equal.
        case KAVO_CURVE_ARC:
        case KAVO_CURVE_BOUND_ARC:
            return OnCreateArc();
        case KAVO_CURVE_BSPLINE:
            return OnCreateBSplineCurve();
        case KAVO_CURVE_CIRCLE:
            return OnCreateCircle();
        case KAVO_CURVE_COMPOSITE:
            return OnCreateCompositeCurve();
        case KAVO_CURVE_ELLIPSE:
            return OnCreateEllipse();
        case KAVO_CURVE_STRAIGHT_LINE:
            return OnCreateStraightLine();
        case KAVO_CURVE_LINE_SEGMENT:
            return OnCreateLineSegment();
        case KAVO_CURVE_POLYLINE:
            return OnCreatePolyline();
        case KAVO_CURVE_HELIX:
            return OnCreateHelix();
        case KAVO_CURVE_RECT:
            return OnCreateRect();
        case KAVO_CURVE_POLYLINE3D:
            return OnCreatePolyline3D();
        // Null is also what a failed allocation gives, so the caller cannot tell the two cases
        // apart.
        default:
            return nullptr;
    }
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
