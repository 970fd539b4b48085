/*
 * Adds an owned directrix curve to the swept-area model, which keeps the rest. The curve is
 * deleted with this model, so callers must not delete what GetDirectrix returns.
 */
#include "KAVOCurveSweptAreaSolidModel.h"

#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOCurve;

CKAVOCurveSweptAreaSolidModel::CKAVOCurveSweptAreaSolidModel(const std::string& id)
    : CKAVOSweptAreaSolidModel(id) {}

CKAVOCurveSweptAreaSolidModel::~CKAVOCurveSweptAreaSolidModel() {
    delete m_directrix;
}

EKAVO_Geometry_ModelType CKAVOCurveSweptAreaSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_CURVE_SWEPT_AREA_SOLID;
}

// Null gets no check or log line here, unlike in CKAVOHalfSpaceSolidModel::SetBasicSurface.
bool CKAVOCurveSweptAreaSolidModel::SetDirectrix(CKAVOCurve* directrix) {
    return ReplaceOwned(m_directrix, directrix);
}

CKAVOCurve* CKAVOCurveSweptAreaSolidModel::GetDirectrix() const {
    return m_directrix;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
