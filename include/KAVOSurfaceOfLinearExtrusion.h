// A profile curve extruded along a direction by a depth.
#ifndef KAVO_SURFACE_OF_LINEAR_EXTRUSION_H
#define KAVO_SURFACE_OF_LINEAR_EXTRUSION_H

#include "KAVOExport.h"
#include "KAVOSweptSurface.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// Direction and depth are stored as given (the direction is not normalised).
class KAVO_API CKAVOSurfaceOfLinearExtrusion : public CKAVOSweptSurface {
  public:
    CKAVOSurfaceOfLinearExtrusion() = default;
    // Takes ownership of `profile` as given.
    CKAVOSurfaceOfLinearExtrusion(CKAVOCurve* profile, const CKAVOAxis2Placement3D& position,
                                  const CKAVOVector& direction, double depth);
    ~CKAVOSurfaceOfLinearExtrusion() override;

    EKAVOSurfaceType GetSurfaceType() const override;

    virtual void SetExtrudedDirection(const CKAVOVector& direction);
    // Three doubles x, y, z; a null pointer changes nothing.
    virtual void SetExtrudedDirection(double* const xyz);
    virtual void SetExtrudedDirection(double x, double y, double z);
    virtual CKAVOVector GetExtrudedDirection();
    virtual const CKAVOVector& GetExtrudedDirection() const;
    virtual void SetExtrudedDepth(double depth);
    virtual double GetExtrudedDepth() const;

  private:
    CKAVOVector m_direction;
    double m_depth = 0.0;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
