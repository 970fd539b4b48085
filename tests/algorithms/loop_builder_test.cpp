// The closed-loop finder's steps: edges from curves, snapping and splitting, duplicates, groups
// and pruning; and, on random jittered plans, the same results as the pairwise search the
// steps are defined by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "algorithms/KAVOCurveLoopBuilder.h"
#include "algorithms/loop_test_support.h"

using namespace loop_test;
using KAVO::ALGORITHM::CKAVOCurveLoopBuilder;
using KAVO::ALGORITHM::SKAVOLoopEdge;
using KAVO::ALGORITHM::SKAVOLoopRecord;
using Edges = std::vector<SKAVOLoopEdge>;

namespace {

// Refers into the edge's own segment: the reference follows later changes of that end and is lost
// when the vector holding the edge reallocates.
const CKAVOPosition& B(const SKAVOLoopEdge& e) {
    return e.m_segment.GetBeginPoint();
}
const CKAVOPosition& E(const SKAVOLoopEdge& e) {
    return e.m_segment.GetEndPoint();
}

// A refusal by BuildEdges is recorded as a failure but does not stop the caller. Plans that are
// meant to be refused call BuildEdges directly instead.
Edges Build(const Plan& plan) {
    Edges edges;
    EXPECT_TRUE(CKAVOCurveLoopBuilder().BuildEdges(plan.Curves(), edges));
    return edges;
}

// Runs the finder's steps up to grouping, in the order the search uses. Splitting and the search
// for duplicates only clear m_valid on the edges they replace, so RemoveInvalidEdges has to come
// last to take those out of the list.
Edges Prepared(const Plan& plan) {
    const CKAVOCurveLoopBuilder builder;
    Edges edges = Build(plan);
    builder.SplitEdgesAtEndPoints(edges);
    builder.RemoveDuplicateEdges(edges);
    builder.RemoveShortEdges(edges);
    builder.RemoveInvalidEdges(edges);
    return edges;
}

// Direction counts: the same edge running the other way fails. The actual ends are printed because
// a distance alone does not tell where the edge went.
void ExpectEdge(const SKAVOLoopEdge& e, const CKAVOPosition& b, const CKAVOPosition& end) {
    EXPECT_NEAR(B(e).DistToPt(b), 0, 1e-9) << B(e).GetX() << " " << B(e).GetY();
    EXPECT_NEAR(E(e).DistToPt(end), 0, 1e-9) << E(e).GetX() << " " << E(e).GetY();
}

// The steps as they are defined: every edge against every other, recursion for the groups and
// passes from the last edge to the first for the pruning.
namespace reference {

// Ends closer than this are pulled together, and an end this close to the inside of an edge splits
// it. The comparisons are strict, so a distance of exactly 6 neither snaps nor splits.
constexpr double kSnap = 6.0;
// The distance below which two ends count as the same node once snapping is done. The product is
// slightly above 0.3 in double arithmetic, so writing 0.3 instead would change the bound.
constexpr double kTouch = 0.1 * 3.0;

// The foot of the perpendicular when it falls between the ends, else the nearer end (in the
// same arithmetic as the finder, so that both decide alike).
double SegDist(const CKAVOPosition& p, const CKAVOPosition& b, const CKAVOPosition& e) {
    const double dx = e.GetX() - b.GetX();
    const double dy = e.GetY() - b.GetY();
    const double dz = e.GetZ() - b.GetZ();
    const double len2 = dx * dx + dy * dy + dz * dz;
    // An edge without length has no direction to project on; skipping the division leaves the
    // distance to its ends as the answer.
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

// Takes over just the source curve; the flags start from their defaults, not from the edge being
// split.
SKAVOLoopEdge Piece(const SKAVOLoopEdge& k, const CKAVOPosition& b, const CKAVOPosition& e) {
    SKAVOLoopEdge piece;
    piece.m_source = k.m_source;
    piece.m_segment = CKAVOLineSegment(b, e);
    return piece;
}

// Replaces edge k by up to two pieces that meet at p itself, not at its foot on the edge, so the
// pieces bend slightly towards p. They are appended and edge k stays in place as invalid, which
// keeps the indices of the running loops right. Callers pass points at least kSnap from both ends,
// so a piece is left out just when that distance is exactly kSnap.
void Split(Edges& edges, std::size_t k, const CKAVOPosition& p) {
    // A copy, because push_back may move the vector's elements while the ends are still needed.
    const SKAVOLoopEdge edge = edges[k];
    if (p.DistToPt(B(edge)) > kSnap) {
        edges.push_back(Piece(edge, B(edge), p));
    }
    if (E(edge).DistToPt(p) > kSnap) {
        edges.push_back(Piece(edge, p, E(edge)));
    }
    edges[k].m_valid = false;
}

// Each edge in turn offers its two ends to the others. The size is read again on each round, so
// pieces appended by a split later take their own turn. Results depend on the order of the edges:
// an earlier edge attracts the ends of later ones, not the reverse.
void SplitEdgesAtEndPoints(Edges& edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Edges shorter than 10 do not move or split others, though they can still be moved or
        // split themselves. The negated comparison also skips an edge whose length is not a
        // number.
        if (!edges[i].m_valid || !(B(edges[i]).DistToPt(E(edges[i])) >= 10.0)) {
            continue;
        }
        // Copied because Split can reallocate the vector while these points are in use.
        const CKAVOPosition ends[2] = {B(edges[i]), E(edges[i])};
        for (const CKAVOPosition& p : ends) {
            // Earlier edges have had their turn, so their ends stay where they are; they can still
            // be split, but not snapped.
            for (std::size_t k = 0; k < i; ++k) {
                if (edges[k].m_valid && p.DistToPt(B(edges[k])) >= kSnap &&
                    p.DistToPt(E(edges[k])) >= kSnap &&
                    SegDist(p, B(edges[k]), E(edges[k])) < kSnap) {
                    Split(edges, k, p);
                }
            }
            // The bound is read again here too, so pieces just cut at p are visited in the same
            // loop. They already end at p and are left alone by the branches for coinciding ends.
            for (std::size_t k = i + 1; k < edges.size(); ++k) {
                if (!edges[k].m_valid) {
                    continue;
                }
                const double db = B(edges[k]).DistToPt(p);
                const double de = E(edges[k]).DistToPt(p);
                // The empty branches matter: an end already on p stops the chain, so the edge's
                // other end is not pulled to the same point and the edge is not split. The begin
                // is tested first, so when both ends are within reach just the begin moves.
                if (db < 3e-06) {
                } else if (db < kSnap) {
                    edges[k].m_segment.SetBeginPoint(p);
                } else if (de < 3e-06) {
                } else if (de < kSnap) {
                    edges[k].m_segment.SetEndPoint(p);
                } else if (SegDist(p, B(edges[k]), E(edges[k])) < kSnap) {
                    Split(edges, k, p);
                }
            }
        }
    }
}

// The earliest edge of a set survives. Being a duplicate does not carry over from one edge to the
// next: with three parallel edges at offsets 0, 5 and 10, the second falls to the first, and the
// third stays because it is 10 from the first and the second no longer takes part.
void RemoveDuplicateEdges(Edges& edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].m_valid) {
            continue;
        }
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            if (!edges[j].m_valid) {
                continue;
            }
            const SKAVOLoopEdge& a = edges[i];
            const SKAVOLoopEdge& b = edges[j];
            // Tests the same direction, then the opposite one. For (0,0) to (100,0) against
            // (101,3) to (2,-1) the crossed distances are about 2.2 and 3.2, both below kSnap.
            if ((B(b).DistToPt(B(a)) < kSnap && E(b).DistToPt(E(a)) < kSnap) ||
                (E(b).DistToPt(B(a)) < kSnap && B(b).DistToPt(E(a)) < kSnap)) {
                edges[j].m_valid = false;
            }
        }
    }
}

