// The body-side routines of the kernel toolbox: conversions between the library's geometry and
// kernel entities, and thin wrappers of the kernel calls the solid handle uses.
#include "realbody/CRLAcisTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "KAVOCurveType.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOPolyline3D.h"
#include "kernel/SPAbox.h"
#include "kernel/api_boolean.h"
#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_query.h"
#include "kernel/api_save_restore.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/bounded_arc.h"
#include "kernel/law.h"
#include "kernel/surface.h"
#include "kernel/tolerance.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::ToSpa;
using GeometryPrimitiveResource::ToSpaUnit;

namespace {

// Edges shorter than this give no curve.
constexpr double kMinEdgeLength = 0.001;
// Sampling of curved edges: one point per this length, within the bounds below.
constexpr double kSampleSpacing = 30.0;
constexpr int kMinSamples = 50;
constexpr int kMaxSamples = 500;
// How far the law face reaches beyond the parameter box.
constexpr double kLawMargin = 0.1;
// The rectangle of a plane cut covers this much of the body box across the plane.
constexpr double kRectScale = 2.4;
constexpr double kHalfPi = 1.57079632679489661923;
// Depth of the half-space block.
constexpr double kBlockDepth = 1e7;

void AppendNumber(std::string& text, double value) {
    char buf[400];
    // to_chars ignores the locale and writes a point as decimal mark, which matters because the
    // law text separates vector components with commas. The largest double takes 309 digits, a
    // sign, a point and 10 decimals, 321 characters, so the buffer holds any finite value.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 10);
    if (res.ec == std::errc()) {
        text.append(buf, res.ptr);
    } else {
        text.append("nan");  // unreachable for finite doubles; the parser refuses it
    }
}

void AppendVec(std::string& text, const SPAvector& v) {
    text.append("vec(");
    AppendNumber(text, v.x());
    text.push_back(',');
    AppendNumber(text, v.y());
    text.push_back(',');
    AppendNumber(text, v.z());
    text.push_back(')');
}

// The top-level body the entity belongs to, or null.
BODY* OwningBody(ENTITY* entity) {
    ENTITY* owner = nullptr;
    // Asks the kernel for the topmost owner; an entity that hangs under no body gives null, which
    // callers then treat as having no transform.
    if (!entity || !api_get_owner(entity, owner).ok()) {
        return nullptr;
    }
    return is_BODY(owner) ? static_cast<BODY*>(owner) : nullptr;
}

const TRANSFORM* BodyTransform(const BODY* body) {
    return body ? body->transform() : nullptr;
}

// The edges of a wire in the order the wire runs, each with whether the wire runs against it.
std::vector<std::pair<EDGE*, bool>> WireEdges(WIRE* wire) {
    std::vector<std::pair<EDGE*, bool>> out;
    COEDGE* first = wire ? wire->coedge() : nullptr;
    // Covers both shapes of wire: an open one ends at a null next, a closed one when next leads
    // back to the first coedge. Without the second test a closed wire would loop forever.
    for (COEDGE* c = first; c; c = c->next()) {
        out.emplace_back(c->edge(), c->sense() == TRUE);
        if (c->next() == first) {
            break;
        }
    }
    return out;
}

void ApplyBodyTransform(GeometryPrimitiveResource::CKAVOCurve* curve, const BODY* body) {
    // Edge geometry is stored in the body's own space, so a curve read from it must be moved by
    // the body's transform to reach world space. A body without a transform needs no move.
    if (const TRANSFORM* t = BodyTransform(body)) {
        curve->TransformBy(FromSpa(t->transform()));
    }
}

}  // namespace

// ---- Entities, copies and transforms ----

void CRLAcisTool::DeleteEntity(ENTITY* entity) {
    if (entity) {
        api_del_entity(entity);
    }
}

bool CRLAcisTool::CopyBody(BODY*& out, BODY* in) {
    // The input pointer was taken by value, so clearing out first does no harm even when both
    // arguments name the same variable. On failure out stays null.
    out = nullptr;
    if (!in) {
        return false;
    }
    BODY* copy = nullptr;
    if (!api_copy_body(in, copy).ok()) {
        DeleteEntity(copy);
        return false;
    }
    out = copy;
    return copy != nullptr;
}

