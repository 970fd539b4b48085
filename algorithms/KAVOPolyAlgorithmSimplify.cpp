// Polyline simplification under the host's callback, merging of points at an edited point,
// split points at lengths and the self-intersection test. Points are marked and compacted once
// instead of erased one at a time, and the self-intersection test pairs only spans whose boxes
// overlap, so all of them stay near linear or n log n in the point count.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

double Dist(const CKAVOPosition& a, const CKAVOPosition& b) {
    return (a - b).len();
}

// The polyline's points and bulges (one per point) as working arrays, with a keep mark each.
struct Work {
    std::vector<CKAVOPosition> pts;
    std::vector<double> buls;
    std::vector<char> keep;
    std::size_t size = 0;

    explicit Work(const CKAVOPolyline& poly)
        : pts(poly.GetPoints()), keep(poly.CountOfPoint(), 1), size(poly.CountOfPoint()) {
        buls.reserve(size);
        for (unsigned i = 0; i < size; ++i) {
            buls.push_back(poly.GetBulgeAt(i));
        }
    }
    void Drop(std::size_t i) {
        keep[i] = 0;
        --size;
    }
};

// Writes the kept points back in order and trims the polyline's tail: the normal and every
// other member stay exactly as they were.
void Compact(CKAVOPolyline& poly, const Work& w) {
    if (w.size == w.pts.size()) {
        for (unsigned i = 0; i < w.buls.size(); ++i) {
            poly.SetBulgeAt(i, w.buls[i]);
        }
        return;
    }
    unsigned out = 0;
    for (std::size_t i = 0; i < w.pts.size(); ++i) {
        if (!w.keep[i]) {
            continue;
        }
        *poly.GetPointPtrAt(out) = w.pts[i];
        poly.SetBulgeAt(out, w.buls[i]);
        ++out;
    }
    while (poly.CountOfPoint() > out) {
        poly.RemovePointByIndex(poly.CountOfPoint() - 1);
    }
}

// Walks the pairs (point k, the point before it) for k from the last index down to 0, the
// point before point 0 being the last one, while 3 or more points remain. merge(anchor, prev,
// prevIndex) decides whether the point before goes (prevIndex is its index in the polyline as
// it stands); point k then meets the next point before it. True when the last point went at
// the k = 0 step.
template <class Merge>
bool MergeBackwards(Work& w, Merge merge) {
    const std::size_t n = w.pts.size();
    if (n == 0) {
        return false;
    }
    std::size_t anchor = n - 1;
    for (std::size_t k = n - 1; k >= 1; --k) {
        if (w.size < 3) {
            return false;
        }
        const std::size_t prev = k - 1;  // nothing below the walk has moved
        if (merge(anchor, prev, static_cast<int>(prev))) {
            w.Drop(prev);
        } else {
            anchor = prev;
        }
    }
    if (w.size < 3) {
        return false;
    }
    // anchor is point 0 now; the last point is the highest one kept (n - 1 never goes above).
    if (merge(anchor, n - 1, static_cast<int>(w.size - 1))) {
        w.Drop(n - 1);
        return true;
    }
    return false;
}

// Span curves of a polyline exactly as the polyline makes them, for points it no longer holds.
class SpanMaker {
  public:
    explicit SpanMaker(const CKAVOPolyline& poly) : m_two(poly) {
        while (m_two.CountOfPoint() > 2) {
            m_two.RemovePointByIndex(m_two.CountOfPoint() - 1);
        }
        m_two.SetClosedFlag(false);
    }
    std::unique_ptr<CKAVOCurve> Make(const CKAVOPosition& a, const CKAVOPosition& b, double bulge) {
        if (m_two.CountOfPoint() < 2) {
            return nullptr;
        }
        *m_two.GetPointPtrAt(0) = a;
        *m_two.GetPointPtrAt(1) = b;
        m_two.SetBulgeAt(0, bulge);
        return std::unique_ptr<CKAVOCurve>(m_two.GetCurveByIndex(0));
    }

  private:
    CKAVOPolyline m_two;
};

bool IsArc(const CKAVOCurve* c) {
    return c && c->GetCurveType() == GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC;
}

