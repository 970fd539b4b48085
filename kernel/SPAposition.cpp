/*
 * Implements point and vector arithmetic, scaled length and normalising, and the tolerant
 * comparisons built on them. The direction tests share angle_parts(), which normalises both inputs
 * so that vector length has no influence on the outcome. A direction that cannot be normalised
 * comes back as the zero vector, and callers detect it by a squared length of exactly 0.
 */
#include "kernel/SPAposition.h"

#include <algorithm>
#include <cmath>

#include "kernel/tolerance.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// The scale factor for len() and normalise(): dividing by it first keeps the squares from
// overflowing or vanishing.
double max_abs(const SPAvector& v) {
    return std::max({std::fabs(v.x()), std::fabs(v.y()), std::fabs(v.z())});
}

// sin of the angle between a and b, and its cosine; false when either is zero.
bool angle_parts(const SPAvector& a, const SPAvector& b, double& sine, double& cosine) {
    const SPAunit_vector ua = normalise(a);
    const SPAunit_vector ub = normalise(b);
    if (ua.len_sq() == 0.0 || ub.len_sq() == 0.0) {
        return false;
    }
    // The sine is a length and so never negative; it is the same for an angle and its supplement,
    // and the sign of the cosine tells them apart. Near 0 the sine is also far more sensitive: at
    // 1e-10 radians the cosine already rounds to 1.
    sine = (ua * ub).len();
    cosine = ua % ub;
    return true;
}

}  // namespace

SPAposition& SPAposition::operator+=(const SPAvector& v) {
    m_c[0] += v.x();
    m_c[1] += v.y();
    m_c[2] += v.z();
    return *this;
}

SPAposition& SPAposition::operator-=(const SPAvector& v) {
    m_c[0] -= v.x();
    m_c[1] -= v.y();
    m_c[2] -= v.z();
    return *this;
}

SPAvector& SPAvector::operator+=(const SPAvector& v) {
    m_c[0] += v.m_c[0];
    m_c[1] += v.m_c[1];
    m_c[2] += v.m_c[2];
    return *this;
}

SPAvector& SPAvector::operator-=(const SPAvector& v) {
    m_c[0] -= v.m_c[0];
    m_c[1] -= v.m_c[1];
    m_c[2] -= v.m_c[2];
    return *this;
}

// d is taken by value, so v *= v.component(0) scales all three components by the old value.
SPAvector& SPAvector::operator*=(double d) {
    m_c[0] *= d;
    m_c[1] *= d;
    m_c[2] *= d;
    return *this;
}

SPAvector& SPAvector::operator/=(double d) {
    m_c[0] /= d;
    m_c[1] /= d;
    m_c[2] /= d;
    return *this;
}

double SPAvector::len() const {
    const double m = max_abs(*this);
    // Returning early avoids 0 / 0, and infinity / infinity, which would turn an infinite length
    // into NaN.
    if (m == 0.0 || !std::isfinite(m)) {
        return m;
    }
    const double x = m_c[0] / m;
    const double y = m_c[1] / m;
    const double z = m_c[2] / m;
    // For (3e200, 4e200, 0) the plain squares would overflow; here m = 4e200, the root is
    // sqrt(0.5625 + 1) = 1.25 and the result is 5e200.
    return m * std::sqrt(x * x + y * y + z * z);
}

bool SPAvector::is_zero(double tol) const {
    return len() <= tol;
}

SPAunit_vector SPAvector::orthogonal() const {
    const double ax = std::fabs(m_c[0]);
    const double ay = std::fabs(m_c[1]);
    const double az = std::fabs(m_c[2]);
    SPAvector axis(1.0, 0.0, 0.0);
    // Crossing with the axis of the smallest component keeps the product well away from zero: its
    // length is at least sqrt(2/3) of this vector's. For (0, 0, 2) x and y tie, x is kept, and the
    // result is (0, -1, 0).
    if (ay < ax && ay <= az) {
        axis = SPAvector(0.0, 1.0, 0.0);
    } else if (az < ax && az < ay) {
        axis = SPAvector(0.0, 0.0, 1.0);
    }
    return normalise(axis * *this);
}