void CRLAcisTool::SetFileInfo() {
    FileInfo info;
    info.set_product_id("Quillon1.0");
    info.set_units(1.0);
    // The settings are kept by the kernel and not passed to the save call, so a save routine has
    // to call this before it writes.
    api_set_file_info(FileId | FileUnits, info);
}

bool CRLAcisTool::TransformEntity(ENTITY* entity, const CKAVOTransf& transf) {
    return TransformEntity(entity, ToSpa(transf));
}

bool CRLAcisTool::TransformEntity(ENTITY* entity, const SPAtransf& transf) {
    return entity && api_transform_entity(entity, transf).ok();
}

SPAtransf CRLAcisTool::GetEntityTransf(const TRANSFORM* transform) {
    // A null transform means the entity stands where it was modelled. Returning the identity lets
    // callers multiply by the result without a test of their own.
    static const SPAtransf identity =
        coordinate_transf(SPAposition(0, 0, 0), SPAunit_vector(1, 0, 0), SPAunit_vector(0, 1, 0));
    return transform ? transform->transform() : identity;
}

// ---- Wires, edges and faces from the library's geometry ----

BODY* CRLAcisTool::CreateWireByPoints(const std::vector<CKAVOPosition>& points, bool closed) {
    const std::size_t n = points.size();
    // A closed wire needs three points, since two would give the same line there and back.
    if (n < (closed ? 3u : 2u)) {
        return nullptr;
    }
    const std::size_t spans = closed ? n : n - 1;
    std::vector<EDGE*> edges;
    edges.reserve(spans);
    for (std::size_t i = 0; i < spans; ++i) {
        EDGE* e = nullptr;
        // The modulo matters for the last span of a closed wire: with 4 points there are 4 spans
        // and the last joins point 3 to point 0. Open, there are 3 spans and the index never
        // wraps. A span for which the kernel makes no edge is left out.
        api_mk_ed_line(ToSpa(points[i]), ToSpa(points[(i + 1) % n]), e);
        if (e) {
            edges.push_back(e);
        }
    }
    if (edges.empty()) {
        return nullptr;
    }
    BODY* wire = nullptr;
    const outcome r = api_make_ewire(static_cast<int>(edges.size()), edges.data(), wire);
    if (!r.ok() || !wire) {
        find_err_mess(r.error_number());
        // Without a wire to own them, the edges are still loose entities and have to be deleted
        // one by one.
        for (EDGE* e : edges) {
            DeleteEntity(e);
        }
        return nullptr;
    }
    return wire;
}

BODY* CRLAcisTool::CreateWireByPolyline(const CKAVOPolyline* polyline) {
    if (!polyline || polyline->CountOfPoint() < 2) {
        return nullptr;
    }
    const std::vector<CKAVOPosition>& pts = polyline->GetPoints();
    const std::vector<double>& bulges = polyline->GetBulges();
    std::vector<SPAposition> kpts;
    std::vector<double> kbulges;
    kpts.reserve(pts.size() + 1);
    kbulges.reserve(pts.size() + 1);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        kpts.push_back(ToSpa(pts[i]));
        // A point without a bulge entry starts a straight span.
        kbulges.push_back(i < bulges.size() ? bulges[i] : 0.0);
    }
    if (polyline->GetClosedFlag()) {
        // The kernel takes closure as a repeated first point. The bulge of the last original point
        // then shapes the closing span, and the added 0.0 just keeps both arrays the same length,
        // as no span starts at the final point.
        kpts.push_back(kpts.front());
        kbulges.push_back(0.0);
    }
    const SPAunit_vector normal = normalise(ToSpa(polyline->GetNormal()));
    BODY* wire = nullptr;
    const outcome r = api_make_kwire(nullptr, normal, static_cast<int>(kpts.size()), kpts.data(),
                                     kbulges.data(), wire);
    if (!r.ok() || !wire) {
        find_err_mess(r.error_number());
        DeleteEntity(wire);
        return nullptr;
    }
    return wire;
}

EDGE* CRLAcisTool::CreateEdgeByCurve(const CKAVOCurve* curve) {
    if (!curve) {
        return nullptr;
    }
    // Segments and bounded arcs are the two curves that fit in a single edge; others return null.
    // The new edge has no owner, so the caller must put it in a wire or delete it.
    if (const CKAVOLineSegment* seg = CKAVOLineSegment::cast(curve)) {
        EDGE* e = nullptr;
        api_curve_line(ToSpa(seg->GetBeginPoint()), ToSpa(seg->GetEndPoint()), e);
        return e;
    }
    if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve)) {
        const bounded_arc* k = arc->GetBoundArcImp();
        return k ? k->make_edge() : nullptr;
    }
    return nullptr;
}

