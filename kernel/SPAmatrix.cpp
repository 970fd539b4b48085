/*
 * Does the 3 by 3 linear algebra for the kernel: products, determinant, inverse and builders for
 * scaling, rotation and reflection. Most of it is written with row() and column(), where % between
 * vectors is the dot product and * the cross product. Points multiply from the left, so a matrix
 * product carries each row of the left matrix through the right one.
 */
#include "kernel/SPAmatrix.h"

#include <cmath>

#include "kernel/SPAtransf.h"

SPAmatrix::SPAmatrix() : m_e{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

SPAmatrix::SPAmatrix(const SPAvector& r0, const SPAvector& r1, const SPAvector& r2) {
    set_row(0, r0);
    set_row(1, r1);
    set_row(2, r2);
}

SPAvector SPAmatrix::row(int r) const {
    return SPAvector(m_e[r][0], m_e[r][1], m_e[r][2]);
}

SPAvector SPAmatrix::column(int c) const {
    return SPAvector(m_e[0][c], m_e[1][c], m_e[2][c]);
}

void SPAmatrix::set_row(int r, const SPAvector& v) {
    for (int c = 0; c < 3; ++c) {
        m_e[r][c] = v.component(c);
    }
}

void SPAmatrix::set_column(int c, const SPAvector& v) {
    for (int r = 0; r < 3; ++r) {
        m_e[r][c] = v.component(r);
    }
}

SPAmatrix SPAmatrix::transpose() const {
    return SPAmatrix(column(0), column(1), column(2));
}

double SPAmatrix::determinant() const {
    // The scalar triple product of the rows: scaling(2, 4, 5) gives (2, 0, 0) % (20, 0, 0) = 40.
    return row(0) % (row(1) * row(2));
}

SPAmatrix SPAmatrix::inverse() const {
    const double det = determinant();
    const SPAmatrix zero = 0.0 * SPAmatrix();
    // The zero test is exact, so a nearly singular matrix is still inverted.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero;
    }
    // The columns of the inverse are the cross products of the rows, divided by the determinant.
    SPAmatrix inv;
    // Row i dotted with column j is then a triple product over det: 1 when i equals j, 0
    // otherwise. For scaling(2, 4, 5) column 0 is (20, 0, 0) / 40 = (0.5, 0, 0).
    inv.set_column(0, row(1) * row(2) / det);
    inv.set_column(1, row(2) * row(0) / det);
    inv.set_column(2, row(0) * row(1) / det);
    // A tiny determinant can still overflow the quotients.
    if (!std::isfinite(inv.max_abs())) {
        return zero;
    }
    return inv;
}

double SPAmatrix::max_abs() const {
    double m = 0.0;
    for (const auto& r : m_e) {
        for (const double e : r) {
            // NaN propagates, so a caller checking isfinite sees it.
            if (std::isnan(e)) {
                return e;
            }
            // std::fmax drops a NaN operand, so without the early return above a NaN would go
            // unnoticed.
            m = std::fmax(m, std::fabs(e));
        }
    }
    return m;
}

// The product is complete before it is assigned, so m may be this matrix itself.
SPAmatrix& SPAmatrix::operator*=(const SPAmatrix& m) {
    *this = *this * m;
    return *this;
}

SPAmatrix& SPAmatrix::operator*=(double d) {
    for (auto& r : m_e) {
        for (double& e : r) {
            e *= d;
        }
    }
    return *this;
}

SPAmatrix& SPAmatrix::operator*=(const SPAtransf& t) {
    *this = *this * (t.scaling() * t.affine());
    return *this;
}

SPAmatrix operator*(const SPAmatrix& a, const SPAmatrix& b) {
    return SPAmatrix(a.row(0) * b, a.row(1) * b, a.row(2) * b);
}

SPAmatrix operator*(double d, const SPAmatrix& m) {
    SPAmatrix r = m;
    r *= d;
    return r;
}

SPAvector operator*(const SPAvector& v, const SPAmatrix& m) {
    return SPAvector(v % m.column(0), v % m.column(1), v % m.column(2));
}

SPAposition operator*(const SPAposition& p, const SPAmatrix& m) {
    return SPAposition(p % m.column(0), p % m.column(1), p % m.column(2));
}

logical same_matrix(const SPAmatrix& m1, const SPAmatrix& m2, double tol) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Written as a negated <= so that a NaN difference counts as different.
            if (!(std::fabs(m1.element(r, c) - m2.element(r, c)) <= tol)) {
                return FALSE;
            }
        }
    }
    return TRUE;
}

SPAmatrix scaling(double s) {
    return scaling(s, s, s);
}

SPAmatrix scaling(double sx, double sy, double sz) {
    return SPAmatrix(SPAvector(sx, 0, 0), SPAvector(0, sy, 0), SPAvector(0, 0, sz));
}

SPAmatrix scaling(const SPAvector& s) {
    return scaling(s.x(), s.y(), s.z());
}

SPAmatrix scaling(double xx, double yy, double zz, double xy, double xz, double yz) {
    return SPAmatrix(SPAvector(xx, xy, xz), SPAvector(xy, yy, yz), SPAvector(xz, yz, zz));
}

SPAmatrix rotation(double angle, const SPAvector& axis) {
    const SPAunit_vector k = normalise(axis);
    // normalise() gives zero for a zero or non-finite axis.
    if (k.len_sq() == 0.0) {
        return SPAmatrix();
    }
    // Row-vector form of the right-hand rotation: R = c I - s [k]x + (1 - c) k k^T, so that
    // row i is the image of axis i.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    const double x = k.x();
    const double y = k.y();
    const double z = k.z();
    // For a quarter turn about z, c = 0, s = 1 and t = 1, so row 0 is (0, 1, 0): the x axis goes
    // to y.
    return SPAmatrix(SPAvector(c + t * x * x, t * x * y + s * z, t * x * z - s * y),
                     SPAvector(t * x * y - s * z, c + t * y * y, t * y * z + s * x),
                     SPAvector(t * x * z + s * y, t * y * z - s * x, c + t * z * z));
}

SPAmatrix reflection(const SPAvector& n) {
    const SPAunit_vector k = normalise(n);
    SPAmatrix m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Each element is read only just before it is overwritten, so updating in place works.
            // With n = (0, 0, 5), k is (0, 0, 1) and only element (2, 2) changes, from 1 to -1.
            m.set_element(r, c, m.element(r, c) - 2.0 * k.component(r) * k.component(c));
        }
    }
    return m;
}
