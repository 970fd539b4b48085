// The values of restored geometry: what the engine's readers take as they find it and its
// algorithms then trust (a NaN parameter, a knot vector out of order, a radius of 1e300 make the
// mesher, the classifier and the distance search run without end or leak).
#include <BRep_CurveOn2Surfaces.hxx>
#include <BRep_CurveOnClosedSurface.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BSplCLib.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "kernel/occt/save_data_check.h"

namespace {

// Basis geometry nests no deeper than the readers' walk lets it.
constexpr int kMaxNesting = 16;
constexpr double kHalfPi = 1.57079632679489661923;

bool sane(double v) {
    return std::isfinite(v) && std::abs(v) <= kMaxGeometryValue;
}
bool positive(double v) {
    return sane(v) && v > 0.0;
}
bool sane(const gp_XYZ& p) {
    return sane(p.X()) && sane(p.Y()) && sane(p.Z());
}
bool sane(const gp_XY& p) {
    return sane(p.X()) && sane(p.Y());
}
bool sane(const gp_Pnt& p) {
    return sane(p.XYZ());
}
bool sane(const gp_Pnt2d& p) {
    return sane(p.XY());
}
bool sane(const gp_Dir& d) {
    return sane(d.XYZ());
}
bool sane(const gp_Dir2d& d) {
    return sane(d.XY());
}
bool sane(const gp_Ax1& a) {
    return sane(a.Location()) && sane(a.Direction());
}
bool sane(const gp_Ax2& a) {
    return sane(a.Location()) && sane(a.Direction()) && sane(a.XDirection()) &&
           sane(a.YDirection());
}
bool sane(const gp_Ax3& a) {
    return sane(a.Location()) && sane(a.Direction()) && sane(a.XDirection()) &&
           sane(a.YDirection());
}
bool sane(const gp_Ax2d& a) {
    return sane(a.Location()) && sane(a.Direction());
}
bool sane(const gp_Ax22d& a) {
    return sane(a.Location()) && sane(a.XDirection()) && sane(a.YDirection());
}

// [first, last] lies in [lo, hi], allowing for rounding.
bool within(double first, double last, double lo, double hi) {
    const double slack = 1e-9 * std::max({1.0, std::abs(lo), std::abs(hi)});
    return first >= lo - slack && last <= hi + slack;
}

// A range as a trimmed curve or an edge holds it: finite, of a sane size, increasing.
bool sane_range(double first, double last) {
    return sane(first) && sane(last) && first < last;
}

// Knots strictly increasing; interior multiplicities at most the degree, end ones at most one
// more; the multiplicities sum to what the pole count needs.
bool sane_knots(const TColStd_Array1OfReal& knots, const TColStd_Array1OfInteger& mults, int degree,
                int poles, bool periodic) {
    if (degree < 1 || degree > BSplCLib::MaxDegree() || knots.Length() < 2 ||
        knots.Length() != mults.Length() || poles < 2) {
        return false;
    }
    long long sum = 0;
    for (int i = knots.Lower(); i <= knots.Upper(); ++i) {
        const int m = mults(i);
        const bool end = i == knots.Lower() || i == knots.Upper();
        if (!sane(knots(i)) || m < 1 || m > (end ? degree + 1 : degree) ||
            (i > knots.Lower() && !(knots(i) > knots(i - 1)))) {
            return false;
        }
        sum += m;
    }
    return periodic ? sum - mults(mults.Upper()) == poles : sum == poles + degree + 1;
}

// Every value of a one- or two-dimensional array passes the test.
template <typename T, typename Test>
bool all_of(const NCollection_Array1<T>& a, Test test) {
    for (int i = a.Lower(); i <= a.Upper(); ++i) {
        if (!test(a(i))) {
            return false;
        }
    }
    return true;
}
template <typename T, typename Test>
bool all_of(const NCollection_Array2<T>& a, Test test) {
    for (int i = a.LowerRow(); i <= a.UpperRow(); ++i) {
        for (int j = a.LowerCol(); j <= a.UpperCol(); ++j) {
            if (!test(a(i, j))) {
                return false;
            }
        }
    }
    return true;
}

template <typename Weights>
bool sane_weights(const Weights* w) {
    return !w || all_of(*w, [](double v) { return positive(v); });
}

template <typename Poles>
bool sane_poles(const Poles& p) {
    return all_of(p, [](const auto& v) { return sane(v); });
}

template <typename BSpline>
bool sane_bspline_curve(const BSpline& c) {
    return sane_knots(c.Knots(), c.Multiplicities(), c.Degree(), c.NbPoles(), c.IsPeriodic()) &&
           sane_poles(c.Poles()) && sane_weights(c.Weights());
}

template <typename Bezier>
bool sane_bezier_curve(const Bezier& c) {
    if (c.Degree() < 1 || c.Degree() > BSplCLib::MaxDegree()) {
        return false;
    }
    for (int i = 1; i <= c.NbPoles(); ++i) {
        if (!sane(c.Pole(i)) || !positive(c.Weight(i))) {
            return false;
        }
    }
    return true;
}

// The trimmed range must lie in the basis's own, unless the basis is periodic.
template <typename Curve>
bool trim_fits(const Curve& basis, double first, double last) {
    return sane_range(first, last) &&
           (basis.IsPeriodic() ||
            within(first, last, basis.FirstParameter(), basis.LastParameter()));
}

class geometry_checker {
  public:
    bool curve(const Handle(Geom_Curve) & c, int depth = 0) {
        if (c.IsNull() || depth > kMaxNesting) {
            return false;
        }
        if (!m_done.insert(c.get()).second) {
            return true;
        }
        if (const auto* l = dynamic_cast<const Geom_Line*>(c.get())) {
            return sane(l->Position());
        }
        if (const auto* k = dynamic_cast<const Geom_Circle*>(c.get())) {
            return sane(k->Position()) && positive(k->Radius());
        }
        if (const auto* e = dynamic_cast<const Geom_Ellipse*>(c.get())) {
            return sane(e->Position()) && positive(e->MinorRadius()) &&
                   positive(e->MajorRadius()) && e->MajorRadius() >= e->MinorRadius();
        }
        if (const auto* h = dynamic_cast<const Geom_Hyperbola*>(c.get())) {
            return sane(h->Position()) && positive(h->MinorRadius()) && positive(h->MajorRadius());
        }
        if (const auto* p = dynamic_cast<const Geom_Parabola*>(c.get())) {
            return sane(p->Position()) && positive(p->Focal());
        }
        if (const auto* b = dynamic_cast<const Geom_BezierCurve*>(c.get())) {
            return sane_bezier_curve(*b);
        }
        if (const auto* s = dynamic_cast<const Geom_BSplineCurve*>(c.get())) {
            return sane_bspline_curve(*s);
        }
        if (const auto* t = dynamic_cast<const Geom_TrimmedCurve*>(c.get())) {
            return curve(t->BasisCurve(), depth + 1) &&
                   trim_fits(*t->BasisCurve(), t->FirstParameter(), t->LastParameter());
        }
        if (const auto* o = dynamic_cast<const Geom_OffsetCurve*>(c.get())) {
            return sane(o->Offset()) && sane(o->Direction()) && curve(o->BasisCurve(), depth + 1);
        }
        return false;
    }

