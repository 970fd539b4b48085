/*
 * Stores a 3 by 3 matrix as plain doubles and borrows the kernel for the algebra. Element access
 * works on the stored values and tolerates bad indices, while products, inverses and the like
 * convert to SPAmatrix, compute there and convert back. The free functions build scaling, rotation
 * and reflection matrices in the same way.
 */
#include "KAVOMatrix.h"

#include "KAVOGeoModelConfig.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

namespace {

bool InRange(int i) {
    return i >= 0 && i < 3;
}

}  // namespace

CKAVOMatrix::CKAVOMatrix() : m_elem{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}} {}

// Starts from the identity through the default constructor, then overwrites each row in turn.
CKAVOMatrix::CKAVOMatrix(const CKAVOVector& r0, const CKAVOVector& r1, const CKAVOVector& r2)
    : CKAVOMatrix() {
    set_row(r0, 0);
    set_row(r1, 1);
    set_row(r2, 2);
}

// An index outside 0 to 2 reads as 0.0, so row(3) gives a zero vector instead of reading past the
// array.
double CKAVOMatrix::element(int r, int c) const {
    return InRange(r) && InRange(c) ? m_elem[r][c] : 0.0;
}

// An index outside 0 to 2 is ignored without notice; set_row and set_column inherit this, as they
// write through here.
void CKAVOMatrix::set_element(int r, int c, double v) {
    if (InRange(r) && InRange(c)) {
        m_elem[r][c] = v;
    }
}

CKAVOVector CKAVOMatrix::row(int r) const {
    return CKAVOVector(element(r, 0), element(r, 1), element(r, 2));
}

CKAVOVector CKAVOMatrix::column(int c) const {
    return CKAVOVector(element(0, c), element(1, c), element(2, c));
}

void CKAVOMatrix::set_row(const CKAVOVector& v, int r) {
    set_element(r, 0, v.GetX());
    set_element(r, 1, v.GetY());
    set_element(r, 2, v.GetZ());
}

void CKAVOMatrix::set_column(const CKAVOVector& v, int c) {
    set_element(0, c, v.GetX());
    set_element(1, c, v.GetY());
    set_element(2, c, v.GetZ());
}

CKAVOMatrix CKAVOMatrix::transpose() const {
    return FromSpa(ToSpa(*this).transpose());
}

CKAVOMatrix CKAVOMatrix::inverse() const {
    return FromSpa(ToSpa(*this).inverse());
}

double CKAVOMatrix::determinant() const {
    return ToSpa(*this).determinant();
}

// The argument multiplies on the right, so with vectors written as rows, m acts after the
// transformation already held.
CKAVOMatrix& CKAVOMatrix::operator*=(const CKAVOMatrix& m) {
    SPAmatrix k = ToSpa(*this);
    k *= ToSpa(m);
    *this = FromSpa(k);
    return *this;
}

CKAVOMatrix& CKAVOMatrix::operator*=(const double& d) {
    SPAmatrix k = ToSpa(*this);
    k *= d;
    *this = FromSpa(k);
    return *this;
}

CKAVOMatrix& CKAVOMatrix::operator*=(const CKAVOTransf& t) {
    SPAmatrix k = ToSpa(*this);
    k *= ToSpa(t);
    *this = FromSpa(k);
    return *this;
}

CKAVOMatrix operator*(const CKAVOMatrix& a, const CKAVOMatrix& b) {
    return FromSpa(ToSpa(a) * ToSpa(b));
}

CKAVOMatrix operator*(const double& d, const CKAVOMatrix& m) {
    return FromSpa(d * ToSpa(m));
}

int same_matrix(const CKAVOMatrix& a, const CKAVOMatrix& b, double tol) {
    // The leading :: selects the kernel's function; this namespace has one of the same name.
    return ::same_matrix(ToSpa(a), ToSpa(b), tol);
}

// Equality is within the model's getnor tolerance, not bit for bit, so matrices that differ by
// rounding can compare equal.
int operator==(const CKAVOMatrix& a, const CKAVOMatrix& b) {
    return same_matrix(a, b, KAVO::CKAVOGeoModelConfig::getnor());
}

int operator!=(const CKAVOMatrix& a, const CKAVOMatrix& b) {
    // Defined through == so that the two operators cannot disagree.
    return !(a == b);
}

CKAVOMatrix scaling(double s) {
    // Without the leading :: the name would resolve to this function itself rather than the
    // kernel's. The same holds for the other builders below.
    return FromSpa(::scaling(s));
}

CKAVOMatrix scaling(double sx, double sy, double sz) {
    return FromSpa(::scaling(sx, sy, sz));
}

CKAVOMatrix scaling(const CKAVOVector& s) {
    return FromSpa(::scaling(ToSpa(s)));
}

CKAVOMatrix scaling(double xx, double yy, double zz, double xy, double xz, double yz) {
    return FromSpa(::scaling(xx, yy, zz, xy, xz, yz));
}

CKAVOMatrix rotation(double angle, const CKAVOVector& axis) {
    return FromSpa(::rotation(angle, ToSpa(axis)));
}

CKAVOMatrix reflection(const CKAVOVector& n) {
    return FromSpa(::reflection(ToSpa(n)));
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
