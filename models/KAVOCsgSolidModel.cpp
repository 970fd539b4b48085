/*
 * Wraps one Boolean result, held by value, as a model of its own. Callers fill in its operands
 * through the reference or pointer returned here.
 */
#include "KAVOCsgSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

// The inner Boolean result gets the same id as this model.
CKAVOCsgSolidModel::CKAVOCsgSolidModel(const std::string& id)
    : CKAVOGeometryModel(id), m_select(id) {}

CKAVOCsgSolidModel::~CKAVOCsgSolidModel() = default;

EKAVO_Geometry_ModelType CKAVOCsgSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_CSG_SOLID;
}

CKAVOBooleanResult& CKAVOCsgSolidModel::GetCsgSelectObject() {
    return m_select;
}

CKAVOBooleanResult* CKAVOCsgSolidModel::GetCsgSelectObjectPtr() {
    return &m_select;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
