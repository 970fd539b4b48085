// The closed-loop finder: the search, the edges of the curves and the preparation of the
// network (snapping, splitting, duplicates, slivers, groups and dangling edges).
#include "algorithms/KAVOCurveLoopBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOCurveType.h"
#include "algorithms/KAVOCurveLoopIndex.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using namespace LoopTolerance;
using LoopIndex::Box;
using LoopIndex::Finite;
using LoopIndex::PointGrid;
using LoopIndex::SegmentTree;

namespace {

// Arcs whose sweep runs past two full turns are not arcs of a plan: at most 50 chord points.
constexpr double kMaxSweep = 4.0 * 3.14159265358979323846;

const CKAVOPosition& Begin(const SKAVOLoopEdge& e) {
    return e.m_segment.GetBeginPoint();
}

const CKAVOPosition& End(const SKAVOLoopEdge& e) {
    return e.m_segment.GetEndPoint();
}

double Length(const SKAVOLoopEdge& e) {
    return Begin(e).DistToPt(End(e));
}

SKAVOLoopEdge MakeEdge(const CKAVOCurve* source, const CKAVOPosition& b, const CKAVOPosition& e) {
    SKAVOLoopEdge edge;
    edge.m_source = source;
    edge.m_segment = CKAVOLineSegment(b, e);
    return edge;
}

// The distance from p to its nearest point of the segment b-e: the foot of the perpendicular
// when it falls between the ends, else the nearer end.
double SegmentDistance(const CKAVOPosition& p, const CKAVOPosition& b, const CKAVOPosition& e) {
    const double dx = e.GetX() - b.GetX();
    const double dy = e.GetY() - b.GetY();
    const double dz = e.GetZ() - b.GetZ();
    const double len2 = dx * dx + dy * dy + dz * dz;
    if (len2 > 0.0) {
        const double t =
            ((p.GetX() - b.GetX()) * dx + (p.GetY() - b.GetY()) * dy + (p.GetZ() - b.GetZ()) * dz) /
            len2;
        if (t > 0.0 && t < 1.0) {
            return p.DistToPt(
                CKAVOPosition(b.GetX() + t * dx, b.GetY() + t * dy, b.GetZ() + t * dz));
        }
    }
    return std::min(p.DistToPt(b), p.DistToPt(e));
}

// Sorted, without repeats.
void Unique(std::vector<int>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// The chords of an arc, in arc order, with the arc's own z; false when a chord is not longer
// than the shortest input (the arc is dropped whole).
bool ArcChords(const CKAVOBoundArc& arc, std::vector<SKAVOLoopEdge>& chords) {
    const double t0 = arc.getStartparam();
    const double t1 = arc.getEndparam();
    const double sweep = t1 - t0;
    if (!std::isfinite(sweep) || sweep > kMaxSweep) {
        return false;
    }
    const double count = std::trunc(sweep * kChordsPerRadian + 2.0);
    if (count < 2.0) {
        return true;
    }
    const auto n = static_cast<int>(count);
    CKAVOPosition prev = arc.eval_position(t0);
    if (!Finite(prev)) {
        return false;
    }
    for (int k = 1; k < n; ++k) {
        const CKAVOPosition p = arc.eval_position(t0 + k * sweep / (n - 1));
        // Measured in the plan.
        const CKAVOPosition a(prev.GetX(), prev.GetY(), 0.0);
        const CKAVOPosition b(p.GetX(), p.GetY(), 0.0);
        if (!Finite(p) || !(a.DistToPt(b) > kMinInput)) {
            return false;
        }
        chords.push_back(MakeEdge(&arc, prev, p));
        prev = p;
    }
    return true;
}

// Split edge k at p: the pieces longer than the snapping radius are appended, k is cleared.
void SplitAt(std::vector<SKAVOLoopEdge>& edges, std::size_t k, const CKAVOPosition& p,
             SegmentTree& tree) {
    const CKAVOCurve* source = edges[k].m_source;
    const CKAVOPosition b = Begin(edges[k]);
    const CKAVOPosition e = End(edges[k]);
    edges[k].m_valid = false;
    if (p.DistToPt(b) > kSnap) {
        edges.push_back(MakeEdge(source, b, p));
        tree.AddBeside(static_cast<int>(edges.size() - 1), Box::Of(b, p), static_cast<int>(k));
    }
    if (e.DistToPt(p) > kSnap) {
        edges.push_back(MakeEdge(source, p, e));
        tree.AddBeside(static_cast<int>(edges.size() - 1), Box::Of(p, e), static_cast<int>(k));
    }
}

// One end point p of edge i applied to the earlier and then to the later edges.
void ApplyEndPoint(std::vector<SKAVOLoopEdge>& edges, std::size_t i, const CKAVOPosition& p,
                   SegmentTree& tree, std::vector<int>& near) {
    near.clear();
    tree.Near(p, kSnap, near);
    Unique(near);
    // Earlier edges are only split, and only away from their ends.
    for (const int id : near) {
        const auto k = static_cast<std::size_t>(id);
        if (k >= i) {
            break;
        }
        const SKAVOLoopEdge& edge = edges[k];
        if (!edge.m_valid || !(p.DistToPt(Begin(edge)) >= kSnap) ||
            !(p.DistToPt(End(edge)) >= kSnap)) {
            continue;
        }
        if (SegmentDistance(p, Begin(edge), End(edge)) < kSnap) {
            SplitAt(edges, k, p, tree);
        }
    }
    // Later edges, the pieces just made included (none of them changes here: each ends at p).
    near.clear();
    tree.Near(p, kSnap, near);
    Unique(near);
    for (const int id : near) {
        const auto k = static_cast<std::size_t>(id);
        if (k <= i || !edges[k].m_valid) {
            continue;
        }
        SKAVOLoopEdge& edge = edges[k];
        const double toBegin = Begin(edge).DistToPt(p);
        if (toBegin < kJoined) {
            continue;
        }
        if (toBegin < kSnap) {
            edge.m_segment.SetBeginPoint(p);
            tree.Update(id, Box::Of(p, End(edge)));
            continue;
        }
        const double toEnd = End(edge).DistToPt(p);
        if (toEnd < kJoined) {
            continue;
        }
        if (toEnd < kSnap) {
            edge.m_segment.SetEndPoint(p);
            tree.Update(id, Box::Of(Begin(edge), p));
            continue;
        }
        if (SegmentDistance(p, Begin(edge), End(edge)) < kSnap) {
            SplitAt(edges, k, p, tree);
        }
    }
}

}  // namespace

bool CKAVOCurveLoopBuilder::FindLoops(const Curves& curves, bool outerMode,
                                      Polylines& loops) const {
    Edges edges;
    if (!BuildEdges(curves, edges)) {
        return false;
    }
    std::vector<SKAVOLoopRecord> records;
    if (outerMode) {
        TraceOuterLoops(edges, records);
    } else {
        TraceInnerLoops(edges, records);
    }
    loops.clear();
    for (const SKAVOLoopRecord& record : records) {
        CKAVOPolyline* loop = MakeLoopPolyline(record);
        if (loop != nullptr) {
            loops.push_back(loop);
        }
    }
    return true;
}

bool CKAVOCurveLoopBuilder::BuildEdges(const Curves& curves, Edges& edges) const {
    for (const CKAVOCurve* curve : curves) {
        if (curve != nullptr &&
            curve->GetCurveType() != GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT &&
            curve->GetCurveType() != GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC) {
            return false;
        }
    }
    std::vector<SKAVOLoopEdge> chords;
    for (const CKAVOCurve* curve : curves) {
        if (curve == nullptr) {
            continue;
        }
        if (const CKAVOLineSegment* segment = CKAVOLineSegment::cast(curve)) {
            const CKAVOPosition& b = segment->GetBeginPoint();
            const CKAVOPosition& e = segment->GetEndPoint();
            if (Finite(b) && Finite(e) && b.DistToPt(e) > kMinInput) {
                edges.push_back(MakeEdge(curve, b, e));
            }
            continue;
        }
        chords.clear();
        if (ArcChords(*CKAVOBoundArc::cast(curve), chords)) {
            edges.insert(edges.end(), chords.begin(), chords.end());
        }
    }
    return true;
}

void CKAVOCurveLoopBuilder::SplitEdgesAtEndPoints(Edges& edges) const {
    std::vector<Box> boxes;
    boxes.reserve(edges.size());
    for (const SKAVOLoopEdge& e : edges) {
        boxes.push_back(Box::Of(Begin(e), End(e)));
    }
    SegmentTree tree(boxes);
    std::vector<int> near;
    // Pieces appended on the way are visited too.
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].m_valid || !(Length(edges[i]) >= kMinSplitter)) {
            continue;
        }
        const CKAVOPosition b = Begin(edges[i]);
        const CKAVOPosition e = End(edges[i]);
        ApplyEndPoint(edges, i, b, tree, near);
        ApplyEndPoint(edges, i, e, tree, near);
    }
}

