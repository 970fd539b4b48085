// A half space limited to a box.
#ifndef KAVO_BOXED_HALF_SPACE_MODEL_H
#define KAVO_BOXED_HALF_SPACE_MODEL_H

#include <string>

#include "KAVOBoundingBox.h"
#include "KAVOExport.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOBoxedHalfSpaceModel : public CKAVOHalfSpaceSolidModel {
  public:
    // An empty box.
    CKAVOBoxedHalfSpaceModel();
    // The box of the single point at the origin (not an empty box).
    explicit CKAVOBoxedHalfSpaceModel(const std::string& id);
    // The box spanned by the two corners.
    CKAVOBoxedHalfSpaceModel(const std::string& id,
                             const GeometryPrimitiveResource::CKAVOPosition& low,
                             const GeometryPrimitiveResource::CKAVOPosition& high);
    // The same from two arrays of three doubles (a null array gives an empty box).
    CKAVOBoxedHalfSpaceModel(const std::string& id, double* const low, double* const high);
    ~CKAVOBoxedHalfSpaceModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;
    // The base query of slot 3 (false, box untouched) stays visible beside the own accessor.
    using CKAVOGeometryModel::GetBoundingBox;

    // Copies the contents of `box` into the own box (an empty box stays empty).
    virtual void SetBoundingBoxPtr(const GeometryPrimitiveResource::CKAVOBoundingBox& box);
    virtual const GeometryPrimitiveResource::CKAVOBoundingBox& GetBoundingBox() const;
    virtual const GeometryPrimitiveResource::CKAVOBoundingBox* GetBoundingBoxPtr() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOBoxedHalfSpaceModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOBoxedHalfSpaceModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOBoxedHalfSpaceModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOBoxedHalfSpaceModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOBoxedHalfSpaceModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOBoxedHalfSpaceModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOBoxedHalfSpaceModel>;

    GeometryPrimitiveResource::CKAVOBoundingBox m_box;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
