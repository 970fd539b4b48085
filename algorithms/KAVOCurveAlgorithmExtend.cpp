// Extension, splitting, offsets and frames of line segments, bound arcs and polylines.
#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::normalise;

namespace {

// Lengthens, splits and offsets curves and lays closed bands around them, choosing the handling by
// the curve's dynamic type; a null pointer or another type is refused. Extension changes the curve
// in place, while splitting and offsetting hand new curves to the caller, who owns them. Polylines
// are handled through the one span concerned: it is taken out as a segment or arc, worked on, and
// written back as vertices and bulges. A bulge is the tangent of a quarter of the span's angle,
// its sign giving the turning direction, so code that changes an arc's extent must recompute it.
constexpr double kTwoPi = 6.283185307179586;

double ResAbs() {
    return CKAVOGeoModelConfig::getabs();
}

double ResNor() {
    return CKAVOGeoModelConfig::getnor();
}

// The unit vector to the right of the travel from begin to end, seen from normal; false when
// there is no such side (no travel, a zero normal, or travel along the normal).
bool RightOf(const CKAVOPosition& begin, const CKAVOPosition& end, const CKAVOVector& normal,
             CKAVOVector& right) {
    const CKAVOVector travel = end - begin;
    // Tested before the cross product, whose direction would be mere rounding noise for such
    // input.
    if (travel.len() < ResAbs() ||
        GeometryPrimitiveResource::biparallel(travel, normal, ResNor())) {
        return false;
    }
    // Travel (1, 0, 0) seen from normal (0, 0, 1) gives (0, -1, 0).
    const CKAVOVector n = normalise(travel * normal);
    // A unit vector has length 1 and a failed normalisation does not, so 0.5 parts them; the
    // negated form also refuses NaN.
    if (!(n.len() > 0.5)) {
        return false;
    }
    right = n;
    return true;
}

// Moves one end along the segment's own line; a negative len shortens it. The points are copied
// first, so the direction does not depend on the end being rewritten.
bool ExtendSegment(CKAVOLineSegment& seg, bool atStart, double len) {
    const CKAVOPosition begin = seg.GetBeginPoint();
    const CKAVOPosition end = seg.GetEndPoint();
    if (begin.DistToPt(end) < ResAbs()) {
        return false;
    }
    // Points backwards, from end to begin, hence the plus at the start and the minus at the end.
    // For 0 to 10 on the x axis and len 5, the begin goes to -5 or the end to 15.
    const CKAVOVector u = normalise(begin - end);
    if (atStart) {
        seg.SetBeginPoint(begin + u * len);
    } else {
        seg.SetEndPoint(end - u * len);
    }
    return true;
}

bool ExtendArc(CKAVOBoundArc& arc, bool atStart, double len) {
    const double radius = arc.getRadius();
    if (!(radius > 0.0)) {
        return false;
    }
    // The length along the arc becomes an angle: with radius 2, a len of pi adds pi/2.
    const double angle = len / radius;
    // The end may not pass the start, nor the arc grow beyond one turn.
    const double span = arc.getSubtend() + angle;
    // What remains must be at least the tolerance long, which limits a negative len. With radius 2
    // and a quarter turn, len 10 asks for 1.57 + 5 = 6.57 radians, more than a turn, and is
    // refused before the arc is touched.
    if (!(span * radius >= ResAbs()) || !(span <= kTwoPi + ResNor())) {
        return false;
    }
    using GeometryPrimitiveResource::rotate_transf;
    const CKAVOPosition centre = arc.getCenter();
    const CKAVOVector normal = arc.getNormal();
    // The start moves against the direction of travel, so it turns about the reversed normal; the
    // end moves with it.
    if (atStart) {
        const CKAVOVector v = (arc.getStartpt() - centre) * rotate_transf(angle, -normal);
        return arc.set_startpt(centre + v);
    }
    const CKAVOVector v = (arc.getEndpt() - centre) * rotate_transf(angle, normal);
    return arc.set_endpt(centre + v);
}

// Extends the first or last span as a curve of its own, then copies the moved end back into the
// polyline. A closed polyline has no free end and is refused.
bool ExtendPolyline(CKAVOPolyline& poly, bool atStart, double len) {
    const unsigned count = poly.CountOfPoint();
    if (poly.GetClosedFlag() || count < 2) {
        return false;
    }
    const unsigned spanIndex = atStart ? 0 : count - 2;
    const std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(spanIndex));
    // The span is a temporary copy, so a failure here leaves the polyline as it was.
    if (!span || !CKAVOCurveAlgorithm::ExtendCurveByLen(span.get(), atStart, len)) {
        return false;
    }
    CKAVOPosition* vertex = poly.GetPointPtrAt(atStart ? 0 : count - 1);
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(span.get())) {
        *vertex = atStart ? seg->GetBeginPoint() : seg->GetEndPoint();
        return true;
    }
    const auto* arc = dynamic_cast<const CKAVOBoundArc*>(span.get());
    if (arc == nullptr) {
        return false;
    }
    *vertex = atStart ? arc->getStartpt() : arc->getEndpt();
    // Moving the vertex alone would change the arc's radius, so the bulge is rebuilt from the new
    // angle: a quarter turn grown to a half goes from 0.414 to 1. The subtended angle carries no
    // direction, so the sign comes from the old bulge.
    const double magnitude = std::fabs(std::tan(arc->getSubtend() / 4.0));
    poly.SetBulgeAt(spanIndex, poly.GetBulgeAt(spanIndex) < 0.0 ? -magnitude : magnitude);
    return true;
}

