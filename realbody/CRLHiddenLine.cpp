// The hidden-line operation: batches of face bodies, then one pass over the faces that show.
#include "realbody/CRLHiddenLine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unordered_set>
#include <utility>

#include "KAVOGeoModelConfig.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "kernel/api_hidden_line.h"
#include "kernel/api_topology.h"
#include "kernel/tolerance.h"
#include "primitives/KernelValues.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::ToSpa;

namespace {

// Owner links from an edge to its body: coedge, loop, face, shell, lump, body.
constexpr int kOwnerLinks = 6;

// The indices are used unchecked, so the face must come from SplitFacesIntoBatches, which has
// tested them against the same points.
std::vector<CKAVOPosition> FacePoints(const std::vector<CKAVOPosition>& points,
                                      const CRLHiddenLine::Face& face) {
    std::vector<CKAVOPosition> out;
    out.reserve(face.size());
    for (int i : face) {
        out.push_back(points[static_cast<std::size_t>(i)]);
    }
    return out;
}

void DeleteSegments(ENTITY_LIST& segments) {
    api_del_entity_list(segments);
}

// A key of a view-plane segment that is the same for both directions, on a grid of the point
// tolerance; false when a coordinate is too large for the grid.
bool SegmentKey(const CKAVOPosition& a, const CKAVOPosition& b, std::array<long long, 4>& key) {
    // The floor keeps the division below defined when the configured tolerance is zero.
    const double q = std::max(CKAVOGeoModelConfig::getabs(), 1e-12);
    const double v[4] = {a.GetX() / q, a.GetY() / q, b.GetX() / q, b.GetY() / q};
    for (double c : v) {
        // 9e18 lies just under the largest long long, so llround cannot overflow. The negated test
        // also refuses NaN.
        if (!(std::fabs(c) < 9e18)) {
            return false;
        }
    }
    std::array<long long, 4> k = {std::llround(v[0]), std::llround(v[1]), std::llround(v[2]),
                                  std::llround(v[3])};
    // The smaller end goes first. On a grid of 0.001, the segment (2, 0) to (1, 5) rounds to 2000,
    // 0, 1000, 5000 and is swapped to 1000, 5000, 2000, 0, the key its reverse gets directly.
    if (std::make_pair(k[2], k[3]) < std::make_pair(k[0], k[1])) {
        k = {k[2], k[3], k[0], k[1]};
    }
    key = k;
    return true;
}

}  // namespace

bool CRLHiddenLine::IsFaceClockWise(const std::vector<CKAVOPosition>& points, const Face& face) {
    CKAVOPolyline polyline;
    for (int i : face) {
        polyline.AddPoint(points[static_cast<std::size_t>(i)], 0.0);
    }
    polyline.SetClosedFlag(true);
    return ALGORITHM::CKAVOPolyAlgorithm::IsClockWise(polyline);
}

bool CRLHiddenLine::SplitFacesIntoBatches(const CKAVOShell& shell, std::vector<Batch>& batches) {
    batches.clear();
    const std::vector<int>& stream = shell.GetFacesIndex();
    const std::vector<CKAVOPosition>& points = shell.GetPoints();
    std::vector<Batch> made;
    Batch current;
    std::size_t p = 0;
    // A record starts before the stream's last element; a lone last count holds no face.
    while (p + 1 < stream.size()) {
        // The absolute value of INT_MIN does not fit an int, so it is refused before abs is
        // called.
        if (stream[p] == INT_MIN) {
            return false;
        }
        // The sign of a count is ignored. The stream 3, 0, 1, 2, -3, 2, 1, 3 holds two faces of
        // three points, starting at positions 0 and 4.
        const auto n = static_cast<std::size_t>(std::abs(stream[p]));
        // The loop condition keeps p + 1 below the size, so this subtraction cannot wrap.
        if (n > stream.size() - p - 1) {
            return false;
        }
        Face face(stream.begin() + static_cast<std::ptrdiff_t>(p + 1),
                  stream.begin() + static_cast<std::ptrdiff_t>(p + 1 + n));
        for (int i : face) {
            if (i < 0 || static_cast<std::size_t>(i) >= points.size()) {
                return false;
            }
        }
        if (IsFaceClockWise(points, face)) {
            std::reverse(face.begin(), face.end());
        }
        current.push_back(std::move(face));
        // A shell of 8000 faces gives batches of 3200, 3200 and 1600, the last one added after the
        // loop.
        if (current.size() == kBatchFaces) {
            made.push_back(std::move(current));
            current.clear();
        }
        p += n + 1;
    }
    if (!current.empty()) {
        made.push_back(std::move(current));
    }
    // The result is handed over only once the whole stream has been read, so a malformed record
    // near the end leaves no partial batches.
    batches = std::move(made);
    return true;
}

void CRLHiddenLine::MakeFaceBodies(const std::vector<CKAVOPosition>& points, const Batch& batch,
                                   std::vector<BODY*>& bodies) {
    // Faces that make no sheet are skipped, so a position in bodies need not match a position in
    // the batch.
    for (const Face& face : batch) {
        BODY* sheet = CRLAcisTool::CreateWireByPoints(FacePoints(points, face), true);
        if (!sheet) {
            continue;
        }
        if (!CRLAcisTool::CoverWire(sheet, nullptr)) {
            CRLAcisTool::DeleteEntity(sheet);
            continue;
        }
        bodies.push_back(sheet);
    }
}

