// Cross sections placed along a spine curve; the spine, every section and every section
// position are owned by the model.
#ifndef KAVO_SECTIONED_SPINE_MODEL_H
#define KAVO_SECTIONED_SPINE_MODEL_H

#include <string>
#include <vector>

#include "KAVOAxis2Placement3D.h"
#include "KAVOCompositeCurve.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOSectionedSpineModel : public CKAVOGeometryModel {
  public:
    CKAVOSectionedSpineModel() = default;
    explicit CKAVOSectionedSpineModel(const std::string& id);
    CKAVOSectionedSpineModel(const CKAVOSectionedSpineModel&) = delete;
    CKAVOSectionedSpineModel& operator=(const CKAVOSectionedSpineModel&) = delete;
    ~CKAVOSectionedSpineModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetSpineCurve(GeometryPrimitiveResource::CKAVOCompositeCurve* spine);
    virtual GeometryPrimitiveResource::CKAVOCompositeCurve* GetSpineCurve() const;
    // Appends and owns a section not yet in the list; null is logged.
    virtual bool AddCrossSection(GeometryPrimitiveResource::CKAVOSurface* section);
    virtual const std::vector<GeometryPrimitiveResource::CKAVOSurface*>& GetCrossSections() const;
    // Appends and owns a position not yet in the list; null is logged.
    virtual bool AddCrossSectionPos(GeometryPrimitiveResource::CKAVOAxis2Placement3D* position);
    virtual const std::vector<GeometryPrimitiveResource::CKAVOAxis2Placement3D*>&
    GetCrossSectionPositions() const;
    // Deletes the spine, every section and every position, and empties both lists.
    virtual void OnClearup();

  private:
    GeometryPrimitiveResource::CKAVOCompositeCurve* m_spine = nullptr;
    std::vector<GeometryPrimitiveResource::CKAVOSurface*> m_sections;
    std::vector<GeometryPrimitiveResource::CKAVOAxis2Placement3D*> m_positions;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