bool ExtendPolyline3D(CKAVOPolyline3D& poly, bool atStart, double len) {
    const unsigned count = poly.CountOfPoint();
    CKAVOLineSegment seg;
    // The order of the tests matters: count < 2 must come before count - 2, which would wrap
    // around in unsigned arithmetic, and the segment must be fetched before it is extended.
    if (poly.GetClosedFlag() || count < 2 || !poly.GetSegByIndex(atStart ? 0 : count - 2, seg) ||
        !ExtendSegment(seg, atStart, len)) {
        return false;
    }
    *poly.GetPointPtrAt(atStart ? 0 : count - 1) =
        atStart ? seg.GetBeginPoint() : seg.GetEndPoint();
    return true;
}

// Whether pt lies on the curve and at least m_resabs from both of its ends.
bool IsInnerPoint(const CKAVOCurve& curve, const CKAVOPosition& first, const CKAVOPosition& last,
                  const CKAVOPosition& pt) {
    const double resabs = ResAbs();
    // The distance to the ends keeps a split from producing a piece of no length.
    return curve.IsPtOnCurve(pt, resabs) && pt.DistToPt(first) >= resabs &&
           pt.DistToPt(last) >= resabs;
}

// Rebuilds each half from three points, its ends and the point midway along it, which fixes the
// way round. On an arc of length 10 split at 4, the midpoints lie at 2 and 7. The outputs are set
// only once every step has succeeded.
bool BreakArc(const CKAVOBoundArc& arc, const CKAVOPosition& pt, CKAVOCurve*& first,
              CKAVOCurve*& second) {
    const CKAVOPosition start = arc.getStartpt();
    const CKAVOPosition end = arc.getEndpt();
    double at = 0.0;
    double total = 0.0;
    CKAVOPosition mid1;
    CKAVOPosition mid2;
    if (!IsInnerPoint(arc, start, end, pt) || !arc.GetLengthAtPoint(pt, at) ||
        !arc.GetLength(total) || !arc.GetPointAtLength(at / 2.0, mid1) ||
        !arc.GetPointAtLength(at + (total - at) / 2.0, mid2)) {
        return false;
    }
    first = new CKAVOBoundArc(start, mid1, pt, false);
    second = new CKAVOBoundArc(pt, mid2, end, false);
    return true;
}

// Splits the span that holds pt and shares the vertices out on both sides. Splitting P0, P1, P2 at
// M inside the second span gives P0, P1, M and M, P2. The inputs are not changed, and first and
// second are set only on success.
bool BreakPolyline(const CKAVOPolyline& poly, const CKAVOPosition& pt, CKAVOCurve*& first,
                   CKAVOCurve*& second) {
    const std::vector<CKAVOPosition>& points = poly.GetPoints();
    if (points.size() < 2 || poly.GetClosedFlag() ||
        !IsInnerPoint(poly, points.front(), points.back(), pt)) {
        return false;
    }
    double len = 0.0;
    unsigned index = 0;
    const std::unique_ptr<CKAVOCurve> span(
        CKAVOPolyAlgorithm::GetCurveAndLengthAtPt(poly, pt, len, index));
    if (!span) {
        return false;
    }
    std::vector<CKAVOPosition> pieces;
    std::vector<double> bulges;
    // The split measures angles about the arc's own normal and so yields no negative bulges;
    // passing the old sign restores the turning direction.
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(span.get(), poly.GetBulgeAt(index) < 0.0, {len}, pieces,
                                            bulges);
    double spanLength = 0.0;
    // Start, split point and end are expected. A split length the arc cannot place adds no point,
    // and pieces[1] would then be the span's end.
    if (pieces.size() != 3 || !span->GetLength(spanLength)) {
        return false;
    }
    auto a = std::make_unique<CKAVOPolyline>();
    auto b = std::make_unique<CKAVOPolyline>();
    for (unsigned i = 0; i < index; ++i) {
        a->AddPoint(points[i], poly.GetBulgeAt(i));
    }
    // The split span's start gets the bulge of the shortened first part; the split point ends the
    // polyline and starts no span, hence 0.
    a->AddPoint(pieces[0], bulges[0]);
    a->AddPoint(pieces[1], 0.0);
    // At the span's very end the next vertex starts the second piece.
    if (std::fabs(spanLength - len) > ResAbs()) {
        b->AddPoint(pieces[1], bulges[1]);
    }
    for (std::size_t i = index + 1; i < points.size(); ++i) {
        b->AddPoint(points[i], poly.GetBulgeAt(static_cast<unsigned>(i)));
    }
    if (a->CountOfPoint() < 2 || b->CountOfPoint() < 2) {
        return false;
    }
    // The bulges bend in the plane of this normal, so both pieces must carry the original's.
    a->SetNormal(poly.GetNormal());
    b->SetNormal(poly.GetNormal());
    // Ownership passes on only here; on the earlier returns the unique_ptrs free both pieces.
    first = a.release();
    second = b.release();
    return true;
}

