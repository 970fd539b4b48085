/*
 * Builds, edits, measures and maps circular arcs held as a frame (centre, unit normal, unit major
 * axis), a radius and the parameter interval of the base class. A point becomes an angle by taking
 * its components along the major axis and the binormal, passing them to atan2 and letting
 * into_turn choose the turn that suits the caller. The binormal is computed afresh from the normal
 * and major axis, so both must be set before it is used. The building constructors begin from the
 * empty arc, so an early return on degenerate input still leaves every field defined.
 */
#include "kernel/bounded_arc.h"

#include <algorithm>
#include <cmath>

#include "kernel/SPAbox.h"
#include "kernel/SPAtransf.h"
#include "kernel/curve_math.h"
#include "kernel/tolerance.h"

using kernel_math::into_turn;
using kernel_math::kPi;
using kernel_math::kTwoPi;

namespace {

SPAunit_vector MajorAxisFor(const SPAunit_vector& z) {
    SPAunit_vector x;
    SPAunit_vector y;
    compute_axes_from_z(z, x, y);
    return x;
}

// Unit normal, +z for a zero vector.
SPAunit_vector UnitNormal(const SPAvector& n) {
    // The test below relies on normalise giving a zero vector when the input has no direction.
    const SPAunit_vector u = normalise(n);
    return u.len_sq() == 0.0 ? SPAunit_vector(0.0, 0.0, 1.0) : u;
}

// Distance between two points of a circle of radius r whose angles differ by d.
double ChordLength(double r, double d) {
    // The result is 0 for d = 0 and, up to rounding, for d = 2 pi, so one comparison catches
    // angles that coincide directly or a whole turn apart. With r = 10 and d = pi/2 it is about
    // 14.14.
    return 2.0 * r * std::fabs(std::sin(0.5 * d));
}

}  // namespace

bounded_arc::bounded_arc() {
    make_empty();
}

void bounded_arc::make_empty() {
    m_centre = SPAposition();
    m_normal = SPAunit_vector(0.0, 0.0, 1.0);
    m_major = SPAunit_vector(1.0, 0.0, 0.0);
    m_radius = 0.0;
    set_start_param(0.0);
    set_end_param(0.0);
}

bounded_arc::bounded_arc(const SPAposition& centre, const SPAposition& start,
                         const SPAposition& end, const SPAunit_vector& normal) {
    make_empty();
    m_centre = centre;
    m_normal = UnitNormal(normal);
    const SPAvector v = start - centre;
    // Dropping the normal component lets start lie off the plane: about the origin with normal +z,
    // start (3, 4, 5) gives (3, 4, 0) and radius 5.
    const SPAvector in_plane = v - (v % m_normal) * m_normal;
    const double r = in_plane.len();
    // Written as a negated comparison so that a NaN radius also takes this exit.
    if (!(r >= SPAresabs) || !std::isfinite(r)) {
        m_major = MajorAxisFor(m_normal);
        return;
    }
    m_radius = r;
    m_major = normalise(in_plane);
    const SPAvector w = end - centre;
    // The major axis points at start, so start sits at angle 0 and the angle of end is the span
    // itself. With normal +z, start (1, 0, 0) and end (0, -1, 0) about the origin, atan2 gives
    // -pi/2 and into_turn makes it 3 pi/2.
    double span = into_turn(std::atan2(w % binormal(), w % m_major), 0.0);
    // Rounding can put an end that coincides with start just above 0 or just below 2 pi; the point
    // test settles both as a full circle.
    if (same_point(start, end, SPAresabs) || span <= 0.0) {
        span = kTwoPi;
    }
    set_end_param(span);
}

bounded_arc::bounded_arc(const SPAposition& p1, const SPAposition& p2, const SPAposition& p3,
                         logical full) {
    make_empty();
    const SPAvector u = p2 - p1;
    const SPAvector v = p3 - p1;
    const SPAvector w = u * v;
    const double lu = u.len();
    const double lv = v.len();
    const double lw = w.len();
    // The cross product has length lu * lv * sine, so the comparison tests the sine at p1
    // independently of the size of the triangle.
    if (lu < SPAresabs || lv < SPAresabs || (p3 - p2).len() < SPAresabs ||
        !(lw > SPAresnor * lu * lv) || !std::isfinite(lw)) {
        // A point at p1 rather than at the origin: a bulged span of no length then stays at
        // its vertex.
        if (std::isfinite(p1.x()) && std::isfinite(p1.y()) && std::isfinite(p1.z())) {
            m_centre = p1;
        }
        return;
    }
    // Circumcentre relative to p1, where * between vectors is the cross product. For p1 at the
    // origin, p2 (2, 0, 0) and p3 (0, 2, 0), w is (0, 0, 4) and the result is (32, 32, 0) / 32 =
    // (1, 1, 0).
    const SPAvector to_centre = ((u.len_sq() * v - v.len_sq() * u) * w) / (2.0 * w.len_sq());
    m_centre = p1 + to_centre;
    m_normal = normalise(w);
    m_radius = to_centre.len();
    m_major = normalise(-to_centre);
    double span = kTwoPi;
    if (!full) {
        const SPAvector e = p3 - m_centre;
        // The angle of p2 is not needed: the normal follows the turn p1, p2, p3, so p2 is passed
        // on the way to p3.
        span = into_turn(std::atan2(e % binormal(), e % m_major), 0.0);
        if (span <= 0.0) {
            span = kTwoPi;
        }
    }
    set_end_param(span);
}

