/*
 * Base of the models: holds the id and supplies default answers that subclasses may replace. The
 * id is stored as wide text and converted back to UTF-8 on each request.
 */
#include "KAVOGeometryModel.h"

#include "platform/text.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOGeometryModel::CKAVOGeometryModel(const std::string& id)
    : m_id(kavo_platform::Utf8ToWide(id.c_str())) {}

CKAVOGeometryModel::~CKAVOGeometryModel() = default;

EKAVO_Geometry_ModelType CKAVOGeometryModel::GetGeoModelType() const {
    return KAVO_MODEL_UNKNOWN;
}

CKAVOGeometryModel* CKAVOGeometryModel::Clone() const {
    return nullptr;
}

// The default returns false and leaves the caller's box untouched.
bool CKAVOGeometryModel::GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox&) const {
    return false;
}

std::string CKAVOGeometryModel::GetGeometryModelID() const {
    return kavo_platform::WideToUtf8(m_id.c_str());
}

}  // namespace GeometryModelResource
}  // namespace KAVO
