// Construction of free edges, wire bodies, free faces and bodies of faces.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "kernel/api_construct.h"
#include "kernel/bounded_arc.h"
#include "kernel/entity_measure.h"
#include "kernel/occt/construct_bridge.h"
#include "kernel/occt/wire_chain.h"

namespace {

// Turns points, angles and existing edges into engine shapes, wraps them as entities or bodies,
// and measures length and area. The api functions check their arguments first, build the shape
// inside kernel_call, and write their output arguments last, so a refused call leaves those as
// they were. Edges bound for a wire are joined by join_edges before wire_body_adopting changes
// them, with chain_edges sorting them first where several wires may result. One distance,
// kernel_point_tol, decides throughout which points count as the same. Planar faces rest on the
// signed area and plane distance of their loops.
constexpr double two_pi = 6.283185307179586;
// More turns than a helix edge is approximated with.
constexpr double max_helix_turns = 1e5;

bool finite(const SPAposition& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
}
bool finite(const SPAvector& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
// Callers test the count and the pointer first, since the array is read without a null check.
bool finite(int n, const SPAposition* pts) {
    return std::all_of(pts, pts + n, [](const SPAposition& p) { return finite(p); });
}

// A unit normal from an optional vector; +z for null or zero.
gp_Dir normal_or_z(const SPAvector* n) {
    // gp_Dir cannot be built from a zero vector, so that case is caught here. Other lengths are
    // normalised: (0, 0, 5) gives (0, 0, 1).
    if (!n || n->len() <= 1e-300) {
        return gp_Dir(0.0, 0.0, 1.0);
    }
    return gp_Dir(n->x(), n->y(), n->z());
}

// The cast is unchecked, so the shape passed in must be an edge.
EDGE* free_edge(const TopoDS_Shape& shape) {
    return static_cast<EDGE*>(make_free_entity(shape));
}

// Lets a vertex reach a point it should sit on.
void reach(const TopoDS_Vertex& v, const gp_Pnt& target) {
    const double d = BRep_Tool::Pnt(v).Distance(target);
    if (d > BRep_Tool::Tolerance(v)) {
        // The extra one percent puts the target inside the tolerance and not on its border: a
        // point 0.5 away gives 0.505. The tolerance belongs to the vertex itself, so every edge
        // sharing that vertex sees the change.
        BRep_Builder().UpdateVertex(v, d * 1.01);
    }
}

outcome straight_edge(const SPAposition& p1, const SPAposition& p2, EDGE*& edge) {
    return kernel_call([&]() {
        // The finite tests come first because a NaN length would compare false and slip past the
        // distance test.
        if (!finite(p1) || !finite(p2) || (p2 - p1).len() <= kernel_point_tol()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        BRepBuilderAPI_MakeEdge mk(to_gp(p1), to_gp(p2));
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        edge = free_edge(mk.Edge());
        return outcome();
    });
}

// An edge is free while its impl has no owner. Null counts as not free, so callers need no null
// test of their own.
bool is_free_edge(const EDGE* e) {
    return e && !impl_of(e).owner;
}

// Checks an edge array: non-null, free, distinct.
bool valid_free_edges(int n, EDGE* const edges[]) {
    if (n <= 0 || !edges) {
        return false;
    }
    std::unordered_set<const EDGE*> seen;
    for (int i = 0; i < n; ++i) {
        // A repeated edge makes insert report false. Without this the same edge would be put into
        // a wire and adopted twice.
        if (!is_free_edge(edges[i]) || !seen.insert(edges[i]).second) {
            return false;
        }
    }
    return true;
}

void edge_ends(const EDGE* e, gp_Pnt& a, gp_Pnt& b) {
    TopoDS_Vertex v1;
    TopoDS_Vertex v2;
    // The last argument makes the engine respect the edge's orientation, so a is where a walk
    // along the edge starts, even for a reversed edge. A closed edge gives the same point twice.
    TopExp::Vertices(TopoDS::Edge(shape_of(e)), v1, v2, Standard_True);
    a = BRep_Tool::Pnt(v1);
    b = BRep_Tool::Pnt(v2);
}

double edge_join_tol(const EDGE* e) {
    double tol = kernel_point_tol();
    for (TopExp_Explorer ex(shape_of(e), TopAbs_VERTEX); ex.More(); ex.Next()) {
        // Two vertices of tolerance t can touch while up to 2t apart, hence the doubling. An edge
        // with a vertex tolerance of 0.001 joins others up to 0.002 away; tight edges fall back on
        // the kernel's point tolerance.
        tol = std::max(tol, 2.0 * BRep_Tool::Tolerance(TopoDS::Vertex(ex.Current())));
    }
    return tol;
}

// Connected chains of the edges (ends within tolerance meet), each in walking order, in the
// order of their first edges.
std::vector<std::vector<EDGE*>> chain_edges(const std::vector<EDGE*>& edges) {
    struct ends {
        gp_Pnt a;
        gp_Pnt b;
        double tol;
    };
    // Ends and tolerances are read once per edge up front, as the search below compares them many
    // times.
    std::vector<ends> info(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edge_ends(edges[i], info[i].a, info[i].b);
        info[i].tol = edge_join_tol(edges[i]);
    }
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<EDGE*>> chains;
    // Each edge not yet taken starts a chain, which then grows at both ends until it closes or no
    // unused edge meets it. Edges 0 to 1, 2 to 1 and -1 to 0 on a line give one chain in the order
    // third, first, second.
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) {
            continue;
        }
        used[first] = true;
        std::vector<std::size_t> chain{first};
        gp_Pnt head = info[first].a;
        gp_Pnt tail = info[first].b;
        double head_tol = info[first].tol;
        double tail_tol = info[first].tol;
        bool grown = true;
        // Edges usually come in walking order: the search starts after the last one taken.
        std::size_t last = first;
        // A chain whose ends already meet stops growing, so a full circle stays alone even if
        // other edges touch it. The smaller tolerance decides, so one loose end is not enough to
        // close a chain.
        while (grown && !head.IsEqual(tail, std::min(head_tol, tail_tol))) {
            grown = false;
            for (std::size_t step = 1; step <= edges.size() && !grown; ++step) {
                // The search wraps round the array: with four edges and last = 2 it tries 3, 0, 1
                // and then 2. For edges in walking order the first try succeeds, which keeps the
                // search short.
                const std::size_t k = (last + step) % edges.size();
                if (used[k]) {
                    continue;
                }
                const double tt = std::max(tail_tol, info[k].tol);
                const double ht = std::max(head_tol, info[k].tol);
                // The tail is tried before the head. Whichever end of the edge touches, the other
                // end becomes the new tail, so edges drawn against the walk are accepted too.
                if (tail.IsEqual(info[k].a, tt) || tail.IsEqual(info[k].b, tt)) {
                    tail = tail.IsEqual(info[k].a, tt) ? info[k].b : info[k].a;
                    tail_tol = info[k].tol;
                    chain.push_back(k);
                    grown = true;
                } else if (head.IsEqual(info[k].a, ht) || head.IsEqual(info[k].b, ht)) {
                    // At the head the edge's end b is preferred as the joint, the mirror of the
                    // choice at the tail. An edge so short that both its ends touch is thus taken
                    // in its own direction.
                    head = head.IsEqual(info[k].b, ht) ? info[k].a : info[k].b;
                    head_tol = info[k].tol;
                    chain.insert(chain.begin(), k);
                    grown = true;
                }
                if (grown) {
                    used[k] = true;
                    last = k;
                }
            }
        }
        std::vector<EDGE*> out;
        for (std::size_t k : chain) {
            out.push_back(edges[k]);
        }
        chains.push_back(std::move(out));
    }
    return chains;
}

// One wire body per chain; all or nothing (no edge changes unless every chain joins).
outcome bodies_of_chains(const std::vector<std::vector<EDGE*>>& chains,
                         std::vector<BODY*>& bodies) {
    std::vector<TopoDS_Wire> wires(chains.size());
    std::vector<std::vector<TopoDS_Edge>> used(chains.size());
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // Joining only fills local wires and edge lists. The second loop, which does change the
        // caller's edges, starts once this one has succeeded for the whole set.
        if (!join_edges(chains[i], wires[i], used[i])) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
    }
    for (std::size_t i = 0; i < chains.size(); ++i) {
        bodies.push_back(wire_body_adopting(wires[i], chains[i], used[i]));
    }
    return outcome();
}

