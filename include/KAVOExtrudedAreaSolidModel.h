// A profile extruded along a direction by a height.
#ifndef KAVO_EXTRUDED_AREA_SOLID_MODEL_H
#define KAVO_EXTRUDED_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSweptAreaSolidModel.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryModelResource {

// Direction and height are stored as given (the direction is not normalised).
class KAVO_API CKAVOExtrudedAreaSolidModel : public CKAVOSweptAreaSolidModel {
  public:
    CKAVOExtrudedAreaSolidModel() = default;
    explicit CKAVOExtrudedAreaSolidModel(const std::string& id);
    ~CKAVOExtrudedAreaSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    virtual void SetExtrudedDirection(const GeometryPrimitiveResource::CKAVOVector& direction);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetExtrudedDirection(double* const xyz);
    virtual void SetExtrudedDirection(double x, double y, double z);
    virtual const GeometryPrimitiveResource::CKAVOVector& GetExtrudedDirection() const;
    virtual void SetExtrudedHeight(double height);
    virtual double GetExtrudedHeight() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOExtrudedAreaSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOExtrudedAreaSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOExtrudedAreaSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOExtrudedAreaSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOExtrudedAreaSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOExtrudedAreaSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOExtrudedAreaSolidModel>;

    GeometryPrimitiveResource::CKAVOVector m_direction;
    double m_height = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