void CKAVOCurveLoopBuilder::RemoveDuplicateEdges(Edges& edges) const {
    PointGrid grid(kSnap);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        grid.Insert(Begin(edges[i]), static_cast<int>(i));
        grid.Insert(End(edges[i]), static_cast<int>(i));
    }
    std::vector<int> near;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].m_valid) {
            continue;
        }
        const CKAVOPosition& b = Begin(edges[i]);
        const CKAVOPosition& e = End(edges[i]);
        // A duplicate has one of its ends near b.
        near.clear();
        grid.Near(b, near);
        for (const int id : near) {
            const auto j = static_cast<std::size_t>(id);
            if (j <= i || !edges[j].m_valid) {
                continue;
            }
            const CKAVOPosition& bj = Begin(edges[j]);
            const CKAVOPosition& ej = End(edges[j]);
            if ((bj.DistToPt(b) < kSnap && ej.DistToPt(e) < kSnap) ||
                (ej.DistToPt(b) < kSnap && bj.DistToPt(e) < kSnap)) {
                edges[j].m_valid = false;
            }
        }
    }
}

void CKAVOCurveLoopBuilder::RemoveShortEdges(Edges& edges) const {
    for (SKAVOLoopEdge& e : edges) {
        if (e.m_valid && Length(e) < kTouch) {
            e.m_valid = false;
        }
    }
}

