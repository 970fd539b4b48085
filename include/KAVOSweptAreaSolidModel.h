// The abstract swept-area solid: a profile surface swept from a placement, both owned.
#ifndef KAVO_SWEPT_AREA_SOLID_MODEL_H
#define KAVO_SWEPT_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOAxis2Placement3D.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryModelResource {

// The placement is stored beside the profile, not applied to it.
class KAVO_API CKAVOSweptAreaSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOSweptAreaSolidModel() = default;
    // Copies are withheld: the profile surface has no copy of its own to give a copy.
    CKAVOSweptAreaSolidModel(const CKAVOSweptAreaSolidModel&) = delete;
    CKAVOSweptAreaSolidModel& operator=(const CKAVOSweptAreaSolidModel&) = delete;
    ~CKAVOSweptAreaSolidModel() override;

    // Owned-pointer rule; null is logged.
    virtual bool SetAxis2Placement3D(GeometryPrimitiveResource::CKAVOAxis2Placement3D* position);
    virtual GeometryPrimitiveResource::CKAVOAxis2Placement3D* GetAxis2Placement3D() const;
    // Owned-pointer rule; null is logged.
    virtual bool SetProfile(GeometryPrimitiveResource::CKAVOSurface* profile);
    virtual GeometryPrimitiveResource::CKAVOSurface* GetProfile() const;

  protected:
    explicit CKAVOSweptAreaSolidModel(const std::string& id);

  private:
    GeometryPrimitiveResource::CKAVOAxis2Placement3D* m_position = nullptr;
    GeometryPrimitiveResource::CKAVOSurface* m_profile = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
