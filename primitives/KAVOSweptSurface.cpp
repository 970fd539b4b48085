/*
 * Holds what swept surfaces share: a profile curve that the object owns and deletes, and a
 * placement that callers may edit in place.
 */
#include "KAVOSweptSurface.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOSweptSurface::CKAVOSweptSurface(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position)
    : m_profile(profile), m_position(position) {}

CKAVOSweptSurface::~CKAVOSweptSurface() {
    delete m_profile;
}

bool CKAVOSweptSurface::SetSweptProfile(CKAVOCurve* profile) {
    // Null is logged and rejected before the replacement, so the current profile stays.
    if (profile == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryPrimitiveResource::CKAVOSweptSurface::SetSweptProfile",
                      "KAVOSweptSurface", 37);
        return false;
    }
    return ReplaceOwned(m_profile, profile);
}

// The surface keeps ownership, so callers must not delete the result.
CKAVOCurve* CKAVOSweptSurface::GetSweptProfile() const {
    return m_profile;
}

CKAVOAxis2Placement3D& CKAVOSweptSurface::GetPosition() {
    return m_position;
}

CKAVOAxis2Placement3D* CKAVOSweptSurface::GetPositionPtr() {
    return &m_position;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
