// A model holding one point grid.
#ifndef KAVO_POLYGON_MESH_H
#define KAVO_POLYGON_MESH_H

#include <memory>
#include <string>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOMesh.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOPolygonMesh : public CKAVOGeometryModel {
  public:
    CKAVOPolygonMesh();
    explicit CKAVOPolygonMesh(const std::string& id);
    CKAVOPolygonMesh(const CKAVOPolygonMesh&) = delete;
    CKAVOPolygonMesh& operator=(const CKAVOPolygonMesh&) = delete;
    ~CKAVOPolygonMesh() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;
    // As the grid's own box: fewer than 2 points give false and leave the box untouched.
    bool GetBoundingBox(GeometryPrimitiveResource::CKAVOBoundingBox& box) const override;

    virtual void AddPt(const GeometryPrimitiveResource::CKAVOPosition& pt);
    virtual void SetPts(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    virtual const std::vector<GeometryPrimitiveResource::CKAVOPosition>& GetPtsArry() const;
    // Both counts stored unchecked.
    virtual void SetRowColumn(int row, int column);
    virtual int GetRow() const;
    virtual int GetColumn() const;

    bool IsValidMesh() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPolygonMesh* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPolygonMesh*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPolygonMesh* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPolygonMesh& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPolygonMesh*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPolygonMesh& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPolygonMesh>;

    std::unique_ptr<CKAVOMesh> m_mesh;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
