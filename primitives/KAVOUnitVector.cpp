#include "KAVOUnitVector.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

const CKAVOUnitVector CKAVOUnitVector::XAxis(1.0, 0.0, 0.0);
const CKAVOUnitVector CKAVOUnitVector::YAxis(0.0, 1.0, 0.0);
const CKAVOUnitVector CKAVOUnitVector::ZAxis(0.0, 0.0, 1.0);

void CKAVOUnitVector::FreeMyself() {
    delete this;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
