// Hidden-line views on the engine's polygonal hidden-line algorithm: the viewed bodies are
// triangulated, projected in parallel along the view direction, and every edge piece is recorded
// with the parts that the faces of all viewed bodies leave visible.
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <HLRAlgo_EdgeStatus.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/api_hidden_line.h"
#include "kernel/occt/shape_bridge.h"

namespace {

using part_list = std::vector<std::pair<double, double>>;

// The view-plane frame documented in api_hidden_line.h.
struct view_frame {
    gp_Pnt origin;
    gp_Dir x;
    gp_Dir y;
    gp_Dir z;
};

bool finite(const SPAposition& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}

bool make_frame(const SPAposition& eye, const SPAposition& target, view_frame& frame) {
    if (!finite(eye) || !finite(target)) {
        return false;
    }
    const gp_Vec toEye(to_gp(target), to_gp(eye));
    if (toEye.Magnitude() <= SPAresabs) {
        return false;
    }
    frame.origin = to_gp(target);
    frame.z = gp_Dir(toEye);
    const gp_Vec across = gp_Vec(0, 0, 1).Crossed(gp_Vec(frame.z));
    frame.x = across.Magnitude() <= SPAresnor ? gp_Dir(1, 0, 0) : gp_Dir(across);
    frame.y = frame.z.Crossed(frame.x);
    return true;
}

SPAposition to_view(const view_frame& f, const gp_XYZ& p) {
    const gp_XYZ v = p - f.origin.XYZ();
    return SPAposition(v.Dot(f.x.XYZ()), v.Dot(f.y.XYZ()), v.Dot(f.z.XYZ()));
}

double plane_length(const SPAposition& a, const SPAposition& b) {
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

SPAposition lerp(const SPAposition& a, const SPAposition& b, double t) {
    return SPAposition(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()),
                       a.z() + t * (b.z() - a.z()));
}

using edge_map = NCollection_DataMap<TopoDS_Shape, EDGE*, TopTools_ShapeMapHasher>;

// The body's shape in world coordinates, its geometry rewritten rather than located, so that the
// triangulation and the projected points are world points.
TopoDS_Shape world_geometry(const BODY* body) {
    const SPAtransf* t = body_transf(body);
    if (!t) {
        return shape_of(body);
    }
    if (is_similarity(*t)) {
        return BRepBuilderAPI_Transform(shape_of(body), to_gp_trsf(*t), Standard_True).Shape();
    }
    return transformed_shape(shape_of(body), *t);
}

// Adds the body's world shape to the compound and maps each of its edges to the body's edge
// entity. Edges the topology view hides (seams, degenerate edges) map to nothing.
void load_body(BODY* body, BRep_Builder& builder, TopoDS_Compound& all, edge_map& edges) {
    ensure_topology(body);
    ENTITY_LIST listed;
    collect_entities(body, entity_kind::edge, listed);
    edge_map own;
    for (int i = 0; i < listed.count(); ++i) {
        own.Bind(shape_of(listed[i]), static_cast<EDGE*>(listed[i]));
    }
    const TopoDS_Shape& local = shape_of(body);
    const TopoDS_Shape world = world_geometry(body);
    TopTools_IndexedMapOfShape localEdges;
    TopTools_IndexedMapOfShape worldEdges;
    TopExp::MapShapes(local, TopAbs_EDGE, localEdges);
    TopExp::MapShapes(world, TopAbs_EDGE, worldEdges);
    if (localEdges.Extent() == worldEdges.Extent()) {
        for (int i = 1; i <= localEdges.Extent(); ++i) {
            if (EDGE* const* e = own.Seek(localEdges(i))) {
                edges.Bind(worldEdges(i), *e);
            }
        }
    }
    builder.Add(all, world);
}

// Triangulates the faces the hidden-line algorithm hides with (planar faces exactly; curved ones
// within a thousandth of the scene's size).
void mesh_scene(const TopoDS_Shape& scene) {
    Bnd_Box box;
    BRepBndLib::Add(scene, box);
    if (box.IsVoid()) {
        return;
    }
    const double deflection =
        std::max(1e-3 * std::sqrt(box.SquareExtent()), static_cast<double>(SPAresabs));
    BRepMesh_IncrementalMesh mesher(scene, deflection, Standard_False, 0.5, Standard_False);
}

}  // namespace

logical is_IHL_SEGMENT(const ENTITY* e) {
    return dynamic_cast<const IHL_SEGMENT*>(e) != nullptr;
}

