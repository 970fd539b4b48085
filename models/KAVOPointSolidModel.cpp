/*
 * Wraps a single position as a geometry model, with setters that all overwrite the same value.
 */
#include "KAVOPointSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOPosition;

CKAVOPointSolidModel::CKAVOPointSolidModel(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOPointSolidModel::~CKAVOPointSolidModel() = default;

EKAVO_Geometry_ModelType CKAVOPointSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_POINT_SOLID;
}

void CKAVOPointSolidModel::SetValue(const CKAVOPosition& value) {
    m_value = value;
}

// Reads three consecutive doubles, so the array must hold at least that many; null keeps the
// current value.
void CKAVOPointSolidModel::SetValue(double* const xyz) {
    if (xyz != nullptr) {
        m_value = CKAVOPosition(xyz[0], xyz[1], xyz[2]);
    }
}

void CKAVOPointSolidModel::SetValue(double x, double y, double z) {
    m_value = CKAVOPosition(x, y, z);
}

CKAVOPosition CKAVOPointSolidModel::GetValue() {
    return m_value;
}

// Const objects lend a reference that shows later SetValue calls, while the non-const overload
// returns an independent copy.
const CKAVOPosition& CKAVOPointSolidModel::GetValue() const {
    return m_value;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
