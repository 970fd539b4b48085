// Polyline algorithms: a class of static functions without data.
#ifndef KAVO_POLY_ALGORITHM_H
#define KAVO_POLY_ALGORITHM_H

#include <set>
#include <vector>

#include "IKAVOPolySimplifyCall.h"
#include "KAVOCurvePolyRelativeType.h"
#include "KAVOExport.h"
#include "KAVOPolyPolyRelativeType.h"
#include "KAVOPosition.h"
#include "KAVOPtPolyRelativeType.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOBoundArc;
class CKAVOCurve;
class CKAVOLineSegment;
class CKAVOPlane;
class CKAVOPolyline;
class CKAVOPolyline3D;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

class KAVO_API CKAVOPolyAlgorithm {
  public:
    CKAVOPolyAlgorithm& operator=(const CKAVOPolyAlgorithm&) = default;

    // Appends a tessellation of the polyline and, per point, the index of the polyline point
    // whose span produced it. Spans with |bulge| below 0.001 are straight; an arc span gives its
    // arc's points but the last; a closed polyline ends with point 0 again. An arc span too small
    // to tessellate counts as straight. pts and srcIndex are meant to be equally long on entry.
    // A tessellation of more than 2 097 152 points (spans with absurd bulges) is refused: both
    // vectors are left as they were on entry.
    static void BreakPolyToPtVec(const GeometryPrimitiveResource::CKAVOPolyline* poly,
                                 std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                                 std::vector<int>& srcIndex);
    // The turning sense seen from +Z (the normal is not consulted, z is ignored): true for
    // clockwise, and for a single point or a polyline without area in the XY plane; false for
    // counter-clockwise, no points or a tessellation too large to make (see above).
    static bool IsClockWise(const GeometryPrimitiveResource::CKAVOPolyline& poly);

    // --- Span lookups ---
    // The first span (in index order) whose curve holds pt within m_resabs, as a new curve the
    // caller owns, with its index and the length from the span's start to pt; null with len and
    // index untouched when no span holds pt.
    static GeometryPrimitiveResource::CKAVOCurve* GetCurveAndLengthAtPt(
        const GeometryPrimitiveResource::CKAVOPolyline& poly,
        const GeometryPrimitiveResource::CKAVOPosition& pt, double& len, unsigned& index);
    // The same over the segments of a 3D polyline: seg receives the span's ends; false with the
    // outputs untouched when no span holds pt.
    static bool GetSegAndLengthAtPtPoly3D(const GeometryPrimitiveResource::CKAVOPolyline3D& poly,
                                          const GeometryPrimitiveResource::CKAVOPosition& pt,
                                          double& len, unsigned& index,
                                          GeometryPrimitiveResource::CKAVOLineSegment& seg);

