// Planar wire offsets (the engine's 2D offset of a planar face or an open wire), curve-curve
// intersections (closed form for lines and circles, the engine's edge intersector otherwise) and
// curve splitting.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <IntTools_Range.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/api_offset_intersect.h"
#include "kernel/occt/construct_bridge.h"

namespace {

// Breaks a wire into directed pieces that carry their own ends and sense, so the later steps need
// not ask the engine about orientation again. An offset request checks the pieces against the
// plane, sends them through the closed or open route, then joins what continues and rebuilds edges
// on shared vertices. An intersection request gathers candidate points from whole lines and
// circles, or from the engine, and keeps those that lie on both edges. A split cuts one free edge
// at a parameter and reuses the given entity for the first part. The API functions hand back their
// results through reference arguments.
constexpr double kPi = 3.14159265358979323846;
// Sine of the angle below which two directions count as parallel.
constexpr double kParallel = 1e-10;

// ---------------------------------------------------------------------------------------------
// Wire pieces: the edges of a wire as they are walked.

struct piece {
    enum kind_t { line, arc, other };
    kind_t kind = other;
    // The ends follow the walk, not the curve's parameter: for a reversed edge p0 lies at the last
    // parameter and p1 at the first.
    gp_Pnt p0;
    gp_Pnt p1;
    // arc: its axis is oriented so that the arc runs counter-clockwise from p0 to p1.
    gp_Circ circ;
    // other: the edge as walked.
    TopoDS_Edge edge;
};

// Flipping the axis while keeping the X direction leaves the same points on the circle but negates
// their angles: a point at 90 degrees is then at 270. A clockwise arc thus becomes a
// counter-clockwise one about the new axis.
gp_Circ reversed_circ(const gp_Circ& c) {
    const gp_Ax2& a = c.Position();
    return gp_Circ(gp_Ax2(a.Location(), a.Direction().Reversed(), a.XDirection()), c.Radius());
}

// The adaptor works in the curve's own sense and ignores the edge's orientation, so the ends are
// swapped here for a reversed edge. Lines and arcs are fully given by their ends and circle; only
// the other kinds need to keep the edge.
piece piece_of(const TopoDS_Edge& e) {
    BRepAdaptor_Curve c(e);
    const bool rev = e.Orientation() == TopAbs_REVERSED;
    piece p;
    p.p0 = c.Value(rev ? c.LastParameter() : c.FirstParameter());
    p.p1 = c.Value(rev ? c.FirstParameter() : c.LastParameter());
    if (c.GetType() == GeomAbs_Line) {
        p.kind = piece::line;
    } else if (c.GetType() == GeomAbs_Circle) {
        p.kind = piece::arc;
        p.circ = rev ? reversed_circ(c.Circle()) : c.Circle();
    } else {
        p.edge = e;
    }
    return p;
}

std::vector<piece> pieces_of(const TopoDS_Wire& w) {
    std::vector<piece> out;
    // The wire explorer goes from edge to edge by their common vertices, whatever order the wire
    // stores them in, which gives the chain its end-to-start order. Degenerated edges have no
    // curve in space and would add nothing to the chain.
    for (BRepTools_WireExplorer ex(w); ex.More(); ex.Next()) {
        if (!BRep_Tool::Degenerated(ex.Current())) {
            out.push_back(piece_of(ex.Current()));
        }
    }
    return out;
}

void reverse_piece(piece& p) {
    std::swap(p.p0, p.p1);
    if (p.kind == piece::arc) {
        p.circ = reversed_circ(p.circ);
    } else if (p.kind == piece::other) {
        p.edge = TopoDS::Edge(p.edge.Reversed());
    }
}

// Both the order and each piece must be turned. Doing only one of the two would break the rule
// that a piece starts where the one before it ends.
void reverse_pieces(std::vector<piece>& ps) {
    std::reverse(ps.begin(), ps.end());
    for (piece& p : ps) {
        reverse_piece(p);
    }
}

// Counter-clockwise angle of the arc from p0 to p1 about its axis, in (0, 2 pi].
double arc_angle(const piece& p) {
    const double a0 = ElCLib::Parameter(p.circ, p.p0);
    double a1 = ElCLib::Parameter(p.circ, p.p1);
    // Angles from ElCLib lie within one turn, so an arc across the zero angle has its end below
    // its start: from 270 to 90 degrees the end becomes 450 and the arc 180. Equal ends give a
    // full turn, not zero.
    while (a1 <= a0) {
        a1 += 2.0 * kPi;
    }
    return a1 - a0;
}

// The length of the result has no meaning: it is the chord for a line, the radius for an arc and
// the derivative for other curves. Callers must normalise it before using it as a direction.
gp_Vec start_tangent(const piece& p) {
    switch (p.kind) {
        case piece::line:
            return gp_Vec(p.p0, p.p1);
        case piece::arc:
            // The unit axis crossed with the radius vector points along counter-clockwise travel,
            // which is how an arc piece runs by construction.
            return gp_Vec(p.circ.Axis().Direction()).Crossed(gp_Vec(p.circ.Location(), p.p0));
        case piece::other: {
            BRepAdaptor_Curve c(p.edge);
            const bool rev = p.edge.Orientation() == TopAbs_REVERSED;
            gp_Pnt q;
            gp_Vec d;
            c.D1(rev ? c.LastParameter() : c.FirstParameter(), q, d);
            return rev ? d.Reversed() : d;
        }
    }
    return gp_Vec();
}

// Area enclosed by the chain about the normal: positive when it turns counter-clockwise.
// Lines and arcs are exact; other edges are sampled.
double signed_area(const std::vector<piece>& ps, const gp_Vec& n) {
    if (ps.empty()) {
        return 0.0;
    }
    // Triangles fan out from the first point, and those outside the outline cancel by sign. An
    // open chain is measured as if a straight line closed it. The normal must be of unit length
    // for the result to be a true area.
    const gp_Pnt o = ps.front().p0;
    auto tri = [&](const gp_Pnt& a, const gp_Pnt& b) {
        return 0.5 * gp_Vec(o, a).Crossed(gp_Vec(o, b)).Dot(n);
    };
    double area = 0.0;
    for (const piece& p : ps) {
        area += tri(p.p0, p.p1);
        if (p.kind == piece::arc) {
            const double t = arc_angle(p);
            const double r = p.circ.Radius();
            // The segment between chord and arc, which the triangle leaves out. A half circle of
            // radius 1 has t = pi and sin t = 0, so it adds pi / 2. The formula also holds beyond
            // half a turn, where the sine is negative.
            const double seg = 0.5 * r * r * (t - std::sin(t));
            // The arc is counter-clockwise about its own axis, so it counts as negative when that
            // axis points against the normal.
            area += gp_Vec(p.circ.Axis().Direction()).Dot(n) > 0.0 ? seg : -seg;
        } else if (p.kind == piece::other) {
            BRepAdaptor_Curve c(p.edge);
            const bool rev = p.edge.Orientation() == TopAbs_REVERSED;
            const int k = 64;
            gp_Pnt prev = p.p0;
            // Takes back the chord triangle added above, since the 64 sampled triangles replace
            // it; otherwise the area would be counted twice.
            area -= tri(p.p0, p.p1);
            for (int i = 1; i <= k; ++i) {
                const double f = static_cast<double>(i) / k;
                const double u =
                    rev ? c.LastParameter() + f * (c.FirstParameter() - c.LastParameter())
                        : c.FirstParameter() + f * (c.LastParameter() - c.FirstParameter());
                const gp_Pnt q = c.Value(u);
                area += tri(prev, q);
                prev = q;
            }
        }
    }
    return area;
}

bool same_direction(const gp_Vec& a, const gp_Vec& b) {
    const double la = a.Magnitude();
    const double lb = b.Magnitude();
    if (la <= 0.0 || lb <= 0.0) {
        return false;
    }
    // Scaling by both lengths makes the test one of the angle's sine, independent of size. The dot
    // product then rejects opposite vectors, which are parallel too.
    return a.Crossed(b).Magnitude() <= kParallel * la * lb && a.Dot(b) > 0.0;
}

// b follows a: one longer piece when both lie on one line, or on one circle, in the same sense
// (never a closed full circle).
bool merge_into(piece& a, const piece& b, double tol) {
    if (a.kind == piece::line && b.kind == piece::line) {
        // The second test compares the first line with the whole span from its start to the end of
        // the second, so a parallel line shifted sideways is refused. Lines from 0 to 1 and from 1
        // to 3 on one axis become one from 0 to 3.
        if (!same_direction(gp_Vec(a.p0, a.p1), gp_Vec(b.p0, b.p1)) ||
            !same_direction(gp_Vec(a.p0, a.p1), gp_Vec(a.p0, b.p1))) {
            return false;
        }
        a.p1 = b.p1;
        return true;
    }
    if (a.kind == piece::arc && b.kind == piece::arc) {
        const gp_Ax1 x = a.circ.Axis();
        const gp_Ax1 y = b.circ.Axis();
        // Besides the same centre, radius and sense, the joined arc must stay short of a full
        // turn, because equal ends could no longer tell where it runs. Arcs of 200 and 170 degrees
        // stay apart; 100 and 120 become one of 220.
        if (x.Location().Distance(y.Location()) > tol ||
            std::fabs(a.circ.Radius() - b.circ.Radius()) > tol ||
            !same_direction(gp_Vec(x.Direction()), gp_Vec(y.Direction())) ||
            a.p0.Distance(b.p1) <= tol || arc_angle(a) + arc_angle(b) >= 2.0 * kPi) {
            return false;
        }
        a.p1 = b.p1;
        return true;
    }
    return false;
}

std::vector<piece> merged(const std::vector<piece>& ps, bool closed, double tol) {
    std::vector<piece> out;
    for (const piece& p : ps) {
        if (out.empty() || !merge_into(out.back(), p, tol)) {
            out.push_back(p);
        }
    }
    // A loop may begin in the middle of a straight side or an arc. The last piece then takes in
    // the first and stands in its place, which moves the loop's starting point back. More than two
    // pieces are required, so a loop never shrinks to a single one here.
    if (closed && out.size() > 2) {
        piece last = out.back();
        if (merge_into(last, out.front(), tol)) {
            out.front() = last;
            out.pop_back();
        }
    }
    // A whole circle in one edge has no bulge: it becomes two half circles.
    std::vector<piece> halves;
    for (const piece& p : out) {
        if (p.kind != piece::arc || p.p0.Distance(p.p1) > tol) {
            halves.push_back(p);
            continue;
        }
        // The point half a turn on from p0 in the circle's own sense. Both halves keep the same
        // circle, so each still runs counter-clockwise from its start to its end.
        const gp_Pnt mid = ElCLib::Value(ElCLib::Parameter(p.circ, p.p0) + kPi, p.circ);
        piece a = p;
        a.p1 = mid;
        piece b = p;
        b.p0 = mid;
        halves.push_back(a);
        halves.push_back(b);
    }
    return halves;
}

// A wire through the pieces with shared vertices (each piece starts where the one before ends).
TopoDS_Wire wire_of(const std::vector<piece>& ps, bool closed) {
    // There is one vertex for each piece's start, and an open chain gets one more for its last
    // end. The list of pieces must not be empty.
    std::vector<TopoDS_Vertex> vs;
    BRep_Builder b;
    for (const piece& p : ps) {
        TopoDS_Vertex v;
        b.MakeVertex(v, p.p0, kernel_point_tol());
        vs.push_back(v);
    }
    if (!closed) {
        TopoDS_Vertex v;
        b.MakeVertex(v, ps.back().p1, kernel_point_tol());
        vs.push_back(v);
    }
    TopoDS_Wire w;
    b.MakeWire(w);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const TopoDS_Vertex& va = vs[i];
        // The remainder closes the loop: with three pieces and three vertices the last edge runs
        // from vertex 2 to vertex 0. An open chain of three has four vertices, so its last edge
        // runs from 2 to 3 and nothing wraps.
        const TopoDS_Vertex& vb = vs[(i + 1) % vs.size()];
        const piece& p = ps[i];
        TopoDS_Edge e;
        if (p.kind == piece::line) {
            e = BRepBuilderAPI_MakeEdge(va, vb).Edge();
        } else if (p.kind == piece::arc) {
            e = BRepBuilderAPI_MakeEdge(p.circ, va, vb).Edge();
        } else {
            double u0 = 0.0;
            double u1 = 0.0;
            // The curve and its range are in the forward sense, with u0 below u1. A reversed edge
            // is therefore built from vb to va and turned afterwards, so that the walk still goes
            // from va to vb.
            const Handle(Geom_Curve) c = BRep_Tool::Curve(p.edge, u0, u1);
            if (p.edge.Orientation() == TopAbs_REVERSED) {
                e = TopoDS::Edge(BRepBuilderAPI_MakeEdge(c, vb, va, u0, u1).Edge().Reversed());
            } else {
                e = BRepBuilderAPI_MakeEdge(c, va, vb, u0, u1).Edge();
            }
        }
        b.Add(w, e);
    }
    w.Closed(closed);
    return w;
}