// The middle point of the bulge arc from p to q about n (bulge = tan(angle / 4), positive
// counter-clockwise about n): the chord midpoint moved by the sagitta to the chord's right.
gp_Pnt bulge_mid(const gp_Pnt& p, const gp_Pnt& q, const gp_Dir& n, double bulge) {
    const gp_Vec chord(p, q);
    const gp_Vec right = chord.Crossed(gp_Vec(n)).Normalized();
    const gp_Pnt mid((p.XYZ() + q.XYZ()) / 2.0);
    // Going from (0, 0) to (2, 0) about +z with bulge 1, right is (0, -1) and the offset is 1 * 2
    // / 2 = 1, so the middle is (1, -1): a counter-clockwise half circle. A negative bulge moves
    // it to the left. The chord must not be zero or run along n, or right could not be normalised.
    return mid.Translated(right * (bulge * chord.Magnitude() / 2.0));
}

TopoDS_Edge span_edge(const gp_Pnt& p, const gp_Pnt& q, const gp_Dir& n, double bulge) {
    // Bulges below the point tolerance are straight spans, as the library reads them.
    if (std::fabs(bulge) < std::max(static_cast<double>(SPAresabs), 1e-9)) {
        return BRepBuilderAPI_MakeEdge(p, q).Edge();
    }
    GC_MakeArcOfCircle arc(p, bulge_mid(p, q, n, bulge), q);
    // Three points that the engine finds to be in line define no circle; the span then becomes a
    // straight edge.
    if (!arc.IsDone()) {
        return BRepBuilderAPI_MakeEdge(p, q).Edge();
    }
    return BRepBuilderAPI_MakeEdge(arc.Value()).Edge();
}

// The tolerance a vertex needs to meet the wire's vertices that lie within the kernel's point
// tolerance of it but beyond what the vertex tolerances bridge; 0 when none.
double bridge_tol(const TopoDS_Vertex& v, const std::vector<TopoDS_Vertex>& wire_vertices) {
    double need = 0.0;
    if (v.IsNull()) {
        return need;
    }
    const gp_Pnt p = BRep_Tool::Pnt(v);
    for (const TopoDS_Vertex& w : wire_vertices) {
        const double d = p.Distance(BRep_Tool::Pnt(w));
        // Vertices closer than the sum of their tolerances already touch and need nothing; those
        // beyond the point tolerance are truly apart. Only the band between is bridged: with
        // vertex tolerances of 1e-7 and a point tolerance of 1e-6, a gap of 5e-7 asks for 5.05e-7.
        if (d <= kernel_point_tol() && d >= BRep_Tool::Tolerance(v) + BRep_Tool::Tolerance(w)) {
            need = std::max(need, d * 1.01);
        }
    }
    return need;
}

// The edge, or a copy of it (the caller's edge stays as it is) whose ends reach the wire's
// vertices they lie on within the kernel's point tolerance.
TopoDS_Edge bridged(const TopoDS_Edge& e, const std::vector<TopoDS_Vertex>& wire_vertices) {
    TopoDS_Vertex v1;
    TopoDS_Vertex v2;
    TopExp::Vertices(e, v1, v2);
    const double need1 = bridge_tol(v1, wire_vertices);
    const double need2 = bridge_tol(v2, wire_vertices);
    // The usual case: nothing to bridge, so the edge goes in as it is, without the cost of a copy.
    if (need1 <= 0.0 && need2 <= 0.0) {
        return e;
    }
    const TopoDS_Edge copy = TopoDS::Edge(BRepBuilderAPI_Copy(e).Shape());
    // The copy has vertices of its own, so they must be fetched again. Updating the ones read
    // above would widen the caller's edge.
    TopExp::Vertices(copy, v1, v2);
    if (need1 > 0.0) {
        BRep_Builder().UpdateVertex(v1, need1);
    }
    if (need2 > 0.0) {
        BRep_Builder().UpdateVertex(v2, need2);
    }
    return copy;
}

