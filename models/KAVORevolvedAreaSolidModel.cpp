/*
 * Adds an owned axis and a sweep angle to the swept-area model, which already manages the profile
 * and placement.
 */
#include "KAVORevolvedAreaSolidModel.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOAxis1Placement;

CKAVORevolvedAreaSolidModel::CKAVORevolvedAreaSolidModel(const std::string& id)
    : CKAVOSweptAreaSolidModel(id) {}

CKAVORevolvedAreaSolidModel::~CKAVORevolvedAreaSolidModel() {
    // The base destructor runs next and frees the profile and placement, so only the axis is
    // deleted here.
    delete m_axis;
}

EKAVO_Geometry_ModelType CKAVORevolvedAreaSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_REVOLVED_AREA_SOLID;
}

// The model takes over an accepted axis; null is refused before the current one is touched.
bool CKAVORevolvedAreaSolidModel::SetRevolvedAxisInfo(CKAVOAxis1Placement* axis) {
    if (axis == nullptr) {
        KAVO_LOG_NULL(
            "KAVO::GeometryModelResource::CKAVORevolvedAreaSolidModel::SetRevolvedAxisInfo",
            "KAVORevolvedAreaSolidModel", 40);
        return false;
    }
    return ReplaceOwned(m_axis, axis);
}

CKAVOAxis1Placement* CKAVORevolvedAreaSolidModel::GetRevolvedAxisInfo() const {
    return m_axis;
}

// No range check or unit conversion takes place, so whoever sets the angle and whoever reads it
// must agree on its unit.
void CKAVORevolvedAreaSolidModel::SetSweptAngle(double angle) {
    m_angle = angle;
}

double CKAVORevolvedAreaSolidModel::GetSweptAngle() const {
    return m_angle;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
