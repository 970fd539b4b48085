/*
 * Numerical helpers for curves given as callables: adaptive integration, bracketed root finding,
 * nearest-parameter search, the parameter at a given length, and angle wrapping. They build on one
 * another: the nearest search runs the root finder on the derivative of the squared distance, and
 * the length search runs it on an integral of the speed. No state is kept between calls.
 * Degenerate ranges generally yield a plain fallback value, such as 0 or the starting parameter,
 * instead of an error.
 */
#include "kernel/curve_math.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace kernel_math {
namespace {

// Kronrod nodes (positive half, the last is 0) and weights; Gauss weights for the odd nodes.
constexpr double kXgk[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr double kWgk[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double kWg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                           0.381830050505118944950369775488975,
                           0.417959183673469387755102040816327};

// One subinterval with its estimates. Ordering by error puts the worst piece on top of the
// priority queue, so that one is split next.
struct Piece {
    double a;
    double b;
    double value;
    double abs_value;
    double error;
    bool operator<(const Piece& o) const { return error < o.error; }
};

// Evaluates f at 15 points and forms two estimates from them: the Kronrod sum over all and the
// Gauss sum over the centre and the odd-numbered pairs (j = 1, 3, 5 use kWg[0], [1], [2]). Their
// difference is the error estimate, at no extra evaluations.
Piece Kronrod(const std::function<double(double)>& f, double a, double b) {
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = f(centre);
    double kronrod = fc * kWgk[7];
    double gauss = fc * kWg[3];
    double abs_sum = std::fabs(fc) * kWgk[7];
    for (int j = 0; j < 7; ++j) {
        const double dx = half * kXgk[j];
        const double f1 = f(centre - dx);
        const double f2 = f(centre + dx);
        kronrod += kWgk[j] * (f1 + f2);
        abs_sum += kWgk[j] * (std::fabs(f1) + std::fabs(f2));
        if (j % 2 == 1) {
            gauss += kWg[j / 2] * (f1 + f2);
        }
    }
    const double scale = std::fabs(half);
    return Piece{a, b, kronrod * half, abs_sum * scale, std::fabs((kronrod - gauss) * half)};
}

}  // namespace

double integrate(const std::function<double(double)>& f, double a, double b, double rel_tol) {
    if (!(a != b) || !std::isfinite(a) || !std::isfinite(b)) {
        return 0.0;
    }
    const double sign = b < a ? -1.0 : 1.0;
    // The splitting below needs a < b; the sign restores the direction, so a constant 1 integrated
    // from 3 to 1 gives -2.
    if (b < a) {
        std::swap(a, b);
    }
    std::priority_queue<Piece> pieces;
    // Start from a few pieces so that narrow features of periodic integrands are seen.
    constexpr int kStart = 8;
    double abs_value = 0.0;
    double error = 0.0;
    for (int i = 0; i < kStart; ++i) {
        const double lo = a + (b - a) * i / kStart;
        // The last piece ends at b exactly, not at a rounded value near it.
        const double hi = i + 1 == kStart ? b : a + (b - a) * (i + 1) / kStart;
        const Piece p = Kronrod(f, lo, hi);
        abs_value += p.abs_value;
        error += p.error;
        pieces.push(p);
    }
    constexpr int kMaxPieces = 4000;
    // The tolerance is relative to the integral of |f|, not of f, so an integrand whose parts
    // cancel, such as a sine over a full period, can still converge. The piece limit bounds the
    // work when it does not.
    while (error > rel_tol * abs_value && static_cast<int>(pieces.size()) < kMaxPieces) {
        const Piece worst = pieces.top();
        const double mid = 0.5 * (worst.a + worst.b);
        if (!(worst.a < mid && mid < worst.b)) {
            break;  // cannot split further in double precision
        }
        pieces.pop();
        const Piece left = Kronrod(f, worst.a, mid);
        const Piece right = Kronrod(f, mid, worst.b);
        abs_value += left.abs_value + right.abs_value - worst.abs_value;
        error += left.error + right.error - worst.error;
        pieces.push(left);
        pieces.push(right);
    }
    // Sum again from the pieces so the running updates leave no rounding drift.
    double total = 0.0;
    while (!pieces.empty()) {
        total += pieces.top().value;
        pieces.pop();
    }
    return sign * total;
}

// False position with a bisection fallback, on a bracket whose ends may come in either order.
// Without a sign change it returns the end where f is smaller in magnitude, so callers needing a
// true root must bracket it.
double find_root(const std::function<double(double)>& f, double lo, double hi) {
    double flo = f(lo);
    double fhi = f(hi);
    if (flo == 0.0) {
        return lo;
    }
    if (fhi == 0.0) {
        return hi;
    }
    if ((flo < 0.0) == (fhi < 0.0)) {
        return std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
    }
    int side = 0;
    for (int i = 0; i < 200; ++i) {
        // Where the chord crosses zero: f = -1 at 0 and f = 3 at 4 give x = 1.
        double x = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(x > std::min(lo, hi) && x < std::max(lo, hi))) {
            x = 0.5 * (lo + hi);
        }
        const double fx = f(x);
        if (fx == 0.0 || x == lo || x == hi) {
            return x;
        }
        if ((fx < 0.0) == (flo < 0.0)) {
            lo = x;
            flo = fx;
            // When the same end moves twice running, halving the value stored for the other end
            // pulls the next chord towards it; otherwise that end could stay fixed and convergence
            // would crawl.
            if (side == -1) {
                fhi *= 0.5;
            }
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1) {
                flo *= 0.5;
            }
            side = 1;
        }
        // No double is left strictly between the ends, so the bracket cannot shrink further.
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi) {
            break;
        }
    }
    return std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
}