    bool curve2d(const Handle(Geom2d_Curve) & c, int depth = 0) {
        if (c.IsNull() || depth > kMaxNesting) {
            return false;
        }
        if (!m_done.insert(c.get()).second) {
            return true;
        }
        if (const auto* l = dynamic_cast<const Geom2d_Line*>(c.get())) {
            return sane(l->Position());
        }
        if (const auto* k = dynamic_cast<const Geom2d_Circle*>(c.get())) {
            return sane(k->Position()) && positive(k->Radius());
        }
        if (const auto* e = dynamic_cast<const Geom2d_Ellipse*>(c.get())) {
            return sane(e->Position()) && positive(e->MinorRadius()) &&
                   positive(e->MajorRadius()) && e->MajorRadius() >= e->MinorRadius();
        }
        if (const auto* h = dynamic_cast<const Geom2d_Hyperbola*>(c.get())) {
            return sane(h->Position()) && positive(h->MinorRadius()) && positive(h->MajorRadius());
        }
        if (const auto* p = dynamic_cast<const Geom2d_Parabola*>(c.get())) {
            return sane(p->Position()) && positive(p->Focal());
        }
        if (const auto* b = dynamic_cast<const Geom2d_BezierCurve*>(c.get())) {
            return sane_bezier_curve(*b);
        }
        if (const auto* s = dynamic_cast<const Geom2d_BSplineCurve*>(c.get())) {
            return sane_bspline_curve(*s);
        }
        if (const auto* t = dynamic_cast<const Geom2d_TrimmedCurve*>(c.get())) {
            return curve2d(t->BasisCurve(), depth + 1) &&
                   trim_fits(*t->BasisCurve(), t->FirstParameter(), t->LastParameter());
        }
        if (const auto* o = dynamic_cast<const Geom2d_OffsetCurve*>(c.get())) {
            return sane(o->Offset()) && curve2d(o->BasisCurve(), depth + 1);
        }
        return false;
    }

