// A half space limited by a polygonal boundary curve at a placement, both owned.
#ifndef KAVO_POLYGONAL_BOUNDED_HALF_SPACE_MODEL_H
#define KAVO_POLYGONAL_BOUNDED_HALF_SPACE_MODEL_H

#include <string>

#include "KAVOAxis2Placement3D.h"
#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

// The placement is stored, not applied to the boundary.
class KAVO_API CKAVOPolygonalBoundedHalfSpaceModel : public CKAVOHalfSpaceSolidModel {
  public:
    CKAVOPolygonalBoundedHalfSpaceModel() = default;
    explicit CKAVOPolygonalBoundedHalfSpaceModel(const std::string& id);
    ~CKAVOPolygonalBoundedHalfSpaceModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetPosition(GeometryPrimitiveResource::CKAVOAxis2Placement3D* position);
    virtual GeometryPrimitiveResource::CKAVOAxis2Placement3D* GetPosition() const;
    // Owned-pointer rule; null is logged.
    virtual bool SetPolygonalBoundary(GeometryPrimitiveResource::CKAVOCurve* boundary);
    virtual GeometryPrimitiveResource::CKAVOCurve* GetPolygonalBoundary() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPolygonalBoundedHalfSpaceModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPolygonalBoundedHalfSpaceModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPolygonalBoundedHalfSpaceModel* obj,
                       QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPolygonalBoundedHalfSpaceModel& obj,
                       QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPolygonalBoundedHalfSpaceModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPolygonalBoundedHalfSpaceModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPolygonalBoundedHalfSpaceModel>;

    GeometryPrimitiveResource::CKAVOAxis2Placement3D* m_position = nullptr;
    GeometryPrimitiveResource::CKAVOCurve* m_boundary = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
