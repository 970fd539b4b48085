/*
 * Implements a point in space with coordinate access, arithmetic with vectors and transforms, and
 * comparison. Distance and tolerant equality convert both points to kernel values and let the
 * kernel compute, while ordering works on the stored coordinates directly.
 */
#include "KAVOPosition.h"

#include "KAVOGeoModelConfig.h"
#include "KAVOTransfFunctions.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

const CKAVOPosition CKAVOPosition::OriginPt(0.0, 0.0, 0.0);

void CKAVOPosition::SetXYZ(double x, double y, double z) {
    m_x = x;
    m_y = y;
    m_z = z;
}

void CKAVOPosition::SetXYZ(const CKAVOPosition& p) {
    *this = p;
}

// Reads three consecutive doubles; a null pointer leaves the point unchanged.
void CKAVOPosition::SetXYZ(double* const p) {
    if (p != nullptr) {
        SetXYZ(p[0], p[1], p[2]);
    }
}

void CKAVOPosition::GetXYZ(double& x, double& y, double& z) const {
    x = m_x;
    y = m_y;
    z = m_z;
}

void CKAVOPosition::GetXYZ(double* const p) const {
    if (p != nullptr) {
        GetXYZ(p[0], p[1], p[2]);
    }
}

double CKAVOPosition::DistToPt(const CKAVOPosition& p) const {
    return (ToSpa(*this) - ToSpa(p)).len();
}

CKAVOPosition& CKAVOPosition::operator+=(const CKAVOVector& v) {
    SetXYZ(m_x + v.GetX(), m_y + v.GetY(), m_z + v.GetZ());
    return *this;
}

CKAVOPosition& CKAVOPosition::operator-=(const CKAVOVector& v) {
    SetXYZ(m_x - v.GetX(), m_y - v.GetY(), m_z - v.GetZ());
    return *this;
}

// Equality is within the model's absolute tolerance, so it is not transitive: a may equal b and b
// equal c while a and c differ.
bool CKAVOPosition::operator==(const CKAVOPosition& p) const {
    return IsEqual(p, KAVO::CKAVOGeoModelConfig::getabs());
}

bool CKAVOPosition::operator!=(const CKAVOPosition& p) const {
    return !(*this == p);
}

bool CKAVOPosition::IsEqual(const CKAVOPosition& p, double tol) const {
    return same_point(ToSpa(*this), ToSpa(p), tol) != 0;
}

// Orders exactly by x, then y, then z, with no tolerance. Two points that compare equal with ==
// can therefore still be ordered, and a sorted container keeps both.
bool CKAVOPosition::operator<(const CKAVOPosition& p) const {
    if (m_x != p.m_x) {
        return m_x < p.m_x;
    }
    if (m_y != p.m_y) {
        return m_y < p.m_y;
    }
    return m_z < p.m_z;
}

CKAVOPosition& CKAVOPosition::operator*=(const CKAVOTransf& t) {
    *this = *this * t;
    return *this;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
