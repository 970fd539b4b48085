/*
 * Turns curves into sampled points, reads and edits their ends, and tests curves against each
 * other and against a plane. The concrete kind of curve is found at run time by dynamic cast, and
 * kinds without a branch end in a neutral result such as no points, false or the origin. Arc
 * sampling is the base: both curve-breaking functions use it, polylines reach it through
 * CKAVOPolyAlgorithm, and the plane test classifies the samples. One breaking function appends to
 * the caller's list while the other clears it first, so they are not interchangeable.
 */
#include "KAVOCurveAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurve.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

constexpr double kPi = 3.141592653589793;
// Up to this radius an arc gets one span per 10 degrees; beyond it proportionally more.
constexpr double kPlainRadius = 3000.0;
// Shortest allowed spacing between arc samples; an arc that would need closer ones yields no
// points at all.
constexpr double kMinStep = 0.01;
// Smaller than kMinStep, so just the last sample can fall within this distance of the arc's end.
constexpr double kEndSnap = 0.001;
// Keeps absurdly large arcs from exhausting memory.
constexpr double kMaxArcSpans = 1000000.0;

const CKAVOLineSegment* AsSegment(const CKAVOCurve* c) {
    return dynamic_cast<const CKAVOLineSegment*>(c);
}
const CKAVOBoundArc* AsArc(const CKAVOCurve* c) {
    return dynamic_cast<const CKAVOBoundArc*>(c);
}

}  // namespace

// Appends evenly spaced points from the start of the arc to its end. An arc of 95 degrees and
// plain radius gives 9.5 + 2 = 11.5, cut to 11 spans and so 12 points; at radius 4500 the factor
// is 1.5 and 14.25 + 2 gives 16 spans. Callers have to cope with nothing being added, as happens
// for null or very short arcs.
void CKAVOCurveAlgorithm::BreakArcToPtVec(const CKAVOBoundArc* arc,
                                          std::vector<CKAVOPosition>& points) {
    if (arc == nullptr) {
        return;
    }
    const double radius = arc->getRadius();
    const double factor = radius > kPlainRadius ? radius / kPlainRadius : 1.0;
    const double spans = arc->getSubtend() * 18.0 / kPi * factor + 2.0;
    // Written as a negated comparison so that a NaN from the arc's angle also leaves here, before
    // the cast to int.
    if (!(spans >= 1.0)) {
        return;
    }
    const int n = static_cast<int>(std::min(spans, kMaxArcSpans));
    double length = 0.0;
    arc->GetLength(length);
    const double step = length / n;
    // Since length starts at 0, an arc that reports no length also stops here.
    if (!(step >= kMinStep)) {
        return;
    }
    for (int i = 0; i <= n; ++i) {
        double s = step * i;
        // Rounding can put step * n slightly off the true length, even past it, so the last sample
        // is set to the exact end.
        if (std::fabs(s - length) < kEndSnap) {
            s = length;
        }
        CKAVOPosition p;
        if (arc->GetPointAtLength(s, p)) {
            points.push_back(p);
        }
    }
}

void CKAVOCurveAlgorithm::BreakCurveToPtVec(const CKAVOCurve* curve,
                                            std::vector<CKAVOPosition>& points) {
    // Dispatched by type code (a circle, 85, gives nothing here); the cast guards against a
    // class that reports a code not its own.
    if (curve == nullptr) {
        return;
    }
    switch (curve->GetCurveType()) {
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE:
            if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
                // A fresh pair of lists is needed because BreakPolyToPtVec pads the index list
                // until it is as long as the point list. Handing it the caller's points, which may
                // already hold entries, beside an empty index list would break that pairing.
                std::vector<CKAVOPosition> pts;
                std::vector<int> indexes;
                CKAVOPolyAlgorithm::BreakPolyToPtVec(poly, pts, indexes);
                points.insert(points.end(), pts.begin(), pts.end());
            }
            break;
        case GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT:
            if (const auto* seg = AsSegment(curve)) {
                points.push_back(seg->GetBeginPoint());
                points.push_back(seg->GetEndPoint());
            }
            break;
        case GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC:
            BreakArcToPtVec(AsArc(curve), points);
            break;
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE3D:
            if (const auto* poly3d = dynamic_cast<const CKAVOPolyline3D*>(curve)) {
                const std::vector<CKAVOPosition>& pts = poly3d->GetPoints();
                points.insert(points.end(), pts.begin(), pts.end());
            }
            break;
        default:
            break;
    }
}

