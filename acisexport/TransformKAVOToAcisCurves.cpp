// The converter's lower layer: curves become kernel edges, edges wires, wires planar faces, and
// curve-bounded planes and shell loops faces.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "KAVOArc.h"
#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOEllipse.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOShell.h"
#include "acisexport/TransformKAVOToAcisRoutines.h"
#include "kernel/SPAtransf.h"
#include "kernel/api_boolean.h"
#include "kernel/api_construct.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/bounded_arc.h"
#include "kernel/geom_utils.h"
#include "kernel/helix.h"
#include "kernel/surface.h"
#include "kernel/tolerance.h"
#include "primitives/KernelValues.h"

namespace KAVOEA {

using namespace KAVO::GeometryPrimitiveResource;
using KAVO::GeometryModelResource::CKAVOShell;

// Takes the pointer by reference and clears it, so a second call on the same variable does nothing
// and a stale pointer cannot be reused.
void DeleteBody(BODY*& body) {
    if (body != nullptr) {
        api_del_entity(body);
        body = nullptr;
    }
}

namespace {

// Distance on each axis, in model units, below which two points count as one. It is far coarser
// than the kernel's own tolerance, so spans shorter than this vanish from outlines.
constexpr double kSnap = 0.1;
// A bulge of this size or less is drawn as a straight line: 0.00005 gives a line, 0.5 an arc.
constexpr double kBulgeLine = 0.0001;
constexpr double kBulgeNegative = 1e-6;
constexpr double kCoverResabs = 0.001;
constexpr double kResetResabs = 1e-6;

// Appends the edge when the kernel returned one.
void AppendEdge(EDGE* edge, EdgeList& edges) {
    if (edge != nullptr) {
        edges.push_back(edge);
    }
}

// A straight span, appended only when the kernel made it.
void AppendLine(const CKAVOPosition& a, const CKAVOPosition& b, EdgeList& edges) {
    EDGE* edge = nullptr;
    // The edge is left out when the kernel refuses the span, for example between equal points, so
    // the resulting gap shows up later, when the edges are joined into a wire.
    if (api_curve_line(ToSpa(a), ToSpa(b), edge).ok()) {
        AppendEdge(edge, edges);
    }
}

// The covering tolerances, always reset to the fixed values afterwards.
class CoverTolerances {
  public:
    // These are kernel-wide settings, so other kernel calls made during the object's life are
    // affected too. Inside the scope SPAresabs is 0.001 and SPAresfit 1.0; afterwards they are
    // 1e-6 and 0.001, whatever they were before. Keep the scope to the covering call alone.
    CoverTolerances() {
        SPAresabs = kCoverResabs;
        SPAresfit = 1000.0 * kCoverResabs;
    }
    ~CoverTolerances() {
        SPAresabs = kResetResabs;
        SPAresfit = 1000.0 * kResetResabs;
    }
    CoverTolerances(const CoverTolerances&) = delete;
    CoverTolerances& operator=(const CoverTolerances&) = delete;
};

void ArcEdges(const CKAVOArc& arc, EdgeList& edges) {
    CKAVOPosition start;
    CKAVOPosition end;
    arc.GetStartPoint(start);
    arc.GetEndPoint(end);
    // Start, end and centre fit two arcs, and the normal picks the one that runs counter-clockwise
    // about it. From (1, 0) to (0, 1) about the origin, +z gives the quarter turn and -z the other
    // three quarters.
    const SPAunit_vector normal = normalise(ToSpa(arc.GetNormal()));
    bounded_arc temp(ToSpa(arc.GetCenter()), ToSpa(start), ToSpa(end), normal);
    temp.set_normal(normal);
    temp.set_end_param(temp.param(ToSpa(end)));
    EDGE* edge = nullptr;
    api_curve_arc_center_edge(temp.get_center(), ToSpa(start), ToSpa(end), &normal, edge);
    AppendEdge(edge, edges);
}

void CircleEdges(const CKAVOCircle& circle, EdgeList& edges) {
    const SPAunit_vector normal = normalise(ToSpa(circle.getNormal()));
    // Built from centre, radius and normal without end points, which stands for the whole circle.
    const bounded_arc temp(ToSpa(circle.getCenter()), circle.getRadius(), normal);
    AppendEdge(temp.make_edge(), edges);
}

void CompositeEdges(const CKAVOCompositeCurve& composite, EdgeList& edges) {
    // The list may already hold edges of an enclosing curve. Remembering where this composite
    // begins keeps its closing line from being drawn to an edge that is not its own.
    const std::size_t first = edges.size();
    // Members go through the general dispatcher, so a composite may contain another. A null
    // member, or one of an unsupported type, adds no edges.
    for (const CKAVOCurve* member : composite.GetCurves()) {
        CvtCurveToEdges(member, edges);
    }
    if (!composite.GetClosedFlag() || edges.size() == first) {
        return;
    }
    const SPAposition start = edges[first]->start_pos();
    const SPAposition end = edges.back()->end_pos();
    // Joins the last end to the first start when a closed composite has a gap. The kernel's
    // tolerance is used and not the coarser snap, so a gap of 0.05 gets a line too.
    if (!same_point(start, end, static_cast<double>(SPAresabs))) {
        AppendLine(FromSpa(end), FromSpa(start), edges);
    }
}

void EllipseEdges(const CKAVOEllipse& ell, EdgeList& edges) {
    // The kernel takes the end of the major axis as a point; the model holds the axis as a
    // vector from the centre.
    const SPAposition centre = ToSpa(ell.GetCenter());
    const SPAposition major = centre + ToSpa(ell.GetMajAxis());
    EDGE* edge = nullptr;
    api_curve_ellipse(centre, major, ell.GetMajMinAxisRatio(), 0.0, 12.5663704, edge);
    AppendEdge(edge, edges);
}

void PolylineEdges(const CKAVOPolyline& poly, EdgeList& edges) {
    // A copy, because snapping moves points below and the model's own outline must stay as it is.
    std::vector<CKAVOPosition> pts = poly.GetPoints();
    const std::vector<double>& bulges = poly.GetBulges();
    const std::size_t n = pts.size();
    if (n < 2) {
        return;
    }
    // Makes a repeated closing point coincide exactly with the first. A closed square given as
    // five points then yields four edges, as the span from the fifth point back to the first is
    // skipped as empty.
    if (SnapEqual(pts[n - 1], pts[0])) {
        pts[n - 1] = pts[0];
    }
    const bool closed = poly.GetClosedFlag();
    const CKAVOVector polyNormal = poly.GetNormal();
    for (std::size_t i = 0; i < n; ++i) {
        // An open polyline of n points has n - 1 spans; a closed one has a further span from the
        // last point back to the first, which the modulo below supplies.
        if (!closed && i == n - 1) {
            break;
        }
        const std::size_t j = (i + 1) % n;
        if (SnapEqual(pts[i], pts[j])) {
            // Moving the next point back onto this one keeps the chain joined across the skipped
            // span. For x = 0, 0.05 and 5 the second point becomes 0, and the one edge made runs
            // from 0 to 5.
            pts[j] = pts[i];
            continue;
        }
        // A bulge belongs to the span that starts at the point of the same index. Missing entries
        // count as zero, so a short or empty list gives straight spans.
        const double b = i < bulges.size() ? bulges[i] : 0.0;
        if (std::fabs(b) <= kBulgeLine) {
            AppendLine(pts[i], pts[j], edges);
            continue;
        }
        CKAVOPosition centre(0.0, 0.0, 0.0);
        if (!KAVO::ALGORITHM::CKAVOComAlgorithm::CalCenter(pts[i], pts[j], polyNormal, b, centre)) {
            continue;  // no centre, no arc (never one about the origin)
        }
        SPAunit_vector normal = normalise(ToSpa(polyNormal));
        // The kernel draws counter-clockwise about the normal, so a negative bulge, which bends
        // the other way, needs the normal reversed. Bulges near zero have already been drawn as
        // lines.
        if (b < -kBulgeNegative) {
            normal = -normal;
        }
        EDGE* edge = nullptr;
        if (api_curve_arc_center_edge(ToSpa(centre), ToSpa(pts[i]), ToSpa(pts[j]), &normal, edge)
                .ok()) {
            AppendEdge(edge, edges);
        }
    }
}

void HelixEdges(const CKAVOHelix& hx, EdgeList& edges) {
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    hx.GetHelixRange(rangeStart, rangeEnd);
    const SPAunit_vector axis = normalise(ToSpa(hx.GetAxisDir()));
    const helix temp(ToSpa(hx.GetAxisRoot()), axis, ToSpa(hx.GetStartDisp()), hx.GetPitch(),
                     hx.GetHandedness(), SPAinterval(rangeStart, rangeEnd), hx.GetTaper(),
                     hx.GetParScaling());
    const double length = temp.helix_range().length();
    const SPAposition axisStart = ToSpa(hx.GetAxisRoot());
    // The kernel call wants two points on the axis, so the second is found by moving the root
    // along the unit axis by the length of the range: a range from 0 to 5 on the z axis ends 5
    // above the root.
    const SPAposition axisEnd = axisStart + length * axis;
    EDGE* edge = nullptr;
    api_edge_helix(axisStart, axisEnd, ToSpa(hx.GetStartDisp()), temp.radius(), hx.GetPitch(),
                   hx.GetHandedness() != 0 ? TRUE : FALSE, edge);
    AppendEdge(edge, edges);
}

void Polyline3DEdges(const CKAVOPolyline3D& poly, EdgeList& edges) {
    std::vector<CKAVOPosition> pts = poly.GetPoints();
    if (pts.size() < 2) {
        return;
    }
    // A closed curve needs its first point repeated at the end, as the loop below joins neighbours
    // and does not wrap. A curve that already returns to within the snap distance gets no extra
    // point.
    if (poly.GetClosedFlag() && !SnapEqual(pts.back(), pts.front())) {
        pts.push_back(pts.front());
    }
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        if (!SnapEqual(pts[k], pts[k + 1])) {
            AppendLine(pts[k], pts[k + 1], edges);
        }
    }
}

void BoundArcEdges(const CKAVOBoundArc& arc, EdgeList& edges) {
    const bounded_arc* kernelArc = arc.GetBoundArcImp();
    if (kernelArc == nullptr) {
        return;
    }
    const SPAunit_vector normal = kernelArc->get_normal();
    EDGE* edge = nullptr;
    api_curve_arc_center_edge(kernelArc->get_center(), kernelArc->get_start_pt(),
                              kernelArc->get_end_pt(), &normal, edge);
    AppendEdge(edge, edges);
}

// Writes to the model itself, and the flag stays set afterwards. It matters for outlines stored as
// open: four corners give three edges when open and four when closed. Curves of other classes are
// left unchanged.
void SetPolylineClosed(CKAVOCurve* curve) {
    if (auto* poly = dynamic_cast<CKAVOPolyline*>(curve)) {
        poly->SetClosedFlag(true);
    }
}

BODY* CvtCurveToWire(const CKAVOCurve* curve) {
    EdgeList edges;
    CvtCurveToEdges(curve, edges);
    return MakeWireFromEdges(edges);
}

// Subtracts the hole from the running result: on success both are replaced by the difference,
// otherwise the hole is dropped and the result stays.
void SubtractInto(BODY*& result, BODY* hole) {
    if (result == nullptr || hole == nullptr) {
        // With no result to cut from, the hole still has to be deleted, since this function owns
        // it in all cases.
        DeleteBody(hole);
        return;
    }
    BODY* difference = nullptr;
    if (BooleanBodies(hole, difference, SUBTRACTION, result)) {
        DeleteBody(result);
        result = difference;
    }
    DeleteBody(hole);
}

// A wire body of the loop's line edges, or null.
BODY* LoopWire(PointLoop loop) {
    EdgeList edges;
    CvtPointLoopToEdges(loop, edges);
    return MakeWireFromEdges(edges);
}

}  // namespace