BODY* CRLAcisTool::CreateWireBodyByCurve(const CKAVOCurve* curve) {
    if (!curve) {
        return nullptr;
    }
    // Chooses the builder by the curve's type code: single-edge curves go through an edge list,
    // polylines keep their bulges, and 3D polylines become an open chain of straight edges.
    switch (curve->GetCurveType()) {
        case GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT:
        case GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC: {
            EDGE* edge = CreateEdgeByCurve(curve);
            if (!edge) {
                return nullptr;
            }
            ENTITY_LIST edges;
            edges.add(edge);
            BODY* wire = nullptr;
            const outcome r = create_wire_from_edge_list(edges, wire);
            if (!r.ok()) {
                find_err_mess(r.error_number());
                // Ownership must be read before the wire is deleted. If the wire had already taken
                // the edge, deleting the wire takes the edge too, and touching it afterwards would
                // be a second delete.
                const bool taken = edge->owner() != nullptr;
                DeleteEntity(wire);
                if (!taken) {
                    DeleteEntity(edge);
                }
                return nullptr;
            }
            if (!wire) {
                // The call succeeded without a wire, so the edge is still loose and would
                // otherwise stay behind.
                DeleteEntity(edge);
            }
            return wire;
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE:
            return CreateWireByPolyline(CKAVOPolyline::cast(curve));
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE3D: {
            const CKAVOPolyline3D* poly = CKAVOPolyline3D::cast(curve);
            return poly ? CreateWireByPoints(poly->GetPoints(), false) : nullptr;
        }
        default:
            return nullptr;
    }
}

// Builds the text of a planar law that maps (u, v) to p0 + su*(u-uMin)*x + sv*(v-vMin)*y, with p0
// the first point and x the direction to the second. Fewer than three points give an empty string,
// which CreateLawFace takes as a failure.
std::string CRLAcisTool::LawText(double uMin, double uMax, double vMin, double vMax,
                                 const SGeoFace& face) {
    const std::vector<CKAVOPosition>& pts = face.points;
    if (pts.size() < 3) {
        return std::string();
    }
    const SPAposition p0 = ToSpa(pts.front());
    const SPAunit_vector x = normalise(ToSpa(pts[1]) - p0);
    const SPAunit_vector d = normalise(ToSpa(pts.back()) - p0);
    const SPAvector n = x * d;
    // Turning x by a quarter about x cross d gives the in-plane axis on the side of the last
    // point, even when the corner is not square. With x = (1,0,0) and d = (0.6,0.8,0), n points
    // along +z and y is (0,1,0).
    const SPAunit_vector y = normalise(x * rotate_transf(kHalfPi, n));
    const SPAtransf toLocal = coordinate_transf(p0, x, y).inverse();
    SPAbox box;
    for (const CKAVOPosition& p : pts) {
        // In local coordinates p0 is the origin, so the box gives the extent of the outline along
        // x and y.
        box |= SPAbox(ToSpa(p) * toLocal);
    }
    // Length per unit of parameter: an outline 200 wide over u from 0.5 to 2.5 gives su = 100, so
    // u = 0.5 lands on p0 and u = 2.5 lies 200 along x. The ranges must not be zero;
    // CreateFaceBySGeoFace checks them first.
    const double su = (box.high().x() - box.low().x()) / (uMax - uMin);
    const double sv = (box.high().y() - box.low().y()) / (vMax - vMin);

    std::string text;
    text.reserve(256);
    AppendVec(text, p0 - SPAposition(0, 0, 0));
    text.push_back('+');
    AppendNumber(text, su);
    text.append("*(u-");
    AppendNumber(text, uMin);
    text.append(")*");
    AppendVec(text, x);
    text.push_back('+');
    AppendNumber(text, sv);
    text.append("*(v-");
    AppendNumber(text, vMin);
    text.append(")*");
    AppendVec(text, y);
    return text;
}

FACE* CRLAcisTool::CreateLawFace(double uMin, double uMax, double vMin, double vMax,
                                 const SGeoFace& face) {
    const std::string text = LawText(uMin, uMax, vMin, vMax, face);
    if (text.empty()) {
        return nullptr;
    }
    law* l = nullptr;
    api_str_to_law(text.c_str(), &l);
    if (!l) {
        return nullptr;
    }
    FACE* made = nullptr;
    // The margin makes the face slightly larger than the parameter box, so that the outline
    // doesn't run exactly along the border of its surface.
    api_face_law(l, uMin - kLawMargin, uMax + kLawMargin, vMin - kLawMargin, vMax + kLawMargin,
                 made);
    // Laws are reference counted: remove gives up this function's reference and must be called
    // whether or not a face was made.
    l->remove();
    return made;
}

bool CRLAcisTool::CoverWire(BODY* wire, FACE* lawFace) {
    if (!wire) {
        return false;
    }
    // Without a law face a null surface is passed, which leaves the kernel to find a surface that
    // fits the wire.
    const surface surf = lawFace ? surface(lawFace) : null_surface();
    if (lawFace && surf.is_null()) {
        return false;
    }
    ENTITY_LIST faces;
    // The cover puts its faces on the wire's own body, so the faces list is not needed afterwards
    // and the caller goes on with the same BODY pointer.
    const outcome r = api_cover_wires(wire, surf, faces);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    return true;
}

BODY* CRLAcisTool::CreateFaceBySGeoFace(const SGeoFace& face) {
    if (face.points.size() <= 2) {
        return nullptr;
    }
    BODY* wire = CreateWireByPoints(face.points, true);
    if (!wire) {
        return nullptr;
    }
    const double resabs = CKAVOGeoModelConfig::getabs();
    FACE* lawFace = nullptr;
    // The parameter ranges must exceed the tolerance because LawText divides by them. If the test
    // or the law fails, lawFace stays null and the wire is covered without a given surface.
    if (face.hasUV && face.uMax - face.uMin > resabs && face.vMax - face.vMin > resabs) {
        lawFace = CreateLawFace(face.uMin, face.uMax, face.vMin, face.vMax, face);
    }
    const bool covered = CoverWire(wire, lawFace);
    // The law face just lends its surface to the cover, so it is deleted after success and failure
    // alike, and before the early return. DeleteEntity accepts null.
    DeleteEntity(lawFace);
    if (!covered) {
        DeleteEntity(wire);
        return nullptr;
    }
    return wire;
}

BODY* CRLAcisTool::StitchBodies(ENTITY_LIST& sheets) {
    tolerant_stitch_options opts;
    opts.set_max_stitch_tol(0.01);
    opts.set_stch_coincident_face_handling_mode(2);
    ENTITY_LIST output;
    ENTITY_LIST made;
    const outcome r = api_stitch(sheets, output, made, &opts);
    // After a failed stitch the list is left as it was, so the sheets remain the caller's to
    // delete.
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return nullptr;
    }
    // The stitch consumed the listed sheets: drop the dangling entries so that a caller that
    // deletes its list after a failure deletes nothing twice.
    sheets.clear();
    if (output.count() == 0) {
        return nullptr;
    }
    // Every piece goes into the first body (solids stay first), so nothing stitched is lost.
    BODY* result = static_cast<BODY*>(output[0]);
    for (int i = 1; i < output.count(); ++i) {
        const outcome c = api_combine_body(static_cast<BODY*>(output[i]), result);
        if (!c.ok()) {
            find_err_mess(c.error_number());
            // Pieces before i are already part of result. Piece i and those after it are still
            // separate bodies, so they are deleted individually and then result is.
            for (int j = i; j < output.count(); ++j) {
                DeleteEntity(output[j]);
            }
            DeleteEntity(result);
            return nullptr;
        }
    }
    return result;
}

