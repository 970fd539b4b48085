// A set of geometry models, each owned by the set.
#ifndef KAVO_GEOMETRY_SET_MODEL_H
#define KAVO_GEOMETRY_SET_MODEL_H

#include <string>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOGeometrySetModel : public CKAVOGeometryModel {
  public:
    CKAVOGeometrySetModel() = default;
    explicit CKAVOGeometrySetModel(const std::string& id);
    CKAVOGeometrySetModel(const CKAVOGeometrySetModel&) = delete;
    CKAVOGeometrySetModel& operator=(const CKAVOGeometrySetModel&) = delete;
    ~CKAVOGeometrySetModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Appends and owns a non-null model. Ignored, so that no model is deleted twice or comes to
    // own itself: null, a model the set holds already, and the set itself or a model holding it.
    virtual void AddGeometryModel(CKAVOGeometryModel* model);
    // The members become a copy of `models` (without the repeats and self-holding models
    // AddGeometryModel ignores), owned from now on; the former members are not deleted (the
    // caller replacing them keeps them).
    virtual void SetGeometryModel(std::vector<CKAVOGeometryModel*>& models);
    virtual const std::vector<CKAVOGeometryModel*>& GetGeometryModel() const;
    // Deletes every member and empties the set.
    virtual void OnClearup();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOGeometrySetModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOGeometrySetModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOGeometrySetModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOGeometrySetModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOGeometrySetModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOGeometrySetModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOGeometrySetModel>;

    bool CanHold(const std::vector<CKAVOGeometryModel*>& held,
                 const CKAVOGeometryModel* model) const;

    std::vector<CKAVOGeometryModel*> m_models;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
