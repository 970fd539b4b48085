// Where a point lies against a closed polyline.
#ifndef KAVO_PT_POLY_RELATIVE_TYPE_H
#define KAVO_PT_POLY_RELATIVE_TYPE_H

namespace KAVO {
namespace ALGORITHM {

enum EKAVOPtPolyRelativeType : int {
    KAVO_PT_POLY_OUTSIDE = 0,  // also: an open or degenerate polyline, a point off its plane
    KAVO_PT_POLY_ON = 1,       // on the boundary
    KAVO_PT_POLY_INSIDE = 2
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
