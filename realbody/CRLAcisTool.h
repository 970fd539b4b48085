// The kernel toolbox of the solid-body component: stateless static routines that turn the
// library's curves, point lists and face records into kernel edges, wires, faces and solids, turn
// kernel edges and bodies back into the library's curves and shells, and wrap the kernel calls the
// solid handle and its companions use.
//
// Ownership: a returned kernel entity or library curve belongs to the caller. A routine that
// fails deletes what it made itself and returns false or null; it never deletes an entity passed
// to it, except that BooleanBodies replaces the blank's geometry by the result and CoverWire
// covers the given wire body in place. No routine throws.
//
// Not exported: the algorithms and the solid-body classes call it inside the library.
#ifndef KAVO_REALBODY_CRL_ACIS_TOOL_H
#define KAVO_REALBODY_CRL_ACIS_TOOL_H

#include <string>
#include <utility>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCurve.h"
#include "KAVOGeoRecords.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVOPosition.h"
#include "KAVOShell.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "kernel/SPAtransf.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLAcisTool {
  public:
    using CKAVOPosition = GeometryPrimitiveResource::CKAVOPosition;
    using CKAVOVector = GeometryPrimitiveResource::CKAVOVector;
    using CKAVOUnitVector = GeometryPrimitiveResource::CKAVOUnitVector;
    using CKAVOTransf = GeometryPrimitiveResource::CKAVOTransf;
    using CKAVOCurve = GeometryPrimitiveResource::CKAVOCurve;
    using CKAVOPolyline = GeometryPrimitiveResource::CKAVOPolyline;
    using CKAVOLineSegment = GeometryPrimitiveResource::CKAVOLineSegment;
    using CKAVOBoundArc = GeometryPrimitiveResource::CKAVOBoundArc;
    using CKAVOBoundingBox = GeometryPrimitiveResource::CKAVOBoundingBox;
    using CKAVOPlane = GeometryPrimitiveResource::CKAVOPlane;
    using CKAVOShell = GeometryModelResource::CKAVOShell;
    using SGeoFace = ALGORITHM::SGeoFace;

    CRLAcisTool() = delete;

    // ---- Entities, copies and transforms ----

    // Deletes a top-level entity (null is fine); the outcome is ignored.
    static void DeleteEntity(ENTITY* entity);
    // An independent copy of the body, its transform included. A null body sets out to null and
    // gives false; a kernel error gives false.
    static bool CopyBody(BODY*& out, BODY* in);
    // The kernel's file information: product id "Quillon1.0", units 1.0.
    static void SetFileInfo();
    // Applies the transform to the entity (a body's transform becomes old then new). A singular
    // or non-finite transform is refused: false, the entity unchanged.
    static bool TransformEntity(ENTITY* entity, const CKAVOTransf& transf);
    static bool TransformEntity(ENTITY* entity, const SPAtransf& transf);
    // The transform the entity holds, or the identity for null.
    static SPAtransf GetEntityTransf(const TRANSFORM* transform);

    // ---- Wires, edges and faces from the library's geometry ----

    // Straight edges through the points: closed (at least 3 points, the last edge back to the
    // first) or open (at least 2). Null for too few points or when the edges do not join.
    static BODY* CreateWireByPoints(const std::vector<CKAVOPosition>& points, bool closed);
    // A wire with an arc for every bulge span (a missing bulge counts 0); a closed polyline ends
    // on its first point again. Null for fewer than 2 points or a kernel error.
    static BODY* CreateWireByPolyline(const CKAVOPolyline* polyline);
    // A free edge of a line segment or a bound arc (a circle included); null for other curves.
    static EDGE* CreateEdgeByCurve(const CKAVOCurve* curve);
    // A wire body of a line segment, a bound arc (not a circle), a polyline (with its arcs) or a
    // 3D polyline (open, whatever its closed flag); null for every other curve.
    static BODY* CreateWireBodyByCurve(const CKAVOCurve* curve);
    // A free face on the affine law surface of the face record: the surface point at (u, v) is
    // p0 + su (u - uMin) x + sv (v - vMin) y, with x along p1 - p0, y perpendicular to it in the
    // record's plane and su, sv the record's local extents over the parameter ranges. The face
    // spans the parameter box grown by 0.1 on every side. Null for fewer than 3 points, a
    // degenerate record or empty parameter ranges.
    static FACE* CreateLawFace(double uMin, double uMax, double vMin, double vMax,
                               const SGeoFace& face);
    // The law text CreateLawFace parses (fixed notation with ten decimals, independent of the
    // process locale); empty for fewer than 3 points.
    static std::string LawText(double uMin, double uMax, double vMin, double vMax,
                               const SGeoFace& face);
    // Covers the wire body in place (it then holds the face): on the law face's surface when one
    // is given (the face is not consumed), otherwise on the plane of the wire.
    static bool CoverWire(BODY* wire, FACE* lawFace);
    // A sheet body of one face bounded by the record's points: on a law surface when hasUV is set
    // and both parameter ranges exceed m_resabs, otherwise planar. Null for 2 points or fewer, or
    // when the face cannot be made.
    static BODY* CreateFaceBySGeoFace(const SGeoFace& face);
    // Stitches the sheet bodies of the list (tolerance 0.01) and returns one body holding every
    // stitched piece, solids first. The listed bodies are consumed on success. Null for an empty
    // list or a kernel error.
    static BODY* StitchBodies(ENTITY_LIST& sheets);

    // ---- Kernel results back into the library's curves and shells ----

    // A new curve of the edge in the edge's own coordinates: a line segment for a straight edge,
    // a bound arc through start, middle and end for an open circular arc, otherwise a 3D
    // polyline sampling. Null for an edge without geometry or shorter than 0.001.
    static CKAVOCurve* CreateCurveByEdge(EDGE* edge);
    // Appends sample points of the edge: its ends for a straight edge, otherwise n + 1 points at
    // even parameter gaps, n = length / 30 clamped to [50, 500].
    static void SampleEdge(std::vector<CKAVOPosition>& points, EDGE* edge);
    // Appends the body's edges or wires as new curves of the source curve's kind: line segments
    // and bound arcs (body transform applied) for a line-segment or bound-arc source, one
    // polyline (with bulges) or one 3D polyline per wire for a polyline or 3D-polyline source.
    // True when at least one curve was appended.
    static bool CreateCurvesByBody(const CKAVOCurve* source, std::vector<CKAVOCurve*>& out,
                                   BODY* body);
    // The edge's ends and its bulge (tan of a quarter of the arc's angle, negative when the arc
    // turns against the reference normal; 0 for other edges). False for an edge without geometry.
    static bool GetEdgeBulge(CKAVOPosition& end, double& bulge, CKAVOPosition& start, EDGE* edge,
                             const CKAVOVector& refNormal);
    // Appends the faceted body (normal tolerance 6 degrees) to the shell: per face its own nodes
    // (body transform applied) and its triangles. The facets are removed again afterwards.
    static void FacetBodyToShell(BODY* body, CKAVOShell& shell);
    // Appends the indexed meshes the last faceting attached to the body's faces, nodes multiplied
    // by t (faces without a mesh are skipped; a mirroring t keeps the triangles facing out).
    static void AppendFaceMeshes(BODY* body, const SPAtransf& t, CKAVOShell& shell);

    // ---- Booleans, boxes, vertices, distances and cuts ----

    // The Boolean of blank and tool (0 union, 1 intersection, 2 blank minus tool): the result
    // replaces the blank in place, the tool survives. False for a null body or a kernel error.
    static bool BooleanBodies(BODY* blank, BODY* tool, int type);
    // Unites the entity's world box into the box (which is not reset).
    static bool AddEntityBox(CKAVOBoundingBox& box, ENTITY* entity);
    // Appends the point of every vertex, body transform applied, in the kernel's order.
    static bool GetEntityVertices(ENTITY* entity, std::vector<CKAVOPosition>& points);
    // Marks a planar wire body as two-dimensional; false for a non-planar wire or a kernel error.
    static bool BodyTo2D(BODY* body);
    // A closed rectangular wire in the plane through root perpendicular to dir, covering 2.4
    // times the box of low and high across that plane.
    static bool CreateRectWire(const CKAVOPosition& low, const CKAVOPosition& high,
                               const CKAVOPosition& root, const CKAVOUnitVector& dir, BODY*& wire);
    // A solid block filling the side of the plane opposite its normal, 1e7 deep, over 2.4 times
    // the box's extent across the plane.
    static BODY* CreateHalfSpaceBlock(const CKAVOBoundingBox& box, const CKAVOPlane& plane);
    // The distance of the two entities and their closest points.
    static bool GetEntityDistance(double& distance, CKAVOPosition& onSecond, ENTITY* first,
                                  ENTITY* second, CKAVOPosition& onFirst);
    // True when the entities touch or overlap (distance at most m_resabs, or the distance cannot
    // be computed); false when either is null or they are apart.
    static bool IsBodiesTouch(ENTITY* first, ENTITY* second);

    // ---- Geometric routines: projection, offsets, closest points, triangulation, breaking ----

    // Samples the projection of the arc onto the plane along dir (an elliptic arc): n + 1
    // points at even parameter gaps of the projected curve, n = its length / 30 clamped to
    // [50, 500], appended to out. dir is used as given (not normalised). False, with nothing
    // appended, for a null arc or plane, an arc without span, a dir parallel to the plane, or
    // a projection that is not finite (a plane or arc at coordinates that are not numbers).
    static bool ProjArcToPlaneByDir(const CKAVOBoundArc* arc, const CKAVOVector& dir,
                                    const CKAVOPlane* plane, std::vector<CKAVOPosition>& out);
    // The planar offset of the polyline by distance, written into result (cleared first, then
    // given the source's normal). Side: a point moves along tangent x normal, to the right of
    // the direction of travel seen from the normal's side; a closed polyline turning
    // counter-clockwise about its normal grows for a positive distance. Corners are mitred
    // (spans extended until they meet). Arcs become bulges signed against the source normal.
    // Only the first offset wire is returned: closed (without a repeated end point) when it
    // closes, otherwise ending with its end point and bulge 0. False, result untouched, for
    // fewer than 2 points; false, result empty, when the kernel gives no offset (it vanishes).
    static bool GetOffsetPolyline(double distance, CKAVOPolyline& result,
                                  const CKAVOPolyline& source);
    // The point of the segment nearest the ray from linePt along lineDir (a half-line). A
    // segment of zero length gives its begin point, a zero direction the segment point nearest
    // linePt, a null segment the origin.
    static CKAVOPosition GetClosePtOnSegmentToLine(const CKAVOLineSegment* segment,
                                                   const CKAVOPosition& linePt,
                                                   const CKAVOVector& lineDir);
    // Triangulates the planar polygon (closed, at least 3 points): nodes receives the mesh
    // nodes, faces one entry per triangle of (node index, outline flag of the edge to the next
    // corner), the flag true exactly on the polygon's own sides. False when the polygon cannot be
    // covered, the faceting fails or gives no triangle, or an output is null.
    static bool TriangulatePolygon(const std::vector<CKAVOPosition>& polygon,
                                   std::vector<CKAVOPosition>* nodes,
                                   std::vector<std::vector<std::pair<int, bool>>>* faces);
    // Breaks the line segments and bound arcs at their mutual crossings (farther than 1e-4 from
    // an end) and appends the pieces as new curves (the caller's): line segments, and three-point
    // bound arcs for arc pieces whose end or middle lies at least 1 from their start. Other
    // curves and shorter arc pieces give nothing.
    static void BreakCurves(const std::vector<CKAVOCurve*>& curves, std::vector<CKAVOCurve*>& out);
    // The area enclosed by the closed planar wire body (never negative).
    static bool GetWireArea(BODY* wire, double& area);
    // The point of the curve (a line segment, bound arc, polyline or 3D polyline) nearest pt and
    // its distance; false, outputs untouched, for other curves or a kernel error.
    static bool GetClosePtOnCurve(const CKAVOCurve* curve, const CKAVOPosition& pt,
                                  CKAVOPosition& closest, double& distance);
    // The closest points of two curves (p1 on c1, p2 on c2) and their distance.
    static bool GetTwoCurveClosePt(const CKAVOCurve* c1, const CKAVOCurve* c2, CKAVOPosition& p1,
                                   CKAVOPosition& p2, double& distance);
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