// Compares axis by axis, so points up to about 0.17 apart on a diagonal can match. It does not
// chain: of x = 0, 0.08 and 0.16, neighbours match but the outer two do not. Hence callers copy
// one point onto the other and do not rely on the test alone.
bool SnapEqual(const CKAVOPosition& p, const CKAVOPosition& q) {
    return std::fabs(p.GetX() - q.GetX()) < kSnap && std::fabs(p.GetY() - q.GetY()) < kSnap &&
           std::fabs(p.GetZ() - q.GetZ()) < kSnap;
}

// Appends to the list and reports no failure: a null curve, an unknown type or an object whose
// class does not fit its code adds nothing. Callers learn of this when the list is empty or does
// not form one wire. The edges are theirs until MakeWireFromEdges takes them.
void CvtCurveToEdges(const CKAVOCurve* curve, EdgeList& edges) {
    if (curve == nullptr) {
        return;
    }
    switch (curve->GetCurveType()) {
        case KAVO_CURVE_ARC:
            if (const auto* arc = dynamic_cast<const CKAVOArc*>(curve)) {
                ArcEdges(*arc, edges);
            }
            break;
        case KAVO_CURVE_CIRCLE:
            if (const auto* circle = dynamic_cast<const CKAVOCircle*>(curve)) {
                CircleEdges(*circle, edges);
            }
            break;
        case KAVO_CURVE_COMPOSITE:
            if (const auto* composite = dynamic_cast<const CKAVOCompositeCurve*>(curve)) {
                CompositeEdges(*composite, edges);
            }
            break;
        case KAVO_CURVE_ELLIPSE:
            if (const auto* ell = dynamic_cast<const CKAVOEllipse*>(curve)) {
                EllipseEdges(*ell, edges);
            }
            break;
        case KAVO_CURVE_LINE_SEGMENT:
            if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve)) {
                EDGE* edge = nullptr;
                api_curve_line(ToSpa(seg->GetBeginPoint()), ToSpa(seg->GetEndPoint()), edge);
                AppendEdge(edge, edges);
            }
            break;
        case KAVO_CURVE_POLYLINE:
            if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
                PolylineEdges(*poly, edges);
            }
            break;
        case KAVO_CURVE_HELIX:
            if (const auto* hx = dynamic_cast<const CKAVOHelix*>(curve)) {
                HelixEdges(*hx, edges);
            }
            break;
        case KAVO_CURVE_POLYLINE3D:
            if (const auto* poly3 = dynamic_cast<const CKAVOPolyline3D*>(curve)) {
                Polyline3DEdges(*poly3, edges);
            }
            break;
        case KAVO_CURVE_BOUND_ARC:
            if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve)) {
                BoundArcEdges(*arc, edges);
            }
            break;
        default:
            break;
    }
}

