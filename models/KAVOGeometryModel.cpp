#include "KAVOGeometryModel.h"

#include "models/ModelIdText.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOGeometryModel::CKAVOGeometryModel(const std::string& id) : m_id(ModelIdToWide(id)) {}

CKAVOGeometryModel::~CKAVOGeometryModel() = default;

EKAVO_Geometry_ModelType CKAVOGeometryModel::GetGeoModelType() const {
    return KAVO_MODEL_UNKNOWN;
}

CKAVOGeometryModel* CKAVOGeometryModel::Clone() const {
    return nullptr;
}

bool CKAVOGeometryModel::GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox&) const {
    return false;
}

std::string CKAVOGeometryModel::GetGeometryModelID() const {
    return ModelIdToNarrow(m_id);
}

}  // namespace GeometryModelResource
}  // namespace KAVO
