// The Boolean result's operand maker, kept apart from the class's other members because it rests
// on the model factory, which in turn creates Boolean results.
#include <new>

#include "KAVOBooleanResult.h"
#include "KAVOGeoSolidModelFactory.h"
#include "models/KAVOLogger.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOGeometryModel* CKAVOBooleanResult::OnCreateOperand(const std::string& id,
                                                        EKAVO_Geometry_ModelType type) {
    if (id.empty()) {
        KAVO_LOG_EMPTY_ID("KAVO::GeometryModelResource::CKAVOBooleanResult::OnCreateOperand",
                          "KAVOBooleanResult", 202);
        return nullptr;
    }
    if (!CheckGeoModeTypeMatching(type)) {
        return nullptr;
    }
    if (type == KAVO_MODEL_BOOLEAN_RESULT) {
        return new (std::nothrow) CKAVOBooleanResult(id);
    }
    return CKAVOGeoSolidModelFactory::GetInstance().CreateGeometrySolidModelByType(id, type);
}

}  // namespace GeometryModelResource
}  // namespace KAVO
