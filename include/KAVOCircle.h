// A full circle; cloning it gives a bound arc with the same geometry.
#ifndef KAVO_CIRCLE_H
#define KAVO_CIRCLE_H

#include "KAVOBoundArc.h"
#include "KAVOExport.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOCircle : public CKAVOBoundArc {
  public:
    CKAVOCircle() = default;
    // The circle about centre (normal normalised here).
    CKAVOCircle(const CKAVOPosition& centre, double radius, const CKAVOVector& normal);
    // The circle through three points, starting at p1.
    CKAVOCircle(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3);
    CKAVOCircle(const CKAVOCircle&) = default;
    CKAVOCircle& operator=(const CKAVOCircle&) = default;
    ~CKAVOCircle() override = default;

    EKAVOCurveType GetCurveType() const override;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
