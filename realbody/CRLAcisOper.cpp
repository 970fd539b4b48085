/*
 * Saves bodies to a binary file, a text file or a memory block, restores them as new handles, and
 * clips segments and curves by a body or a plane. Binary data passes through a memory bridge that
 * the kernel writes or reads, while text saves and loads hand the kernel a C stream. Segment
 * clipping relies on ray hits and midpoint tests. Curve splitting builds a wire body, cuts or
 * intersects it and its clone in place, and reads curves back from what remains. The class holds
 * no data, but the header settings live in the kernel and are set before each save.
 */
#include "realbody/CRLAcisOper.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOVectorFunctions.h"
#include "kernel/api_query.h"
#include "kernel/api_save_restore.h"
#include "kernel/api_topology.h"
#include "platform/file_handle.h"
#include "platform/local_time.h"
#include "platform/replacing_file.h"
#include "primitives/KernelValues.h"
#include "realbody/CQURLBody.h"
#include "realbody/CRLAcisTool.h"
#include "realbody/CRLModelFileBridge.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::ToSpa;
using GeometryPrimitiveResource::ToSpaUnit;

namespace {

// The binary save data of the list in a new[] block; false, outputs untouched, on any failure.
bool SaveListToBlock(const ENTITY_LIST& list, char*& data, int& length) {
    CRLModelFileBridge bridge;
    CRLAcisTool::SetFileInfo();
    const outcome r = api_save_entity_list_file(bridge, list);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    // A successful kernel call is not enough: the bridge must also have gathered the written data
    // into one non-empty block before its length and pointer mean anything.
    if (!bridge.CopyWrittenToBuffer() || bridge.FlatLength() <= 0 || !bridge.FlatBuffer()) {
        return false;
    }
    length = bridge.FlatLength();
    // Ownership leaves the bridge here. SaveToBinaryFile puts the block in a unique_ptr, while
    // SaveToBuffer passes it on to its own caller, who must release it with delete[].
    data = bridge.ReleaseFlatBuffer();
    return true;
}

// Where the segment's middle lies: true inside the body (not on its boundary).
bool MidpointInside(BODY* body, const CKAVOPosition& a, const CKAVOPosition& b, bool& inside) {
    const SPAposition mid((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2,
                          (a.GetZ() + b.GetZ()) / 2);
    // A point on the boundary, or one the kernel can't classify, counts as not inside. A piece
    // running along a face is therefore treated as an outside piece by ClipSegmentByBody.
    point_containment containment = point_unknown;
    const outcome r = api_point_in_body(mid, body, containment, TRUE);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    inside = containment == point_inside;
    return true;
}

// The ray parameters of the faces the segment's ray meets, sorted and without near repeats
// (hits within the distance tolerance of the end count as the end); count receives every hit,
// those beyond the segment included. False when the kernel gives no answer.
bool SegmentHits(BODY* body, const CKAVOPosition& b, const CKAVOVector& d, double length,
                 std::vector<double>& params, int& count) {
    hit* hits = nullptr;
    const outcome r = api_raytest_body(ToSpa(b), ToSpaUnit(d), 1.0, 0, body, hits);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        // The hit list belongs to this function on both paths, so it is deleted after a failure as
        // well as after the loop.
        delete_hit_list(hits);
        return false;
    }
    const double tol = CKAVOGeoModelConfig::getabs();
    count = 0;
    for (const hit* h = hits; h; h = h->next()) {
        // Counting comes before the length filter so that the caller can tell a ray that misses
        // the body from one that meets it beyond the segment. For a length of 10 and hits at 3, 7
        // and 14, count is 3 and params holds 3 and 7.
        ++count;
        const double t = h->ray_param();
        // The direction is a unit vector, so a ray parameter is a distance from the begin point
        // and compares directly with length.
        if (t <= length + tol) {
            params.push_back(std::min(t, length));
        }
    }
    delete_hit_list(hits);
    std::sort(params.begin(), params.end());
    params.erase(std::unique(params.begin(), params.end()), params.end());
    return true;
}

// A wire body handle of the curve; null for curves that give no wire.
std::unique_ptr<IRealBody> WireHandle(const GeometryPrimitiveResource::CKAVOCurve* curve) {
    BODY* wire = CRLAcisTool::CreateWireBodyByCurve(curve);
    if (!wire) {
        return nullptr;
    }
    return std::unique_ptr<IRealBody>(new CQURLBody(wire));
}

}  // namespace

