// A model of a single point.
#ifndef KAVO_POINT_SOLID_MODEL_H
#define KAVO_POINT_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOPointSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOPointSolidModel() = default;
    explicit CKAVOPointSolidModel(const std::string& id);
    CKAVOPointSolidModel(const CKAVOPointSolidModel&) = default;
    CKAVOPointSolidModel& operator=(const CKAVOPointSolidModel&) = default;
    ~CKAVOPointSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetValue(const GeometryPrimitiveResource::CKAVOPosition& value);
    // Three doubles x, y, z.
    virtual void SetValue(double* const xyz);
    virtual void SetValue(double x, double y, double z);
    virtual GeometryPrimitiveResource::CKAVOPosition GetValue();
    virtual const GeometryPrimitiveResource::CKAVOPosition& GetValue() const;

  private:
    GeometryPrimitiveResource::CKAVOPosition m_value;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
