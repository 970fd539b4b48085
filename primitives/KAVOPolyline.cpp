/*
 * Implements a curve of straight and arc spans, stored as vertices plus one bulge per vertex that
 * shapes the span leaving it. GetCurveByIndex turns a vertex, its successor and the bulge into a
 * temporary line segment or arc, and the length, point lookup, hit test and bounding box methods
 * loop over those spans. The span count equals the point count, so on an open polyline the last
 * index yields null and the loops skip it. The editing methods keep the bulge list as long as the
 * point list, and Clearup also resets the closed flag and the normal.
 */
#include "KAVOPolyline.h"

#include <cmath>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOLineSegment.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOPolyline::CKAVOPolyline() : m_normal(CKAVOVector::ZAxis) {}

CKAVOPolyline::CKAVOPolyline(const CKAVOPolyline& other)
    : CKAVOCurve(other), m_normal(CKAVOVector::ZAxis) {
    CopyFrom(other);
}

CKAVOPolyline& CKAVOPolyline::operator=(const CKAVOPolyline& other) {
    // Self-assignment must be skipped, since Clearup would empty the source before it is copied.
    if (this != &other) {
        Clearup();
        CopyFrom(other);
    }
    return *this;
}

CKAVOPolyline::~CKAVOPolyline() = default;

void CKAVOPolyline::CopyFrom(const CKAVOPolyline& other) {
    m_points = other.m_points;
    // Starting from zeros makes the bulge list exactly as long as the point list: surplus bulges
    // are dropped and missing ones mean straight spans.
    m_bulges.assign(m_points.size(), 0.0);
    for (std::size_t i = 0; i < m_points.size() && i < other.m_bulges.size(); ++i) {
        m_bulges[i] = other.m_bulges[i];
    }
    m_normal = other.m_normal;
    m_closed = other.m_closed;
}

EKAVOCurveType CKAVOPolyline::GetCurveType() const {
    return KAVO_CURVE_POLYLINE;
}

unsigned int CKAVOPolyline::CountOfSpan() const {
    return CountOfPoint();
}

// Sums the spans that can be measured and succeeds even when there are none, so a single point
// gives length 0 and true.
bool CKAVOPolyline::GetLength(double& length) const {
    length = 0.0;
    for (unsigned int i = 0; i < CountOfSpan(); ++i) {
        const std::unique_ptr<CKAVOCurve> span(GetCurveByIndex(i));
        double li = 0.0;
        if (span && span->GetLength(li)) {
            length += li;
        }
    }
    return true;
}

// Finds the span that holds the given length and hands it the remainder. With spans of length 3
// and 4, length 5 passes the first and asks the second for its point at 2, while length 3 still
// belongs to the first. The returned span is a new object owned by the caller; null means that the
// length lies beyond the end or that the span gave no point.
CKAVOCurve* CKAVOPolyline::GetCurveAndPtAtLength(double length, CKAVOPosition& point) const {
    double acc = 0.0;
    for (unsigned int i = 0; i < CountOfSpan(); ++i) {
        std::unique_ptr<CKAVOCurve> span(GetCurveByIndex(i));
        double li = 0.0;
        if (!span || !span->GetLength(li)) {
            continue;
        }
        if (length <= acc + li) {
            return span->GetPointAtLength(length - acc, point) ? span.release() : nullptr;
        }
        acc += li;
    }
    return nullptr;
}

bool CKAVOPolyline::GetPointAtLength(double length, CKAVOPosition& point) const {
    const std::unique_ptr<CKAVOCurve> span(GetCurveAndPtAtLength(length, point));
    return span != nullptr;
}

