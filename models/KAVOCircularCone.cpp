/*
 * Describes a cone by its height and a base ellipse held by value. The height has a setter, while
 * the ellipse is edited in place through the reference or pointer handed out here.
 */
#include "KAVOCircularCone.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOEllipse;

CKAVOCircularCone::CKAVOCircularCone(const std::string& id) : CKAVOPrimitive3D(id) {}

CKAVOCircularCone::~CKAVOCircularCone() = default;

EKAVO_Geometry_ModelType CKAVOCircularCone::GetGeoModelType() const {
    return KAVO_MODEL_CIRCULAR_CONE;
}

void CKAVOCircularCone::SetHeight(double height) {
    m_height = height;
}

double CKAVOCircularCone::GetHeight() const {
    return m_height;
}

CKAVOEllipse& CKAVOCircularCone::GetBottomCone() {
    return m_bottom;
}

CKAVOEllipse* CKAVOCircularCone::GetBottomConePtr() {
    return &m_bottom;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
