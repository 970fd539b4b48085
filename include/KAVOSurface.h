// The abstract surface and the surface type codes.
#ifndef KAVO_SURFACE_H
#define KAVO_SURFACE_H

#include "KAVOExport.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

// Surface type codes. 95 and 96 are curve type codes too; the two enumerations are separate.
enum EKAVOSurfaceType : int {
    KAVO_SURFACE_CURVE_BOUNDED_PLANE = 95,
    KAVO_SURFACE_PLANE = 96,
    KAVO_SURFACE_LINEAR_EXTRUSION = 98,
    KAVO_SURFACE_REVOLUTION = 99,
    KAVO_SURFACE_UNKNOWN = 100
};

class KAVO_API CKAVOSurface {
  public:
    CKAVOSurface() = default;
    virtual ~CKAVOSurface();
    virtual EKAVOSurfaceType GetSurfaceType() const;
    // False and nothing changes, unless a surface knows how to transform itself.
    virtual bool TransformBy(const CKAVOTransf& transf);

  protected:
    // No data, so copies are trivial; only derived classes copy.
    CKAVOSurface(const CKAVOSurface&) = default;
    CKAVOSurface& operator=(const CKAVOSurface&) = default;
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
