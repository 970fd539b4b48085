/*
 * Implements a rectangle curve that is held as just two corner points.
 */
#include "KAVORect.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// The maximum corner comes first. Neither the constructor nor the setters compare or swap the
// corners, so callers keep them in order.
CKAVORect::CKAVORect(const CKAVOPosition& ptMax, const CKAVOPosition& ptMin)
    : m_ptMax(ptMax), m_ptMin(ptMin) {}

EKAVOCurveType CKAVORect::GetCurveType() const {
    return KAVO_CURVE_RECT;
}

CKAVOCurve* CKAVORect::Clone() const {
    return new CKAVORect(*this);
}

void CKAVORect::SetPtMax(const CKAVOPosition& p) {
    m_ptMax = p;
}

void CKAVORect::SetPtMin(const CKAVOPosition& p) {
    m_ptMin = p;
}

const CKAVOPosition& CKAVORect::GetPtMax() const {
    return m_ptMax;
}

const CKAVOPosition& CKAVORect::GetPtMin() const {
    return m_ptMin;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
