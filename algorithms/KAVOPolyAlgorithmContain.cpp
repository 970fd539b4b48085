// Points, curves and polylines against closed polylines: containment, meetings and relations.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "algorithms/KAVOCurveListIntersect.h"
#include "algorithms/KAVOPointSet.h"
#include "algorithms/KAVOPolyContainment.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;

namespace {

using CurveList = std::vector<std::unique_ptr<CKAVOCurve>>;

// The span curves of a polyline in index order.
CurveList SpansOf(const CKAVOPolyline& poly) {
    // SplitCurve fills a list of raw pointers; each one goes straight into a unique_ptr, so the
    // returned list owns the spans and frees them.
    std::vector<CKAVOCurve*> made;
    CKAVOPolyAlgorithm::SplitCurve(poly, made);
    CurveList spans;
    spans.reserve(made.size());
    for (CKAVOCurve* c : made) {
        spans.emplace_back(c);
    }
    return spans;
}

// Borrowed pointers for calls that take raw lists: the CurveList keeps ownership and must outlive
// the result.
std::vector<CKAVOCurve*> Raw(const CurveList& curves) {
    std::vector<CKAVOCurve*> raw;
    raw.reserve(curves.size());
    for (const auto& c : curves) {
        raw.push_back(c.get());
    }
    return raw;
}

// A curve as the pieces the polyline meetings are found on (its spans, or a copy of a curve of
// another kind), with lengths along the whole curve.
class CurveWalk {
  public:
    // Keeps a reference to the curve, not a copy, so the curve must outlive the walk.
    explicit CurveWalk(const CKAVOCurve& curve) : m_curve(curve) {
        if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(&curve)) {
            m_pieces = SpansOf(*poly);
            m_spans = true;
        } else if (CKAVOCurve* copy = curve.Clone()) {
            // Another kind of curve is one piece. The copy serves only the meetings; lengths and
            // points are still asked of the curve itself.
            m_pieces.emplace_back(copy);
        }
        m_starts.reserve(m_pieces.size());
        double at = 0.0;
        for (const auto& piece : m_pieces) {
            // Each start is the sum of the lengths before it: spans of 3, 4 and 5 start at 0, 3
            // and 7, with a total of 12. A span whose length can't be had adds nothing, so later
            // starts stay in ascending order.
            m_starts.push_back(at);
            double l = 0.0;
            if (piece->GetLength(l)) {
                at += l;
            }
        }
        m_total = at;
        if (!m_spans) {
            // The curve's own length replaces the sum. If it has none, Total answers false and the
            // far end gives no cut.
            m_hasTotal = curve.GetLength(m_total);
        }
    }

    const CurveList& Pieces() const { return m_pieces; }
    bool Total(double& total) const {
        total = m_total;
        return m_hasTotal;
    }

    // Length along the curve to p, found first on the piece that gave it (when known).
    bool LengthAt(const CKAVOPosition& p, std::size_t hint, double& length) const {
        if (!m_spans) {
            return m_curve.GetLengthAtPoint(p, length);
        }
        double l = 0.0;
        // The hint matters where a polyline passes the same point twice: a search from the first
        // piece would give the length of the first pass, not of the pass that was met. An index
        // past the end, such as noHint, goes to the search.
        if (hint < m_pieces.size() && m_pieces[hint]->GetLengthAtPoint(p, l)) {
            length = m_starts[hint] + l;
            return true;
        }
        // The first piece holding p wins. At a vertex between neighbours the choice is harmless,
        // as the end of one piece and the start of the next have the same length.
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_pieces[i]->GetLengthAtPoint(p, l)) {
                length = m_starts[i] + l;
                return true;
            }
        }
        return false;
    }

    bool PointAt(double length, CKAVOPosition& p) const {
        if (!m_spans) {
            return m_curve.GetPointAtLength(length, p);
        }
        // Written as a negated comparison so that a length that is not a number is refused too.
        if (m_pieces.empty() || !(length >= 0.0) || length > m_total) {
            return false;
        }
        // Finds the first start beyond length and steps back one. With starts 0, 3 and 7, length 3
        // gives piece 1 at 0, and length 12 gives piece 2 at 5. The first start is 0 and length is
        // not negative, so the step back never leaves the list.
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), length);
        const std::size_t i = static_cast<std::size_t>(next - m_starts.begin()) - 1;
        return m_pieces[i]->GetPointAtLength(length - m_starts[i], p);
    }

  private:
    const CKAVOCurve& m_curve;
    CurveList m_pieces;
    std::vector<double> m_starts;
    double m_total = 0.0;
    bool m_hasTotal = true;
    bool m_spans = false;
};

