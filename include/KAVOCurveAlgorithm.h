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
class CKAVOLineSegment;
class CKAVOPlane;
class CKAVOPolyline;
class CKAVOVector;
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

    // --- Extension, splitting, offsets and frames ---
    // Seen from a reference normal the right side of a segment is the side (end - begin) x normal
    // points to, and of an arc whose normal agrees with it the outward side. Positive offsets and
    // the width b go to the right, the width a to the left.

    // Lengthens (negative len: shortens) a segment, a bound arc or an open polyline or 3D polyline
    // at its start or end. False, the curve unchanged, for closed polylines, other curves, a
    // segment without length, an arc without radius, and an arc that would vanish or pass a full
    // turn.
    static bool ExtendCurveByLen(GeometryPrimitiveResource::CKAVOCurve* curve, bool atStart,
                                 double len);
    // Two new curves the caller owns, from the start to pt and from pt to the end, for a segment,
    // a bound arc or an open polyline or 3D polyline holding pt (within m_resabs, and at least that
    // far from both ends). False with first and second untouched otherwise.
    static bool BreakCurveAtPt(const GeometryPrimitiveResource::CKAVOCurve* curve,
                               const GeometryPrimitiveResource::CKAVOPosition& pt,
                               GeometryPrimitiveResource::CKAVOCurve*& first,
                               GeometryPrimitiveResource::CKAVOCurve*& second);
    // Appends the start of a segment or bound arc, its points at the given lengths (in their
    // order) and its end, with one bulge per appended point: 0 for a segment; for an arc the bulge
    // of each span to the next appended point about the arc normal (negated when reverse), and 0
    // for the last. An arc skips lengths that fall off it. Other curves append nothing.
    static void SplitCurvePtBulAry(const GeometryPrimitiveResource::CKAVOCurve* curve, bool reverse,
                                   const std::vector<double>& lengths,
                                   std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                                   std::vector<double>& bulges);
    // out = seg moved by dist to the right of normal. False, out untouched, when the segment has no
    // length or runs along the normal (no side to move to).
    static bool GetOffsetLineSeg(const GeometryPrimitiveResource::CKAVOLineSegment& seg,
                                 double dist, GeometryPrimitiveResource::CKAVOLineSegment& out,
                                 const GeometryPrimitiveResource::CKAVOVector& normal);
    // out = the concentric arc with the radius changed by dist (outwards when the arc normal agrees
    // with normal, else inwards). False, out untouched, when the new radius would not be positive.
    static bool GetOffsetArc(const GeometryPrimitiveResource::CKAVOBoundArc& arc, double dist,
                             GeometryPrimitiveResource::CKAVOBoundArc& out,
                             const GeometryPrimitiveResource::CKAVOVector& normal);
    // A new offset segment or arc the caller owns; false with out null when the offset fails or
    // for another curve (whatever out pointed to stays the caller's).
    static bool GetOffsetCurve(const GeometryPrimitiveResource::CKAVOCurve& curve, double dist,
                               GeometryPrimitiveResource::CKAVOCurve*& out,
                               const GeometryPrimitiveResource::CKAVOVector& normal);
    // Appends the closed four-point outline of the band a to the left and b to the right of the
    // segment. False, out untouched, when the segment has no length or runs along the normal.
    static bool GetFrameLineLineSeg(const GeometryPrimitiveResource::CKAVOLineSegment& seg,
                                    double a, double b,
                                    GeometryPrimitiveResource::CKAVOPolyline& out,
                                    const GeometryPrimitiveResource::CKAVOVector& normal);
    // Appends the closed outline of the band a to the left and b to the right of the arc, seen
    // from out's normal: outer and inner arc spans joined by radial spans. False, out untouched,
    // for a full circle, an arc without radius, or an inner side reaching the centre.
    static bool GetFrameLineArc(const GeometryPrimitiveResource::CKAVOBoundArc& arc, double a,
                                double b, GeometryPrimitiveResource::CKAVOPolyline& out);
    // The band a to the left and b to the right of a polyline (its frame), bound arc or, with a
    // normal, segment; false for other curves.
    static bool GetFrameLineCurve(const GeometryPrimitiveResource::CKAVOCurve& curve, double a,
                                  double b, GeometryPrimitiveResource::CKAVOPolyline& out,
                                  GeometryPrimitiveResource::CKAVOVector* normal);
    // out becomes the arc from p1 through p2 to p3; false, out untouched, when two points lie
    // closer than tol or the three are collinear.
    static bool GetValidBoundArc(const GeometryPrimitiveResource::CKAVOPosition& p1,
                                 const GeometryPrimitiveResource::CKAVOPosition& p2,
                                 const GeometryPrimitiveResource::CKAVOPosition& p3,
                                 GeometryPrimitiveResource::CKAVOBoundArc& out, double tol);

    // --- Intersections and closest points ---
    // Segments and bound arcs only. The extension types say how far a point may lie beyond a
    // segment's ends; for an arc any type but KAVO_EXTEND_NONE accepts the whole circle. Collinear
    // segments and coincident circles give no intersection. tol is a length tolerance.

    // The crossing of the two segments' lines, accepted by both extension types.
    static bool IntersectTwoSeg(const GeometryPrimitiveResource::CKAVOLineSegment& s1,
                                const GeometryPrimitiveResource::CKAVOLineSegment& s2,
                                GeometryPrimitiveResource::CKAVOPosition& pt,
                                EKAVOInterExtendType ext1, EKAVOInterExtendType ext2, double tol);
    // 0, 1 or 2 intersections of two arcs in one plane (p1 holds the one of a result 1).
    static int IntersectTwoArc(const GeometryPrimitiveResource::CKAVOBoundArc& a1,
                               const GeometryPrimitiveResource::CKAVOBoundArc& a2,
                               GeometryPrimitiveResource::CKAVOPosition& p1,
                               GeometryPrimitiveResource::CKAVOPosition& p2,
                               EKAVOInterExtendType ext1, EKAVOInterExtendType ext2, double tol);
    // 0, 1 or 2 intersections of a segment and an arc (p1 holds the one of a result 1).
    static int IntersectSegArc(const GeometryPrimitiveResource::CKAVOLineSegment& seg,
                               const GeometryPrimitiveResource::CKAVOBoundArc& arc,
                               GeometryPrimitiveResource::CKAVOPosition& p1,
                               GeometryPrimitiveResource::CKAVOPosition& p2,
                               EKAVOInterExtendType extSeg, EKAVOInterExtendType extArc,
                               double tol);
    // Dispatch on the two curve kinds; 0 for anything but segments and arcs.
    static int IntersectTwoCurve(const GeometryPrimitiveResource::CKAVOCurve* c1,
                                 const GeometryPrimitiveResource::CKAVOCurve* c2,
                                 GeometryPrimitiveResource::CKAVOPosition& p1,
                                 GeometryPrimitiveResource::CKAVOPosition& p2,
                                 EKAVOInterExtendType ext1, EKAVOInterExtendType ext2, double tol);
    // Empties out, then adds every intersection (within the curves) between a curve of list1 and
    // one of list2, each point once (points closer than tol are one).
    static void IntersectTwoCurveAry(
        const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& list1,
        const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& list2,
        std::vector<GeometryPrimitiveResource::CKAVOPosition>& out, double tol);
    // The corner where c1 continued past its end meets c2 continued before its start; of two
    // candidates the one nearer c2's start.
    static bool CalPtByTwoCurve(const GeometryPrimitiveResource::CKAVOCurve* c1,
                                const GeometryPrimitiveResource::CKAVOCurve* c2,
                                GeometryPrimitiveResource::CKAVOPosition& pt, double tol);
    // Points of the arc where a line from pt touches it, for arcs in planes parallel to XY:
    // 1 with t1 = pt when pt lies on the arc, 0 from inside the circle, else the count of the
    // circle's two tangent points that lie on the arc (a lone one in t1).
    static int GetArcTangentPoint(const GeometryPrimitiveResource::CKAVOPosition& pt,
                                  const GeometryPrimitiveResource::CKAVOBoundArc& arc,
                                  GeometryPrimitiveResource::CKAVOPosition& t1,
                                  GeometryPrimitiveResource::CKAVOPosition& t2);
    // The closest point of a segment (its line as far as ext allows, else the nearer end) or of an
    // arc (its circle for any ext but KAVO_EXTEND_NONE, else the nearer end off the arc); the
    // origin for other curves. A point on an arc's axis gives the arc's start.
    static GeometryPrimitiveResource::CKAVOPosition GetClosePtOnCurveByEx(
        const GeometryPrimitiveResource::CKAVOPosition& pt,
        const GeometryPrimitiveResource::CKAVOCurve* curve, EKAVOInterExtendType ext);
    // Closest points of a segment or arc (onCurve) and the infinite line (onLine); false,
    // outputs untouched, for other curves.
    static bool GetClosetPtForLineOnCurve(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                          const GeometryPrimitiveResource::CKAVOPosition& linePt,
                                          const GeometryPrimitiveResource::CKAVOVector& lineDir,
                                          GeometryPrimitiveResource::CKAVOPosition& onCurve,
                                          GeometryPrimitiveResource::CKAVOPosition& onLine);
    // The point of a segment, bound arc, polyline or 3D polyline nearest pt (through the kernel);
    // false, out untouched, for a null or other curve.
    static bool GetClosePtOnCurve(const GeometryPrimitiveResource::CKAVOPosition& pt,
                                  const GeometryPrimitiveResource::CKAVOCurve* curve,
                                  GeometryPrimitiveResource::CKAVOPosition& out);
    // The closest points of two curves (p1 on c1, p2 on c2) and their distance, through the
    // kernel.
    static bool GetTwoCurveClostPt(const GeometryPrimitiveResource::CKAVOCurve* c1,
                                   const GeometryPrimitiveResource::CKAVOCurve* c2,
                                   GeometryPrimitiveResource::CKAVOPosition& p1,
                                   GeometryPrimitiveResource::CKAVOPosition& p2, double& dist);
    // The segments and bound arcs of curves broken at their mutual crossings, appended to out as
    // new curves the caller owns; other curves give nothing.
    static void BreakCurves(const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves,
                            std::vector<GeometryPrimitiveResource::CKAVOCurve*>& out);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
