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
// Bounds the whole tessellation: a few spans with absurd bulges would otherwise each give the
// per-arc maximum of samples.
constexpr std::size_t kMaxPolyPoints = std::size_t(1) << 21;

// Takes both vectors back to the sizes they had on entry.
void DropAppended(std::vector<CKAVOPosition>& pts, std::vector<int>& srcIndex, std::size_t pts0,
                  std::size_t idx0) {
    pts.resize(pts0);
    srcIndex.resize(idx0);
    pts.shrink_to_fit();
    srcIndex.shrink_to_fit();
}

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
    const std::size_t pts0 = pts.size();
    const std::size_t idx0 = srcIndex.size();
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
        if (pts.size() - pts0 > kMaxPolyPoints) {
            DropAppended(pts, srcIndex, pts0, idx0);
            return;
        }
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
