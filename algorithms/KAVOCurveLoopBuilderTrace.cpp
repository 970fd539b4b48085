// The closed-loop finder's walks (outer contours and enclosed faces) and the polylines of the
// loops they find.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOCurveType.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOVector.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOCurveLoopBuilder.h"
#include "algorithms/KAVOCurveLoopIndex.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using namespace LoopTolerance;

namespace {

constexpr double kTwoPi = 6.283185307179586;

const CKAVOPosition& Begin(const SKAVOLoopEdge& e) {
    return e.m_segment.GetBeginPoint();
}

const CKAVOPosition& End(const SKAVOLoopEdge& e) {
    return e.m_segment.GetEndPoint();
}

// b - a in the plan (z dropped).
CKAVOVector PlanVector(const CKAVOPosition& a, const CKAVOPosition& b) {
    return CKAVOVector(b.GetX() - a.GetX(), b.GetY() - a.GetY(), 0.0);
}

// The end of e away from p, or null when neither end touches p.
const CKAVOPosition* FarEnd(const SKAVOLoopEdge& e, const CKAVOPosition& p) {
    if (Begin(e).DistToPt(p) < kTouch) {
        return &End(e);
    }
    if (End(e).DistToPt(p) < kTouch) {
        return &Begin(e);
    }
    return nullptr;
}

// A walked copy of e that arrived at p.
SKAVOLoopEdge Walked(const SKAVOLoopEdge& e, const CKAVOPosition& p) {
    SKAVOLoopEdge copy = e;
    copy.m_reversed = p.DistToPt(Begin(e)) < kSnap;
    return copy;
}

}  // namespace

// A group's edges with a grid of their end points, for the edges at a point in list order.
class CKAVOCurveLoopBuilder::Group {
  public:
    explicit Group(Edges edges) : m_edges(std::move(edges)), m_grid(kTouch) {
        for (std::size_t i = 0; i < m_edges.size(); ++i) {
            m_grid.Insert(Begin(m_edges[i]), static_cast<int>(i));
            m_grid.Insert(End(m_edges[i]), static_cast<int>(i));
        }
    }

    const Edges& List() const { return m_edges; }
    SKAVOLoopEdge& operator[](int i) { return m_edges[static_cast<std::size_t>(i)]; }
    const SKAVOLoopEdge& operator[](int i) const { return m_edges[static_cast<std::size_t>(i)]; }
    int Size() const { return static_cast<int>(m_edges.size()); }

    // The edges with an end closer than 0.3 to p, in list order. (Prepared edges never shadow
    // one another, see GroupConnectedEdges.)
    void At(const CKAVOPosition& p, std::vector<int>& out) const {
        out.clear();
        m_near.clear();
        m_grid.Near(p, m_near);
        std::sort(m_near.begin(), m_near.end());
        m_near.erase(std::unique(m_near.begin(), m_near.end()), m_near.end());
        for (const int i : m_near) {
            if (FarEnd((*this)[i], p) != nullptr) {
                out.push_back(i);
            }
        }
    }

    // Whether the current walk arrived at this end of the edge before; marks it.
    bool SeenBefore(int edge, bool atEnd) {
        const std::size_t dart = 2 * static_cast<std::size_t>(edge) + (atEnd ? 1 : 0);
        if (m_seen.size() < 2 * m_edges.size()) {
            m_seen.assign(2 * m_edges.size(), false);
        }
        if (m_seen[dart]) {
            return true;
        }
        m_seen[dart] = true;
        m_marked.push_back(dart);
        return false;
    }
    void ForgetSeen() {
        for (const std::size_t dart : m_marked) {
            m_seen[dart] = false;
        }
        m_marked.clear();
    }

  private:
    Edges m_edges;
    LoopIndex::PointGrid m_grid;
    mutable std::vector<int> m_near;
    std::vector<bool> m_seen;
    std::vector<std::size_t> m_marked;
};

bool CKAVOCurveLoopBuilder::NextEdge(const Group& group, const CKAVOPosition& cur,
                                     const SKAVOLoopEdge& prev, bool left, int& next,
                                     CKAVOPosition& nextPt) const {
    std::vector<int> cands;
    group.At(cur, cands);
    const CKAVOPosition* prevFar = FarEnd(prev, cur);
    if (cands.empty() || prevFar == nullptr) {
        return false;
    }
    const CKAVOVector back = PlanVector(cur, *prevFar);
    const double tol = CKAVOGeoModelConfig::getabs();
    double best = left ? 0.0 : kTwoPi;
    next = -1;
    for (const int c : cands) {
        const CKAVOPosition* far = FarEnd(group[c], cur);
        const CKAVOVector d = PlanVector(cur, *far);
        if (back.IsEqual(d, tol)) {
            continue;  // the way back
        }
        const double a = back.GetRotateAngle(d, CKAVOVector::ZAxis);
        if (left ? a > best : a < best) {
            best = a;
            next = c;
            nextPt = *far;
        }
    }
    return next >= 0;
}

