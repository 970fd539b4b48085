#include "kernel/bounded_line.h"

#include <algorithm>

#include "kernel/tolerance.h"

namespace {

// Parameter on the infinite line a + t d of the point nearest p.
double foot_param(const SPAposition& a, const SPAvector& d, const SPAposition& p) {
    return ((p - a) % d) / d.len_sq();
}

}  // namespace

double bounded_line::eval_t(const pick_ray& ray) const {
    const SPAvector d = m_end - m_start;
    const double len = d.len();
    if (!(len > static_cast<double>(SPAresabs))) {
        return start_param();
    }
    const SPAunit_vector u = normalise(ray.direction());
    const SPAposition& r = ray.root_point();
    double t = foot_param(m_start, d, r);
    if (!u.is_zero(0.0)) {
        // Nearest points of the two infinite lines m_start + t d and r + s u, then s >= 0.
        const SPAvector w = m_start - r;
        const double a = d % d;
        const double b = d % u;
        const double dw = d % w;
        const double uw = u % w;
        const double denom = a - b * b;  // a |u|^2 - b^2 with |u| = 1
        if (denom > static_cast<double>(SPAresnor) * a) {
            const double s = (a * uw - b * dw) / denom;
            if (s >= 0.0) {
                t = (b * uw - dw) / denom;
            }
        }
    }
    // The distance to the ray is convex in t, so clamping its minimiser is exact.
    return std::min(std::max(t, start_param()), end_param());
}
