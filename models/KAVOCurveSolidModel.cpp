/*
 * Models a curve with a width, owning the curve and deleting it on destruction. The width is
 * stored unchecked.
 */
#include "KAVOCurveSolidModel.h"

#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOCurve;

// The width is 1.0 until SetWidthOfCurve changes it.
CKAVOCurveSolidModel::CKAVOCurveSolidModel(const std::string& id)
    : CKAVOGeometryModel(id), m_width(1.0) {}

CKAVOCurveSolidModel::~CKAVOCurveSolidModel() {
    delete m_curve;
}

EKAVO_Geometry_ModelType CKAVOCurveSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_CURVE_SOLID;
}

// Null is not filtered here; it goes straight to ReplaceOwned, whose result is returned.
bool CKAVOCurveSolidModel::SetCurve(CKAVOCurve* curve) {
    return ReplaceOwned(m_curve, curve);
}

CKAVOCurve* CKAVOCurveSolidModel::GetCurve() const {
    return m_curve;
}

void CKAVOCurveSolidModel::SetWidthOfCurve(double width) {
    m_width = width;
}

double CKAVOCurveSolidModel::GetWidthOfCurve() const {
    return m_width;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