bool CKAVOCurveLoopBuilder::NextEdgeLeft(const Group& group, const CKAVOPosition& cur,
                                         const SKAVOLoopEdge& prev, int& next,
                                         CKAVOPosition& nextPt) const {
    return NextEdge(group, cur, prev, true, next, nextPt);
}

bool CKAVOCurveLoopBuilder::NextEdgeRight(const Group& group, const CKAVOPosition& cur,
                                          const SKAVOLoopEdge& prev, int& next,
                                          CKAVOPosition& nextPt) const {
    return NextEdge(group, cur, prev, false, next, nextPt);
}

bool CKAVOCurveLoopBuilder::ChooseStartEdge(const Group& group, SKAVOLoopEdge& startEdge,
                                            CKAVOPosition& startPt) const {
    if (group.Size() == 0) {
        return false;
    }
    // The first of the leftmost points.
    const CKAVOPosition* leftmost = nullptr;
    for (const SKAVOLoopEdge& e : group.List()) {
        const CKAVOPosition& p = Begin(e).GetX() < End(e).GetX() ? Begin(e) : End(e);
        if (leftmost == nullptr || p.GetX() < leftmost->GetX()) {
            leftmost = &p;
        }
    }
    std::vector<int> cands;
    group.At(*leftmost, cands);
    if (cands.size() < 2) {
        return false;
    }
    const CKAVOVector west = -CKAVOVector::XAxis;
    double best = 0.0;
    bool found = false;
    for (const int c : cands) {
        const SKAVOLoopEdge& e = group[c];
        const CKAVOPosition& far = Begin(e).DistToPt(*leftmost) < kTouch ? End(e) : Begin(e);
        const double a = west.GetRotateAngle(PlanVector(*leftmost, far), CKAVOVector::ZAxis);
        if (a > best) {
            best = a;
            startEdge = e;
            startPt = far;
            found = true;
        }
    }
    return found;
}

void CKAVOCurveLoopBuilder::TraceOuterLoops(Edges& edges,
                                            std::vector<SKAVOLoopRecord>& records) const {
    Prepare(edges);
    for (Edges& list : GroupConnectedEdges(edges)) {
        Edges removed;
        PruneDanglingEdges(list, removed);
        if (list.empty()) {
            continue;
        }
        const Group group(std::move(list));
        SKAVOLoopEdge startEdge;
        CKAVOPosition startPt;
        if (!ChooseStartEdge(group, startEdge, startPt)) {
            continue;
        }
        SKAVOLoopRecord record;
        record.m_polyline = std::make_unique<CKAVOPolyline>();
        record.m_polyline->AddPoint(startPt, 0.0);
        CKAVOPosition cur = startPt;
        SKAVOLoopEdge prev = startEdge;
        bool closed = false;
        for (int step = 0; step < 2 * group.Size() && !closed; ++step) {
            int next = -1;
            CKAVOPosition nextPt;
            if (!NextEdgeLeft(group, cur, prev, next, nextPt)) {
                break;
            }
            record.m_loopEdges.push_back(Walked(group[next], nextPt));
            cur = nextPt;
            prev = group[next];
            if (startPt.DistToPt(nextPt) < kTouch && IsSameEdge(startEdge, group[next])) {
                closed = true;
            } else {
                record.m_polyline->AddPoint(nextPt, 0.0);
            }
        }
        if (closed) {
            record.m_polyline->SetClosedFlag(true);
            records.push_back(std::move(record));
        }
    }
}