double nearest_param(const std::function<double(double)>& dist_sq,
                     const std::function<double(double)>& d_dist_sq, double lo, double hi,
                     int samples, double tie_tol, const std::function<double(double)>& prefer) {
    if (!(hi > lo)) {
        return lo;
    }
    samples = std::max(samples, 2);
    // The ends are candidates from the outset, since the nearest point of a bounded range need not
    // have a zero derivative.
    std::vector<double> candidates = {lo, hi};
    double t_prev = lo;
    double d_prev = d_dist_sq(lo);
    for (int i = 1; i <= samples; ++i) {
        const double t = i == samples ? hi : lo + (hi - lo) * i / samples;
        const double d = d_dist_sq(t);
        // A change from negative to non-negative marks a minimum; maxima are passed over. Two
        // minima within one step can show as a single change, so samples must suit the curve.
        if (d_prev < 0.0 && d >= 0.0) {
            candidates.push_back(find_root(d_dist_sq, t_prev, t));
        }
        t_prev = t;
        d_prev = d;
    }
    double best_dist = INFINITY;
    for (double t : candidates) {
        // Rounding can push a squared distance slightly below 0, hence the clamp. The root makes
        // tie_tol a length.
        best_dist = std::min(best_dist, std::sqrt(std::max(0.0, dist_sq(t))));
    }
    double best = lo;
    bool found = false;
    double best_rank = 0.0;
    // A second pass is needed because ties can be judged only once the smallest distance is known.
    for (double t : candidates) {
        if (std::sqrt(std::max(0.0, dist_sq(t))) > best_dist + tie_tol) {
            continue;
        }
        // Without a preference the smallest parameter wins, as it does between equal ranks.
        const double rank = prefer ? prefer(t) : t;
        if (!found || rank < best_rank || (rank == best_rank && t < best)) {
            best = t;
            best_rank = rank;
            found = true;
        }
    }
    return best;
}

double length_param(const std::function<double(double)>& speed, double base, double len,
                    double guess_speed) {
    if (len == 0.0 || !std::isfinite(len) || !std::isfinite(base)) {
        return base;
    }
    if (!(guess_speed > 0.0) || !std::isfinite(guess_speed)) {
        return base;
    }
    // Both length and integral are signed, so a negative len searches below base.
    const auto excess = [&](double t) { return integrate(speed, base, t) - len; };
    // Widen the bracket until it holds the length; a curve that never gets there gives base.
    double step = len / guess_speed;
    double far = base + step;
    // The test holds while far falls short in the direction of len. For len 10 and guess speed 2
    // the first try is base + 5, then base + 10, then base + 20.
    for (int i = 0; i < 80 && (excess(far) < 0.0) == (len > 0.0); ++i) {
        step *= 2.0;
        far = base + step;
        if (!std::isfinite(far)) {
            return base;
        }
    }
    if ((excess(far) < 0.0) == (len > 0.0)) {
        return base;
    }
    return find_root(excess, base, far);
}

// Returns the angle equivalent to a in [from, from + 2 pi): -pi/2 with from 0 gives 3 pi/2. A
// value that is not finite comes back unchanged.
double into_turn(double a, double from) {
    if (!std::isfinite(a)) {
        return a;
    }
    double r = a - kTwoPi * std::floor((a - from) / kTwoPi);
    // Rounding in the floor may leave r a hair outside the turn.
    if (r < from) {
        r += kTwoPi;
    }
    // Comes second because adding a turn to a tiny negative value can round to exactly from + 2
    // pi, which the half-open range excludes.
    if (r >= from + kTwoPi) {
        r -= kTwoPi;
    }
    return r;
}

}  // namespace kernel_math