// Adds the edge to the wire, bridging gaps within the kernel's point tolerance; false when it
// does not join. Edges come in walking order, so an edge meets the last one or closes on the
// first: vertices keeps the first edge's vertices, then the last edge's.
bool add_bridged(BRepBuilderAPI_MakeWire& mk, const TopoDS_Edge& e,
                 std::vector<TopoDS_Vertex>& vertices) {
    mk.Add(bridged(e, vertices));
    if (!mk.IsDone()) {
        return false;
    }
    std::vector<TopoDS_Vertex> ends;
    // The ends are read from the edge as the wire holds it, not from the argument, because joining
    // can replace an edge's vertices by those already in the wire.
    for (TopExp_Explorer ex(mk.Edge(), TopAbs_VERTEX); ex.More(); ex.Next()) {
        ends.push_back(TopoDS::Vertex(ex.Current()));
    }
    if (vertices.empty()) {
        vertices = ends;
    } else {
        // After the first edge AB the list is A, B, A, B. Adding BC cuts it to A, B and appends B,
        // C; adding CD gives A, B, C, D. It thus stays at four entries for ordinary edges. The min
        // keeps resize from growing the list, which would add null vertices.
        vertices.resize(std::min<std::size_t>(vertices.size(), 2));
    }
    vertices.insert(vertices.end(), ends.begin(), ends.end());
    return true;
}

// Gauss-Legendre nodes and weights of order 8 on [-1, 1].
constexpr double gauss_nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                   0.9602898564975363};
constexpr double gauss_weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                     0.1012285362903763};

// Calls f(point, derivative, weight) at Gauss points along the curve, per four pieces of each
// of its C2 spans: a quadrature for curves without a closed form below.
template <class F>
void for_each_curve_sample(const BRepAdaptor_Curve& c, F&& f) {
    // The breaks array is 1-based and holds one more value than there are spans, so span s runs
    // from breaks(s) to breaks(s + 1). Splitting there keeps the rule from integrating across a
    // jump in curvature.
    const int n = c.NbIntervals(GeomAbs_C2);
    TColStd_Array1OfReal breaks(1, n + 1);
    c.Intervals(breaks, GeomAbs_C2);
    constexpr int pieces = 4;
    for (int s = 1; s <= n; ++s) {
        const double h = (breaks(s + 1) - breaks(s)) / pieces;
        for (int k = 0; k < pieces; ++k) {
            const double mid = breaks(s) + (k + 0.5) * h;
            for (int g = 0; g < 8; ++g) {
                // Only the positive half of the symmetric nodes is stored: g from 0 to 3 uses them
                // negated, 4 to 7 as they are, and g % 4 finds the matching weight.
                const double x = g < 4 ? -gauss_nodes[g] : gauss_nodes[g - 4];
                gp_Pnt p;
                gp_Vec d;
                c.D1(mid + x * h / 2.0, p, d);
                // The factor h / 2 scales the rule from [-1, 1] to a piece of width h. The eight
                // weights add up to 2, so a constant function of 1 integrates to h.
                f(p, d, gauss_weights[g % 4] * h / 2.0);
            }
        }
    }
}

// The integral of (C - o) x dC along the edge's curve, in the sense the curve runs: exact for
// lines, circles and ellipses.
gp_XYZ curve_moment(const BRepAdaptor_Curve& c, const gp_XYZ& o) {
    const double t0 = c.FirstParameter();
    const double t1 = c.LastParameter();
    const gp_XYZ a = c.Value(t0).XYZ();
    const gp_XYZ b = c.Value(t1).XYZ();
    switch (c.GetType()) {
        case GeomAbs_Line:
            // Along a line C = a + s(b - a), the part of C along b - a drops out of the cross
            // product, leaving this constant.
            return (a - o).Crossed(b - a);
        case GeomAbs_Circle: {
            // (C - centre) x dC is r^2 dt about the axis.
            const gp_Circ circ = c.Circle();
            const double r = circ.Radius();
            // The offset of the centre from o contributes only through the end points, which
            // cancel on a full circle. A full circle of radius 2 thus gives 4 * 2 pi = 8 pi along
            // its axis, twice its area.
            return (circ.Location().XYZ() - o).Crossed(b - a) +
                   circ.Axis().Direction().XYZ() * (r * r * (t1 - t0));
        }
        case GeomAbs_Ellipse: {
            const gp_Elips el = c.Ellipse();
            // As for the circle, with the product of the two radii in place of r squared: the
            // moment about the centre grows evenly with the ellipse's parameter.
            return (el.Location().XYZ() - o).Crossed(b - a) +
                   el.Axis().Direction().XYZ() * (el.MajorRadius() * el.MinorRadius() * (t1 - t0));
        }
        default: {
            gp_XYZ sum(0.0, 0.0, 0.0);
            for_each_curve_sample(c, [&](const gp_Pnt& p, const gp_Vec& d, double weight) {
                sum += (p.XYZ() - o).Crossed(d.XYZ()) * weight;
            });
            return sum;
        }
    }
}

// The largest distance of the edge from the plane: its ends for lines, its centre for circles
// parallel to the plane, Gauss points along other curves.
double edge_plane_deviation(const TopoDS_Edge& e, const gp_Pln& pln) {
    const BRepAdaptor_Curve c(e);
    double worst = std::max(pln.Distance(c.Value(c.FirstParameter())),
                            pln.Distance(c.Value(c.LastParameter())));
    switch (c.GetType()) {
        case GeomAbs_Line:
            return worst;
        case GeomAbs_Circle: {
            const gp_Circ circ = c.Circle();
            // All points of such a circle are equally far from the plane, so one distance is
            // enough. A tilted circle leaves the switch and is sampled like a free curve.
            if (circ.Axis().Direction().IsParallel(pln.Axis().Direction(), 1e-14)) {
                return std::max(worst, pln.Distance(circ.Location()));
            }
            break;
        }
        default:
            break;
    }
    for_each_curve_sample(c, [&](const gp_Pnt& p, const gp_Vec&, double) {
        // The samples lie inside the spans and miss the ends, which is why worst starts from the
        // two end points.
        worst = std::max(worst, pln.Distance(p));
    });
    return worst;
}

