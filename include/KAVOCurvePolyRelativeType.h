// How a curve lies against a closed polyline, judged by probe points along the curve.
#ifndef KAVO_CURVE_POLY_RELATIVE_TYPE_H
#define KAVO_CURVE_POLY_RELATIVE_TYPE_H

namespace KAVO {
namespace ALGORITHM {

enum EKAVOCurvePolyRelativeType : int {
    KAVO_CURVE_POLY_OUTSIDE = 0,        // nothing inside, nothing along the boundary (also: a
                                        // curve without end points)
    KAVO_CURVE_POLY_CROSS = 1,          // partly inside, partly outside
    KAVO_CURVE_POLY_ON = 2,             // wholly on the boundary
    KAVO_CURVE_POLY_OUTSIDE_ALONG = 3,  // outside, running along the boundary for a stretch
    KAVO_CURVE_POLY_INSIDE = 4          // inside, perhaps touching or along the boundary
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
