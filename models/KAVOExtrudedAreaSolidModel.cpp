/*
 * Adds an extrusion direction and a separate height to the swept-area model. Setting one leaves
 * the other alone, and nothing here scales the height by the direction's length.
 */
#include "KAVOExtrudedAreaSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOVector;

CKAVOExtrudedAreaSolidModel::CKAVOExtrudedAreaSolidModel(const std::string& id)
    : CKAVOSweptAreaSolidModel(id) {}

CKAVOExtrudedAreaSolidModel::~CKAVOExtrudedAreaSolidModel() = default;

EKAVO_Geometry_ModelType CKAVOExtrudedAreaSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_EXTRUDED_AREA_SOLID;
}

void CKAVOExtrudedAreaSolidModel::SetExtrudedDirection(const CKAVOVector& direction) {
    m_direction = direction;
}

// Reads three consecutive doubles, so the array must hold at least that many. Null is ignored and
// the earlier direction stays.
void CKAVOExtrudedAreaSolidModel::SetExtrudedDirection(double* const xyz) {
    if (xyz != nullptr) {
        SetExtrudedDirection(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOExtrudedAreaSolidModel::SetExtrudedDirection(double x, double y, double z) {
    m_direction = CKAVOVector(x, y, z);
}

// The reference follows later calls to SetExtrudedDirection; copy it to keep the old value.
const CKAVOVector& CKAVOExtrudedAreaSolidModel::GetExtrudedDirection() const {
    return m_direction;
}

void CKAVOExtrudedAreaSolidModel::SetExtrudedHeight(double height) {
    m_height = height;
}

double CKAVOExtrudedAreaSolidModel::GetExtrudedHeight() const {
    return m_height;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
