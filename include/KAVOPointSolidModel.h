// A model of a single point.
#ifndef KAVO_POINT_SOLID_MODEL_H
#define KAVO_POINT_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOPosition.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOPointSolidModel : public CKAVOGeometryModel {
  public:
    CKAVOPointSolidModel() = default;
    explicit CKAVOPointSolidModel(const std::string& id);
    CKAVOPointSolidModel(const CKAVOPointSolidModel&) = default;
    CKAVOPointSolidModel& operator=(const CKAVOPointSolidModel&) = default;
    ~CKAVOPointSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetValue(const GeometryPrimitiveResource::CKAVOPosition& value);
    // Three doubles x, y, z.
    virtual void SetValue(double* const xyz);
    virtual void SetValue(double x, double y, double z);
    virtual GeometryPrimitiveResource::CKAVOPosition GetValue();
    virtual const GeometryPrimitiveResource::CKAVOPosition& GetValue() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOPointSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOPointSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOPointSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOPointSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOPointSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOPointSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the point it reads straight into it.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOPointSolidModel>;

    GeometryPrimitiveResource::CKAVOPosition m_value;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
