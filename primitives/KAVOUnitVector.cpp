/*
 * Defines the axis constants and the in-place changes of a unit vector; rotation builds a
 * transform and hands it to the transforming operator.
 */
#include "KAVOUnitVector.h"

#include "KAVOTransfFunctions.h"
#include "kernel/SPAtransf.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

const CKAVOUnitVector CKAVOUnitVector::XAxis(1.0, 0.0, 0.0);
const CKAVOUnitVector CKAVOUnitVector::YAxis(0.0, 1.0, 0.0);
const CKAVOUnitVector CKAVOUnitVector::ZAxis(0.0, 0.0, 1.0);

// Only for objects created with new; the caller must not touch the pointer afterwards.
void CKAVOUnitVector::FreeMyself() {
    delete this;
}

CKAVOUnitVector& CKAVOUnitVector::operator*=(const CKAVOTransf& t) {
    *this = FromSpaUnit(ToSpaUnit(*this) * ToSpa(t));
    return *this;
}

void CKAVOUnitVector::RotateByAxis(double angle, const CKAVOVector& axis) {
    *this *= rotate_transf(angle, axis);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