// ---- Kernel results back into the library's curves and shells ----

CRLAcisTool::CKAVOCurve* CRLAcisTool::CreateCurveByEdge(EDGE* edge) {
    // Picks the simplest curve that represents the edge: a segment for a line, an arc for an open
    // circular edge, and a sampled 3D polyline for the rest. The result is in the body's own space
    // and belongs to the caller.
    if (!edge || !edge->geometry() || edge->length() < kMinEdgeLength) {
        return nullptr;
    }
    const CURVE* geom = edge->geometry();
    const SPAposition start = edge->start_pos();
    const SPAposition end = edge->end_pos();
    if (geom->type() == CURVE::straight_type) {
        return new CKAVOLineSegment(FromSpa(start), FromSpa(end));
    }
    // A radius ratio of 1 marks a circle. A full circle has equal ends, and three points of which
    // two coincide define no arc, so it falls through to sampling, as a true ellipse does.
    if (geom->type() == CURVE::ellipse_type &&
        std::fabs(geom->ellipse_equation().radius_ratio - 1.0) < CKAVOGeoModelConfig::getabs() &&
        !same_point(start, end, SPAresabs)) {
        // The middle parameter gives a point on the arc itself, which tells the short way round
        // from the long way between the same two ends.
        const SPAposition mid = edge->eval_position((edge->start_param() + edge->end_param()) / 2);
        return new CKAVOBoundArc(FromSpa(start), FromSpa(mid), FromSpa(end), false);
    }
    std::vector<CKAVOPosition> points;
    SampleEdge(points, edge);
    if (points.size() <= 1) {
        return nullptr;
    }
    auto* poly = new CKAVOPolyline3D();
    poly->SetPointVec(points);
    return poly;
}