// Merges parallel neighbouring spans: for k from the last index down, span k into span k - 1
// (span 0 into the closing span when closed).
void MergeParallel(CKAVOPolyline& poly, Work& w, double bulgeTol, IKAVOPolySimplifyCall* call) {
    const std::size_t n = w.pts.size();
    if (n < 3) {
        return;
    }
    const bool closed = poly.GetClosedFlag();
    const double resabs = CKAVOGeoModelConfig::getabs();
    // next[i]: the kept point after point i (n for none).
    std::vector<std::size_t> next(n);
    for (std::size_t i = 0; i < n; ++i) {
        next[i] = i + 1;
    }
    std::size_t last = n - 1;  // the highest point kept
    SpanMaker spans(poly);
    for (std::size_t k = n; k-- > 0;) {
        if (w.size < 3) {
            break;
        }
        if (k == last && !closed) {
            continue;  // the last point of an open polyline starts no span
        }
        const std::size_t kEnd = k == last ? 0 : next[k];
        if (k == 0 && !closed) {
            continue;
        }
        const std::size_t p = k == 0 ? last : k - 1;
        const std::unique_ptr<CKAVOCurve> c = spans.Make(w.pts[k], w.pts[kEnd], w.buls[k]);
        const std::unique_ptr<CKAVOCurve> cp = spans.Make(w.pts[p], w.pts[k], w.buls[p]);
        if (!c || !cp || !CKAVOCurveAlgorithm::IsCurveParallel(c.get(), cp.get(), bulgeTol, true)) {
            continue;
        }
        double bulge = 0.0;
        if (IsArc(c.get()) && IsArc(cp.get())) {
            const double d = w.buls[k];
            const double e = w.buls[p];
            if (std::fabs(1.0 - d * e) < resabs) {
                continue;
            }
            bulge = (d + e) / (1.0 - d * e);
        }
        const int pIndex = k == 0 ? static_cast<int>(w.size - 1) : static_cast<int>(p);
        if (call && !call->CanMergeSegment(static_cast<int>(k), pIndex)) {
            continue;
        }
        w.buls[p] = bulge;
        w.Drop(k);
        if (k == last) {
            last = p;
        }
        if (k > 0) {
            next[p] = next[k];
        }
    }
}

std::array<double, 6> BoxOf(const CKAVOCurve& c, double grow) {
    CKAVOBoundingBox box;
    if (!c.GetBoundingBox(box) || box.IsEmpty()) {
        return {0, 0, 0, -1, -1, -1};
    }
    const CKAVOPosition lo = box.LowPt();
    const CKAVOPosition hi = box.HighPt();
    return {lo.GetX() - grow, lo.GetY() - grow, lo.GetZ() - grow,
            hi.GetX() + grow, hi.GetY() + grow, hi.GetZ() + grow};
}

bool Overlap(const std::array<double, 6>& a, const std::array<double, 6>& b) {
    for (int d = 0; d < 3; ++d) {
        if (a[d] > b[d + 3] || b[d] > a[d + 3]) {
            return false;
        }
    }
    return true;
}

int Crossings(const CKAVOCurve* a, const CKAVOCurve* b) {
    CKAVOPosition p1;
    CKAVOPosition p2;
    return CKAVOCurveAlgorithm::IntersectTwoCurve(a, b, p1, p2, KAVO_EXTEND_NONE, KAVO_EXTEND_NONE,
                                                  CKAVOGeoModelConfig::getabs());
}

bool FoldsBack(const CKAVOCurve* a, const CKAVOCurve* b) {
    const auto* s = dynamic_cast<const CKAVOLineSegment*>(a);
    const auto* t = dynamic_cast<const CKAVOLineSegment*>(b);
    return s && t &&
           antiparallel(s->GetEndPoint() - s->GetBeginPoint(),
                        t->GetEndPoint() - t->GetBeginPoint(), CKAVOGeoModelConfig::getnor());
}

}  // namespace

void CKAVOPolyAlgorithm::DealPolySimplify(CKAVOPolyline* poly, double distTol, double bulgeTol,
                                          IKAVOPolySimplifyCall* call) {
    if (!poly) {
        return;
    }
    const std::size_t stored = poly->GetBulges().size();
    for (unsigned i = 0; i < stored; ++i) {
        if (std::fabs(poly->GetBulgeAt(i)) < bulgeTol) {
            poly->SetBulgeAt(i, 0.0);
        }
    }
    Work dup(*poly);
    const bool closes = MergeBackwards(dup, [&](std::size_t anchor, std::size_t prev, int index) {
        return Dist(dup.pts[anchor], dup.pts[prev]) < distTol &&
               (!call || call->CanRemovePoint(index));
    });
    Compact(*poly, dup);
    if (closes) {
        poly->SetClosedFlag(true);
    }
    Work par(*poly);
    MergeParallel(*poly, par, bulgeTol, call);
    Compact(*poly, par);
}

void CKAVOPolyAlgorithm::RemovePolySamePtByDealPt(CKAVOPolyline* poly, const CKAVOPosition& dealPt,
                                                  double tol) {
    if (!poly) {
        return;
    }
    Work w(*poly);
    const bool closes = MergeBackwards(w, [&](std::size_t anchor, std::size_t prev, int) {
        CKAVOPosition& a = w.pts[anchor];
        const CKAVOPosition& p = w.pts[prev];
        if (!(Dist(a, dealPt) < tol) || !(Dist(p, a) < tol)) {
            return false;
        }
        if (Dist(p, dealPt) > Dist(a, dealPt)) {
            a = p;
        }
        return true;
    });
    Compact(*poly, w);
    if (closes) {
        poly->SetClosedFlag(true);
    }
}

