/*
 * Builds kernel bodies from polylines, curves, faces and meshes, and converts bodies to and from
 * buffers and files. Sweep and extrude put the profile wire into an owning handle first, let the
 * kernel sweep that same body, and release the handle to the caller only on success, so an early
 * return destroys the wire. The face and mesh creators collect one sheet per usable face and
 * stitch them once at the end. Loading a file reads it whole and then takes the buffer route
 * through the director. Failure comes back as null or false, and the class keeps no fields between
 * calls.
 */
#include "realbody/CRLBodyFactory.h"

#include <climits>
#include <cmath>
#include <memory>

#include "IQURLDirector.h"
#include "KAVOBoundArc.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "platform/file_handle.h"
#include "primitives/KernelValues.h"
#include "realbody/CQURLBody.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::ToSpa;

namespace {

// The smallest area a mesh face must enclose to become a face of the body.
constexpr double kMinFaceArea = 0.001;
// The thinnest extrusion made.
constexpr double kMinExtrusion = 0.001;

bool Finite(const CKAVOVector& v) {
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// The plane through root across dir; false for a zero or non-finite direction.
bool PlaneAcross(const CKAVOPosition& root, const CKAVOVector& dir, CKAVOPlane& plane) {
    const double len = dir.len();
    // The negated comparison also refuses a NaN length. The plane is untouched on failure.
    if (!Finite(dir) || !(len > 0.0)) {
        return false;
    }
    plane.SetPlanePosition(root);
    // The normal is stored at unit length: a direction of (3, 4, 0) has length 5 and gives (0.6,
    // 0.8, 0).
    plane.SetPlaneNormal(dir / len);
    return true;
}

// A new handle owning the body; null for null.
IRealBody* HandleOf(BODY* body) {
    return body ? new CQURLBody(body) : nullptr;
}

// The mesh points a face names, in order; false when an index lies outside the point list.
bool FacePoints(const CRLBodyFactory::CKAVOPolyFaceMesh::Face& face,
                const std::vector<CKAVOPosition>& points, std::vector<CKAVOPosition>& out) {
    // Clearing here lets the caller reuse one vector for many faces. After a false return it may
    // hold the points before the bad index.
    out.clear();
    for (const auto& entry : face) {
        if (entry.first < 0 || static_cast<std::size_t>(entry.first) >= points.size()) {
            return false;
        }
        out.push_back(points[static_cast<std::size_t>(entry.first)]);
    }
    return true;
}

// A planar sheet of the closed loop, or null when the loop gives no wire, encloses less than
// the smallest face area, or cannot be covered.
BODY* MeshFaceSheet(const std::vector<CKAVOPosition>& loop) {
    BODY* wire = CRLAcisTool::CreateWireByPoints(loop, true);
    if (!wire) {
        return nullptr;
    }
    double area = 0.0;
    // The area is taken while the body is still a bare wire, and covering then turns that same
    // body into the sheet. A 0.04 by 0.02 loop encloses 0.0008 and is dropped; 0.05 by 0.04
    // encloses 0.002 and goes on to be covered. The negated comparison drops a NaN area as well.
    if (!CRLAcisTool::GetWireArea(wire, area) || !(area >= kMinFaceArea) ||
        !CRLAcisTool::CoverWire(wire, nullptr)) {
        CRLAcisTool::DeleteEntity(wire);
        return nullptr;
    }
    return wire;
}

// The stitched sheets in a new handle; the sheets are deleted when nothing stitches.
IRealBody* StitchIntoHandle(ENTITY_LIST& sheets) {
    if (sheets.count() == 0) {
        return nullptr;
    }
    BODY* body = CRLAcisTool::StitchBodies(sheets);
    if (!body) {
        // Without a stitched body no handle will own the sheets, so they have to go here.
        api_del_entity_list(sheets);
        return nullptr;
    }
    return HandleOf(body);
}

}  // namespace

bool CRLBodyFactory::GetPathStartPlane(const CKAVOCurve* path, CKAVOPlane& plane) {
    if (!path) {
        return false;
    }
    // The type code picks the kind; the checked casts refuse a host's own curve class that
    // reports a code of the library's.
    switch (path->GetCurveType()) {
        case GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT: {
            const CKAVOLineSegment* segment = CKAVOLineSegment::cast(path);
            // A segment whose ends coincide has a zero direction, which PlaneAcross refuses.
            return segment && PlaneAcross(segment->GetBeginPoint(),
                                          segment->GetEndPoint() - segment->GetBeginPoint(), plane);
        }
        case GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC: {
            const CKAVOBoundArc* arc = CKAVOBoundArc::cast(path);
            return arc && PlaneAcross(arc->getStartpt(), arc->get_startdir(), plane);
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE: {
            const CKAVOPolyline* polyline = CKAVOPolyline::cast(path);
            // The span is held in an owning pointer, so it is freed on return. The recursive call
            // then treats it by its own kind, segment or arc.
            const std::unique_ptr<CKAVOCurve> first(polyline ? polyline->GetCurveByIndex(0)
                                                             : nullptr);
            return first && GetPathStartPlane(first.get(), plane);
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE3D: {
            const CKAVOPolyline3D* poly = CKAVOPolyline3D::cast(path);
            // The size is tested before the first two points are read. If those two coincide the
            // result is false, even when later points differ.
            return poly && poly->GetPoints().size() >= 2 &&
                   PlaneAcross(poly->GetPoints()[0], poly->GetPoints()[1] - poly->GetPoints()[0],
                               plane);
        }
        default:
            return false;
    }
}

IRealBody* CRLBodyFactory::CreateBodyByFaces(const std::vector<ALGORITHM::SGeoFace>& faces) {
    ENTITY_LIST sheets;
    for (const ALGORITHM::SGeoFace& face : faces) {
        // A face that gives no sheet is skipped, so the body is stitched from the remaining ones.
        // With none left the result is null.
        if (BODY* sheet = CRLAcisTool::CreateFaceBySGeoFace(face)) {
            sheets.add(sheet);
        }
    }
    return StitchIntoHandle(sheets);
}

IRealBody* CRLBodyFactory::CreateBodyBySweep(const CKAVOPolyline* profile, const CKAVOCurve* path,
                                             bool placeAtPathStart) {
    if (!profile || !path) {
        return nullptr;
    }
    // From here on the handle owns the wire, and the pointer taken from it below is only borrowed.
    std::unique_ptr<IRealBody> swept(HandleOf(CRLAcisTool::CreateWireByPolyline(profile)));
    if (!swept) {
        return nullptr;
    }
    BODY* wire = CQURLBody::BodyOf(swept.get());
    if (placeAtPathStart) {
        CKAVOPlane start;
        // The profile is taken as drawn in the coordinates of the start plane and moved from there
        // into the world. A path without a start plane fails the whole call instead of sweeping
        // from the wrong place.
        if (!GetPathStartPlane(path, start) ||
            !CRLAcisTool::TransformEntity(wire, plane_to_world_transf(start))) {
            return nullptr;
        }
    }
    // The path wire is needed only during the sweep. Its own handle destroys it on success as well
    // as on failure.
    std::unique_ptr<IRealBody> pathWire(HandleOf(CRLAcisTool::CreateWireBodyByCurve(path)));
    if (!pathWire) {
        return nullptr;
    }
    sweep_options options;
    options.set_solid(TRUE);
    options.set_self_int_test(0);
    options.set_draft_angle(0.0);
    const outcome r = api_sweep_with_options(wire, CQURLBody::BodyOf(pathWire.get()), &options);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return nullptr;
    }
    return swept.release();
}

IRealBody* CRLBodyFactory::CreateBodyByExtrude(const CKAVOPolyline* profile, double from,
                                               double to) {
    // The range must run upwards: 5 to 2 is refused as negative, and 2 to 2.0005 because 0.0005 is
    // under the minimum. An infinite or NaN offset is refused before the subtraction can matter.
    if (!profile || !profile->GetClosedFlag() || profile->CountOfPoint() == 0 ||
        !std::isfinite(from) || !std::isfinite(to) || !(to - from > kMinExtrusion)) {
        return nullptr;
    }
    // The normal may have been scaled (a scaling transform, an archive); the offsets are
    // distances along its direction.
    const CKAVOVector normal = profile->GetNormal();
    const double len = normal.len();
    if (!Finite(normal) || !(len > 0.0)) {
        return nullptr;
    }
    // With a normal of (0, 0, 2) and offsets 1 to 4, the unit normal moves the wire by 1 and
    // sweeps it by 3, so the body spans 1 to 4. The unscaled normal would give 2 to 8.
    const CKAVOVector n = normal / len;
    std::unique_ptr<IRealBody> extruded(HandleOf(CRLAcisTool::CreateWireByPolyline(profile)));
    if (!extruded) {
        return nullptr;
    }
    BODY* wire = CQURLBody::BodyOf(extruded.get());
    CRLAcisTool::TransformEntity(wire, translate_transf(n * from));
    sweep_options options;
    options.set_solid(TRUE);
    const outcome r = api_sweep_with_options(wire, ToSpa(n * (to - from)), &options);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return nullptr;
    }
    return extruded.release();
}

IRealBody* CRLBodyFactory::CreateBodyByPolyFaceMesh(const CKAVOPolyFaceMesh* mesh) {
    if (!mesh) {
        return nullptr;
    }
    const std::vector<CKAVOPosition>& points = mesh->GetPoints();
    ENTITY_LIST sheets;
    std::vector<CKAVOPosition> loop;
    for (const CKAVOPolyFaceMesh::Face& face : mesh->GetFacesIndex()) {
        // A face with a bad index is left out without failing the mesh.
        if (!FacePoints(face, points, loop)) {
            continue;
        }
        if (BODY* sheet = MeshFaceSheet(loop)) {
            sheets.add(sheet);
        }
    }
    return StitchIntoHandle(sheets);
}

bool CRLBodyFactory::SaveBodyToBuffer(const IRealBody* body, char*& data, int& length) {
    if (!CQURLBody::BodyOf(body)) {
        return false;
    }
    // The save operation takes a list of non-const handles, hence the one-element vector and the
    // cast.
    const std::vector<IRealBody*> bodies{const_cast<IRealBody*>(body)};
    return GetIRLDirector()->GetAcisOper()->SaveToBuffer(bodies, data, length);
}

IRealBody* CRLBodyFactory::LoadBodyFromBuffer(const char* data, int length) {
    std::vector<IRealBody*> bodies;
    GetIRLDirector()->GetAcisOper()->LoadFromBuffer(data, length, bodies);
    if (bodies.empty()) {
        return nullptr;
    }
    // The caller receives one handle, so the others would be left without an owner. Of three
    // loaded bodies, those at 1 and 2 are deleted.
    for (std::size_t i = 1; i < bodies.size(); ++i) {
        delete bodies[i];
    }
    return bodies.front();
}

IRealBody* CRLBodyFactory::LoadBodyFromFile(const char* path) {
    std::vector<char> data;
    // The INT_MAX limit is what lets the size be cast to the int length below without loss.
    if (!kavo_platform::ReadWholeRegularFile(path, INT_MAX, data)) {
        return nullptr;
    }
    return LoadBodyFromBuffer(data.data(), static_cast<int>(data.size()));
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
