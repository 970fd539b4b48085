// Offsets of whole polylines and of single spans trimmed to their neighbours, the band between
// two offsets, and the neighbour indexes of spans.
#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryBodyResource::CRLAcisTool;
using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

// A last point on point 0 closes the polyline by repetition.
bool ClosedByRepetition(const CKAVOPolyline& poly) {
    // Looks at the points alone, whatever the closed flag says. The count is tested first, as n -
    // 1 would wrap round on an empty polyline.
    const unsigned n = poly.CountOfPoint();
    return n >= 2 &&
           (poly.GetPointAt(n - 1) - poly.GetPointAt(0)).len() < CKAVOGeoModelConfig::getabs();
}

}  // namespace

bool CKAVOPolyAlgorithm::GetOffsetPoly(const CKAVOPolyline& poly, double dist, CKAVOPolyline& out) {
    return CRLAcisTool::GetOffsetPolyline(dist, out, poly);
}

bool CKAVOPolyAlgorithm::GetFrameLinePoly(const CKAVOPolyline* poly, double dist1, double dist2,
                                          CKAVOPolyline& out) {
    // out is emptied before poly is read, so the two must not be the same polyline. Each failure
    // below empties it again, leaving no half-built band.
    out.Clearup();
    if (!poly) {
        return false;
    }
    CKAVOPolyline second;
    // The signs put the offsets on opposite sides when both distances are positive: 2 and 3 give
    // offsets at -2 and 3, a band 5 wide.
    if (!CRLAcisTool::GetOffsetPolyline(-dist1, out, *poly) ||
        !CRLAcisTool::GetOffsetPolyline(dist2, second, *poly)) {
        out.Clearup();
        return false;
    }
    // The second side runs backwards so that the outline goes out along one offset and returns
    // along the other.
    const std::unique_ptr<CKAVOPolyline> back(ReversePoly(&second));
    if (!back) {
        out.Clearup();
        return false;
    }
    if (poly->GetClosedFlag()) {
        // A closed band becomes one loop: round the first offset to its point 0, across to the
        // second, round that and back across. Repeating point 0 with bulge 0 leaves the closing
        // span's own bulge in place and makes the bridge straight. Two offsets of 4 points give 10
        // points.
        out.AddPoint(out.GetPointAt(0), 0.0);
        for (unsigned i = 0; i < back->CountOfPoint(); ++i) {
            out.AddPoint(back->GetPointAt(i), back->GetBulgeAt(i));
        }
        // Completes the second ring before the closing flag draws the bridge back. That bridge is
        // traced in both directions, and this case returns before the self-intersection test
        // below.
        out.AddPoint(back->GetPointAt(0), 0.0);
        out.SetClosedFlag(true);
        return true;
    }
    // The last offset point closes straight onto the reversed second offset.
    for (unsigned i = 0; i < back->CountOfPoint(); ++i) {
        // An open line with offsets A B and C D becomes A B D C, with the flag closing C onto A.
        out.AddPoint(back->GetPointAt(i), back->GetBulgeAt(i));
    }
    out.SetClosedFlag(true);
    // An outline that crosses itself is refused, as can happen when the band is too wide for a
    // bend.
    if (IsPolySelfInter(out)) {
        out.Clearup();
        return false;
    }
    return true;
}

CKAVOCurve* CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(const CKAVOPolyline& poly, int index,
                                                        double dist) {
    // Tested before the cast, because a negative index would become a huge unsigned one.
    if (index < 0) {
        return nullptr;
    }
    const std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(static_cast<unsigned>(index)));
    CKAVOCurve* out = nullptr;
    // The polyline's normal is handed to every span, so the sign of dist is read against the same
    // direction for all of them. The caller owns the curve returned.
    if (!span || !CKAVOCurveAlgorithm::GetOffsetCurve(*span, dist, out, poly.GetNormal())) {
        return nullptr;
    }
    return out;
}

int CKAVOPolyAlgorithm::GetPolyPreIndex(const CKAVOPolyline& poly, unsigned span) {
    const unsigned n = poly.CountOfPoint();
    if (span > 0) {
        return static_cast<int>(span) - 1;
    }
    // Repetition is tested before the flag: the last point then starts no real span, so the one
    // before span 0 starts at n - 2. A square stored as 5 points gives 3; stored as 4 points with
    // the flag, it also gives 3, by the line below. Without a neighbour the answer is -1.
    if (ClosedByRepetition(poly)) {
        return static_cast<int>(n) - 2;
    }
    return poly.GetClosedFlag() && n > 0 ? static_cast<int>(n) - 1 : -1;
}

int CKAVOPolyAlgorithm::GetPolyNextIndex(const CKAVOPolyline& poly, unsigned span) {
    const unsigned n = poly.CountOfPoint();
    const bool repeated = ClosedByRepetition(poly);
    const bool closed = poly.GetClosedFlag();
    // The n >= 2 test keeps n - 2 from wrapping. On 4 points span 2 leads to 3 when closed by the
    // flag and to -1 when open; on 5 points with the last repeated, span 3 leads back to 0.
    if (n >= 2 && span == n - 2) {
        return repeated ? 0 : (closed ? static_cast<int>(n) - 1 : -1);
    }
    if (n >= 1 && span == n - 1) {
        return repeated ? -1 : (closed ? 0 : -1);
    }
    return static_cast<int>(span) + 1;
}