// Looks only at direct children. A wire inside a face is not found, and a bare wire passed in
// yields nothing, since its children are edges.
std::vector<TopoDS_Wire> top_wires(const TopoDS_Shape& s) {
    std::vector<TopoDS_Wire> out;
    for (TopoDS_Iterator it(s); it.More(); it.Next()) {
        if (it.Value().ShapeType() == TopAbs_WIRE) {
            out.push_back(TopoDS::Wire(it.Value()));
        }
    }
    return out;
}

// Searches at any depth, because the engine may return one wire or a compound of them. Chains
// without pieces are dropped, so callers can take the first and last piece of each chain.
std::vector<std::vector<piece>> result_chains(const TopoDS_Shape& s) {
    std::vector<std::vector<piece>> out;
    if (s.IsNull()) {
        return out;
    }
    for (TopExp_Explorer ex(s, TopAbs_WIRE); ex.More(); ex.Next()) {
        std::vector<piece> ps = pieces_of(TopoDS::Wire(ex.Current()));
        if (!ps.empty()) {
            out.push_back(std::move(ps));
        }
    }
    return out;
}

bool in_plane(const std::vector<piece>& ps, const gp_Pnt& root, const gp_Vec& n, double tol) {
    auto off = [&](const gp_Pnt& p) { return std::fabs(gp_Vec(root, p).Dot(n)) > tol; };
    for (const piece& p : ps) {
        if (off(p.p0) || off(p.p1)) {
            return false;
        }
        // Ends in the plane are not enough for an arc: a half circle standing upright on the plane
        // has both ends in it. Its axis must be parallel to the normal, in either sense, to a sine
        // of 1e-7.
        if (p.kind == piece::arc &&
            gp_Vec(p.circ.Axis().Direction()).Crossed(n).Magnitude() > kParallel * 1e3) {
            return false;
        }
        if (p.kind == piece::other) {
            BRepAdaptor_Curve c(p.edge);
            // The ends were checked above, so only the seven points at 1/8 to 7/8 of the range are
            // sampled.
            for (int i = 1; i < 8; ++i) {
                const double f = i / 8.0;
                if (off(c.Value(c.FirstParameter() +
                                f * (c.LastParameter() - c.FirstParameter())))) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool collinear_lines(const std::vector<piece>& ps) {
    const gp_Vec d(ps.front().p0, ps.front().p1);
    for (const piece& p : ps) {
        // The direction test rejects a turn, and the cross product with the span from the first
        // start rejects a parallel line off to one side. A first line of zero length has no
        // direction and makes the result false.
        if (p.kind != piece::line || !same_direction(d, gp_Vec(p.p0, p.p1)) ||
            !(gp_Vec(ps.front().p0, p.p1).Crossed(d).Magnitude() <=
              kParallel * d.Magnitude() * 1e3 * gp_Vec(ps.front().p0, p.p1).Magnitude())) {
            return false;
        }
    }
    return true;
}

double nearest_end(const std::vector<std::vector<piece>>& chains, const gp_Pnt& q) {
    // Measures to the ends of pieces only, not to points between them. With no pieces the result
    // is infinite, so an empty chain list never counts as near.
    double best = Precision::Infinite();
    for (const auto& ps : chains) {
        for (const piece& p : ps) {
            best = std::min({best, q.Distance(p.p0), q.Distance(p.p1)});
        }
    }
    return best;
}

std::vector<std::vector<piece>> offset_closed(const TopoDS_Wire& w, const std::vector<piece>& src,
                                              const gp_Vec& n, double d, GeomAbs_JoinType join) {
    // A positive distance means the right-hand side of the walk, seen with the normal pointing up,
    // as in offset_open. That is outwards for a counter-clockwise loop and inwards for a clockwise
    // one. The wire is turned counter-clockwise for the face, so that the face covers the inside
    // of the loop.
    const bool ccw = signed_area(src, n) > 0.0;
    const TopoDS_Wire outer = ccw ? w : TopoDS::Wire(w.Reversed());
    BRepBuilderAPI_MakeFace mf(gp_Pln(src.front().p0, gp_Dir(n)), outer, Standard_True);
    if (!mf.IsDone()) {
        return {};
    }
    // The engine offsets a face outwards for a positive value.
    BRepOffsetAPI_MakeOffset mo(mf.Face(), join, Standard_False);
    // For a square of side 1 and d = 0.1, a counter-clockwise walk gives a result 1.2 across, and
    // a clockwise walk, offset by -0.1, gives one 0.8 across.
    mo.Perform(ccw ? d : -d);
    if (!mo.IsDone()) {
        return {};
    }
    std::vector<std::vector<piece>> chains = result_chains(mo.Shape());
    for (auto& ps : chains) {
        // The result is walked in the same sense as the source, whatever sense the engine gave it.
        // An inward offset may fall apart into several loops, and each is checked separately.
        if ((signed_area(ps, n) > 0.0) != ccw) {
            reverse_pieces(ps);
        }
    }
    return chains;
}

std::vector<std::vector<piece>> offset_open(const TopoDS_Wire& w, const std::vector<piece>& src,
                                            const gp_Vec& n, double d, GeomAbs_JoinType join) {
    // With the tangent along X and the normal along Z the side is -Y, so d = 2 puts the offset of
    // the start at y = -2. A negative d goes to the left of the walk.
    const gp_Vec side = start_tangent(src.front()).Crossed(n).Normalized();
    const gp_Pnt start = src.front().p0;
    const gp_Pnt want = start.Translated(d * side);
    // A straight wire lies in infinitely many planes, so the engine could not work one out from
    // it. Moving every piece sideways is exact, as there are no corners to join.
    if (collinear_lines(src)) {
        std::vector<piece> ps = src;
        for (piece& p : ps) {
            p.p0.Translate(d * side);
            p.p1.Translate(d * side);
        }
        return {ps};
    }
    std::vector<std::vector<piece>> chains;
    // The engine picks the plane's sense itself: the side is checked and the sign turned when
    // it went the other way.
    for (const double value : {d, -d}) {
        BRepOffsetAPI_MakeOffset mo(w, join, Standard_True);
        mo.Perform(value);
        if (!mo.IsDone()) {
            continue;
        }
        chains = result_chains(mo.Shape());
        // The result is kept if one of its ends is at least as near to the wanted start as to its
        // mirror image across the wire. Otherwise it is cleared and the other sign is tried; if
        // that fails too, the caller gets no chains.
        if (chains.empty() ||
            nearest_end(chains, want) <= nearest_end(chains, start.Translated(-d * side))) {
            break;
        }
        chains.clear();
    }
    for (auto& ps : chains) {
        // Makes the chain begin at the end nearer to the offset of the source's start, so that it
        // runs the same way as the source.
        if (ps.front().p0.Distance(want) > ps.back().p1.Distance(want)) {
            reverse_pieces(ps);
        }
    }
    return chains;
}

}  // namespace

// The body must hold exactly one wire at its top level, and that wire must lie in a plane across
// the given normal. The offset argument is assigned only on success.
outcome api_offset_planar_wire(BODY* wire_body, const wire_offset_options* opts, BODY*& offset) {
    return kernel_call([&]() {
        if (!wire_body || !opts) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        const SPAunit_vector un = normalise(opts->get_plane_normal());
        const double d = opts->get_distance();
        if (un.is_zero(0.0) || !std::isfinite(d)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const gp_Vec n = to_gp(un);
        const std::vector<TopoDS_Wire> ws = top_wires(world_shape(wire_body));
        if (ws.size() != 1) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const std::vector<piece> src = pieces_of(ws.front());
        const double tol = kernel_point_tol();
        if (src.empty() || !in_plane(src, src.front().p0, n, tol)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const bool closed =
            BRep_Tool::IsClosed(ws.front()) || src.front().p0.Distance(src.back().p1) <= tol;
        const GeomAbs_JoinType join =
            opts->get_gap_type() == 0 ? GeomAbs_Arc : GeomAbs_Intersection;
        std::vector<std::vector<piece>> chains;
        // Below the modeller's resolution no offset is computed: the source pieces go straight on
        // to be joined and rebuilt, giving a new body in the same place.
        if (std::fabs(d) < static_cast<double>(SPAresabs)) {
            chains.push_back(src);
        } else if (closed) {
            chains = offset_closed(ws.front(), src, n, d, join);
        } else {
            chains = offset_open(ws.front(), src, n, d, join);
        }
        if (chains.empty()) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        BRep_Builder b;
        TopoDS_Compound c;
        b.MakeCompound(c);
        for (const auto& ps : chains) {
            // Closure is judged again for each resulting chain, since it decides both whether the
            // seam may be merged and how many vertices the wire gets.
            const bool loop = ps.front().p0.Distance(ps.back().p1) <= tol;
            b.Add(c, wire_of(merged(ps, loop, tol), loop));
        }
        offset = make_body(c);
        return outcome();
    });
}

// ---------------------------------------------------------------------------------------------
// Intersections

namespace {

// A kind of none sends the pair of edges to the engine. The line and circle are unbounded: the
// edge's own limits are not kept here and are applied later by the caller.
struct analytic_curve {
    enum kind_t { none, line, circle };
    kind_t kind = none;
    SPAposition root;    // line root or circle centre
    SPAunit_vector dir;  // line direction or circle normal
    double radius = 0.0;
};

analytic_curve analytic_of(const EDGE* e) {
    analytic_curve a;
    const BODY* b = body_of(e);
    if (b && body_transf(b)) {
        return a;  // world geometry differs from the edge's own: left to the engine
    }
    const CURVE* c = e->geometry();
    if (!c) {
        return a;
    }
    if (c->type() == CURVE::straight_type) {
        a.kind = analytic_curve::line;
        a.root = c->straight_equation().root_point;
        a.dir = normalise(c->straight_equation().direction);
    } else if (c->type() == CURVE::ellipse_type &&
               std::fabs(c->ellipse_equation().radius_ratio - 1.0) < 1e-12) {
        const ellipse& el = c->ellipse_equation();
        a.kind = analytic_curve::circle;
        a.root = el.centre;
        a.dir = normalise(el.normal);
        a.radius = el.major_axis.len();
    }
    return a;
}

void line_line(const analytic_curve& l1, const analytic_curve& l2, double tol,
               std::vector<SPAposition>& out, bool& overlap) {
    const SPAvector w = l1.root - l2.root;
    const double b = l1.dir % l2.dir;
    // This is the squared sine of the angle between the lines, so the parallel branch takes angles
    // up to about 1e-5 radians. There the lines either coincide, within the tolerance, or do not
    // meet.
    const double denom = 1.0 - b * b;
    if (denom < kParallel) {
        const SPAvector perp = w - (w % l1.dir) * l1.dir;
        overlap = perp.len() <= tol;
        return;
    }
    const double wd1 = w % l1.dir;
    const double wd2 = w % l2.dir;
    // The parameters of the closest points of the two lines. For the X axis and a line along Y
    // from (2, -1), w is (-2, 1) and b is 0, so s = 2 and t = 1, and both points are (2, 0). Skew
    // lines give two different points, and the distance test rejects them.
    const double s = (b * wd2 - wd1) / denom;
    const double t = (wd2 - b * wd1) / denom;
    const SPAposition p = l1.root + s * l1.dir;
    const SPAposition q = l2.root + t * l2.dir;
    if ((p - q).len() <= tol) {
        out.push_back(p);
    }
}

void line_circle(const analytic_curve& l, const analytic_curve& c, double tol,
                 std::vector<SPAposition>& out) {
    const double dn = l.dir % c.dir;
    if (std::fabs(dn) < kParallel) {
        if (std::fabs((l.root - c.root) % c.dir) > tol) {
            return;
        }
        // The point of the line nearest to the centre. Its distance from the centre decides
        // between no point, one and two.
        const SPAposition foot = l.root + ((c.root - l.root) % l.dir) * l.dir;
        const SPAvector h = foot - c.root;
        const double hl = h.len();
        if (hl > c.radius + tol) {
            return;
        }
        if (std::fabs(hl - c.radius) <= tol && hl > 0.0) {
            out.push_back(c.root + (c.radius / hl) * h);  // tangency: one point
            return;
        }
        // Half the chord: radius 5 and distance 3 give points 4 on either side of the foot. The
        // maximum keeps rounding from putting a negative number under the root.
        const double k = std::sqrt(std::max(c.radius * c.radius - hl * hl, 0.0));
        out.push_back(foot - k * l.dir);
        out.push_back(foot + k * l.dir);
        return;
    }
    // A line that is not parallel to the plane passes through it once, so at most one point can
    // lie on the circle.
    const double s = ((c.root - l.root) % c.dir) / dn;
    const SPAposition p = l.root + s * l.dir;
    if (std::fabs((p - c.root).len() - c.radius) <= tol) {
        out.push_back(p);
    }
}

void circle_circle(const analytic_curve& c1, const analytic_curve& c2, double tol,
                   std::vector<SPAposition>& out, bool& overlap) {
    const SPAvector cross = c1.dir * c2.dir;
    if (cross.len() < kParallel) {
        if (std::fabs((c2.root - c1.root) % c1.dir) > tol) {
            return;
        }
        const SPAvector u = c2.root - c1.root;
        const double dc = u.len();
        if (dc <= tol) {
            // Circles with one centre either coincide or never meet; dividing by the centre
            // distance further down would fail for them.
            overlap = std::fabs(c1.radius - c2.radius) <= tol;
            return;
        }
        const double r1 = c1.radius;
        const double r2 = c2.radius;
        if (dc > r1 + r2 + tol || dc < std::fabs(r1 - r2) - tol) {
            return;
        }
        const SPAunit_vector ud = normalise(u);
        // The signed distance from the first centre to the common chord, along the line of
        // centres. Radii 5 and 5 with centres 6 apart give a = 3 and h = 4.
        const double a = (dc * dc + r1 * r1 - r2 * r2) / (2.0 * dc);
        if (std::fabs(dc - (r1 + r2)) <= tol || std::fabs(dc - std::fabs(r1 - r2)) <= tol) {
            // The sign matters when the first circle touches the second from inside: radii 1 and 3
            // with centres 2 apart give a = -1, so the point lies behind the first centre, away
            // from the second.
            out.push_back(c1.root + (a >= 0.0 ? r1 : -r1) * ud);  // tangency: one point
            return;
        }
        const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
        const SPAunit_vector v = normalise(c1.dir * ud);
        out.push_back(c1.root + a * ud + h * v);
        out.push_back(c1.root + a * ud - h * v);
        return;
    }
    // The line where the two planes meet, against the first circle, kept on the second.
    const double h1 = c1.root % c1.dir;
    const double h2 = c2.root % c2.dir;
    const double k = c1.dir % c2.dir;
    const double den = 1.0 - k * k;
    analytic_curve l;
    l.kind = analytic_curve::line;
    // A point in both planes: its dot product with the first normal is h1 (1 - k k) / den, which
    // is h1, and likewise h2 for the second.
    l.root = SPAposition(0, 0, 0) + ((h1 - h2 * k) / den) * c1.dir + ((h2 - h1 * k) / den) * c2.dir;
    l.dir = normalise(cross);
    std::vector<SPAposition> cand;
    line_circle(l, c1, tol, cand);
    for (const SPAposition& p : cand) {
        if (std::fabs((p - c2.root).len() - c2.radius) <= tol) {
            out.push_back(p);
        }
    }
}

// Takes the parameter the edge gives for the point, evaluates the edge there and compares the two
// positions.
bool on_edge(const EDGE* e, const SPAposition& p, double tol) {
    return (e->eval_position(e->param(p)) - p).len() <= tol;
}

// Points where the engine's edge intersector finds the edges meet.
void engine_points(const EDGE* e1, const EDGE* e2, std::vector<SPAposition>& out) {
    const TopoDS_Edge a = TopoDS::Edge(world_shape(e1));
    const TopoDS_Edge b = TopoDS::Edge(world_shape(e2));
    IntTools_EdgeEdge ee(a, b);
    ee.Perform();
    if (!ee.IsDone()) {
        return;
    }
    BRepAdaptor_Curve c(a);
    const IntTools_SequenceOfCommonPrts& parts = ee.CommonParts();
    for (int i = 1; i <= parts.Length(); ++i) {
        const IntTools_CommonPrt& cp = parts(i);
        if (cp.Type() == TopAbs_VERTEX) {
            out.push_back(from_gp(c.Value(cp.VertexParameter1())));
        } else if (cp.Type() == TopAbs_EDGE) {
            // A common stretch is reported by its two ends, with parameters read on the first
            // edge. A touching point gives a single position.
            out.push_back(from_gp(c.Value(cp.Range1().First())));
            out.push_back(from_gp(c.Value(cp.Range1().Last())));
        }
    }
}

}  // namespace

// The next link is read before its owner is deleted. The caller's pointer ends up null, so a
// second call does nothing.
void delete_curve_curve_ints(curve_curve_int*& list) {
    while (list) {
        curve_curve_int* next = list->next;
        delete list;
        list = next;
    }
}

// The list is in ascending order of the parameter on the first edge and belongs to the caller, who
// frees it with delete_curve_curve_ints. Edges that do not meet give success with a null list.
outcome api_intersect_curves(EDGE* e1, EDGE* e2, logical bounded, curve_curve_int*& inters) {
    return kernel_call([&]() {
        if (!e1 || !e2) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        if (!bounded) {
            return outcome(KERNEL_NOT_SUPPORTED);
        }
        if (!e1->geometry() || !e2->geometry()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const double tol = kernel_point_tol();
        const analytic_curve a = analytic_of(e1);
        const analytic_curve b = analytic_of(e2);
        std::vector<SPAposition> cand;
        bool overlap = false;
        if (a.kind == analytic_curve::line && b.kind == analytic_curve::line) {
            line_line(a, b, tol, cand, overlap);
        } else if (a.kind == analytic_curve::line && b.kind == analytic_curve::circle) {
            line_circle(a, b, tol, cand);
        } else if (a.kind == analytic_curve::circle && b.kind == analytic_curve::line) {
            line_circle(b, a, tol, cand);
        } else if (a.kind == analytic_curve::circle && b.kind == analytic_curve::circle) {
            circle_circle(a, b, tol, cand, overlap);
        } else {
            engine_points(e1, e2, cand);
        }
        // On one line, edges from 0 to 5 and from 3 to 8 offer 0, 5, 3 and 8; the filter below
        // keeps 5 and 3. Edges that lie apart on the same line lose all four.
        if (overlap) {
            // One curve carries the other: the common stretch ends at edge ends.
            cand = {e1->start_pos(), e1->end_pos(), e2->start_pos(), e2->end_pos()};
        }
        struct rec {
            SPAposition p;
            double t1;
            double t2;
        };
        std::vector<rec> found;
        for (const SPAposition& p : cand) {
            if (!on_edge(e1, p, tol) || !on_edge(e2, p, tol)) {
                continue;
            }
            // The same place can be offered twice, for instance by two collinear edges that share
            // an end.
            const bool seen = std::any_of(found.begin(), found.end(),
                                          [&](const rec& r) { return (r.p - p).len() <= tol; });
            if (!seen) {
                found.push_back({p, e1->param(p), e2->param(p)});
            }
        }
        // Descending on purpose: each new node goes in front of the list, so 7, 4, 1 ends up as 1,
        // 4, 7.
        std::sort(found.begin(), found.end(),
                  [](const rec& x, const rec& y) { return x.t1 > y.t1; });
        curve_curve_int* list = nullptr;
        for (const rec& r : found) {
            list = new curve_curve_int(list, r.p, r.t1, r.t2);
        }
        inters = list;
        return outcome();
    });
}

// ---------------------------------------------------------------------------------------------
// Splitting

outcome api_split_curve(EDGE* edge, const SPAposition& pt, ENTITY_LIST& pieces) {
    return kernel_call([&]() {
        if (!edge) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        // Only a free edge may be split, since its shape is replaced in place and an owner would
        // still refer to the whole edge.
        if (impl_of(edge).owner || !edge->geometry()) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        const TopoDS_Edge e = TopoDS::Edge(shape_of(edge));
        const bool rev = e.Orientation() == TopAbs_REVERSED;
        const double t = edge->param(pt);
        const double tol = kernel_point_tol();
        const SPAposition at = edge->eval_position(t);
        // A point at an end, or beyond one, leaves nothing to cut: the edge comes back unchanged
        // as the only piece, and the call succeeds.
        if ((at - edge->start_pos()).len() <= tol || (at - edge->end_pos()).len() <= tol ||
            t <= edge->start_param() || t >= edge->end_param()) {
            pieces.add(edge);
            return outcome();
        }
        double u0 = 0.0;
        double u1 = 0.0;
        const Handle(Geom_Curve) c = BRep_Tool::Curve(e, u0, u1);
        // A reversed edge's parameter is the negative of the curve's. With a curve range of 2 to 5
        // the edge runs from -5 to -2; t = -4 means u = 4, and the first piece is the upper part,
        // from 5 down to 4.
        const double u = rev ? -t : t;
        TopoDS_Vertex vf;
        TopoDS_Vertex vl;
        TopExp::Vertices(e, vf, vl);  // at u0 and u1
        BRep_Builder b;
        TopoDS_Vertex vm;
        // Both parts are built on this one vertex, so they stay connected at the cut.
        b.MakeVertex(vm, c->Value(u), tol);
        const TopoDS_Edge low = BRepBuilderAPI_MakeEdge(c, vf, vm, u0, u).Edge();
        const TopoDS_Edge high = BRepBuilderAPI_MakeEdge(c, vm, vl, u, u1).Edge();
        // In the edge's own sense: the first piece runs from its start to the point.
        const TopoDS_Edge first = rev ? TopoDS::Edge(high.Reversed()) : low;
        const TopoDS_Edge second = rev ? TopoDS::Edge(low.Reversed()) : high;
        // The second part gets its own entity before the given edge is changed, while the edge
        // itself becomes the first part. Pointers to the edge stay valid but now mean the shorter
        // piece.
        ENTITY* rest = make_free_entity(second);
        drop_topology(edge);
        impl_of(edge).shape = first;
        pieces.add(edge);
        pieces.add(rest);
        return outcome();
    });
}
