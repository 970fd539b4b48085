/*
 * Implements a straight curve between two stored points and answers the curve queries directly
 * from them, without a kernel object. Lengths are measured from the begin point, so
 * GetPointAtLength and GetLengthAtPoint work in opposite directions. GetLengthAtPoint first relies
 * on IsPtOnCurve to reject points that are off the segment.
 */
#include "KAVOLineSegment.h"

#include "KAVOBoundingBox.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOLineSegment::CKAVOLineSegment(const CKAVOPosition& begin, const CKAVOPosition& end)
    : m_begin(begin), m_end(end) {}

EKAVOCurveType CKAVOLineSegment::GetCurveType() const {
    return KAVO_CURVE_LINE_SEGMENT;
}

bool CKAVOLineSegment::GetLength(double& length) const {
    length = (m_end - m_begin).len();
    return true;
}

// The length is not limited to the segment. From (0,0,0) to (10,0,0), a length of 3 gives (3,0,0),
// and 12 gives (12,0,0), which is past the end.
bool CKAVOLineSegment::GetPointAtLength(double length, CKAVOPosition& point) const {
    point = m_begin + KAVO::GeometryPrimitiveResource::normalise(m_end - m_begin) * length;
    return true;
}

bool CKAVOLineSegment::GetLengthAtPoint(const CKAVOPosition& point, double& length) const {
    // The model's absolute tolerance decides whether the point counts as on the segment; if not,
    // length keeps its old value.
    if (!IsPtOnCurve(point, CKAVOGeoModelConfig::getabs())) {
        return false;
    }
    length = (m_begin - point).len();
    return true;
}

bool CKAVOLineSegment::TransformBy(const CKAVOTransf& transf) {
    m_begin = m_begin * transf;
    m_end = m_end * transf;
    return true;
}

bool CKAVOLineSegment::IsPtOnCurve(const CKAVOPosition& point, double tol) const {
    // The end points are settled first, because near them one of the two vectors compared below
    // would be almost zero and have no useful direction.
    if ((m_begin - point).len() < tol || (m_end - point).len() < tol) {
        return true;
    }
    // A point on the segment sees the way from the begin point and the way on to the end point run
    // parallel. The same tol serves here and as the distance above.
    return KAVO::GeometryPrimitiveResource::parallel(point - m_begin, m_end - point, tol) != 0;
}

CKAVOCurve* CKAVOLineSegment::Clone() const {
    return new CKAVOLineSegment(*this);
}

// Extends the box passed in instead of replacing it, so several curves can be gathered into one
// box. Pass an empty box to get the bounds of this segment alone.
bool CKAVOLineSegment::GetBoundingBox(CKAVOBoundingBox& box) const {
    box.AddPosition(m_begin);
    box.AddPosition(m_end);
    return true;
}

void CKAVOLineSegment::SetBeginPoint(const CKAVOPosition& p) {
    m_begin = p;
}

void CKAVOLineSegment::SetBeginPoint(double* const p) {
    m_begin.SetXYZ(p);
}

void CKAVOLineSegment::SetBeginPoint(double x, double y, double z) {
    m_begin.SetXYZ(x, y, z);
}

const CKAVOPosition& CKAVOLineSegment::GetBeginPoint() const {
    return m_begin;
}

void CKAVOLineSegment::SetEndPoint(const CKAVOPosition& p) {
    m_end = p;
}

void CKAVOLineSegment::SetEndPoint(double* const p) {
    m_end.SetXYZ(p);
}

void CKAVOLineSegment::SetEndPoint(double x, double y, double z) {
    m_end.SetXYZ(x, y, z);
}

const CKAVOPosition& CKAVOLineSegment::GetEndPoint() const {
    return m_end;
}

// Averages each coordinate: (0,0,0) and (4,2,6) give (2,1,3).
CKAVOPosition CKAVOLineSegment::getMidPt() const {
    return CKAVOPosition((m_begin.GetX() + m_end.GetX()) / 2.0,
                         (m_begin.GetY() + m_end.GetY()) / 2.0,
                         (m_begin.GetZ() + m_end.GetZ()) / 2.0);
}

CKAVOLineSegment* CKAVOLineSegment::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOLineSegment*>(curve);
}

const CKAVOLineSegment* CKAVOLineSegment::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOLineSegment*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
