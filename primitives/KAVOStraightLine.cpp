/*
 * Wraps an infinite line of the ACIS kernel, given by a root point, a unit direction and a
 * parameter scale. Each object owns one kernel line from construction to destruction, and the
 * accessors convert between the wrapper's value types and the kernel's while reading or writing
 * that line in place.
 */
#include "KAVOStraightLine.h"

#include "KAVOVectorFunctions.h"
#include "kernel/straight.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOStraightLine::CKAVOStraightLine() : m_line(ACIS_NEW straight()) {}

// The direction is normalised before it becomes a kernel unit vector, so its length does not
// affect the line; the parameter's speed comes from scale alone.
CKAVOStraightLine::CKAVOStraightLine(const CKAVOPosition& root, const CKAVOVector& dir,
                                     double scale)
    : m_line(ACIS_NEW straight(
          ToSpa(root), ToSpaUnit(KAVO::GeometryPrimitiveResource::normalise(dir)), scale)) {}

// Allocates a separate kernel line, because sharing the pointer would make both destructors free
// the same object.
CKAVOStraightLine::CKAVOStraightLine(const CKAVOStraightLine& other)
    : CKAVOCurve(other), m_line(ACIS_NEW straight(*other.m_line)) {}

// Copies the line's contents and keeps the allocation, so assigning an object to itself needs no
// guard.
CKAVOStraightLine& CKAVOStraightLine::operator=(const CKAVOStraightLine& other) {
    *m_line = *other.m_line;
    return *this;
}

CKAVOStraightLine::~CKAVOStraightLine() {
    // Must stay paired with the ACIS_NEW in the constructors, as the kernel has its own memory
    // management.
    ACIS_DELETE m_line;
}

EKAVOCurveType CKAVOStraightLine::GetCurveType() const {
    return KAVO_CURVE_STRAIGHT_LINE;
}

CKAVOCurve* CKAVOStraightLine::Clone() const {
    return new CKAVOStraightLine(*this);
}

void CKAVOStraightLine::SetBasePosition(double x, double y, double z) {
    m_line->root_point = SPAposition(x, y, z);
}

void CKAVOStraightLine::SetBasePosition(double* const p) {
    if (p != nullptr) {
        m_line->root_point = SPAposition(p);
    }
}

void CKAVOStraightLine::SetBasePosition(const CKAVOPosition& p) {
    m_line->root_point = ToSpa(p);
}

CKAVOPosition CKAVOStraightLine::GetBasePosition() const {
    return FromSpa(m_line->root_point);
}

void CKAVOStraightLine::SetDirection(double x, double y, double z) {
    m_line->direction = SPAunit_vector(x, y, z);
}

// Reads three consecutive doubles; null leaves the direction as it was.
void CKAVOStraightLine::SetDirection(double* const v) {
    if (v != nullptr) {
        m_line->direction = SPAunit_vector(v);
    }
}

void CKAVOStraightLine::SetDirection(const CKAVOVector& v) {
    m_line->direction = ToSpaUnit(v);
}

CKAVOVector CKAVOStraightLine::GetDirection() const {
    return FromSpa(m_line->direction);
}

// In the kernel, the point at parameter t is root + t * scale * direction.
void CKAVOStraightLine::SetParamScaleFactor(double scale) {
    m_line->param_scale = scale;
}

double CKAVOStraightLine::GetParamScaleFactor() const {
    return m_line->param_scale;
}

CKAVOStraightLine* CKAVOStraightLine::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOStraightLine*>(curve);
}

const CKAVOStraightLine* CKAVOStraightLine::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOStraightLine*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
