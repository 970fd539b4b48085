// Polylines in and out of point lists and curves, reversed, cut, projected and measured.
#include <cmath>
#include <memory>
#include <utility>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOVectorFunctions.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryBodyResource::CRLAcisTool;
using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPolyline3D;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Below this bulge a span is projected as a straight one.
constexpr double kStraightBulge = 0.001;

// Whether a line along dir meets the plane at all.
bool CrossesPlane(const CKAVOVector& dir, const CKAVOPlane& plane) {
    const double d = dir.len();
    const CKAVOVector n = plane.GetPlaneNormal();
    const double nl = n.len();
    if (!(d > 0.0) || !(nl > 0.0) || !std::isfinite(d)) {
        return false;
    }
    return std::fabs(dir % n) / (d * nl) >= CKAVOGeoModelConfig::getnor();
}

void AddArc(const CKAVOBoundArc& arc, CKAVOPolyline& out) {
    CKAVOVector n = arc.getNormal();
    double b = std::tan(arc.getSubtend() / 4.0);
    double half = 1.0;  // tan of a quarter of a half turn
    if (n.GetZ() < 0.0) {
        n = -n;
        b = -b;
        half = -half;
    }
    out.SetNormal(n);
    const CKAVOPosition start = arc.getStartpt();
    // A whole circle would need a bulge of tan(pi / 2): two half circles instead.
    if (arc.getSubtend() >= 2.0 * kPi - CKAVOGeoModelConfig::getnor()) {
        const CKAVOPosition c = arc.getCenter();
        out.AddPoint(start, half);
        out.AddPoint(c + (c - start), half);
        out.AddPoint(arc.getEndpt(), 0.0);
        return;
    }
    out.AddPoint(start, b);
    out.AddPoint(arc.getEndpt(), 0.0);
}

// The pieces of a span split at the lengths (start, split points, end; one bulge each).
void SplitSpan(const CKAVOCurve* span, double bulge, std::vector<double> lengths,
               std::vector<CKAVOPosition>& pts, std::vector<double>& bulges) {
    CKAVOCurveAlgorithm::SplitCurvePtBulAry(span, bulge < 0.0, lengths, pts, bulges);
}

double LengthOf(const CKAVOCurve* c) {
    double l = 0.0;
    return c && c->GetLength(l) ? l : 0.0;
}

}  // namespace

void CKAVOPolyAlgorithm::AddPtAryToPoly(const std::vector<CKAVOPosition>& pts,
                                        CKAVOPolyline& poly) {
    for (const CKAVOPosition& p : pts) {
        poly.AddPoint(p, 0.0);
    }
}

void CKAVOPolyAlgorithm::AddPtAryToPoly3D(const std::vector<CKAVOPosition>& pts,
                                          CKAVOPolyline3D& poly) {
    for (const CKAVOPosition& p : pts) {
        poly.AddPoint(p);
    }
}

void CKAVOPolyAlgorithm::GetPtAryByPoly(const CKAVOPolyline& poly,
                                        std::vector<CKAVOPosition>& pts) {
    const std::vector<CKAVOPosition>& src = poly.GetPoints();
    pts.insert(pts.end(), src.begin(), src.end());
}

void CKAVOPolyAlgorithm::GetPtBulAryByPoly(const CKAVOPolyline& poly,
                                           std::vector<CKAVOPosition>& pts,
                                           std::vector<double>& bulges) {
    for (unsigned i = 0; i < poly.CountOfPoint(); ++i) {
        pts.push_back(poly.GetPointAt(i));
        bulges.push_back(poly.GetBulgeAt(i));
    }
}

bool CKAVOPolyAlgorithm::CvtComCurveToPoly(const CKAVOCurve* curve, CKAVOPolyline& out) {
    out.Clearup();
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve)) {
        out.AddPoint(seg->GetBeginPoint(), 0.0);
        out.AddPoint(seg->GetEndPoint(), 0.0);
        return true;
    }
    if (const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve)) {
        AddArc(*arc, out);
        return true;
    }
    if (const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve)) {
        out = *poly;
        return true;
    }
    return false;
}

CKAVOPolyline* CKAVOPolyAlgorithm::CvtComCurveToPoly(const CKAVOCurve* curve) {
    auto out = std::make_unique<CKAVOPolyline>();
    return CvtComCurveToPoly(curve, *out) ? out.release() : nullptr;
}

void CKAVOPolyAlgorithm::ConvertToPoly(const CKAVOBoundArc& arc, CKAVOPolyline& out) {
    out.Clearup();
    AddArc(arc, out);
    out.SetClosedFlag(false);
}

