// Polyline algorithms: a class of static functions without data.
#ifndef KAVO_POLY_ALGORITHM_H
#define KAVO_POLY_ALGORITHM_H

#include <vector>

#include "KAVOExport.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOCurve;
class CKAVOLineSegment;
class CKAVOPolyline;
class CKAVOPolyline3D;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

class KAVO_API CKAVOPolyAlgorithm {
  public:
    CKAVOPolyAlgorithm& operator=(const CKAVOPolyAlgorithm&) = default;

    // Appends a tessellation of the polyline and, per point, the index of the polyline point
    // whose span produced it. Spans with |bulge| below 0.001 are straight; an arc span gives its
    // arc's points but the last; a closed polyline ends with point 0 again. An arc span too small
    // to tessellate counts as straight. pts and srcIndex are meant to be equally long on entry.
    // A tessellation of more than 2 097 152 points (spans with absurd bulges) is refused: both
    // vectors are left as they were on entry.
    static void BreakPolyToPtVec(const GeometryPrimitiveResource::CKAVOPolyline* poly,
                                 std::vector<GeometryPrimitiveResource::CKAVOPosition>& pts,
                                 std::vector<int>& srcIndex);
    // The turning sense seen from +Z (the normal is not consulted, z is ignored): true for
    // clockwise, and for a single point or a polyline without area in the XY plane; false for
    // counter-clockwise, no points or a tessellation too large to make (see above).
    static bool IsClockWise(const GeometryPrimitiveResource::CKAVOPolyline& poly);

    // --- Span lookups ---
    // The first span (in index order) whose curve holds pt within m_resabs, as a new curve the
    // caller owns, with its index and the length from the span's start to pt; null with len and
    // index untouched when no span holds pt.
    static GeometryPrimitiveResource::CKAVOCurve* GetCurveAndLengthAtPt(
        const GeometryPrimitiveResource::CKAVOPolyline& poly,
        const GeometryPrimitiveResource::CKAVOPosition& pt, double& len, unsigned& index);
    // The same over the segments of a 3D polyline: seg receives the span's ends; false with the
    // outputs untouched when no span holds pt.
    static bool GetSegAndLengthAtPtPoly3D(const GeometryPrimitiveResource::CKAVOPolyline3D& poly,
                                          const GeometryPrimitiveResource::CKAVOPosition& pt,
                                          double& len, unsigned& index,
                                          GeometryPrimitiveResource::CKAVOLineSegment& seg);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
