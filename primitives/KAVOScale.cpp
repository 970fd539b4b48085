/*
 * Stores separate scale factors for three axes; values are taken unchecked.
 */
#include "KAVOScale.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

void CKAVOScale::SetScale(double x, double y, double z) {
    m_scaleX = x;
    m_scaleY = y;
    m_scaleZ = z;
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
