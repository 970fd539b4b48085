// Closed loops of a set of curves, found by the closed-loop finder.
#include <vector>

#include "KAVOPolyAlgorithm.h"
#include "algorithms/KAVOCurveLoopBuilder.h"

namespace KAVO {
namespace ALGORITHM {

bool CKAVOPolyAlgorithm::GetClosedPolyline(
    const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& curves, bool mode,
    std::vector<GeometryPrimitiveResource::CKAVOPolyline*>& loops) {
    // One finder for this call only.
    const CKAVOCurveLoopBuilder builder;
    return builder.FindLoops(curves, mode, loops);
}

}  // namespace ALGORITHM
}  // namespace KAVO
