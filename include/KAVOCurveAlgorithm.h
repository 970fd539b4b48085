// Curve algorithms: tessellation into point chains, end and middle points, reversal,
// parallelism and the side of a plane. A class of static functions without data. The curves
// are recognised by their dynamic type: line segments, bound arcs, polylines and 3D polylines;
// every other kind (and a null curve) gets the neutral answer: the origin, false, 0 or nothing.
#ifndef KAVO_CURVE_ALGORITHM_H
#define KAVO_CURVE_ALGORITHM_H

#include <vector>

#include "KAVOCurvePlaneRelativeType.h"
#include "KAVOExport.h"
#include "KAVOInterExtendType.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundArc;
class CKAVOCurve;
class CKAVOPlane;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

class KAVO_API CKAVOCurveAlgorithm {
  public:
    CKAVOCurveAlgorithm& operator=(const CKAVOCurveAlgorithm&) = default;

    // Appends n + 1 points from the arc's start to its end, equally spaced by length, with
    // n = subtended angle in degrees / 10 (times radius / 3000 above a radius of 3000) + 2,
    // truncated. Nothing when a span would be shorter than 0.01. At most 1 000 000 spans: a
    // larger n (an arc tens of kilometres across) is held at that.
    static void BreakArcToPtVec(const GeometryPrimitiveResource::CKAVOBoundArc* arc,
                                std::vector<GeometryPrimitiveResource::CKAVOPosition>& points);
    // Appends the curve's sample points (a segment its two ends, a 3D polyline its points). This
    // one goes by the type code, so a circle (a bound arc by class, not by code) gives nothing.
    static void BreakCurveToPtVec(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                  std::vector<GeometryPrimitiveResource::CKAVOPosition>& points);
    // Clears both vectors, then fills the samples and, per sample, the index of the curve vertex
    // that starts its span.
    static void BreakCurveToPtAry(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                  std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                                  std::vector<int>& indexes);

    static GeometryPrimitiveResource::CKAVOPosition GetStartPtByCurve(
        const GeometryPrimitiveResource::CKAVOCurve* curve);
    static GeometryPrimitiveResource::CKAVOPosition GetEndPtByCurve(
        const GeometryPrimitiveResource::CKAVOCurve* curve);
    static GeometryPrimitiveResource::CKAVOPosition GetMidPtByCurve(
        const GeometryPrimitiveResource::CKAVOCurve* curve);
    static void SetStartPtByCurve(GeometryPrimitiveResource::CKAVOCurve* curve,
                                  const GeometryPrimitiveResource::CKAVOPosition& pt);
    static void SetEndPtByCurve(GeometryPrimitiveResource::CKAVOCurve* curve,
                                const GeometryPrimitiveResource::CKAVOPosition& pt);
    // A segment or an arc covers the same points in the opposite sense (an arc negates its
    // normal); other curves are unchanged.
    static void ReverseCurve(GeometryPrimitiveResource::CKAVOCurve* curve);
    // First and last point of a segment, arc or polyline (also a closed one); false with the
    // outputs untouched for an empty polyline or another curve.
    static bool GetCurveStartEndPt(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                   GeometryPrimitiveResource::CKAVOPosition& start,
                                   GeometryPrimitiveResource::CKAVOPosition& end);
    // Along a segment the distance |p2 - p1|; along an arc the radius times the angle from p1 to
    // p2 counter-clockwise about its normal (the points need not lie on the arc); else 0.
    static double GetTwoPointsDisOnCurve(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                         const GeometryPrimitiveResource::CKAVOPosition& p1,
                                         const GeometryPrimitiveResource::CKAVOPosition& p2);
    // Deletes every non-null curve and empties the vector.
    static void DeleteCurveAry(std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves);
    // Parallel segments (sameDirection: pointing the same way), or arcs whose centres lie closer
    // than tol relative to the smaller radius (sameDirection: normals parallel too). A polyline of
    // two points counts as its single span.
    static bool IsCurveParallel(const GeometryPrimitiveResource::CKAVOCurve* c1,
                                const GeometryPrimitiveResource::CKAVOCurve* c2, double tol,
                                bool sameDirection);
    // Side of the plane on which the curve's samples lie; a sample within tol of the plane
    // (inclusive) counts as on it.
    static EKAVOCurvePlaneRelativeType CheckCurveAndPlaneRel(
        const GeometryPrimitiveResource::CKAVOCurve& curve,
        const GeometryPrimitiveResource::CKAVOPlane& plane, double tol);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