std::string CRLAcisOper::DefaultSavePath() {
    const kavo_platform::LocalTime t = kavo_platform::NowLocal();
    char name[96];
    // Six ints of at most 11 characters, five dashes, the prefix, the extension and the terminator
    // need 83 bytes, so 96 can't truncate the name.
    std::snprintf(name, sizeof name, "VekSave%d-%d-%d-%d-%d-%d.sab", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return name;
}

ENTITY_LIST CRLAcisOper::CollectBodies(const std::vector<IRealBody*>& bodies) {
    ENTITY_LIST list;
    // A list built from nothing but bodiless handles comes out empty; each save checks for that
    // and returns false before it opens or writes a file.
    for (const IRealBody* handle : bodies) {
        if (BODY* body = CQURLBody::BodyOf(handle)) {
            list.add(body);
        }
    }
    return list;
}

void CRLAcisOper::AppendHandles(const ENTITY_LIST& list, std::vector<IRealBody*>& output) {
    for (int i = 0; i < list.count(); ++i) {
        ENTITY* e = list[i];
        if (is_BODY(e)) {
            output.push_back(new CQURLBody(static_cast<BODY*>(e)));
        } else {
            // No handle will own an entity that is not a body, so it is deleted here instead of
            // being left in the kernel. On return, each entity of the list is either held by a new
            // handle or gone.
            CRLAcisTool::DeleteEntity(e);
        }
    }
}

bool CRLAcisOper::SaveToBinaryFile(const std::vector<IRealBody*>& bodies, const char* path) {
    const ENTITY_LIST list = CollectBodies(bodies);
    if (list.count() == 0) {
        return false;
    }
    char* data = nullptr;
    int length = 0;
    if (!SaveListToBlock(list, data, length)) {
        return false;
    }
    // Takes over the new[] block at once, so that it is freed whether or not the write succeeds.
    const std::unique_ptr<char[]> block(data);
    const std::string target = path ? std::string(path) : DefaultSavePath();
    return kavo_platform::WriteFileReplacing(target, block.get(), static_cast<std::size_t>(length));
}

void CRLAcisOper::LoadFromBinaryFile(const char* path, std::vector<IRealBody*>& output) {
    std::vector<char> data;
    // The INT_MAX limit keeps the cast to int below lossless, because LoadFromBuffer takes its
    // length as an int.
    if (!kavo_platform::ReadWholeRegularFile(path, INT_MAX, data)) {
        return;
    }
    LoadFromBuffer(data.data(), static_cast<int>(data.size()), output);
}

void CRLAcisOper::LoadFromBuffer(const char* data, int length, std::vector<IRealBody*>& output) {
    // Clearing drops the pointers without deleting the handles, so a caller that still owns
    // earlier handles must keep them elsewhere. Null or empty data thus yields an empty list.
    output.clear();
    if (!data || length <= 0) {
        return;
    }
    CRLModelFileBridge bridge;
    if (!bridge.PrepareReadBuffer(length)) {
        return;
    }
    // The kernel reads from the bridge and not from the caller's memory, so the bytes must be in
    // place, in a buffer of exactly this length, before the restore call.
    std::memcpy(bridge.FlatBuffer(), data, static_cast<std::size_t>(length));
    ENTITY_LIST list;
    const outcome r = api_restore_entity_list_file(bridge, list);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        // A failed restore may already have created some entities; they are deleted since no
        // handle will refer to them.
        api_del_entity_list(list);
        return;
    }
    AppendHandles(list, output);
}

bool CRLAcisOper::SaveToBuffer(const std::vector<IRealBody*>& bodies, char*& data, int& length) {
    const ENTITY_LIST list = CollectBodies(bodies);
    return list.count() > 0 && SaveListToBlock(list, data, length);
}

bool CRLAcisOper::SaveToTextFile(const std::vector<IRealBody*>& bodies, const char* path) {
    const ENTITY_LIST list = CollectBodies(bodies);
    // A save without a body would leave a file that restores nothing; refuse it up front.
    if (list.count() == 0 || !path) {
        return false;
    }
    // The new content takes effect through Commit, which is reached after a successful save; the
    // failure exits leave without it.
    kavo_platform::ReplacingFile file(path);
    std::FILE* stream = file.Stream();
    if (!stream) {
        return false;
    }
    CRLAcisTool::SetFileInfo();
    // TRUE selects the text format. LoadFromTextFile passes the same flag, and the two must stay
    // in step.
    const outcome r = api_save_entity_list(stream, TRUE, list);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    return file.Commit();
}

void CRLAcisOper::LoadFromTextFile(const char* path, std::vector<IRealBody*>& output) {
    std::FILE* stream = kavo_platform::OpenRegularStreamForReading(path);
    if (!stream) {
        return;
    }
    CRLAcisTool::SetFileInfo();
    ENTITY_LIST list;
    api_restore_entity_list(stream, TRUE, list);
    std::fclose(stream);
    AppendHandles(list, output);
}