bounded_arc::bounded_arc(const SPAposition& centre, double radius, const SPAunit_vector& normal) {
    make_empty();
    m_centre = centre;
    m_normal = UnitNormal(normal);
    m_major = MajorAxisFor(m_normal);
    // A radius that is not finite becomes 0, yet the parameters still run from 0 to 2 pi.
    m_radius = std::isfinite(radius) ? std::fabs(radius) : 0.0;
    set_end_param(kTwoPi);
}

bounded_arc* bounded_arc::copy() const {
    return ACIS_NEW bounded_arc(*this);
}

// The product has unit length only while the major axis is kept perpendicular to the normal, so a
// change to either must preserve that.
SPAunit_vector bounded_arc::binormal() const {
    const SPAvector b = m_normal * m_major;
    return SPAunit_vector(b.x(), b.y(), b.z());
}

void bounded_arc::set_normal(const SPAunit_vector& n) {
    const SPAunit_vector nn = normalise(n);
    if (nn.len_sq() == 0.0) {
        return;
    }
    const SPAvector axis = m_normal * nn;
    const double sine = axis.len();
    const double cosine = m_normal % nn;
    if (sine <= SPAresnor && cosine > 0.0) {
        return;
    }
    if (sine <= SPAresnor) {
        // Reversal: the frame keeps its major axis, so angles change sign.
        const double span = get_subtend();
        const bool whole = span >= kTwoPi - SPAresnor;
        double new_span = span;
        if (whole) {
            new_span = kTwoPi;
        } else if (span > 0.0) {
            // A quarter arc from 0 to pi/2 becomes 0 to 3 pi/2 about the reversed normal, with the
            // same two end points.
            new_span = kTwoPi - span;
        }
        m_normal = nn;
        set_start_param(-start_param());
        // Must follow the line above, because it reads the start parameter already negated.
        set_end_param(start_param() + new_span);
        return;
    }
    // Rodrigues rotation of the major axis from the old normal onto the new one.
    const SPAunit_vector k = normalise(axis);
    const SPAvector turned =
        cosine * m_major + sine * (k * m_major) + (1.0 - cosine) * (k % m_major) * k;
    m_normal = nn;
    // Removes what rounding left along the new normal, keeping the frame perpendicular.
    m_major = normalise(turned - (turned % nn) * nn);
}

void bounded_arc::set_radius(double r) {
    // A value that is not finite leaves the old radius in place.
    m_radius = std::isfinite(r) ? std::fabs(r) : m_radius;
}

SPAvector bounded_arc::get_major_axis() const {
    return m_radius * m_major;
}

logical bounded_arc::change_start_pt(const SPAposition& p) {
    const SPAvector v = p - m_centre;
    const double x = v % m_major;
    const double y = v % binormal();
    if (!(m_radius > 0.0) || std::hypot(x, y) <= SPAresabs) {
        return FALSE;
    }
    const double end = end_param();
    // The new start falls in the turn just before the fixed end. With the end at pi/2 and p at
    // angle pi, start becomes -pi and the span 3 pi/2.
    double start = into_turn(std::atan2(y, x), end - kTwoPi);
    if (ChordLength(m_radius, end - start) <= SPAresabs) {
        start = end - kTwoPi;
    }
    set_start_param(start);
    return TRUE;
}

logical bounded_arc::change_end_pt(const SPAposition& p) {
    const SPAvector v = p - m_centre;
    const double x = v % m_major;
    const double y = v % binormal();
    if (!(m_radius > 0.0) || std::hypot(x, y) <= SPAresabs) {
        return FALSE;
    }
    const double start = start_param();
    double end = into_turn(std::atan2(y, x), start);
    // into_turn can return start itself, which would be an empty span; that and an end within
    // tolerance of start count as a full turn.
    if (end <= start || ChordLength(m_radius, end - start) <= SPAresabs) {
        end = start + kTwoPi;
    }
    set_end_param(end);
    return TRUE;
}

SPAposition bounded_arc::eval_position(double t) const {
    return m_centre + m_radius * (std::cos(t) * m_major + std::sin(t) * binormal());
}

SPAunit_vector bounded_arc::eval_direction(double t) const {
    return normalise(std::cos(t) * binormal() - std::sin(t) * m_major);
}

double bounded_arc::param(const SPAposition& p) const {
    const double mid = 0.5 * (start_param() + end_param());
    const SPAvector v = p - m_centre;
    const double x = v % m_major;
    const double y = v % binormal();
    // A point on the axis has no angle, and atan2(0, 0) would give 0, which may lie far from the
    // arc.
    if (x == 0.0 && y == 0.0) {
        return mid;
    }
    return into_turn(std::atan2(y, x), mid - kPi);
}

