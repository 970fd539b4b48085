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
#include "KAVOSerializeFwd.h"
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

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSectionedSpineModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSectionedSpineModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSectionedSpineModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSectionedSpineModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSectionedSpineModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSectionedSpineModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSectionedSpineModel>;

    GeometryPrimitiveResource::CKAVOCompositeCurve* m_spine = nullptr;
    std::vector<GeometryPrimitiveResource::CKAVOSurface*> m_sections;
    std::vector<GeometryPrimitiveResource::CKAVOAxis2Placement3D*> m_positions;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