// The same split as BreakPolyline for straight spans, so neither bulges nor a normal are carried
// over.
bool BreakPolyline3D(const CKAVOPolyline3D& poly, const CKAVOPosition& pt, CKAVOCurve*& first,
                     CKAVOCurve*& second) {
    const std::vector<CKAVOPosition>& points = poly.GetPoints();
    if (points.size() < 2 || poly.GetClosedFlag() ||
        !IsInnerPoint(poly, points.front(), points.back(), pt)) {
        return false;
    }
    double len = 0.0;
    unsigned index = 0;
    CKAVOLineSegment seg;
    if (!CKAVOPolyAlgorithm::GetSegAndLengthAtPtPoly3D(poly, pt, len, index, seg)) {
        return false;
    }
    std::vector<CKAVOPosition> pieces;
    std::vector<double> bulges;
    // A segment yields one point for its length between its two ends, so pieces[0] and pieces[1]
    // exist without a check; the bulges are all 0 and go unused.
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(&seg, false, {len}, pieces, bulges);
    double segLength = 0.0;
    seg.GetLength(segLength);
    auto a = std::make_unique<CKAVOPolyline3D>();
    auto b = std::make_unique<CKAVOPolyline3D>();
    for (unsigned i = 0; i < index; ++i) {
        a->AddPoint(points[i]);
    }
    a->AddPoint(pieces[0]);
    a->AddPoint(pieces[1]);
    // When the split falls on the span's end, the loop below already adds that vertex; adding it
    // here too would give the second piece a span of no length.
    if (std::fabs(segLength - len) > ResAbs()) {
        b->AddPoint(pieces[1]);
    }
    for (std::size_t i = index + 1; i < points.size(); ++i) {
        b->AddPoint(points[i]);
    }
    if (a->CountOfPoint() < 2 || b->CountOfPoint() < 2) {
        return false;
    }
    first = a.release();
    second = b.release();
    return true;
}

}  // namespace

// A negative len shortens. ExtendPolyline calls back into this method for its end span.
bool CKAVOCurveAlgorithm::ExtendCurveByLen(CKAVOCurve* curve, bool atStart, double len) {
    if (auto* seg = dynamic_cast<CKAVOLineSegment*>(curve)) {
        return ExtendSegment(*seg, atStart, len);
    }
    if (auto* arc = dynamic_cast<CKAVOBoundArc*>(curve)) {
        return ExtendArc(*arc, atStart, len);
    }
    if (auto* poly = dynamic_cast<CKAVOPolyline*>(curve)) {
        return ExtendPolyline(*poly, atStart, len);
    }
    if (auto* poly3d = dynamic_cast<CKAVOPolyline3D*>(curve)) {
        return ExtendPolyline3D(*poly3d, atStart, len);
    }
    return false;
}

