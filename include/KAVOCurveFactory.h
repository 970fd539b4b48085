// Creates curves on the library's heap, by class or by type code; every curve returned is new
// and the caller's, who deletes it through the virtual destructor.
#ifndef KAVO_CURVE_FACTORY_H
#define KAVO_CURVE_FACTORY_H

#include "KAVOBSplineCurve.h"
#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCurve.h"
#include "KAVOCurveType.h"
#include "KAVOEllipse.h"
#include "KAVOExport.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVORect.h"
#include "KAVOStraightLine.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Hands out a shared factory object whose member functions each create one kind of curve, either
// in its default state or from the geometry passed in. The private constructor and deleted copy
// operations keep client code from making a factory, so calls go through the static accessors. The
// object has no per-instance data, so no creation call depends on an earlier one.
class KAVO_API CKAVOCurveFactory {
  public:
    ~CKAVOCurveFactory() {}

    static CKAVOCurveFactory& GetIntance();
    // The factory has static storage, so unlike the curves it creates, this pointer must not be
    // deleted.
    static CKAVOCurveFactory* GetIntancePtr();

    CKAVORect* OnCreateRect();
    CKAVOBoundArc* OnCreateArc();
    CKAVOBoundArc* OnCreateArc(const CKAVOPosition& centre, const CKAVOPosition& start,
                               const CKAVOPosition& end, const CKAVOVector& normal);
    CKAVOBoundArc* OnCreateArc(const CKAVOPosition& p1, const CKAVOPosition& p2,
                               const CKAVOPosition& p3, bool fullCircle);
    CKAVOBoundArc* OnCreateArc(const CKAVOPosition& start, const CKAVOPosition& end, double bulge,
                               const CKAVOVector& normal, bool fullCircle);
    CKAVOBSplineCurve* OnCreateBSplineCurve();
    CKAVOBSplineCurve* OnCreateBSplineCurve(double degree, EKAVOBSplineCurveForm form);
    CKAVOCircle* OnCreateCircle();
    CKAVOCircle* OnCreateCircle(const CKAVOPosition& centre, double radius,
                                const CKAVOVector& normal);
    // Curves handed to the composite's AddCurve become its property when it returns true; after
    // false the caller still owns them.
    CKAVOCompositeCurve* OnCreateCompositeCurve();
    CKAVOEllipse* OnCreateEllipse();
    // The normal and the major axis share a type, so swapped arguments still compile.
    CKAVOEllipse* OnCreateEllipse(const CKAVOPosition& centre, const CKAVOVector& normal,
                                  const CKAVOVector& majorAxis, double ratio);
    CKAVOStraightLine* OnCreateStraightLine();
    CKAVOStraightLine* OnCreateStraightLine(const CKAVOPosition& base, const CKAVOVector& direction,
                                            double value);
    CKAVOLineSegment* OnCreateLineSegment();
    CKAVOLineSegment* OnCreateLineSegment(const CKAVOPosition& begin, const CKAVOPosition& end);
    CKAVOPolyline* OnCreatePolyline();
    CKAVOPolyline3D* OnCreatePolyline3D();
    CKAVOHelix* OnCreateHelix();
    // Numbers convert implicitly here, so order matters: passing 1, 2.5 for pitch and handedness
    // gives pitch 1.0 and handedness 2.
    CKAVOHelix* OnCreateHelix(const CKAVOPosition& root, const CKAVOVector& axis,
                              const CKAVOVector& startDisp, double pitch, int handedness,
                              double rangeStart, double rangeEnd, double taper, double parScaling);

    // The default curve of the class with that code; 83 gives a bound arc (97). Null for a code
    // no curve class reports.
    CKAVOCurve* OnCreateCurveByType(EKAVOCurveType type);

  private:
    CKAVOCurveFactory() {}
    CKAVOCurveFactory(const CKAVOCurveFactory&) = delete;
    CKAVOCurveFactory& operator=(const CKAVOCurveFactory&) = delete;

    // Only a declaration, since the class is still incomplete here; one source file must define
    // it.
    static CKAVOCurveFactory m_curveFac;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
