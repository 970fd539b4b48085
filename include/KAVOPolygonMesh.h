// A model holding one point grid.
#ifndef KAVO_POLYGON_MESH_H
#define KAVO_POLYGON_MESH_H

#include <memory>
#include <string>
#include <vector>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOMesh.h"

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

  private:
    std::unique_ptr<CKAVOMesh> m_mesh;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
