#include "KAVOPolyAlgorithm.h"

#include <cmath>
#include <cstddef>

#include "KAVOBoundArc.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOPolyline.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;

namespace {

// Below this bulge magnitude a span is tessellated as a straight one.
constexpr double kStraightBulge = 0.001;
// The shoelace products are scaled down before the subtraction.
constexpr double kShoelaceScale = 1000000.0;

}  // namespace

void CKAVOPolyAlgorithm::BreakPolyToPtVec(const CKAVOPolyline* poly,
                                          std::vector<CKAVOPosition>& pts,
                                          std::vector<int>& srcIndex) {
    if (poly == nullptr) {
        return;
    }
    const std::vector<CKAVOPosition>& points = poly->GetPoints();
    const std::size_t n = points.size();
    if (n == 0) {
        return;
    }
    const bool closed = poly->GetClosedFlag();
    for (std::size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        const double bulge = poly->GetBulgeAt(static_cast<unsigned int>(i));
        const bool hasNext = i + 1 < n || closed;
        if (std::fabs(bulge) < kStraightBulge || !hasNext) {
            pts.push_back(points[i]);
            srcIndex.push_back(index);
            continue;
        }
        const CKAVOBoundArc arc(points[i], points[(i + 1) % n], bulge, poly->GetNormal(), false);
        const std::size_t before = pts.size();
        CKAVOCurveAlgorithm::BreakArcToPtVec(&arc, pts);
        if (pts.size() == before) {
            // Too small to tessellate: the span's start stands for it, as for a straight span.
            pts.push_back(points[i]);
            srcIndex.push_back(index);
            continue;
        }
        while (srcIndex.size() < pts.size()) {
            srcIndex.push_back(index);
        }
        // The arc's end point is supplied by the next span.
        pts.pop_back();
        srcIndex.pop_back();
    }
    if (closed) {
        pts.push_back(points[0]);
        srcIndex.push_back(0);
    }
}

bool CKAVOPolyAlgorithm::IsClockWise(const CKAVOPolyline& poly) {
    std::vector<CKAVOPosition> pts;
    std::vector<int> srcIndex;
    BreakPolyToPtVec(&poly, pts, srcIndex);
    if (pts.empty()) {
        return false;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const CKAVOPosition& a = pts[i];
        const CKAVOPosition& b = pts[i + 1];
        sum += a.GetX() * b.GetY() / kShoelaceScale - a.GetY() * b.GetX() / kShoelaceScale;
    }
    return !(sum > 0.0);
}

}  // namespace ALGORITHM
}  // namespace KAVO