void CKAVOCurveLoopBuilder::TraceLoop(Group& w, int start, bool rightSide,
                                      SKAVOLoopRecord& record) const {
    record.m_polyline.reset();
    record.m_loopEdges.clear();
    SKAVOLoopEdge& first = w[start];
    bool& traced = rightSide ? first.m_rightTraced : first.m_leftTraced;
    if (traced) {
        return;
    }
    traced = true;
    const SKAVOLoopEdge startEdge = first;
    const CKAVOPosition startEnd = End(startEdge);
    auto polyline = std::make_unique<CKAVOPolyline>();
    polyline->AddPoint(startEnd, 0.0);
    CKAVOPosition cur = startEnd;
    SKAVOLoopEdge prev = startEdge;
    for (int step = 0; step < 2 * w.Size(); ++step) {
        int next = -1;
        CKAVOPosition nextPt;
        const bool found = rightSide ? NextEdgeRight(w, cur, prev, next, nextPt)
                                     : NextEdgeLeft(w, cur, prev, next, nextPt);
        if (!found) {
            break;
        }
        SKAVOLoopEdge& edge = w[next];
        const bool atEnd = End(edge).DistToPt(nextPt) < kTouch;
        // Arriving at its end, a left walk has traced its left face; at its begin, its right.
        if (atEnd != rightSide) {
            edge.m_leftTraced = true;
        } else {
            edge.m_rightTraced = true;
        }
        record.m_loopEdges.push_back(Walked(edge, nextPt));
        cur = nextPt;
        prev = edge;
        if (startEnd.DistToPt(nextPt) < kTouch && IsSameEdge(edge, startEdge)) {
            polyline->SetClosedFlag(true);
            record.m_polyline = std::move(polyline);
            w.ForgetSeen();
            return;
        }
        // A step depends only on the edge and the end it arrived at: back there without having
        // closed, the walk would only go round again (setting the same flags) until the step
        // limit ends it.
        if (w.SeenBefore(next, atEnd)) {
            break;
        }
        polyline->AddPoint(nextPt, 0.0);
    }
    w.ForgetSeen();
    record.m_loopEdges.clear();
}

void CKAVOCurveLoopBuilder::TraceInnerLoops(Edges& edges,
                                            std::vector<SKAVOLoopRecord>& records) const {
    Prepare(edges);
    for (Edges& list : GroupConnectedEdges(edges)) {
        Edges removed;
        PruneDanglingEdges(list, removed);
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i].m_index = static_cast<int>(i);
            list[i].m_valid = false;
            list[i].m_leftTraced = false;
            list[i].m_rightTraced = false;
        }
        Group w(std::move(list));
        std::vector<SKAVOLoopRecord> found;
        for (int i = 0; i < w.Size(); ++i) {
            for (const bool right : {false, true}) {
                SKAVOLoopRecord record;
                TraceLoop(w, i, right, record);
                if (record.m_polyline) {
                    found.push_back(std::move(record));
                }
            }
        }
        // The largest face is the group's outside (the first of equal areas).
        std::size_t outside = 0;
        double largest = -1.0;
        for (std::size_t k = 0; k < found.size(); ++k) {
            const double area = LoopArea(found[k].m_polyline.get());
            if (area > largest) {
                largest = area;
                outside = k;
            }
        }
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (k != outside) {
                records.push_back(std::move(found[k]));
            }
        }
    }
}

double CKAVOCurveLoopBuilder::LoopArea(const CKAVOPolyline* loop) {
    if (loop == nullptr || !loop->GetClosedFlag() || loop->CountOfPoint() <= 2) {
        return 0.0;
    }
    const std::vector<CKAVOPosition>& p = loop->GetPoints();
    const std::size_t n = p.size();
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += p[i].GetX() * (p[(i + 1) % n].GetY() - p[(i + n - 1) % n].GetY());
    }
    return std::fabs(sum) / 2.0;
}