void CRLAcisTool::SampleEdge(std::vector<CKAVOPosition>& points, EDGE* edge) {
    if (!edge || !edge->geometry()) {
        return;
    }
    if (edge->geometry()->type() == CURVE::straight_type) {
        points.push_back(FromSpa(edge->start_pos()));
        points.push_back(FromSpa(edge->end_pos()));
        return;
    }
    const double length = edge->length();
    const double wanted = std::isfinite(length) ? length / kSampleSpacing : 0.0;
    // Yields the number of intervals, one less than the number of points. A length of 600 asks for
    // 20 and gets 50, 3000 gets 100, and 30000 asks for 1000 and gets 500. The cap at 1e6 keeps
    // the cast to int within range, and an infinite or NaN length falls back to the minimum.
    const int n = std::clamp(static_cast<int>(std::min(wanted, 1e6)), kMinSamples, kMaxSamples);
    const double t0 = edge->start_param();
    const double step = (edge->end_param() - t0) / n;
    points.push_back(FromSpa(edge->start_pos()));
    for (int k = 1; k < n; ++k) {
        points.push_back(FromSpa(edge->eval_position(t0 + k * step)));
    }
    // The end point is taken from the edge and not from the stepped parameter, so rounding can't
    // open a gap to the next edge.
    points.push_back(FromSpa(edge->end_pos()));
}

