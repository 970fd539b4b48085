/*
 * Describes a surface made by turning a profile curve about an axis, with profile and placement
 * kept by the swept surface base.
 */
#include "KAVOSurfaceOfRevolution.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOSurfaceOfRevolution::CKAVOSurfaceOfRevolution(CKAVOCurve* profile,
                                                   const CKAVOAxis2Placement3D& position,
                                                   const CKAVOAxis1Placement& axis)
    : CKAVOSweptSurface(profile, position), m_axis(axis) {}

CKAVOSurfaceOfRevolution::~CKAVOSurfaceOfRevolution() = default;

EKAVOSurfaceType CKAVOSurfaceOfRevolution::GetSurfaceType() const {
    return KAVO_SURFACE_REVOLUTION;
}

// Gives direct access to the stored axis, so edits change the surface at once. Like the pointer
// below, the reference is valid only while the surface exists.
CKAVOAxis1Placement& CKAVOSurfaceOfRevolution::GetAxisPosition() {
    return m_axis;
}

CKAVOAxis1Placement* CKAVOSurfaceOfRevolution::GetAxisPositionPtr() {
    return &m_axis;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