// The curve an edge of the face has on its plane, for lines and circles lying in the plane
// (with the 3D curve's parameters); null otherwise, where the engine projects instead.
Handle(Geom2d_Curve) curve_on_plane(const TopoDS_Edge& e, const gp_Pln& pln) {
    TopLoc_Location loc;
    double first = 0.0;
    double last = 0.0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(e, loc, first, last);
    // With a location set, the curve returned is not yet in its final place, and the coordinates
    // computed below would be wrong.
    if (c.IsNull() || !loc.IsIdentity()) {
        return nullptr;
    }
    // A trimmed curve shares its parameters with its basis curve, so first and last still hold for
    // the unwrapped line or circle.
    while (!Handle(Geom_TrimmedCurve)::DownCast(c).IsNull()) {
        c = Handle(Geom_TrimmedCurve)::DownCast(c)->BasisCurve();
    }
    const gp_Dir n = pln.Axis().Direction();
    const gp_Dir x = pln.XAxis().Direction();
    const gp_Dir y = pln.YAxis().Direction();
    const gp_Pnt o = pln.Location();
    // Gives a point's coordinates in the plane's own frame; any height above the plane is dropped.
    // Only directions are tested below, so a curve parallel to the plane but slightly off it is
    // accepted, and planar_face covers the gap with tolerances.
    const auto uv = [&](const gp_Pnt& p) {
        const gp_Vec d(o, p);
        return gp_Pnt2d(d.Dot(gp_Vec(x)), d.Dot(gp_Vec(y)));
    };
    const auto in_plane = [&](const gp_Dir& d) { return std::fabs(d.Dot(n)) <= 1e-14; };
    if (const Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(c); !line.IsNull()) {
        const gp_Lin& l = line->Lin();
        if (!in_plane(l.Direction())) {
            return nullptr;
        }
        const gp_Dir& d = l.Direction();
        // A unit direction lying in the plane stays a unit vector in 2D, so the same parameter
        // reaches matching points on both lines.
        return new Geom2d_Line(uv(l.Location()), gp_Dir2d(d.Dot(x), d.Dot(y)));
    }
    if (const Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(c); !circle.IsNull()) {
        const gp_Ax2& ax = circle->Position();
        if (!in_plane(ax.XDirection()) || !in_plane(ax.YDirection())) {
            return nullptr;
        }
        const gp_Dir& cx = ax.XDirection();
        const gp_Dir& cy = ax.YDirection();
        // Both axes are passed on, not just the first, to keep the running sense. A circle whose
        // axis opposes the plane's normal gets a left-handed frame and runs clockwise in 2D, at
        // the same parameters as in 3D.
        const gp_Ax22d frame(uv(ax.Location()), gp_Dir2d(cx.Dot(x), cx.Dot(y)),
                             gp_Dir2d(cy.Dot(x), cy.Dot(y)));
        return new Geom2d_Circle(frame, circle->Radius());
    }
    return nullptr;
}

// Stores every edge's curve on the face's plane, so that later walks of the face need not
// project the edges again.
void store_plane_curves(const TopoDS_Face& face, const gp_Pln& pln) {
    // The face must lie on exactly this plane, since the 2D curves are expressed in the plane's
    // frame. Edges without a direct curve are gathered and projected in one call at the end.
    BRep_Builder b;
    TopTools_ListOfShape projected;
    for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
        const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
        const Handle(Geom2d_Curve) c2d = curve_on_plane(e, pln);
        if (c2d.IsNull()) {
            projected.Append(e);
        } else {
            b.UpdateEdge(e, c2d, face, BRep_Tool::Tolerance(e));
        }
    }
    if (!projected.IsEmpty()) {
        BRepLib::BuildPCurveForEdgesOnPlane(projected, face);
    }
}

// The largest distance of the wire's edges from the plane.
double plane_deviation(const TopoDS_Wire& w, const gp_Pln& pln) {
    double worst = 0.0;
    for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next()) {
        worst = std::max(worst, edge_plane_deviation(TopoDS::Edge(ex.Current()), pln));
    }
    return worst;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared internals

double kernel_point_tol() {
    // Precision::Confusion() is 1e-7 and acts as a floor: an SPAresabs of 1e-6 gives 1e-6, one of
    // 1e-9 gives 1e-7. A lower value would call points distinct that the engine merges.
    return std::max(static_cast<double>(SPAresabs), Precision::Confusion());
}

bool join_edges(const std::vector<EDGE*>& edges, TopoDS_Wire& wire,
                std::vector<TopoDS_Edge>& used) {
    std::vector<TopoDS_Edge> shapes;
    shapes.reserve(edges.size());
    for (EDGE* e : edges) {
        shapes.push_back(TopoDS::Edge(shape_of(e)));
    }
    // chain_wire gets the first try on the plain shapes. Only if it refuses does the edge-by-edge
    // way below run, which can widen copies of edges to bridge small gaps.
    if (chain_wire(shapes, kernel_point_tol(), wire, used)) {
        return true;
    }
    BRepBuilderAPI_MakeWire mk;
    // Drops whatever the first try left behind: used must end up with one edge per input, in input
    // order, because wire_body_adopting pairs the two lists by index.
    used.clear();
    std::vector<TopoDS_Vertex> vertices;
    for (EDGE* e : edges) {
        if (!add_bridged(mk, TopoDS::Edge(shape_of(e)), vertices)) {
            return false;
        }
        used.push_back(mk.Edge());
    }
    wire = mk.Wire();
    return true;
}

