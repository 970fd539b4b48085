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
#include <ElSLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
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
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <forward_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kernel/occt/pointer_table.h"
#include "kernel/occt/save_data_check.h"

namespace {

// Basis geometry nests no deeper than the readers' walk lets it.
constexpr int kMaxNesting = 16;
constexpr double kHalfPi = 1.57079632679489661923;

// False for NaN and infinities too.
bool sane(double v) {
    return std::abs(v) <= kMaxGeometryValue;
}
// Radii, focal distances, weights and tolerances: positive, and not so small that the engine's
// algorithms lose all precision on them (its own confusion distance is 1e-7).
constexpr double kMinSize = 1e-9;
bool positive(double v) {
    return sane(v) && v >= kMinSize;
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

// Placements of sub-shapes move and turn them and never scale (the engine refuses scaled
// placements of shapes, and a body's scaling is kept in its own transform): a scale off 1 by more
// than rounding is forged (one scaling by 1 + 6e-13 made the solid classifier run for minutes).
constexpr double kMaxScaleDrift = 1e-14;

// A placement: a finite translation of a sane size, rigid.
bool sane(const TopLoc_Location& l) {
    if (l.IsIdentity()) {
        return true;
    }
    const gp_Trsf& t = l.Transformation();
    return sane(t.TranslationPart()) && std::abs(std::abs(t.ScaleFactor()) - 1.0) <= kMaxScaleDrift;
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

// The object as the given class when it is exactly that class (the readers make no others): a
// comparison of type descriptors, much cheaper than a chain of dynamic casts.
template <typename T, typename H>
const T* exactly(const H& h) {
    return h->DynamicType() == STANDARD_TYPE(T) ? static_cast<const T*>(h.get()) : nullptr;
}

class geometry_checker {
  public:
    bool curve(const Handle(Geom_Curve) & c, int depth = 0) {
        if (c.IsNull() || depth > kMaxNesting) {
            return false;
        }
        if (const auto* l = exactly<Geom_Line>(c)) {
            return sane(l->Position());
        }
        if (const auto* k = exactly<Geom_Circle>(c)) {
            return sane(k->Position()) && positive(k->Radius());
        }
        if (const auto* e = exactly<Geom_Ellipse>(c)) {
            return sane(e->Position()) && positive(e->MinorRadius()) &&
                   positive(e->MajorRadius()) && e->MajorRadius() >= e->MinorRadius();
        }
        if (const auto* h = exactly<Geom_Hyperbola>(c)) {
            return sane(h->Position()) && positive(h->MinorRadius()) && positive(h->MajorRadius());
        }
        if (const auto* p = exactly<Geom_Parabola>(c)) {
            return sane(p->Position()) && positive(p->Focal());
        }
        if (const auto* b = exactly<Geom_BezierCurve>(c)) {
            if (!first_time(b)) {
                return true;
            }
            return sane_bezier_curve(*b);
        }
        if (const auto* s = exactly<Geom_BSplineCurve>(c)) {
            if (!first_time(s)) {
                return true;
            }
            return sane_bspline_curve(*s);
        }
        if (const auto* t = exactly<Geom_TrimmedCurve>(c)) {
            if (!first_time(t)) {
                return true;
            }
            return curve(t->BasisCurve(), depth + 1) &&
                   trim_fits(*t->BasisCurve(), t->FirstParameter(), t->LastParameter());
        }
        if (const auto* o = exactly<Geom_OffsetCurve>(c)) {
            if (!first_time(o)) {
                return true;
            }
            return sane(o->Offset()) && sane(o->Direction()) && curve(o->BasisCurve(), depth + 1);
        }
        return false;
    }

    bool curve2d(const Handle(Geom2d_Curve) & c, int depth = 0) {
        if (c.IsNull() || depth > kMaxNesting) {
            return false;
        }
        if (const auto* l = exactly<Geom2d_Line>(c)) {
            return sane(l->Position());
        }
        if (const auto* k = exactly<Geom2d_Circle>(c)) {
            return sane(k->Position()) && positive(k->Radius());
        }
        if (const auto* e = exactly<Geom2d_Ellipse>(c)) {
            return sane(e->Position()) && positive(e->MinorRadius()) &&
                   positive(e->MajorRadius()) && e->MajorRadius() >= e->MinorRadius();
        }
        if (const auto* h = exactly<Geom2d_Hyperbola>(c)) {
            return sane(h->Position()) && positive(h->MinorRadius()) && positive(h->MajorRadius());
        }
        if (const auto* p = exactly<Geom2d_Parabola>(c)) {
            return sane(p->Position()) && positive(p->Focal());
        }
        if (const auto* b = exactly<Geom2d_BezierCurve>(c)) {
            if (!first_time(b)) {
                return true;
            }
            return sane_bezier_curve(*b);
        }
        if (const auto* s = exactly<Geom2d_BSplineCurve>(c)) {
            if (!first_time(s)) {
                return true;
            }
            return sane_bspline_curve(*s);
        }
        if (const auto* t = exactly<Geom2d_TrimmedCurve>(c)) {
            if (!first_time(t)) {
                return true;
            }
            return curve2d(t->BasisCurve(), depth + 1) &&
                   trim_fits(*t->BasisCurve(), t->FirstParameter(), t->LastParameter());
        }
        if (const auto* o = exactly<Geom2d_OffsetCurve>(c)) {
            if (!first_time(o)) {
                return true;
            }
            return sane(o->Offset()) && curve2d(o->BasisCurve(), depth + 1);
        }
        return false;
    }

    // Each surface once: the faces and the curves on them share the reader's surfaces.
    bool surface(const Handle(Geom_Surface) & s, int depth = 0) {
        if (s.IsNull() || depth > kMaxNesting) {
            return false;
        }
        return !first_time(s.get()) || new_surface(s, depth);
    }

  private:
    bool new_surface(const Handle(Geom_Surface) & s, int depth) {
        if (const auto* p = exactly<Geom_Plane>(s)) {
            return sane(p->Position());
        }
        if (const auto* c = exactly<Geom_CylindricalSurface>(s)) {
            return sane(c->Position()) && positive(c->Radius());
        }
        if (const auto* k = exactly<Geom_ConicalSurface>(s)) {
            const double a = k->SemiAngle();
            return sane(k->Position()) && sane(k->RefRadius()) && k->RefRadius() >= 0.0 &&
                   std::isfinite(a) && std::abs(a) > 1e-12 && std::abs(a) < kHalfPi;
        }
        if (const auto* sp = exactly<Geom_SphericalSurface>(s)) {
            return sane(sp->Position()) && positive(sp->Radius());
        }
        if (const auto* t = exactly<Geom_ToroidalSurface>(s)) {
            return sane(t->Position()) && positive(t->MajorRadius()) && positive(t->MinorRadius());
        }
        if (const auto* e = exactly<Geom_SurfaceOfLinearExtrusion>(s)) {
            return sane(e->Direction()) && curve(e->BasisCurve(), depth + 1);
        }
        if (const auto* r = exactly<Geom_SurfaceOfRevolution>(s)) {
            return sane(r->Axis()) && curve(r->BasisCurve(), depth + 1);
        }
        if (const auto* b = exactly<Geom_BezierSurface>(s)) {
            return bezier_surface(*b);
        }
        if (const auto* b = exactly<Geom_BSplineSurface>(s)) {
            return sane_knots(b->UKnots(), b->UMultiplicities(), b->UDegree(), b->NbUPoles(),
                              b->IsUPeriodic()) &&
                   sane_knots(b->VKnots(), b->VMultiplicities(), b->VDegree(), b->NbVPoles(),
                              b->IsVPeriodic()) &&
                   sane_poles(b->Poles()) && sane_weights(b->Weights());
        }
        if (const auto* t = exactly<Geom_RectangularTrimmedSurface>(s)) {
            return surface(t->BasisSurface(), depth + 1) && rect_trim_fits(*t);
        }
        if (const auto* o = exactly<Geom_OffsetSurface>(s)) {
            return sane(o->Offset()) && surface(o->BasisSurface(), depth + 1);
        }
        return false;
    }

    // Elementary curves are checked again wherever they are met (cheaper than remembering them);
    // surfaces, splines and curves built on a basis are checked once.
    bool first_time(const void* g) { return m_done.insert(g, true).second; }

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

    pointer_table<bool> m_done;
};

// The range of a curve representation fits the curve, unless the curve is periodic.
template <typename Curve>
bool range_fits(const Handle(Curve) & c, double first, double last) {
    return c->IsPeriodic() || within(first, last, c->FirstParameter(), c->LastParameter());
}

class value_checker {
  public:
    bool run(const TopoDS_Shape& shape) {
        collect(shape);
        return check();
    }

    // Over the distinct shapes a reader made (those of the shape it read), without walking it:
    // each is taken once.
    bool run(const std::vector<const TopoDS_Shape*>& shapes, const read_subs* unplaced) {
        m_subs = unplaced;
        m_shapes = &shapes;
        // At most this many of each kind: the lists grow without moving.
        m_vertices.reserve(shapes.size());
        m_edges.reserve(shapes.size());
        m_faces.reserve(shapes.size());
        m_edge_ends = pointer_table<edge_ends>(shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            add(*shapes[i], m_subs ? static_cast<int>(i) : -1);
        }
        return check();
    }

  private:
    bool check() {
        m_rep_list.reserve(2 * m_edges.size());
        if (m_bad_location) {
            return false;
        }
        for (const BRep_TVertex* v : m_vertices) {
            if (!vertex(*v)) {
                return false;
            }
        }
        // Tolerances are judged against the extent of the vertices (at least a unit).
        const double extent = m_vertices.empty() ? 0.0 : (m_hi - m_lo).Modulus();
        m_max_tolerance = std::max(1.0, extent);
        for (const BRep_TVertex* v : m_vertices) {
            if (!tolerance(v->Tolerance())) {
                return false;
            }
        }
        for (std::size_t i = 0; i < m_edges.size(); ++i) {
            const TopoDS_Shape& e = *m_edges[i].shape;
            const auto& te = *static_cast<const BRep_TEdge*>(e.TShape().get());
            if (!edge(te) || !ends_meet(e, m_edges[i].at, te)) {
                return false;
            }
        }
        for (const listed& solid : m_solids) {
            if (!faces_once(*solid.shape, solid.at)) {
                return false;
            }
        }
        // Unplaced shapes place every edge alike.
        for (const TopoDS_Shape* shell : m_shells) {
            if (!m_subs && !edges_placed_alike(*shell)) {
                return false;
            }
        }
        for (const listed& listed_face : m_faces) {
            const TopoDS_Shape& face = *listed_face.shape;
            const auto* f = static_cast<const BRep_TFace*>(face.TShape().get());
            if (!tolerance(f->Tolerance()) || !sane(f->Location()) ||
                !m_geometry.surface(f->Surface()) || !wires_fit(face, listed_face.at, *f)) {
                return false;
            }
        }
        return true;
    }

    bool tolerance(double t) const { return positive(t) && t <= m_max_tolerance; }

    // Every vertex, edge and face once (the structure was checked: each has its own kind of
    // TShape).
    void collect(const TopoDS_Shape& s) {
        if (!sane(s.Location())) {
            m_bad_location = true;
        }
        if (!m_seen.insert(s.TShape().get()).second) {
            return;
        }
        // The walk's shapes are the iterators' own: keep a copy for the lists.
        m_kept.push_front(s);
        add(m_kept.front());
        if (s.ShapeType() == TopAbs_VERTEX) {
            return;
        }
        for (TopoDS_Iterator it(s, Standard_False, Standard_False); it.More(); it.Next()) {
            collect(it.Value());
        }
    }

    // `s` outlives the check: the lists hold its address. `at`: its place in the reader's list
    // when the checks walk the reader's sub-shapes, else -1.
    void add(const TopoDS_Shape& s, int at = -1) {
        switch (s.ShapeType()) {
            case TopAbs_VERTEX:
                m_vertices.push_back(static_cast<const BRep_TVertex*>(s.TShape().get()));
                break;
            case TopAbs_EDGE:
                m_edges.push_back({&s, at});
                break;
            case TopAbs_FACE:
                m_faces.push_back({&s, at});
                break;
            case TopAbs_SOLID:
                m_solids.push_back({&s, at});
                break;
            case TopAbs_SHELL:
                m_shells.push_back(&s);
                break;
            default:
                break;
        }
    }

    // Faces of a shell that share an edge place it alike: a face moved off its neighbours
    // leaves the shell torn, and the classifier's rays then find no consistent crossing.
    bool edges_placed_alike(const TopoDS_Shape& shell) {
        m_edge_places.clear();
        return each_sub(shell, TopAbs_EDGE, [this](const TopoDS_Shape& e) {
            const auto [at, fresh] = m_edge_places.insert(e.TShape().get(), e.Location());
            return fresh || at->IsEqual(e.Location());
        });
    }

    // Every sub-shape of the kind, placed and oriented as in the shape, as an explorer finds
    // them (without its stack of iterators), until the visit refuses one. The structure check
    // bounds the depth.
    template <typename Visit>
    static bool each_sub(const TopoDS_Shape& s, TopAbs_ShapeEnum kind, const Visit& visit) {
        for (TopoDS_Iterator it(s); it.More(); it.Next()) {
            const TopoDS_Shape& c = it.Value();
            const TopAbs_ShapeEnum t = c.ShapeType();
            if (t == kind ? !visit(c) : t < kind && !each_sub(c, kind, visit)) {
                return false;
            }
        }
        return true;
    }

    // Every sub-shape of the shape as stored (neither placed nor oriented as in the shape), with
    // its orientation there and its place in the reader's list, until the visit refuses one:
    // from the reader's sub-shapes when the shape is in its list (`at`), else through an
    // iterator (and -1 for the place).
    template <typename Visit>
    bool stored_subs(const TopoDS_Shape& s, int at, const Visit& visit) const {
        if (at >= 0) {
            const auto i = static_cast<std::size_t>(at);
            for (std::size_t r = m_subs->first[i]; r < m_subs->first[i + 1]; ++r) {
                const read_sub& c = m_subs->subs[r];
                if (!visit(*(*m_shapes)[static_cast<std::size_t>(c.shape)], c.orientation,
                           c.shape)) {
                    return false;
                }
            }
            return true;
        }
        for (TopoDS_Iterator it(s, Standard_False, Standard_False); it.More(); it.Next()) {
            if (!visit(it.Value(), it.Value().Orientation(), -1)) {
                return false;
            }
        }
        return true;
    }

    // The faces of an unplaced shape in the reader's list, once each.
    bool faces_once_unplaced(int at) {
        return stored_subs(TopoDS_Shape(), at,
                           [this](const TopoDS_Shape& c, TopAbs_Orientation, int k) {
                               const TopAbs_ShapeEnum t = c.ShapeType();
                               if (t == TopAbs_FACE) {
                                   return m_solid_tfaces.insert(c.TShape().get(), true).second;
                               }
                               return t > TopAbs_FACE || faces_once_unplaced(k);
                           });
    }

    // No face is met twice in a solid (in the same place): the solid classifier keeps one
    // intersector per face and loses the first of a face it meets again.
    bool faces_once(const TopoDS_Shape& solid, int at) {
        if (at >= 0) {
            // Every occurrence in the same place: a face met twice is its TShape met twice.
            m_solid_tfaces.clear();
            return faces_once_unplaced(at);
        }
        m_solid_faces.Clear();
        return each_sub(solid, TopAbs_FACE,
                        [this](const TopoDS_Shape& f) { return m_solid_faces.Add(f); });
    }

    bool vertex(const BRep_TVertex& tv) {
        const gp_XYZ& p = tv.Pnt().XYZ();
        if (!sane(p)) {
            return false;
        }
        if (m_lo.X() > m_hi.X()) {
            m_lo = p;
            m_hi = p;
        }
        m_lo.SetCoord(std::min(m_lo.X(), p.X()), std::min(m_lo.Y(), p.Y()),
                      std::min(m_lo.Z(), p.Z()));
        m_hi.SetCoord(std::max(m_hi.X(), p.X()), std::max(m_hi.Y(), p.Y()),
                      std::max(m_hi.Z(), p.Z()));
        for (const Handle(BRep_PointRepresentation) & rep : tv.Points()) {
            if (rep.IsNull() || !sane(rep->Parameter()) || !sane(rep->Location())) {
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

    bool edge(const BRep_TEdge& e) {
        const BRep_TEdge* te = &e;
        if (!tolerance(te->Tolerance())) {
            return false;
        }
        bool have_range = false;
        double first = 0.0;
        double last = 0.0;
        const bool same_range = te->SameRange();
        for (const Handle(BRep_CurveRepresentation) & rep : te->Curves()) {
            if (!sane(rep->Location())) {
                return false;
            }
            // A seam's record is also a regularity record: geometric records first.
            const bool on_curve = rep->IsCurve3D();
            const bool on_surface = !on_curve && rep->IsCurveOnSurface();
            if (!on_curve && !on_surface) {
                if (!rep->IsRegularity() || !m_geometry.surface(rep->Surface()) ||
                    !m_geometry.surface(rep->Surface2())) {
                    return false;
                }
                continue;
            }
            const auto& g = static_cast<const BRep_GCurve&>(*rep);
            // A degenerate edge keeps an empty 3D curve record with an unbounded range.
            if (on_curve && g.Curve3D().IsNull()) {
                continue;
            }
            const double f = g.First();
            const double l = g.Last();
            if (!sane_range(f, l)) {
                return false;
            }
            // All representations of an edge that claims one range share it.
            if (have_range && same_range && !(f == first && l == last)) {
                return false;
            }
            have_range = true;
            first = f;
            last = l;
            if (on_curve) {
                const Handle(Geom_Curve)& c = g.Curve3D();
                if (!m_geometry.curve(c) || !range_fits(c, f, l)) {
                    return false;
                }
                continue;
            }
            const Handle(Geom2d_Curve)& pc = g.PCurve();
            if (!m_geometry.surface(g.Surface()) || !m_geometry.curve2d(pc) ||
                !range_fits(pc, f, l)) {
                return false;
            }
            if (g.IsCurveOnClosedSurface()) {
                const Handle(Geom2d_Curve)& pc2 = g.PCurve2();
                if (!m_geometry.curve2d(pc2) || !range_fits(pc2, f, l)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The gap allowed between a vertex and the end of a curve of its edge: the engine's own
    // checks allow the larger of the two tolerances; twice that leaves room for rounding.
    static double gap(double vertex_tolerance, double edge_tolerance) {
        return 2.0 * std::max(vertex_tolerance, edge_tolerance) + 1e-9;
    }

    // A degenerate edge (a pole, an apex) has no 3D curve and starts and ends at one vertex.
    bool degenerate_sound(const TopoDS_Shape& edge, int at, const BRep_TEdge& te) const {
        for (const Handle(BRep_CurveRepresentation) & rep : te.Curves()) {
            if (rep->IsCurve3D() && !rep->Curve3D().IsNull()) {
                return false;
            }
        }
        const TopoDS_TShape* first = nullptr;
        return stored_subs(edge, at, [&first](const TopoDS_Shape& v, TopAbs_Orientation o, int) {
            if (o != TopAbs_FORWARD && o != TopAbs_REVERSED) {
                return true;
            }
            if (first && first != v.TShape().get()) {
                return false;
            }
            first = v.TShape().get();
            return true;
        });
    }

    // The first and last vertex of an edge, and where its curves on surfaces are kept
    // (m_rep_list[first_rep] on).
    struct edge_ends {
        const BRep_TVertex* first = nullptr;
        const BRep_TVertex* last = nullptr;
        std::size_t first_rep = 0;
        std::size_t reps = 0;
    };

    // Where a curve on a surface (and the second one of a seam) starts and ends.
    struct rep_ends {
        const BRep_GCurve* rep = nullptr;
        bool closed = false;  // on a closed surface: a seam, with a second curve
        gp_Pnt2d at[2][2];    // [curve][first, last]
    };

    // The edge has one first and one last vertex, and they lie where each of its curves starts
    // and ends (in the edge's own frame). Geometry forged so that it no longer meets makes the
    // engine's algorithms fail part-way and leave what they built.
    bool ends_meet(const TopoDS_Shape& edge, int at, const BRep_TEdge& te) {
        gp_Pnt ends[2];
        double tolerances[2] = {-1.0, -1.0};
        const BRep_TVertex* vertices[2] = {nullptr, nullptr};
        const bool one_each =
            stored_subs(edge, at, [&](const TopoDS_Shape& v, TopAbs_Orientation o, int) {
                const int k = o == TopAbs_FORWARD ? 0 : o == TopAbs_REVERSED ? 1 : -1;
                // One vertex at each end (the same one on a closed edge), others only inside.
                if (k >= 0 && tolerances[k] >= 0.0) {
                    return false;
                }
                if (k >= 0) {
                    const auto* tv = static_cast<const BRep_TVertex*>(v.TShape().get());
                    ends[k] = tv->Pnt().Transformed(v.Location().Transformation());
                    tolerances[k] = tv->Tolerance();
                    vertices[k] = tv;
                }
                return true;
            });
        if (!one_each || tolerances[0] < 0.0 || tolerances[1] < 0.0 ||
            (te.Degenerated() && !degenerate_sound(edge, at, te))) {
            return false;
        }
        edge_ends& own = *m_edge_ends.insert(&te, edge_ends()).first;
        own = {vertices[0], vertices[1], m_rep_list.size(), 0};
        try {
            for (const Handle(BRep_CurveRepresentation) & rep : te.Curves()) {
                // Each record's kind and curves asked once.
                const bool on_curve = rep->IsCurve3D();
                if (!on_curve && !rep->IsCurveOnSurface()) {
                    continue;
                }
                const auto& g = static_cast<const BRep_GCurve&>(*rep);
                const Geom_Curve* curve = on_curve ? g.Curve3D().get() : nullptr;
                if (on_curve && !curve) {
                    continue;
                }
                const gp_Trsf& placed = g.Location().Transformation();
                if (on_curve) {
                    for (int k = 0; k < 2; ++k) {
                        const double u = k == 0 ? g.First() : g.Last();
                        if (curve->Value(u).Transformed(placed).Distance(ends[k]) >
                            gap(tolerances[k], te.Tolerance())) {
                            return false;
                        }
                    }
                    continue;
                }
                const Handle(Geom_Surface)& surface = g.Surface();
                // Kept for the wires, which start and end the edge there.
                rep_ends kept;
                kept.rep = &g;
                kept.closed = g.IsCurveOnClosedSurface();
                const Geom2d_Curve* curves[2] = {g.PCurve().get(),
                                                 kept.closed ? g.PCurve2().get() : nullptr};
                for (int k = 0; k < 2; ++k) {
                    const double u = k == 0 ? g.First() : g.Last();
                    const double allowed = gap(tolerances[k], te.Tolerance());
                    for (int c = 0; c < 2; ++c) {
                        if (!curves[c]) {
                            continue;
                        }
                        const gp_Pnt2d uv = curves[c]->Value(u);
                        kept.at[c][k] = uv;
                        if (surface->Value(uv.X(), uv.Y()).Transformed(placed).Distance(ends[k]) >
                            allowed) {
                            return false;
                        }
                    }
                }
                m_rep_list.push_back(kept);
                ++own.reps;
            }
        } catch (const Standard_Failure&) {
            return false;
        }
        return true;
    }

    // Where the edge starts and ends on the face, in the surface's parameters, going along the
    // edge as the wire goes (the edge's orientation in the face), from its curve on the face's
    // surface placed as the face places the edge. On a plane the engine makes that curve when
    // asked, from the 3D curve: then the edge's vertices must lie on the plane, and give the ends.
    // `edge` is placed as in the face, `eo` its orientation there.
    bool ends_on(const TopoDS_Shape& edge, TopAbs_Orientation eo, const BRep_TEdge& te,
                 const BRep_TFace& tf, const edge_ends& own, gp_Pnt2d& start, gp_Pnt2d& end) {
        const Handle(Geom_Surface)& surface = tf.Surface();
        TopLoc_Location moved;
        const TopLoc_Location& l = edge.Location().IsIdentity()
                                       ? tf.Location()
                                       : (moved = tf.Location().Predivided(edge.Location()));
        const bool reversed = eo == TopAbs_REVERSED;
        for (const Handle(BRep_CurveRepresentation) & rep : te.Curves()) {
            if (rep->IsCurveOnSurface(surface, l)) {
                const rep_ends known = ends_of(static_cast<const BRep_GCurve&>(*rep), own);
                const int c = known.closed && reversed ? 1 : 0;
                start = known.at[c][reversed ? 1 : 0];
                end = known.at[c][reversed ? 0 : 1];
                return true;
            }
        }
        const auto* plane = exactly<Geom_Plane>(surface);
        if (!plane) {
            return false;
        }
        const gp_Pln placed = plane->Pln().Transformed(tf.Location().Transformation());
        bool have_start = false;
        bool have_end = false;
        TopoDS_Shape oriented = edge;
        oriented.Orientation(eo);
        for (TopoDS_Iterator v(oriented, Standard_True, Standard_True); v.More(); v.Next()) {
            const auto* tv = static_cast<const BRep_TVertex*>(v.Value().TShape().get());
            const gp_Pnt p = tv->Pnt().Transformed(v.Value().Location().Transformation());
            if (placed.Distance(p) > gap(tv->Tolerance(), te.Tolerance())) {
                return false;
            }
            double u = 0.0;
            double w = 0.0;
            ElSLib::Parameters(placed, p, u, w);
            if (v.Value().Orientation() == TopAbs_FORWARD) {
                start.SetCoord(u, w);
                have_start = true;
            } else if (v.Value().Orientation() == TopAbs_REVERSED) {
                end.SetCoord(u, w);
                have_end = true;
            }
        }
        return have_start && have_end;
    }

    // Where a curve on a surface of the edge starts and ends, as ends_meet found it (or found now
    // for a curve it did not see).
    rep_ends ends_of(const BRep_GCurve& g, const edge_ends& own) const {
        for (std::size_t i = own.first_rep; i < own.first_rep + own.reps; ++i) {
            if (m_rep_list[i].rep == &g) {
                return m_rep_list[i];
            }
        }
        rep_ends e;
        e.closed = g.IsCurveOnClosedSurface();
        const Geom2d_Curve* curves[2] = {g.PCurve().get(), e.closed ? g.PCurve2().get() : nullptr};
        for (int c = 0; c < 2; ++c) {
            if (curves[c]) {
                e.at[c][0] = curves[c]->Value(g.First());
                e.at[c][1] = curves[c]->Value(g.Last());
            }
        }
        return e;
    }

    // Every end of an edge of the wire meets the start of one, in the surface's parameters: a
    // wire closed on the face. A range or a curve on the surface forged so that it no longer
    // meets makes the face classifier and the mesher fail part-way or run without end.
    static bool closed_on_surface(std::vector<gp_Pnt2d>& starts, const std::vector<gp_Pnt2d>& ends,
                                  std::vector<bool>& used, double tu, double tv) {
        std::sort(starts.begin(), starts.end(),
                  [](const gp_Pnt2d& a, const gp_Pnt2d& b) { return a.X() < b.X(); });
        used.assign(starts.size(), false);
        for (const gp_Pnt2d& e : ends) {
            auto it = std::lower_bound(starts.begin(), starts.end(), e.X() - tu,
                                       [](const gp_Pnt2d& a, double x) { return a.X() < x; });
            bool met = false;
            for (; it != starts.end() && it->X() <= e.X() + tu; ++it) {
                const auto i = static_cast<std::size_t>(it - starts.begin());
                if (!used[i] && std::abs(it->Y() - e.Y()) <= tv) {
                    used[i] = true;
                    met = true;
                    break;
                }
            }
            if (!met) {
                return false;
            }
        }
        return true;
    }

    // Every wire of the face is closed (each vertex is left as often as it is reached, seams and
    // degenerate edges included, and closed on the surface too), and every edge has its curve on
    // the face's surface: the classifier and the mesher walk the wires by these curves and fail
    // part-way without them.
    bool wires_fit(const TopoDS_Shape& face, int at, const BRep_TFace& tf) {
        if (at >= 0) {
            // Unplaced: the edges are placed alike as stored, only their orientations compose.
            return stored_subs(face, at, [&](const TopoDS_Shape& w, TopAbs_Orientation wo, int k) {
                if (w.ShapeType() != TopAbs_WIRE) {
                    return true;
                }
                start_wire();
                double tolerance = 0.0;
                return stored_subs(w, k,
                                   [&](const TopoDS_Shape& e, TopAbs_Orientation o, int) {
                                       return wire_edge(e, TopAbs::Compose(wo, o), tf, tolerance);
                                   }) &&
                       wire_closed(tf, tolerance);
            });
        }
        for (TopoDS_Iterator w(face, Standard_False, Standard_True); w.More(); w.Next()) {
            if (w.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            start_wire();
            double tolerance = 0.0;
            for (TopoDS_Iterator e(w.Value(), Standard_True, Standard_True); e.More(); e.Next()) {
                if (!wire_edge(e.Value(), e.Value().Orientation(), tf, tolerance)) {
                    return false;
                }
            }
            if (!wire_closed(tf, tolerance)) {
                return false;
            }
        }
        return true;
    }

    void start_wire() {
        m_vertex_ends.clear();
        m_starts.clear();
        m_ends.clear();
        // Room for the wires of most faces at once, instead of growing step by step.
        constexpr std::size_t kEdges = 32;
        m_vertex_ends.reserve(2 * kEdges);
        m_starts.reserve(kEdges);
        m_ends.reserve(kEdges);
    }

    // An edge of the wire, placed as in the face and with orientation `eo` there: where it starts
    // and ends on the surface, its vertices, and the largest tolerance so far.
    bool wire_edge(const TopoDS_Shape& edge, TopAbs_Orientation eo, const BRep_TFace& tf,
                   double& tolerance) {
        if (eo != TopAbs_FORWARD && eo != TopAbs_REVERSED) {
            return true;
        }
        const auto& te = *static_cast<const BRep_TEdge*>(edge.TShape().get());
        // Every edge passed ends_meet first: one first and one last vertex, recorded.
        const edge_ends own = *m_edge_ends.insert(&te, edge_ends()).first;
        gp_Pnt2d a;
        gp_Pnt2d b;
        if (!own.first || !own.last || !ends_on(edge, eo, te, tf, own, a, b)) {
            return false;
        }
        m_starts.push_back(a);
        m_ends.push_back(b);
        const int sense = eo == TopAbs_FORWARD ? 1 : -1;
        m_vertex_ends.emplace_back(own.first, sense);
        m_vertex_ends.emplace_back(own.last, -sense);
        tolerance =
            std::max({tolerance, te.Tolerance(), own.first->Tolerance(), own.last->Tolerance()});
        return true;
    }

    // The wire's edges, as wire_edge took them, leave each vertex as often as they reach it and
    // close on the surface.
    bool wire_closed(const BRep_TFace& tf, double tolerance) {
        std::vector<std::pair<const TopoDS_TShape*, int>>& vertex_ends = m_vertex_ends;
        std::sort(vertex_ends.begin(), vertex_ends.end());
        for (std::size_t i = 0; i < vertex_ends.size();) {
            int balance = 0;
            std::size_t j = i;
            for (; j < vertex_ends.size() && vertex_ends[j].first == vertex_ends[i].first; ++j) {
                balance += vertex_ends[j].second;
            }
            if (balance != 0) {
                return false;
            }
            i = j;
        }
        const double allowed = gap(tolerance, tolerance);
        double tu = allowed;
        double tv = allowed;
        // A plane's parameters are lengths; other surfaces need their adaptor's resolution.
        if (!exactly<Geom_Plane>(tf.Surface())) {
            const GeomAdaptor_Surface adaptor(tf.Surface());
            tu = adaptor.UResolution(allowed);
            tv = adaptor.VResolution(allowed);
        }
        return closed_on_surface(m_starts, m_ends, m_used, tu, tv);
    }

    geometry_checker m_geometry;
    std::unordered_set<const TopoDS_TShape*> m_seen;
    std::vector<const BRep_TVertex*> m_vertices;
    std::forward_list<TopoDS_Shape> m_kept;
    // A shape and its place in the reader's list (-1 when the checks do not walk that).
    struct listed {
        const TopoDS_Shape* shape;
        int at;
    };
    std::vector<listed> m_edges;
    std::vector<listed> m_faces;
    std::vector<listed> m_solids;
    std::vector<const TopoDS_Shape*> m_shells;
    pointer_table<TopLoc_Location> m_edge_places;
    TopTools_MapOfShape m_solid_faces;
    pointer_table<bool> m_solid_tfaces;
    // Buffers of wires_fit, kept across faces so that each wire allocates nothing.
    std::vector<std::pair<const TopoDS_TShape*, int>> m_vertex_ends;
    std::vector<gp_Pnt2d> m_starts;
    std::vector<gp_Pnt2d> m_ends;
    std::vector<bool> m_used;
    // The first and last vertex of each edge, as ends_meet found them, and its curves on
    // surfaces' ends.
    pointer_table<edge_ends> m_edge_ends;
    std::vector<rep_ends> m_rep_list;
    bool m_bad_location = false;
    // The reader's list and its sub-shapes, when every placement is the identity.
    const std::vector<const TopoDS_Shape*>* m_shapes = nullptr;
    const read_subs* m_subs = nullptr;
    gp_XYZ m_lo{1.0, 0.0, 0.0};  // empty until the first vertex: lo above hi
    gp_XYZ m_hi{0.0, 0.0, 0.0};
    double m_max_tolerance = 0.0;
};

}  // namespace

bool sound_geometry(const TopoDS_Shape& shape) {
    value_checker checker;
    return checker.run(shape);
}

bool sound_geometry(const std::vector<const TopoDS_Shape*>& shapes, const read_subs* unplaced) {
    value_checker checker;
    return checker.run(shapes, unplaced);
}

bool sound_placement(const TopLoc_Location& l) {
    return sane(l);
}