// Treats the loop as closed and joins the last point back to the first. Points that fall together
// are merged as for polylines, but here in the caller's own loop. Two distinct points give two
// edges, there and back.
void CvtPointLoopToEdges(PointLoop& loop, EdgeList& edges) {
    const std::size_t n = loop.size();
    if (n < 2) {
        return;
    }
    if (SnapEqual(loop[n - 1], loop[0])) {
        loop[n - 1] = loop[0];
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (SnapEqual(loop[i], loop[j])) {
            loop[j] = loop[i];
            continue;
        }
        AppendLine(loop[i], loop[j], edges);
    }
}

// Takes over the edges: on success they live in the wire body, on failure they are deleted. In
// both cases the list keeps its pointers, so it may be read only after success and while the body
// exists.
BODY* MakeWireFromEdges(EdgeList& edges) {
    if (edges.empty()) {
        return nullptr;
    }
    int count = 0;
    BODY** bodies = nullptr;
    const outcome made =
        api_make_ewires(static_cast<int>(edges.size()), edges.data(), count, bodies);
    // Frees the array that the kernel allocated, on whichever return is taken. The bodies it
    // points to are not freed by it and are handled separately below.
    std::unique_ptr<BODY*[]> release(bodies);
    if (!made.ok()) {
        for (EDGE* edge : edges) {
            api_del_entity(edge);
        }
        return nullptr;
    }
    // Callers need one connected outline. More than one body means that the edges fell into
    // separate pieces, so the pieces are deleted and the curve counts as not converted.
    if (count == 1) {
        return bodies[0];
    }
    for (int i = 0; i < count; ++i) {
        api_del_entity(bodies[i]);
    }
    return nullptr;
}