outcome api_ihl_compute(ENTITY_LIST& bodies, int token, const SPAposition& eye,
                        const SPAposition& target, int perspective, int option2, int option3,
                        int option4, int option5, ENTITY_LIST& segments) {
    return kernel_call([&]() {
        if (token != 0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        if (perspective != 0) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        view_frame frame;
        if (!make_frame(eye, target, frame)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        for (int i = 0; i < bodies.count(); ++i) {
            if (!is_BODY(bodies[i])) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
        }
        if (bodies.count() == 0) {
            return outcome();
        }
        BRep_Builder builder;
        TopoDS_Compound scene;
        builder.MakeCompound(scene);
        edge_map edges;
        for (int i = 0; i < bodies.count(); ++i) {
            load_body(static_cast<BODY*>(bodies[i]), builder, scene, edges);
        }
        mesh_scene(scene);

        Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
        algo->Load(scene);
        algo->Projector(HLRAlgo_Projector(gp_Ax2(frame.origin, frame.z, frame.x)));
        algo->Update();

        std::vector<std::unique_ptr<IHL_SEGMENT>> made;
        for (algo->InitHide(); algo->MoreHide(); algo->NextHide()) {
            HLRAlgo_EdgeStatus status;
            TopoDS_Shape source;
            Standard_Boolean reg1 = Standard_False;
            Standard_Boolean regn = Standard_False;
            Standard_Boolean outline = Standard_False;
            Standard_Boolean internal = Standard_False;
            const HLRAlgo_BiPoint::PointsT& pts =
                algo->Hide(status, source, reg1, regn, outline, internal);
            // Lines inside faces have no edge; an edge on the silhouette is drawn like any other.
            if (internal || source.IsNull() || source.ShapeType() != TopAbs_EDGE) {
                continue;
            }
            EDGE* const* edge = edges.Seek(source);
            if (!edge) {
                continue;
            }
            const SPAposition a = to_view(frame, pts.Pnt1);
            const SPAposition b = to_view(frame, pts.Pnt2);
            if (plane_length(a, b) <= SPAresabs) {
                continue;
            }
            part_list parts;
            for (int k = 1; k <= status.NbVisiblePart(); ++k) {
                double from = 0.0;
                double to = 0.0;
                Standard_ShortReal tolFrom = 0.0f;
                Standard_ShortReal tolTo = 0.0f;
                status.VisiblePart(k, from, tolFrom, to, tolTo);
                from = std::clamp(from, 0.0, 1.0);
                to = std::clamp(to, 0.0, 1.0);
                if (to > from) {
                    parts.emplace_back(from, to);
                }
            }
            std::sort(parts.begin(), parts.end());
            auto segment = std::make_unique<IHL_SEGMENT>(*edge, a, b);
            segment->set_visible_parts(std::move(parts));
            made.push_back(std::move(segment));
        }
        for (auto& s : made) {
            segments.add(s.release());
        }
        return outcome();
    });
}

namespace {

// The visible parts of a segment of view-plane length length, parts closer than tol joined and
// parts shorter than tol dropped.
part_list join_parts(const part_list& parts, double length, double tol) {
    part_list joined;
    for (const auto& p : parts) {
        if (!joined.empty() && (p.first - joined.back().second) * length <= tol) {
            joined.back().second = std::max(joined.back().second, p.second);
        } else {
            joined.push_back(p);
        }
    }
    part_list kept;
    for (const auto& p : joined) {
        if ((p.second - p.first) * length >= tol) {
            kept.push_back(p);
        }
    }
    return kept;
}

}  // namespace

outcome api_ihl_occlusion(ENTITY_LIST& segments, double tol) {
    return kernel_call([&]() {
        if (!std::isfinite(tol) || tol < 0.0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // The new list is built whole before anything is deleted, so a failure changes nothing.
        ENTITY_LIST result;
        std::vector<std::unique_ptr<IHL_SEGMENT>> made;
        std::vector<ENTITY*> replaced;
        for (int i = 0; i < segments.count(); ++i) {
            ENTITY* e = segments[i];
            auto* s = dynamic_cast<IHL_SEGMENT*>(e);
            if (!s) {
                result.add(e);
                continue;
            }
            const double length = plane_length(s->start_pt(), s->end_pt());
            const part_list parts = join_parts(s->visible_parts(), length, tol);
            const bool whole = parts.size() == 1 && parts[0].first * length <= tol &&
                               (1.0 - parts[0].second) * length <= tol;
            if (whole) {
                s->set_visible_parts({{0.0, 1.0}});
                result.add(e);
                continue;
            }
            replaced.push_back(e);
            for (const auto& p : parts) {
                made.push_back(std::make_unique<IHL_SEGMENT>(
                    s->edge(), lerp(s->start_pt(), s->end_pt(), p.first),
                    lerp(s->start_pt(), s->end_pt(), p.second)));
                result.add(made.back().get());
            }
        }
        for (auto& m : made) {
            m.release();
        }
        for (ENTITY* e : replaced) {
            delete e;
        }
        segments = result;
        return outcome();
    });
}
