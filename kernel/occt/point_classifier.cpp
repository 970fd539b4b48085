// Point containment by rays from a fixed list, nearest points of faces in closed form.
#include "kernel/occt/point_classifier.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

struct point_classifier::face_item {
    TopoDS_Face face;
    Bnd_Box box;
    double tol = 0.0;
    std::vector<int> edges;
    std::unique_ptr<BRepAdaptor_Surface> surface;
    std::unique_ptr<IntCurvesFace_Intersector> ix;
};

struct point_classifier::edge_item {
    TopoDS_Edge edge;
    Bnd_Box box;  // once boxed
    bool boxed = false;
    double tol = 0.0;
    double distance = -1.0;  // to the point of the current query, once computed
    gp_Pnt at;
};

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kRays = 16;

// Points of a spiral on the sphere, evenly spread, none along an axis nor in a coordinate plane,
// so that the rays of one point differ in every way a body's faces can be laid out.
gp_Dir ray_direction(int k) {
    const double golden = 2.399963229728653;  // pi * (3 - sqrt 5)
    const int i = (k * 7) % kRays;            // consecutive rays far apart
    const double z = 1.0 - (2.0 * i + 1.0) / kRays;
    const double r = std::sqrt(1.0 - z * z);
    const double a = golden * i + 0.5772156649015329;
    return gp_Dir(r * std::cos(a), r * std::sin(a), z);
}

double box_distance(const Bnd_Box& b, const gp_Pnt& p) {
    if (b.IsVoid()) {
        return 0.0;
    }
    const gp_XYZ lo = b.CornerMin().XYZ() - p.XYZ();
    const gp_XYZ hi = p.XYZ() - b.CornerMax().XYZ();
    const gp_XYZ d(std::max({lo.X(), 0.0, hi.X()}), std::max({lo.Y(), 0.0, hi.Y()}),
                   std::max({lo.Z(), 0.0, hi.Z()}));
    return d.Modulus();
}

double farthest_corner(const Bnd_Box& b, const gp_Pnt& p) {
    const gp_XYZ lo = p.XYZ() - b.CornerMin().XYZ();
    const gp_XYZ hi = p.XYZ() - b.CornerMax().XYZ();
    const gp_XYZ d(std::max(std::fabs(lo.X()), std::fabs(hi.X())),
                   std::max(std::fabs(lo.Y()), std::fabs(hi.Y())),
                   std::max(std::fabs(lo.Z()), std::fabs(hi.Z())));
    return d.Modulus();
}

// The point's coordinates in a surface's frame and its angle about the frame's axis (0 on the
// axis, where every angle is as near).
struct local_point {
    double x;
    double y;
    double h;
    double rho;
    double u;
};

local_point in_frame(const gp_Ax3& ax, const gp_Pnt& p) {
    const gp_Vec d(ax.Location(), p);
    local_point l{};
    l.x = d.Dot(gp_Vec(ax.XDirection()));
    l.y = d.Dot(gp_Vec(ax.YDirection()));
    l.h = d.Dot(gp_Vec(ax.Direction()));
    l.rho = std::hypot(l.x, l.y);
    l.u = l.rho > 0.0 ? std::atan2(l.y, l.x) : 0.0;
    return l;
}