// The wire body is covered in place and becomes the face body, so the same pointer is returned.
// The null surface leaves the kernel to find the surface from the outline.
BODY* CoverWireToFace(EdgeList& edges) {
    BODY* wire = MakeWireFromEdges(edges);
    if (wire == nullptr) {
        return nullptr;
    }
    ENTITY_LIST faces;
    outcome covered;
    {
        // The braces end the wider tolerances right after the covering, so the deletion on failure
        // and later modelling run with the reset values.
        const CoverTolerances bracket;
        covered = api_cover_wires(wire, null_surface(), faces);
    }
    if (!covered.ok()) {
        api_del_entity(wire);
        return nullptr;
    }
    return wire;
}

BODY* CvtCurveToFace(const CKAVOCurve* curve) {
    if (curve == nullptr) {
        return nullptr;
    }
    EdgeList edges;
    CvtCurveToEdges(curve, edges);
    return CoverWireToFace(edges);
}

// Applies the tool to the blank, so a subtraction gives blank minus tool. Both inputs are kept
// whatever happens, and callers must delete them. Result is meaningful only when this returns
// true.
bool BooleanBodies(BODY* tool, BODY*& result, int type, BODY* blank) {
    if (tool == nullptr || blank == nullptr) {
        return false;
    }
    const outcome done = api_boolean(tool, blank, type, NDBOOL_KEEP_BOTH, result);
    if (!done.ok()) {
        (void)find_err_mess(done.error_number());
        return false;
    }
    return true;
}