// Returns the indices of the edges that touch p, in list order. An edge with the same begin and
// end as one already taken is left out, so a node's count is not raised by copies; a copy running
// the other way does count.
std::vector<std::size_t> CollectAt(const Edges& list, const CKAVOPosition& p) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SKAVOLoopEdge& e = list[i];
        if (!(B(e).DistToPt(p) < kTouch || E(e).DistToPt(p) < kTouch)) {
            continue;
        }
        const bool shadowed = std::any_of(out.begin(), out.end(), [&](std::size_t k) {
            return B(list[k]).DistToPt(B(e)) < kTouch && E(list[k]).DistToPt(E(e)) < kTouch;
        });
        if (!shadowed) {
            out.push_back(i);
        }
    }
    return out;
}

// Matches by position and direction, not by source, and returns the first hit or -1. Edges of
// different curves with the same ends are therefore one and the same here.
int FindSame(const Edges& list, const SKAVOLoopEdge& e) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (B(list[i]).DistToPt(B(e)) < kTouch && E(list[i]).DistToPt(E(e)) < kTouch) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Depth first: each new edge is added and followed to its other end before the next one at this
// node is looked at. The order of the group, which the comparison with the finder checks, comes
// from this.
void Collect(const Edges& edges, Edges& group, const CKAVOPosition& seed) {
    for (const std::size_t t : CollectAt(edges, seed)) {
        // The group doubles as the visited list. It is asked again for each edge because the
        // recursion may have reached that edge from its other side meanwhile; this is also what
        // ends the recursion on a closed ring.
        if (FindSame(group, edges[t]) >= 0) {
            continue;
        }
        group.push_back(edges[t]);
        Collect(edges, group, seed.DistToPt(B(edges[t])) < kTouch ? E(edges[t]) : B(edges[t]));
    }
}

