/*
 * Wraps a kernel arc that the object allocates and deletes itself. Length, point evaluation,
 * centre, normal, radius and parameters all go to that kernel arc. The bulge, the start and end
 * points and the creation type are separate stored values: setting them does not reshape the
 * kernel arc, and changing the kernel arc does not update them.
 */
#include "KAVOArc.h"

#include "KAVOVectorFunctions.h"
#include "kernel/bounded_arc.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
namespace {

// The kernel set-up by centre: centre, radius, normal, then the two parameters.
void SetUpByCentre(bounded_arc& arc, const CKAVOPosition& centre, double radius,
                   const CKAVOVector& normal, double startParam, double endParam) {
    arc.set_center(ToSpa(centre));
    arc.set_radius(radius);
    arc.set_normal(ToSpaUnit(normal));
    arc.set_start_param(startParam);
    arc.set_end_param(endParam);
}

}  // namespace

CKAVOArc::CKAVOArc() : m_arc(ACIS_NEW bounded_arc()) {}

CKAVOArc::CKAVOArc(const CKAVOPosition& centre, double radius, const CKAVOVector& normal,
                   double startParam, double endParam)
    : m_arc(nullptr) {
    // The normal is prepared first because both the kernel constructor and the set-up below use
    // it, which is why m_arc starts as null.
    const CKAVOVector n = KAVO::GeometryPrimitiveResource::normalise(normal);
    m_arc = ACIS_NEW bounded_arc(ToSpa(centre), radius, ToSpaUnit(n));
    SetUpByCentre(*m_arc, centre, radius, n, startParam, endParam);
}

// The bulge and both end points are stored as given. They are not checked against the centre,
// radius and parameters that shape the kernel arc.
CKAVOArc::CKAVOArc(const CKAVOPosition& centre, double radius, const CKAVOVector& normal,
                   double startParam, double endParam, double bulge, const CKAVOPosition& start,
                   const CKAVOPosition& end)
    : m_arc(ACIS_NEW bounded_arc()), m_bulge(bulge), m_start(start), m_end(end) {
    SetUpByCentre(*m_arc, centre, radius, KAVO::GeometryPrimitiveResource::normalise(normal),
                  startParam, endParam);
}

// The kernel derives the arc from the three points. This is the one constructor here that sets the
// creation type itself.
CKAVOArc::CKAVOArc(const CKAVOPosition& p1, const CKAVOPosition& p2, const CKAVOPosition& p3,
                   int full)
    : m_arc(ACIS_NEW bounded_arc(ToSpa(p1), ToSpa(p2), ToSpa(p3), full)),
      m_createType(KAVO_ARC_BY_THREE_POINTS) {}

CKAVOArc::~CKAVOArc() {
    ACIS_DELETE m_arc;
}

EKAVOCurveType CKAVOArc::GetCurveType() const {
    return KAVO_CURVE_ARC;
}

// Measures between the start and end parameters, so changing either one changes the result.
// Without a kernel arc it returns false and leaves the output untouched.
bool CKAVOArc::GetLength(double& length) const {
    if (m_arc == nullptr) {
        return false;
    }
    length = m_arc->length(m_arc->start_param(), m_arc->end_param());
    return true;
}

bool CKAVOArc::GetPointAtLength(double length, CKAVOPosition& point) const {
    double total = 0.0;
    if (m_arc == nullptr || !GetLength(total)) {
        return false;
    }
    const double s = m_arc->start_param();
    const double e = m_arc->end_param();
    // Distance along a circular arc grows evenly with the parameter, so the length is mapped in
    // proportion: with parameters 0 to 2 and a total of 10, length 5 gives 1. The length is not
    // clamped, so 15 gives 3, past the end parameter. A zero total gives the start and avoids a
    // division by zero.
    const double t = total != 0.0 ? s + (e - s) * length / total : s;
    point = FromSpa(m_arc->eval_position(t));
    return true;
}

void CKAVOArc::SetStartParam(double t) {
    m_arc->set_start_param(t);
}

double CKAVOArc::GetStartParam() const {
    return m_arc->start_param();
}

void CKAVOArc::SetEndParam(double t) {
    m_arc->set_end_param(t);
}

double CKAVOArc::GetEndParam() const {
    return m_arc->end_param();
}

bool CKAVOArc::IsClockWiseDirection() const {
    return m_arc->get_sense() == 1;
}

void CKAVOArc::SetBulge(double bulge) {
    m_bulge = bulge;
}

double CKAVOArc::GetBulge() const {
    return m_bulge;
}

void CKAVOArc::SetStartPoint(double* const p) {
    m_start.SetXYZ(p);
}

void CKAVOArc::SetStartPoint(double x, double y, double z) {
    m_start.SetXYZ(x, y, z);
}

void CKAVOArc::SetStartPoint(const CKAVOPosition& p) {
    m_start = p;
}

// Returns the stored point, not one evaluated at the start parameter.
void CKAVOArc::GetStartPoint(CKAVOPosition& p) const {
    p = m_start;
}

void CKAVOArc::SetEndPoint(double* const p) {
    m_end.SetXYZ(p);
}

void CKAVOArc::SetEndPoint(double x, double y, double z) {
    m_end.SetXYZ(x, y, z);
}

void CKAVOArc::SetEndPoint(const CKAVOPosition& p) {
    m_end = p;
}

// Like the start point, this is the stored value and does not follow SetEndParam.
void CKAVOArc::GetEndPoint(CKAVOPosition& p) const {
    p = m_end;
}

void CKAVOArc::SetCreateType(EKAVOArcType type) {
    m_createType = type;
}

CKAVOArc::EKAVOArcType CKAVOArc::GetCreateType() const {
    return m_createType;
}

void CKAVOArc::SetCenter(double x, double y, double z) {
    SetCenter(CKAVOPosition(x, y, z));
}

void CKAVOArc::SetCenter(double* const p) {
    SetCenter(CKAVOPosition(p));
}

// The other two overloads end here, so a change to how the centre is set belongs in this one.
void CKAVOArc::SetCenter(const CKAVOPosition& p) {
    m_arc->set_center(ToSpa(p));
}

CKAVOPosition CKAVOArc::GetCenter() const {
    return FromSpa(m_arc->get_center());
}

void CKAVOArc::SetNormal(double x, double y, double z) {
    SetNormal(CKAVOVector(x, y, z));
}

void CKAVOArc::SetNormal(double* const v) {
    SetNormal(CKAVOVector(v));
}

// The other overloads pass through here, so each normal is normalised before it becomes a kernel
// unit vector.
void CKAVOArc::SetNormal(const CKAVOVector& v) {
    m_arc->set_normal(ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(v)));
}

CKAVOVector CKAVOArc::GetNormal() const {
    return FromSpa(m_arc->get_normal());
}

void CKAVOArc::SetRadius(double radius) {
    m_arc->set_radius(radius);
}

double CKAVOArc::GetRadius() const {
    return m_arc->get_radius();
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