// Parameters of the points of an analytic surface where the distance to p is least locally
// (with a few more that do no harm). Where a whole circle or the whole surface is nearest, for a
// point on an axis or at a centre, one point of it stands for all: if the face holds none of
// them but another, that circle crosses the face's boundary and an edge is as near.
bool analytic_feet(const BRepAdaptor_Surface& s, const gp_Pnt& p, std::vector<gp_Pnt2d>& uv) {
    switch (s.GetType()) {
        case GeomAbs_Plane: {
            const local_point l = in_frame(s.Plane().Position(), p);
            uv.emplace_back(l.x, l.y);
            return true;
        }
        case GeomAbs_Cylinder: {
            const local_point l = in_frame(s.Cylinder().Position(), p);
            uv.emplace_back(l.u, l.h);
            return true;
        }
        case GeomAbs_Sphere: {
            const local_point l = in_frame(s.Sphere().Position(), p);
            uv.emplace_back(l.u, std::atan2(l.h, l.rho));
            return true;
        }
        case GeomAbs_Cone: {
            // Both generators of the cone in the plane through the axis and p, and the apex.
            const gp_Cone c = s.Cone();
            const local_point l = in_frame(c.Position(), p);
            const double sa = std::sin(c.SemiAngle());
            const double ca = std::cos(c.SemiAngle());
            const double r = c.RefRadius();
            uv.emplace_back(l.u, (l.rho - r) * sa + l.h * ca);
            uv.emplace_back(l.u + M_PI, (-l.rho - r) * sa + l.h * ca);
            if (sa != 0.0) {
                uv.emplace_back(l.u, -r / sa);
            }
            return true;
        }
        case GeomAbs_Torus: {
            // The tube's nearest point in the plane through the axis and p, on both sides.
            const gp_Torus t = s.Torus();
            const local_point l = in_frame(t.Position(), p);
            const double r = t.MajorRadius();
            uv.emplace_back(l.u, std::atan2(l.h, l.rho - r));
            uv.emplace_back(l.u + M_PI, std::atan2(l.h, -l.rho - r));
            return true;
        }
        default:
            return false;
    }
}

// Parameters of the nearest points of a free-form surface within the face's parameter box.
void searched_feet(const BRepAdaptor_Surface& s, const gp_Pnt& p, std::vector<gp_Pnt2d>& uv) {
    const Extrema_ExtPS ext(p, s, s.FirstUParameter(), s.LastUParameter(), s.FirstVParameter(),
                            s.LastVParameter(), 1e-9, 1e-9, Extrema_ExtFlag_MIN);
    if (!ext.IsDone()) {
        return;
    }
    for (int i = 1; i <= ext.NbExt(); ++i) {
        double u = 0.0;
        double v = 0.0;
        ext.Point(i).Parameter(u, v);
        uv.emplace_back(u, v);
    }
}

double nearest_on_edge(const TopoDS_Edge& edge, const gp_Pnt& p, gp_Pnt& at) {
    double best = kInfinity;
    const auto consider = [&](const gp_Pnt& q) {
        const double d = p.Distance(q);
        if (d < best) {
            best = d;
            at = q;
        }
    };
    for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next()) {
        consider(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
    }
    if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge)) {
        return best;
    }
    const BRepAdaptor_Curve c(edge);
    const double f = c.FirstParameter();
    const double l = c.LastParameter();
    if (!std::isfinite(f) || !std::isfinite(l) || f > l) {
        return best;
    }
    consider(c.Value(f));
    consider(c.Value(l));
    switch (c.GetType()) {
        case GeomAbs_Line:
            consider(c.Value(std::clamp(ElCLib::Parameter(c.Line(), p), f, l)));
            break;
        case GeomAbs_Circle: {
            // On the axis every point is as near, and the ends stand for all.
            const double t = ElCLib::InPeriod(ElCLib::Parameter(c.Circle(), p), f, f + 2 * M_PI);
            if (t <= l) {
                consider(c.Value(t));
            }
            break;
        }
        default: {
            const Extrema_ExtPC ext(p, c, f, l);
            if (ext.IsDone()) {
                for (int i = 1; i <= ext.NbExt(); ++i) {
                    consider(ext.Point(i).Value());
                }
            }
            break;
        }
    }
    return best;
}

Bnd_Box edge_box(const TopoDS_Edge& e) {
    Bnd_Box b;
    BRepBndLib::Add(e, b, Standard_False);
    for (TopExp_Explorer v(e, TopAbs_VERTEX); v.More(); v.Next()) {
        b.Add(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
    }
    return b;
}

}  // namespace