logical bounded_arc::test_point_tol(const SPAposition& p, double tol) const {
    const SPAvector v = p - m_centre;
    const double h = v % m_normal;
    const double in_plane = (v - h * m_normal).len();
    // Combines the height above the plane with the radial miss: for radius 5, a point 8 from the
    // axis and 4 above the plane is hypot(4, 3) = 5 away.
    return std::hypot(h, in_plane - m_radius) <= tol ? TRUE : FALSE;
}

double bounded_arc::eval_t(const pick_ray& ray) const {
    const double lo = std::min(start_param(), end_param());
    const double hi = std::max(start_param(), end_param());
    if (!(m_radius > 0.0) || !(hi > lo)) {
        return start_param();
    }
    const SPAunit_vector d = normalise(ray.direction());
    const SPAposition& root = ray.root_point();
    const SPAunit_vector b = binormal();
    const auto q = [&](double t) { return eval_position(t) - root; };
    const auto dq = [&](double t) { return m_radius * (std::cos(t) * b - std::sin(t) * m_major); };
    // Squared distance from the arc point to the ray; along the ray only s >= 0 counts.
    const auto along = [&](double t) { return std::max(0.0, q(t) % d); };
    const auto dist_sq = [&](double t) {
        const double s = along(t);
        return q(t).len_sq() - s * s;
    };
    // Derivative of dist_sq. Where the clamp holds s at 0 the second term vanishes, leaving the
    // derivative of the distance to the root.
    const auto d_dist_sq = [&](double t) {
        const SPAvector qt = q(t);
        const SPAvector dqt = dq(t);
        const double s = along(t);
        return 2.0 * (qt % dqt) - 2.0 * s * (dqt % d);
    };
    // 256 samples a turn; an arc of more than a turn only repeats its points.
    const double turns = std::min(1.0, (hi - lo) / kTwoPi);
    // A quarter turn gets 64 samples; the floor of 16 serves short arcs.
    const int samples = std::max(16, static_cast<int>(std::ceil(256.0 * turns)));
    // Passing along as the preference makes ties go to the point nearer the ray's root.
    return kernel_math::nearest_param(dist_sq, d_dist_sq, lo, std::min(hi, lo + kTwoPi), samples,
                                      SPAresabs, along);
}

// Each coordinate is the centre plus r (mk cos t + bk sin t), which peaks at angle atan2(bk, mk)
// and bottoms half a turn later. The end points give the first limits, and an extreme widens them
// only if the arc passes through it. For a unit quarter arc from +x to +y, the x maximum at angle
// 0 counts, but the minimum at pi does not, so x runs from 0 to 1.
void bounded_arc::bound_corners(SPAposition& low, SPAposition& high) const {
    const SPAposition a = get_start_pt();
    const SPAposition e = get_end_pt();
    const SPAunit_vector b = binormal();
    const double start = std::min(start_param(), end_param());
    const double span = std::fabs(get_subtend());
    for (int k = 0; k < 3; ++k) {
        double lo = std::min(a.coordinate(k), e.coordinate(k));
        double hi = std::max(a.coordinate(k), e.coordinate(k));
        const double mk = m_major.component(k);
        const double bk = b.component(k);
        const double reach = m_radius * std::hypot(mk, bk);
        // With no reach the circle is flat in this coordinate and the angle of its extreme means
        // nothing.
        if (reach > 0.0) {
            const double top = std::atan2(bk, mk);
            if (span >= kTwoPi || into_turn(top, start) - start <= span) {
                hi = std::max(hi, m_centre.coordinate(k) + reach);
            }
            if (span >= kTwoPi || into_turn(top + kPi, start) - start <= span) {
                lo = std::min(lo, m_centre.coordinate(k) - reach);
            }
        }
        low.coordinate(k) = lo;
        high.coordinate(k) = hi;
    }
}

SPAbox bounded_arc::bound() const {
    SPAposition low;
    SPAposition high;
    bound_corners(low, high);
    return SPAbox(low, high);
}

bounded_arc& bounded_arc::operator*=(const SPAtransf& t) {
    // Images of the two in-plane axes; their cross product is the new normal, so a mirrored arc
    // still runs counter-clockwise about its normal over the same parameters.
    // As plain vectors: the unit-vector product would drop the scaling.
    const SPAvector major = static_cast<const SPAvector&>(m_major) * t;
    // Both images are taken before m_major is overwritten, because binormal() reads it.
    const SPAvector minor = static_cast<SPAvector>(binormal()) * t;
    const double stretch = major.len();
    m_centre = m_centre * t;
    m_major = normalise(major);
    // Takes out the part along the new major axis, so the frame stays perpendicular even if the
    // transform does not keep right angles.
    const SPAunit_vector b = normalise(minor - (minor % m_major) * m_major);
    const SPAunit_vector n = normalise(m_major * b);
    if (n.len_sq() == 0.0) {
        // A transform that collapses the plane of the arc leaves its point.
        m_major = SPAunit_vector(1.0, 0.0, 0.0);
        m_normal = SPAunit_vector(0.0, 0.0, 1.0);
        m_radius = 0.0;
        return *this;
    }
    m_normal = n;
    m_radius *= stretch;
    return *this;
}