// Replaces both lists and keeps them the same length, with indexes[i] naming the source vertex of
// points[i]. A null curve fails each cast and leaves both lists empty.
void CKAVOCurveAlgorithm::BreakCurveToPtAry(const CKAVOCurve* curve,
                                            std::vector<CKAVOPosition>& points,
                                            std::vector<int>& indexes) {
    points.clear();
    indexes.clear();
    if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
        CKAVOPolyAlgorithm::BreakPolyToPtVec(poly, points, indexes);
    } else if (const auto* seg = AsSegment(curve)) {
        points = {seg->GetBeginPoint(), seg->GetEndPoint()};
        indexes = {0, 1};
    } else if (const auto* arc = AsArc(curve)) {
        BreakArcToPtVec(arc, points);
        if (!points.empty()) {
            // The whole arc counts as span 0, and the last point belongs to its end vertex, 1.
            // Twelve samples get eleven zeros and a one; the empty check above keeps size() - 1
            // from wrapping round.
            indexes.assign(points.size() - 1, 0);
            indexes.push_back(1);
        }
    } else if (const auto* poly3d = dynamic_cast<const CKAVOPolyline3D*>(curve)) {
        points = poly3d->GetPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            indexes.push_back(static_cast<int>(i));
        }
    }
}

// Null, polylines and other kinds give the origin, which cannot be told from a curve that really
// starts there. GetCurveStartEndPt reports success separately and also handles polylines.
CKAVOPosition CKAVOCurveAlgorithm::GetStartPtByCurve(const CKAVOCurve* curve) {
    if (const auto* seg = AsSegment(curve)) {
        return seg->GetBeginPoint();
    }
    if (const auto* arc = AsArc(curve)) {
        return arc->getStartpt();
    }
    return CKAVOPosition::OriginPt;
}

CKAVOPosition CKAVOCurveAlgorithm::GetEndPtByCurve(const CKAVOCurve* curve) {
    if (const auto* seg = AsSegment(curve)) {
        return seg->GetEndPoint();
    }
    if (const auto* arc = AsArc(curve)) {
        return arc->getEndpt();
    }
    return CKAVOPosition::OriginPt;
}

CKAVOPosition CKAVOCurveAlgorithm::GetMidPtByCurve(const CKAVOCurve* curve) {
    if (const auto* seg = AsSegment(curve)) {
        return seg->getMidPt();
    }
    if (const auto* arc = AsArc(curve)) {
        return arc->getMidPt();
    }
    return CKAVOPosition::OriginPt;
}

void CKAVOCurveAlgorithm::SetStartPtByCurve(CKAVOCurve* curve, const CKAVOPosition& pt) {
    if (auto* seg = dynamic_cast<CKAVOLineSegment*>(curve)) {
        seg->SetBeginPoint(pt);
    } else if (auto* arc = dynamic_cast<CKAVOBoundArc*>(curve)) {
        arc->set_startpt(pt);
    }
}

void CKAVOCurveAlgorithm::SetEndPtByCurve(CKAVOCurve* curve, const CKAVOPosition& pt) {
    if (auto* seg = dynamic_cast<CKAVOLineSegment*>(curve)) {
        seg->SetEndPoint(pt);
    } else if (auto* arc = dynamic_cast<CKAVOBoundArc*>(curve)) {
        arc->set_endpt(pt);
    }
}