// Works on its own copy, since each finished group is taken out of the list. The first edge
// touches its own end, so a group has at least that edge and the loop comes to an end.
std::vector<Edges> Group(Edges edges) {
    std::vector<Edges> groups;
    while (!edges.empty()) {
        Edges group;
        Collect(edges, group, E(edges[0]));
        for (const SKAVOLoopEdge& g : group) {
            // Looked up by its ends, not by a stored index, because every erase shifts the edges
            // behind it.
            edges.erase(edges.begin() + FindSame(edges, g));
        }
        groups.push_back(group);
    }
    return groups;
}

// An edge is counted at its own ends too, so fewer than two means that nothing else meets it
// there. Removing one can leave its neighbour dangling, hence the passes until one removes
// nothing. A chain is eaten from its free end, and a group of a single edge ends up empty.
void Prune(Edges& group) {
    bool any = true;
    while (any) {
        any = false;
        // Going down keeps the indices still to come valid after an erase.
        for (std::size_t k = group.size(); k-- > 0;) {
            if (CollectAt(group, B(group[k])).size() < 2 ||
                CollectAt(group, E(group[k])).size() < 2) {
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(k));
                any = true;
            }
        }
    }
}

// The walks, each step scanning the whole group.
const CKAVOPosition* FarEnd(const SKAVOLoopEdge& e, const CKAVOPosition& p) {
    if (B(e).DistToPt(p) < kTouch) {
        return &E(e);
    }
    if (E(e).DistToPt(p) < kTouch) {
        return &B(e);
    }
    return nullptr;
}

// Drops the height, so turns are judged in plan.
CKAVOVector Plan2(const CKAVOPosition& a, const CKAVOPosition& b) {
    return CKAVOVector(b.GetX() - a.GetX(), b.GetY() - a.GetY(), 0.0);
}

// Chooses the next edge at cur by the angle from the way back to each way out, about +z. Left
// takes the largest angle, right the smallest. Arriving at the origin along +x, the way back is
// -x; with angles counted counter-clockwise, leaving along +y is at 270 degrees and along -y at
// 90, so left takes +y and right takes -y. On a tie the earlier candidate stays.
bool Next(const Edges& g, const CKAVOPosition& cur, const SKAVOLoopEdge& prev, bool left,
          std::size_t& next, CKAVOPosition& nextPt) {
    const std::vector<std::size_t> cands = CollectAt(g, cur);
    const CKAVOPosition* prevFar = FarEnd(prev, cur);
    if (cands.empty() || prevFar == nullptr) {
        return false;
    }
    const CKAVOVector back = Plan2(cur, *prevFar);
    double best = left ? 0.0 : 6.283185307179586;
    bool found = false;
    for (const std::size_t c : cands) {
        const CKAVOPosition* far = FarEnd(g[c], cur);
        // The pointer is not null here: CollectAt picked the candidate with the same tolerance
        // around the same point.
        const CKAVOVector d = Plan2(cur, *far);
        // Leaves out the edge just walked. At an angle of 0 it would otherwise win the right-hand
        // choice and send the walk straight back.
        if (back.IsEqual(d, 1e-6)) {
            continue;
        }
        const double a = back.GetRotateAngle(d, CKAVOVector(0, 0, 1));
        if (left ? a > best : a < best) {
            best = a;
            next = c;
            nextPt = *far;
            found = true;
        }
    }
    return found;
}