// The first span that accepts the point wins, and the lengths of the spans before it are added. On
// failure length is not written.
bool CKAVOPolyline::GetLengthAtPoint(const CKAVOPosition& point, double& length) const {
    double acc = 0.0;
    for (unsigned int i = 0; i < CountOfSpan(); ++i) {
        const std::unique_ptr<CKAVOCurve> span(GetCurveByIndex(i));
        if (!span) {
            continue;
        }
        double li = 0.0;
        if (span->GetLengthAtPoint(point, li)) {
            length = acc + li;
            return true;
        }
        if (span->GetLength(li)) {
            acc += li;
        }
    }
    return false;
}

bool CKAVOPolyline::TransformBy(const CKAVOTransf& transf) {
    // Refused before anything is changed, because a sheared circular arc is in general no longer
    // circular and a bulge cannot describe it.
    if (transf.shear()) {
        return false;
    }
    for (CKAVOPosition& p : m_points) {
        p = p * transf;
    }
    // A mirror reverses the turning sense about the transformed normal, so the bulges change sign
    // to keep each arc on the matching side of its chord.
    if (transf.reflect()) {
        for (double& b : m_bulges) {
            b = -b;
        }
    }
    m_normal = m_normal * transf;
    return true;
}

bool CKAVOPolyline::IsPtOnCurve(const CKAVOPosition& point, double tol) const {
    for (unsigned int i = 0; i < CountOfSpan(); ++i) {
        const std::unique_ptr<CKAVOCurve> span(GetCurveByIndex(i));
        if (span && span->IsPtOnCurve(point, tol)) {
            return true;
        }
    }
    return false;
}

CKAVOCurve* CKAVOPolyline::Clone() const {
    return new CKAVOPolyline(*this);
}

// Extends box with the two corners of each span's own box; what box held before is not cleared
// here.
bool CKAVOPolyline::GetBoundingBox(CKAVOBoundingBox& box) const {
    if (CountOfPoint() <= 1) {
        return false;
    }
    bool any = false;
    for (unsigned int i = 0; i < CountOfSpan(); ++i) {
        const std::unique_ptr<CKAVOCurve> span(GetCurveByIndex(i));
        CKAVOBoundingBox spanBox;
        if (span && span->GetBoundingBox(spanBox)) {
            box.AddPosition(spanBox.LowPt());
            box.AddPosition(spanBox.HighPt());
            any = true;
        }
    }
    return any;
}

void CKAVOPolyline::AddPoint(const CKAVOPosition& p, double bulge) {
    m_points.push_back(p);
    // Brings the bulges to the number of earlier points, so that the push below lands on the new
    // point's index.
    m_bulges.resize(m_points.size() - 1, 0.0);
    m_bulges.push_back(bulge);
}

void CKAVOPolyline::AddPoint(double x, double y, double z, double bulge) {
    AddPoint(CKAVOPosition(x, y, z), bulge);
}

void CKAVOPolyline::InsertPoint(unsigned int i, const CKAVOPosition& p, double bulge) {
    if (i >= m_points.size()) {
        AddPoint(p, bulge);
        return;
    }
    // Both lists need equal length before the paired inserts. The span before i keeps its bulge
    // but now ends at p, and the given bulge shapes the span from p to the old point i.
    m_bulges.resize(m_points.size(), 0.0);
    m_points.insert(m_points.begin() + i, p);
    m_bulges.insert(m_bulges.begin() + i, bulge);
}

void CKAVOPolyline::RemovePointByIndex(unsigned int i) {
    if (i >= m_points.size()) {
        return;
    }
    m_points.erase(m_points.begin() + i);
    if (i < m_bulges.size()) {
        m_bulges.erase(m_bulges.begin() + i);
    }
    m_bulges.resize(m_points.size(), 0.0);
}

// Leaves the polyline open, with straight spans and the Z axis as normal, so closing, bulges and
// normal have to be set afterwards.
void CKAVOPolyline::SetPointVec(const std::vector<CKAVOPosition>& points) {
    // Copy first: the argument may be this polyline's own list.
    std::vector<CKAVOPosition> copy = points;
    Clearup();
    m_points = std::move(copy);
    m_bulges.assign(m_points.size(), 0.0);
}