// The first piece runs from the curve's start to pt, the second from pt to its end. Both pointers
// keep their values on failure, so they are valid only after true. Closed polylines are refused.
bool CKAVOCurveAlgorithm::BreakCurveAtPt(const CKAVOCurve* curve, const CKAVOPosition& pt,
                                         CKAVOCurve*& first, CKAVOCurve*& second) {
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve)) {
        const CKAVOPosition& begin = seg->GetBeginPoint();
        const CKAVOPosition& end = seg->GetEndPoint();
        if (!IsInnerPoint(*seg, begin, end, pt)) {
            return false;
        }
        first = new CKAVOLineSegment(begin, pt);
        second = new CKAVOLineSegment(pt, end);
        return true;
    }
    if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve)) {
        return BreakArc(*arc, pt, first, second);
    }
    if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
        return BreakPolyline(*poly, pt, first, second);
    }
    if (const auto* poly3d = dynamic_cast<const CKAVOPolyline3D*>(curve)) {
        return BreakPolyline3D(*poly3d, pt, first, second);
    }
    return false;
}

// Appends the start, a point per length and the end, with one bulge for each point, to whatever
// the vectors already hold. The lengths are measured from the start and must ascend: an arc's
// bulges come from the turn between neighbours, so a step backwards would read as nearly a whole
// turn. Other curves append nothing.
void CKAVOCurveAlgorithm::SplitCurvePtBulAry(const CKAVOCurve* curve, bool reverse,
                                             const std::vector<double>& lengths,
                                             std::vector<CKAVOPosition>& points,
                                             std::vector<double>& bulges) {
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve)) {
        points.push_back(seg->GetBeginPoint());
        bulges.push_back(0.0);
        for (const double l : lengths) {
            CKAVOPosition p;
            seg->GetPointAtLength(l, p);
            points.push_back(p);
            bulges.push_back(0.0);
        }
        points.push_back(seg->GetEndPoint());
        bulges.push_back(0.0);
        return;
    }
    const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve);
    if (arc == nullptr) {
        return;
    }
    const double resabs = ResAbs();
    // Bulges pair only the points appended here, so the two vectors stay parallel.
    const std::size_t firstNew = points.size();
    points.push_back(arc->getStartpt());
    for (const double l : lengths) {
        CKAVOPosition p;
        // The small negative allowance accepts a length that rounding has pushed just below 0. A
        // length that yields no point is skipped, so an arc may add fewer points than asked.
        if (l >= -resabs && arc->GetPointAtLength(l, p)) {
            points.push_back(p);
        }
    }
    points.push_back(arc->getEndpt());
    const CKAVOPosition centre = arc->getCenter();
    const CKAVOVector normal = normalise(arc->getNormal());
    // Each bulge belongs to the span leaving its point. A half circle split in the middle gives
    // two quarter turns, each tan(pi/8) = 0.414, or -0.414 when reversed.
    for (std::size_t k = firstNew; k + 1 < points.size(); ++k) {
        const CKAVOPosition& p = points[k];
        const CKAVOPosition& q = points[k + 1];
        double bulge = 0.0;
        // Coincident points make no span (and would read as a whole turn).
        if (p.DistToPt(q) >= resabs) {
            bulge =
                std::tan(normalise(p - centre).GetRotateAngle(normalise(q - centre), normal) / 4.0);
        }
        bulges.push_back(reverse ? -bulge : bulge);
    }
    // The last point starts no span, but its entry keeps the vectors equally long.
    bulges.push_back(0.0);
}

// A positive dist moves the segment to the right of its travel seen from normal, a negative one to
// the left: (0, 0) to (10, 0) with dist 2 and normal +z lands on y = -2. On failure out is left
// alone.
bool CKAVOCurveAlgorithm::GetOffsetLineSeg(const CKAVOLineSegment& seg, double dist,
                                           CKAVOLineSegment& out, const CKAVOVector& normal) {
    const CKAVOPosition begin = seg.GetBeginPoint();
    const CKAVOPosition end = seg.GetEndPoint();
    CKAVOVector right;
    if (!RightOf(begin, end, normal, right)) {
        return false;
    }
    out.SetBeginPoint(begin + right * dist);
    out.SetEndPoint(end + right * dist);
    return true;
}

bool CKAVOCurveAlgorithm::GetOffsetArc(const CKAVOBoundArc& arc, double dist, CKAVOBoundArc& out,
                                       const CKAVOVector& normal) {
    // About a parallel normal the arc runs anticlockwise, so its right side is the outer one and a
    // positive dist enlarges it. Radius 5 with dist 2 gives 7; about the opposite normal it gives
    // 3.
    const double sign =
        GeometryPrimitiveResource::parallel(arc.getNormal(), normal, ResNor()) ? 1.0 : -1.0;
    const double radius = arc.getRadius();
    // An inward offset by the radius or more would collapse or turn the arc inside out.
    const double newRadius = radius + dist * sign;
    if (!(radius > 0.0) || !(newRadius >= ResAbs())) {
        return false;
    }
    // Working on a copy leaves out untouched until the radius has been changed.
    CKAVOBoundArc offset(arc);
    offset.setRadius(newRadius);
    out = offset;
    return true;
}