// Cuts the segment where its ray meets the body's faces, then asks for each piece whether its
// middle is inside and appends the pieces on the wanted side. Output is appended to, not cleared.
bool CRLAcisOper::ClipSegmentByBody(const CKAVOLineSegment* segment, const IRealBody* body,
                                    std::vector<CKAVOLineSegment>& output, bool keepInside,
                                    double minLength) {
    BODY* solid = CQURLBody::BodyOf(body);
    if (!segment || !solid) {
        return false;
    }
    const CKAVOPosition b = segment->GetBeginPoint();
    const CKAVOPosition e = segment->GetEndPoint();
    const double length = (e - b).len();
    // Written as a negated comparison so that a NaN length is rejected too.
    if (!(length >= minLength)) {
        return false;
    }
    const CKAVOVector d = GeometryPrimitiveResource::normalise(e - b);
    std::vector<double> params;
    int count = 0;
    if (!SegmentHits(solid, b, d, length, params, count) || count == 0) {
        return false;
    }
    if (params.empty()) {
        // No face on the segment itself: it lies wholly on one side. The middle tells which;
        // the parity of the hits beyond the end would be flipped by a ray grazing an edge.
        bool inside = false;
        if (!MidpointInside(solid, b, e, inside) || !inside) {
            return false;
        }
        if (keepInside) {
            output.push_back(*segment);
        }
        return true;
    }
    // The two segment ends close the list, so n hits give n + 1 candidate pieces. For a length of
    // 10 and hits at 3 and 7 these are 0-3, 3-7 and 7-10; in a convex solid keepInside yields 3-7,
    // and otherwise 0-3 and 7-10.
    params.insert(params.begin(), 0.0);
    params.push_back(length);
    const double shortest = std::max(minLength, CKAVOGeoModelConfig::getabs());
    for (std::size_t i = 0; i + 1 < params.size(); ++i) {
        const double t0 = params[i];
        const double t1 = params[i + 1];
        // A hit at the very begin or end repeats a sentinel and gives a piece of zero length,
        // which is dropped here.
        if (t1 - t0 < shortest) {
            continue;
        }
        const CKAVOPosition p0 = b + d * t0;
        const CKAVOPosition p1 = b + d * t1;
        bool inside = false;
        if (!MidpointInside(solid, p0, p1, inside)) {
            // An unanswered midpoint test costs just this piece; the others are still examined.
            continue;
        }
        if (inside == keepInside) {
            output.emplace_back(p0, p1);
        }
    }
    return !(keepInside && output.empty());
}

// Appends the parts of the curve within the body to inside and the rest to outside. The appended
// curves are raw pointers that pass to the caller. A curve that doesn't touch the body returns
// false and is put in neither list.
bool CRLAcisOper::SplitCurveByBody(const CKAVOCurve* curve, const IRealBody* body,
                                   std::vector<CKAVOCurve*>& inside,
                                   std::vector<CKAVOCurve*>& outside) {
    BODY* solid = CQURLBody::BodyOf(body);
    if (!curve || !solid) {
        return false;
    }
    std::unique_ptr<IRealBody> wire = WireHandle(curve);
    if (!wire || !CRLAcisTool::IsBodiesTouch(solid, CQURLBody::BodyOf(wire.get()))) {
        return false;
    }
    // Intersect changes the wire in place, so the clone for the subtraction must be taken first.
    std::unique_ptr<IRealBody> copy(wire->Clone());
    if (!copy) {
        return false;
    }
    bool appended = false;
    // The two halves are independent: if one operation fails, the other may still append curves,
    // and the result is true when either did.
    if (wire->Intersect(body)) {
        appended |= CRLAcisTool::CreateCurvesByBody(curve, inside, CQURLBody::BodyOf(wire.get()));
    }
    if (copy->Subtract(body)) {
        appended |= CRLAcisTool::CreateCurvesByBody(curve, outside, CQURLBody::BodyOf(copy.get()));
    }
    return appended;
}

bool CRLAcisOper::SplitCurveByPlane(const CKAVOCurve* curve, const CKAVOPlane* plane,
                                    std::vector<CKAVOCurve*>& front,
                                    std::vector<CKAVOCurve*>& back) {
    if (!curve || !plane) {
        return false;
    }
    // Only a curve that really crosses the plane is split; one lying on a single side or in the
    // plane returns false with both lists unchanged.
    if (ALGORITHM::CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(
            *curve, *plane, CKAVOGeoModelConfig::getabs()) != ALGORITHM::KAVO_CURVE_PLANE_CROSS) {
        return false;
    }
    std::unique_ptr<IRealBody> wire = WireHandle(curve);
    if (!wire) {
        return false;
    }
    // As in SplitCurveByBody, the clone is taken before the first cut, which consumes the wire's
    // other side.
    std::unique_ptr<IRealBody> copy(wire->Clone());
    if (!copy) {
        return false;
    }
    // A cut keeps the side opposite the plane's normal, so the reversed plane keeps the front.
    const CKAVOPlane reversed(plane->GetPlanePosition(), -plane->GetPlaneNormal());
    bool appended = false;
    if (wire->CutByPlane(reversed)) {
        appended |= CRLAcisTool::CreateCurvesByBody(curve, front, CQURLBody::BodyOf(wire.get()));
    }
    if (copy->CutByPlane(*plane)) {
        appended |= CRLAcisTool::CreateCurvesByBody(curve, back, CQURLBody::BodyOf(copy.get()));
    }
    return appended;
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
