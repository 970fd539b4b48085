// The abstract CSG primitive: a model described in its own frame, with an owned placement.
#ifndef KAVO_PRIMITIVE_3D_H
#define KAVO_PRIMITIVE_3D_H

#include <string>

#include "KAVOAxis2Placement3D.h"
#include "KAVOExport.h"
#include "KAVOGeometryModel.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOPrimitive3D : public CKAVOGeometryModel {
  public:
    CKAVOPrimitive3D() = default;
    // Copies are withheld: the derived primitives own kernel values a copy must not share.
    CKAVOPrimitive3D(const CKAVOPrimitive3D&) = delete;
    CKAVOPrimitive3D& operator=(const CKAVOPrimitive3D&) = delete;
    ~CKAVOPrimitive3D() override;

    // Owned-pointer rule; null is logged. The placement is stored, not applied.
    virtual bool SetCsgPrimitivePosition(
        GeometryPrimitiveResource::CKAVOAxis2Placement3D* position);
    virtual GeometryPrimitiveResource::CKAVOAxis2Placement3D* GetCsgPrimitivePosition() const;

  protected:
    explicit CKAVOPrimitive3D(const std::string& id);

  private:
    GeometryPrimitiveResource::CKAVOAxis2Placement3D* m_position = nullptr;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
