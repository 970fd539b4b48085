/*
 * Builds a full circle on the bounded arc it inherits, from a centre, radius and normal or through
 * three points.
 */
#include "KAVOCircle.h"

#include "KAVOVectorFunctions.h"
#include "kernel/bounded_arc.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Overwrites the inherited arc by value; the normal need not have unit length, as it is normalised
// here.
CKAVOCircle::CKAVOCircle(const CKAVOPosition& centre, double radius, const CKAVOVector& normal) {
    *GetBoundArcImp() = bounded_arc(ToSpa(centre), radius,
                                    ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal)));
}

CKAVOCircle::CKAVOCircle(const CKAVOPosition& p1, const CKAVOPosition& p2,
                         const CKAVOPosition& p3) {
    SetThreePt(p1, p2, p3, true);
}

EKAVOCurveType CKAVOCircle::GetCurveType() const {
    return KAVO_CURVE_CIRCLE;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