// Makes the wire's body and hands it the edges. used must run parallel to edges, as join_edges
// fills it.
BODY* wire_body_adopting(const TopoDS_Wire& wire, const std::vector<EDGE*>& edges,
                         const std::vector<TopoDS_Edge>& used) {
    BODY* body = make_body(wire);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        drop_topology(edges[i]);
        // The wire may hold a copy or a rebuilt edge, so the entity is pointed at the shape really
        // in the wire. Otherwise it would refer to an edge outside its own body. The old topology
        // is dropped first, while the old shape is still in place.
        impl_of(edges[i]).shape = used[i];
        body_adopt(body, edges[i]);
    }
    return body;
}

// Half the sum of the edge moments about one common point. For a closed planar loop this vector is
// as long as the enclosed area and points along the normal about which the loop runs
// counter-clockwise. A unit square walked counter-clockwise in xy from its corner o has edge
// moments 0, 1, 1 and 0, giving (0, 0, 1). A wire without usable edges gives zero.
gp_XYZ wire_vector_area(const TopoDS_Wire& wire) {
    // o, a point of the wire, keeps the terms small.
    gp_XYZ sum(0.0, 0.0, 0.0);
    bool have_origin = false;
    gp_XYZ o;
    for (TopExp_Explorer ex(wire, TopAbs_EDGE); ex.More(); ex.Next()) {
        const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
        // A degenerated edge has no 3D curve to integrate and encloses nothing.
        if (BRep_Tool::Degenerated(e)) {
            continue;
        }
        const BRepAdaptor_Curve c(e);
        if (!have_origin) {
            o = c.Value(c.FirstParameter()).XYZ();
            have_origin = true;
        }
        const gp_XYZ m = curve_moment(c, o);
        // curve_moment follows the curve and knows nothing of the edge's orientation, so an edge
        // walked backwards has to count with the opposite sign.
        sum += e.Orientation() == TopAbs_REVERSED ? m.Reversed() : m;
    }
    return sum * 0.5;
}

// Returns a null face when the outer loop is open, no plane fits it within tol, the engine cannot
// build the face, or a hole strays from the plane by more than tol. Callers therefore test the
// result with IsNull.
TopoDS_Face planar_face(const TopoDS_Wire& outer, const std::vector<TopoDS_Wire>& holes,
                        double tol) {
    if (!BRep_Tool::IsClosed(outer)) {
        return TopoDS_Face();
    }
    BRepLib_FindSurface find(outer, tol, Standard_True);
    if (!find.Found()) {
        return TopoDS_Face();
    }
    Handle(Geom_Plane) pl = Handle(Geom_Plane)::DownCast(find.Surface());
    if (pl.IsNull()) {
        return TopoDS_Face();
    }
    const gp_Pln pln = pl->Pln();
    // The last argument has the engine turn the outer loop if needed so that the face is the
    // bounded inside. The loop then runs counter-clockwise about the plane's normal, which is what
    // the holes are measured against.
    BRepBuilderAPI_MakeFace mk(pln, outer, Standard_True);
    if (!mk.IsDone()) {
        return TopoDS_Face();
    }
    double reached = find.ToleranceReached();
    for (const TopoDS_Wire& h : holes) {
        // Every hole lies in the outer loop's plane and runs clockwise about its normal.
        const double off = plane_deviation(h, pln);
        if (off > tol) {
            return TopoDS_Face();
        }
        // reached collects the worst gap over the outer loop and the holes, and becomes the
        // tolerance of the whole face's edges and vertices below.
        reached = std::max(reached, off);
        // A hole counter-clockwise about the normal has a positive product and is turned. Reversed
        // returns a new handle with the other orientation, so the caller's wire keeps its own.
        const bool clockwise = wire_vector_area(h).Dot(pln.Axis().Direction().XYZ()) < 0.0;
        mk.Add(clockwise ? h : TopoDS::Wire(h.Reversed()));
    }
    TopoDS_Face face = mk.Face();
    store_plane_curves(face, pln);
    // Gaps up to Precision::Confusion() are already covered by the engine's default tolerance.
    if (reached > Precision::Confusion()) {
        // Loops that are not quite planar: their edges and vertices reach the plane.
        BRep_Builder b;
        for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
            const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
            if (BRep_Tool::Tolerance(e) < reached) {
                b.UpdateEdge(e, reached);
            }
        }
        for (TopExp_Explorer ex(face, TopAbs_VERTEX); ex.More(); ex.Next()) {
            const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
            // Vertices get at least the same tolerance as the edges meeting there, as the engine
            // expects. The explorer visits a shared vertex more than once; the comparison makes
            // the later visits do nothing.
            if (BRep_Tool::Tolerance(v) < reached) {
                b.UpdateVertex(v, reached);
            }
        }
    }
    return face;
}

