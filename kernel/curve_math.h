// Numerical helpers shared by the kernel's analytic curves: adaptive quadrature for arc lengths,
// bracketed root finding and the search for the nearest curve parameter. Internal to the kernel.
#ifndef KAVO_KERNEL_CURVE_MATH_H
#define KAVO_KERNEL_CURVE_MATH_H

#include <functional>

namespace kernel_math {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Integral of f over [a, b] (negated when b < a) by adaptive 15-point Gauss-Kronrod, refined
// until the estimated error is below rel_tol times the integral of |f|.
double integrate(const std::function<double(double)>& f, double a, double b,
                 double rel_tol = 1e-14);

// A root of f in [lo, hi] when f(lo) and f(hi) differ in sign (Illinois regula falsi, to full
// precision). Without a sign change the end with the smaller |f| is returned.
double find_root(const std::function<double(double)>& f, double lo, double hi);

// Parameter in [lo, hi] where dist_sq is smallest. d_dist_sq is its derivative; the range is
// sampled at `samples` intervals, every local minimum is refined by find_root on the derivative
// and the ends are candidates too. Ties (within tie_tol of the smallest distance) go to the
// candidate that `prefer` ranks first (the smaller value), or to the smallest parameter.
double nearest_param(const std::function<double(double)>& dist_sq,
                     const std::function<double(double)>& d_dist_sq, double lo, double hi,
                     int samples, double tie_tol = 0.0,
                     const std::function<double(double)>& prefer = nullptr);

// Parameter t with integral of speed from base to t equal to len (len may be negative), for a
// non-negative speed; guess_speed is a typical value of it. A speed that vanishes gives base.
double length_param(const std::function<double(double)>& speed, double base, double len,
                    double guess_speed);

// Angle a shifted by a whole number of turns into [from, from + 2 pi).
double into_turn(double a, double from);

}  // namespace kernel_math

#endif