// p is the point the walk arrives at. Arriving at the begin means the edge was walked from its
// end, so the copy is marked reversed; the edge in the group stays unchanged.
SKAVOLoopEdge Walked(const SKAVOLoopEdge& e, const CKAVOPosition& p) {
    SKAVOLoopEdge copy = e;
    copy.m_reversed = p.DistToPt(B(e)) < kSnap;
    return copy;
}

// Starts at the leftmost node, which is sure to lie on the outline, and keeps to the leftmost
// turn. For the square (0,0) to (100,100) it starts along the edge up to (0,100), then passes
// (100,100), (100,0) and (0,0), and closes on returning to (0,100) over the starting edge.
void TraceOuter(const Edges& g, std::vector<SKAVOLoopRecord>& records) {
    const CKAVOPosition* leftmost = nullptr;
    for (const SKAVOLoopEdge& e : g) {
        const CKAVOPosition& p = B(e).GetX() < E(e).GetX() ? B(e) : E(e);
        if (leftmost == nullptr || p.GetX() < leftmost->GetX()) {
            leftmost = &p;
        }
    }
    const std::vector<std::size_t> cands = CollectAt(g, *leftmost);
    if (cands.size() < 2) {
        return;
    }
    double best = 0.0;
    int start = -1;
    CKAVOPosition startPt;
    for (const std::size_t c : cands) {
        const CKAVOPosition& far = B(g[c]).DistToPt(*leftmost) < kTouch ? E(g[c]) : B(g[c]);
        const double a =
            CKAVOVector(-1, 0, 0).GetRotateAngle(Plan2(*leftmost, far), CKAVOVector(0, 0, 1));
        if (a > best) {
            best = a;
            start = static_cast<int>(c);
            startPt = far;
        }
    }
    // Without a starting edge the group adds no record.
    if (start < 0) {
        return;
    }
    SKAVOLoopRecord record;
    record.m_polyline = std::make_unique<CKAVOPolyline>();
    record.m_polyline->AddPoint(startPt, 0.0);
    CKAVOPosition cur = startPt;
    SKAVOLoopEdge prev = g[static_cast<std::size_t>(start)];
    // Each edge can be passed once in either direction, which bounds a walk at twice their number.
    // A walk not closed by then leaves no record.
    for (std::size_t step = 0; step < 2 * g.size(); ++step) {
        std::size_t next = 0;
        CKAVOPosition nextPt;
        if (!Next(g, cur, prev, true, next, nextPt)) {
            return;
        }
        record.m_loopEdges.push_back(Walked(g[next], nextPt));
        cur = nextPt;
        prev = g[next];
        // Both conditions are needed. At a node with more than two edges the walk can come through
        // the starting point over another edge, and the outline is not complete then. The closing
        // point is not added again; the closed flag stands for it.
        if (startPt.DistToPt(nextPt) < kTouch &&
            CKAVOCurveLoopBuilder::IsSameEdge(g[static_cast<std::size_t>(start)], g[next])) {
            record.m_polyline->SetClosedFlag(true);
            records.push_back(std::move(record));
            return;
        }
        record.m_polyline->AddPoint(nextPt, 0.0);
    }
}

// Walks the loop on one side of edge start. Each edge has a flag per side, so a loop met again
// from another of its edges is refused at once. Flags set on the way stay set even when the walk
// fails.
bool TraceLoop(Edges& w, std::size_t start, bool right, SKAVOLoopRecord& record) {
    bool& flag = right ? w[start].m_rightTraced : w[start].m_leftTraced;
    if (flag) {
        return false;
    }
    flag = true;
    const SKAVOLoopEdge first = w[start];
    record.m_polyline = std::make_unique<CKAVOPolyline>();
    record.m_polyline->AddPoint(E(first), 0.0);
    CKAVOPosition cur = E(first);
    SKAVOLoopEdge prev = first;
    for (std::size_t step = 0; step < 2 * w.size(); ++step) {
        std::size_t next = 0;
        CKAVOPosition nextPt;
        if (!Next(w, cur, prev, !right, next, nextPt)) {
            return false;
        }
        // Left and right belong to the edge's own direction. When a walk on the right passes an
        // edge from end to begin, its loop lies on that edge's left, so the other flag is set.
        const bool atEnd = E(w[next]).DistToPt(nextPt) < kTouch;
        if (atEnd) {
            (right ? w[next].m_rightTraced : w[next].m_leftTraced) = true;
        } else {
            (right ? w[next].m_leftTraced : w[next].m_rightTraced) = true;
        }
        record.m_loopEdges.push_back(Walked(w[next], nextPt));
        cur = nextPt;
        prev = w[next];
        // The walk sets out from the end of the first edge, so it is complete when it reaches that
        // end again over that same edge.
        if (E(first).DistToPt(nextPt) < kTouch &&
            CKAVOCurveLoopBuilder::IsSameEdge(w[next], first)) {
            record.m_polyline->SetClosedFlag(true);
            return true;
        }
        record.m_polyline->AddPoint(nextPt, 0.0);
    }
    return false;
}