// Wires come in the explorer's order, and one shared by two faces is listed twice.
std::vector<TopoDS_Wire> wires_of(const TopoDS_Shape& shape) {
    std::vector<TopoDS_Wire> out;
    for (TopExp_Explorer ex(shape, TopAbs_WIRE); ex.More(); ex.Next()) {
        out.push_back(TopoDS::Wire(ex.Current()));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// surface

surface::surface() = default;
// Takes the face's geometry only, not its boundary. Anything other than a real face with a
// surface, including null or an engine exception, leaves the object null.
surface::surface(const FACE* face) {
    try {
        if (face && !shape_of(face).IsNull() && shape_of(face).ShapeType() == TopAbs_FACE) {
            auto s = std::make_shared<surface_impl>();
            s->geometry = BRep_Tool::Surface(TopoDS::Face(shape_of(face)));
            if (!s->geometry.IsNull()) {
                // Set only once the geometry is known to exist, so the other methods need to test
                // m_impl alone and can use geometry freely.
                m_impl = s;
            }
        }
    } catch (const Standard_Failure&) {
        m_impl.reset();
    }
}
// Copies share one surface_impl, which makes them cheap; the geometry lives until the last of them
// is gone.
surface::surface(const surface& other) = default;
surface& surface::operator=(const surface& other) = default;
surface::~surface() = default;

logical surface::is_null() const {
    return m_impl ? FALSE : TRUE;
}

logical surface::parametric() const {
    if (!m_impl) {
        return FALSE;
    }
    try {
        // Planes, cylinders, cones, spheres and tori have a closed form and count as not
        // parametric. Everything else, such as a B-spline or swept surface, is. A null surface
        // also answers FALSE, so is_null is needed to tell the two apart.
        switch (GeomAdaptor_Surface(m_impl->geometry).GetType()) {
            case GeomAbs_Plane:
            case GeomAbs_Cylinder:
            case GeomAbs_Cone:
            case GeomAbs_Sphere:
            case GeomAbs_Torus:
                return FALSE;
            default:
                return TRUE;
        }
    } catch (const Standard_Failure&) {
        return FALSE;
    }
}

const surface& null_surface() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored.
    static const surface null;
    return null;
}

// ---------------------------------------------------------------------------------------------
// Edges

outcome api_curve_line(const SPAposition& p1, const SPAposition& p2, EDGE*& line) {
    return straight_edge(p1, p2, line);
}

outcome api_mk_ed_line(const SPAposition& p1, const SPAposition& p2, EDGE*& edge) {
    return straight_edge(p1, p2, edge);
}

outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& p1,
                                  const SPAposition& p2, const SPAunit_vector* normal, EDGE*& arc) {
    return kernel_call([&]() {
        if (!finite(centre) || !finite(p1) || !finite(p2) || (normal && !finite(*normal))) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Dir n = normal_or_z(normal);
        const gp_Pnt c = to_gp(centre);
        gp_Vec d1(c, to_gp(p1));
        // Removes the part of p1 along the normal, so the circle lies in the plane through the
        // centre. With the centre at the origin, normal +z and p1 = (3, 0, 4), d1 becomes (3, 0,
        // 0) and the radius is 3, not 5.
        d1 -= gp_Vec(n) * d1.Dot(gp_Vec(n));
        const double r = d1.Magnitude();
        if (r <= kernel_point_tol()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // The frame's x axis points at p1, so the arc starts at parameter 0 and p2's parameter is
        // directly the angle swept counter-clockwise about the normal.
        const gp_Circ circ(gp_Ax2(c, n, gp_Dir(d1)), r);
        double u2 = two_pi;
        // Equal end points mean a full circle, which is the preset.
        if ((p2 - p1).len() > kernel_point_tol()) {
            // Only the direction of p2 counts. With radius 3 about the origin, p1 on +x and p2 =
            // (0, 5, 0), the angle is a quarter turn and the arc ends at (0, 3, 0).
            u2 = ElCLib::Parameter(circ, to_gp(p2));
            // p2 beyond or short of p1 in the same direction gives an angle of about 0. That would
            // be an empty arc, so it is read as a full turn.
            if (u2 <= Precision::PConfusion()) {
                u2 = two_pi;
            }
        }
        BRepBuilderAPI_MakeEdge mk(circ, 0.0, u2);
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        const TopoDS_Edge e = mk.Edge();
        TopoDS_Vertex v1;
        TopoDS_Vertex v2;
        TopExp::Vertices(e, v1, v2);
        // p1 may lie off the circle's plane and p2 off the circle itself. The vertices stay on the
        // circle and their tolerances grow to take the given points in, so neighbouring edges
        // ending there can still join.
        reach(v1, to_gp(p1));
        // A full circle starts and ends at one vertex, which already reaches p1.
        if (u2 < two_pi) {
            reach(v2, to_gp(p2));
        }
        arc = free_edge(e);
        return outcome();
    });
}

outcome api_curve_ellipse(const SPAposition& centre, const SPAposition& major, double ratio,
                          double start_angle, double end_angle, EDGE*& ell) {
    return kernel_call([&]() {
        // The height of the major point is ignored: the ellipse lies in the horizontal plane
        // through the centre.
        gp_Vec axis(major.x() - centre.x(), major.y() - centre.y(), 0.0);
        const double a = axis.Magnitude();
        const double span = end_angle - start_angle;
        // The coordinates of major are checked through a, which is not finite if they are not.
        // Both radii, a and a * ratio, have to exceed the point tolerance.
        if (!finite(centre) || !std::isfinite(a) || !std::isfinite(ratio) ||
            a <= kernel_point_tol() || !(ratio > 0.0) || !(span > 0.0) || !std::isfinite(span) ||
            a * ratio <= kernel_point_tol()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Dir z(0.0, 0.0, 1.0);
        gp_Dir xdir(axis);
        double major_r = a;
        double minor_r = a * ratio;
        double offset = 0.0;
        if (ratio > 1.0) {
            // The engine wants the major radius first: turn the frame by a quarter.
            xdir = z.Crossed(xdir);
            std::swap(major_r, minor_r);
            // With major = (1, 0, 0) about the origin and ratio 2, the engine's major axis becomes
            // +y with radius 2. The caller's angle 0 maps to -90 degrees in that frame, which is
            // the point (1, 0, 0) again, so the caller's angles keep their meaning.
            offset = -two_pi / 4.0;
        }
        const gp_Elips elips(gp_Ax2(to_gp(centre), z, xdir), major_r, minor_r);
        BRepBuilderAPI_MakeEdge mk =
            span >= two_pi - Precision::PConfusion()
                ? BRepBuilderAPI_MakeEdge(elips)
                : BRepBuilderAPI_MakeEdge(elips, start_angle + offset, end_angle + offset);
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        ell = free_edge(mk.Edge());
        return outcome();
    });
}

outcome api_edge_helix(const SPAposition& axis_start, const SPAposition& axis_end,
                       const SPAvector& start_dir, double radius, double thread_distance,
                       logical right_handed, EDGE*& helix) {
    return kernel_call([&]() {
        const SPAvector axis = axis_end - axis_start;
        const double length = axis.len();
        // axis_end is covered by the length, which is not finite if the point is not. Limiting the
        // turns also keeps the segment count further down within an int.
        if (!finite(axis_start) || !finite(start_dir) || !std::isfinite(length) ||
            !std::isfinite(radius) || !std::isfinite(thread_distance) ||
            length <= kernel_point_tol() || !(radius > kernel_point_tol()) ||
            !(thread_distance > kernel_point_tol()) || length / thread_distance > max_helix_turns) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Dir zdir(to_gp(axis));
        gp_Vec x = to_gp(start_dir);
        // Only the part of the start direction square to the axis can serve as the cylinder's x
        // axis. If nothing is left because the direction runs along the axis, an arbitrary
        // perpendicular takes its place.
        x -= gp_Vec(zdir) * x.Dot(gp_Vec(zdir));
        if (x.Magnitude() <= 1e-12) {
            x = to_gp(SPAvector(axis.orthogonal()));
        }
        Handle(Geom_CylindricalSurface) cyl =
            new Geom_CylindricalSurface(gp_Ax3(to_gp(axis_start), zdir, gp_Dir(x)), radius);
        // On the cylinder u is the angle and v the height: a helix is a straight line in (u, v).
        const double turn = right_handed ? two_pi : -two_pi;
        const gp_Dir2d dir(turn, thread_distance);
        Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0.0, 0.0), dir);
        const double u_end = two_pi * length / thread_distance;
        // The 2D direction is normalised, so the line's parameter is distance in the (u, v) plane,
        // not height or angle. Length 10 with 5 per turn gives u_end = 4 pi, about 12.57, and
        // param_end = sqrt(157.9 + 100), about 16.06, where v is exactly the full length.
        const double param_end = std::sqrt(u_end * u_end + length * length);
        BRepBuilderAPI_MakeEdge mk(line, cyl, 0.0, param_end);
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        TopoDS_Edge e = mk.Edge();
        // Eight segments for each turn begun, and no fewer than 16: one turn gets 16, two and a
        // half turns get 24.
        const int segments = std::max(16, static_cast<int>(std::ceil(u_end / two_pi)) * 8);
        // Until here the edge has only its line on the cylinder. Code that reads 3D curves, such
        // as the wire and length functions, needs this approximated one.
        if (!BRepLib::BuildCurve3d(e, 1e-7, GeomAbs_C1, 14, segments)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        helix = free_edge(e);
        return outcome();
    });
}

EDGE* bounded_arc::make_edge() const {
    try {
        if (get_radius() <= kernel_point_tol() || !(end_param() > start_param())) {
            return nullptr;
        }
        const SPAvector major = get_major_axis();
        const gp_Circ circ(gp_Ax2(to_gp(get_center()), to_gp(get_normal()), gp_Dir(to_gp(major))),
                           get_radius());
        // Longer spans are cut to one full turn from the start: 0 to 3 pi becomes 0 to 2 pi.
        // Failures give null here, since there is no outcome to report them in.
        const double span = std::min(end_param() - start_param(), two_pi);
        BRepBuilderAPI_MakeEdge mk(circ, start_param(), start_param() + span);
        return mk.IsDone() ? free_edge(mk.Edge()) : nullptr;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Wires

outcome api_make_ewires(int num_edges, EDGE* edges[], int& n_bodies, BODY**& bodies) {
    return kernel_call([&]() {
        if (!valid_free_edges(num_edges, edges)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const std::vector<EDGE*> list(edges, edges + num_edges);
        std::vector<BODY*> made;
        // The edges may come in any order and form several separate wires. Bodies follow the order
        // in which their first edges stand in the array.
        const outcome r = bodies_of_chains(chain_edges(list), made);
        if (!r.ok()) {
            return r;
        }
        // The array comes from new[], so the caller has to release it with delete[].
        BODY** array = new BODY*[made.size()];
        std::copy(made.begin(), made.end(), array);
        n_bodies = static_cast<int>(made.size());
        bodies = array;
        return outcome();
    });
}

outcome api_make_ewire(int num_edges, EDGE* edges[], BODY*& body) {
    return kernel_call([&]() {
        if (!valid_free_edges(num_edges, edges)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const std::vector<EDGE*> list(edges, edges + num_edges);
        TopoDS_Wire wire;
        std::vector<TopoDS_Edge> used;
        // Unlike api_make_ewires, this passes the edges on in the order given, without sorting
        // them into chains, and all of them must join into one wire.
        if (!join_edges(list, wire, used)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        body = wire_body_adopting(wire, list, used);
        return outcome();
    });
}

outcome create_wire_from_edge_list(ENTITY_LIST& edges, BODY*& body) {
    return kernel_call([&]() {
        // An empty list is a success with a null body, so callers must test body as well as the
        // outcome.
        if (edges.count() == 0) {
            body = nullptr;
            return outcome();
        }
        std::vector<EDGE*> list;
        for (int i = 0; i < edges.count(); ++i) {
            // The cast gives null for an entity that is not an edge, and is_free_edge refuses
            // null.
            EDGE* e = dynamic_cast<EDGE*>(edges[i]);
            if (!is_free_edge(e)) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            list.push_back(e);
        }
        TopoDS_Wire wire;
        std::vector<TopoDS_Edge> used;
        if (!join_edges(list, wire, used)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        body = wire_body_adopting(wire, list, used);
        return outcome();
    });
}

outcome api_make_kwire(BODY* owner, const SPAunit_vector& normal, int num_pts,
                       const SPAposition* pts, const double* bulges, BODY*& body) {
    return kernel_call([&]() {
        if (owner) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        if (num_pts < 2 || !pts || !finite(num_pts, pts) || !finite(normal)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const double tol = kernel_point_tol();
        const gp_Dir n = normal_or_z(&normal);
        // Two points alone cannot close; if they coincide, the single span is skipped and the call
        // ends as a bad argument.
        const bool closes = num_pts > 2 && (pts[num_pts - 1] - pts[0]).len() <= tol;
        BRepBuilderAPI_MakeWire mk;
        std::vector<TopoDS_Vertex> vertices;
        int spans = 0;
        // A skipped span's successor starts where the wire got to, so the wire stays joined.
        SPAposition p = pts[0];
        for (int i = 0; i + 1 < num_pts; ++i) {
            // The closing span ends at the first point itself rather than the nearly equal last
            // one, so the wire returns exactly to its start.
            const SPAposition& q = (closes && i + 2 == num_pts) ? pts[0] : pts[i + 1];
            // p stays where it is on a skip. If the second point lies within the tolerance of the
            // first, the next span runs from the first point to the third, with the bulge stored
            // for the later span.
            if ((q - p).len() <= tol) {
                continue;
            }
            // Entry i shapes the span from point i to point i + 1, so num_pts - 1 entries are
            // enough. A null array means straight spans throughout.
            const double b = bulges ? bulges[i] : 0.0;
            if (!std::isfinite(b)) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
            if (!add_bridged(mk, span_edge(to_gp(p), to_gp(q), n, b), vertices)) {
                return outcome(KERNEL_OPERATION_FAILED);
            }
            p = q;
            ++spans;
        }
        // Reached when all points lie within the tolerance of the first one.
        if (spans == 0) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        body = make_body(mk.Wire());
        return outcome();
    });
}

outcome api_make_wire(BODY* owner, int num_pts, const SPAposition* pts, BODY*& body) {
    return kernel_call([&]() {
        if (owner) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        if (num_pts < 2 || !pts || !finite(num_pts, pts)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const double tol = kernel_point_tol();
        std::vector<SPAposition> kept{pts[0]};
        for (int i = 1; i < num_pts; ++i) {
            // Measured from the last point kept, not from the previous one, so a run of tiny steps
            // still yields a point once it has moved far enough.
            if ((pts[i] - kept.back()).len() > tol) {
                kept.push_back(pts[i]);
            }
        }
        const bool closes = kept.size() > 2 && (kept.back() - kept.front()).len() <= tol * 2;
        if (closes) {
            // Close adds the side back to the first point. The repeated last point has to go, or a
            // side of almost no length would remain: (0, 0), (1, 0), (1, 1), (0, 0) keeps three
            // points and gives three sides.
            kept.pop_back();
        }
        if (kept.size() < 2) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        BRepBuilderAPI_MakePolygon poly;
        for (const SPAposition& p : kept) {
            poly.Add(to_gp(p));
        }
        if (closes) {
            poly.Close();
        }
        if (!poly.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        body = make_body(poly.Wire());
        return outcome();
    });
}

// ---------------------------------------------------------------------------------------------
// Faces

outcome api_face_torus(const SPAposition& centre, double major, double minor, double u0, double u1,
                       double v0, double v1, const SPAvector* normal, FACE*& face) {
    return kernel_call([&]() {
        if (!finite(centre) || (normal && !finite(*normal)) || !std::isfinite(major) ||
            !std::isfinite(minor) || !std::isfinite(u0) || !std::isfinite(u1) ||
            !std::isfinite(v0) || !std::isfinite(v1) || !(major > kernel_point_tol()) ||
            !(minor > kernel_point_tol()) || !(u1 > u0) || !(v1 > v0)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        // Only the axis is given, so the engine picks the direction in which u = 0 lies.
        Handle(Geom_ToroidalSurface) tor =
            new Geom_ToroidalSurface(gp_Ax3(to_gp(centre), normal_or_z(normal)), major, minor);
        // u runs round the axis and v round the tube. Each range is cut to one full turn, so u
        // from 0 to 7 ends at 2 pi.
        BRepBuilderAPI_MakeFace mk(tor, u0, std::min(u1, u0 + two_pi), v0,
                                   std::min(v1, v0 + two_pi), Precision::Confusion());
        if (!mk.IsDone()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        face = static_cast<FACE*>(make_free_entity(mk.Face()));
        return outcome();
    });
}

outcome api_mk_by_faces(BODY* existing, int num_faces, FACE* faces[], BODY*& body) {
    return kernel_call([&]() {
        if (existing) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        if (num_faces <= 0 || !faces) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        std::unordered_set<const FACE*> seen;
        for (int i = 0; i < num_faces; ++i) {
            // A face owned elsewhere or listed twice is refused before anything is built, so a bad
            // list leaves the other faces untouched.
            if (!faces[i] || impl_of(faces[i]).owner || !seen.insert(faces[i]).second) {
                return outcome(KERNEL_BAD_ARGUMENT);
            }
        }
        BRep_Builder b;
        TopoDS_Shell shell;
        b.MakeShell(shell);
        for (int i = 0; i < num_faces; ++i) {
            // The faces are only collected, not sewn. Neighbours share an edge in the shell only
            // if their shapes already did.
            b.Add(shell, shape_of(faces[i]));
        }
        BODY* made = make_body(shell);
        for (int i = 0; i < num_faces; ++i) {
            body_adopt(made, faces[i]);
        }
        body = made;
        return outcome();
    });
}

// ---------------------------------------------------------------------------------------------
// Measures

double kernel_length(const ENTITY* e) {
    if (!e) {
        return 0.0;
    }
    try {
        double sum = 0.0;
        TopTools_IndexedMapOfShape edges;
        // The map holds each edge once, so an edge shared by two faces is not counted twice: a box
        // sums 12 edges, not 24. Its indices start at 1.
        TopExp::MapShapes(world_shape(e), TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
            // Degenerated edges, such as the one at a sphere's pole, have no 3D curve to measure.
            if (BRep_Tool::Degenerated(edge)) {
                continue;
            }
            sum += GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), 1e-10);
        }
        return sum;
    } catch (const Standard_Failure&) {
        // A failed measurement gives the same 0 as a null entity, so callers cannot tell the two
        // apart by the value.
        return 0.0;
    }
}

double kernel_area(const ENTITY* e) {
    if (!e) {
        return 0.0;
    }
    try {
        GProp_GProps props;
        BRepGProp::SurfaceProperties(world_shape(e), props, 1e-10);
        // For surface properties the engine's mass is the area. Shapes without faces, such as wire
        // bodies, therefore give 0.
        return props.Mass();
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}
