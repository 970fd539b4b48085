// The abstract geometry model: every model has an identifier and a type code.
#ifndef KAVO_GEOMETRY_MODEL_H
#define KAVO_GEOMETRY_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModelType.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundingBox;
}

namespace GeometryModelResource {

class KAVO_API CKAVOGeometryModel {
  public:
    CKAVOGeometryModel() = default;
    virtual ~CKAVOGeometryModel();
    virtual EKAVO_Geometry_ModelType GetGeoModelType() const;
    // A new copy owned by the caller; null unless a model knows how to copy itself.
    virtual CKAVOGeometryModel* Clone() const;
    // Adds the model's extent to `box` (never empties it first); false and `box` untouched for
    // models that have no extent of their own.
    virtual bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const;
    // The ID in the narrow (UTF-8) form, up to its first zero.
    virtual std::string GetGeometryModelID() const;

    // The ID as held, for the archive, which stores the wide form.
    const std::wstring& GetWideModelID() const { return m_id; }
    void SetWideModelID(const std::wstring& id) { m_id = id; }

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOGeometryModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOGeometryModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOGeometryModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOGeometryModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOGeometryModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOGeometryModel& obj, QU_SERIALIZE::DataInput* in);

  protected:
    // The narrow ID (UTF-8, up to its first zero) converted to the wide form.
    explicit CKAVOGeometryModel(const std::string& id);
    // Copies are made only by derived classes that copy their own parts too.
    CKAVOGeometryModel(const CKAVOGeometryModel&) = default;
    CKAVOGeometryModel& operator=(const CKAVOGeometryModel&) = default;

  private:
    std::wstring m_id;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
