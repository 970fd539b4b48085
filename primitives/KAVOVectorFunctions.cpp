/*
 * Supplies the free operators and direction tests for positions, vectors and unit vectors, mostly
 * by converting to kernel types and back. The operand types choose the meaning: the difference of
 * two positions is a vector, while a position plus or minus a vector is a position. Between
 * vectors, % is the dot product and * the cross product. Both have the same precedence and group
 * from the left, so a * b % c is the triple product.
 */
#include "KAVOVectorFunctions.h"

#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOVector operator-(const CKAVOPosition& a, const CKAVOPosition& b) {
    return FromSpa(ToSpa(a) - ToSpa(b));
}

CKAVOPosition operator-(const CKAVOPosition& a, const CKAVOVector& b) {
    return FromSpa(ToSpa(a) - ToSpa(b));
}

CKAVOVector operator-(const CKAVOVector& a, const CKAVOVector& b) {
    return FromSpa(ToSpa(a) - ToSpa(b));
}

CKAVOPosition operator+(const CKAVOPosition& a, const CKAVOVector& b) {
    return FromSpa(ToSpa(a) + ToSpa(b));
}

CKAVOPosition operator+(const CKAVOVector& a, const CKAVOPosition& b) {
    return b + a;
}

CKAVOVector operator+(const CKAVOVector& a, const CKAVOVector& b) {
    return FromSpa(ToSpa(a) + ToSpa(b));
}

CKAVOVector operator-(const CKAVOVector& v) {
    return FromSpa(-ToSpa(v));
}

CKAVOUnitVector operator-(const CKAVOUnitVector& v) {
    // Negating keeps the length, so the result needs no normalising before it becomes a unit
    // vector again.
    return FromSpaUnit(-ToSpa(v));
}

double operator%(const CKAVOVector& a, const CKAVOVector& b) {
    return ToSpa(a) % ToSpa(b);
}

double operator%(const CKAVOPosition& a, const CKAVOVector& b) {
    return ToSpa(a) % ToSpa(b);
}

double operator%(const CKAVOVector& a, const CKAVOPosition& b) {
    // The operands are swapped to use the position-first kernel operator; a dot product does not
    // depend on their order.
    return ToSpa(b) % ToSpa(a);
}

// The order matters: (1,0,0) * (0,1,0) is (0,0,1), and swapping the operands flips the sign.
CKAVOVector operator*(const CKAVOVector& a, const CKAVOVector& b) {
    return FromSpa(ToSpa(a) * ToSpa(b));
}

CKAVOVector operator*(double d, const CKAVOVector& v) {
    return FromSpa(d * ToSpa(v));
}

CKAVOVector operator*(const CKAVOVector& v, double d) {
    return d * v;
}

CKAVOPosition operator*(const CKAVOPosition& p, double d) {
    // Scales about the origin, component by component, without going through the kernel.
    return CKAVOPosition(p.GetX() * d, p.GetY() * d, p.GetZ() * d);
}

CKAVOVector operator/(const CKAVOVector& v, double d) {
    return FromSpa(ToSpa(v) / d);
}

CKAVOVector normalise(const CKAVOVector& v) {
    return FromSpa(::normalise(ToSpa(v)));
}

// True only for the same direction; antiparallel tests for opposite directions and biparallel
// accepts both. The kernel's int result is passed on as it is.
int parallel(const CKAVOVector& a, const CKAVOVector& b, double tol) {
    return ::parallel(ToSpa(a), ToSpa(b), tol);
}

int antiparallel(const CKAVOVector& a, const CKAVOVector& b, double tol) {
    return ::antiparallel(ToSpa(a), ToSpa(b), tol);
}

int biparallel(const CKAVOVector& a, const CKAVOVector& b, double tol) {
    return ::biparallel(ToSpa(a), ToSpa(b), tol);
}

int perpendicular(const CKAVOVector& a, const CKAVOVector& b, double tol) {
    return ::perpendicular(ToSpa(a), ToSpa(b), tol);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