point_classifier::point_classifier(const TopoDS_Shape& shape, double tol) {
    TopTools_IndexedMapOfShape edges;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        face_item f;
        f.face = TopoDS::Face(ex.Current());
        f.tol = std::max(tol, BRep_Tool::Tolerance(f.face));
        // Widened to the edges' tolerances too, so that the box holds every point on the
        // boundary near the face.
        double widest = f.tol;
        for (TopExp_Explorer ee(f.face, TopAbs_EDGE); ee.More(); ee.Next()) {
            widest = std::max(widest, BRep_Tool::Tolerance(TopoDS::Edge(ee.Current())));
            const int i = edges.Add(ee.Current()) - 1;
            if (std::find(f.edges.begin(), f.edges.end(), i) == f.edges.end()) {
                f.edges.push_back(i);
            }
        }
        BRepBndLib::Add(f.face, f.box, Standard_False);
        f.box.Enlarge(widest);
        m_box.Add(f.box);
        m_faces.push_back(std::move(f));
    }
    for (TopExp_Explorer ex(shape, TopAbs_EDGE, TopAbs_FACE); ex.More(); ex.Next()) {
        const int before = edges.Extent();
        const int i = edges.Add(ex.Current()) - 1;
        if (i == before) {
            m_free_edges.push_back(i);
        }
    }
    m_edges.resize(static_cast<std::size_t>(edges.Extent()));
    for (int i = 0; i < edges.Extent(); ++i) {
        edge_item& e = m_edges[static_cast<std::size_t>(i)];
        e.edge = TopoDS::Edge(edges(i + 1));
        e.tol = std::max(tol, BRep_Tool::Tolerance(e.edge));
    }
    // The faces' boxes hold their edges; only free edges widen the shape's box.
    for (const int i : m_free_edges) {
        m_box.Add(edge_bounds(i));
    }
    for (TopExp_Explorer ex(shape, TopAbs_VERTEX, TopAbs_EDGE); ex.More(); ex.Next()) {
        const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
        m_vertices.push_back({BRep_Tool::Pnt(v), std::max(tol, BRep_Tool::Tolerance(v))});
        m_box.Add(m_vertices.back().p);
    }
    m_box.Enlarge(tol);
}

point_classifier::~point_classifier() = default;

const Bnd_Box& point_classifier::edge_bounds(int i) {
    edge_item& e = m_edges[static_cast<std::size_t>(i)];
    if (!e.boxed) {
        e.box = edge_box(e.edge);
        e.box.Enlarge(e.tol);
        e.boxed = true;
    }
    return e.box;
}

IntCurvesFace_Intersector& point_classifier::intersector(face_item& f) {
    if (!f.ix) {
        f.ix = std::make_unique<IntCurvesFace_Intersector>(f.face, f.tol);
    }
    return *f.ix;
}

double point_classifier::edge_distance(int i, const gp_Pnt& p, gp_Pnt& at) {
    edge_item& e = m_edges[static_cast<std::size_t>(i)];
    if (e.distance < 0.0) {
        e.distance = nearest_on_edge(e.edge, p, e.at);
    }
    at = e.at;
    return e.distance;
}

// Nearest point of the face: a foot of the surface inside the face, or a point of an edge; edges
// no nearer than limit by their boxes are skipped.
double point_classifier::face_distance(face_item& f, const gp_Pnt& p, double limit, gp_Pnt& at) {
    if (!f.surface) {
        f.surface = std::make_unique<BRepAdaptor_Surface>(f.face);
    }
    std::vector<gp_Pnt2d> uv;
    if (!analytic_feet(*f.surface, p, uv)) {
        searched_feet(*f.surface, p, uv);
    }
    double best = kInfinity;
    for (const gp_Pnt2d& foot : uv) {
        const gp_Pnt q = f.surface->Value(foot.X(), foot.Y());
        const double d = p.Distance(q);
        if (d < best && intersector(f).ClassifyUVPoint(foot) != TopAbs_OUT) {
            best = d;
            at = q;
        }
    }
    for (const int i : f.edges) {
        if (box_distance(edge_bounds(i), p) >= std::min(best, limit)) {
            continue;
        }
        gp_Pnt q;
        const double d = edge_distance(i, p, q);
        if (d < best) {
            best = d;
            at = q;
        }
    }
    return best;
}

bool point_classifier::face_touches(face_item& f, const gp_Pnt& p) {
    gp_Pnt at;
    if (face_distance(f, p, f.tol, at) <= f.tol) {
        return true;
    }
    for (const int i : f.edges) {
        if (!edge_bounds(i).IsOut(p) &&
            edge_distance(i, p, at) <= m_edges[static_cast<std::size_t>(i)].tol) {
            return true;
        }
    }
    return false;
}

