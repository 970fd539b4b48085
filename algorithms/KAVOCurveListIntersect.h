// The intersections of two curve lists as CKAVOCurveAlgorithm::IntersectTwoCurveAry gives them
// (the same points in the same order), pairing only curves whose boxes meet.
#ifndef KAVO_CURVE_LIST_INTERSECT_H
#define KAVO_CURVE_LIST_INTERSECT_H

#include <vector>

#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOCurve;
}

namespace ALGORITHM {

// Appends to out (which it does not clear; its entries count as found); secondIndex, when given,
// receives for each appended point the index in list2 of the curve that gave it.
void IntersectCurveLists(const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& list1,
                         const std::vector<GeometryPrimitiveResource::CKAVOCurve*>& list2,
                         double tol, std::vector<GeometryPrimitiveResource::CKAVOPosition>& out,
                         std::vector<unsigned>* secondIndex);

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