// Covers the outer boundary and then cuts out the inner ones one at a time. Without an outer face
// there is no result, but an inner boundary that cannot be converted or cut is passed over, and
// the face comes back without that hole.
BODY* CvtBoundedPlaneToFace(CKAVOCurveBoundedPlane* plane) {
    if (plane == nullptr) {
        return nullptr;
    }
    CKAVOCurve* outer = plane->GetOuterBoundary();
    SetPolylineClosed(outer);
    BODY* face = CvtCurveToFace(outer);
    if (face == nullptr) {
        return nullptr;
    }
    for (CKAVOCurve* inner : plane->GetInnerBoundaries()) {
        if (inner == nullptr) {
            continue;
        }
        SetPolylineClosed(inner);
        SubtractInto(face, CvtCurveToFace(inner));
    }
    return face;
}

// The counterpart of CvtBoundedPlaneToFace for skinning, which needs outlines and not faces. The
// boundaries remain wires, and the inner ones are subtracted as wire bodies.
BODY* CvtBoundedPlaneToWire(CKAVOCurveBoundedPlane* plane) {
    if (plane == nullptr) {
        return nullptr;
    }
    CKAVOCurve* outer = plane->GetOuterBoundary();
    SetPolylineClosed(outer);
    BODY* wire = CvtCurveToWire(outer);
    if (wire == nullptr) {
        return nullptr;
    }
    for (CKAVOCurve* inner : plane->GetInnerBoundaries()) {
        if (inner == nullptr) {
            continue;
        }
        SetPolylineClosed(inner);
        SubtractInto(wire, CvtCurveToWire(inner));
    }
    return wire;
}

// Looks for three points that fix a plane, moves the loop into that plane and asks the 2D test.
// The answer is relative to the loop's own first usable corner and not to a fixed up direction.
// Without such a corner it returns false.
bool IsLoopClockWise3D(const PointLoop& loop) {
    if (loop.size() < 3) {
        return false;
    }
    const CKAVOPosition& p0 = loop[0];
    std::size_t second = 1;
    while (second < loop.size() && SnapEqual(loop[second], p0)) {
        ++second;
    }
    if (second >= loop.size()) {
        return false;
    }
    std::size_t third = second + 1;
    for (; third < loop.size(); ++third) {
        // The third point must differ from both others and lie off their line; otherwise the two
        // directions below would be parallel or zero and give no frame. For (0, 0), (5, 0), (10,
        // 0), (10, 5) the third point is skipped and the fourth taken.
        if (SnapEqual(loop[third], p0) || SnapEqual(loop[third], loop[second])) {
            continue;
        }
        const SPAposition tri[3] = {ToSpa(p0), ToSpa(loop[second]), ToSpa(loop[third])};
        if (collinear(3, tri, 0.001) == 0) {
            break;
        }
    }
    if (third >= loop.size()) {
        return false;
    }
    const SPAtransf frame = coordinate_transf(ToSpa(p0), normalise(ToSpa(loop[second]) - ToSpa(p0)),
                                              normalise(ToSpa(loop[third]) - ToSpa(p0)));
    // The frame maps local coordinates to the model's, so its inverse is what takes the points
    // into the plane. The zero bulges make the flat copy a polygon of straight sides.
    const SPAtransf toLocal = frame.inverse();
    CKAVOPolyline flat;
    for (const CKAVOPosition& p : loop) {
        flat.AddPoint(FromSpa(ToSpa(p) * toLocal), 0.0);
    }
    return KAVO::ALGORITHM::CKAVOPolyAlgorithm::IsClockWise(flat);
}

