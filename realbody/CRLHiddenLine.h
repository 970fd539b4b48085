// The hidden-line operation of the director: every face of the shell becomes a planar sheet
// body; the faces go to the kernel in batches of at most 3200 to drop those that are hidden
// whole, and one final pass over the faces that kept a visible segment, with the occlusion over
// all of them together, gives the view.
#ifndef KAVO_REALBODY_CRL_HIDDEN_LINE_H
#define KAVO_REALBODY_CRL_HIDDEN_LINE_H

#include <cstddef>
#include <list>
#include <vector>

#include "IHiddenLineOper.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"

namespace KAVO {
namespace GeometryBodyResource {

class CRLHiddenLine : public IHiddenLineOper {
  public:
    using CKAVOPosition = GeometryPrimitiveResource::CKAVOPosition;
    using CKAVOLineSegment = GeometryPrimitiveResource::CKAVOLineSegment;
    using CKAVOShell = GeometryModelResource::CKAVOShell;
    // One face: indices into the shell's points, counter-clockwise in XY.
    using Face = std::vector<int>;
    using Batch = std::vector<Face>;

    static constexpr std::size_t kBatchFaces = 3200;

    CRLHiddenLine() = default;
    CRLHiddenLine(const CRLHiddenLine&) = delete;
    CRLHiddenLine& operator=(const CRLHiddenLine&) = delete;
    virtual ~CRLHiddenLine() = default;

    void ComputeHiddenLines(const CKAVOShell& shell, const CKAVOPosition& eye,
                            const CKAVOPosition& target,
                            std::list<CKAVOLineSegment>& lines) override;

    // The faces of the shell's stream in batches of at most kBatchFaces, the last one partly
    // filled; a face that is clockwise in XY (or of zero signed area) has its order reversed.
    // False, with batches empty, for a malformed stream (an index outside the points, a count
    // running past the end, a count of INT_MIN).
    static bool SplitFacesIntoBatches(const CKAVOShell& shell, std::vector<Batch>& batches);
    // True when the closed polygon of the face's points is clockwise in XY or has no area.
    static bool IsFaceClockWise(const std::vector<CKAVOPosition>& points, const Face& face);
    // Appends one planar sheet body per face that can be covered, in face order.
    static void MakeFaceBodies(const std::vector<CKAVOPosition>& points, const Batch& batch,
                               std::vector<BODY*>& bodies);
    // The visible segments of the bodies' edges, every body hiding with the others: the
    // kernel's hidden-line computation and its occlusion step. False, with nothing appended, on
    // a kernel error.
    static bool ComputeSegments(const std::vector<BODY*>& bodies, const CKAVOPosition& eye,
                                const CKAVOPosition& target, ENTITY_LIST& segments);
    // Makes the batch's face bodies and appends those that own a visible segment to kept; the
    // others and every segment are deleted. A kernel error keeps nothing of the batch.
    static void ComputeBatchSegments(const std::vector<CKAVOPosition>& points, const Batch& batch,
                                     const CKAVOPosition& eye, const CKAVOPosition& target,
                                     std::vector<BODY*>& kept);
    // The final pass over the kept bodies of every batch together: their visible segments as
    // line segments at z = 0, an edge shared by several faces once, appended to lines. A kernel
    // error appends nothing. The bodies are not deleted.
    static void CollectLineSegments(const std::vector<BODY*>& kept, const CKAVOPosition& eye,
                                    const CKAVOPosition& target,
                                    std::list<CKAVOLineSegment>& lines);
    // The body a kernel segment was computed from (the end of its edge's owner chain: coedge,
    // loop, face, shell, lump, body), or null.
    static BODY* SegmentBody(const ENTITY* segment);
};

}  // namespace GeometryBodyResource
}  // namespace KAVO

#endif
