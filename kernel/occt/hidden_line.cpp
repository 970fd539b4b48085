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
#include <map>
#include <memory>
#include <tuple>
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

// The body's world shape; each of its edges is mapped to the body's edge entity. Edges the topology
// view hides (seams, degenerate edges) map to nothing.
TopoDS_Shape load_body(BODY* body, edge_map& edges) {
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
    return world;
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

// A rectangle of the view plane.
struct view_rect {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = -1.0;
    double y1 = -1.0;
};

// The view-plane box of each shape: its world box's corners projected.
std::vector<view_rect> view_boxes(const view_frame& f, const std::vector<TopoDS_Shape>& shapes) {
    std::vector<view_rect> out;
    out.reserve(shapes.size());
    for (const TopoDS_Shape& s : shapes) {
        Bnd_Box box;
        BRepBndLib::Add(s, box);
        view_rect r;
        if (!box.IsVoid()) {
            double lo[3];
            double hi[3];
            box.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
            r = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
            for (int c = 0; c < 8; ++c) {
                const gp_XYZ corner(c & 1 ? hi[0] : lo[0], c & 2 ? hi[1] : lo[1],
                                    c & 4 ? hi[2] : lo[2]);
                const SPAposition v = to_view(f, corner);
                r.x0 = std::min(r.x0, v.x());
                r.y0 = std::min(r.y0, v.y());
                r.x1 = std::max(r.x1, v.x());
                r.y1 = std::max(r.y1, v.y());
            }
        }
        out.push_back(r);
    }
    return out;
}

view_rect enclose(const std::vector<view_rect>& boxes) {
    view_rect all{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const view_rect& r : boxes) {
        if (r.x1 < r.x0) {
            continue;
        }
        all.x0 = std::min(all.x0, r.x0);
        all.y0 = std::min(all.y0, r.y0);
        all.x1 = std::max(all.x1, r.x1);
        all.y1 = std::max(all.y1, r.y1);
    }
    return all;
}

// Tiles along each side of the view: about kTileShapes shapes a tile (one tile for small scenes,
// which are hidden in one pass).
constexpr int kTileShapes = 1500;
constexpr int kMaxGrid = 16;
int tile_grid(int shapes) {
    const int grid = static_cast<int>(std::ceil(std::sqrt(shapes / double(kTileShapes))));
    return std::clamp(grid, 1, kMaxGrid);
}

view_rect tile_of(const view_rect& all, int grid, int tx, int ty) {
    const double w = (all.x1 - all.x0) / grid;
    const double h = (all.y1 - all.y0) / grid;
    view_rect t;
    t.x0 = all.x0 + tx * w;
    t.y0 = all.y0 + ty * h;
    t.x1 = tx + 1 == grid ? all.x1 : all.x0 + (tx + 1) * w;
    t.y1 = ty + 1 == grid ? all.y1 : all.y0 + (ty + 1) * h;
    return t;
}

bool overlap(const view_rect& a, const view_rect& b, double margin) {
    return a.x1 >= a.x0 && a.x0 <= b.x1 + margin && b.x0 - margin <= a.x1 &&
           a.y0 <= b.y1 + margin && b.y0 - margin <= a.y1;
}

// The parameter range of the segment a-b inside the rectangle (Liang-Barsky); false outside.
bool clip(const SPAposition& a, const SPAposition& b, const view_rect& r, double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {r.x0 - a.x(), r.y0 - a.y()};
    const double hi[2] = {r.x1 - a.x(), r.y1 - a.y()};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0.0) {
            if (lo[i] > 0.0 || hi[i] < 0.0) {
                return false;
            }
            continue;
        }
        double u0 = lo[i] / d[i];
        double u1 = hi[i] / d[i];
        if (u0 > u1) {
            std::swap(u0, u1);
        }
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
    }
    return t0 <= t1;
}

// One straight piece of an edge, with the visible parts found so far.
struct piece {
    EDGE* edge;
    SPAposition a;
    SPAposition b;
    part_list parts;
};

// The pieces in the order first met; a piece met again in another tile is found by its edge and
// its end points.
struct piece_table {
    using key = std::tuple<const EDGE*, long long, long long, long long, long long>;
    std::vector<piece> pieces;
    std::map<key, std::size_t> index;

    // The grid on which end points count as the same: a billionth of the view's size.
    double quantum = 1e-9;

