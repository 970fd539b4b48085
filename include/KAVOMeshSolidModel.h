// A solid given by the shells that bound it; the model owns every shell in its list.
#ifndef KAVO_MESH_SOLID_MODEL_H
#define KAVO_MESH_SOLID_MODEL_H

#include <string>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"
#include "KAVOShell.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOMeshSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOMeshSolidModel() = default;
    explicit CKAVOMeshSolidModel(const std::string& id);
    CKAVOMeshSolidModel(const CKAVOMeshSolidModel&) = delete;
    CKAVOMeshSolidModel& operator=(const CKAVOMeshSolidModel&) = delete;
    ~CKAVOMeshSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // A new empty shell, appended and owned by the model, returned for filling.
    virtual CKAVOShell* CreateAddShell();
    // A new empty shell that the caller owns until it passes it to AddShell.
    virtual CKAVOShell* CreateShell();
    // Takes ownership of the shell; null and a shell the model already holds are ignored.
    virtual void AddShell(CKAVOShell* shell);
    virtual int GetShellCount();
    // The shell at `index`, still owned by the model; null outside 0 to count - 1.
    virtual CKAVOShell* GetShell(int index);

    // Deletes every shell and empties the list.
    void ClearUp();

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOMeshSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOMeshSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOMeshSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOMeshSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOMeshSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOMeshSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOMeshSolidModel>;

    std::vector<CKAVOShell*> m_shells;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