CKAVOPolyline* CKAVOPolyAlgorithm::ReversePoly(const CKAVOPolyline* poly) {
    if (!poly || poly->CountOfPoint() < 2) {
        return nullptr;
    }
    const unsigned n = poly->CountOfPoint();
    auto out = std::make_unique<CKAVOPolyline>();
    if (poly->GetClosedFlag()) {
        out->AddPoint(poly->GetPointAt(0), -poly->GetBulgeAt(n - 1));
        for (unsigned i = n - 1; i >= 1; --i) {
            out->AddPoint(poly->GetPointAt(i), -poly->GetBulgeAt(i - 1));
        }
    } else {
        for (unsigned i = n - 1; i >= 1; --i) {
            out->AddPoint(poly->GetPointAt(i), -poly->GetBulgeAt(i - 1));
        }
        out->AddPoint(poly->GetPointAt(0), 0.0);
    }
    out->SetClosedFlag(poly->GetClosedFlag());
    // The negated bulges describe the same arcs only about the same normal.
    out->SetNormal(poly->GetNormal());
    return out.release();
}

bool CKAVOPolyAlgorithm::GetPolyByRange(const CKAVOPolyline& poly, unsigned from, unsigned to,
                                        CKAVOPolyline& out) {
    const unsigned n = poly.CountOfPoint();
    if (from >= to || to > n || (to == n && !poly.GetClosedFlag())) {
        return false;
    }
    out.Clearup();
    for (unsigned k = from; k <= to; ++k) {
        const CKAVOPosition p = k == n ? poly.GetPointAt(0) : poly.GetPointAt(k);
        out.AddPoint(p, k == to ? 0.0 : poly.GetBulgeAt(k));
    }
    if (out.CountOfPoint() <= 1) {
        out.Clearup();
        return false;
    }
    // The bulges describe the same arcs only about the source's normal.
    out.SetNormal(poly.GetNormal());
    return true;
}

bool CKAVOPolyAlgorithm::GetPolyByTwoPtOnPoly(const CKAVOPolyline& poly, const CKAVOPosition& p1,
                                              const CKAVOPosition& p2, CKAVOPolyline& out) {
    out.Clearup();
    double len1 = 0.0;
    double len2 = 0.0;
    unsigned i1 = 0;
    unsigned i2 = 0;
    std::unique_ptr<CKAVOCurve> c1(GetCurveAndLengthAtPt(poly, p1, len1, i1));
    if (!c1) {
        return false;
    }
    std::unique_ptr<CKAVOCurve> c2(GetCurveAndLengthAtPt(poly, p2, len2, i2));
    if (!c2) {
        return false;
    }
    if (i2 < i1 || (i1 == i2 && len2 < len1)) {
        std::swap(c1, c2);
        std::swap(len1, len2);
        std::swap(i1, i2);
    }
    std::vector<CKAVOPosition> pts;
    std::vector<double> buls;
    if (i1 == i2) {
        SplitSpan(c1.get(), poly.GetBulgeAt(i1), {len1, len2}, pts, buls);
        if (pts.size() >= 3) {
            out.AddPoint(pts[1], buls[1]);
            out.AddPoint(pts[2], 0.0);
        }
    } else {
        if (std::fabs(LengthOf(c1.get()) - len1) >= CKAVOGeoModelConfig::getabs()) {
            SplitSpan(c1.get(), poly.GetBulgeAt(i1), {len1}, pts, buls);
            if (pts.size() >= 2) {
                out.AddPoint(pts[1], buls[1]);
            }
        }
        for (unsigned k = i1 + 1; k < i2; ++k) {
            out.AddPoint(poly.GetPointAt(k), poly.GetBulgeAt(k));
        }
        pts.clear();
        buls.clear();
        SplitSpan(c2.get(), poly.GetBulgeAt(i2), {len2}, pts, buls);
        if (pts.size() >= 2) {
            out.AddPoint(pts[0], buls[0]);
            out.AddPoint(pts[1], 0.0);
        }
    }
    if (out.CountOfPoint() < 2) {
        out.Clearup();
        return false;
    }
    out.SetNormal(poly.GetNormal());
    return true;
}

bool CKAVOPolyAlgorithm::SplitCurve(const CKAVOPolyline& poly, std::vector<CKAVOCurve*>& curves) {
    const unsigned n = poly.CountOfPoint();
    if (n < 2) {
        return false;
    }
    const unsigned spans = poly.GetClosedFlag() ? n : n - 1;
    const double resabs = CKAVOGeoModelConfig::getabs();
    for (unsigned i = 0; i < spans; ++i) {
        const CKAVOPosition p = poly.GetPointAt(i);
        const CKAVOPosition q = poly.GetPointAt((i + 1) % n);
        const double b = poly.GetBulgeAt(i);
        if (std::fabs(b) < resabs) {
            curves.push_back(new CKAVOLineSegment(p, q));
        } else {
            curves.push_back(new CKAVOBoundArc(p, q, b, poly.GetNormal(), false));
        }
    }
    return true;
}

