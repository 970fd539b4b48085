// A profile revolved about an owned axis by a swept angle.
#ifndef KAVO_REVOLVED_AREA_SOLID_MODEL_H
#define KAVO_REVOLVED_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOAxis1Placement.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSweptAreaSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVORevolvedAreaSolidModel : public CKAVOSweptAreaSolidModel {
  public:
    CKAVORevolvedAreaSolidModel() = default;
    explicit CKAVORevolvedAreaSolidModel(const std::string& id);
    ~CKAVORevolvedAreaSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule; null is logged.
    virtual bool SetRevolvedAxisInfo(GeometryPrimitiveResource::CKAVOAxis1Placement* axis);
    virtual GeometryPrimitiveResource::CKAVOAxis1Placement* GetRevolvedAxisInfo() const;
    // Stored as given.
    virtual void SetSweptAngle(double angle);
    virtual double GetSweptAngle() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVORevolvedAreaSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVORevolvedAreaSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVORevolvedAreaSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVORevolvedAreaSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVORevolvedAreaSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVORevolvedAreaSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVORevolvedAreaSolidModel>;

    GeometryPrimitiveResource::CKAVOAxis1Placement* m_axis = nullptr;
    double m_angle = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
