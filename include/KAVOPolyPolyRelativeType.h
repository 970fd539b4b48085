// How a closed polyline B lies against a closed polyline A.
#ifndef KAVO_POLY_POLY_RELATIVE_TYPE_H
#define KAVO_POLY_POLY_RELATIVE_TYPE_H

namespace KAVO {
namespace ALGORITHM {

enum EKAVOPolyPolyRelativeType : int {
    KAVO_POLY_POLY_APART = 0,    // also: either polyline open or under 2 points
    KAVO_POLY_POLY_OVERLAP = 1,  // the boundaries cross, A lies inside B, or B runs outside A
                                 // along a stretch of A's boundary
    KAVO_POLY_POLY_INSIDE = 2    // B inside A or on its boundary
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
