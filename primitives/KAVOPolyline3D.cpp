/*
 * Implements a chain of straight segments through points in space, optionally closed by a segment
 * from the last point to the first. No segments are stored: the methods derive them from
 * neighbouring points, and the closed flag decides whether the closing one counts. Taking the
 * successor index modulo the point count supplies the wrap back to point 0. Segment results are
 * written into an object that the caller provides.
 */
#include "KAVOPolyline3D.h"

#include "KAVOLineSegment.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOPolyline3D::CKAVOPolyline3D(const CKAVOPolyline3D& other)
    : CKAVOCurve(other), m_points(other.m_points), m_closed(other.m_closed) {}

CKAVOPolyline3D& CKAVOPolyline3D::operator=(const CKAVOPolyline3D& other) {
    // Without this test, assigning a polyline to itself would clear the points it is about to
    // copy.
    if (this != &other) {
        Clearup();
        m_points = other.m_points;
        m_closed = other.m_closed;
    }
    return *this;
}

CKAVOPolyline3D::~CKAVOPolyline3D() = default;

EKAVOCurveType CKAVOPolyline3D::GetCurveType() const {
    return KAVO_CURVE_POLYLINE3D;
}

bool CKAVOPolyline3D::GetLength(double& length) const {
    length = 0.0;
    const std::size_t n = m_points.size();
    // Fewer than two points count as having no length: the result is false, with length already
    // set to 0.
    if (n < 2) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        length += (m_points[i + 1] - m_points[i]).len();
    }
    if (m_closed) {
        length += (m_points[0] - m_points[n - 1]).len();
    }
    return true;
}

// Walks the segments, adding up lengths until the requested one falls inside. For the points
// (0,0,0), (3,0,0), (3,4,0) and length 5, the first segment ends at 3, the second at 7, so the
// point lies 2 along the second, at (3,2,0). Past the end the result is false and neither point
// nor seg is written.
bool CKAVOPolyline3D::GetSegAndPtAtLength(double length, CKAVOPosition& point,
                                          CKAVOLineSegment& seg) const {
    const std::size_t n = m_points.size();
    if (n < 2) {
        return false;
    }
    const std::size_t segments = m_closed ? n : n - 1;
    double acc = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        const CKAVOPosition& b = m_points[i];
        const CKAVOPosition& e = m_points[(i + 1) % n];
        const double d = (e - b).len();
        if (length <= acc + d) {
            point = b + KAVO::GeometryPrimitiveResource::normalise(e - b) * (length - acc);
            // The qualified calls bind to CKAVOLineSegment's own setters, even if seg is an object
            // of a derived class.
            seg.CKAVOLineSegment::SetBeginPoint(b);
            seg.CKAVOLineSegment::SetEndPoint(e);
            return true;
        }
        acc += d;
    }
    return false;
}

bool CKAVOPolyline3D::GetPointAtLength(double length, CKAVOPosition& point) const {
    CKAVOLineSegment scratch;
    return GetSegAndPtAtLength(length, point, scratch);
}

// An affine map keeps straight segments straight, so moving the points is enough and shear needs
// no special case here.
bool CKAVOPolyline3D::TransformBy(const CKAVOTransf& transf) {
    for (CKAVOPosition& p : m_points) {
        p = p * transf;
    }
    return true;
}

bool CKAVOPolyline3D::IsPtOnCurve(const CKAVOPosition& point, double tol) const {
    CKAVOLineSegment seg;
    for (unsigned int i = 0; i < CountOfPoint(); ++i) {
        if (GetSegByIndex(i, seg) && seg.IsPtOnCurve(point, tol)) {
            return true;
        }
    }
    return false;
}

CKAVOCurve* CKAVOPolyline3D::Clone() const {
    return new CKAVOPolyline3D(*this);
}

void CKAVOPolyline3D::AddPoint(const CKAVOPosition& p) {
    m_points.push_back(p);
}

void CKAVOPolyline3D::AddPoint(double x, double y, double z) {
    m_points.emplace_back(x, y, z);
}

void CKAVOPolyline3D::InsertPoint(unsigned int i, const CKAVOPosition& p) {
    if (i < m_points.size()) {
        m_points.insert(m_points.begin() + i, p);
    } else {
        m_points.push_back(p);
    }
}

void CKAVOPolyline3D::SetPointVec(const std::vector<CKAVOPosition>& points) {
    // Replaces the points alone; the closed flag stays as it was.
    m_points = points;
}

void CKAVOPolyline3D::Clearup() {
    m_points.clear();
    m_closed = false;
}

unsigned int CKAVOPolyline3D::CountOfPoint() const {
    return static_cast<unsigned int>(m_points.size());
}

CKAVOPosition CKAVOPolyline3D::GetPointAt(unsigned int i) const {
    // An index out of range gives the origin, which the caller cannot tell from a real vertex
    // there.
    return i < m_points.size() ? m_points[i] : CKAVOPosition::OriginPt;
}

CKAVOPosition* CKAVOPolyline3D::GetPointPtrAt(unsigned int i) {
    return i < m_points.size() ? &m_points[i] : nullptr;
}

const std::vector<CKAVOPosition>& CKAVOPolyline3D::GetPoints() const {
    return m_points;
}

void CKAVOPolyline3D::SetClosedFlag(bool closed) {
    m_closed = closed;
}

bool CKAVOPolyline3D::GetClosedFlag() const {
    return m_closed;
}

bool CKAVOPolyline3D::GetSegByIndex(unsigned int i, CKAVOLineSegment& seg) const {
    const unsigned int n = CountOfPoint();
    // The range test has to come first: with no points, n - 1 would wrap to the largest unsigned
    // value.
    if (i >= n || (i == n - 1 && !m_closed)) {
        return false;
    }
    seg.SetBeginPoint(m_points[i]);
    seg.SetEndPoint(m_points[(i + 1) % n]);
    return true;
}

CKAVOPolyline3D* CKAVOPolyline3D::cast(CKAVOCurve* curve) {
    return dynamic_cast<CKAVOPolyline3D*>(curve);
}

const CKAVOPolyline3D* CKAVOPolyline3D::cast(const CKAVOCurve* curve) {
    return dynamic_cast<const CKAVOPolyline3D*>(curve);
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
