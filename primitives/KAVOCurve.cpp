/*
 * Gives curve types their default answers: an unknown type, false from the queries and the
 * transform, and null from Clone. The defaults leave output arguments untouched, so callers must
 * check the result before reading them.
 */
#include "KAVOCurve.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOCurve::~CKAVOCurve() = default;

EKAVOCurveType CKAVOCurve::GetCurveType() const {
    return KAVO_CURVE_UNKNOWN;
}

bool CKAVOCurve::GetLength(double&) const {
    return false;
}

bool CKAVOCurve::GetPointAtLength(double, CKAVOPosition&) const {
    return false;
}

bool CKAVOCurve::GetLengthAtPoint(const CKAVOPosition&, double&) const {
    return false;
}

bool CKAVOCurve::TransformBy(const CKAVOTransf&) {
    return false;
}

bool CKAVOCurve::IsPtOnCurve(const CKAVOPosition&, double) const {
    return false;
}

// Null means that the curve cannot be copied; a composite being copied stores it as a null slot.
CKAVOCurve* CKAVOCurve::Clone() const {
    return nullptr;
}

bool CKAVOCurve::GetBoundingBox(CKAVOBoundingBox&) const {
    return false;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