void CKAVOCurveAlgorithm::ReverseCurve(CKAVOCurve* curve) {
    if (auto* seg = dynamic_cast<CKAVOLineSegment*>(curve)) {
        // A copy is held because the next line overwrites the begin point.
        const CKAVOPosition begin = seg->GetBeginPoint();
        seg->SetBeginPoint(seg->GetEndPoint());
        seg->SetEndPoint(begin);
    } else if (auto* arc = dynamic_cast<CKAVOBoundArc*>(curve)) {
        // Both ends are copied before either setter runs, so the second setter still gets the old
        // start.
        const CKAVOPosition start = arc->getStartpt();
        const CKAVOPosition end = arc->getEndpt();
        arc->set_startpt(end);
        arc->set_endpt(start);
        // Turning the normal round reverses the sense of the sweep to match the swapped ends, so
        // the arc covers the same stretch instead of the rest of the circle.
        arc->setNormal(-arc->getNormal());
    }
}

bool CKAVOCurveAlgorithm::GetCurveStartEndPt(const CKAVOCurve* curve, CKAVOPosition& start,
                                             CKAVOPosition& end) {
    if (const auto* seg = AsSegment(curve)) {
        start = seg->GetBeginPoint();
        end = seg->GetEndPoint();
        return true;
    }
    if (const auto* arc = AsArc(curve)) {
        start = arc->getStartpt();
        end = arc->getEndpt();
        return true;
    }
    if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
        const std::vector<CKAVOPosition>& pts = poly->GetPoints();
        // Without vertices there is no front or back to read, so start and end stay untouched. The
        // closed flag plays no part here: a closed polyline reports its last stored vertex as the
        // end.
        if (pts.empty()) {
            return false;
        }
        start = pts.front();
        end = pts.back();
        return true;
    }
    return false;
}

// Measures along the curve, assuming that both points lie on it, as neither is checked. On an arc
// the result is radius times the angle from p1 to p2 about the normal, so a quarter turn at radius
// 2 gives about 3.14. Other kinds and null return 0.
double CKAVOCurveAlgorithm::GetTwoPointsDisOnCurve(const CKAVOCurve* curve, const CKAVOPosition& p1,
                                                   const CKAVOPosition& p2) {
    if (AsSegment(curve) != nullptr) {
        return p1.DistToPt(p2);
    }
    if (const auto* arc = AsArc(curve)) {
        const CKAVOPosition centre = arc->getCenter();
        return arc->getRadius() * (p1 - centre).GetRotateAngle(p2 - centre, arc->getNormal());
    }
    return 0.0;
}

// Takes ownership of the curves: each must come from new and appear once in the list. Clearing
// afterwards leaves the caller no dangling pointers.
void CKAVOCurveAlgorithm::DeleteCurveAry(std::vector<CKAVOCurve*>& curves) {
    for (CKAVOCurve* c : curves) {
        delete c;
    }
    curves.clear();
}

