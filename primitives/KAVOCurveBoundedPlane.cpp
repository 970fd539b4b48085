/*
 * Describes a flat region by a plane, one outer curve and a list of inner curves for its holes,
 * all owned through raw pointers. The setters refuse null and keep the same curve from serving as
 * both outline and hole, since Clearup deletes each part separately. The destructor relies on
 * Clearup to free everything.
 */
#include "KAVOCurveBoundedPlane.h"

#include <algorithm>

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Takes ownership of both pointers as given, without the null checks that the setters make.
CKAVOCurveBoundedPlane::CKAVOCurveBoundedPlane(CKAVOPlane* plane, CKAVOCurve* outer)
    : m_plane(plane), m_outer(outer) {}

CKAVOCurveBoundedPlane::~CKAVOCurveBoundedPlane() {
    Clearup();
}

EKAVOSurfaceType CKAVOCurveBoundedPlane::GetSurfaceType() const {
    return KAVO_SURFACE_CURVE_BOUNDED_PLANE;
}

bool CKAVOCurveBoundedPlane::SetBasicSurface(CKAVOPlane* plane) {
    if (plane == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane::SetBasicSurface",
                      "KAVOCurveBoundedPlane", 43);
        return false;
    }
    return ReplaceOwned(m_plane, plane);
}

// The plane stays owned by this object, so callers must not delete it.
CKAVOPlane* CKAVOCurveBoundedPlane::GetBasicSurface() const {
    return m_plane;
}

bool CKAVOCurveBoundedPlane::SetOuterBoundary(CKAVOCurve* curve) {
    if (curve == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane::SetOuterBoundary",
                      "KAVOCurveBoundedPlane", 78);
        return false;
    }
    // The outline can be set once; a second call fails until Clearup has removed the first one.
    // When false is returned the curve is not taken over.
    if (m_outer != nullptr) {
        return false;
    }
    // One of the holes cannot be the outline as well: it would be deleted twice.
    if (std::find(m_inner.begin(), m_inner.end(), curve) != m_inner.end()) {
        return false;
    }
    m_outer = curve;
    return true;
}

CKAVOCurve* CKAVOCurveBoundedPlane::GetOuterBoundary() const {
    return m_outer;
}

bool CKAVOCurveBoundedPlane::AddInnerBoundary(CKAVOCurve* curve) {
    if (curve == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryPrimitiveResource::CKAVOCurveBoundedPlane::AddInnerBoundary",
                      "KAVOCurveBoundedPlane", 114);
        return false;
    }
    // The outline cannot be a hole as well: it would be deleted twice.
    if (curve == m_outer) {
        return false;
    }
    return AppendOwned(m_inner, curve);
}

const std::vector<CKAVOCurve*>& CKAVOCurveBoundedPlane::GetInnerBoundaries() const {
    return m_inner;
}

int CKAVOCurveBoundedPlane::CountOfInnerBoundary() const {
    return static_cast<int>(m_inner.size());
}

// The pointers are nulled after deletion so that a later call, including the one from the
// destructor, does not delete them twice, and so that a new outline can be set.
void CKAVOCurveBoundedPlane::Clearup() {
    delete m_plane;
    m_plane = nullptr;
    delete m_outer;
    m_outer = nullptr;
    DeleteAllOwned(m_inner);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
