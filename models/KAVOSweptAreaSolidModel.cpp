/*
 * Holds what swept solids share: an owned profile surface and an owned placement. A derived model,
 * such as the revolved one, adds its own sweep data. The two setters are independent and may run
 * in any order.
 */
#include "KAVOSweptAreaSolidModel.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOAxis2Placement3D;
using GeometryPrimitiveResource::CKAVOSurface;

CKAVOSweptAreaSolidModel::CKAVOSweptAreaSolidModel(const std::string& id)
    : CKAVOGeometryModel(id) {}

CKAVOSweptAreaSolidModel::~CKAVOSweptAreaSolidModel() {
    delete m_profile;
    delete m_position;
}

// Null is logged and refused before the exchange, so the current placement stays. An accepted one
// is deleted by this model.
bool CKAVOSweptAreaSolidModel::SetAxis2Placement3D(CKAVOAxis2Placement3D* position) {
    if (position == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel::SetAxis2Placement3D",
                      "KAVOSweptAreaSolidModel", 41);
        return false;
    }
    return ReplaceOwned(m_position, position);
}

CKAVOAxis2Placement3D* CKAVOSweptAreaSolidModel::GetAxis2Placement3D() const {
    return m_position;
}

bool CKAVOSweptAreaSolidModel::SetProfile(CKAVOSurface* profile) {
    if (profile == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSweptAreaSolidModel::SetProfile",
                      "KAVOSweptAreaSolidModel", 77);
        return false;
    }
    return ReplaceOwned(m_profile, profile);
}

// The profile is only lent and may be null until SetProfile has succeeded, so callers should test
// it.
CKAVOSurface* CKAVOSweptAreaSolidModel::GetProfile() const {
    return m_profile;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
