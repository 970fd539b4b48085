/*
 * Wraps a kernel arc owned by this object and answers geometric queries on it. Positions, vectors
 * and transforms are converted to kernel types on the way in and back on the way out, so the arc's
 * shape is kept only in the kernel object. Queries by length or by point are reduced to a
 * parameter on the arc, which the kernel then evaluates. Changes either edit the kernel arc in
 * place or swap in a new one, and m_arc must never be null because the methods use it without a
 * test.
 */
#include "KAVOBoundArc.h"

#include "KAVOBoundingBox.h"
#include "KAVOComAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOTransf.h"
#include "KAVOVectorFunctions.h"
#include "kernel/SPAbox.h"
#include "kernel/bounded_arc.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOBoundArc::CKAVOBoundArc() : m_arc(ACIS_NEW bounded_arc()) {}

CKAVOBoundArc::CKAVOBoundArc(const CKAVOPosition& centre, const CKAVOPosition& start,
                             const CKAVOPosition& end, const CKAVOVector& normal)
    : m_arc(ACIS_NEW bounded_arc(ToSpa(centre), ToSpa(start), ToSpa(end),
                                 ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal)))) {}

CKAVOBoundArc::CKAVOBoundArc(const CKAVOPosition& p1, const CKAVOPosition& p2,
                             const CKAVOPosition& p3, bool full)
    : m_arc(ACIS_NEW bounded_arc(ToSpa(p1), ToSpa(p2), ToSpa(p3), full ? TRUE : FALSE)) {}

// Turns the bulge into a third point on the arc and then builds it through three points.
CKAVOBoundArc::CKAVOBoundArc(const CKAVOPosition& start, const CKAVOPosition& end, double bulge,
                             const CKAVOVector& normal, bool full)
    : m_arc(nullptr) {
    const CKAVOVector n = KAVO::GeometryPrimitiveResource::normalise(normal);
    CKAVOPosition mid;
    if (KAVO::ALGORITHM::CKAVOComAlgorithm::CalMidPtByBul(start, end, n, bulge, mid)) {
        m_arc = ACIS_NEW bounded_arc(ToSpa(start), ToSpa(mid), ToSpa(end), full ? TRUE : FALSE);
    } else {
        // When no mid point can be calculated, a default arc keeps m_arc usable. The constructor
        // does not report this case.
        m_arc = ACIS_NEW bounded_arc();
    }
}

// Copies the kernel arc too, since sharing the pointer would make both destructors delete it.
CKAVOBoundArc::CKAVOBoundArc(const CKAVOBoundArc& other)
    : CKAVOCurve(other), m_arc(other.m_arc->copy()) {}

CKAVOBoundArc& CKAVOBoundArc::operator=(const CKAVOBoundArc& other) {
    if (this != &other) {
        // The copy is complete before Replace deletes the old arc.
        Replace(other.m_arc->copy());
    }
    return *this;
}

CKAVOBoundArc::~CKAVOBoundArc() {
    ACIS_DELETE m_arc;
}

// Takes ownership of the argument. It must not be the arc already held, which is deleted first.
void CKAVOBoundArc::Replace(bounded_arc* arc) {
    ACIS_DELETE m_arc;
    m_arc = arc;
}

EKAVOCurveType CKAVOBoundArc::GetCurveType() const {
    return KAVO_CURVE_BOUND_ARC;
}

bool CKAVOBoundArc::GetLength(double& length) const {
    length = m_arc->length(m_arc->start_param(), m_arc->end_param());
    return true;
}

bool CKAVOBoundArc::GetPointAtLength(double length, CKAVOPosition& point) const {
    double total = 0.0;
    // A length slightly over the total is accepted, to absorb rounding in values the caller
    // computed. Only the upper end is checked, so a negative length maps to a parameter before the
    // start.
    if (!GetLength(total) || length > total + CKAVOGeoModelConfig::getabs()) {
        return false;
    }
    const double s = m_arc->start_param();
    const double e = m_arc->end_param();
    // An arc without length has only its start to offer.
    const double t = total != 0.0 ? s + (e - s) * length / total : s;
    point = FromSpa(m_arc->eval_position(t));
    return true;
}

bool CKAVOBoundArc::GetLengthAtPoint(const CKAVOPosition& point, double& length) const {
    // The point has to lie on the arc before its parameter is used as a distance from the start.
    // On failure the output is not written.
    if (!IsPtOnCurve(point, CKAVOGeoModelConfig::getabs())) {
        return false;
    }
    length = m_arc->length(m_arc->start_param(), m_arc->param(ToSpa(point)));
    return true;
}

bool CKAVOBoundArc::TransformBy(const CKAVOTransf& transf) {
    // Shear would turn the circle into an ellipse, which an arc with one radius cannot describe.
    // The test comes first, so a refused transform leaves the arc unchanged.
    if (transf.shear()) {
        return false;
    }
    *m_arc *= ToSpa(transf);
    return true;
}

bool CKAVOBoundArc::IsPtOnCurve(const CKAVOPosition& point, double tol) const {
    if (!m_arc->test_point_tol(ToSpa(point), tol)) {
        return false;
    }
    // Passing the kernel's point test is not enough here: the parameter must also fall between the
    // arc's two ends.
    return IsParamOnCurve(m_arc->param(ToSpa(point)));
}

// The caller owns the returned copy, which has its own kernel arc.
CKAVOCurve* CKAVOBoundArc::Clone() const {
    return new CKAVOBoundArc(*this);
}

