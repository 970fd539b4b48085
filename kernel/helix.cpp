/*
 * Evaluates a helix from its axis, start displacement, pitch and linear taper, and measures and
 * inverts it numerically. Position and derivative use the same frame, the normalised axis with
 * maj_dir(), and the same axial distance u = t / scaling(). Both are rebuilt on each call, so no
 * cached value has to follow the fields. Arc length integrates speed(), while param() minimises
 * the squared distance given by eval() with the slope given by eval_deriv().
 */
#include "kernel/helix.h"

#include <algorithm>
#include <cmath>

#include "kernel/SPAtransf.h"
#include "kernel/curve_math.h"

using kernel_math::kTwoPi;

namespace {

SPAunit_vector FrameX(const SPAunit_vector& z) {
    SPAunit_vector x;
    SPAunit_vector y;
    compute_axes_from_z(z, x, y);
    return x;
}

}  // namespace

helix::helix() : m_axis(0.0, 0.0, 1.0), m_start_disp(1.0, 0.0, 0.0), m_range(0.0, 1.0) {}

helix::helix(const SPAposition& axis_root, const SPAunit_vector& axis_dir,
             const SPAvector& start_disp, double pitch, int handedness, const SPAinterval& range,
             double taper, double par_scaling)
    : m_root(axis_root),
      m_axis(axis_dir),
      m_start_disp(start_disp),
      m_pitch(pitch),
      m_handedness(handedness),
      m_range(range),
      m_taper(taper),
      m_par_scaling(par_scaling) {}

helix* helix::deep_copy() const {
    return ACIS_NEW helix(*this);
}

// Keeps the divisions by the scaling defined: zero, infinite and NaN read as 1. A negative scaling
// is kept, so t then runs against the axis.
double helix::scaling() const {
    return m_par_scaling == 0.0 || !std::isfinite(m_par_scaling) ? 1.0 : m_par_scaling;
}

double helix::radius() const {
    const SPAunit_vector a = normalise(m_axis);
    return (m_start_disp - (m_start_disp % a) * a).len();
}

SPAunit_vector helix::maj_dir() const {
    const SPAunit_vector a = normalise(m_axis);
    const SPAunit_vector m = normalise(m_start_disp - (m_start_disp % a) * a);
    // With the start on the axis the perpendicular part vanishes, yet a tapered helix still needs
    // a direction to grow in, hence the substitute.
    return m.len_sq() == 0.0 ? FrameX(a) : m;
}

void helix::eval(double t, SPAposition& pos) const {
    const SPAunit_vector a = normalise(m_axis);
    const SPAunit_vector m = maj_dir();
    const double h = m_handedness != 0 ? 1.0 : -1.0;
    const double u = t / scaling();
    // With pitch 2, scaling 1 and t = 0.5, u is 0.5 and w is pi / 2: a quarter turn.
    const double w = m_pitch == 0.0 ? 0.0 : kTwoPi * u / m_pitch;
    const double r = radius() + m_taper * u;
    pos =
        m_root + ((m_start_disp % a) + u) * a + r * (std::cos(w) * m + (h * std::sin(w)) * (a * m));
}

SPAvector helix::eval_deriv(double t) const {
    const SPAunit_vector a = normalise(m_axis);
    const SPAunit_vector m = maj_dir();
    const double h = m_handedness != 0 ? 1.0 : -1.0;
    const double u = t / scaling();
    const double k = m_pitch == 0.0 ? 0.0 : kTwoPi / m_pitch;
    const double w = k * u;
    const double r = radius() + m_taper * u;
    const SPAvector n = a * m;
    const SPAvector radial = std::cos(w) * m + (h * std::sin(w)) * n;
    const SPAvector around = -std::sin(w) * m + (h * std::cos(w)) * n;
    // Product rule in u: the taper moves the point outwards, the turning moves it sideways by r k.
    // The division by the scaling is the chain rule from u to t.
    return (a + m_taper * radial + (r * k) * around) / scaling();
}

double helix::speed(double t) const {
    // |dP/du| = sqrt(|â|^2 + taper^2 + (2 pi r(u) / pitch)^2), the three parts being orthogonal.
    const double u = t / scaling();
    const double k = m_pitch == 0.0 ? 0.0 : kTwoPi / m_pitch;
    const double r = radius() + m_taper * u;
    const double along = normalise(m_axis).len();
    // The absolute value keeps the speed positive for a negative scaling, so the sign of a length
    // comes from the order of its limits alone.
    return std::sqrt(along * along + m_taper * m_taper + (k * r) * (k * r)) / std::fabs(scaling());
}

double helix::length(double a, double b, logical) const {
    return kernel_math::integrate([this](double t) { return speed(t); }, a, b);
}

double helix::length_param(double base, double len, logical) const {
    return kernel_math::length_param([this](double t) { return speed(t); }, base, len, speed(base));
}

double helix::param(const SPAposition& p) const {
    const double lo = std::min(m_range.start_pt(), m_range.end_pt());
    const double hi = std::max(m_range.start_pt(), m_range.end_pt());
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        return m_range.start_pt();
    }
    const auto dist_sq = [&](double t) {
        SPAposition q;
        eval(t, q);
        return (q - p).len_sq();
    };
    const auto d_dist_sq = [&](double t) {
        SPAposition q;
        eval(t, q);
        return 2.0 * ((q - p) % eval_deriv(t));
    };
    // The helix point at the height of p is at most (its radius + the distance of p from the
    // axis) away, so the nearest point lies within that height of p: search only there.
    const SPAunit_vector a = normalise(m_axis);
    const SPAvector v = p - m_root;
    const double height = v % a - (m_start_disp % a);
    const double off_axis = (v - (v % a) * a).len();
    // The pitch adds one turn of margin. For radius 1, pitch 1, no taper and a point at height 5,
    // 3 off the axis, reach is 1 + 3 + 1 = 5, so u from 0 to 10 is searched.
    const double reach = std::fabs(radius() + m_taper * height) + off_axis + std::fabs(m_pitch);
    const double s = scaling();
    // A negative scaling swaps the two ends, hence the inner min and max.
    double from = std::max(lo, std::min((height - reach) * s, (height + reach) * s));
    double to = std::min(hi, std::max((height - reach) * s, (height + reach) * s));
    // The window is empty when the point lies far beyond an end of the range; the whole range is
    // searched then.
    if (!(from < to)) {
        from = lo;
        to = hi;
    }
    // Sixteen samples a turn find every local minimum of the distance.
    const double turns = m_pitch == 0.0 ? 1.0 : std::fabs((to - from) / s / m_pitch);
    const double wanted = std::ceil(16.0 * std::min(turns, 4096.0));
    // Three turns want 48 samples and get 64; ten get 160. The cap of 4096 turns bounds the count
    // at 65536, well within int.
    const int samples = static_cast<int>(std::max(64.0, std::isfinite(wanted) ? wanted : 64.0));
    return kernel_math::nearest_param(dist_sq, d_dist_sq, from, to, samples);
}

SPAunit_vector helix::point_direction(const SPAposition& p) const {
    return normalise(eval_deriv(param(p)));
}