// Collects the loops on both sides of every edge and drops the one with the largest area, which is
// the outline seen from outside. The group is taken by value because the walks write the traced
// flags.
void TraceInner(Edges w, std::vector<SKAVOLoopRecord>& records) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        w[i].m_index = static_cast<int>(i);
        w[i].m_valid = false;
        w[i].m_leftTraced = false;
        w[i].m_rightTraced = false;
    }
    std::vector<SKAVOLoopRecord> found;
    for (std::size_t i = 0; i < w.size(); ++i) {
        for (const bool right : {false, true}) {
            SKAVOLoopRecord record;
            if (TraceLoop(w, i, right, record)) {
                found.push_back(std::move(record));
            }
        }
    }
    std::size_t outside = 0;
    // Below zero, so even a loop without area is accepted as the first candidate. A lone square is
    // found twice, once from each side; one of the two is dropped and the other remains as the
    // room.
    double largest = -1;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const double area = CKAVOCurveLoopBuilder::LoopArea(found[k].m_polyline.get());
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

// The whole search, every step as defined.
std::vector<std::unique_ptr<CKAVOPolyline>> FindLoops(const Plan& plan, bool outer) {
    Edges edges;
    // Building, the removal of short and invalid edges, the area, the edge comparison and the
    // final polyline are shared with the finder, so an error there would not show as a difference.
    // What this search checks independently is splitting, duplicates, grouping, pruning and the
    // walks.
    CKAVOCurveLoopBuilder().BuildEdges(plan.Curves(), edges);
    SplitEdgesAtEndPoints(edges);
    RemoveDuplicateEdges(edges);
    CKAVOCurveLoopBuilder().RemoveShortEdges(edges);
    CKAVOCurveLoopBuilder().RemoveInvalidEdges(edges);
    std::vector<SKAVOLoopRecord> records;
    for (Edges& g : Group(edges)) {
        Prune(g);
        if (g.empty()) {
            continue;
        }
        if (outer) {
            TraceOuter(g, records);
        } else {
            TraceInner(g, records);
        }
    }
    std::vector<std::unique_ptr<CKAVOPolyline>> loops;
    for (const SKAVOLoopRecord& r : records) {
        loops.emplace_back(CKAVOCurveLoopBuilder::MakeLoopPolyline(r));
    }
    return loops;
}

}  // namespace reference

// Coordinates are compared exactly, without a tolerance: both searches do the same arithmetic in
// the same order. Order and validity must agree as well, so the check also works before invalid
// edges are removed.
void ExpectSameEdges(const Edges& got, const Edges& want, const char* step) {
    // The check is fatal for this helper alone; it protects the indexing below, and the calling
    // test goes on.
    ASSERT_EQ(got.size(), want.size()) << step;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].m_source, want[i].m_source) << step << " " << i;
        EXPECT_EQ(got[i].m_valid, want[i].m_valid) << step << " " << i;
        const CKAVOPosition* ends[2][2] = {{&B(got[i]), &E(got[i])}, {&B(want[i]), &E(want[i])}};
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(ends[0][k]->GetX(), ends[1][k]->GetX()) << step << " " << i;
            EXPECT_EQ(ends[0][k]->GetY(), ends[1][k]->GetY()) << step << " " << i;
            EXPECT_EQ(ends[0][k]->GetZ(), ends[1][k]->GetZ()) << step << " " << i;
        }
    }
}

