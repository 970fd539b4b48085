// The abstract surface and the surface type codes.
#ifndef KAVO_SURFACE_H
#define KAVO_SURFACE_H

#include "KAVOExport.h"
#include "KAVOSurfaceType.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

class CKAVOTransf;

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