// A sample of the curve: a point and, when known, its length along the curve.
struct Sample {
    CKAVOPosition pt;
    bool known;
    double length;
};

// The probe lengths halfway to the neighbouring cut on either side of length.
void Halfways(const std::vector<double>& cuts, double length, double eps,
              std::vector<double>& out) {
    // The cuts must be sorted. Those within eps of length are the sample's own cut or its repeats
    // and are passed over, or a probe would fall on the sample again. With cuts 0, 4 and 10,
    // length 4 gives probes at 7 and 2, while length 0 gives only 2.
    const auto after = std::upper_bound(cuts.begin(), cuts.end(), length + eps);
    const auto before = std::lower_bound(cuts.begin(), cuts.end(), length - eps);
    if (after != cuts.end()) {
        out.push_back((length + *after) / 2.0);
    }
    if (before != cuts.begin()) {
        out.push_back((*(before - 1) + length) / 2.0);
    }
}

// The same polyline traced from point 0 round to point 0 again as an open curve.
CKAVOPolyline OpenTrace(const CKAVOPolyline& poly) {
    // The added point makes the closing span an ordinary one. Its bulge is already stored at the
    // old last point, so the new point takes 0. A square of 4 points becomes 5 points with the
    // same 4 spans.
    CKAVOPolyline open(poly);
    open.AddPoint(poly.GetPointAt(0), 0.0);
    open.SetClosedFlag(false);
    return open;
}

bool IsClosedLoop(const CKAVOPolyline& poly) {
    // Two points are enough, since two arcs between them can enclose an area.
    return poly.GetClosedFlag() && poly.CountOfPoint() >= 2;
}

}  // namespace

EKAVOPtPolyRelativeType CKAVOPolyAlgorithm::IsPtInPolyline(const CKAVOPolyline& poly,
                                                           const CKAVOPosition& pt, double tol) {
    return CKAVOPolyContainment(poly, tol, false).Classify(pt);
}

bool CKAVOPolyAlgorithm::IntersectPolyAndCurve(const CKAVOPolyline& poly, const CKAVOCurve* curve,
                                               std::vector<CKAVOPosition>& pts, double tol) {
    if (poly.CountOfPoint() < 2 || curve == nullptr) {
        return false;
    }
    const CurveList spans = SpansOf(poly);
    if (spans.empty()) {
        return false;
    }
    const CurveWalk walk(*curve);
    if (walk.Pieces().empty()) {
        return false;
    }
    CKAVOCurveAlgorithm::IntersectTwoCurveAry(Raw(spans), Raw(walk.Pieces()), pts, tol);
    return !pts.empty();
}

