// A profile curve revolved about an axis.
#ifndef KAVO_SURFACE_OF_REVOLUTION_H
#define KAVO_SURFACE_OF_REVOLUTION_H

#include "KAVOAxis1Placement.h"
#include "KAVOExport.h"
#include "KAVOSweptSurface.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class KAVO_API CKAVOSurfaceOfRevolution : public CKAVOSweptSurface {
  public:
    CKAVOSurfaceOfRevolution() = default;
    // Takes ownership of `profile` as given; copies the axis.
    CKAVOSurfaceOfRevolution(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position,
                             const CKAVOAxis1Placement& axis);
    ~CKAVOSurfaceOfRevolution() override;

    EKAVOSurfaceType GetSurfaceType() const override;

    // The stored axis, changeable in place.
    virtual CKAVOAxis1Placement& GetAxisPosition();
    virtual CKAVOAxis1Placement* GetAxisPositionPtr();

  private:
    CKAVOAxis1Placement m_axis;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