    piece& find(EDGE* edge, const SPAposition& a, const SPAposition& b) {
        const double v[4] = {a.x() / quantum, a.y() / quantum, b.x() / quantum, b.y() / quantum};
        for (double c : v) {
            if (!(std::fabs(c) < 9e18)) {
                pieces.push_back({edge, a, b, {}});
                return pieces.back();
            }
        }
        const key k{edge, std::llround(v[0]), std::llround(v[1]), std::llround(v[2]),
                    std::llround(v[3])};
        const auto found = index.find(k);
        if (found != index.end()) {
            return pieces[found->second];
        }
        index.emplace(k, pieces.size());
        pieces.push_back({edge, a, b, {}});
        return pieces.back();
    }
};

// Sorted parts with the overlapping and touching ones joined.
part_list unite(part_list parts) {
    std::sort(parts.begin(), parts.end());
    part_list out;
    for (const auto& p : parts) {
        if (!out.empty() && p.first <= out.back().second) {
            out.back().second = std::max(out.back().second, p.second);
        } else {
            out.push_back(p);
        }
    }
    return out;
}

// Hides the shapes of one tile (every shape when tile is null) and records, for each edge piece,
// the visible parts that lie in the tile.
void hide_in_tile(const view_frame& frame, const TopoDS_Shape& shapes, const edge_map& edges,
                  const view_rect* tile, piece_table& table) {
    Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
    algo->Load(shapes);
    algo->Projector(HLRAlgo_Projector(gp_Ax2(frame.origin, frame.z, frame.x)));
    algo->Update();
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
        double t0 = 0.0;
        double t1 = 1.0;
        if (tile && !clip(a, b, *tile, t0, t1)) {
            continue;
        }
        piece& p = table.find(*edge, a, b);
        for (int k = 1; k <= status.NbVisiblePart(); ++k) {
            double from = 0.0;
            double to = 0.0;
            Standard_ShortReal tolFrom = 0.0f;
            Standard_ShortReal tolTo = 0.0f;
            status.VisiblePart(k, from, tolFrom, to, tolTo);
            from = std::clamp(from, t0, t1);
            to = std::clamp(to, t0, t1);
            if (to > from) {
                p.parts.emplace_back(from, to);
            }
        }
    }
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
        std::vector<TopoDS_Shape> shapes;
        edge_map edges;
        for (int i = 0; i < bodies.count(); ++i) {
            shapes.push_back(load_body(static_cast<BODY*>(bodies[i]), edges));
        }
        BRep_Builder builder;
        TopoDS_Compound scene;
        builder.MakeCompound(scene);
        for (const TopoDS_Shape& shape : shapes) {
            builder.Add(scene, shape);
        }
        mesh_scene(scene);

        const std::vector<view_rect> boxes = view_boxes(frame, shapes);
        const view_rect all = enclose(boxes);
        const double size = all.x1 >= all.x0 ? std::hypot(all.x1 - all.x0, all.y1 - all.y0) : 0.0;
        piece_table table;
        table.quantum = 1e-9 * (1.0 + size);
        const int grid = tile_grid(static_cast<int>(shapes.size()));
        if (grid == 1) {
            hide_in_tile(frame, scene, edges, nullptr, table);
        }
        // Larger scenes are hidden tile by tile of the view plane: a piece of an edge inside a
        // tile can only be hidden by faces that reach into the tile.
        const double margin = 1e-6 * (1.0 + size);
        for (int tx = 0; grid > 1 && tx < grid; ++tx) {
            for (int ty = 0; ty < grid; ++ty) {
                const view_rect tile = tile_of(all, grid, tx, ty);
                TopoDS_Compound part;
                builder.MakeCompound(part);
                bool any = false;
                for (std::size_t k = 0; k < shapes.size(); ++k) {
                    if (overlap(boxes[k], tile, margin)) {
                        builder.Add(part, shapes[k]);
                        any = true;
                    }
                }
                if (any) {
                    hide_in_tile(frame, part, edges, &tile, table);
                }
            }
        }

        std::vector<std::unique_ptr<IHL_SEGMENT>> made;
        for (piece& p : table.pieces) {
            auto segment = std::make_unique<IHL_SEGMENT>(p.edge, p.a, p.b);
            segment->set_visible_parts(unite(std::move(p.parts)));
            made.push_back(std::move(segment));
        }
        for (auto& m : made) {
            segments.add(m.release());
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
