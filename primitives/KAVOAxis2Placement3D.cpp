/*
 * Stores a location, an axis and a reference direction, each set independently from an object, an
 * array or three coordinates. The setters do not relate the two directions to each other.
 */
#include "KAVOAxis2Placement3D.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Only the first three arguments are used. The last three vectors are unnamed and have no effect
// on the placement.
CKAVOAxis2Placement3D::CKAVOAxis2Placement3D(const CKAVOPosition& location, const CKAVOVector& axis,
                                             const CKAVOVector& ref, const CKAVOVector&,
                                             const CKAVOVector&, const CKAVOVector&)
    : m_location(location), m_axis(axis), m_ref(ref) {}

void CKAVOAxis2Placement3D::SetLocalPlacement(const CKAVOPosition& p) {
    m_location = p;
}

void CKAVOAxis2Placement3D::SetLocalPlacement(double* const p) {
    // A null array is ignored and the old location stays.
    if (p != nullptr) {
        m_location.SetXYZ(p);
    }
}

void CKAVOAxis2Placement3D::SetLocalPlacement(double x, double y, double z) {
    m_location.SetXYZ(x, y, z);
}

void CKAVOAxis2Placement3D::SetAxisDirection(const CKAVOVector& v) {
    m_axis = v;
}

void CKAVOAxis2Placement3D::SetAxisDirection(double* const v) {
    if (v != nullptr) {
        m_axis.SetXYZ(v);
    }
}

void CKAVOAxis2Placement3D::SetAxisDirection(double x, double y, double z) {
    m_axis.SetXYZ(x, y, z);
}

// The vector is not made perpendicular to the axis or scaled, so callers that need this must
// prepare it.
void CKAVOAxis2Placement3D::SetRefDirection(const CKAVOVector& v) {
    m_ref = v;
}

void CKAVOAxis2Placement3D::SetRefDirection(double* const v) {
    if (v != nullptr) {
        m_ref.SetXYZ(v);
    }
}

void CKAVOAxis2Placement3D::SetRefDirection(double x, double y, double z) {
    m_ref.SetXYZ(x, y, z);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
