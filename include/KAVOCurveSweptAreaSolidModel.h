// A profile swept along a directrix curve (owned).
#ifndef KAVO_CURVE_SWEPT_AREA_SOLID_MODEL_H
#define KAVO_CURVE_SWEPT_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOSweptAreaSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOCurveSweptAreaSolidModel : public CKAVOSweptAreaSolidModel {
  public:
    CKAVOCurveSweptAreaSolidModel() = default;
    explicit CKAVOCurveSweptAreaSolidModel(const std::string& id);
    ~CKAVOCurveSweptAreaSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule, not logged.
    virtual bool SetDirectrix(GeometryPrimitiveResource::CKAVOCurve* directrix);
    virtual GeometryPrimitiveResource::CKAVOCurve* GetDirectrix() const;

  private:
    GeometryPrimitiveResource::CKAVOCurve* m_directrix = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