void CKAVOPolyline::Clearup() {
    m_points.clear();
    m_bulges.clear();
    m_closed = false;
    m_normal = CKAVOVector::ZAxis;
}

unsigned int CKAVOPolyline::CountOfPoint() const {
    return static_cast<unsigned int>(m_points.size());
}

CKAVOPosition CKAVOPolyline::GetPointAt(unsigned int i) const {
    return i < m_points.size() ? m_points[i] : CKAVOPosition::OriginPt;
}

// The pointer aims into the vector, so adding, inserting or removing points can invalidate it.
CKAVOPosition* CKAVOPolyline::GetPointPtrAt(unsigned int i) {
    return i < m_points.size() ? &m_points[i] : nullptr;
}

const std::vector<CKAVOPosition>& CKAVOPolyline::GetPoints() const {
    return m_points;
}

const std::vector<double>& CKAVOPolyline::GetBulges() const {
    return m_bulges;
}

void CKAVOPolyline::SetBulgeAt(unsigned int i, double bulge) {
    if (i < m_bulges.size()) {
        m_bulges[i] = bulge;
    }
}

double CKAVOPolyline::GetBulgeAt(unsigned int i) const {
    return i < m_bulges.size() ? m_bulges[i] : 0.0;
}

bool CKAVOPolyline::HasBulges() const {
    const double tol = CKAVOGeoModelConfig::getabs();
    for (double b : m_bulges) {
        if (std::fabs(b) > tol) {
            return true;
        }
    }
    return false;
}

void CKAVOPolyline::SetClosedFlag(bool closed) {
    m_closed = closed;
}

bool CKAVOPolyline::GetClosedFlag() const {
    return m_closed;
}

void CKAVOPolyline::SetNormal(const CKAVOVector& normal) {
    m_normal = KAVO::GeometryPrimitiveResource::normalise(normal);
}

void CKAVOPolyline::SetNormal(double x, double y, double z) {
    SetNormal(CKAVOVector(x, y, z));
}

CKAVOVector CKAVOPolyline::GetNormal() const {
    return m_normal;
}

CKAVOCurve* CKAVOPolyline::GetCurveByIndex(unsigned int i) const {
    const unsigned int n = CountOfPoint();
    if (i >= n || n <= 1) {
        return nullptr;
    }
    // The last vertex starts a span only when the polyline is closed; that span leads back to
    // point 0.
    if (i == n - 1 && !m_closed) {
        return nullptr;
    }
    const CKAVOPosition& p1 = m_points[i];
    const CKAVOPosition& p2 = i == n - 1 ? m_points[0] : m_points[i + 1];
    const double b = GetBulgeAt(i);
    if (std::fabs(b) < CKAVOGeoModelConfig::getabs()) {
        return new CKAVOLineSegment(p1, p2);
    }
    // Middle of the arc: the sagitta b * half chord along the chord turned a quarter turn
    // clockwise about the normal.
    const CKAVOVector chord = p2 - p1;
    const CKAVOVector u = KAVO::GeometryPrimitiveResource::normalise(chord) *
                          rotate_transf(-1.5707963267948966, m_normal);
    const CKAVOPosition middle(0.5 * (p1.GetX() + p2.GetX()), 0.5 * (p1.GetY() + p2.GetY()),
                               0.5 * (p1.GetZ() + p2.GetZ()));
    // For p1 (0,0,0), p2 (2,0,0), normal Z and bulge 1, u is (0,-1,0) and the offset is 1 * 2 / 2
    // = 1, so the arc passes through (1,-1,0), a half circle of radius 1. A negative bulge puts
    // the arc on the other side of the chord.
    const CKAVOPosition m = middle + u * (b * chord.len() / 2.0);
    return new CKAVOBoundArc(p1, m, p2, false);
}

CKAVOPolyline* CKAVOPolyline::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOPolyline*>(curve);
}

const CKAVOPolyline* CKAVOPolyline::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOPolyline*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
