// A model of a single surface, owned by the model.
#ifndef KAVO_SURFACE_SOLID_MODEL_H
#define KAVO_SURFACE_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"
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

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSurfaceSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSurfaceSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSurfaceSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSurfaceSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSurfaceSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSurfaceSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSurfaceSolidModel>;

    GeometryPrimitiveResource::CKAVOSurface* m_surface = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
