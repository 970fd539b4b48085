// Geometric queries of edges, in the edge's own sense: the engine's curve parameter u becomes the
// edge parameter t = u for a forward edge and t = -u for a reversed one, so that t always grows
// from the edge's start to its end.
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Lin.hxx>

#include <cmath>

#include "kernel/occt/shape_bridge.h"

namespace {

// The edge's curve; false for an edge without one.
bool edge_curve(const EDGE* e, BRepAdaptor_Curve& curve, bool& reversed) {
    const TopoDS_Shape& s = shape_of(e);
    // Callers such as geometry() and length() read the two outputs only after true comes back; on
    // the false paths neither is written.
    if (s.IsNull() || s.ShapeType() != TopAbs_EDGE) {
        return false;
    }
    const TopoDS_Edge& edge = TopoDS::Edge(s);
    double u0 = 0.0;
    double u1 = 0.0;
    // A degenerated edge is collapsed to a point, such as at a sphere's pole, and has no 3D curve.
    // Testing for the 3D curve here also keeps out edges that have only a curve on a surface,
    // which the adaptor would otherwise accept.
    if (BRep_Tool::Degenerated(edge) || BRep_Tool::Curve(edge, u0, u1).IsNull()) {
        return false;
    }
    curve.Initialize(edge);
    // The adaptor ignores the edge's orientation and runs in the engine's sense, so each caller
    // has to apply this flag itself.
    reversed = edge.Orientation() == TopAbs_REVERSED;
    return true;
}

// Engine parameter of edge parameter t.
double curve_param(double t, bool reversed) {
    return reversed ? -t : t;
}

// Works from the topology alone, so an edge without a curve still yields its vertices. A shape
// that is not an edge, or a missing vertex, gives a default position.
SPAposition vertex_point(const EDGE* e, bool first) {
    const TopoDS_Shape& s = shape_of(e);
    if (s.IsNull() || s.ShapeType() != TopAbs_EDGE) {
        return SPAposition();
    }
    // Standard_True makes the engine take the edge's orientation into account: on a reversed edge
    // the first vertex is the one at the curve's last parameter, which matches start_param().
    const TopoDS_Vertex v = first ? TopExp::FirstVertex(TopoDS::Edge(s), Standard_True)
                                  : TopExp::LastVertex(TopoDS::Edge(s), Standard_True);
    return v.IsNull() ? SPAposition() : from_gp(BRep_Tool::Pnt(v));
}

SPAunit_vector unit(const gp_Dir& d) {
    return SPAunit_vector(d.X(), d.Y(), d.Z());
}

template <class V>
bool same_xyz(const V& a, const V& b) {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

// Exactly equal curves (a fresh evaluation of an unchanged edge gives the same numbers).
bool same_curve(const CURVE& a, const CURVE& b) {
    if (a.type() != b.type()) {
        return false;
    }
    if (a.type() == CURVE::straight_type) {
        const straight& s = a.straight_equation();
        const straight& t = b.straight_equation();
        return same_xyz(s.root_point, t.root_point) && same_xyz(s.direction, t.direction) &&
               s.param_scale == t.param_scale;
    }
    if (a.type() == CURVE::ellipse_type) {
        const ellipse& e = a.ellipse_equation();
        const ellipse& f = b.ellipse_equation();
        return same_xyz(e.centre, f.centre) && same_xyz(e.normal, f.normal) &&
               same_xyz(e.major_axis, f.major_axis) && same_xyz(e.minor_axis, f.minor_axis) &&
               e.major_axis_length == f.major_axis_length && e.radius_ratio == f.radius_ratio &&
               e.param_off == f.param_off;
    }
    // Two curves of other_type carry no equation to compare, so they count as equal.
    return true;
}

}  // namespace

EDGE::EDGE() = default;
EDGE::~EDGE() = default;

// Rebuilds the description from the engine's curve on each call and caches it in m_curve. Null
// means that there is no usable curve or that the engine failed; a curve that is neither line,
// circle nor ellipse still gives a CURVE, of other_type.
CURVE* EDGE::geometry() const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return nullptr;
        }
        CURVE g;
        g.m_type = CURVE::other_type;
        switch (c.GetType()) {
            case GeomAbs_Line: {
                const gp_Lin l = c.Line();
                // The root point stays and only the direction flips, so root + t * (-d) with t =
                // -u is the engine's point at u.
                const gp_Dir d = rev ? l.Direction().Reversed() : l.Direction();
                g.m_straight = straight(from_gp(l.Location()), unit(d));
                g.m_type = CURVE::straight_type;
                break;
            }
            case GeomAbs_Circle: {
                const gp_Circ k = c.Circle();
                // Reversing the normal while keeping the major axis turns the sense of rotation
                // round: angle t about the new normal is the same point as angle -t about the old
                // one.
                const gp_Dir n = rev ? k.Axis().Direction().Reversed() : k.Axis().Direction();
                // The major axis vector carries the radius as its length; the ratio 1.0 below
                // makes the ellipse a circle.
                const SPAvector major = from_gp(gp_Vec(k.XAxis().Direction()) * k.Radius());
                g.m_ellipse = ellipse(from_gp(k.Location()), unit(n), major, 1.0);
                g.m_type = CURVE::ellipse_type;
                break;
            }
            case GeomAbs_Ellipse: {
                const gp_Elips k = c.Ellipse();
                const gp_Dir n = rev ? k.Axis().Direction().Reversed() : k.Axis().Direction();
                const SPAvector major = from_gp(gp_Vec(k.XAxis().Direction()) * k.MajorRadius());
                // Radii 4 and 2 give a ratio of 0.5.
                g.m_ellipse = ellipse(from_gp(k.Location()), unit(n), major,
                                      k.MinorRadius() / k.MajorRadius());
                g.m_type = CURVE::ellipse_type;
                break;
            }
            default:
                break;
        }
        // Readers on other threads may hold the curve: it is written only when it changed.
        const std::lock_guard<std::mutex> guard(entity_guard(this, guard_use::curve));
        if (!m_curve) {
            m_curve = std::make_unique<CURVE>(g);
        } else if (!same_curve(*m_curve, g)) {
            *m_curve = g;
        }
        return m_curve.get();
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

