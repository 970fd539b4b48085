/*
 * Supplies the defaults of the surface base class: an unknown type, and a transform request that
 * is refused.
 */
#include "KAVOSurface.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOSurface::~CKAVOSurface() = default;

EKAVOSurfaceType CKAVOSurface::GetSurfaceType() const {
    return KAVO_SURFACE_UNKNOWN;
}

bool CKAVOSurface::TransformBy(const CKAVOTransf&) {
    return false;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