EKAVOCurvePolyRelativeType CKAVOPolyAlgorithm::CheckPolyCurveRel(const CKAVOPolyline& poly,
                                                                 const CKAVOCurve* curve,
                                                                 double tol) {
    CKAVOPosition start;
    CKAVOPosition end;
    // A curve whose ends can't be found counts as outside, before anything is built for it.
    if (!CKAVOCurveAlgorithm::GetCurveStartEndPt(curve, start, end)) {
        return KAVO_CURVE_POLY_OUTSIDE;
    }
    const CKAVOPolyContainment inside(poly, tol, true);
    const CurveWalk walk(*curve);

    // Samples: the ends, then where the polyline meets the curve, none closer than tol to another.
    std::vector<CKAVOPosition> points;
    CKAVOPointSet held(points, tol);
    std::vector<Sample> samples;
    const auto add = [&](const CKAVOPosition& p, std::size_t hint) {
        if (held.AddIfNew(p)) {
            double l = 0.0;
            const bool known = walk.LengthAt(p, hint, l);
            samples.push_back(Sample{p, known, l});
        }
    };
    const std::size_t noHint = static_cast<std::size_t>(-1);
    // The ends come from no known piece, so their lengths are searched for. On a curve that closes
    // on itself the end falls on the start and adds no second sample.
    add(start, noHint);
    add(end, noHint);
    if (poly.CountOfPoint() >= 2 && !walk.Pieces().empty()) {
        const CurveList spans = SpansOf(poly);
        std::vector<CKAVOPosition> meets;
        std::vector<unsigned> pieceOf;
        // pieceOf runs parallel to meets and holds the index of the walk's piece for each point,
        // which becomes the hint for its length.
        IntersectCurveLists(Raw(spans), Raw(walk.Pieces()), tol, meets, &pieceOf);
        for (std::size_t k = 0; k < meets.size(); ++k) {
            add(meets[k], pieceOf[k]);
        }
    }

    // The samples cut the curve into pieces that lie wholly inside, outside or on the boundary;
    // each sample is probed with the middles of the pieces on either side of it.
    double total = 0.0;
    const bool hasTotal = walk.Total(total);
    // Starting with 0 keeps the list from being empty, which cuts.back() below relies on, and
    // gives the first piece its near limit.
    std::vector<double> cuts{0.0};
    if (hasTotal && std::isfinite(total)) {
        cuts.push_back(total);
    }
    for (Sample& s : samples) {
        // A length that is not a number orders nothing.
        s.known = s.known && std::isfinite(s.length);
        if (s.known) {
            cuts.push_back(s.length);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Grows with the largest cut so that it stays above rounding: about 1e-12 for tiny curves and
    // 1e-9 at a length of 1000.
    const double eps = 1e-12 * (1.0 + std::fabs(cuts.back()));

    bool in = false;
    bool out = false;
    bool along = false;
    bool off = false;
    std::vector<double> lengths;
    for (const Sample& s : samples) {
        // The sample's own point is tested even when its length is unknown and no halfway points
        // can be found.
        std::vector<CKAVOPosition> probes{s.pt};
        lengths.clear();
        if (s.known) {
            Halfways(cuts, s.length, eps, lengths);
        }
        for (const double l : lengths) {
            CKAVOPosition p;
            if (walk.PointAt(l, p)) {
                probes.push_back(p);
            }
        }
        // Counted afresh for each sample. A curve that only touches the boundary has just the
        // sample on it and counts 1; one that runs along it also has a halfway point there and
        // counts 2.
        int onBoundary = 0;
        bool offHere = false;
        for (const CKAVOPosition& p : probes) {
            const EKAVOPtPolyRelativeType r = inside.Classify(p);
            if (r == KAVO_PT_POLY_ON) {
                ++onBoundary;
                continue;
            }
            offHere = true;
            (r == KAVO_PT_POLY_INSIDE ? in : out) = true;
            // in and out are kept across samples, so one probe inside and another outside,
            // anywhere on the curve, settle the answer at once.
            if (in && out) {
                return KAVO_CURVE_POLY_CROSS;
            }
        }
        along = along || onBoundary >= 2;
        off = off || offHere;
    }
    // A curve with probes both inside and on the boundary is still inside; reaching this line with
    // in set means no probe was outside.
    if (in) {
        return KAVO_CURVE_POLY_INSIDE;
    }
    // With in ruled out, a probe off the boundary can only have been outside.
    if (off) {
        return along ? KAVO_CURVE_POLY_OUTSIDE_ALONG : KAVO_CURVE_POLY_OUTSIDE;
    }
    return KAVO_CURVE_POLY_ON;
}

EKAVOPolyPolyRelativeType CKAVOPolyAlgorithm::CheckPolyPolyRel(const CKAVOPolyline& a,
                                                               const CKAVOPolyline& b, double tol) {
    if (!IsClosedLoop(a) || !IsClosedLoop(b)) {
        return KAVO_POLY_POLY_APART;
    }
    // The trace of b is tested against a first, so the answer is about b: INSIDE means b lies in
    // a, not the reverse.
    const CKAVOPolyline traceB = OpenTrace(b);
    const EKAVOCurvePolyRelativeType r = CheckPolyCurveRel(a, &traceB, tol);
    if (r == KAVO_CURVE_POLY_CROSS) {
        return KAVO_POLY_POLY_OVERLAP;
    }
    // A loop that runs wholly on the boundary, such as an identical one, counts as inside.
    if (r == KAVO_CURVE_POLY_ON || r == KAVO_CURVE_POLY_INSIDE) {
        return KAVO_POLY_POLY_INSIDE;
    }
    // From b's side, a loop b drawn around a looks merely outside. Tracing a against b tells them
    // apart: a square of side 2 within one of side 10 is found here and reported as an overlap.
    const CKAVOPolyline traceA = OpenTrace(a);
    if (CheckPolyCurveRel(b, &traceA, tol) == KAVO_CURVE_POLY_INSIDE) {
        return KAVO_POLY_POLY_OVERLAP;
    }
    // Neither loop holds the other now. Sharing a stretch of boundary still counts as overlap,
    // while touching at single points leaves them apart.
    return r == KAVO_CURVE_POLY_OUTSIDE_ALONG ? KAVO_POLY_POLY_OVERLAP : KAVO_POLY_POLY_APART;
}

}  // namespace ALGORITHM
}  // namespace KAVO
