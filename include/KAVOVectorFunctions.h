// Free operators and direction tests on points and vectors.
#ifndef KAVO_VECTOR_FUNCTIONS_H
#define KAVO_VECTOR_FUNCTIONS_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

KAVO_API CKAVOVector operator-(const CKAVOPosition& a, const CKAVOPosition& b);
KAVO_API CKAVOPosition operator-(const CKAVOPosition& a, const CKAVOVector& b);
KAVO_API CKAVOVector operator-(const CKAVOVector& a, const CKAVOVector& b);
KAVO_API CKAVOPosition operator+(const CKAVOPosition& a, const CKAVOVector& b);
KAVO_API CKAVOPosition operator+(const CKAVOVector& a, const CKAVOPosition& b);
KAVO_API CKAVOVector operator+(const CKAVOVector& a, const CKAVOVector& b);
KAVO_API CKAVOVector operator-(const CKAVOVector& v);
KAVO_API CKAVOUnitVector operator-(const CKAVOUnitVector& v);
// Dot products.
KAVO_API double operator%(const CKAVOVector& a, const CKAVOVector& b);
KAVO_API double operator%(const CKAVOPosition& a, const CKAVOVector& b);
KAVO_API double operator%(const CKAVOVector& a, const CKAVOPosition& b);
// Cross product a x b.
KAVO_API CKAVOVector operator*(const CKAVOVector& a, const CKAVOVector& b);
KAVO_API CKAVOVector operator*(double d, const CKAVOVector& v);
KAVO_API CKAVOVector operator*(const CKAVOVector& v, double d);
KAVO_API CKAVOPosition operator*(const CKAVOPosition& p, double d);
KAVO_API CKAVOVector operator/(const CKAVOVector& v, double d);

// v / |v|; the zero vector gives (0, 0, 0).
KAVO_API CKAVOVector normalise(const CKAVOVector& v);
// Angular direction tests (see the kernel's rules): non-zero for true; a zero vector gives 0.
KAVO_API int parallel(const CKAVOVector& a, const CKAVOVector& b, double tol);
KAVO_API int antiparallel(const CKAVOVector& a, const CKAVOVector& b, double tol);
KAVO_API int biparallel(const CKAVOVector& a, const CKAVOVector& b, double tol);
KAVO_API int perpendicular(const CKAVOVector& a, const CKAVOVector& b, double tol);

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO

#endif
