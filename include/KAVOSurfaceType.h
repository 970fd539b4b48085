// The surface type codes that GetSurfaceType reports.
#ifndef KAVO_SURFACE_TYPE_H
#define KAVO_SURFACE_TYPE_H

namespace KAVO {
namespace GeometryPrimitiveResource {

// Surface type codes. 95 and 96 are curve type codes too; the two enumerations are separate.
enum EKAVOSurfaceType : int {
    KAVO_SURFACE_CURVE_BOUNDED_PLANE = 95,
    KAVO_SURFACE_PLANE = 96,
    KAVO_SURFACE_LINEAR_EXTRUSION = 98,
    KAVO_SURFACE_REVOLUTION = 99,
    KAVO_SURFACE_UNKNOWN = 100
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
