// Crossing parity along a ray in the polyline's plane, with the spans the ray cannot meet left
// out by their boxes.
#include "algorithms/KAVOPolyContainment.h"

#include <cmath>

#include "KAVOBoundArc.h"
#include "KAVOComAlgorithm.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOBoundArc;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOLineSegment;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPolyline;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;
using GeometryPrimitiveResource::normalise;

namespace {

// Tolerances this coarse accept points far from a span: no span is left out.
constexpr double kCoarseTol = 0.1;

// Maps world points into an orthonormal frame (the identity for world boxes).
struct Frame {
    CKAVOVector axes[3];

    CKAVOPosition Map(const CKAVOPosition& p) const {
        const CKAVOVector v(p.GetX(), p.GetY(), p.GetZ());
        return CKAVOPosition(v % axes[0], v % axes[1], v % axes[2]);
    }
};

const Frame kWorld{{CKAVOVector(1, 0, 0), CKAVOVector(0, 1, 0), CKAVOVector(0, 0, 1)}};

void AddPoint(SKAVOBox& box, const CKAVOPosition& p, const Frame& frame) {
    const CKAVOPosition q = frame.Map(p);
    box.Add(q.GetX(), q.GetY(), q.GetZ());
}

double Scale(const SKAVOBox& box) {
    double scale = 1.0;
    for (int k = 0; k < 3; ++k) {
        scale = std::fmax(scale, std::fmax(std::fabs(box.lo[k]), std::fabs(box.hi[k])));
    }
    return std::isfinite(scale) ? scale : 1.0;
}

// A box of the span from b to e with the bulge about normal n (unit), grown so that it holds
// every point the span's tests accept: within tol of an arc, within tol of a segment's ends, or
// off a segment by the angle tol seen from its ends (at most tol times its length). An arc of
// at most half a turn lies within the rectangle of its chord and its sagitta, a larger one within
// its circle's box.
SKAVOBox SpanReach(const CKAVOPosition& b, const CKAVOPosition& e, double bulge,
                   const CKAVOVector& n, double tol, const Frame& frame) {
    SKAVOBox box = SKAVOBox::Empty();
    AddPoint(box, b, frame);
    AddPoint(box, e, frame);
    const CKAVOVector chord = e - b;
    const double half = chord.len() / 2.0;
    if (bulge != 0.0) {
        if (!(half > 0.0) || !std::isfinite(bulge)) {
            return SKAVOBox::Whole();
        }
        // The middle lies bulge * half off the chord middle, on the chord turned by -pi/2.
        const CKAVOVector side = normalise(chord) * n;
        const CKAVOVector sagitta = side * (bulge * half);
        if (std::fabs(bulge) <= 1.0) {
            AddPoint(box, b + sagitta, frame);
            AddPoint(box, e + sagitta, frame);
        } else {
            const double radius = half * (1.0 + bulge * bulge) / (2.0 * std::fabs(bulge));
            const double sign = bulge > 0.0 ? 1.0 : -1.0;
            const CKAVOPosition centre = b + chord * 0.5 + side * (bulge * half - sign * radius);
            // A sphere's box is the same in every frame.
            const CKAVOPosition c = frame.Map(centre);
            box.Add(c.GetX() - radius, c.GetY() - radius, c.GetZ() - radius);
            box.Add(c.GetX() + radius, c.GetY() + radius, c.GetZ() + radius);
        }
    }
    const double resabs = CKAVOGeoModelConfig::getabs();
    box.Inflate(tol * (1.0 + 2.0 * half) + 2.0 * resabs + 1e-9 * Scale(box));
    return box;
}

}  // namespace