// Handles only arcs and segments. Unlike BreakCurveAtPt it sets out to null on failure, so a curve
// already held there must be kept elsewhere by the caller.
bool CKAVOCurveAlgorithm::GetOffsetCurve(const CKAVOCurve& curve, double dist, CKAVOCurve*& out,
                                         const CKAVOVector& normal) {
    if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(&curve)) {
        auto offset = std::make_unique<CKAVOBoundArc>();
        if (GetOffsetArc(*arc, dist, *offset, normal)) {
            out = offset.release();
            return true;
        }
    } else if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(&curve)) {
        auto offset = std::make_unique<CKAVOLineSegment>();
        if (GetOffsetLineSeg(*seg, dist, *offset, normal)) {
            out = offset.release();
            return true;
        }
    }
    out = nullptr;
    return false;
}

// Builds a rectangle reaching b to the right of the segment and a to the left. For (0, 0) to (10,
// 0), a = 1, b = 2 and normal +z, the corners are (0, -2), (10, -2), (10, 1) and (0, 1). The
// corners are appended, so out should come in empty.
bool CKAVOCurveAlgorithm::GetFrameLineLineSeg(const CKAVOLineSegment& seg, double a, double b,
                                              CKAVOPolyline& out, const CKAVOVector& normal) {
    const CKAVOPosition begin = seg.GetBeginPoint();
    const CKAVOPosition end = seg.GetEndPoint();
    CKAVOVector right;
    if (!RightOf(begin, end, normal, right)) {
        return false;
    }
    out.AddPoint(begin + right * b, 0.0);
    out.AddPoint(end + right * b, 0.0);
    out.AddPoint(end - right * a, 0.0);
    out.AddPoint(begin - right * a, 0.0);
    out.SetClosedFlag(true);
    return true;
}

// Builds a band of two concentric arcs joined by straight ends. The turning sense is judged
// against out's normal, which must therefore be set before the call, and out should hold no points
// yet.
bool CKAVOCurveAlgorithm::GetFrameLineArc(const CKAVOBoundArc& arc, double a, double b,
                                          CKAVOPolyline& out) {
    const double radius = arc.getRadius();
    const double subtend = arc.getSubtend();
    // A full circle has no ends to close the band with.
    if (!(radius > 0.0) || !(subtend < kTwoPi - ResNor())) {
        return false;
    }
    // Seen from out's normal an arc about the opposite normal runs clockwise: its right side is
    // the inner one and its spans turn the other way.
    const double sign =
        GeometryPrimitiveResource::parallel(arc.getNormal(), out.GetNormal(), ResNor()) ? 1.0
                                                                                        : -1.0;
    // Both edges need a radius of their own. Radius 5 with a = 1 and b = 2 gives 7 and 4, or 3 and
    // 6 when the sign is negative; a = 5 with a positive sign leaves 0 and is refused.
    if (!(radius + b * sign >= ResAbs()) || !(radius - a * sign >= ResAbs())) {
        return false;
    }
    const CKAVOPosition centre = arc.getCenter();
    const CKAVOPosition start = arc.getStartpt();
    const CKAVOPosition end = arc.getEndpt();
    const CKAVOVector us = normalise(start - centre);
    const CKAVOVector ue = normalise(end - centre);
    // The second arc is travelled back from end to start, so it takes the opposite bulge. A
    // quarter turn with a positive sign gives 0.414, 0, -0.414, 0, the zeros being the straight
    // ends.
    const double t = std::tan(subtend / 4.0) * sign;
    out.AddPoint(start + us * (b * sign), t);
    out.AddPoint(end + ue * (b * sign), 0.0);
    out.AddPoint(end - ue * (a * sign), -t);
    out.AddPoint(start - us * (a * sign), 0.0);
    out.SetClosedFlag(true);
    return true;
}

// Makes the arc from p1 through p2 to p3, and changes out only when both the plane test with tol
// and the radius test pass.
bool CKAVOCurveAlgorithm::GetValidBoundArc(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                           const CKAVOPosition& p3, CKAVOBoundArc& out,
                                           double tol) {
    if (!CKAVOComAlgorithm::GetValidPlane(p1, p2, p3, tol)) {
        return false;
    }
    // Points that pass a tolerance finer than the kernel's own still make no circle there.
    const CKAVOBoundArc arc(p1, p2, p3, false);
    if (!(arc.getRadius() > 0.0)) {
        return false;
    }
    out = arc;
    return true;
}

}  // namespace ALGORITHM
}  // namespace KAVO
