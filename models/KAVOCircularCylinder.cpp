/*
 * Keeps the height and radius of a cylinder and reports its model type. The two values are
 * independent and stored unchecked, so a zero or negative one comes back just as it was set.
 */
#include "KAVOCircularCylinder.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOCircularCylinder::CKAVOCircularCylinder(const std::string& id) : CKAVOPrimitive3D(id) {}

CKAVOCircularCylinder::~CKAVOCircularCylinder() = default;

EKAVO_Geometry_ModelType CKAVOCircularCylinder::GetGeoModelType() const {
    return KAVO_MODEL_CIRCULAR_CYLINDER;
}

void CKAVOCircularCylinder::SetHeight(double height) {
    m_height = height;
}
void CKAVOCircularCylinder::SetRadius(double radius) {
    m_radius = radius;
}
double CKAVOCircularCylinder::GetHeight() const {
    return m_height;
}
double CKAVOCircularCylinder::GetRadius() const {
    return m_radius;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
