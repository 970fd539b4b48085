// A profile swept along a directrix curve (owned).
#ifndef KAVO_CURVE_SWEPT_AREA_SOLID_MODEL_H
#define KAVO_CURVE_SWEPT_AREA_SOLID_MODEL_H

#include <string>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOSerializeFwd.h"
#include "KAVOSweptAreaSolidModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOCurveSweptAreaSolidModel : public CKAVOSweptAreaSolidModel {
  public:
    CKAVOCurveSweptAreaSolidModel() = default;
    explicit CKAVOCurveSweptAreaSolidModel(const std::string& id);
    ~CKAVOCurveSweptAreaSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule, not logged.
    virtual bool SetDirectrix(GeometryPrimitiveResource::CKAVOCurve* directrix);
    virtual GeometryPrimitiveResource::CKAVOCurve* GetDirectrix() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCurveSweptAreaSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCurveSweptAreaSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCurveSweptAreaSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCurveSweptAreaSolidModel& obj,
                       QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCurveSweptAreaSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCurveSweptAreaSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCurveSweptAreaSolidModel>;

    GeometryPrimitiveResource::CKAVOCurve* m_directrix = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
