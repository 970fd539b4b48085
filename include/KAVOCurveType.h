// The curve type codes that GetCurveType reports.
#ifndef KAVO_CURVE_TYPE_H
#define KAVO_CURVE_TYPE_H

namespace KAVO {
namespace GeometryPrimitiveResource {

enum EKAVOCurveType {
    KAVO_CURVE_ARC = 83,
    KAVO_CURVE_BSPLINE = 84,
    KAVO_CURVE_CIRCLE = 85,
    KAVO_CURVE_COMPOSITE = 86,
    KAVO_CURVE_ELLIPSE = 87,
    KAVO_CURVE_STRAIGHT_LINE = 88,
    KAVO_CURVE_LINE_SEGMENT = 89,
    KAVO_CURVE_POLYLINE = 92,
    KAVO_CURVE_HELIX = 94,
    KAVO_CURVE_RECT = 95,
    KAVO_CURVE_POLYLINE3D = 96,
    KAVO_CURVE_BOUND_ARC = 97,
    KAVO_CURVE_UNKNOWN = 0x7FFFFFFF  // the abstract curve
};

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
