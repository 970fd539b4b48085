// The abstract curve.
#ifndef KAVO_CURVE_H
#define KAVO_CURVE_H

#include "KAVOCurveType.h"
#include "KAVOExport.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;
class CKAVOBoundingBox;

// Lengths are measured from the start of the curve. GetBoundingBox adds the curve's extent to
// the box it is given (it never empties it first). The base answers false (null for Clone).
class KAVO_API CKAVOCurve {
  public:
    CKAVOCurve() = default;
    CKAVOCurve(const CKAVOCurve&) = default;
    CKAVOCurve& operator=(const CKAVOCurve&) = default;
    virtual ~CKAVOCurve();

    virtual EKAVOCurveType GetCurveType() const;
    virtual bool GetLength(double& length) const;
    virtual bool GetPointAtLength(double length, CKAVOPosition& point) const;
    virtual bool GetLengthAtPoint(const CKAVOPosition& point, double& length) const;
    virtual bool TransformBy(const CKAVOTransf& transf);
    virtual bool IsPtOnCurve(const CKAVOPosition& point, double tol) const;
    // A new curve that the caller owns, or null when the class does not clone.
    virtual CKAVOCurve* Clone() const;
    virtual bool GetBoundingBox(CKAVOBoundingBox& box) const;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
