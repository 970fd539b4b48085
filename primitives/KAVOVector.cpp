/*
 * Implements the vector's component access, in-place arithmetic, comparison and measurement. Plain
 * arithmetic works directly on the three members through SetXYZ, while lengths, comparisons,
 * normalising and angles go through a temporary kernel vector. Transforming and rotating replace
 * the whole vector with the result of the free operators.
 */
#include "KAVOVector.h"

#include "KAVOGeoModelConfig.h"
#include "KAVOTransfFunctions.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

const CKAVOVector CKAVOVector::XAxis(1.0, 0.0, 0.0);
const CKAVOVector CKAVOVector::YAxis(0.0, 1.0, 0.0);
const CKAVOVector CKAVOVector::ZAxis(0.0, 0.0, 1.0);

void CKAVOVector::SetXYZ(double x, double y, double z) {
    m_x = x;
    m_y = y;
    m_z = z;
}

void CKAVOVector::SetXYZ(const CKAVOVector& v) {
    *this = v;
}

// A null pointer leaves the vector unchanged; otherwise p must point to three doubles.
void CKAVOVector::SetXYZ(double* const p) {
    if (p != nullptr) {
        SetXYZ(p[0], p[1], p[2]);
    }
}

void CKAVOVector::GetXYZ(double& x, double& y, double& z) const {
    x = m_x;
    y = m_y;
    z = m_z;
}

// With null nothing is written; otherwise p needs room for three doubles.
void CKAVOVector::GetXYZ(double* const p) const {
    if (p != nullptr) {
        GetXYZ(p[0], p[1], p[2]);
    }
}

CKAVOVector& CKAVOVector::operator+=(const CKAVOVector& v) {
    // The sums are computed before SetXYZ stores any of them, so adding a vector to itself works:
    // (1,2,3) becomes (2,4,6).
    SetXYZ(m_x + v.m_x, m_y + v.m_y, m_z + v.m_z);
    return *this;
}

CKAVOVector& CKAVOVector::operator-=(const CKAVOVector& v) {
    SetXYZ(m_x - v.m_x, m_y - v.m_y, m_z - v.m_z);
    return *this;
}

CKAVOVector& CKAVOVector::operator*=(double d) {
    SetXYZ(m_x * d, m_y * d, m_z * d);
    return *this;
}

// d must not be zero, as it is used as divisor without a test.
CKAVOVector& CKAVOVector::operator/=(double d) {
    SetXYZ(m_x / d, m_y / d, m_z / d);
    return *this;
}

// Equality within the library's absolute tolerance is not transitive: a may equal b and b equal c
// while a differs from c. It is therefore no basis for hashing or sorting.
bool CKAVOVector::operator==(const CKAVOVector& v) const {
    return IsEqual(v, KAVO::CKAVOGeoModelConfig::getabs());
}

bool CKAVOVector::operator!=(const CKAVOVector& v) const {
    return !(*this == v);
}

bool CKAVOVector::IsEqual(const CKAVOVector& v, double tol) const {
    return same_vector(ToSpa(*this), ToSpa(v), tol) != 0;
}

// Cheaper than len() for comparing lengths, as no root is needed: (1,2,2) gives 9 here and 3
// there.
double CKAVOVector::len_sq() const {
    return ToSpa(*this).len_sq();
}

double CKAVOVector::len() const {
    return ToSpa(*this).len();
}

bool CKAVOVector::is_zero(double tol) const {
    return ToSpa(*this).is_zero(tol);
}

CKAVOVector CKAVOVector::orthogonal() const {
    return FromSpa(ToSpa(*this).orthogonal());
}

void CKAVOVector::Normalise() {
    *this = FromSpa(::normalise(ToSpa(*this)));
}

double CKAVOVector::GetRotateAngle(const CKAVOVector& target, const CKAVOVector& axis) const {
    // All three vectors are normalised first, so their lengths do not affect the angle; the axis
    // fixes the sense of rotation.
    return angle_between(::normalise(ToSpa(*this)), ::normalise(ToSpa(target)),
                         ::normalise(ToSpa(axis)));
}

CKAVOVector& CKAVOVector::operator*=(const CKAVOTransf& t) {
    *this = *this * t;
    return *this;
}

void CKAVOVector::RotateByAxis(double angle, const CKAVOVector& axis) {
    *this *= rotate_transf(angle, axis);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
