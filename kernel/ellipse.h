// The kernel's full ellipse.
#ifndef KAVO_KERNEL_ELLIPSE_H
#define KAVO_KERNEL_ELLIPSE_H

#include "KAVOExport.h"
#include "kernel/SPAinterval.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

// The public members are read and written one by one; none of them updates the others. The
// geometry comes from centre, normal, major axis, radius ratio and parameter offset only: the
// point at t is c + cos(a) major + sin(a) ratio (n x major) with a = t + param_off and n the
// normalised normal. minor_axis and major_axis_length are carried for the callers.
class KAVO_API ellipse : public ACIS_OBJECT {
  public:
    // Centre (0, 0, 0), normal +z, major (1, 0, 0), minor (0, 1, 0), length 1, ratio 1, offset 0.
    ellipse();
    // Derives minor = ratio (normalise(normal) x major) and length = |major|.
    ellipse(const SPAposition& centre, const SPAunit_vector& normal, const SPAvector& major,
            double ratio, double param_offset = 0.0);
    ellipse(const ellipse&) = default;
    ellipse& operator=(const ellipse&) = default;
    ~ellipse() = default;

    void eval(double t, SPAposition& pos) const;
    // First derivative with respect to t.
    SPAvector eval_deriv(double t) const;
    // [0, 2 pi].
    SPAinterval param_range() const;
    // Signed arc length from a to b (adaptive quadrature to about 1e-14 relative; the
    // approximation flag is accepted for the callers and changes nothing).
    double length(double a, double b, logical approx_ok = TRUE) const;
    // Parameter at arc length len from base (len may be negative or exceed a turn). A degenerate
    // ellipse (no extent) gives base.
    double length_param(double base, double len, logical approx_ok = TRUE) const;
    // Parameter in [0, 2 pi) of the ellipse point nearest p.
    double param(const SPAposition& p) const;
    // Unit tangent at the ellipse point nearest p.
    SPAunit_vector point_direction(const SPAposition& p) const;

    SPAposition centre;
    SPAunit_vector normal;
    SPAvector major_axis;
    SPAvector minor_axis;
    double major_axis_length = 1.0;
    double radius_ratio = 1.0;
    double param_off = 0.0;

  private:
    SPAvector minor_direction() const;  // ratio (n x major)
};

#endif
