// The closed-loop finder behind CKAVOPolyAlgorithm::GetClosedPolyline (not exported): line
// segments and bound arcs of a plan become a network of straight edges (arcs broken into chords,
// near ends joined, T-junctions split, duplicates, slivers and dangling edges removed), whose
// connected groups are walked for their outer contours or for the faces they enclose; each loop
// is turned back into a closed polyline with its arcs as bulge spans.
//
// Every step visits its candidates in the order of the edge lists, so whenever two edges would
// qualify the first one wins; spatial indices only narrow down the candidates. The edges keep
// the plan's own z; directions and turning angles are taken in the XY plane about +Z.
#ifndef KAVO_CURVE_LOOP_BUILDER_H
#define KAVO_CURVE_LOOP_BUILDER_H

#include <memory>
#include <vector>

#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPosition.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOCurve;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

// The finder's fixed tolerances, in the host's units (millimetres).
namespace LoopTolerance {
// Input segments and arc chords must be longer than this.
constexpr double kMinInput = 10.1;
// Chord points per radian of arc sweep (one chord per 15 degrees), plus 2.
constexpr double kChordsPerRadian = 12.0 / 3.14159265358979323846;
// Edges shorter than this neither split nor snap others.
constexpr double kMinSplitter = 10.0;
// Snapping, T-junction and duplicate radius; radius of a walked edge's reversal.
constexpr double kSnap = 6.0;
// End points this close count as joined already.
constexpr double kJoined = 3e-06;
// Shortest edge kept; touching radius of grouping and walking; closing radius of a walk.
constexpr double kTouch = 0.1 * 3.0;
// End-point tolerance of the same-edge test; joining gap of rebuilt loops.
constexpr double kSame = 1.0;
}  // namespace LoopTolerance

// One straight edge of the network.
struct SKAVOLoopEdge {
    // The input curve the edge comes from (not owned); chords and pieces keep their curve.
    const GeometryPrimitiveResource::CKAVOCurve* m_source = nullptr;
    GeometryPrimitiveResource::CKAVOLineSegment m_segment;
    bool m_valid = true;
    // A walked copy traversed from end to begin.
    bool m_reversed = false;
    // The faces on the edge's left and right (seen from +Z along begin to end) were traced.
    bool m_leftTraced = false;
    bool m_rightTraced = false;
    // The edge's position in its group's working list.
    int m_index = 0;
};

// One loop found: the walked polyline (null when the walk did not close) and copies of the
// edges in the order walked.
struct SKAVOLoopRecord {
    std::unique_ptr<GeometryPrimitiveResource::CKAVOPolyline> m_polyline;
    std::vector<SKAVOLoopEdge> m_loopEdges;
};

class CKAVOCurveLoopBuilder {
  public:
    using Edges = std::vector<SKAVOLoopEdge>;
    using Curves = std::vector<GeometryPrimitiveResource::CKAVOCurve*>;
    using Polylines = std::vector<GeometryPrimitiveResource::CKAVOPolyline*>;

    // The whole search: false (loops untouched) when a curve is neither a line segment nor a
    // bound arc. Otherwise loops is emptied (its pointers dropped, not deleted) and gets one new
    // closed polyline per loop, owned by the caller; true also when no loop was found.
    bool FindLoops(const Curves& curves, bool outerMode, Polylines& loops) const;

    // Edges from the curves in input order; null curves are skipped. False when a curve is
    // neither a line segment nor a bound arc. Segments not longer than 10.1 and arcs with a
    // chord not longer than 10.1 give nothing; so do curves with coordinates that are not finite.
    bool BuildEdges(const Curves& curves, Edges& edges) const;
    // Snaps end points within 6.0 of an end point of a longer-than-10 edge onto it and splits
    // edges passing within 6.0 of it.
    void SplitEdgesAtEndPoints(Edges& edges) const;
    // Clears m_valid of every later edge whose ends lie within 6.0 of an earlier one's (either
    // way round).
    void RemoveDuplicateEdges(Edges& edges) const;
    void RemoveShortEdges(Edges& edges) const;
    void RemoveInvalidEdges(Edges& edges) const;
    // The connected groups of the prepared edges (ends within 0.3), in the order of their first
    // edges, each in depth-first discovery order; edges is emptied.
    std::vector<Edges> GroupConnectedEdges(Edges& edges) const;
    // Removes from the group, keeping the order of the rest, every edge that is left with an end
    // touching no other edge, until none is; the removed edges are appended to removed.
    void PruneDanglingEdges(Edges& group, Edges& removed) const;

    // At most one loop per group: its outer contour, walked clockwise.
    void TraceOuterLoops(Edges& edges, std::vector<SKAVOLoopRecord>& records) const;
    // The faces of every group but the largest, which is the group's outer boundary.
    void TraceInnerLoops(Edges& edges, std::vector<SKAVOLoopRecord>& records) const;

    // The shoelace area of the loop's points in XY (bulges ignored); 0 for a null or open
    // polyline or one of 2 points or fewer.
    static double LoopArea(const GeometryPrimitiveResource::CKAVOPolyline* loop);
    // A new closed polyline for the record (caller owns), null without a walked polyline: the
    // walked points, or, when arcs took part, the walked curves joined again with their arcs as
    // bulge spans.
    static GeometryPrimitiveResource::CKAVOPolyline* MakeLoopPolyline(
        const SKAVOLoopRecord& record);

    // Same source and both ends within 1.0.
    static bool IsSameEdge(const SKAVOLoopEdge& a, const SKAVOLoopEdge& b);

  private:
    class Group;

    void Prepare(Edges& edges) const;
    bool ChooseStartEdge(const Group& group, SKAVOLoopEdge& startEdge,
                         GeometryPrimitiveResource::CKAVOPosition& startPt) const;
    bool NextEdge(const Group& group, const GeometryPrimitiveResource::CKAVOPosition& cur,
                  const SKAVOLoopEdge& prev, bool left, int& next,
                  GeometryPrimitiveResource::CKAVOPosition& nextPt) const;
    bool NextEdgeLeft(const Group& group, const GeometryPrimitiveResource::CKAVOPosition& cur,
                      const SKAVOLoopEdge& prev, int& next,
                      GeometryPrimitiveResource::CKAVOPosition& nextPt) const;
    bool NextEdgeRight(const Group& group, const GeometryPrimitiveResource::CKAVOPosition& cur,
                       const SKAVOLoopEdge& prev, int& next,
                       GeometryPrimitiveResource::CKAVOPosition& nextPt) const;
    void TraceLoop(Group& w, int start, bool rightSide, SKAVOLoopRecord& record) const;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