// A plan of rooms on a lattice with walls that stop short, overshoot, run over several rooms,
// come twice or reversed, stray segments and arcs: everything the steps decide between.
Plan RandomPlan(unsigned seed) {
    std::mt19937 rng(seed);
    // The range reaches past the snapping distance of 6 on both sides, so some ends are joined and
    // others stay apart.
    std::uniform_real_distribution<double> jitter(-7.0, 7.0);
    std::uniform_int_distribution<int> pick(0, 99);
    Plan plan;
    const int n = 5;
    const double cell = 100.0;
    // About 60 of 100 coordinates stay exactly on the lattice; the others are displaced.
    const auto j = [&] { return pick(rng) < 60 ? 0.0 : jitter(rng); };
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c < n;) {
            // A wall covers one to three cells, cut off at the border: from c = 4 any span ends at
            // 5. The walls over several cells give the T-junctions with the uprights.
            const int span = 1 + pick(rng) % 3;
            const int to = std::min(n, c + span);
            if (pick(rng) < 85) {
                plan.Line(c * cell + j(), r * cell + j(), to * cell + j(), r * cell + j());
            }
            // Drawn backwards and without jitter, and independently of the wall above, so it can
            // be a reversed duplicate or the sole wall there.
            if (pick(rng) < 10) {
                plan.Line(to * cell, r * cell, c * cell, r * cell);
            }
            c = to;
        }
    }
    for (int c = 0; c <= n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (pick(rng) < 85) {
                plan.Line(c * cell + j(), r * cell + j(), c * cell + j(), (r + 1) * cell + j());
            }
        }
    }
    // Stray segments start at 0 to 495 in x and y, run 20 to 119 to the right and rise or fall by
    // up to 21.
    for (int k = 0; k < 4; ++k) {
        const double x = pick(rng) * 5.0;
        const double y = pick(rng) * 5.0;
        plan.Line(x, y, x + 20 + pick(rng), y + jitter(rng) * 3);
    }
    // The first half circle bulges out of the right border from (500,200) to (500,300), both
    // lattice points. The second stands on the line y = 300 from (250,300) to (150,300), so its
    // ends meet that wall in the middle of cells and have to split it.
    plan.Arc(n * cell, 2.5 * cell, 0.5 * cell, -kPi / 2, kPi / 2);
    plan.Arc(2 * cell, 3 * cell, 0.5 * cell, 0, kPi);
    return plan;
}

}  // namespace

TEST(LoopBuilder, SegmentsAndArcsBecomeEdges) {
    Plan plan;
    plan.Line(0, 0, 10.1, 0)
        .Line(0, 50, 10.2, 50)
        .Null()
        .Arc(0, 0, 100, 0, kPi / 2)
        .Arc(500, 0, 40, 0, kPi / 2);
    const Edges edges = Build(plan);
    // The 10.2 segment, then the 100 arc's 7 chords of about 22.4; the 40 arc has chords of
    // about 8.96 and is dropped whole.
    ASSERT_EQ(edges.size(), 8u);
    // The first segment, 10.1 long, is dropped and the null entry is passed over, so the list
    // starts with the plan's second curve.
    ExpectEdge(edges[0], {0, 50, 0}, {10.2, 50, 0});
    EXPECT_EQ(edges[0].m_source, plan.Curves()[1]);
    // A chord spans 2 * r * sin(angle / 2). A quarter circle in 7 parts gives 12.86 degrees each,
    // so a chord is about 22.4 long.
    const double chord = 2 * 100 * std::sin(kPi / 2 / 7 / 2);
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(edges[i].m_source, plan.Curves()[3]);
        EXPECT_NEAR(B(edges[i]).DistToPt(E(edges[i])), chord, 1e-9);
        EXPECT_NEAR(B(edges[i]).DistToPt(CKAVOPosition(0, 0, 0)), 100, 1e-9);
        EXPECT_TRUE(edges[i].m_valid);
        EXPECT_FALSE(edges[i].m_reversed || edges[i].m_leftTraced || edges[i].m_rightTraced);
    }
    ExpectEdge(edges[1], {100, 0, 0}, {100 * std::cos(kPi / 14), 100 * std::sin(kPi / 14), 0});
    ExpectEdge(edges[7], {100 * std::cos(6 * kPi / 14), 100 * std::sin(6 * kPi / 14), 0},
               {0, 100, 0});

    // Chords keep the arc's height.
    Plan high(3000);
    high.Arc(0, 0, 100, 0, kPi / 2);
    for (const SKAVOLoopEdge& e : Build(high)) {
        EXPECT_EQ(B(e).GetZ(), 3000.0);
        EXPECT_EQ(E(e).GetZ(), 3000.0);
    }

    Plan other;
    other.Line(0, 0, 100, 0).Add(std::make_unique<CKAVOPolyline>());
    Edges none;
    // One unsupported curve refuses the whole plan: the segment before it leaves no edge in the
    // output either.
    EXPECT_FALSE(CKAVOCurveLoopBuilder().BuildEdges(other.Curves(), none));
    EXPECT_TRUE(none.empty());
}

