// B-spline curves: the engine's rational B-splines behind the kernel's opaque handle.
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>

#include "kernel/bounded_arc.h"
#include "kernel/bs3_curve.h"
#include "kernel/occt/shape_bridge.h"
#include "kernel/plane.h"
#include "kernel/straight.h"
#include "kernel/tolerance.h"

// Turns circular arcs into rational B-splines, then projects, measures and evaluates them. Each
// curve is a heap object holding a counted reference to an engine curve: make_bs3_curve and
// bs3_curve_project allocate one, and bs3_curve_delete frees it. Where building, measuring or
// evaluating makes the engine throw, the function returns what it gives for a null curve: null,
// zero or a default position.
class bs3_curve_def : public ACIS_OBJECT {
  public:
    explicit bs3_curve_def(const Handle(Geom_BSplineCurve) & c) : curve(c) {}
    Handle(Geom_BSplineCurve) curve;
};

bs3_curve make_bs3_curve(const bounded_arc& arc) {
    try {
        const double span = arc.end_param() - arc.start_param();
        // The negated comparisons also refuse a NaN radius or span.
        if (!(arc.get_radius() > 0.0) || !(span > 0.0)) {
            return nullptr;
        }
        const SPAvector major = arc.get_major_axis();
        const SPAunit_vector& n = arc.get_normal();
        const gp_Ax2 ax(to_gp(arc.get_center()), gp_Dir(to_gp(n)), gp_Dir(to_gp(major)));
        Handle(Geom_Circle) circle = new Geom_Circle(gp_Circ(ax, arc.get_radius()));
        Handle(Geom_TrimmedCurve) piece =
            new Geom_TrimmedCurve(circle, arc.start_param(), arc.end_param());
        Handle(Geom_BSplineCurve) bs = GeomConvert::CurveToBSplineCurve(piece);
        return bs.IsNull() ? nullptr : new bs3_curve_def(bs);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

bs3_curve bs3_curve_project(bs3_curve crv, const plane& pl, const straight& along) {
    if (!crv) {
        return nullptr;
    }
    const SPAunit_vector n = normalise(pl.normal);
    const SPAunit_vector d = normalise(along.direction);
    const double dn = d % n;
    // dn is the cosine between the direction and the normal. Near zero the direction runs along
    // the plane and the division by dn below would blow up.
    if (n.is_zero(0.0) || d.is_zero(0.0) || !(std::fabs(dn) > static_cast<double>(SPAresnor))) {
        return nullptr;
    }
    try {
        // A parallel projection is affine: projecting the poles (weights kept) projects the
        // curve exactly.
        Handle(Geom_BSplineCurve) out = Handle(Geom_BSplineCurve)::DownCast(crv->curve->Copy());
        for (int i = 1; i <= out->NbPoles(); ++i) {
            const SPAposition p = from_gp(out->Pole(i));
            // h is the distance along d from the plane to the pole. With normal +z, root at the
            // origin, d = (0, 0, -1) and p = (1, 2, 3), h is -3 and the pole lands on (1, 2, 0).
            const double h = ((p - pl.root_point) % n) / dn;
            out->SetPole(i, to_gp(p - h * d));
        }
        return new bs3_curve_def(out);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

double bs3_curve_length(bs3_curve crv) {
    if (!crv) {
        return 0.0;
    }
    try {
        GeomAdaptor_Curve c(crv->curve);
        return GCPnts_AbscissaPoint::Length(c, 1e-9);
    } catch (const Standard_Failure&) {
        return 0.0;
    }
}

SPAinterval bs3_curve_range(bs3_curve crv) {
    if (!crv) {
        return SPAinterval();
    }
    return SPAinterval(crv->curve->FirstParameter(), crv->curve->LastParameter());
}

SPAposition bs3_curve_position(double t, bs3_curve crv) {
    if (!crv || !std::isfinite(t)) {
        return SPAposition();
    }
    try {
        // Parameters outside the range give the nearer end point. NaN would pass through this
        // clamp, hence the test above.
        const double u =
            std::min(std::max(t, crv->curve->FirstParameter()), crv->curve->LastParameter());
        return from_gp(crv->curve->Value(u));
    } catch (const Standard_Failure&) {
        return SPAposition();
    }
}

// Clears the caller's variable, so a second call does nothing; other copies of the pointer are
// left dangling.
void bs3_curve_delete(bs3_curve& crv) {
    delete crv;
    crv = nullptr;
}