bool point_classifier::on_boundary(const gp_Pnt& p) {
    for (edge_item& e : m_edges) {
        e.distance = -1.0;
    }
    for (face_item& f : m_faces) {
        if (!f.box.IsOut(p) && face_touches(f, p)) {
            return true;
        }
    }
    for (const int i : m_free_edges) {
        gp_Pnt at;
        if (!edge_bounds(i).IsOut(p) &&
            edge_distance(i, p, at) <= m_edges[static_cast<std::size_t>(i)].tol) {
            return true;
        }
    }
    return std::any_of(m_vertices.begin(), m_vertices.end(),
                       [&](const vertex_item& v) { return p.Distance(v.p) <= v.tol; });
}

// The number of faces the ray crosses beyond the point, or -1 when the ray touches an edge, a
// vertex or a face tangentially, runs along a face, or crosses two faces at one place.
int point_classifier::crossings(const gp_Lin& ray, double reach) {
    std::vector<std::pair<double, double>> at;  // ray parameter, face tolerance
    try {
        for (face_item& f : m_faces) {
            if (f.box.IsOut(ray)) {
                continue;
            }
            IntCurvesFace_Intersector& ix = intersector(f);
            ix.Perform(ray, -f.tol, reach);
            if (!ix.IsDone() || ix.IsParallel()) {
                return -1;
            }
            for (int i = 1; i <= ix.NbPnt(); ++i) {
                if (ix.WParameter(i) <= f.tol || ix.State(i) != TopAbs_IN ||
                    ix.Transition(i) == IntCurveSurface_Tangent) {
                    return -1;
                }
                at.emplace_back(ix.WParameter(i), f.tol);
            }
        }
    } catch (const Standard_Failure&) {
        return -1;
    }
    std::sort(at.begin(), at.end());
    for (std::size_t i = 1; i < at.size(); ++i) {
        if (at[i].first - at[i - 1].first <= std::max(at[i].second, at[i - 1].second)) {
            return -1;
        }
    }
    return static_cast<int>(at.size());
}

TopAbs_State point_classifier::state(const gp_Pnt& p) {
    if (m_faces.empty() || m_box.IsOut(p)) {
        return TopAbs_OUT;
    }
    if (on_boundary(p)) {
        return TopAbs_ON;
    }
    const double reach = farthest_corner(m_box, p) + 1.0;
    for (int k = 0; k < kRays; ++k) {
        const int n = crossings(gp_Lin(p, ray_direction(k)), reach);
        if (n >= 0) {
            return n % 2 == 1 ? TopAbs_IN : TopAbs_OUT;
        }
    }
    return TopAbs_UNKNOWN;
}

bool point_classifier::nearest(const gp_Pnt& p, gp_Pnt& closest, double& distance) {
    for (edge_item& e : m_edges) {
        e.distance = -1.0;
    }
    // Faces, free edges and free vertices, nearest box first; the search stops at the first
    // whose box is no nearer than the best point found.
    struct candidate {
        double bound;
        int kind;
        int index;
    };
    std::vector<candidate> order;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        order.push_back({box_distance(m_faces[i].box, p), 0, static_cast<int>(i)});
    }
    for (const int i : m_free_edges) {
        order.push_back({box_distance(edge_bounds(i), p), 1, i});
    }
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        order.push_back({p.Distance(m_vertices[i].p), 2, static_cast<int>(i)});
    }
    std::sort(order.begin(), order.end(),
              [](const candidate& a, const candidate& b) { return a.bound < b.bound; });
    double best = kInfinity;
    for (const candidate& c : order) {
        if (c.bound >= best) {
            break;
        }
        gp_Pnt q;
        double d = kInfinity;
        if (c.kind == 0) {
            d = face_distance(m_faces[static_cast<std::size_t>(c.index)], p, best, q);
        } else if (c.kind == 1) {
            d = edge_distance(c.index, p, q);
        } else {
            q = m_vertices[static_cast<std::size_t>(c.index)].p;
            d = c.bound;
        }
        if (d < best) {
            best = d;
            closest = q;
        }
    }
    if (!std::isfinite(best)) {
        return false;
    }
    distance = best;
    return true;
}
