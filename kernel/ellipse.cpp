/*
 * Evaluates points, tangents, arc lengths and nearest parameters of an ellipse from its centre,
 * normal, major axis, ratio and parameter offset. The minor direction is recomputed from those
 * members on every call, so a change to the public fields takes effect at once and the stored
 * minor_axis plays no part. Lengths and inverse queries feed small lambdas to the kernel_math
 * solvers.
 */
#include "kernel/ellipse.h"

#include <cmath>

#include "kernel/curve_math.h"

using kernel_math::kTwoPi;

ellipse::ellipse() : normal(0.0, 0.0, 1.0), major_axis(1.0, 0.0, 0.0), minor_axis(0.0, 1.0, 0.0) {}

ellipse::ellipse(const SPAposition& c, const SPAunit_vector& n, const SPAvector& major,
                 double ratio, double param_offset)
    : centre(c),
      normal(n),
      major_axis(major),
      major_axis_length(major.len()),
      radius_ratio(ratio),
      param_off(param_offset) {
    // Set in the body because minor_axis is declared before radius_ratio: in the initialiser list,
    // minor_direction() would run before the ratio is stored.
    minor_axis = minor_direction();
}

SPAvector ellipse::minor_direction() const {
    return radius_ratio * (normalise(normal) * major_axis);
}

void ellipse::eval(double t, SPAposition& pos) const {
    const double a = t + param_off;
    pos = centre + std::cos(a) * major_axis + std::sin(a) * minor_direction();
}

SPAvector ellipse::eval_deriv(double t) const {
    const double a = t + param_off;
    return -std::sin(a) * major_axis + std::cos(a) * minor_direction();
}

SPAinterval ellipse::param_range() const {
    return SPAinterval(0.0, kTwoPi);
}

double ellipse::length(double a, double b, logical) const {
    const SPAvector minor = minor_direction();
    const auto speed = [&](double t) {
        const double u = t + param_off;
        return (-std::sin(u) * major_axis + std::cos(u) * minor).len();
    };
    return kernel_math::integrate(speed, a, b);
}

double ellipse::length_param(double base, double len, logical) const {
    const double turn = length(0.0, kTwoPi);
    // The negated comparison also catches a NaN circumference, which turn <= 0.0 would let
    // through.
    if (!(turn > 0.0) || !std::isfinite(turn)) {
        return base;
    }
    // Whole turns are exact multiples of 2 pi; only the rest needs solving.
    const double turns = std::trunc(len / turn);
    // Truncation goes towards zero, so the rest keeps the sign of len and stays shorter than a
    // turn. On a unit circle len = -7 gives turns = -1 and rest = -0.717, and the result is base -
    // 0.717 - 6.283 = base - 7.
    const double rest = len - turns * turn;
    const SPAvector minor = minor_direction();
    const auto speed = [&](double t) {
        const double u = t + param_off;
        return (-std::sin(u) * major_axis + std::cos(u) * minor).len();
    };
    return kernel_math::length_param(speed, base, rest, turn / kTwoPi) + turns * kTwoPi;
}

double ellipse::param(const SPAposition& p) const {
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
    const double t = kernel_math::nearest_param(dist_sq, d_dist_sq, 0.0, kTwoPi, 64);
    // The search range includes both ends, which are the same point, so 2 pi is folded to 0 to
    // keep the result half-open.
    return t >= kTwoPi ? 0.0 : t;
}

SPAunit_vector ellipse::point_direction(const SPAposition& p) const {
    return normalise(eval_deriv(param(p)));
}