TEST(LoopBuilder, NearEndsJoinAndTJunctionsSplit) {
    // The later segment's end moves onto the earlier one's.
    Plan join;
    // The second segment ends at (100,4), 4 from the first one's end, so that end moves to (100,0)
    // while its begin stays.
    join.Line(0, 0, 100, 0).Line(100, 104, 100, 4);
    Edges edges = Prepared(join);
    ASSERT_EQ(edges.size(), 2u);
    ExpectEdge(edges[1], {100, 104, 0}, {100, 0, 0});

    // An end 2 away from the middle of a long segment splits it there; 7 away splits nothing.
    Plan tee;
    tee.Line(0, 0, 200, 0).Line(100, 52, 100, 2);
    edges = Prepared(tee);
    // The long segment is first marked invalid and its pieces go to the back, so after the
    // clean-up the upright comes first. The pieces meet at (100,2), the upright's own end, and
    // keep the long segment's source.
    ASSERT_EQ(edges.size(), 3u);
    ExpectEdge(edges[0], {100, 52, 0}, {100, 2, 0});
    ExpectEdge(edges[1], {0, 0, 0}, {100, 2, 0});
    ExpectEdge(edges[2], {100, 2, 0}, {200, 0, 0});
    EXPECT_EQ(edges[1].m_source, tee.Curves()[0]);
    Plan apart;
    apart.Line(0, 0, 200, 0).Line(100, 57, 100, 7);
    EXPECT_EQ(Prepared(apart).size(), 2u);

    // A segment given twice, or once reversed, is one edge.
    for (const bool reversed : {false, true}) {
        Plan twice;
        twice.Line(0, 0, 100, 0);
        if (reversed) {
            // Snapping first turns this into (100,0) to (0,0), an exact reversal of the first
            // segment, which the duplicate search then removes.
            twice.Line(101, 3, 2, -1);
        } else {
            twice.Line(1, 1, 99, -2);
        }
        edges = Prepared(twice);
        ASSERT_EQ(edges.size(), 1u);
        EXPECT_EQ(edges[0].m_source, twice.Curves()[0]);
    }
}

TEST(LoopBuilder, GroupsAndPruning) {
    const CKAVOCurveLoopBuilder builder;
    Plan plan;
    plan.Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        .Line(500, 500, 600, 500)
        .Line(100, 100, 150, 150);
    Edges edges = Prepared(plan);
    std::vector<Edges> groups = builder.GroupConnectedEdges(edges);
    // Grouping takes the edges out of the list it is given.
    EXPECT_TRUE(edges.empty());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 5u);
    // Depth first from the first edge's end: back round the square, then the stub at the last
    // corner.
    const int order[] = {0, 3, 2, 1, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(groups[0][i].m_source, plan.Curves()[static_cast<std::size_t>(order[i])]) << i;
    }
    EXPECT_EQ(groups[1].size(), 1u);

    Edges removed;
    builder.PruneDanglingEdges(groups[0], removed);
    ASSERT_EQ(groups[0].size(), 4u);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].m_source, plan.Curves()[5]);
    removed.clear();
    // A lone segment is open at both ends, so pruning leaves its group empty and hands the edge
    // over in removed.
    builder.PruneDanglingEdges(groups[1], removed);
    EXPECT_TRUE(groups[1].empty());
    EXPECT_EQ(removed.size(), 1u);
}

