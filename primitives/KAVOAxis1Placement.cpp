/*
 * Holds a location point and an axis direction as plain values, each of which can be set from an
 * object, an array or three coordinates.
 */
#include "KAVOAxis1Placement.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOAxis1Placement::CKAVOAxis1Placement(const CKAVOPosition& location,
                                         const CKAVOVector& direction)
    : m_location(location), m_axis(direction) {}

void CKAVOAxis1Placement::SetLocationPoint(const CKAVOPosition& p) {
    m_location = p;
}

void CKAVOAxis1Placement::SetLocationPoint(double* const p) {
    // A null array leaves the location as it was, with no sign to the caller.
    if (p != nullptr) {
        m_location.SetXYZ(p);
    }
}

void CKAVOAxis1Placement::SetLocationPoint(double x, double y, double z) {
    m_location.SetXYZ(x, y, z);
}

// The vector is stored as given, without scaling it to unit length.
void CKAVOAxis1Placement::SetAxisDirection(const CKAVOVector& v) {
    m_axis = v;
}

void CKAVOAxis1Placement::SetAxisDirection(double* const v) {
    // Null keeps the previous direction.
    if (v != nullptr) {
        m_axis.SetXYZ(v);
    }
}

void CKAVOAxis1Placement::SetAxisDirection(double x, double y, double z) {
    m_axis.SetXYZ(x, y, z);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