bool CKAVOBoundArc::GetBoundingBox(CKAVOBoundingBox& box) const {
    const SPAbox bound = m_arc->bound();
    // Two opposite corners are enough to describe the kernel's box. They are added to the box
    // passed in, which is not cleared here, so a caller can pass one box to several curves.
    box.AddPosition(FromSpa(bound.high()));
    box.AddPosition(FromSpa(bound.low()));
    return true;
}

void CKAVOBoundArc::SetThreePt(const CKAVOPosition& p1, const CKAVOPosition& p2,
                               const CKAVOPosition& p3, bool full) {
    // The new arc is built before the old one is deleted.
    Replace(ACIS_NEW bounded_arc(ToSpa(p1), ToSpa(p2), ToSpa(p3), full ? TRUE : FALSE));
}

CKAVOPosition CKAVOBoundArc::getCenter() const {
    return FromSpa(m_arc->get_center());
}

void CKAVOBoundArc::setCenter(const CKAVOPosition& centre) {
    m_arc->set_center(ToSpa(centre));
}

CKAVOVector CKAVOBoundArc::getNormal() const {
    return FromSpa(m_arc->get_normal());
}

void CKAVOBoundArc::setNormal(const CKAVOVector& normal) {
    m_arc->set_normal(ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal)));
}

double CKAVOBoundArc::getRadius() const {
    return m_arc->get_radius();
}

void CKAVOBoundArc::setRadius(double radius) {
    m_arc->set_radius(radius);
}

double CKAVOBoundArc::getSubtend() const {
    return m_arc->get_subtend();
}

double CKAVOBoundArc::getStartparam() const {
    return m_arc->start_param();
}

double CKAVOBoundArc::getEndparam() const {
    return m_arc->end_param();
}

// This is a difference of parameters, not a distance; GetLength gives the distance.
double CKAVOBoundArc::getRange() const {
    return m_arc->end_param() - m_arc->start_param();
}

CKAVOPosition CKAVOBoundArc::getStartpt() const {
    return FromSpa(m_arc->get_start_pt());
}

CKAVOPosition CKAVOBoundArc::getEndpt() const {
    return FromSpa(m_arc->get_end_pt());
}

bool CKAVOBoundArc::set_startpt(const CKAVOPosition& p) {
    // The kernel's integer status becomes a bool, so callers should check it before relying on the
    // new start.
    return m_arc->change_start_pt(ToSpa(p)) != 0;
}

bool CKAVOBoundArc::set_endpt(const CKAVOPosition& p) {
    return m_arc->change_end_pt(ToSpa(p)) != 0;
}

CKAVOPosition CKAVOBoundArc::getMidPt() const {
    double length = 0.0;
    CKAVOPosition mid;
    // The middle is found by distance: half the total length goes back through GetPointAtLength.
    // If that fails the origin is returned, which a caller cannot tell from a real mid point
    // there.
    if (!GetLength(length) || !GetPointAtLength(length / 2.0, mid)) {
        return CKAVOPosition(0.0, 0.0, 0.0);
    }
    return mid;
}

CKAVOVector CKAVOBoundArc::get_major_axis() const {
    return FromSpa(m_arc->get_major_axis());
}

double CKAVOBoundArc::param(const CKAVOPosition& p) const {
    return m_arc->param(ToSpa(p));
}

bool CKAVOBoundArc::IsParamOnCurve(double t) const {
    const double tol = CKAVOGeoModelConfig::getabs();
    // The range is widened by the tolerance at both ends, and the comparisons are strict. With
    // parameters 0 to 2 and a tolerance of 0.01, 2.005 is accepted and 2.02 is not. The length
    // tolerance is applied directly to parameter values.
    return m_arc->start_param() - tol < t && t < m_arc->end_param() + tol;
}

CKAVOPosition CKAVOBoundArc::eval_position(double t) const {
    return FromSpa(m_arc->eval_position(t));
}

CKAVOVector CKAVOBoundArc::eval_direction(double t) const {
    return FromSpa(m_arc->eval_direction(t));
}

// The point is first reduced to its parameter, without a check that it lies on the arc.
CKAVOVector CKAVOBoundArc::GetTangentPtDir(const CKAVOPosition& p) const {
    return eval_direction(param(p));
}

CKAVOVector CKAVOBoundArc::get_startdir() const {
    return eval_direction(m_arc->start_param());
}

CKAVOVector CKAVOBoundArc::get_enddir() const {
    return eval_direction(m_arc->end_param());
}

double CKAVOBoundArc::eval_t(const CKAVOPosition& p, const CKAVOVector& dir) const {
    // The direction is normalised because the ray takes a unit vector.
    const CKAVOVector d = KAVO::GeometryPrimitiveResource::normalise(dir);
    return m_arc->eval_t(pick_ray(ToSpa(p), ToSpaUnit(d)));
}

CKAVOPosition CKAVOBoundArc::closestPoint(const CKAVOPosition& p) {
    // Aims a ray from the point at the centre and evaluates the arc at the parameter the kernel
    // returns for it. With the centre at the origin and the point at (10, 0, 0), the direction is
    // (-1, 0, 0).
    const CKAVOVector towards = KAVO::GeometryPrimitiveResource::normalise(getCenter() - p);
    return eval_position(eval_t(p, towards));
}

// Gives null when the curve is of another type or is null itself. The result is the same object,
// so ownership does not change.
CKAVOBoundArc* CKAVOBoundArc::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOBoundArc*>(curve);
}

const CKAVOBoundArc* CKAVOBoundArc::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOBoundArc*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
