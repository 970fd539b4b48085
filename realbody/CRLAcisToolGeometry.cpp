// The geometric routines of the kernel toolbox: arc projection, planar offsets, closest points,
// polygon triangulation, curve breaking and wire areas.
#include <algorithm>
#include <cmath>
#include <utility>

#include "KAVOGeoModelConfig.h"
#include "kernel/api_facet.h"
#include "kernel/api_offset_intersect.h"
#include "kernel/api_query.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/bounded_line.h"
#include "kernel/bs3_curve.h"
#include "kernel/plane.h"
#include "kernel/straight.h"
#include "primitives/KernelValues.h"
#include "realbody/CRLAcisTool.h"
#include "realbody/CRLGlobalMeshManager.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC;
using GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT;
using GeometryPrimitiveResource::ToSpa;
using GeometryPrimitiveResource::ToSpaUnit;

namespace {

// Owns a spline handle for the length of a scope.
struct SplineHolder {
    // Starts null and is assigned after construction, so the early returns in ProjArcToPlaneByDir
    // need no delete calls of their own.
    bs3_curve curve = nullptr;
    ~SplineHolder() { bs3_curve_delete(curve); }
};

// Installs a mesh manager and puts the one before it back on every way out.
class MeshManagerScope {
  public:
    explicit MeshManagerScope(MESH_MANAGER* mm) {
        // The manager in place is read before the new one is installed; in the other order the
        // destructor would put back the manager whose scope is ending.
        api_get_mesh_manager(m_before);
        api_set_mesh_manager(mm);
    }
    ~MeshManagerScope() { api_set_mesh_manager(m_before); }
    MeshManagerScope(const MeshManagerScope&) = delete;
    MeshManagerScope& operator=(const MeshManagerScope&) = delete;

