/*
 * Presents a kernel helix as a library curve. Its defining values are set together through
 * setData, which builds a new kernel helix each time instead of altering the old one. The object
 * owns that helix, and copying duplicates it. Some getters return references into the kernel
 * helix, so their results last only until it is replaced or destroyed. The evaluation methods
 * convert points and pass the work on.
 */
#include "KAVOHelix.h"

#include "KAVOVectorFunctions.h"
#include "kernel/helix.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOHelix::CKAVOHelix() : m_helix(ACIS_NEW helix()) {}

// m_helix must be null before the call, because setData begins by deleting whatever the pointer
// holds.
CKAVOHelix::CKAVOHelix(const CKAVOPosition& root, const CKAVOVector& axis,
                       const CKAVOVector& startDisp, double pitch, int handedness,
                       double rangeStart, double rangeEnd, double taper, double parScaling)
    : m_helix(nullptr) {
    setData(root, axis, startDisp, pitch, handedness, rangeStart, rangeEnd, taper, parScaling);
}

CKAVOHelix::CKAVOHelix(const CKAVOHelix& other)
    : CKAVOCurve(other), m_helix(other.m_helix->deep_copy()) {}

CKAVOHelix& CKAVOHelix::operator=(const CKAVOHelix& other) {
    if (this != &other) {
        // The copy is made before the old helix is deleted, so if copying throws, this object
        // still has its old helix.
        helix* copy = other.m_helix->deep_copy();
        ACIS_DELETE m_helix;
        m_helix = copy;
    }
    return *this;
}

CKAVOHelix::~CKAVOHelix() {
    ACIS_DELETE m_helix;
}

EKAVOCurveType CKAVOHelix::GetCurveType() const {
    return KAVO_CURVE_HELIX;
}

CKAVOCurve* CKAVOHelix::Clone() const {
    return new CKAVOHelix(*this);
}

// Replaces the whole kernel helix, so references obtained earlier from GetAxisRoot, GetAxisDir or
// GetStartDisp dangle after this call. The axis is normalised and may have any length; startDisp
// is passed with its length, which matters to the shape.
void CKAVOHelix::setData(const CKAVOPosition& root, const CKAVOVector& axis,
                         const CKAVOVector& startDisp, double pitch, int handedness,
                         double rangeStart, double rangeEnd, double taper, double parScaling) {
    ACIS_DELETE m_helix;
    m_helix = ACIS_NEW helix(
        ToSpa(root), ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(axis)), ToSpa(startDisp),
        pitch, handedness, SPAinterval(rangeStart, rangeEnd), taper, parScaling);
}

// The kernel's point and vectors have the library's layout (checked in KernelValues.h), so the
// getters hand out references into the kernel helix itself.
const CKAVOPosition& CKAVOHelix::GetAxisRoot() const {
    // Take a copy if the value must outlive a call to setData, an assignment or the helix object.
    return reinterpret_cast<const CKAVOPosition&>(m_helix->axis_root());
}

const CKAVOVector& CKAVOHelix::GetAxisDir() const {
    return reinterpret_cast<const CKAVOVector&>(m_helix->axis_dir());
}

const CKAVOVector& CKAVOHelix::GetStartDisp() const {
    return reinterpret_cast<const CKAVOVector&>(m_helix->start_disp());
}

double CKAVOHelix::GetPitch() const {
    return m_helix->pitch();
}

int CKAVOHelix::GetHandedness() const {
    return m_helix->handedness();
}

double CKAVOHelix::GetTaper() const {
    return m_helix->taper();
}

double CKAVOHelix::GetParScaling() const {
    return m_helix->par_scaling();
}

void CKAVOHelix::GetHelixRange(double& start, double& end) const {
    const SPAinterval range = m_helix->helix_range();
    start = range.start_pt();
    end = range.end_pt();
}

double CKAVOHelix::GetRadius() const {
    return m_helix->radius();
}

// Returned by value, unlike the axis and start displacement, so the result stays valid after the
// helix changes.
CKAVOVector CKAVOHelix::GetMajDir() const {
    return FromSpa(m_helix->maj_dir());
}

void CKAVOHelix::eval(double t, CKAVOPosition& p) const {
    SPAposition q;
    m_helix->eval(t, q);
    p = FromSpa(q);
}

// Use this range, rather than the one from GetHelixRange, to choose parameters for eval and
// length.
void CKAVOHelix::param_range(double& start, double& end) const {
    const SPAinterval range = m_helix->param_range();
    start = range.start_pt();
    end = range.end_pt();
}

double CKAVOHelix::length(double a, double b) const {
    return m_helix->length(a, b, 1);
}

// The inverse of length: it returns the parameter reached by moving len along the helix from the
// parameter base.
double CKAVOHelix::length_param(double base, double len) const {
    return m_helix->length_param(base, len, 1);
}

double CKAVOHelix::param(const CKAVOPosition& p) const {
    return m_helix->param(ToSpa(p));
}

// The point is expected to lie on the helix, since the direction is that of the curve at that
// point.
CKAVOVector CKAVOHelix::point_direction(const CKAVOPosition& p) {
    return FromSpa(m_helix->point_direction(ToSpa(p)));
}

CKAVOHelix* CKAVOHelix::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOHelix*>(curve);
}

const CKAVOHelix* CKAVOHelix::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOHelix*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
