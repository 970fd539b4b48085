// A constructive-solid-geometry solid: one embedded Boolean result, the root of its model tree.
#ifndef KAVO_CSG_SOLID_MODEL_H
#define KAVO_CSG_SOLID_MODEL_H

#include <string>

#include "KAVOBooleanResult.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOCsgSolidModel : public CKAVOGeometryModel {
  public:
    // Empty ID; the embedded result has the empty ID too.
    CKAVOCsgSolidModel() = default;
    // The embedded result gets the same ID.
    explicit CKAVOCsgSolidModel(const std::string& id);
    CKAVOCsgSolidModel(const CKAVOCsgSolidModel&) = delete;
    CKAVOCsgSolidModel& operator=(const CKAVOCsgSolidModel&) = delete;
    ~CKAVOCsgSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // The embedded Boolean result, changed in place by the caller.
    virtual CKAVOBooleanResult& GetCsgSelectObject();
    virtual CKAVOBooleanResult* GetCsgSelectObjectPtr();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCsgSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCsgSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCsgSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCsgSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCsgSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCsgSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCsgSolidModel>;

    CKAVOBooleanResult m_select;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