  private:
    MESH_MANAGER* m_before = nullptr;
};

// Bulge of an edge walked from its start to its end, signed against the reference normal.
double EdgeBulge(EDGE* edge, const SPAposition& start, const SPAposition& end,
                 const SPAvector& normal) {
    const CURVE* g = edge->geometry();
    if (!g || g->type() != CURVE::ellipse_type) {
        return 0.0;
    }
    // The angle runs from start to end about the ellipse's own normal, and the bulge is the
    // tangent of its quarter. A quarter circle gives tan(22.5°), about 0.414, and a half circle
    // gives tan(45°) = 1.
    const ellipse& e = g->ellipse_equation();
    const double angle =
        angle_between(normalise(start - e.centre), normalise(end - e.centre), e.normal);
    const double bulge = std::tan(angle / 4.0);
    // Only the sign depends on the reference normal. A half circle gives 1 when its normal matches
    // the reference within the tolerance and -1 otherwise.
    return same_vector(e.normal, normal, KAVO::CKAVOGeoModelConfig::getabs()) ? bulge : -bulge;
}

// Appends the start points and bulges of the wire's edges (and of the wires chained after it)
// to the result; end receives the end of the last edge walked. True when a point was appended.
bool WalkOffsetWire(WIRE* wire, const SPAvector& normal, CRLAcisTool::CKAVOPolyline& result,
                    SPAposition& end) {
    bool any = false;
    for (WIRE* w = wire; w; w = w->next()) {
        COEDGE* first = w->coedge();
        for (COEDGE* c = first; c;) {
            EDGE* e = c->edge();
            if (e) {
                if (!e->geometry()) {
                    // An edge without geometry ends the walk of this wire only; points already
                    // added stay, and the outer loop goes on to the next chained wire.
                    break;
                }
                const SPAposition s = e->start_pos();
                end = e->end_pos();
                // Each vertex carries the bulge of the span that leaves it. The end of the last
                // edge is handed back in end instead of being added, because the caller must first
                // decide whether the wire closes.
                result.AddPoint(FromSpa(s), EdgeBulge(e, s, end, normal));
                any = true;
            }
            c = c->next();
            // The coedges of a closed wire form a ring, so coming back to the first one ends the
            // walk; without this test it would never stop.
            if (c == first) {
                break;
            }
        }
    }
    return any;
}

// Reads the curve without a null check, so callers must rule out null first, as GetTwoCurveClosePt
// does.
bool IsSegmentOrArc(const CRLAcisTool::CKAVOCurve* c) {
    return c->GetCurveType() == KAVO_CURVE_LINE_SEGMENT ||
           c->GetCurveType() == KAVO_CURVE_BOUND_ARC;
}

// The points where e is crossed by the other edges, farther than 1e-4 from both its ends.
std::vector<SPAposition> SplitPoints(
    std::size_t i, const std::vector<EDGE*>& edges,
    const std::vector<std::pair<bool, CRLAcisTool::CKAVOBoundingBox>>& boxes) {
    std::vector<SPAposition> pts;
    // An edge whose box could not be computed gets no split points and stays whole. The boxes run
    // parallel to the edges, so one index serves both.
    if (!boxes[i].first) {
        return pts;
    }
    const SPAposition s = edges[i]->start_pos();
    const SPAposition t = edges[i]->end_pos();
    for (std::size_t j = 0; j < edges.size(); ++j) {
        // The box test spares the costly curve intersection for pairs that cannot meet. Each pair
        // is met twice, once from either side, since each edge collects only its own split points.
        if (j == i || !boxes[j].first || !boxes[i].second.IsOverlap(boxes[j].second)) {
            continue;
        }
        curve_curve_int* ints = nullptr;
        if (!api_intersect_curves(edges[i], edges[j], TRUE, ints).ok()) {
            continue;
        }
        for (curve_curve_int* c = ints; c; c = c->next) {
            // Squared lengths are compared, so 1e-8 stands for a distance of 1e-4. A crossing
            // 0.00005 from an end gives 2.5e-9 and is dropped, which keeps curves that merely
            // share an end from being cut into slivers.
            if ((c->int_point - s).len_sq() > 1e-8 && (c->int_point - t).len_sq() > 1e-8) {
                pts.push_back(c->int_point);
            }
        }
        delete_curve_curve_ints(ints);
    }
    return pts;
}

// Splits the edge at the points in order along it; the pieces are appended (the edge first).
void SplitEdge(EDGE* edge, const std::vector<SPAposition>& pts, std::vector<EDGE*>& pieces) {
    std::vector<std::pair<double, SPAposition>> byParam;
    for (const SPAposition& p : pts) {
        // Parameters are all taken from the edge before its first split, so they share one scale
        // and can be sorted together.
        byParam.emplace_back(edge->param(p), p);
    }
    std::sort(byParam.begin(), byParam.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    EDGE* current = edge;
    // Every split continues on the second piece, so the points must come in rising parameter
    // order; otherwise a later point would lie on a piece already set aside. Points at 7 and 3 are
    // cut as 3 then 7, giving start to 3, 3 to 7 and 7 to end.
    for (const auto& tp : byParam) {
        ENTITY_LIST split;
        if (!api_split_curve(current, tp.second, split).ok() || split.count() < 2) {
            // A point that does not divide the current piece in two is passed over, and the next
            // point is tried on the same piece.
            continue;
        }
        pieces.push_back(static_cast<EDGE*>(split[0]));
        current = static_cast<EDGE*>(split[1]);
    }
    // The remainder is always appended, so an edge without split points comes out as its own
    // single piece and BreakCurves can delete everything through the piece list.
    pieces.push_back(current);
}

CRLAcisTool::CKAVOCurve* CurveOfPiece(EDGE* piece) {
    const SPAposition s = piece->start_pos();
    const SPAposition t = piece->end_pos();
    if (is_linear_edge(piece)) {
        return new CRLAcisTool::CKAVOLineSegment(FromSpa(s), FromSpa(t));
    }
    if (!is_elliptical_edge(piece)) {
        return nullptr;
    }
    const SPAposition m = piece->mid_pos();
    // Both distances must be short before an arc is dropped. The middle point saves an almost
    // closed arc: with ends 0.5 apart but the middle 10 away, it is kept.
    if ((s - t).len_sq() < 1.0 && (s - m).len_sq() < 1.0) {
        return nullptr;
    }
    // The cross product tells on which side of the chord the middle lies. For s (0,0), t (2,0) and
    // m (1,1) its z is positive, so the ends are swapped and the arc runs counter-clockwise seen
    // from +z. Arcs in a vertical plane have no z part here and keep their order.
    const SPAvector turn = normalise(t - s) * normalise(m - s);
    if (turn.z() > 0.0) {
        return new CRLAcisTool::CKAVOBoundArc(FromSpa(t), FromSpa(m), FromSpa(s), false);
    }
    return new CRLAcisTool::CKAVOBoundArc(FromSpa(s), FromSpa(m), FromSpa(t), false);
}

}  // namespace

bool CRLAcisTool::ProjArcToPlaneByDir(const CKAVOBoundArc* arc, const CKAVOVector& dir,
                                      const CKAVOPlane* plane, std::vector<CKAVOPosition>& out) {
    if (!arc || !plane || !arc->GetBoundArcImp()) {
        return false;
    }
    SplineHolder source;
    source.curve = make_bs3_curve(*arc->GetBoundArcImp());
    const straight along(ToSpa(arc->getCenter()), ToSpaUnit(dir));
    const ::plane onto(ToSpa(plane->GetPlanePosition()), ToSpaUnit(plane->GetPlaneNormal()));
    SplineHolder projected;
    projected.curve = bs3_curve_project(source.curve, onto, along);
    if (!projected.curve) {
        return false;
    }
    // A plane or arc of coordinates that are not finite projects onto no curve.
    const double length = bs3_curve_length(projected.curve);
    if (!std::isfinite(length)) {
        return false;
    }
    // The quotient is capped at 1e6 before the cast, because converting a double beyond the int
    // range is undefined. A length of 900 gives 30 and is raised to 50, 3000 gives 100, and 30000
    // gives 1000 and is cut to 500.
    const int n_steps = std::min(std::max(static_cast<int>(std::min(length / 30.0, 1e6)), 50), 500);
    const SPAinterval range = bs3_curve_range(projected.curve);
    const double step = range.length() / n_steps;
    for (int k = 0; k < n_steps; ++k) {
        out.push_back(FromSpa(bs3_curve_position(range.start_pt() + k * step, projected.curve)));
    }
    // The last point is evaluated at the exact end of the range, not at start plus n steps, where
    // rounding could miss it or step outside.
    out.push_back(FromSpa(bs3_curve_position(range.end_pt(), projected.curve)));
    return true;
}

bool CRLAcisTool::GetOffsetPolyline(double distance, CKAVOPolyline& result,
                                    const CKAVOPolyline& source) {
    if (source.GetPoints().size() < 2) {
        return false;
    }
    // The source is read after this clearing, so result must not be the same object as source.
    result.Clearup();
    result.SetNormal(source.GetNormal());
    BODY* wire = CreateWireByPolyline(&source);
    if (!wire) {
        return false;
    }
    // This one normal both orients the offset and signs the bulges, which keeps the side and the
    // arc directions consistent.
    const SPAunit_vector normal = normalise(ToSpa(source.GetNormal()));
    wire_offset_options opts;
    opts.set_distance(distance);
    opts.set_gap_type(1);
    opts.set_plane_normal(normal);
    BODY* offset = nullptr;
    const outcome made = api_offset_planar_wire(wire, &opts, offset);
    // A call that succeeds but yields no body counts as a failure too.
    if (!made.ok() || !offset) {
        find_err_mess(made.error_number());
        DeleteEntity(offset);
        DeleteEntity(wire);
        result.Clearup();
        return false;
    }
    ENTITY_LIST wires;
    api_get_wires(offset, wires);
    for (int i = 0; i < wires.count(); ++i) {
        SPAposition end;
        if (!WalkOffsetWire(static_cast<WIRE*>(wires[i]), normal, result, end)) {
            continue;
        }
        // A wire that returns to its first point gets the closed flag in place of a repeated
        // vertex: an offset square has four points. An open wire needs its end added, so two spans
        // give three points, the last with bulge 0 because no span leaves it.
        if ((end - ToSpa(result.GetPointAt(0))).len() < KAVO::CKAVOGeoModelConfig::getabs()) {
            result.SetClosedFlag(true);
        } else {
            result.AddPoint(FromSpa(end), 0.0);
        }
        // Stops at the first wire that gave points; going on would append a second outline to the
        // same polyline.
        break;
    }
    DeleteEntity(offset);
    DeleteEntity(wire);
    if (result.GetPoints().size() < 2) {
        result.Clearup();
        return false;
    }
    return true;
}

CRLAcisTool::CKAVOPosition CRLAcisTool::GetClosePtOnSegmentToLine(const CKAVOLineSegment* segment,
                                                                  const CKAVOPosition& linePt,
                                                                  const CKAVOVector& lineDir) {
    if (!segment) {
        return CKAVOPosition::OriginPt;
    }
    const bounded_line line(ToSpa(segment->GetBeginPoint()), ToSpa(segment->GetEndPoint()));
    const pick_ray ray(ToSpa(linePt), normalise(ToSpa(lineDir)));
    // The parameter found on the unbounded line is clamped to the segment. With a range of 0 to
    // 10, a value of 12 becomes 10, the end point, and -3 becomes 0, the begin point.
    const double t = std::min(std::max(line.eval_t(ray), line.start_param()), line.end_param());
    return FromSpa(line.eval_position(t));
}

bool CRLAcisTool::TriangulatePolygon(const std::vector<CKAVOPosition>& polygon,
                                     std::vector<CKAVOPosition>* nodes,
                                     std::vector<std::vector<std::pair<int, bool>>>* faces) {
    if (!nodes || !faces) {
        return false;
    }
    BODY* body = CreateWireByPoints(polygon, true);
    if (!body) {
        return false;
    }
    if (!CoverWire(body, nullptr)) {
        DeleteEntity(body);
        return false;
    }
    bool faceted = false;
    {
        CRLGlobalMeshManager manager(nodes, faces);
        // Declared after the manager, so it is destroyed first: the previous manager is back in
        // place before this one goes out of existence.
        const MeshManagerScope scope(&manager);
        faceted = api_facet_entity(body).ok() == TRUE;
        // Runs whether or not the faceting succeeded, while the manager is still installed and the
        // body still exists.
        api_delete_entity_facets(body);
    }
    DeleteEntity(body);
    return faceted && !faces->empty();
}

void CRLAcisTool::BreakCurves(const std::vector<CKAVOCurve*>& curves,
                              std::vector<CKAVOCurve*>& out) {
    std::vector<EDGE*> edges;
    for (const CKAVOCurve* c : curves) {
        EDGE* e = c ? CreateEdgeByCurve(c) : nullptr;
        if (e) {
            edges.push_back(e);
        }
    }
    // The flag records whether the box could be computed; SplitPoints ignores edges where it is
    // false.
    std::vector<std::pair<bool, CKAVOBoundingBox>> boxes(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        boxes[i].first = AddEntityBox(boxes[i].second, edges[i]);
    }
    // All crossings are gathered before the first edge is cut, because splitting changes the edges
    // that SplitPoints intersects and indexes.
    std::vector<std::vector<SPAposition>> splits(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        splits[i] = SplitPoints(i, edges, boxes);
    }
    std::vector<EDGE*> pieces;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        SplitEdge(edges[i], splits[i], pieces);
    }
    for (EDGE* piece : pieces) {
        CKAVOCurve* c = CurveOfPiece(piece);
        if (c) {
            out.push_back(c);
        }
        // Pieces that gave no curve are deleted as well. The input curves are only read and remain
        // the caller's.
        DeleteEntity(piece);
    }
}