    // --- Points in and out, conversions, reversal, cuts, projections, area ---
    // Span i runs from point i to point i + 1 (the closing span only when closed); a missing
    // bulge reads as 0. Polylines made here keep the default normal unless said otherwise.
    static void AddPtAryToPoly(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                               GeometryPrimitiveResource::CKAVOPolyline& poly);
    static void AddPtAryToPoly3D(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                                 GeometryPrimitiveResource::CKAVOPolyline3D& poly);
    static void GetPtAryByPoly(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                               std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    static void GetPtBulAryByPoly(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                  std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                                  std::vector<double>& bulges);
    // out cleared, then a segment (two points), a bound arc (one span, its normal turned to +z
    // with the bulge negated when it points down; a full circle as two half-circle spans) or a
    // copy of a polyline. False, out cleared, for any other curve.
    static bool CvtComCurveToPoly(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                  GeometryPrimitiveResource::CKAVOPolyline& out);
    // A new polyline the caller owns, null when the conversion above fails.
    static GeometryPrimitiveResource::CKAVOPolyline* CvtComCurveToPoly(
        const GeometryPrimitiveResource::CKAVOCurve* curve);
    static void ConvertToPoly(const GeometryPrimitiveResource::CKAVOBoundArc& arc,
                              GeometryPrimitiveResource::CKAVOPolyline& out);
    // A new polyline (the caller owns it) running the other way over the same arcs, with the
    // source's normal; a closed one keeps its start point first. Null for null or under 2 points.
    static GeometryPrimitiveResource::CKAVOPolyline* ReversePoly(
        const GeometryPrimitiveResource::CKAVOPolyline* poly);
    // out = points from..to with their bulges (the last bulge 0) and the polyline's normal, open;
    // to = point count reaches point 0 again on a closed polyline. False for from >= to, to past
    // the count, or to = count open.
    static bool GetPolyByRange(const GeometryPrimitiveResource::CKAVOPolyline& poly, unsigned from,
                               unsigned to, GeometryPrimitiveResource::CKAVOPolyline& out);
    // out = the stretch between the two points on the polyline (either order), open, with the
    // polyline's normal. False when a point is on no span or the stretch has under 2 points.
    static bool GetPolyByTwoPtOnPoly(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                     const GeometryPrimitiveResource::CKAVOPosition& p1,
                                     const GeometryPrimitiveResource::CKAVOPosition& p2,
                                     GeometryPrimitiveResource::CKAVOPolyline& out);
    // Appends one new curve per span (the caller owns them); false under 2 points.
    static bool SplitCurve(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                           std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves);
    static bool SplitCurve(const GeometryPrimitiveResource::CKAVOPolyline3D& poly,
                           std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves);
    // Appends the tessellated points projected onto the plane along dir. False, nothing
    // appended, under 2 points or when dir is parallel to the plane (nothing can be projected).
    static bool ProjPolyByPlaneToPtAry(const GeometryPrimitiveResource::CKAVOPolyline* poly,
                                       const GeometryPrimitiveResource::CKAVOPlane& plane,
                                       const GeometryPrimitiveResource::CKAVOVector& dir,
                                       std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts);
    // Appends the projection to out, whose normal becomes the plane's: arcs of a plan projection
    // stay arcs (on the same circles, bulges signed about the new normal), other arcs are
    // sampled. False, out untouched, without points or when dir is parallel to the plane.
    static bool ProjPolyToPlaneByDir(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                     const GeometryPrimitiveResource::CKAVOVector& dir,
                                     const GeometryPrimitiveResource::CKAVOPlane& plane,
                                     GeometryPrimitiveResource::CKAVOPolyline& out);
    // The plane through the start of a bound arc, segment or polyline, normal to its start
    // direction; false, plane untouched, for other curves.
    static bool GetCurveFirstPlane(const GeometryPrimitiveResource::CKAVOCurve* curve,
                                   GeometryPrimitiveResource::CKAVOPlane& plane);
    // The enclosed area of a closed polyline through the kernel; false for an open one.
    static bool GetPolylineArea(const GeometryPrimitiveResource::CKAVOPolyline& poly, double& area);

    // --- Simplification, splitting, self-intersection, offsets ---
    // In place: bulges below bulgeTol become 0, then points closer than distTol to the point
    // after them are removed (the first against the last; that closes the polyline), then
    // parallel neighbouring spans merge; the callback (null allows all) may refuse each step.
    // Never below 2 points. Linear in the point count, the callback's calls apart.
    static void DealPolySimplify(GeometryPrimitiveResource::CKAVOPolyline* poly, double distTol,
                                 double bulgeTol, IKAVOPolySimplifyCall* call);
    // In place: neighbouring points both within tol of dealPt merge into the one farther from it.
    static void RemovePolySamePtByDealPt(GeometryPrimitiveResource::CKAVOPolyline* poly,
                                         const GeometryPrimitiveResource::CKAVOPosition& dealPt,
                                         double tol);
    // In place: a point at each length along the polyline (not at its vertices or past its end);
    // arcs stay on their circles, the normal and closed flag stay.
    static void SplitInsidePoly(GeometryPrimitiveResource::CKAVOPolyline* poly,
                                const std::set<double>& lengths);
    // True when the polyline (simplified at 0.001 first) crosses or touches itself away from its
    // joints, or a straight span doubles back on the one before. Near n log n: spans are paired
    // only when their boxes overlap.
    static bool IsPolySelfInter(const GeometryPrimitiveResource::CKAVOPolyline& poly);
    // The kernel's planar offset of the whole polyline (side rule of the toolbox offset).
    static bool GetOffsetPoly(const GeometryPrimitiveResource::CKAVOPolyline& poly, double dist,
                              GeometryPrimitiveResource::CKAVOPolyline& out);
    // out = the closed band between the offsets at -dist1 and +dist2; false, out cleared, when
    // an offset fails or the band of an open polyline crosses itself.
    static bool GetFrameLinePoly(const GeometryPrimitiveResource::CKAVOPolyline* poly, double dist1,
                                 double dist2, GeometryPrimitiveResource::CKAVOPolyline& out);
    // Span index offset by dist about the polyline's normal, a new curve the caller owns; null
    // when the span does not exist or cannot be offset.
    static GeometryPrimitiveResource::CKAVOCurve* GetOfstCurveByPolyIndex(
        const GeometryPrimitiveResource::CKAVOPolyline& poly, int index, double dist);
    // The span before and after, -1 when none; a last point repeating point 0 closes the
    // polyline, its zero-length span skipped.
    static int GetPolyPreIndex(const GeometryPrimitiveResource::CKAVOPolyline& poly, unsigned span);
    static int GetPolyNextIndex(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                unsigned span);
    // out = span index offset by offsets[index], its ends moved to the corners with its offset
    // neighbours (a neighbour without an entry in offsets is left out); one point when the edge
    // vanishes between them. False for an index without an offset or a failing offset.
    static bool CalPolyOfstEdge(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                std::vector<double> offsets, int index,
                                GeometryPrimitiveResource::CKAVOPolyline& out, double tol);

    // --- Closed loops ---
    // Closed loops of a plan drawn as line segments and bound arcs (in the host's millimetres):
    // with mode true the outer contour of every connected group of curves, with mode false the
    // faces each group encloses. False, with loops untouched, when a curve is of another kind;
    // otherwise loops is emptied (its pointers are dropped, not deleted) and gets one new closed
    // polyline per loop, arcs as bulge spans, owned by the caller. Null curves are skipped.
    static bool GetClosedPolyline(const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves,
                                  bool mode,
                                  std::vector<GeometryPrimitiveResource::CKAVOPolyline*>& loops);

    // --- Containment and relations ---
    // Outside, on the boundary or inside a closed polyline (of 2 points or more), by the parity
    // of crossings along a ray in its plane; a vertex on the ray counts once where the boundary
    // passes through it and not where it only touches. Outside for an open polyline or a point
    // farther than tol from its plane.
    static EKAVOPtPolyRelativeType IsPtInPolyline(
        const GeometryPrimitiveResource::CKAVOPolyline& poly,
        const GeometryPrimitiveResource::CKAVOPosition& pt, double tol);
    // Empties pts and fills it with the distinct points where the polyline's spans meet the
    // curve (a segment, arc or polyline); false, pts untouched, for a polyline under 2 points or
    // a curve that cannot be copied, and false with pts empty when nothing meets.
    static bool IntersectPolyAndCurve(const GeometryPrimitiveResource::CKAVOPolyline& poly,
                                      const GeometryPrimitiveResource::CKAVOCurve* curve,
                                      std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                                      double tol);
    // How the curve lies against the closed polyline: its ends and its meetings with the
    // polyline are classified together with points of the curve halfway to the neighbouring
    // ones along it.
    static EKAVOCurvePolyRelativeType CheckPolyCurveRel(
        const GeometryPrimitiveResource::CKAVOPolyline& poly,
        const GeometryPrimitiveResource::CKAVOCurve* curve, double tol);
    // How closed polyline b lies against closed polyline a.
    static EKAVOPolyPolyRelativeType CheckPolyPolyRel(
        const GeometryPrimitiveResource::CKAVOPolyline& a,
        const GeometryPrimitiveResource::CKAVOPolyline& b, double tol);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