// Reads the stream of counts and indices and appends one face body per simple loop or per group of
// loops; the caller owns them. A positive count starts an outline and negative counts after it are
// its holes, so 4 0 1 2 3 -4 4 5 6 7 is one face with one hole.
void CvtShellToFaces(const CKAVOShell* shell, std::vector<BODY*>& faces) {
    if (shell == nullptr || shell->GetPoints().empty() || shell->GetFacesIndex().empty()) {
        return;
    }
    const std::vector<CKAVOPosition>& points = shell->GetPoints();
    const std::vector<int>& stream = shell->GetFacesIndex();
    const std::size_t size = stream.size();
    std::vector<PointLoop> group;
    std::size_t i = 0;
    while (i < size) {
        const int n = stream[i];
        const std::size_t count = static_cast<std::size_t>(std::abs(static_cast<long>(n)));
        // Compared by subtraction, which cannot wrap because i is below size: with 5 entries and a
        // count of 5 at the start, 5 exceeds 4 and reading stops. Faces made up to then stay in
        // the list.
        if (count > size - i - 1) {
            return;  // a count running past the stream ends it
        }
        PointLoop loop;
        bool valid = true;
        for (std::size_t k = 1; k <= count; ++k) {
            const int index = stream[i + k];
            if (index < 0 || static_cast<std::size_t>(index) >= points.size()) {
                valid = false;
                break;
            }
            const CKAVOPosition& p = points[static_cast<std::size_t>(index)];
            // Compares with the whole loop so far and not just the last point, so a corner visited
            // twice is kept once, including a closing point that repeats the first.
            const bool repeated = std::any_of(
                loop.begin(), loop.end(), [&p](const CKAVOPosition& q) { return SnapEqual(p, q); });
            if (!repeated) {
                loop.push_back(p);
            }
        }
        const std::size_t nextPos = i + 1 + count;
        // Must move on before the validity test, or a skipped loop would be read again without
        // end. The inner loop stopped early, so the next position comes from the count and not
        // from k.
        i = nextPos;
        if (!valid) {
            continue;  // a loop that indexes outside the points is skipped
        }
        const bool clockwise = IsLoopClockWise3D(loop);
        // Brings outlines and holes to opposite senses as IsLoopClockWise3D judges them: positive
        // counts end up counter-clockwise and negative ones clockwise.
        if ((n < 0 && !clockwise) || (n > 0 && clockwise)) {
            std::reverse(loop.begin(), loop.end());
        }
        // The next count tells whether more holes follow. At the end of the stream 1 stands in for
        // it, so the last face is closed as if another outline came next.
        const int d = nextPos < size ? stream[nextPos] : 1;
        // An outline followed by another outline has no holes and is covered on its own. An
        // outline followed by a hole is kept in the group, and the last hole covers the group and
        // empties it.
        if (n > 0 && d > 0) {
            EdgeList edges;
            CvtPointLoopToEdges(loop, edges);
            if (BODY* face = CoverWireToFace(edges)) {
                faces.push_back(face);
            }
        } else if (n < 0 && d > 0) {
            group.push_back(std::move(loop));
            if (BODY* face = CoverLoopsToFace(group)) {
                faces.push_back(face);
            }
            group.clear();
        } else {
            group.push_back(std::move(loop));
        }
    }
}

// Covers several loops together as one face, so holes need no Boolean subtraction. The loops are
// expected in one plane, outline and holes together.
BODY* CoverLoopsToFace(const std::vector<PointLoop>& loops) {
    ENTITY_LIST wires;
    for (const PointLoop& loop : loops) {
        wires.add(LoopWire(loop));
    }
    BODY* body = nullptr;
    outcome covered;
    {
        const CoverTolerances bracket;
        covered = api_cover_wire_loops(wires, body);
    }
    // The kernel only reads the loop wires: they go on success and failure alike.
    api_del_entity_list(wires);
    if (!covered.ok() || body == nullptr) {
        return nullptr;
    }
    // Covering may report success and still give a body without a lump. MakeBodyFromFaces would
    // find no face in it, so it is deleted here.
    if (body->lump() == nullptr) {
        api_del_entity(body);
        return nullptr;
    }
    return body;
}

}  // namespace KAVOEA