namespace {

// One curve of a rebuilt loop, the input curve itself or a copy made for the loop.
struct LoopCurve {
    const CKAVOCurve* curve = nullptr;
    std::unique_ptr<CKAVOCurve> own;
};

// A point of a rebuilt loop and the span that starts there.
struct LoopVertex {
    CKAVOPosition point;
    bool arc = false;
    CKAVOPosition centre;
    CKAVOVector normal;
};

// Consecutive walked edges of one source curve.
struct Run {
    const CKAVOCurve* source = nullptr;
    std::size_t firstWalked = 0;  // in walk order: the run's first edge, or 0 when it wraps
    std::size_t count = 0;
    std::size_t from = 0;  // walk index of the run's first edge
};

const CKAVOBoundArc* AsArc(const CKAVOCurve* c) {
    return c->GetCurveType() == GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC
               ? CKAVOBoundArc::cast(c)
               : nullptr;
}

std::unique_ptr<CKAVOCurve> Reversed(const CKAVOCurve* c) {
    if (const CKAVOBoundArc* arc = AsArc(c)) {
        const double t0 = arc->getStartparam();
        const double t1 = arc->getEndparam();
        return std::make_unique<CKAVOBoundArc>(arc->eval_position(t1),
                                               arc->eval_position((t0 + t1) / 2.0),
                                               arc->eval_position(t0), false);
    }
    const CKAVOLineSegment* segment = CKAVOLineSegment::cast(c);
    return std::make_unique<CKAVOLineSegment>(segment->GetEndPoint(), segment->GetBeginPoint());
}

CKAVOPosition StartOf(const CKAVOCurve* c) {
    CKAVOPosition p;
    c->GetPointAtLength(0.0, p);
    return p;
}

CKAVOPosition EndOf(const CKAVOCurve* c) {
    double length = 0.0;
    c->GetLength(length);
    CKAVOPosition p;
    c->GetPointAtLength(length, p);
    return p;
}

CKAVOPosition Nearest(const CKAVOCurve* c, const CKAVOPosition& p) {
    if (const CKAVOBoundArc* arc = AsArc(c)) {
        CKAVOBoundArc copy(*arc);
        return copy.closestPoint(p);
    }
    const CKAVOLineSegment* s = CKAVOLineSegment::cast(c);
    const CKAVOPosition& b = s->GetBeginPoint();
    const CKAVOPosition& e = s->GetEndPoint();
    const CKAVOVector d = e - b;
    const double len2 = d % d;
    if (!(len2 > 0.0)) {
        return b;
    }
    const double t = std::max(0.0, std::min(1.0, ((p - b) % d) / len2));
    return b + t * d;
}

LoopVertex Followed(const CKAVOPosition& p, const CKAVOCurve* next) {
    LoopVertex v;
    v.point = p;
    if (const CKAVOBoundArc* arc = AsArc(next)) {
        v.arc = true;
        v.centre = arc->getCenter();
        v.normal = arc->getNormal();
    }
    return v;
}

LoopVertex Straight(const CKAVOPosition& p) {
    LoopVertex v;
    v.point = p;
    return v;
}

// The runs of the walk, the last one joined to the first when the walk starts inside it.
std::vector<Run> WalkRuns(const std::vector<SKAVOLoopEdge>& walked) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        if (runs.empty() || runs.back().source != walked[i].m_source) {
            runs.push_back(Run{walked[i].m_source, i, 0, i});
        }
        ++runs.back().count;
    }
    if (runs.size() > 1 && runs.front().source == runs.back().source) {
        runs.front().from = runs.back().from;
        runs.front().count += runs.back().count;
        runs.pop_back();
    }
    return runs;
}

CKAVOPosition RunStart(const Run& run, const std::vector<CKAVOPosition>& points) {
    return points[run.from % points.size()];
}

CKAVOPosition RunEnd(const Run& run, const std::vector<CKAVOPosition>& points) {
    return points[(run.from + run.count) % points.size()];
}

// Whether a run walked its source from end to end (either way round), up to the snapping that
// may have moved the ends.
bool CoversSource(const Run& run, const std::vector<CKAVOPosition>& points) {
    const CKAVOPosition from = RunStart(run, points);
    const CKAVOPosition to = RunEnd(run, points);
    const CKAVOPosition s = StartOf(run.source);
    const CKAVOPosition e = EndOf(run.source);
    return (from.DistToPt(s) < kSnap && to.DistToPt(e) < kSnap) ||
           (from.DistToPt(e) < kSnap && to.DistToPt(s) < kSnap);
}

// The part of a source curve that a run walked, from its first point to its last; an arc keeps
// its centre and turns the way the walk went.
std::unique_ptr<CKAVOCurve> Trimmed(const Run& run, bool reversed,
                                    const std::vector<CKAVOPosition>& points) {
    const CKAVOPosition from = RunStart(run, points);
    const CKAVOPosition to = RunEnd(run, points);
    const CKAVOBoundArc* arc = AsArc(run.source);
    if (arc == nullptr) {
        return std::make_unique<CKAVOLineSegment>(from, to);
    }
    const CKAVOVector normal = arc->getNormal();
    return std::make_unique<CKAVOBoundArc>(arc->getCenter(), from, to, reversed ? -normal : normal);
}

// The curves of the loop: each source walked from end to end once, as walked (reversed where
// the walk ran against it). A source walked only in part, or in more than one run (a split wall
// whose pieces are walked apart), gives the part each run walked instead, so no piece folds
// back into the whole curve.
std::vector<LoopCurve> LoopCurves(const SKAVOLoopRecord& record) {
    const std::vector<SKAVOLoopEdge>& walked = record.m_loopEdges;
    const std::vector<CKAVOPosition>& points = record.m_polyline->GetPoints();
    const std::vector<Run> runs = WalkRuns(walked);
    std::unordered_map<const CKAVOCurve*, int> runsOf;
    for (const Run& run : runs) {
        ++runsOf[run.source];
    }
    std::vector<LoopCurve> curves;
    for (const Run& run : runs) {
        LoopCurve c;
        if (runsOf[run.source] > 1 || !CoversSource(run, points)) {
            c.own = Trimmed(run, walked[run.from].m_reversed, points);
        } else if (walked[run.firstWalked].m_reversed) {
            c.own = Reversed(run.source);
        }
        c.curve = c.own ? c.own.get() : run.source;
        curves.push_back(std::move(c));
    }
    return curves;
}

