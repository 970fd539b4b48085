// A model of a single surface, owned by the model.
#ifndef KAVO_SURFACE_SOLID_MODEL_H
#define KAVO_SURFACE_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOSurfaceSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOSurfaceSolidModel() = default;
    explicit CKAVOSurfaceSolidModel(const std::string& id);
    CKAVOSurfaceSolidModel(const CKAVOSurfaceSolidModel&) = delete;
    CKAVOSurfaceSolidModel& operator=(const CKAVOSurfaceSolidModel&) = delete;
    ~CKAVOSurfaceSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule (refuses null and the surface held), not logged.
    virtual bool SetSurface(GeometryPrimitiveResource::CKAVOSurface* surface);
    virtual GeometryPrimitiveResource::CKAVOSurface* GetSurface() const;

  private:
    GeometryPrimitiveResource::CKAVOSurface* m_surface = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
