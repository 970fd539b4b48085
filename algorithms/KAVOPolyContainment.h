// Point containment against one closed polyline, for one point or many. The spans' boxes are
// made once, without making the spans; a span curve is made only when a query's ray passes its
// box, and kept for later queries. With the box tree, a query visits about log n boxes plus
// those along its ray; without it, it scans the boxes (cheaper for a single query).
#ifndef KAVO_POLY_CONTAINMENT_H
#define KAVO_POLY_CONTAINMENT_H

#include <memory>
#include <vector>

#include "KAVOPlane.h"
#include "KAVOPosition.h"
#include "KAVOPtPolyRelativeType.h"
#include "KAVOVector.h"
#include "algorithms/KAVOBoxTree.h"

namespace KAVO {
namespace GeometryPrimitiveResource {
class CKAVOCurve;
class CKAVOPolyline;
}  // namespace GeometryPrimitiveResource

namespace ALGORITHM {

class CKAVOPolyContainment {
  public:
    // poly must outlive this object and stay unchanged.
    CKAVOPolyContainment(const GeometryPrimitiveResource::CKAVOPolyline& poly, double tol,
                         bool withTree);
    ~CKAVOPolyContainment();
    CKAVOPolyContainment(const CKAVOPolyContainment&) = delete;
    CKAVOPolyContainment& operator=(const CKAVOPolyContainment&) = delete;

    EKAVOPtPolyRelativeType Classify(const GeometryPrimitiveResource::CKAVOPosition& pt) const;

    unsigned SpanCount() const;
    // Span i's curve (owned here), made on first use; null for a span that does not exist.
    const GeometryPrimitiveResource::CKAVOCurve* Span(unsigned i) const;
    // A box that holds span i and every point its tests can accept under the tolerance.
    const SKAVOBox& SpanBox(unsigned i) const;

  private:
    // The spans a ray from pt along dir can meet, ascending.
    void SpansAlongRay(const GeometryPrimitiveResource::CKAVOPosition& pt,
                       const GeometryPrimitiveResource::CKAVOVector& dir,
                       std::vector<unsigned>& hits) const;
    bool RayDirection(const GeometryPrimitiveResource::CKAVOPosition& pt,
                      GeometryPrimitiveResource::CKAVOVector& dir) const;
    int Crossings(const GeometryPrimitiveResource::CKAVOCurve& span,
                  const GeometryPrimitiveResource::CKAVOPosition& pt,
                  const GeometryPrimitiveResource::CKAVOVector& dir) const;
    bool OnRay(const GeometryPrimitiveResource::CKAVOPosition& pt,
               const GeometryPrimitiveResource::CKAVOVector& dir,
               const GeometryPrimitiveResource::CKAVOPosition& q) const;
    // Positive when v points to the left of dir seen from the normal.
    double Side(const GeometryPrimitiveResource::CKAVOVector& dir,
                const GeometryPrimitiveResource::CKAVOVector& v) const;

    // Coordinates along the frame of the rays: across them in the plane, along the normal, and
    // along them. Every query's ray runs along the third axis (the plane fixes its direction),
    // so the tree of the spans' boxes in this frame tells them apart across the rays.
    void ToFrame(const GeometryPrimitiveResource::CKAVOVector& v, double out[3]) const;

    const GeometryPrimitiveResource::CKAVOPolyline& m_poly;
    double m_tol;
    bool m_valid;
    GeometryPrimitiveResource::CKAVOVector m_normal;
    GeometryPrimitiveResource::CKAVOPlane m_plane;
    std::vector<SKAVOBox> m_boxes;
    GeometryPrimitiveResource::CKAVOVector m_frame[3];
    std::unique_ptr<CKAVOBoxTree> m_tree;
    mutable std::vector<std::unique_ptr<GeometryPrimitiveResource::CKAVOCurve>> m_spans;
    mutable std::vector<bool> m_made;
    // Scratch of the queries: an object serves one thread.
    mutable std::vector<unsigned> m_hits;
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
