// On which side of a plane the samples of a curve lie; "behind" is the side opposite the normal.
#ifndef KAVO_CURVE_PLANE_RELATIVE_TYPE_H
#define KAVO_CURVE_PLANE_RELATIVE_TYPE_H

namespace KAVO {
namespace ALGORITHM {

enum EKAVOCurvePlaneRelativeType : int {
    KAVO_CURVE_PLANE_ON = 0,         // no sample off the plane (also: no samples)
    KAVO_CURVE_PLANE_CROSS = 1,      // samples on both sides
    KAVO_CURVE_PLANE_BEHIND = 2,     // every sample behind, none on it
    KAVO_CURVE_PLANE_FRONT = 3,      // every sample in front, none on it
    KAVO_CURVE_PLANE_BEHIND_ON = 4,  // behind and on it, none in front
    KAVO_CURVE_PLANE_FRONT_ON = 5    // in front and on it, none behind
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