CKAVOPolyContainment::CKAVOPolyContainment(const CKAVOPolyline& poly, double tol, bool withTree)
    : m_poly(poly),
      m_tol(tol),
      m_valid(poly.GetClosedFlag() && poly.CountOfPoint() >= 2),
      m_normal(normalise(poly.GetNormal())),
      m_plane(poly.GetPointAt(0), poly.GetNormal()) {
    // Without a normal there is no plane and no side of the ray.
    if (!(m_normal.len() > 0.5)) {
        m_valid = false;
    }
    if (!m_valid) {
        return;
    }
    const std::vector<CKAVOPosition>& points = poly.GetPoints();
    const std::size_t n = points.size();
    const bool coarse = !(tol < kCoarseTol);
    const auto reach = [&](std::size_t i, const Frame& frame) {
        return coarse ? SKAVOBox::Whole()
                      : SpanReach(points[i], points[(i + 1) % n],
                                  poly.GetBulgeAt(static_cast<unsigned>(i)), m_normal, tol, frame);
    };
    m_boxes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        m_boxes.push_back(reach(i, kWorld));
    }
    m_spans.resize(n);
    m_made.assign(n, false);
    for (int k = 0; k < 3; ++k) {
        m_frame[k] = kWorld.axes[k];
    }
    if (!withTree) {
        return;
    }
    CKAVOVector along;
    if (RayDirection(points[0], along)) {
        m_frame[0] = normalise(m_normal * along);
        m_frame[1] = m_normal;
        m_frame[2] = along;
    }
    const Frame frame{{m_frame[0], m_frame[1], m_frame[2]}};
    std::vector<SKAVOBox> framed;
    framed.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        framed.push_back(reach(i, frame));
    }
    m_tree = std::make_unique<CKAVOBoxTree>(std::move(framed), 2);
}

void CKAVOPolyContainment::ToFrame(const CKAVOVector& v, double out[3]) const {
    for (int k = 0; k < 3; ++k) {
        out[k] = v % m_frame[k];
    }
}

CKAVOPolyContainment::~CKAVOPolyContainment() = default;

unsigned CKAVOPolyContainment::SpanCount() const {
    return static_cast<unsigned>(m_boxes.size());
}

const CKAVOCurve* CKAVOPolyContainment::Span(unsigned i) const {
    if (i >= m_spans.size()) {
        return nullptr;
    }
    if (!m_made[i]) {
        m_spans[i].reset(m_poly.GetCurveByIndex(i));
        m_made[i] = true;
    }
    return m_spans[i].get();
}

const SKAVOBox& CKAVOPolyContainment::SpanBox(unsigned i) const {
    return m_boxes[i];
}

bool CKAVOPolyContainment::RayDirection(const CKAVOPosition& pt, CKAVOVector& dir) const {
    const CKAVOPosition q = pt + CKAVOVector(-1.205, -2.358, -3.358) * 10.0;
    CKAVOPosition onPlane;
    // A plane holding both the z and the y direction takes the point straight down its normal.
    if (!m_plane.GetProjPoint(q, CKAVOVector::ZAxis, onPlane) &&
        !m_plane.GetProjPoint(q, CKAVOVector::YAxis, onPlane) &&
        !m_plane.GetProjPoint(q, m_normal, onPlane)) {
        return false;
    }
    dir = normalise(onPlane - pt);
    return dir.len() > 0.5;
}

void CKAVOPolyContainment::SpansAlongRay(const CKAVOPosition& pt, const CKAVOVector& dir,
                                         std::vector<unsigned>& hits) const {
    if (m_tree) {
        double origin[3];
        double d[3];
        ToFrame(CKAVOVector(pt.GetX(), pt.GetY(), pt.GetZ()), origin);
        ToFrame(dir, d);
        m_tree->FindAlongRay(origin, d, hits);
        return;
    }
    const double origin[3] = {pt.GetX(), pt.GetY(), pt.GetZ()};
    const double d[3] = {dir.GetX(), dir.GetY(), dir.GetZ()};
    hits.clear();
    const double inverse[3] = {1.0 / d[0], 1.0 / d[1], 1.0 / d[2]};
    for (unsigned i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].MeetsRayInv(origin, inverse)) {
            hits.push_back(i);
        }
    }
}

bool CKAVOPolyContainment::OnRay(const CKAVOPosition& pt, const CKAVOVector& dir,
                                 const CKAVOPosition& q) const {
    return CKAVOComAlgorithm::PtDistanceToRay(pt, dir, q) < m_tol;
}

double CKAVOPolyContainment::Side(const CKAVOVector& dir, const CKAVOVector& v) const {
    return (dir * v) % m_normal;
}