bool CRLAcisTool::GetWireArea(BODY* wire, double& area) {
    double a = 0.0;
    const outcome r = api_wire_area(wire, a);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    // Written only after success, so a failed call leaves the caller's value as it was.
    area = a;
    return true;
}

bool CRLAcisTool::GetClosePtOnCurve(const CKAVOCurve* curve, const CKAVOPosition& pt,
                                    CKAVOPosition& closest, double& distance) {
    BODY* body = CreateWireBodyByCurve(curve);
    if (!body) {
        return false;
    }
    // Local results keep the caller's outputs untouched when the distance call fails.
    SPAposition near;
    double d = 0.0;
    const outcome r = api_entity_point_distance(body, ToSpa(pt), near, d);
    DeleteEntity(body);
    if (!r.ok()) {
        return false;
    }
    closest = FromSpa(near);
    distance = d;
    return true;
}

bool CRLAcisTool::GetTwoCurveClosePt(const CKAVOCurve* c1, const CKAVOCurve* c2, CKAVOPosition& p1,
                                     CKAVOPosition& p2, double& distance) {
    if (!c1 || !c2) {
        return false;
    }
    // Free edges are used only if both curves allow it; one polyline sends both through wire
    // bodies. A full circle therefore works against a segment or an arc, but against a polyline it
    // has no wire body and the result is false.
    const bool asEdges = IsSegmentOrArc(c1) && IsSegmentOrArc(c2);
    auto convert = [asEdges](const CKAVOCurve* c) -> ENTITY* {
        return asEdges ? static_cast<ENTITY*>(CreateEdgeByCurve(c))
                       : static_cast<ENTITY*>(CreateWireBodyByCurve(c));
    };
    ENTITY* first = convert(c1);
    if (!first) {
        return false;
    }
    ENTITY* second = convert(c2);
    if (!second) {
        DeleteEntity(first);
        return false;
    }
    // The argument order is easy to mix up: the point on the second entity comes before the
    // entities and the point on the first comes last, hence p2 before p1.
    const bool ok = GetEntityDistance(distance, p2, first, second, p1);
    DeleteEntity(first);
    DeleteEntity(second);
    return ok;
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
