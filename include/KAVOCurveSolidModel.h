// A model of a single curve with a width, the curve owned by the model.
#ifndef KAVO_CURVE_SOLID_MODEL_H
#define KAVO_CURVE_SOLID_MODEL_H

#include <string>

#include "KAVOCurve.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"
#include "KAVOSerializeFwd.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOCurveSolidModel : public CKAVOGeometryModel {
  public:
    // Width 0.
    CKAVOCurveSolidModel() = default;
    // Width 1.
    explicit CKAVOCurveSolidModel(const std::string& id);
    CKAVOCurveSolidModel(const CKAVOCurveSolidModel&) = delete;
    CKAVOCurveSolidModel& operator=(const CKAVOCurveSolidModel&) = delete;
    ~CKAVOCurveSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // Owned-pointer rule, not logged.
    virtual bool SetCurve(GeometryPrimitiveResource::CKAVOCurve* curve);
    virtual GeometryPrimitiveResource::CKAVOCurve* GetCurve() const;
    // Stored as given.
    virtual void SetWidthOfCurve(double width);
    virtual double GetWidthOfCurve() const;

    // Archive members: a blob of obj (a block from malloc, freed by the caller), obj re-created
    // from a blob, and obj as an object pointer or a body on an archive stream.
    static void savedata(CKAVOCurveSolidModel* obj, void*& data, unsigned int& len);
    static void loaddata(CKAVOCurveSolidModel*& obj, void* data, unsigned int len);
    void serialize_out(CKAVOCurveSolidModel* obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_out(const CKAVOCurveSolidModel& obj, QU_SERIALIZE::DataOutput* out) const;
    void serialize_in(CKAVOCurveSolidModel*& obj, QU_SERIALIZE::DataInput* in);
    void serialize_in(CKAVOCurveSolidModel& obj, QU_SERIALIZE::DataInput* in);

  private:
    // The archive reader stores the members it reads straight into them.
    friend struct QU_SERIALIZE::ArchiveFields<CKAVOCurveSolidModel>;

    GeometryPrimitiveResource::CKAVOCurve* m_curve = nullptr;
    double m_width = 0.0;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