TEST(LoopBuilder, LoopAreaAndSameEdge) {
    CKAVOPolyline square;
    for (const auto& p : std::vector<std::vector<double>>{{0, 0}, {3, 0}, {3, 2}, {0, 2}}) {
        square.AddPoint(p[0], p[1], 0, 0.0);
    }
    EXPECT_EQ(CKAVOCurveLoopBuilder::LoopArea(&square), 0.0);  // open
    square.SetClosedFlag(true);
    EXPECT_DOUBLE_EQ(CKAVOCurveLoopBuilder::LoopArea(&square), 6.0);
    EXPECT_EQ(CKAVOCurveLoopBuilder::LoopArea(nullptr), 0.0);

    Plan plan;
    plan.Line(0, 0, 100, 0).Line(0, 0, 100, 0);
    const Edges edges = Build(plan);
    SKAVOLoopEdge near = edges[0];
    // Both ends are moved by exactly 1, which still counts as the same edge; 1.01 at the begin no
    // longer does. The copy keeps its source, without which the match would fail, as the last
    // check shows.
    near.m_segment = CKAVOLineSegment(CKAVOPosition(1, 0, 0), CKAVOPosition(100, 1, 0));
    EXPECT_TRUE(CKAVOCurveLoopBuilder::IsSameEdge(edges[0], near));
    near.m_segment.SetBeginPoint(CKAVOPosition(1.01, 0, 0));
    EXPECT_FALSE(CKAVOCurveLoopBuilder::IsSameEdge(edges[0], near));
    EXPECT_FALSE(CKAVOCurveLoopBuilder::IsSameEdge(edges[0], edges[1]));  // another source
}

TEST(LoopBuilder, StepsMatchThePairwiseSearchOnRandomPlans) {
    const CKAVOCurveLoopBuilder builder;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Plan plan = RandomPlan(seed);
        Edges fast = Build(plan);
        // Both searches start from the same edges, and each later step works on its own side's
        // result, so the first step named in a failure is where they part.
        Edges slow = fast;
        builder.SplitEdgesAtEndPoints(fast);
        reference::SplitEdgesAtEndPoints(slow);
        ExpectSameEdges(fast, slow, "split");
        builder.RemoveDuplicateEdges(fast);
        reference::RemoveDuplicateEdges(slow);
        ExpectSameEdges(fast, slow, "duplicates");
        builder.RemoveShortEdges(fast);
        builder.RemoveInvalidEdges(fast);
        builder.RemoveShortEdges(slow);
        builder.RemoveInvalidEdges(slow);
        std::vector<Edges> fastGroups = builder.GroupConnectedEdges(fast);
        std::vector<Edges> slowGroups = reference::Group(slow);
        // Fatal, because the loop below indexes both lists with the same number.
        ASSERT_EQ(fastGroups.size(), slowGroups.size());
        for (std::size_t g = 0; g < fastGroups.size(); ++g) {
            ExpectSameEdges(fastGroups[g], slowGroups[g], "group");
            Edges removed;
            builder.PruneDanglingEdges(fastGroups[g], removed);
            reference::Prune(slowGroups[g]);
            ExpectSameEdges(fastGroups[g], slowGroups[g], "prune");
        }
    }
}

TEST(LoopBuilder, LoopsMatchTheStepByStepSearchOnRandomPlans) {
    // Counts the loops compared, inner ones in the first entry and outer ones in the second.
    std::size_t loops[2] = {0, 0};
    std::size_t arcs = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Plan plan = RandomPlan(seed);
        for (const bool outer : {true, false}) {
            const Found fast = loop_test::FindLoops(plan, outer);
            const std::vector<std::unique_ptr<CKAVOPolyline>> slow =
                reference::FindLoops(plan, outer);
            ASSERT_TRUE(fast.ok);
            ASSERT_EQ(fast.loops.size(), slow.size()) << outer;
            loops[outer ? 1 : 0] += slow.size();
            for (std::size_t k = 0; k < slow.size(); ++k) {
                const std::vector<CKAVOPosition>& a = fast.loops[k]->GetPoints();
                const std::vector<CKAVOPosition>& b = slow[k]->GetPoints();
                ASSERT_EQ(a.size(), b.size()) << outer << " " << k;
                for (std::size_t i = 0; i < a.size(); ++i) {
                    // Exact again: a loop must have the same points, in the same order and from
                    // the same starting point.
                    EXPECT_EQ(a[i].GetX(), b[i].GetX()) << outer << " " << k << " " << i;
                    EXPECT_EQ(a[i].GetY(), b[i].GetY()) << outer << " " << k << " " << i;
                }
                EXPECT_EQ(fast.loops[k]->GetBulges(), slow[k]->GetBulges()) << outer << " " << k;
                // Counts loops with at least one bulge, not the arcs in them.
                arcs += slow[k]->HasBulges() ? 1 : 0;
            }
        }
    }
    // The plans are rich enough to decide something.
    EXPECT_GT(loops[0], 200u);
    // Two empty results would also agree, so the totals over all 40 plans have to show that loops
    // of both kinds, and loops with arcs, were really compared.
    EXPECT_GT(loops[1], 20u);
    EXPECT_GT(arcs, 20u);
}
