// Span lookups: which span of a polyline holds a point, and how far along it.
#include <memory>

#include "KAVOCurve.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::CKAVOPosition;

// Returns a new curve that the caller must delete, or null when no span holds the point; len and
// index are written only on success.
CKAVOCurve* CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(const CKAVOPolyline& poly,
                                                      const CKAVOPosition& pt, double& len,
                                                      unsigned& index) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    // GetCurveByIndex answers null past the last span (the closing one only when closed).
    const unsigned count = poly.CountOfPoint();
    for (unsigned i = 0; i < count; ++i) {
        std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(i));
        // The first span in index order wins. A vertex shared by two spans is therefore reported
        // on the earlier one, at its full length, and point 0 of a closed polyline on span 0.
        if (!span || !span->IsPtOnCurve(pt, resabs)) {
            continue;
        }
        // Measured into a local so that a span that fails here leaves the caller's len alone.
        double along = 0.0;
        if (!span->GetLengthAtPoint(pt, along)) {
            continue;
        }
        len = along;
        index = i;
        // Ownership passes to the caller here; spans that did not match were freed as the loop
        // went on.
        return span.release();
    }
    return nullptr;
}

bool CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(const CKAVOPolyline3D& poly,
                                                   const CKAVOPosition& pt, double& len,
                                                   unsigned& index, CKAVOLineSegment& seg) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    const unsigned count = poly.CountOfPoint();
    for (unsigned i = 0; i < count; ++i) {
        CKAVOLineSegment span;
        if (!poly.GetSegByIndex(i, span) || !span.IsPtOnCurve(pt, resabs)) {
            continue;
        }
        // The spans are straight, so the distance from the begin point is the length along the
        // span.
        len = span.GetBeginPoint().DistToPt(pt);
        index = i;
        seg.SetBeginPoint(span.GetBeginPoint());
        seg.SetEndPoint(span.GetEndPoint());
        return true;
    }
    return false;
}

}  // namespace ALGORITHM
}  // namespace KAVO
