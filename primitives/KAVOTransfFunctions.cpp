/*
 * Builds and applies transforms by converting the library's values to kernel types, calling the
 * kernel function and converting the result back. Positions and vectors stand to the left of a
 * transform, so in a product of transforms the left one acts first. The functions share no state
 * and return new values, except for one that fills two output vectors.
 */
#include "KAVOTransfFunctions.h"

#include "KAVOVectorFunctions.h"
#include "kernel/SPAtransf.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOTransf operator*(const CKAVOTransf& a, const CKAVOTransf& b) {
    return FromSpa(ToSpa(a) * ToSpa(b));
}

CKAVOTransf scale_transf(double s) {
    // The leading :: selects the kernel's function; without it, lookup would stop at the overloads
    // of this namespace.
    return FromSpa(::scale_transf(s));
}

CKAVOTransf scale_transf(double sx, double sy, double sz) {
    return FromSpa(::scale_transf(sx, sy, sz));
}

CKAVOTransf rotate_transf(double angle, const CKAVOVector& axis) {
    return FromSpa(::rotate_transf(angle, ToSpa(axis)));
}

CKAVOTransf reflect_transf(const CKAVOVector& n) {
    return FromSpa(::reflect_transf(ToSpa(n)));
}

CKAVOTransf translate_transf(const CKAVOVector& v) {
    return FromSpa(::translate_transf(ToSpa(v)));
}

CKAVOTransf coordinate_transf(const CKAVOPosition& origin, const CKAVOVector& x,
                              const CKAVOVector& y) {
    // Both axes are normalised first because ToSpaUnit passes the components on without scaling
    // them.
    return FromSpa(
        ::coordinate_transf(ToSpa(origin), ToSpaUnit(normalise(x)), ToSpaUnit(normalise(y))));
}

void compute_axes_from_z(const CKAVOVector& z, CKAVOVector& x, CKAVOVector& y) {
    // The kernel writes to locals, so z is fully used before x or y is assigned and may be the
    // same object as either.
    SPAunit_vector kx;
    SPAunit_vector ky;
    ::compute_axes_from_z(ToSpaUnit(normalise(z)), kx, ky);
    x = FromSpa(kx);
    y = FromSpa(ky);
}

CKAVOTransf pt_rotate_transf(const CKAVOPosition& p, double angle, const CKAVOVector& axis) {
    const CKAVOTransf t = translate_transf(p.AsVector());
    // Moves p to the origin, rotates there and moves back. For p = (1,0,0) and a half turn about
    // z, the point (2,0,0) goes to (1,0,0), (-1,0,0) and then (0,0,0).
    return t.inverse() * rotate_transf(angle, axis) * t;
}

CKAVOPosition operator*(const CKAVOPosition& p, const CKAVOTransf& t) {
    return FromSpa(ToSpa(p) * ToSpa(t));
}

CKAVOVector operator*(const CKAVOVector& v, const CKAVOTransf& t) {
    return FromSpa(ToSpa(v) * ToSpa(t));
}

// The unit vector is converted as a plain vector, so scaling in t can change its length; hence the
// CKAVOVector result.
CKAVOVector operator*(const CKAVOUnitVector& v, const CKAVOTransf& t) {
    return FromSpa(ToSpa(v) * ToSpa(t));
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