    bool surface(const Handle(Geom_Surface) & s, int depth = 0) {
        if (s.IsNull() || depth > kMaxNesting) {
            return false;
        }
        if (!m_done.insert(s.get()).second) {
            return true;
        }
        if (const auto* p = dynamic_cast<const Geom_Plane*>(s.get())) {
            return sane(p->Position());
        }
        if (const auto* c = dynamic_cast<const Geom_CylindricalSurface*>(s.get())) {
            return sane(c->Position()) && positive(c->Radius());
        }
        if (const auto* k = dynamic_cast<const Geom_ConicalSurface*>(s.get())) {
            const double a = k->SemiAngle();
            return sane(k->Position()) && sane(k->RefRadius()) && k->RefRadius() >= 0.0 &&
                   std::isfinite(a) && std::abs(a) > 1e-12 && std::abs(a) < kHalfPi;
        }
        if (const auto* sp = dynamic_cast<const Geom_SphericalSurface*>(s.get())) {
            return sane(sp->Position()) && positive(sp->Radius());
        }
        if (const auto* t = dynamic_cast<const Geom_ToroidalSurface*>(s.get())) {
            return sane(t->Position()) && positive(t->MajorRadius()) && positive(t->MinorRadius());
        }
        if (const auto* e = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(s.get())) {
            return sane(e->Direction()) && curve(e->BasisCurve(), depth + 1);
        }
        if (const auto* r = dynamic_cast<const Geom_SurfaceOfRevolution*>(s.get())) {
            return sane(r->Axis()) && curve(r->BasisCurve(), depth + 1);
        }
        if (const auto* b = dynamic_cast<const Geom_BezierSurface*>(s.get())) {
            return bezier_surface(*b);
        }
        if (const auto* b = dynamic_cast<const Geom_BSplineSurface*>(s.get())) {
            return sane_knots(b->UKnots(), b->UMultiplicities(), b->UDegree(), b->NbUPoles(),
                              b->IsUPeriodic()) &&
                   sane_knots(b->VKnots(), b->VMultiplicities(), b->VDegree(), b->NbVPoles(),
                              b->IsVPeriodic()) &&
                   sane_poles(b->Poles()) && sane_weights(b->Weights());
        }
        if (const auto* t = dynamic_cast<const Geom_RectangularTrimmedSurface*>(s.get())) {
            return surface(t->BasisSurface(), depth + 1) && rect_trim_fits(*t);
        }
        if (const auto* o = dynamic_cast<const Geom_OffsetSurface*>(s.get())) {
            return sane(o->Offset()) && surface(o->BasisSurface(), depth + 1);
        }
        return false;
    }

