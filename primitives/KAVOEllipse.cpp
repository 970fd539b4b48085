/*
 * Presents a kernel ellipse as a library curve. Each object owns one kernel ellipse, and the
 * setters, getters and evaluation methods pass straight through to it after converting points and
 * vectors. The start and end angles are the exception: they are kept in this class, and the
 * evaluation, range and length methods do not consult them.
 */
#include "KAVOEllipse.h"

#include "KAVOVectorFunctions.h"
#include "kernel/ellipse.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOEllipse::CKAVOEllipse() : m_ellipse(ACIS_NEW ellipse()) {}

// The normal is normalised first, while majorAxis goes in with its length, which sets the size of
// the ellipse. The ratio then gives the minor radius: a major axis (4,0,0) with ratio 0.5 has a
// minor radius of 2.
CKAVOEllipse::CKAVOEllipse(const CKAVOPosition& centre, const CKAVOVector& normal,
                           const CKAVOVector& majorAxis, double ratio)
    : m_ellipse(ACIS_NEW ellipse(ToSpa(centre),
                                 ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(normal)),
                                 ToSpa(majorAxis), ratio, 0.0)) {}

// Copies the kernel ellipse itself, so later changes to one object do not show in the other.
CKAVOEllipse::CKAVOEllipse(const CKAVOEllipse& other)
    : CKAVOCurve(other),
      m_ellipse(ACIS_NEW ellipse(*other.m_ellipse)),
      m_startAng(other.m_startAng),
      m_endAng(other.m_endAng) {}

// Assigns by value into the kernel ellipse already held; nothing is freed, so assigning an object
// to itself needs no guard.
CKAVOEllipse& CKAVOEllipse::operator=(const CKAVOEllipse& other) {
    *m_ellipse = *other.m_ellipse;
    m_startAng = other.m_startAng;
    m_endAng = other.m_endAng;
    return *this;
}

CKAVOEllipse::~CKAVOEllipse() {
    ACIS_DELETE m_ellipse;
}

EKAVOCurveType CKAVOEllipse::GetCurveType() const {
    return KAVO_CURVE_ELLIPSE;
}

CKAVOCurve* CKAVOEllipse::Clone() const {
    return new CKAVOEllipse(*this);
}

void CKAVOEllipse::SetStartAng(double angle) {
    m_startAng = angle;
}

double CKAVOEllipse::GetStartAng() const {
    return m_startAng;
}

void CKAVOEllipse::SetEndAng(double angle) {
    m_endAng = angle;
}

double CKAVOEllipse::GetEndAng() const {
    return m_endAng;
}

void CKAVOEllipse::SetCenter(double x, double y, double z) {
    m_ellipse->centre = SPAposition(x, y, z);
}

// The array must hold three doubles. A null pointer leaves the centre as it was; the array
// overloads for the normal and the axes follow the same rule.
void CKAVOEllipse::SetCenter(double* const p) {
    if (p != nullptr) {
        m_ellipse->centre = SPAposition(p);
    }
}

void CKAVOEllipse::SetCenter(const CKAVOPosition& p) {
    m_ellipse->centre = ToSpa(p);
}

CKAVOPosition CKAVOEllipse::GetCenter() const {
    return FromSpa(m_ellipse->centre);
}

void CKAVOEllipse::SetNormal(double x, double y, double z) {
    m_ellipse->normal = SPAunit_vector(x, y, z);
}

void CKAVOEllipse::SetNormal(double* const v) {
    if (v != nullptr) {
        m_ellipse->normal = SPAunit_vector(v);
    }
}

void CKAVOEllipse::SetNormal(const CKAVOVector& v) {
    m_ellipse->normal = ToSpaUnit(v);
}

CKAVOVector CKAVOEllipse::GetNormal() const {
    return FromSpa(m_ellipse->normal);
}

// Writes the major_axis field alone. The minor axis, the major axis length and the ratio are
// separate fields with setters of their own.
void CKAVOEllipse::SetMajAxis(double x, double y, double z) {
    m_ellipse->major_axis = SPAvector(x, y, z);
}

void CKAVOEllipse::SetMajAxis(double* const v) {
    if (v != nullptr) {
        m_ellipse->major_axis = SPAvector(v);
    }
}

void CKAVOEllipse::SetMajAxis(const CKAVOVector& v) {
    m_ellipse->major_axis = ToSpa(v);
}

CKAVOVector CKAVOEllipse::GetMajAxis() const {
    return FromSpa(m_ellipse->major_axis);
}

void CKAVOEllipse::SetMinAxis(double x, double y, double z) {
    m_ellipse->minor_axis = SPAvector(x, y, z);
}

void CKAVOEllipse::SetMinAxis(double* const v) {
    if (v != nullptr) {
        m_ellipse->minor_axis = SPAvector(v);
    }
}

void CKAVOEllipse::SetMinAxis(const CKAVOVector& v) {
    m_ellipse->minor_axis = ToSpa(v);
}

CKAVOVector CKAVOEllipse::GetMinAxis() const {
    return FromSpa(m_ellipse->minor_axis);
}

void CKAVOEllipse::SetMajAxisLength(double length) {
    m_ellipse->major_axis_length = length;
}

double CKAVOEllipse::GetMajAxisLength() const {
    return m_ellipse->major_axis_length;
}

void CKAVOEllipse::SetMajMinAxisRatio(double ratio) {
    m_ellipse->radius_ratio = ratio;
}

double CKAVOEllipse::GetMajMinAxisRatio() const {
    return m_ellipse->radius_ratio;
}

void CKAVOEllipse::eval(double t, CKAVOPosition& p) const {
    SPAposition q;
    m_ellipse->eval(t, q);
    p = FromSpa(q);
}

// This is the kernel ellipse's own range, not the stored start and end angles. A caller that wants
// just the arc between the angles has to apply them itself.
void CKAVOEllipse::param_range(double& start, double& end) const {
    const SPAinterval range = m_ellipse->param_range();
    start = range.start_pt();
    end = range.end_pt();
}

double CKAVOEllipse::length(double a, double b) const {
    return m_ellipse->length(a, b, 1);
}

// The inverse of length: it finds the parameter that lies len along the curve from the parameter
// base, so length(base, result) gives len again.
double CKAVOEllipse::length_param(double base, double len) const {
    return m_ellipse->length_param(base, len, 1);
}

// The point is expected to lie on the ellipse; eval at the returned parameter then leads back to
// it.
double CKAVOEllipse::param(const CKAVOPosition& p) const {
    return m_ellipse->param(ToSpa(p));
}

CKAVOVector CKAVOEllipse::point_direction(const CKAVOPosition& p) {
    return FromSpa(m_ellipse->point_direction(ToSpa(p)));
}

// Gives null when the curve is of another type or is itself null, so it doubles as a type test.
CKAVOEllipse* CKAVOEllipse::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOEllipse*>(curve);
}

const CKAVOEllipse* CKAVOEllipse::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOEllipse*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
