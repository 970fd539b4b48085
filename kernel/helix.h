// The kernel's helix.
#ifndef KAVO_KERNEL_HELIX_H
#define KAVO_KERNEL_HELIX_H

#include "KAVOExport.h"
#include "kernel/SPAinterval.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

// A helix about the axis through axis_root along axis_dir (â, used normalised). The parameter
// is the axial distance times par_scaling: with u = t / par_scaling (a zero scaling reads as 1),
// P(t) = axis_root + (start_disp . â + u) â + r(u) (cos w M + h sin w (â x M)), where
// M = maj_dir(), r(u) = radius() + taper u, w = 2 pi u / pitch (0 for a zero pitch: a straight
// line), and h = +1 (right-handed) unless handedness is 0 (left-handed). So P(0) is
// axis_root + start_disp. Every constructor argument is stored exactly as given.
class KAVO_API helix : public ACIS_OBJECT {
  public:
    // Root (0, 0, 0), axis +z, start displacement (1, 0, 0), pitch 1, right-handed, range
    // [0, 1], taper 0, scaling 1.
    helix();
    helix(const SPAposition& axis_root, const SPAunit_vector& axis_dir, const SPAvector& start_disp,
          double pitch, int handedness, const SPAinterval& range, double taper, double par_scaling);
    helix(const helix&) = default;
    helix& operator=(const helix&) = default;
    ~helix() = default;

    // A new helix equal to this one (kernel allocator); the caller owns it.
    helix* deep_copy() const;

    const SPAposition& axis_root() const { return m_root; }
    const SPAunit_vector& axis_dir() const { return m_axis; }
    const SPAvector& start_disp() const { return m_start_disp; }
    double pitch() const { return m_pitch; }
    int handedness() const { return m_handedness; }
    double taper() const { return m_taper; }
    double par_scaling() const { return m_par_scaling; }
    const SPAinterval& helix_range() const { return m_range; }

    // Distance of the start point from the axis.
    double radius() const;
    // Unit direction from the axis towards the start point; when the start lies on the axis, the
    // x axis of compute_axes_from_z for the axis.
    SPAunit_vector maj_dir() const;

    void eval(double t, SPAposition& pos) const;
    // First derivative with respect to t.
    SPAvector eval_deriv(double t) const;
    // The helix range.
    SPAinterval param_range() const { return m_range; }
    // Signed arc length from a to b (adaptive quadrature to about 1e-14 relative).
    double length(double a, double b, logical approx_ok = TRUE) const;
    // Parameter at arc length len from base (len may be negative).
    double length_param(double base, double len, logical approx_ok = TRUE) const;
    // Parameter within the range of the helix point nearest p.
    double param(const SPAposition& p) const;
    // Unit tangent at the helix point nearest p.
    SPAunit_vector point_direction(const SPAposition& p) const;

  private:
    double scaling() const;
    double speed(double t) const;

    SPAposition m_root;
    SPAunit_vector m_axis;
    SPAvector m_start_disp;
    double m_pitch = 1.0;
    int m_handedness = 1;
    SPAinterval m_range;
    double m_taper = 0.0;
    double m_par_scaling = 1.0;
};

#endif