  private:
    static bool bezier_surface(const Geom_BezierSurface& b) {
        if (b.UDegree() < 1 || b.UDegree() > BSplCLib::MaxDegree() || b.VDegree() < 1 ||
            b.VDegree() > BSplCLib::MaxDegree()) {
            return false;
        }
        for (int i = 1; i <= b.NbUPoles(); ++i) {
            for (int j = 1; j <= b.NbVPoles(); ++j) {
                if (!sane(b.Pole(i, j)) || !positive(b.Weight(i, j))) {
                    return false;
                }
            }
        }
        return true;
    }

    static bool rect_trim_fits(const Geom_RectangularTrimmedSurface& t) {
        double u0 = 0;
        double u1 = 0;
        double v0 = 0;
        double v1 = 0;
        double bu0 = 0;
        double bu1 = 0;
        double bv0 = 0;
        double bv1 = 0;
        t.Bounds(u0, u1, v0, v1);
        t.BasisSurface()->Bounds(bu0, bu1, bv0, bv1);
        return sane_range(u0, u1) && sane_range(v0, v1) &&
               (t.BasisSurface()->IsUPeriodic() || within(u0, u1, bu0, bu1)) &&
               (t.BasisSurface()->IsVPeriodic() || within(v0, v1, bv0, bv1));
    }

    std::unordered_set<const Standard_Transient*> m_done;
};

// The range of a curve representation fits the curve, unless the curve is periodic.
template <typename Curve>
bool range_fits(const Handle(Curve) & c, double first, double last) {
    return c->IsPeriodic() || within(first, last, c->FirstParameter(), c->LastParameter());
}

class value_checker {
  public:
    bool run(const TopoDS_Shape& shape) {
        TopTools_IndexedMapOfShape vertices;
        TopTools_IndexedMapOfShape edges;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
        TopExp::MapShapes(shape, TopAbs_EDGE, edges);
        TopExp::MapShapes(shape, TopAbs_FACE, faces);
        return run(vertices, edges, faces);
    }

    // Over the distinct shapes a reader made, which are those of the shape it read.
    bool run(int count, const std::function<const TopoDS_Shape&(int)>& at) {
        std::vector<const TopoDS_Shape*> vertices;
        std::vector<const TopoDS_Shape*> edges;
        std::vector<const TopoDS_Shape*> faces;
        for (int i = 1; i <= count; ++i) {
            const TopoDS_Shape& s = at(i);
            switch (s.ShapeType()) {
                case TopAbs_VERTEX:
                    vertices.push_back(&s);
                    break;
                case TopAbs_EDGE:
                    edges.push_back(&s);
                    break;
                case TopAbs_FACE:
                    faces.push_back(&s);
                    break;
                default:
                    break;
            }
        }
        return run(vertices, edges, faces);
    }

  private:
    static std::vector<const TopoDS_Shape*> listed(const TopTools_IndexedMapOfShape& map) {
        std::vector<const TopoDS_Shape*> list;
        list.reserve(static_cast<std::size_t>(map.Extent()));
        for (int i = 1; i <= map.Extent(); ++i) {
            list.push_back(&map(i));
        }
        return list;
    }

    bool run(const TopTools_IndexedMapOfShape& vertices, const TopTools_IndexedMapOfShape& edges,
             const TopTools_IndexedMapOfShape& faces) {
        return run(listed(vertices), listed(edges), listed(faces));
    }