void CKAVOCurveLoopBuilder::RemoveInvalidEdges(Edges& edges) const {
    edges.erase(std::remove_if(edges.begin(), edges.end(),
                               [](const SKAVOLoopEdge& e) { return !e.m_valid; }),
                edges.end());
}

void CKAVOCurveLoopBuilder::Prepare(Edges& edges) const {
    SplitEdgesAtEndPoints(edges);
    RemoveDuplicateEdges(edges);
    RemoveShortEdges(edges);
    RemoveInvalidEdges(edges);
}

// The prepared edges hold no two edges with both ends within 0.3 of each other's (they would be
// duplicates), so an edge is found in a list only as itself: membership flags stand for the
// same-edge searches, and no edge at a point is shadowed by another.
std::vector<CKAVOCurveLoopBuilder::Edges> CKAVOCurveLoopBuilder::GroupConnectedEdges(
    Edges& edges) const {
    std::vector<Edges> groups;
    PointGrid grid(kTouch);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        grid.Insert(Begin(edges[i]), static_cast<int>(i));
        grid.Insert(End(edges[i]), static_cast<int>(i));
    }
    std::vector<bool> remaining(edges.size(), true);
    std::vector<bool> inGroup(edges.size(), false);
    // The remaining edges with an end closer than 0.3 to p, in list order.
    const auto collect = [&](const CKAVOPosition& p) {
        std::vector<int> near;
        grid.Near(p, near);
        Unique(near);
        std::vector<int> at;
        for (const int id : near) {
            const SKAVOLoopEdge& e = edges[static_cast<std::size_t>(id)];
            if (remaining[static_cast<std::size_t>(id)] &&
                (Begin(e).DistToPt(p) < kTouch || End(e).DistToPt(p) < kTouch)) {
                at.push_back(id);
            }
        }
        return at;
    };
    struct Frame {
        CKAVOPosition seed;
        std::vector<int> edges;
        std::size_t next = 0;
    };
    std::size_t first = 0;
    while (first < edges.size()) {
        std::vector<int> group;
        // Depth first from the end of the first remaining edge, with a stack of its own.
        std::vector<Frame> stack;
        const CKAVOPosition seed = End(edges[first]);
        stack.push_back(Frame{seed, collect(seed), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.edges.size()) {
                stack.pop_back();
                continue;
            }
            const int t = top.edges[top.next++];
            if (inGroup[static_cast<std::size_t>(t)]) {
                continue;
            }
            inGroup[static_cast<std::size_t>(t)] = true;
            group.push_back(t);
            const SKAVOLoopEdge& e = edges[static_cast<std::size_t>(t)];
            const CKAVOPosition other = top.seed.DistToPt(Begin(e)) < kTouch ? End(e) : Begin(e);
            std::vector<int> next = collect(other);
            stack.push_back(Frame{other, std::move(next), 0});
        }
        Edges out;
        out.reserve(group.size());
        for (const int t : group) {
            remaining[static_cast<std::size_t>(t)] = false;
            out.push_back(edges[static_cast<std::size_t>(t)]);
        }
        groups.push_back(std::move(out));
        while (first < edges.size() && !remaining[first]) {
            ++first;
        }
    }
    edges.clear();
    return groups;
}

