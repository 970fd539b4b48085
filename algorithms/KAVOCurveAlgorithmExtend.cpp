// Extension, splitting, offsets and frames of line segments, bound arcs and polylines.
#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurveAlgorithm.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOPosition;

bool CKAVOCurveAlgorithm::GetValidBoundArc(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                           const CKAVOPosition& p3, CKAVOBoundArc& out,
                                           double tol) {
    if (!CKAVOComAlgorithm::GetValidPlane(p1, p2, p3, tol)) {
        return false;
    }
    // Points that pass a tolerance finer than the kernel's own still make no circle there.
    const CKAVOBoundArc arc(p1, p2, p3, false);
    if (!(arc.getRadius() > 0.0)) {
        return false;
    }
    out = arc;
    return true;
}

}  // namespace ALGORITHM
}  // namespace KAVO