SPAvector operator-(const SPAposition& a, const SPAposition& b) {
    return SPAvector(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}

SPAposition operator+(const SPAposition& p, const SPAvector& v) {
    return SPAposition(p.x() + v.x(), p.y() + v.y(), p.z() + v.z());
}

SPAposition operator+(const SPAvector& v, const SPAposition& p) {
    return p + v;
}

SPAposition operator-(const SPAposition& p, const SPAvector& v) {
    return SPAposition(p.x() - v.x(), p.y() - v.y(), p.z() - v.z());
}

SPAvector operator+(const SPAvector& a, const SPAvector& b) {
    return SPAvector(a.x() + b.x(), a.y() + b.y(), a.z() + b.z());
}

SPAvector operator-(const SPAvector& a, const SPAvector& b) {
    return SPAvector(a.x() - b.x(), a.y() - b.y(), a.z() - b.z());
}

SPAvector operator-(const SPAvector& v) {
    return SPAvector(-v.x(), -v.y(), -v.z());
}

// Negation keeps the length, so the unit type is kept without normalising again.
SPAunit_vector operator-(const SPAunit_vector& v) {
    return SPAunit_vector(-v.x(), -v.y(), -v.z());
}

SPAvector operator*(double d, const SPAvector& v) {
    return SPAvector(d * v.x(), d * v.y(), d * v.z());
}

SPAvector operator*(const SPAvector& v, double d) {
    return d * v;
}

SPAvector operator/(const SPAvector& v, double d) {
    return SPAvector(v.x() / d, v.y() / d, v.z() / d);
}

SPAvector operator*(const SPAvector& a, const SPAvector& b) {
    // Operand order sets the sign: (1, 0, 0) * (0, 1, 0) is (0, 0, 1), and swapping the two
    // negates it.
    return SPAvector(a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(),
                     a.x() * b.y() - a.y() * b.x());
}

double operator%(const SPAvector& a, const SPAvector& b) {
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

// Treats the point as the vector from the origin; the point-times-matrix product is built on this.
double operator%(const SPAposition& a, const SPAvector& b) {
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

double operator%(const SPAvector& a, const SPAposition& b) {
    return b % a;
}

SPAunit_vector normalise(const SPAvector& v) {
    const double m = max_abs(v);
    if (m == 0.0 || !std::isfinite(m)) {
        return SPAunit_vector(0.0, 0.0, 0.0);
    }
    // The largest component is now 1 in size, so l lies between 1 and sqrt(3) and the divisions
    // below cannot blow up.
    const SPAvector scaled = v / m;
    const double l = std::sqrt(scaled.len_sq());
    return SPAunit_vector(scaled.x() / l, scaled.y() / l, scaled.z() / l);
}

logical same_point(const SPAposition& p1, const SPAposition& p2, double tol) {
    return (p1 - p2).len() <= tol;
}

logical same_point(const SPAposition& p1, const SPAposition& p2) {
    return same_point(p1, p2, SPAresabs);
}

logical same_vector(const SPAvector& v1, const SPAvector& v2, double tol) {
    return (v1 - v2).len() <= tol;
}

logical same_vector(const SPAvector& v1, const SPAvector& v2) {
    return same_vector(v1, v2, SPAresabs);
}

logical parallel(const SPAvector& a, const SPAvector& b, double tol) {
    double s = 0.0;
    double c = 0.0;
    // At tol 0.01, directions 0.5 degrees apart pass with sine 0.0087; at 179.5 degrees the sine
    // is the same, but the negative cosine rejects them here and antiparallel() accepts them.
    return angle_parts(a, b, s, c) && s <= tol && c > 0.0;
}

logical parallel(const SPAvector& a, const SPAvector& b) {
    return parallel(a, b, SPAresnor);
}

logical antiparallel(const SPAvector& a, const SPAvector& b, double tol) {
    double s = 0.0;
    double c = 0.0;
    return angle_parts(a, b, s, c) && s <= tol && c < 0.0;
}

logical antiparallel(const SPAvector& a, const SPAvector& b) {
    return antiparallel(a, b, SPAresnor);
}

logical biparallel(const SPAvector& a, const SPAvector& b, double tol) {
    double s = 0.0;
    double c = 0.0;
    return angle_parts(a, b, s, c) && s <= tol;
}

logical biparallel(const SPAvector& a, const SPAvector& b) {
    return biparallel(a, b, SPAresnor);
}

logical perpendicular(const SPAvector& a, const SPAvector& b, double tol) {
    double s = 0.0;
    double c = 0.0;
    // Near a right angle the cosine grows linearly with the deviation, so tol means an angle here
    // as well: 89.5 degrees gives 0.0087.
    return angle_parts(a, b, s, c) && std::fabs(c) <= tol;
}

logical perpendicular(const SPAvector& a, const SPAvector& b) {
    return perpendicular(a, b, SPAresnor);
}

double angle_between(const SPAvector& v1, const SPAvector& v2, const SPAvector& z) {
    const SPAunit_vector uz = normalise(z);
    // Removes the part along uz, leaving the projection onto the plane perpendicular to it.
    const SPAvector p1 = v1 - (v1 % uz) * uz;
    const SPAvector p2 = v2 - (v2 % uz) * uz;
    const SPAunit_vector u1 = normalise(p1);
    const SPAunit_vector u2 = normalise(p2);
    if (u1.len_sq() == 0.0 || u2.len_sq() == 0.0) {
        return 0.0;
    }
    // Both projections lie in that plane, so their cross product runs along uz and its dot with uz
    // is the signed sine. From y to x about z the sine is -1 and the cosine 0, giving -pi/2, which
    // becomes 3*pi/2 below.
    double a = std::atan2((u1 * u2) % uz, u1 % u2);
    if (a < 0.0) {
        a += kTwoPi;
    }
    // A tiny negative angle such as -1e-20 plus kTwoPi rounds to kTwoPi itself, which the
    // half-open range excludes.
    return a >= kTwoPi ? 0.0 : a;
}
