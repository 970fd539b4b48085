// The abstract half space: the side of a basic surface, owned by the model.
#ifndef KAVO_HALF_SPACE_SOLID_MODEL_H
#define KAVO_HALF_SPACE_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOHalfSpaceSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOHalfSpaceSolidModel() = default;
    // Copies would share the basic surface, which has no copy of its own.
    CKAVOHalfSpaceSolidModel(const CKAVOHalfSpaceSolidModel&) = delete;
    CKAVOHalfSpaceSolidModel& operator=(const CKAVOHalfSpaceSolidModel&) = delete;
    ~CKAVOHalfSpaceSolidModel() override;

    // Owned-pointer rule; null is logged.
    virtual bool SetBasicSurface(GeometryPrimitiveResource::CKAVOSurface* surface);
    virtual GeometryPrimitiveResource::CKAVOSurface* GetBasicSurface() const;

  protected:
    explicit CKAVOHalfSpaceSolidModel(const std::string& id);

  private:
    GeometryPrimitiveResource::CKAVOSurface* m_surface = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
