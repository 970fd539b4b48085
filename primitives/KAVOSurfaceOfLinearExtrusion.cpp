/*
 * Describes a surface made by sweeping a profile curve along a direction over a depth. The profile
 * and its placement live in the swept surface base, which also deletes the profile, while this
 * class adds direction and depth as independent values.
 */
#include "KAVOSurfaceOfLinearExtrusion.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOSurfaceOfLinearExtrusion::CKAVOSurfaceOfLinearExtrusion(CKAVOCurve* profile,
                                                             const CKAVOAxis2Placement3D& position,
                                                             const CKAVOVector& direction,
                                                             double depth)
    : CKAVOSweptSurface(profile, position), m_direction(direction), m_depth(depth) {}

CKAVOSurfaceOfLinearExtrusion::~CKAVOSurfaceOfLinearExtrusion() = default;

EKAVOSurfaceType CKAVOSurfaceOfLinearExtrusion::GetSurfaceType() const {
    return KAVO_SURFACE_LINEAR_EXTRUSION;
}

// The vector is stored as given, without normalising, so reading it back returns the same
// components.
void CKAVOSurfaceOfLinearExtrusion::SetExtrudedDirection(const CKAVOVector& direction) {
    m_direction = direction;
}

void CKAVOSurfaceOfLinearExtrusion::SetExtrudedDirection(double* const xyz) {
    // A null array leaves the current direction in place.
    if (xyz != nullptr) {
        SetExtrudedDirection(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOSurfaceOfLinearExtrusion::SetExtrudedDirection(double x, double y, double z) {
    m_direction = CKAVOVector(x, y, z);
}

// On a non-const object this overload returns a copy, so changing the result does not alter the
// surface.
CKAVOVector CKAVOSurfaceOfLinearExtrusion::GetExtrudedDirection() {
    return m_direction;
}

// The const overload returns a reference to the member: it shows later changes and must not
// outlive the surface.
const CKAVOVector& CKAVOSurfaceOfLinearExtrusion::GetExtrudedDirection() const {
    return m_direction;
}

void CKAVOSurfaceOfLinearExtrusion::SetExtrudedDepth(double depth) {
    m_depth = depth;
}

double CKAVOSurfaceOfLinearExtrusion::GetExtrudedDepth() const {
    return m_depth;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