// The crossings of the ray with one span. A vertex on the ray is seen as lying exactly on it:
// each span leaving the vertex to the left of the ray counts one there, so a boundary passing
// through the vertex counts once and one touching it counts 0 or 2, whatever the ray's direction.
int CKAVOPolyContainment::Crossings(const CKAVOCurve& span, const CKAVOPosition& pt,
                                    const CKAVOVector& dir) const {
    const CKAVOLineSegment ray(pt, pt + dir * 10.0);
    if (const auto* seg = dynamic_cast<const CKAVOLineSegment*>(&span)) {
        const CKAVOPosition& b = seg->GetBeginPoint();
        const CKAVOPosition& e = seg->GetEndPoint();
        const bool bOn = OnRay(pt, dir, b);
        const bool eOn = OnRay(pt, dir, e);
        if (bOn || eOn) {
            // A span along the ray leaves neither of its vertices to a side.
            if (bOn && eOn) {
                return 0;
            }
            return Side(dir, bOn ? e - b : b - e) > 0.0 ? 1 : 0;
        }
        CKAVOPosition x;
        return CKAVOCurveAlgorithm::IntersectTwoSeg(ray, *seg, x, KAVO_EXTEND_END, KAVO_EXTEND_NONE,
                                                    m_tol)
                   ? 1
                   : 0;
    }
    const auto* arc = dynamic_cast<const CKAVOBoundArc*>(&span);
    if (arc == nullptr) {
        return 0;
    }
    const CKAVOPosition s = arc->getStartpt();
    const CKAVOPosition e = arc->getEndpt();
    const CKAVOPosition c = arc->getCenter();
    const CKAVOVector axis = normalise(arc->getNormal());
    const bool sOn = OnRay(pt, dir, s);
    const bool eOn = OnRay(pt, dir, e);
    if (sOn && eOn) {
        // The arc lies on one side of the line through its ends: it leaves both the same way.
        return 0;
    }
    if (sOn || eOn) {
        const CKAVOPosition& v = sOn ? s : e;
        const CKAVOVector radial = v - c;
        // The arc runs counter-clockwise about its normal; at its end it is entered backwards.
        const CKAVOVector travel = axis * radial;
        const CKAVOVector into = sOn ? travel : -travel;
        // The line through the vertex along the ray meets the circle once more there.
        const CKAVOPosition other = v + dir * (-2.0 * (radial % dir));
        if (other.DistToPt(v) < m_tol) {
            // Tangent at the vertex: the arc bends towards its centre.
            return Side(dir, c - v) > 0.0 ? 1 : 0;
        }
        int count = Side(dir, into) > 0.0 ? 1 : 0;
        if ((other - pt) % dir > 0.0 && arc->IsPtOnCurve(other, m_tol)) {
            ++count;
        }
        return count;
    }
    CKAVOPosition x1;
    CKAVOPosition x2;
    const int h = CKAVOCurveAlgorithm::IntersectSegArc(ray, *arc, x1, x2, KAVO_EXTEND_END,
                                                       KAVO_EXTEND_NONE, m_tol);
    if (h != 1) {
        return h > 0 ? h : 0;
    }
    // One point on the arc: a crossing, unless the ray's line only touches the circle.
    CKAVOPosition both[2];
    return CKAVOComAlgorithm::Intersect_line_circle(pt, dir, c, axis, arc->getRadius(), both) > 1
               ? 1
               : 0;
}

EKAVOPtPolyRelativeType CKAVOPolyContainment::Classify(const CKAVOPosition& pt) const {
    if (!m_valid || !m_plane.IsPtOnPlane(pt, m_tol)) {
        return KAVO_PT_POLY_OUTSIDE;
    }
    // A point off the plane within the tolerance sends its ray from its foot on the plane: a
    // ray leaving the plane would pass every span by.
    const CKAVOPosition foot =
        CKAVOComAlgorithm::Proj_pt_to_plane(pt, m_plane.GetPlanePosition(), m_normal);
    CKAVOVector dir;
    if (!RayDirection(foot, dir)) {
        return KAVO_PT_POLY_OUTSIDE;
    }
    std::vector<unsigned>& hits = m_hits;
    SpansAlongRay(foot, dir, hits);
    int count = 0;
    for (const unsigned i : hits) {
        const CKAVOCurve* span = Span(i);
        if (span == nullptr) {
            continue;
        }
        if (span->IsPtOnCurve(pt, m_tol)) {
            return KAVO_PT_POLY_ON;
        }
        count += Crossings(*span, foot, dir);
    }
    return count % 2 == 1 ? KAVO_PT_POLY_INSIDE : KAVO_PT_POLY_OUTSIDE;
}

}  // namespace ALGORITHM
}  // namespace KAVO
