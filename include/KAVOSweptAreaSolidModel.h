// The abstract swept-area solid: a profile surface swept from a placement, both owned.
#ifndef KAVO_SWEPT_AREA_SOLID_MODEL_H
#define KAVO_SWEPT_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOAxis2Placement3D.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"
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

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOSweptAreaSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOSweptAreaSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOSweptAreaSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOSweptAreaSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOSweptAreaSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOSweptAreaSolidModel& obj, QU_SERIALIZE::DataInput* in);

  protected:
    explicit CKAVOSweptAreaSolidModel(const std::string& id);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOSweptAreaSolidModel>;

    GeometryPrimitiveResource::CKAVOAxis2Placement3D* m_position = nullptr;
    GeometryPrimitiveResource::CKAVOSurface* m_profile = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