double EDGE::start_param() const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return 0.0;
        }
        // Negation swaps the ends of the range: a reversed edge over u from 0 to 2 starts at t =
        // -2 and ends at t = 0.
        return rev ? -c.LastParameter() : c.FirstParameter();
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}

double EDGE::end_param() const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return 0.0;
        }
        return rev ? -c.FirstParameter() : c.LastParameter();
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}

SPAposition EDGE::start_pos() const {
    return vertex_point(this, true);
}

SPAposition EDGE::end_pos() const {
    return vertex_point(this, false);
}

SPAposition EDGE::eval_position(double t) const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        // A finite t is not clamped to the edge's range; a NaN or infinite t falls back to the
        // start vertex.
        if (!edge_curve(this, c, rev) || !std::isfinite(t)) {
            return start_pos();
        }
        return from_gp(c.Value(curve_param(t, rev)));
    } catch (const Standard_Failure&) {
        return start_pos();
    }
}

SPAvector EDGE::start_deriv() const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return SPAvector();
        }
        gp_Pnt p;
        gp_Vec d;
        c.D1(rev ? c.LastParameter() : c.FirstParameter(), p, d);
        // By the chain rule dC/dt = -dC/du when t = -u. The vector is not normalised: on a circle
        // of radius 5 its length is 5.
        return from_gp(rev ? d.Reversed() : d);
    } catch (const Standard_Failure&) {
        return SPAvector();
    }
}

double EDGE::length() const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return 0.0;
        }
        // Arc length does not depend on direction, so rev is not needed here.
        return GCPnts_AbscissaPoint::Length(c);
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}

SPAposition EDGE::mid_pos() const {
    // Halfway in parameter, which on an ellipse need not be halfway along the arc. Without a curve
    // both parameters are 0 and eval_position() returns the start vertex.
    return eval_position((start_param() + end_param()) / 2.0);
}

double EDGE::param(const SPAposition& p) const {
    try {
        BRepAdaptor_Curve c;
        bool rev = false;
        if (!edge_curve(this, c, rev)) {
            return 0.0;
        }
        const gp_Pnt q = to_gp(p);
        const double u0 = c.FirstParameter();
        const double u1 = c.LastParameter();
        // The extrema search finds only points where the line to p is perpendicular to the curve,
        // so the nearer end is the first candidate. On a line over u from 0 to 10, a point that
        // projects to 12 has no such foot in range and gets 10, or -10 if the edge is reversed.
        double best = q.SquareDistance(c.Value(u0)) <= q.SquareDistance(c.Value(u1)) ? u0 : u1;
        Extrema_ExtPC ext(q, c, u0, u1);
        if (ext.IsDone()) {
            double d2 = q.SquareDistance(c.Value(best));
            for (int i = 1; i <= ext.NbExt(); ++i) {
                // Squared distances are compared throughout, and on a tie the candidate already
                // held stays.
                if (ext.SquareDistance(i) < d2) {
                    d2 = ext.SquareDistance(i);
                    best = ext.Point(i).Parameter();
                }
            }
        }
        return rev ? -best : best;
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}

logical is_linear_edge(const ENTITY* e) {
    // A null entity or one that is not an edge casts to null and gives FALSE, as does an edge for
    // which geometry() returns null.
    const EDGE* edge = dynamic_cast<const EDGE*>(e);
    const CURVE* c = edge ? edge->geometry() : nullptr;
    return c && c->type() == CURVE::straight_type ? TRUE : FALSE;
}

logical is_elliptical_edge(const ENTITY* e) {
    const EDGE* edge = dynamic_cast<const EDGE*>(e);
    const CURVE* c = edge ? edge->geometry() : nullptr;
    // Circles count as well, since geometry() stores them as ellipses of ratio 1.
    return c && c->type() == CURVE::ellipse_type ? TRUE : FALSE;
}