    bool run(const std::vector<const TopoDS_Shape*>& vertices,
             const std::vector<const TopoDS_Shape*>& edges,
             const std::vector<const TopoDS_Shape*>& faces) {
        for (const TopoDS_Shape* v : vertices) {
            if (!vertex(TopoDS::Vertex(*v))) {
                return false;
            }
        }
        // Tolerances are judged against the extent of the vertices (at least a unit).
        const double extent = std::max(1.0, m_box.IsVoid() ? 0.0 : std::sqrt(m_box.SquareExtent()));
        m_max_tolerance = extent;
        for (const TopoDS_Shape* v : vertices) {
            const auto* tv = static_cast<const BRep_TVertex*>(v->TShape().get());
            if (!tolerance(tv->Tolerance())) {
                return false;
            }
        }
        for (const TopoDS_Shape* e : edges) {
            if (!edge(TopoDS::Edge(*e))) {
                return false;
            }
        }
        for (const TopoDS_Shape* f : faces) {
            const auto* tf = static_cast<const BRep_TFace*>(f->TShape().get());
            if (!tolerance(tf->Tolerance()) || !m_geometry.surface(tf->Surface())) {
                return false;
            }
        }
        return true;
    }

    bool tolerance(double t) const { return positive(t) && t <= m_max_tolerance; }

    bool vertex(const TopoDS_Vertex& v) {
        const auto* tv = static_cast<const BRep_TVertex*>(v.TShape().get());
        if (!sane(tv->Pnt())) {
            return false;
        }
        m_box.Add(tv->Pnt());
        for (const Handle(BRep_PointRepresentation) & rep : tv->Points()) {
            if (rep.IsNull() || !sane(rep->Parameter())) {
                return false;
            }
            if (rep->IsPointOnCurve() && !m_geometry.curve(rep->Curve())) {
                return false;
            }
            if (rep->IsPointOnCurveOnSurface() &&
                (!m_geometry.curve2d(rep->PCurve()) || !m_geometry.surface(rep->Surface()))) {
                return false;
            }
            if (rep->IsPointOnSurface() &&
                (!sane(rep->Parameter2()) || !m_geometry.surface(rep->Surface()))) {
                return false;
            }
        }
        return true;
    }

    bool edge(const TopoDS_Edge& e) {
        const auto* te = static_cast<const BRep_TEdge*>(e.TShape().get());
        if (!tolerance(te->Tolerance())) {
            return false;
        }
        bool have_range = false;
        double first = 0.0;
        double last = 0.0;
        for (const Handle(BRep_CurveRepresentation) & rep : te->Curves()) {
            // A seam's record is also a regularity record: geometric records first.
            const auto* g = dynamic_cast<const BRep_GCurve*>(rep.get());
            if (!g) {
                if (!rep->IsRegularity() || !m_geometry.surface(rep->Surface()) ||
                    !m_geometry.surface(rep->Surface2())) {
                    return false;
                }
                continue;
            }
            // A degenerate edge keeps an empty 3D curve record with an unbounded range.
            if (g->IsCurve3D() && g->Curve3D().IsNull()) {
                continue;
            }
            const double f = g->First();
            const double l = g->Last();
            if (!sane_range(f, l)) {
                return false;
            }
            // All representations of an edge that claims one range share it.
            if (have_range && te->SameRange() && !(f == first && l == last)) {
                return false;
            }
            have_range = true;
            first = f;
            last = l;
            if (g->IsCurve3D()) {
                const Handle(Geom_Curve)& c = g->Curve3D();
                if (!m_geometry.curve(c) || !range_fits(c, f, l)) {
                    return false;
                }
            } else if (g->IsCurveOnSurface()) {
                if (!m_geometry.surface(g->Surface()) || !m_geometry.curve2d(g->PCurve()) ||
                    !range_fits(g->PCurve(), f, l)) {
                    return false;
                }
                if (g->IsCurveOnClosedSurface() &&
                    (!m_geometry.curve2d(g->PCurve2()) || !range_fits(g->PCurve2(), f, l))) {
                    return false;
                }
            } else {
                return false;
            }
        }
        return true;
    }

    geometry_checker m_geometry;
    Bnd_Box m_box;
    double m_max_tolerance = 0.0;
};

}  // namespace

bool sound_geometry(const TopoDS_Shape& shape) {
    value_checker checker;
    return checker.run(shape);
}

bool sound_geometry(int count, const std::function<const TopoDS_Shape&(int)>& at) {
    value_checker checker;
    return checker.run(count, at);
}
