// The abstract half space: the side of a basic surface, owned by the model.
#ifndef KAVO_HALF_SPACE_SOLID_MODEL_H
#define KAVO_HALF_SPACE_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"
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

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOHalfSpaceSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOHalfSpaceSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOHalfSpaceSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOHalfSpaceSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOHalfSpaceSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOHalfSpaceSolidModel& obj, QU_SERIALIZE::DataInput* in);

  protected:
    explicit CKAVOHalfSpaceSolidModel(const std::string& id);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOHalfSpaceSolidModel>;

    GeometryPrimitiveResource::CKAVOSurface* m_surface = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
