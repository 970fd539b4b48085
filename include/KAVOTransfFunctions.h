// Free transform builders and the operations that apply a transform to points and vectors.
#ifndef KAVO_TRANSF_FUNCTIONS_H
#define KAVO_TRANSF_FUNCTIONS_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

// a applied first, then b.
KAVO_API CKAVOTransf operator*(const CKAVOTransf& a, const CKAVOTransf& b);

// Uniform scale about the origin (a negative factor reflects through the origin).
KAVO_API CKAVOTransf scale_transf(double s);
// Non-uniform scale about the origin: shear set, scaling the root of the sum of the squares.
KAVO_API CKAVOTransf scale_transf(double sx, double sy, double sz);
// Right-hand rotation by angle (radians) about the axis through the origin.
KAVO_API CKAVOTransf rotate_transf(double angle, const CKAVOVector& axis);
// Mirror in the plane through the origin perpendicular to n.
KAVO_API CKAVOTransf reflect_transf(const CKAVOVector& n);
KAVO_API CKAVOTransf translate_transf(const CKAVOVector& v);
// Local frame to world: local x along x, local y along y made perpendicular to x, local z = x * y
// (both normalised first); parallel or zero axes leave only the translation to origin.
KAVO_API CKAVOTransf coordinate_transf(const CKAVOPosition& origin, const CKAVOVector& x,
                                       const CKAVOVector& y);
// Right-handed axes x, y for the direction z (normalised first).
KAVO_API void compute_axes_from_z(const CKAVOVector& z, CKAVOVector& x, CKAVOVector& y);
// Rotation about the axis through p.
KAVO_API CKAVOTransf pt_rotate_transf(const CKAVOPosition& p, double angle,
                                      const CKAVOVector& axis);

// Point times transform (translation applies).
KAVO_API CKAVOPosition operator*(const CKAVOPosition& p, const CKAVOTransf& t);
// Vector times transform (no translation); a unit vector gives a plain, unnormalised vector.
KAVO_API CKAVOVector operator*(const CKAVOVector& v, const CKAVOTransf& t);
KAVO_API CKAVOVector operator*(const CKAVOUnitVector& v, const CKAVOTransf& t);

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