bool CKAVOPolyAlgorithm::CalPolyOfstEdge(const CKAVOPolyline& poly, std::vector<double> offsets,
                                         int index, CKAVOPolyline& out, double tol) {
    out.Clearup();
    // offsets[k] belongs to span k. There may be fewer offsets than points but not more, and index
    // must name a span that has one.
    if (offsets.empty() || poly.CountOfPoint() < offsets.size() || index < 0 ||
        static_cast<std::size_t>(index) >= offsets.size()) {
        return false;
    }
    const unsigned span = static_cast<unsigned>(index);
    const int pre = GetPolyPreIndex(poly, span);
    const int next = GetPolyNextIndex(poly, span);
    const std::unique_ptr<CKAVOCurve> c(poly.GetCurveByIndex(span));
    CKAVOPosition s;
    CKAVOPosition e;
    if (!c || !CKAVOCurveAlgorithm::GetCurveStartEndPt(c.get(), s, e)) {
        return false;
    }
    CKAVOCurve* made = nullptr;
    if (!CKAVOCurveAlgorithm::GetOffsetCurve(*c, offsets[span], made, poly.GetNormal())) {
        return false;
    }
    const std::unique_ptr<CKAVOCurve> o(made);
    CKAVOPosition os;
    CKAVOPosition oe;
    // The offset's own ends are the starting values, and they stand where there is no neighbouring
    // offset to trim against.
    CKAVOCurveAlgorithm::GetCurveStartEndPt(o.get(), os, oe);
    // A neighbour is trimmed against only when it has an offset of its own.
    auto has = [&](int k) { return k >= 0 && static_cast<std::size_t>(k) < offsets.size(); };
    if (has(pre)) {
        const std::unique_ptr<CKAVOCurve> q(GetOfstCurveByPolyIndex(poly, pre, offsets[pre]));
        if (q) {
            // The curves are passed in the polyline's direction, previous before this one and
            // below this one before next, and the meeting point goes into the trimmed end.
            CKAVOCurveAlgorithm::CalPtByTwoCurve(q.get(), o.get(), os, tol);
        }
    }
    if (has(next)) {
        const std::unique_ptr<CKAVOCurve> q(GetOfstCurveByPolyIndex(poly, next, offsets[next]));
        if (q) {
            CKAVOCurveAlgorithm::CalPtByTwoCurve(o.get(), q.get(), oe, tol);
        }
    }
    CKAVOPosition x;
    // The lines from the old ends to the new ones cross when trimming has swapped the ends. For a
    // span from (0,0) to (10,0), new ends (6,6) and (4,6) give lines crossing at (5,5), and that
    // single point is the result. New ends (2,2) and (8,2) give no crossing, so the edge remains.
    if (CKAVOCurveAlgorithm::IntersectTwoSeg(CKAVOLineSegment(s, os), CKAVOLineSegment(e, oe), x,
                                             KAVO_EXTEND_NONE, KAVO_EXTEND_NONE,
                                             CKAVOGeoModelConfig::getabs())) {
        out.AddPoint(x, 0.0);  // the edge has vanished between its neighbours
        return true;
    }
    double bulge = 0.0;
    // The original span decides the shape and supplies the centre, which an offset arc shares; a
    // straight span keeps bulge 0.
    const auto* arc = dynamic_cast<const CKAVOBoundArc*>(c.get());
    if (arc) {
        // The angle is measured in the span's own turning sense: about the normal a clockwise
        // span would read the whole circle minus its angle.
        const bool cw = poly.GetBulgeAt(span) < 0.0;
        const CKAVOVector axis = cw ? -poly.GetNormal() : poly.GetNormal();
        const CKAVOPosition centre = arc->getCenter();
        // Trimming changes how far the arc turns, so the angle is taken afresh between the radii
        // to the trimmed ends instead of reusing the span's bulge.
        const double a = normalise(os - centre).GetRotateAngle(normalise(oe - centre), axis);
        // A bulge is the tangent of a quarter of the arc's angle: a quarter circle gives about
        // 0.414 and a half circle 1. The sign, negative for clockwise, is put back below.
        bulge = std::fabs(std::tan(a / 4.0));
        if (cw) {
            bulge = -bulge;
        }
    }
    out.AddPoint(os, bulge);
    // The bulge sits on the point that starts the arc, so the end point takes 0.
    out.AddPoint(oe, 0.0);
    return true;
}

bool CKAVOCurveAlgorithm::GetFrameLineCurve(const GeometryPrimitiveResource::CKAVOCurve& curve,
                                            double a, double b, CKAVOPolyline& out,
                                            CKAVOVector* normal) {
    if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(&curve)) {
        return CKAVOPolyAlgorithm::GetFrameLinePoly(poly, a, b, out);
    }
    if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(&curve)) {
        return GetFrameLineArc(*arc, a, b, out);
    }
    const auto* seg = dynamic_cast<const CKAVOLineSegment*>(&curve);
    // A straight segment does not fix a plane, so it needs the caller's normal; without one, as
    // for any other kind of curve, the answer is false. The polyline and arc cases above do not
    // use that argument.
    if (seg && normal) {
        return GetFrameLineLineSeg(*seg, a, b, out, *normal);
    }
    return false;
}

}  // namespace ALGORITHM
}  // namespace KAVO
