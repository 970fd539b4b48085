// A profile revolved about an owned axis by a swept angle.
#ifndef KAVO_REVOLVED_AREA_SOLID_MODEL_H
#define KAVO_REVOLVED_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOAxis1Placement.h"
#include "KAVOExport.h"
#include "KAVOSweptAreaSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVORevolvedAreaSolidModel : public CKAVOSweptAreaSolidModel {
  public:
    CKAVORevolvedAreaSolidModel() = default;
    explicit CKAVORevolvedAreaSolidModel(const std::string& id);
    ~CKAVORevolvedAreaSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetRevolvedAxisInfo(GeometryPrimitiveResource::CKAVOAxis1Placement* axis);
    virtual GeometryPrimitiveResource::CKAVOAxis1Placement* GetRevolvedAxisInfo() const;
    // Stored as given.
    virtual void SetSweptAngle(double angle);
    virtual double GetSweptAngle() const;

  private:
    GeometryPrimitiveResource::CKAVOAxis1Placement* m_axis = nullptr;
    double m_angle = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
