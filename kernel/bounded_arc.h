// The kernel's bounded circular arc and the pick ray that selects points on it.
#ifndef KAVO_KERNEL_BOUNDED_ARC_H
#define KAVO_KERNEL_BOUNDED_ARC_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

class SPAbox;
class SPAtransf;
class EDGE;

// A half-line from root along direction (normalised where it is used).
class KAVO_API pick_ray {
  public:
    pick_ray() : m_direction(0.0, 0.0, 1.0) {}
    pick_ray(const SPAposition& root, const SPAunit_vector& direction)
        : m_root(root), m_direction(direction) {}
    const SPAposition& root_point() const { return m_root; }
    const SPAunit_vector& direction() const { return m_direction; }

  private:
    SPAposition m_root;
    SPAunit_vector m_direction;
};

// A curve that runs over the parameter interval [start_param, end_param].
class KAVO_API bounded_curve : public ACIS_OBJECT {
  public:
    virtual ~bounded_curve() = default;

    double start_param() const { return m_start; }
    double end_param() const { return m_end; }
    // Stored as given: nothing is reordered or wrapped.
    void set_start_param(double t) { m_start = t; }
    void set_end_param(double t) { m_end = t; }

    virtual SPAposition eval_position(double t) const = 0;
    SPAposition get_start_pt() const { return eval_position(m_start); }
    SPAposition get_end_pt() const { return eval_position(m_end); }

  protected:
    bounded_curve() = default;
    bounded_curve(double start, double end) : m_start(start), m_end(end) {}
    bounded_curve(const bounded_curve&) = default;
    bounded_curve& operator=(const bounded_curve&) = default;

  private:
    double m_start = 0.0;
    double m_end = 0.0;
};

// A circular arc: centre c, unit normal n, unit major axis M (perpendicular to n), radius r.
// The point at parameter t (radians) is c + r (cos t M + sin t (n x M)). The arc always runs
// counter-clockwise about n from the start to the end parameter (its sense is always forward).
// Degenerate input never throws: it gives the empty arc (radius 0, parameters 0 and 0).
class KAVO_API bounded_arc : public bounded_curve {
  public:
    // The empty arc: centre (0, 0, 0), normal +z, major axis +x, radius 0, parameters 0 and 0.
    bounded_arc();
    // About centre from start to end, counter-clockwise about normal (normalised here; a zero
    // normal reads as +z). The radius and the start angle come from start projected into the
    // plane of the arc; end contributes only its angle. Parameters run from 0 to the angle of end
    // in (0, 2 pi]; an end within SPAresabs of start gives the full circle (2 pi). A start at the
    // centre gives radius 0 with the centre and normal kept.
    bounded_arc(const SPAposition& centre, const SPAposition& start, const SPAposition& end,
                const SPAunit_vector& normal);
    // From p1 through p2 to p3 (the normal follows the turn p1, p2, p3); with full the whole circle
    // through the three points, starting at p1. Collinear or coincident points (sine of the angle
    // at p1 below SPAresnor, or two points within SPAresabs) give the empty arc moved to p1.
    bounded_arc(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3, logical full);
    // The full circle, parameters 0 to 2 pi; the major axis is the x axis of compute_axes_from_z
    // for the normal (+x for +z). The radius is taken as its magnitude.
    bounded_arc(const SPAposition& centre, double radius, const SPAunit_vector& normal);
    bounded_arc(const bounded_arc&) = default;
    bounded_arc& operator=(const bounded_arc&) = default;
    ~bounded_arc() override = default;

    // A new arc equal to this one (kernel allocator); the caller owns it.
    bounded_arc* copy() const;

    const SPAposition& get_center() const { return m_centre; }
    // Moves the arc rigidly.
    void set_center(const SPAposition& c) { m_centre = c; }
    const SPAunit_vector& get_normal() const { return m_normal; }
    // n is normalised here (a zero n changes nothing). A parallel n changes nothing. An
    // antiparallel n keeps the start point, the end point and whether the arc is a full circle,
    // so the arc covers the complementary points, now counter-clockwise about n. Any other n
    // turns the arc rigidly about its centre by the smallest rotation from the old normal.
    void set_normal(const SPAunit_vector& n);
    double get_radius() const { return m_radius; }
    // Scales the arc about its centre; the parameters stay. The magnitude is used.
    void set_radius(double r);
    // r M: the vector from the centre to the point at parameter 0.
    SPAvector get_major_axis() const;
    // end - start parameter.
    double get_subtend() const { return end_param() - start_param(); }
    // 0: the arc always runs forward (counter-clockwise about its normal).
    logical get_sense() const { return FALSE; }

    // Moves the start (end) along the circle to the angle of p, keeping the other end; the span
    // becomes the counter-clockwise angle from start to end in (0, 2 pi], a point at the other
    // end giving the full circle. FALSE (arc unchanged) when p lies on the axis (within
    // SPAresabs) or the arc has no radius.
    logical change_start_pt(const SPAposition& p);
    logical change_end_pt(const SPAposition& p);

    SPAposition eval_position(double t) const override;
    void eval(double t, SPAposition& pos) const { pos = eval_position(t); }
    // Unit tangent in the direction of travel.
    SPAunit_vector eval_direction(double t) const;
    // The parameter of the point's angle about the axis, the representative in [m - pi, m + pi)
    // with m the middle parameter, so points on the arc or just beyond an end map into or next
    // to [start, end]. A point on the axis gives m.
    double param(const SPAposition& p) const;
    // Signed length r (b - a).
    double length(double a, double b) const { return m_radius * (b - a); }
    // Whether p lies within tol (inclusive) of the full circle; the parameter range is not tested.
    logical test_point_tol(const SPAposition& p, double tol) const;
    // Parameter in [start, end] of the arc point nearest the ray (a half-line: points behind
    // its root do not count). Of equally near points (within SPAresabs) the one met first along
    // the ray wins. A zero direction measures from the root point alone.
    double eval_t(const pick_ray& ray) const;

    // Low and high corner of the tight box of the arc.
    void bound_corners(SPAposition& low, SPAposition& high) const;
    // The tight box of the arc.
    SPAbox bound() const;

    // A new free edge along the arc (the caller owns it, see api_construct.h); null for an arc
    // without radius or span.
    EDGE* make_edge() const;

    // Maps the arc; the parameters stay, the radius grows by the length of the mapped major axis.
    bounded_arc& operator*=(const SPAtransf& t);

  private:
    SPAunit_vector binormal() const;  // n x M
    void make_empty();

    SPAposition m_centre;
    SPAunit_vector m_normal;
    SPAunit_vector m_major;
    double m_radius = 0.0;
};

#endif
