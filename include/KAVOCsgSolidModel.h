// A constructive-solid-geometry solid: one embedded Boolean result, the root of its model tree.
#ifndef KAVO_CSG_SOLID_MODEL_H
#define KAVO_CSG_SOLID_MODEL_H

#include <string>

#include "KAVOBooleanResult.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOCsgSolidModel : public CKAVOGeometryModel {
  public:
    // Empty ID; the embedded result has the empty ID too.
    CKAVOCsgSolidModel() = default;
    // The embedded result gets the same ID.
    explicit CKAVOCsgSolidModel(const std::string& id);
    CKAVOCsgSolidModel(const CKAVOCsgSolidModel&) = delete;
    CKAVOCsgSolidModel& operator=(const CKAVOCsgSolidModel&) = delete;
    ~CKAVOCsgSolidModel() override;

    EKAVO_Geometry_ModelType GetGeoModelType() const override;

    // The embedded Boolean result, changed in place by the caller.
    virtual CKAVOBooleanResult& GetCsgSelectObject();
    virtual CKAVOBooleanResult* GetCsgSelectObjectPtr();

  private:
    CKAVOBooleanResult m_select;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
