// The kernel's 3 by 3 matrix: nine doubles row by row, element (r, c) the (3r + c)-th. Points and
// vectors are row vectors (p * M), so the rows of a linear map are the images of the axes.
#ifndef KAVO_KERNEL_SPAMATRIX_H
#define KAVO_KERNEL_SPAMATRIX_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/acis_object.h"

class SPAtransf;

class KAVO_API SPAmatrix {
  public:
    // The identity.
    SPAmatrix();
    // The three vectors become rows 0, 1 and 2.
    SPAmatrix(const SPAvector& r0, const SPAvector& r1, const SPAvector& r2);

    // No range check: r and c must lie in 0..2.
    double element(int r, int c) const { return m_e[r][c]; }
    void set_element(int r, int c, double v) { m_e[r][c] = v; }
    SPAvector row(int r) const;
    SPAvector column(int c) const;
    void set_row(int r, const SPAvector& v);
    void set_column(int c, const SPAvector& v);

    SPAmatrix transpose() const;
    // The inverse; a singular matrix (determinant 0, or an inverse that is not finite) gives the
    // zero matrix, so a caller can tell it by its zero determinant.
    SPAmatrix inverse() const;
    double determinant() const;
    // Largest absolute element.
    double max_abs() const;

    SPAmatrix& operator*=(const SPAmatrix& m);  // this = this * m
    SPAmatrix& operator*=(double d);            // every element times d
    // this = this * (affine part x scaling) of t: the linear part of t, translation dropped.
    SPAmatrix& operator*=(const SPAtransf& t);

  private:
    double m_e[3][3];
};

SPAmatrix operator*(const SPAmatrix& a, const SPAmatrix& b);  // a applied first to row vectors
SPAmatrix operator*(double d, const SPAmatrix& m);
SPAvector operator*(const SPAvector& v, const SPAmatrix& m);  // row vector times matrix
SPAposition operator*(const SPAposition& p, const SPAmatrix& m);

// Every element of m1 - m2 within tol (inclusive).
logical same_matrix(const SPAmatrix& m1, const SPAmatrix& m2, double tol);

// Diagonal matrices.
SPAmatrix scaling(double s);
SPAmatrix scaling(double sx, double sy, double sz);
SPAmatrix scaling(const SPAvector& s);
// Symmetric matrix: diagonal (xx, yy, zz), off-diagonal (0,1) = (1,0) = xy, (0,2) = (2,0) = xz,
// (1,2) = (2,1) = yz.
SPAmatrix scaling(double xx, double yy, double zz, double xy, double xz, double yz);
// Right-hand rotation by angle (radians) about axis (normalised here); a zero axis gives the
// identity.
SPAmatrix rotation(double angle, const SPAvector& axis);
// Mirror in the plane through the origin perpendicular to n (normalised here): I - 2 n n^T; a
// zero n gives the identity.
SPAmatrix reflection(const SPAvector& n);

#endif