// Two segments are compared by direction, two arcs by how close their centres are; a mixed pair is
// not parallel. With sameDirection the segments must also point the same way, and the arc normals
// must agree.
bool CKAVOCurveAlgorithm::IsCurveParallel(const CKAVOCurve* c1, const CKAVOCurve* c2, double tol,
                                          bool sameDirection) {
    // A polyline of two points stands for its single span for this test.
    std::unique_ptr<CKAVOCurve> span1;
    std::unique_ptr<CKAVOCurve> span2;
    // Returns the curve to test and, for a two-point polyline, stores the newly made span in the
    // caller's unique_ptr. Those pointers are declared outside because c1 and c2 refer to the
    // spans until the function returns.
    const auto single_span = [](const CKAVOCurve* c, std::unique_ptr<CKAVOCurve>& span) {
        const auto* poly = dynamic_cast<const CKAVOPolyline*>(c);
        if (poly == nullptr || poly->CountOfPoint() != 2) {
            return c;
        }
        span.reset(poly->GetCurveByIndex(0));
        // The cast gives both return statements the same type, which the lambda's deduced return
        // type requires.
        return static_cast<const CKAVOCurve*>(span.get());
    };
    c1 = single_span(c1, span1);
    c2 = single_span(c2, span2);
    if (c1 == nullptr || c2 == nullptr) {
        return false;
    }
    using GeometryPrimitiveResource::normalise;
    const auto* seg1 = AsSegment(c1);
    const auto* seg2 = AsSegment(c2);
    if (seg1 != nullptr && seg2 != nullptr) {
        const CKAVOVector d1 = normalise(seg1->GetEndPoint() - seg1->GetBeginPoint());
        const CKAVOVector d2 = normalise(seg2->GetEndPoint() - seg2->GetBeginPoint());
        return (sameDirection ? GeometryPrimitiveResource::parallel(d1, d2, tol)
                              : GeometryPrimitiveResource::biparallel(d1, d2, tol)) != 0;
    }
    const auto* arc1 = AsArc(c1);
    const auto* arc2 = AsArc(c2);
    if (arc1 != nullptr && arc2 != nullptr) {
        double dist = arc1->getCenter().DistToPt(arc2->getCenter());
        const double smaller = std::min(arc1->getRadius(), arc2->getRadius());
        if (smaller > 0.0) {
            // Makes the centre distance relative to the smaller arc: centres 0.5 apart with radii
            // 10 and 20 give 0.05, which is then compared with tol. A zero radius skips the
            // division and leaves the plain distance.
            dist /= smaller;
        }
        if (sameDirection &&
            GeometryPrimitiveResource::parallel(arc1->getNormal(), arc2->getNormal(), tol) == 0) {
            return false;
        }
        return tol > dist;
    }
    return false;
}

// Samples the curve, sorts the samples into on, behind and front, and derives the answer from the
// three counts, so it holds for the sampled points. A curve that yields no samples is reported as
// lying on the plane.
EKAVOCurvePlaneRelativeType CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(const CKAVOCurve& curve,
                                                                       const CKAVOPlane& plane,
                                                                       double tol) {
    std::vector<CKAVOPosition> samples;
    std::vector<int> indexes;
    BreakCurveToPtAry(&curve, samples, indexes);
    const CKAVOPosition root = plane.GetPlanePosition();
    const CKAVOVector normal = plane.GetPlaneNormal();
    const double resnor = CKAVOGeoModelConfig::getnor();
    int on = 0;
    int behind = 0;
    int front = 0;
    for (const CKAVOPosition& p : samples) {
        const CKAVOPosition foot = CKAVOComAlgorithm::Proj_pt_to_plane(p, root, normal);
        if (p.DistToPt(foot) <= tol) {
            // The vector from the point to its foot runs along the normal when the point is on the
            // negative side. For the plane z = 0 with normal +z, a point at z = -2 has foot - p =
            // (0,0,2) and counts as behind.
            ++on;
        } else if (GeometryPrimitiveResource::parallel(foot - p, normal, resnor) != 0) {
            ++behind;
        } else {
            ++front;
        }
    }
    if (behind == 0 && front == 0) {
        return KAVO_CURVE_PLANE_ON;
    }
    // Samples on both sides mean a crossing, whether or not some also lie on the plane, so this is
    // decided before on is looked at.
    if (behind > 0 && front > 0) {
        return KAVO_CURVE_PLANE_CROSS;
    }
    if (behind > 0) {
        return on == 0 ? KAVO_CURVE_PLANE_BEHIND : KAVO_CURVE_PLANE_BEHIND_ON;
    }
    return on == 0 ? KAVO_CURVE_PLANE_FRONT : KAVO_CURVE_PLANE_FRONT_ON;
}

}  // namespace ALGORITHM
}  // namespace KAVO