// The vertices where each curve meets the next.
std::vector<LoopVertex> LoopVertices(const std::vector<LoopCurve>& curves) {
    std::vector<LoopVertex> vertices;
    const double tol = CKAVOGeoModelConfig::getabs();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CKAVOCurve* ci = curves[i].curve;
        const CKAVOCurve* cj = curves[(i + 1) % curves.size()].curve;
        const CKAVOPosition endI = EndOf(ci);
        const CKAVOPosition startJ = StartOf(cj);
        if (startJ.DistToPt(endI) < kSame) {
            vertices.push_back(Followed(endI, cj));
            continue;
        }
        CKAVOPosition p1;
        CKAVOPosition p2;
        const int hits = CKAVOCurveAlgorithm::IntersectTwoCurve(ci, cj, p1, p2, KAVO_EXTEND_NONE,
                                                                KAVO_EXTEND_NONE, tol);
        if (hits == 1) {
            vertices.push_back(Followed(p1, cj));
            continue;
        }
        if (hits == 2) {
            vertices.push_back(Followed(p1.DistToPt(endI) < p2.DistToPt(endI) ? p1 : p2, cj));
            continue;
        }
        const CKAVOPosition qj = Nearest(cj, endI);
        const CKAVOPosition qi = Nearest(ci, startJ);
        if (endI.DistToPt(qj) < startJ.DistToPt(qi)) {
            vertices.push_back(Straight(endI));
            vertices.push_back(Followed(qj, cj));
        } else {
            vertices.push_back(Straight(qi));
            vertices.push_back(Followed(startJ, cj));
        }
    }
    return vertices;
}

// A loop that is one whole circle: its start and its opposite point, each followed by a half.
std::vector<LoopVertex> CircleVertices(const CKAVOBoundArc& arc, bool reversed) {
    const double t0 = arc.getStartparam();
    const double t1 = arc.getEndparam();
    LoopVertex start = Followed(arc.eval_position(t0), &arc);
    if (reversed) {
        start.normal = -start.normal;
    }
    LoopVertex half = start;
    half.point = arc.eval_position((t0 + t1) / 2.0);
    return {start, half};
}

}  // namespace

CKAVOPolyline* CKAVOCurveLoopBuilder::MakeLoopPolyline(const SKAVOLoopRecord& record) {
    if (!record.m_polyline) {
        return nullptr;
    }
    const bool arcs = std::any_of(
        record.m_loopEdges.begin(), record.m_loopEdges.end(), [](const SKAVOLoopEdge& e) {
            return e.m_source != nullptr &&
                   e.m_source->GetCurveType() == GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC;
        });
    if (!arcs || record.m_loopEdges.size() != record.m_polyline->CountOfPoint()) {
        return static_cast<CKAVOPolyline*>(record.m_polyline->Clone());
    }
    const std::vector<LoopCurve> curves = LoopCurves(record);
    std::vector<LoopVertex> vertices;
    const CKAVOBoundArc* only = curves.size() == 1 ? AsArc(curves[0].curve) : nullptr;
    if (only != nullptr) {
        // A full circle walked on its own would otherwise close in one span that ends where it
        // starts, a span of no turn.
        vertices = CircleVertices(*AsArc(record.m_loopEdges[0].m_source),
                                  record.m_loopEdges[0].m_reversed);
    } else {
        vertices = LoopVertices(curves);
    }
    auto loop = std::make_unique<CKAVOPolyline>();
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const LoopVertex& v = vertices[k];
        if (!v.arc) {
            loop->AddPoint(v.point, 0.0);
            continue;
        }
        const CKAVOPosition& q = vertices[(k + 1) % vertices.size()].point;
        const CKAVOVector from = GeometryPrimitiveResource::normalise(v.point - v.centre);
        const CKAVOVector to = GeometryPrimitiveResource::normalise(q - v.centre);
        const double a = from.GetRotateAngle(to, GeometryPrimitiveResource::normalise(v.normal));
        const double bulge = std::fabs(std::tan(a / 4.0));
        // The point keeps its own z, as the plan's straight vertices do.
        loop->AddPoint(v.point, v.normal.GetZ() < 0.0 ? -bulge : bulge);
    }
    loop->SetClosedFlag(true);
    return loop.release();
}

}  // namespace ALGORITHM
}  // namespace KAVO