bool CKAVOPolyAlgorithm::SplitCurve(const CKAVOPolyline3D& poly, std::vector<CKAVOCurve*>& curves) {
    const unsigned n = poly.CountOfPoint();
    if (n < 2) {
        return false;
    }
    const unsigned spans = poly.GetClosedFlag() ? n : n - 1;
    for (unsigned i = 0; i < spans; ++i) {
        curves.push_back(new CKAVOLineSegment(poly.GetPointAt(i), poly.GetPointAt((i + 1) % n)));
    }
    return true;
}

bool CKAVOPolyAlgorithm::ProjPolyByPlaneToPtAry(const CKAVOPolyline* poly, const CKAVOPlane& plane,
                                                const CKAVOVector& dir,
                                                std::vector<CKAVOPosition>& pts) {
    if (!poly || !CrossesPlane(dir, plane)) {
        return false;
    }
    std::vector<CKAVOPosition> samples;
    std::vector<int> index;
    BreakPolyToPtVec(poly, samples, index);
    if (samples.size() < 2) {
        return false;
    }
    for (const CKAVOPosition& s : samples) {
        CKAVOPosition p;
        if (plane.GetProjPoint(s, dir, p)) {
            pts.push_back(p);
        }
    }
    return true;
}

bool CKAVOPolyAlgorithm::ProjPolyToPlaneByDir(const CKAVOPolyline& poly, const CKAVOVector& dir,
                                              const CKAVOPlane& plane, CKAVOPolyline& out) {
    const unsigned n = poly.CountOfPoint();
    if (n == 0 || !CrossesPlane(dir, plane)) {
        return false;
    }
    const double resnor = CKAVOGeoModelConfig::getnor();
    const CKAVOVector z = CKAVOVector::ZAxis;
    const CKAVOVector pn = plane.GetPlaneNormal();
    const CKAVOVector polyN = poly.GetNormal();
    // A plan projection keeps arcs as they are; their bulges then turn about the plane's normal.
    const bool plan =
        biparallel(pn, z, resnor) && biparallel(dir, z, resnor) && biparallel(polyN, z, resnor);
    const double sense = polyN.GetZ() * pn.GetZ() < 0.0 ? -1.0 : 1.0;
    for (unsigned i = 0; i < n; ++i) {
        const CKAVOPosition pi = poly.GetPointAt(i);
        const double b = poly.GetBulgeAt(i);
        CKAVOPosition q;
        if (std::fabs(b) < kStraightBulge || (i == n - 1 && !poly.GetClosedFlag())) {
            if (plane.GetProjPoint(pi, dir, q)) {
                out.AddPoint(q, 0.0);
            }
            continue;
        }
        if (plan) {
            if (plane.GetProjPoint(pi, dir, q)) {
                out.AddPoint(q, b * sense);
            }
            continue;
        }
        const CKAVOBoundArc arc(pi, poly.GetPointAt((i + 1) % n), b, polyN, false);
        std::vector<CKAVOPosition> samples;
        CRLAcisTool::ProjArcToPlaneByDir(&arc, dir, &plane, samples);
        for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
            out.AddPoint(samples[k], 0.0);
        }
    }
    out.SetClosedFlag(poly.GetClosedFlag());
    out.SetNormal(pn);
    return true;
}

bool CKAVOPolyAlgorithm::GetCurveFirstPlane(const CKAVOCurve* curve, CKAVOPlane& plane) {
    if (!curve) {
        return false;
    }
    switch (curve->GetCurveType()) {
        case GeometryPrimitiveResource::KAVO_CURVE_BOUND_ARC: {
            const auto* arc = dynamic_cast<const CKAVOBoundArc*>(curve);
            if (!arc) {
                return false;
            }
            plane.SetPlanePosition(arc->getStartpt());
            plane.SetPlaneNormal(normalise(arc->get_startdir()));
            return true;
        }
        case GeometryPrimitiveResource::KAVO_CURVE_LINE_SEGMENT: {
            const auto* seg = dynamic_cast<const CKAVOLineSegment*>(curve);
            if (!seg) {
                return false;
            }
            plane.SetPlanePosition(seg->GetBeginPoint());
            plane.SetPlaneNormal(normalise(seg->GetEndPoint() - seg->GetBeginPoint()));
            return true;
        }
        case GeometryPrimitiveResource::KAVO_CURVE_POLYLINE: {
            const auto* poly = dynamic_cast<const CKAVOPolyline*>(curve);
            const std::unique_ptr<CKAVOCurve> span(poly ? poly->GetCurveByIndex(0) : nullptr);
            return span && GetCurveFirstPlane(span.get(), plane);
        }
        default:
            return false;
    }
}

bool CKAVOPolyAlgorithm::GetPolylineArea(const CKAVOPolyline& poly, double& area) {
    if (!poly.GetClosedFlag()) {
        return false;
    }
    BODY* wire = CRLAcisTool::CreateWireByPolyline(&poly);
    if (!wire) {
        return false;
    }
    const bool ok = CRLAcisTool::GetWireArea(wire, area);
    CRLAcisTool::DeleteEntity(wire);
    return ok;
}

}  // namespace ALGORITHM
}  // namespace KAVO