void CKAVOPolyAlgorithm::SplitInsidePoly(CKAVOPolyline* poly, const std::set<double>& lengths) {
    if (!poly || lengths.empty()) {
        return;
    }
    const double resabs = CKAVOGeoModelConfig::getabs();
    const unsigned n = poly->CountOfPoint();
    const unsigned spans = n < 2 ? 0 : (poly->GetClosedFlag() ? n : n - 1);
    std::vector<CKAVOPosition> pts;
    std::vector<double> buls;
    auto cursor = lengths.begin();
    double acc = 0.0;
    for (unsigned k = 0; k < spans; ++k) {
        const std::unique_ptr<CKAVOCurve> span(poly->GetCurveByIndex(k));
        double len = 0.0;
        if (!span || !span->GetLength(len)) {
            continue;
        }
        std::vector<double> at;
        for (; cursor != lengths.end() && *cursor + resabs < acc + len; ++cursor) {
            const double s = std::fabs(*cursor - acc);
            if (s >= resabs && std::fabs(s - len) >= resabs) {
                at.push_back(s);
            }
        }
        std::vector<CKAVOPosition> piecePts;
        std::vector<double> pieceBuls;
        CKAVOCurveAlgorithm::SplitCurvePtBulAry(span.get(), poly->GetBulgeAt(k) < 0.0, at, piecePts,
                                                pieceBuls);
        const bool lastOpen = k == spans - 1 && !poly->GetClosedFlag();
        for (std::size_t i = 0; i < piecePts.size(); ++i) {
            if (i + 1 == piecePts.size() && !lastOpen) {
                break;
            }
            pts.push_back(piecePts[i]);
            buls.push_back(i + 1 == piecePts.size() ? 0.0 : pieceBuls[i]);
        }
        acc += len;
    }
    if (spans == 0) {
        return;
    }
    // Refilled around the same normal, so every arc stays on its circle.
    const CKAVOVector normal = poly->GetNormal();
    const bool closed = poly->GetClosedFlag();
    poly->Clearup();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        poly->AddPoint(pts[i], buls[i]);
    }
    poly->SetClosedFlag(closed);
    poly->SetNormal(normal);
}

bool CKAVOPolyAlgorithm::IsPolySelfInter(const CKAVOPolyline& poly) {
    std::unique_ptr<CKAVOCurve> copy(poly.Clone());
    auto* clone = dynamic_cast<CKAVOPolyline*>(copy.get());
    if (!clone) {
        return false;
    }
    DealPolySimplify(clone, 0.001, 0.001, nullptr);
    const unsigned n = clone->CountOfPoint();
    std::vector<std::unique_ptr<CKAVOCurve>> spans;
    for (unsigned i = 0; i < n; ++i) {
        std::unique_ptr<CKAVOCurve> c(clone->GetCurveByIndex(i));
        if (!c) {
            break;
        }
        spans.push_back(std::move(c));
    }
    const std::size_t m = spans.size();
    // Neighbours share a point: they count only when they overlap or a segment doubles back.
    auto neighbours = [&](std::size_t i, std::size_t j) {
        return j == i + 1 || (i == 0 && j == n - 1);
    };
    std::vector<std::pair<std::size_t, std::size_t>> close;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        close.emplace_back(i, i + 1);
    }
    if (m == n && n > 2) {
        close.emplace_back(0, n - 1);  // the closing span and span 0
    }
    for (const auto& [i, j] : close) {
        const int cross = Crossings(spans[i].get(), spans[j].get());
        if ((cross > 1 && n != 2) || FoldsBack(spans[i].get(), spans[j].get())) {
            return true;
        }
    }
    // Other pairs meet only where their boxes (grown by the tolerance) overlap: a sweep along
    // the longest side of the whole box.
    const double grow = 4.0 * CKAVOGeoModelConfig::getabs();
    std::vector<std::array<double, 6>> boxes(m);
    std::array<double, 3> lo{{0, 0, 0}};
    std::array<double, 3> hi{{0, 0, 0}};
    for (std::size_t i = 0; i < m; ++i) {
        boxes[i] = BoxOf(*spans[i], grow);
        for (int d = 0; d < 3; ++d) {
            lo[d] = i == 0 ? boxes[i][d] : std::min(lo[d], boxes[i][d]);
            hi[d] = i == 0 ? boxes[i][d + 3] : std::max(hi[d], boxes[i][d + 3]);
        }
    }
    int axis = 0;
    for (int d = 1; d < 3; ++d) {
        if (hi[d] - lo[d] > hi[axis] - lo[axis]) {
            axis = d;
        }
    }
    std::vector<std::size_t> order(m);
    for (std::size_t i = 0; i < m; ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a][axis] < boxes[b][axis]; });
    for (std::size_t a = 0; a < m; ++a) {
        const std::size_t i = order[a];
        for (std::size_t b = a + 1; b < m && boxes[order[b]][axis] <= boxes[i][axis + 3]; ++b) {
            const std::size_t j = order[b];
            const std::size_t lo_ = std::min(i, j);
            const std::size_t hi_ = std::max(i, j);
            if (neighbours(lo_, hi_) || !Overlap(boxes[i], boxes[j])) {
                continue;
            }
            if (Crossings(spans[lo_].get(), spans[hi_].get()) != 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace ALGORITHM
}  // namespace KAVO