// Removing an edge only takes touches away, so the edges that survive repeated passes are the
// same whatever order the passes take them in: a queue of edges with a free end does the work.
void CKAVOCurveLoopBuilder::PruneDanglingEdges(Edges& group, Edges& removed) const {
    const std::size_t n = group.size();
    PointGrid grid(kTouch);
    for (std::size_t i = 0; i < n; ++i) {
        grid.Insert(Begin(group[i]), static_cast<int>(2 * i));
        grid.Insert(End(group[i]), static_cast<int>(2 * i + 1));
    }
    const auto endPoint = [&](int end) -> const CKAVOPosition& {
        const SKAVOLoopEdge& e = group[static_cast<std::size_t>(end / 2)];
        return end % 2 == 0 ? Begin(e) : End(e);
    };
    std::vector<bool> alive(n, true);
    // touches[end]: the live edges with an end closer than 0.3 to that end point.
    std::vector<int> touches(2 * n, 0);
    std::vector<int> near;
    std::vector<int> edgesAt;
    const auto edgesNear = [&](const CKAVOPosition& p) {
        near.clear();
        grid.Near(p, near);
        edgesAt.clear();
        for (const int end : near) {
            if (alive[static_cast<std::size_t>(end / 2)] && endPoint(end).DistToPt(p) < kTouch) {
                edgesAt.push_back(end / 2);
            }
        }
        Unique(edgesAt);
    };
    std::deque<std::size_t> queue;
    for (std::size_t end = 0; end < 2 * n; ++end) {
        edgesNear(endPoint(static_cast<int>(end)));
        touches[end] = static_cast<int>(edgesAt.size());
        if (touches[end] < 2) {
            queue.push_back(end / 2);
        }
    }
    std::vector<int> ends;
    while (!queue.empty()) {
        const std::size_t t = queue.front();
        queue.pop_front();
        if (!alive[t]) {
            continue;
        }
        alive[t] = false;
        removed.push_back(group[t]);
        // Every end point that t touched loses one touch.
        ends.clear();
        for (const CKAVOPosition* p : {&Begin(group[t]), &End(group[t])}) {
            near.clear();
            grid.Near(*p, near);
            for (const int end : near) {
                if (endPoint(end).DistToPt(*p) < kTouch) {
                    ends.push_back(end);
                }
            }
        }
        Unique(ends);
        for (const int end : ends) {
            const auto owner = static_cast<std::size_t>(end / 2);
            if (--touches[static_cast<std::size_t>(end)] < 2 && alive[owner]) {
                queue.push_back(owner);
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (alive[i]) {
            group[kept++] = group[i];
        }
    }
    group.resize(kept);
}

bool CKAVOCurveLoopBuilder::IsSameEdge(const SKAVOLoopEdge& a, const SKAVOLoopEdge& b) {
    return a.m_source == b.m_source && Begin(a).DistToPt(Begin(b)) <= kSame &&
           End(a).DistToPt(End(b)) <= kSame;
}

}  // namespace ALGORITHM
}  // namespace KAVO