bool CRLHiddenLine::ComputeSegments(const std::vector<BODY*>& bodies, const CKAVOPosition& eye,
                                    const CKAVOPosition& target, ENTITY_LIST& segments) {
    ENTITY_LIST listed;
    for (BODY* b : bodies) {
        listed.add(b);
    }
    ENTITY_LIST found;
    // Occlusion works on the segments the first call found, so it runs only after that call
    // succeeds. Whatever was found before an error is deleted here, and the caller's list stays as
    // it was.
    if (!api_ihl_compute(listed, 0, ToSpa(eye), ToSpa(target), 0, 0, 0, 1, 0, found).ok() ||
        !api_ihl_occlusion(found, SPAresfit).ok()) {
        DeleteSegments(found);
        return false;
    }
    segments.add(found);
    return true;
}

BODY* CRLHiddenLine::SegmentBody(const ENTITY* segment) {
    const auto* s = dynamic_cast<const IHL_SEGMENT*>(segment);
    ENTITY* e = s ? s->edge() : nullptr;
    // An edge reaches its body in exactly six owner steps. The climb stops early at a missing
    // owner, and the type test below rejects a chain that ends at another kind of entity.
    for (int i = 0; e && i < kOwnerLinks; ++i) {
        e = e->owner();
    }
    return is_BODY(e) ? static_cast<BODY*>(e) : nullptr;
}

void CRLHiddenLine::ComputeBatchSegments(const std::vector<CKAVOPosition>& points,
                                         const Batch& batch, const CKAVOPosition& eye,
                                         const CKAVOPosition& target, std::vector<BODY*>& kept) {
    std::vector<BODY*> bodies;
    MakeFaceBodies(points, batch, bodies);
    if (bodies.empty()) {
        return;
    }
    // A body may own many segments, so a set records it once. After a kernel error the set stays
    // empty, and the loop at the end deletes the whole batch.
    std::unordered_set<const BODY*> owning;
    ENTITY_LIST segments;
    if (ComputeSegments(bodies, eye, target, segments)) {
        for (int i = 0; i < segments.count(); ++i) {
            if (const BODY* b = SegmentBody(segments[i])) {
                owning.insert(b);
            }
        }
    }
    // The owners have been read by now. The segments refer to edges of the bodies, so they go
    // before any body is deleted.
    DeleteSegments(segments);
    for (BODY* b : bodies) {
        // A face hidden whole by its own batch stays hidden when more faces join, so it can be
        // dropped for good. One that shows here may still be covered by a face of another batch,
        // which the final pass decides. Ownership of the kept bodies passes to the caller's list.
        if (owning.count(b)) {
            kept.push_back(b);
        } else {
            CRLAcisTool::DeleteEntity(b);
        }
    }
}

void CRLHiddenLine::CollectLineSegments(const std::vector<BODY*>& kept, const CKAVOPosition& eye,
                                        const CKAVOPosition& target,
                                        std::list<CKAVOLineSegment>& lines) {
    if (kept.empty()) {
        return;
    }
    ENTITY_LIST segments;
    if (!ComputeSegments(kept, eye, target, segments)) {
        return;
    }
    std::list<CKAVOLineSegment> found;
    std::set<std::array<long long, 4>> drawn;
    for (int i = 0; i < segments.count(); ++i) {
        const auto* s = dynamic_cast<const IHL_SEGMENT*>(segments[i]);
        if (!s) {
            continue;
        }
        // The segment ends are already in view-plane coordinates, so only x and y are carried
        // over.
        const CKAVOPosition a(s->start_pt().x(), s->start_pt().y(), 0.0);
        const CKAVOPosition b(s->end_pt().x(), s->end_pt().y(), 0.0);
        std::array<long long, 4> key{};
        // An edge shared by two faces arrives once for each, possibly reversed, and the second
        // insert fails. A segment too large for a key is added without this test.
        if (SegmentKey(a, b, key) && !drawn.insert(key).second) {
            continue;
        }
        found.emplace_back(a, b);
    }
    DeleteSegments(segments);
    // Splicing appends the new lines and leaves those already in the caller's list in place.
    lines.splice(lines.end(), found);
}

void CRLHiddenLine::ComputeHiddenLines(const CKAVOShell& shell, const CKAVOPosition& eye,
                                       const CKAVOPosition& target,
                                       std::list<CKAVOLineSegment>& lines) {
    std::vector<Batch> batches;
    if (!SplitFacesIntoBatches(shell, batches)) {
        // A malformed stream leaves lines unchanged.
        return;
    }
    std::vector<BODY*> kept;
    for (const Batch& batch : batches) {
        ComputeBatchSegments(shell.GetPoints(), batch, eye, target, kept);
    }
    CollectLineSegments(kept, eye, target, lines);
    // The kept bodies must live until the final pass has run, since it computes from their edges.
    // They are deleted whether or not that pass succeeded.
    for (BODY* b : kept) {
        CRLAcisTool::DeleteEntity(b);
    }
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