// Turns what is left of a wire body back into curves of the source's kind. The source supplies
// only the type and, for a polyline, the normal; the geometry comes from the body. New curves are
// appended in world space and belong to the caller.
bool CRLAcisTool::CreateCurvesByBody(const CKAVOCurve* source, std::vector<CKAVOCurve*>& out,
                                     BODY* body) {
    if (!source || !body) {
        return false;
    }
    const std::size_t before = out.size();
    switch (source->GetCurveType()) {
        case GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT:
        case GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC: {
            ENTITY_LIST edges;
            api_get_edges(body, edges);
            for (int i = 0; i < edges.count(); ++i) {
                CKAVOCurve* c = CreateCurveByEdge(static_cast<EDGE*>(edges[i]));
                if (c) {
                    ApplyBodyTransform(c, body);
                    out.push_back(c);
                }
            }
            break;
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE: {
            const CKAVOPolyline* src = CKAVOPolyline::cast(source);
            if (!src) {
                return false;  // a host's own class reporting the polyline's code
            }
            // GetEdgeBulge compares this normal with the unit normal of an arc, so it must have
            // unit length.
            const CKAVOVector normal = FromSpa(SPAvector(normalise(ToSpa(src->GetNormal()))));
            ENTITY_LIST wires;
            api_get_wires(body, wires);
            // A cut can break one polyline into several wires; each becomes a curve of its own.
            for (int w = 0; w < wires.count(); ++w) {
                auto poly = std::make_unique<CKAVOPolyline>();
                poly->SetNormal(normal);
                CKAVOPosition last;
                bool any = false;
                for (const auto& [edge, reversed] : WireEdges(static_cast<WIRE*>(wires[w]))) {
                    CKAVOPosition start;
                    CKAVOPosition end;
                    double bulge = 0.0;
                    if (!GetEdgeBulge(end, bulge, start, edge, normal)) {
                        continue;
                    }
                    // Follow the wire: an edge it runs against is read backwards.
                    if (reversed) {
                        std::swap(start, end);
                        // Walking an arc the other way mirrors its side, so the bulge changes
                        // sign: a half circle of bulge 1 read backwards has bulge -1 between the
                        // swapped ends.
                        bulge = -bulge;
                    }
                    // Each edge adds just its start, because its end is the start of the next. The
                    // last end is added after the loop, so three edges give four points.
                    poly->AddPoint(start, bulge);
                    last = end;
                    any = true;
                }
                if (any) {
                    poly->AddPoint(last, 0.0);
                }
                if (poly->CountOfPoint() > 1) {
                    // Transforming the finished polyline moves points and normal together, which
                    // is why the bulges were worked out beforehand against the untransformed
                    // normal.
                    ApplyBodyTransform(poly.get(), body);
                    out.push_back(poly.release());
                }
            }
            break;
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE3D: {
            ENTITY_LIST wires;
            api_get_wires(body, wires);
            for (int w = 0; w < wires.count(); ++w) {
                auto poly = std::make_unique<CKAVOPolyline3D>();
                SPAposition last;
                bool any = false;
                for (const auto& [edge, reversed] : WireEdges(static_cast<WIRE*>(wires[w]))) {
                    const SPAposition s = reversed ? edge->end_pos() : edge->start_pos();
                    // The sense of the coedge decides which end comes first. Curved edges
                    // contribute just their ends, because this curve type is built from straight
                    // spans.
                    last = reversed ? edge->start_pos() : edge->end_pos();
                    poly->AddPoint(FromSpa(s));
                    any = true;
                }
                if (any) {
                    poly->AddPoint(FromSpa(last));
                }
                if (poly->CountOfPoint() > 1) {
                    ApplyBodyTransform(poly.get(), body);
                    out.push_back(poly.release());
                }
            }
            break;
        }
        default:
            return false;
    }
    // Compares with the size on entry, so curves the caller already had in the list don't count as
    // a result.
    return out.size() > before;
}

// Gives the edge's ends in its own direction and the bulge of the span between them. An edge
// without geometry returns false with the outputs unchanged; anything other than an ellipse or
// circle gets bulge 0, that is, a straight span.
bool CRLAcisTool::GetEdgeBulge(CKAVOPosition& end, double& bulge, CKAVOPosition& start, EDGE* edge,
                               const CKAVOVector& refNormal) {
    if (!edge || !edge->geometry()) {
        return false;
    }
    const SPAposition s = edge->start_pos();
    const SPAposition e = edge->end_pos();
    start = FromSpa(s);
    end = FromSpa(e);
    bulge = 0.0;
    if (edge->geometry()->type() == CURVE::ellipse_type) {
        const ellipse& ell = edge->geometry()->ellipse_equation();
        const SPAvector m = ell.normal;
        const double angle = angle_between(normalise(s - ell.centre), normalise(e - ell.centre), m);
        // A bulge is the tangent of a quarter of the arc's angle. A quarter circle gives tan(22.5
        // degrees), about 0.414, and a half circle gives 1.
        bulge = std::tan(angle / 4);
        // The angle was measured about the arc's own normal. Seen from the opposite reference
        // normal the arc turns the other way, hence the change of sign.
        if (!same_vector(m, ToSpa(refNormal), CKAVOGeoModelConfig::getabs())) {
            bulge = -bulge;
        }
    }
    return true;
}

void CRLAcisTool::AppendFaceMeshes(BODY* body, const SPAtransf& t, CKAVOShell& shell) {
    if (!body) {
        return;
    }
    ENTITY_LIST faces;
    api_get_faces(body, faces);
    // A mirroring transform turns the facets inside out unless their corners are reversed.
    const bool mirrored = t.linear().determinant() < 0.0;
    for (int f = 0; f < faces.count(); ++f) {
        INDEXED_MESH* mesh = nullptr;
        // Reads the mesh that an earlier faceting attached to the face, so the body has to be
        // faceted first, as FacetBodyToShell does. Faces without a mesh are skipped.
        af_query(faces[f], IDX_MESH_APP, IDX_MESH_ID, mesh);
        if (!mesh) {
            continue;
        }
        // Mesh indices start at 0 for each face, while the shell numbers its points across all
        // faces. The base must be taken before this face's points are added.
        const int base = static_cast<int>(shell.GetPoints().size());
        for (int i = 0; i < mesh->get_num_vertex(); ++i) {
            shell.AddPts(FromSpa(mesh->get_position(i) * t));
        }
        for (int p = 0; p < mesh->get_num_polygon(); ++p) {
            const int corners = mesh->get_num_polynode(p);
            // A shell face is stored as its corner count followed by that many point indices. With
            // a base of 4, the triangle 0, 1, 2 is stored as 3, 4, 5, 6, and under a mirroring
            // transform as 3, 6, 5, 4.
            shell.AddFaceIndex(corners);
            for (int k = 0; k < corners; ++k) {
                const int corner = mirrored ? corners - 1 - k : k;
                shell.AddFaceIndex(base + mesh->get_polynode_index(p, corner));
            }
        }
    }
}

void CRLAcisTool::FacetBodyToShell(BODY* body, CKAVOShell& shell) {
    if (!body) {
        return;
    }
    facet_options_precise opts;
    opts.set_normal_tolerance(6.0);
    opts.set_polygon_type(3);
    // The steps depend on each other: faceting attaches the meshes, AppendFaceMeshes copies them
    // into the shell with the body's transform applied, and the facets are then removed so they
    // don't stay on the body.
    api_facet_entity(body, &opts);
    AppendFaceMeshes(body, GetEntityTransf(body->transform()), shell);
    api_delete_entity_facets(body, TRUE);
}

// ---- Booleans, boxes, vertices, distances and cuts ----

bool CRLAcisTool::BooleanBodies(BODY* blank, BODY* tool, int type) {
    if (!blank || !tool) {
        return false;
    }
    BODY* result = nullptr;
    // The tool body is kept and the blank is changed in place, so the caller's blank pointer
    // carries the result and the tool can be used again.
    const outcome r = api_boolean(tool, blank, type, NDBOOL_KEEP_TOOL, result);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    return true;
}

bool CRLAcisTool::AddEntityBox(CKAVOBoundingBox& box, ENTITY* entity) {
    if (!entity) {
        return false;
    }
    ENTITY_LIST list;
    list.add(entity);
    SPAposition low;
    SPAposition high;
    if (!api_get_entity_box(list, nullptr, low, high, 0).ok()) {
        return false;
    }
    // Adding both corners enlarges whatever the box already holds, so several entities can be
    // gathered in one box by repeated calls.
    box.AddPosition(FromSpa(low));
    box.AddPosition(FromSpa(high));
    return true;
}

bool CRLAcisTool::GetEntityVertices(ENTITY* entity, std::vector<CKAVOPosition>& points) {
    if (!entity) {
        return false;
    }
    ENTITY_LIST vertices;
    if (!api_get_vertices(entity, vertices).ok()) {
        return false;
    }
    // Vertex coordinates are in the space of the owning body, even when the entity asked about is
    // a single face or edge. The transform is therefore looked up on the top-level body.
    const SPAtransf t = GetEntityTransf(BodyTransform(OwningBody(entity)));
    for (int i = 0; i < vertices.count(); ++i) {
        const APOINT* p = static_cast<VERTEX*>(vertices[i])->geometry();
        if (p) {
            points.push_back(FromSpa(p->coords() * t));
        }
    }
    return true;
}

bool CRLAcisTool::BodyTo2D(BODY* body) {
    return body && api_body_to_2d(body).ok();
}

// Makes a rectangular wire in the plane through root perpendicular to dir, large enough to reach
// past the given box on every side. The wire argument is set only on success, and the new body
// then belongs to the caller.
bool CRLAcisTool::CreateRectWire(const CKAVOPosition& low, const CKAVOPosition& high,
                                 const CKAVOPosition& root, const CKAVOUnitVector& dir,
                                 BODY*& wire) {
    SPAunit_vector x;
    SPAunit_vector y;
    // Any pair of axes perpendicular to dir will do, since the rectangle is sized from the box in
    // these same axes.
    compute_axes_from_z(ToSpaUnit(dir), x, y);
    const SPAtransf toWorld = coordinate_transf(ToSpa(root), x, y);
    SPAbox box(ToSpa(low), ToSpa(high));
    if (box.empty()) {
        return false;
    }
    box *= toWorld.inverse();
    const SPAposition mid = box.mid();
    // Half the scaled width on each side of the middle: a box from 0 to 10 has its middle at 5 and
    // hx = 12, so the rectangle runs from -7 to 17.
    const double hx = (box.high().x() - box.low().x()) * kRectScale / 2;
    const double hy = (box.high().y() - box.low().y()) * kRectScale / 2;
    const double lx = mid.x() - hx;
    const double ux = mid.x() + hx;
    const double ly = mid.y() - hy;
    const double uy = mid.y() + hy;
    // Local z is 0 for each corner, which puts the rectangle in the plane through root whatever
    // the height of the box. The first corner is repeated to close the wire.
    const SPAposition pts[5] = {SPAposition(lx, ly, 0) * toWorld, SPAposition(lx, uy, 0) * toWorld,
                                SPAposition(ux, uy, 0) * toWorld, SPAposition(ux, ly, 0) * toWorld,
                                SPAposition(lx, ly, 0) * toWorld};
    BODY* made = nullptr;
    const outcome r = api_make_wire(nullptr, 5, pts, made);
    if (!made) {
        return false;
    }
    if (!r.ok()) {
        find_err_mess(r.error_number());
        DeleteEntity(made);
        return false;
    }
    wire = made;
    return true;
}

// Builds a solid that starts at the plane and extends against its normal, wide enough to cover the
// box. It stands in for a half space in a plane cut; the caller owns it.
BODY* CRLAcisTool::CreateHalfSpaceBlock(const CKAVOBoundingBox& box, const CKAVOPlane& plane) {
    if (box.IsEmpty()) {
        return nullptr;
    }
    const SPAunit_vector z = normalise(-ToSpa(plane.GetPlaneNormal()));
    BODY* wire = nullptr;
    if (!CreateRectWire(box.LowPt(), box.HighPt(), plane.GetPlanePosition(),
                        GeometryPrimitiveResource::FromSpaUnit(z), wire)) {
        return nullptr;
    }
    // The sweep needs an area to make a solid from, so the closed wire is first turned into a
    // sheet.
    if (!BodyTo2D(wire)) {
        DeleteEntity(wire);
        return nullptr;
    }
    sweep_options opts;
    opts.set_solid(TRUE);
    BODY* made = nullptr;
    const outcome r = api_sweep_with_options(wire, kBlockDepth * SPAvector(z), &opts, made);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        DeleteEntity(made);
        DeleteEntity(wire);
        return nullptr;
    }
    // The sweep either returns a new body, in which case the profile is deleted, or leaves made
    // null after working on the profile itself, in which case wire is the block. Exactly one body
    // is passed on.
    if (made) {
        DeleteEntity(wire);
        return made;
    }
    return wire;
}

// Mind the argument order: onSecond comes before the entities and onFirst after them. The outputs
// are written only when the kernel gives an answer.
bool CRLAcisTool::GetEntityDistance(double& distance, CKAVOPosition& onSecond, ENTITY* first,
                                    ENTITY* second, CKAVOPosition& onFirst) {
    SPAposition p1;
    SPAposition p2;
    double d = 0.0;
    if (!first || !second || !api_entity_entity_distance(first, second, p1, p2, d).ok()) {
        return false;
    }
    distance = d;
    onFirst = FromSpa(p1);
    onSecond = FromSpa(p2);
    return true;
}

// Tests cheaply first, by bounding boxes, and asks for the exact distance just when these are near
// each other. SplitCurveByBody uses it to skip booleans on bodies that can't meet.
bool CRLAcisTool::IsBodiesTouch(ENTITY* first, ENTITY* second) {
    if (!first || !second) {
        return false;
    }
    CKAVOBoundingBox secondBox;
    CKAVOBoundingBox firstBox;
    if (!AddEntityBox(secondBox, second) || !AddEntityBox(firstBox, first)) {
        return false;
    }
    // Both boxes grow by 1.0, so boxes 1.5 apart still pass on to the exact test. The margin also
    // gives flat boxes, such as that of a straight wire, some thickness.
    secondBox.ExpandByOfst(1.0);
    firstBox.ExpandByOfst(1.0);
    if (!firstBox.IsOverlap(secondBox)) {
        return false;
    }
    double distance = 0.0;
    CKAVOPosition p1;
    CKAVOPosition p2;
    if (!GetEntityDistance(distance, p2, first, second, p1)) {
        // With the boxes close and no distance available, contact can't be ruled out. Answering
        // true lets the caller go on to the boolean, which then decides.
        return true;
    }
    return distance <= CKAVOGeoModelConfig::getabs();
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
