/*
 * Stores the description of a spline: a degree, a form tag and an ordered list of control points.
 * Nothing here evaluates the curve or checks the degree against the number of points.
 */
#include "KAVOBSplineCurve.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOBSplineCurve::CKAVOBSplineCurve(double degree, EKAVOBSplineCurveForm form)
    : m_degree(degree), m_form(form) {}

EKAVOCurveType CKAVOBSplineCurve::GetCurveType() const {
    return KAVO_CURVE_BSPLINE;
}

// The caller receives a new object and has to delete it.
CKAVOCurve* CKAVOBSplineCurve::Clone() const {
    return new CKAVOBSplineCurve(*this);
}

void CKAVOBSplineCurve::SetDegree(double degree) {
    m_degree = degree;
}

double CKAVOBSplineCurve::GetDegree() const {
    return m_degree;
}

// Points keep the order of the calls, duplicates included, and the result is always true.
bool CKAVOBSplineCurve::AddControlPoint(const CKAVOPosition& p) {
    m_controlPoints.push_back(p);
    return true;
}

int CKAVOBSplineCurve::CountOfControlPoint() const {
    return static_cast<int>(m_controlPoints.size());
}

// This refers to the live list, so adding a point or calling Clearup can invalidate iterators and
// element references taken from it.
const std::vector<CKAVOPosition>& CKAVOBSplineCurve::GetControlPoints() const {
    return m_controlPoints;
}

void CKAVOBSplineCurve::SetSplineCurveForm(EKAVOBSplineCurveForm form) {
    m_form = form;
}

EKAVOBSplineCurveForm CKAVOBSplineCurve::GetSplineCurveForm() const {
    return m_form;
}

// Removes the points only; degree and form remain.
void CKAVOBSplineCurve::Clearup() {
    m_controlPoints.clear();
}

CKAVOBSplineCurve* CKAVOBSplineCurve::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOBSplineCurve*>(curve);
}

const CKAVOBSplineCurve* CKAVOBSplineCurve::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOBSplineCurve*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
