// Curves: a polyline with a bulge, its length and its span curves, and a few single curves.
#include <KAVOGeometry.h>

#include <cstdio>
#include <memory>

#include "demo.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Measures curves whose lengths and positions are known in advance and prints them beside the
// expected shape. The first walk takes one closed polyline through its total length, its separate
// spans, a point at a given length and its bounding box, and mirrors it last because that changes
// the polyline itself. The second creates independent single curves. Curves returned by the
// library as new objects are held in unique_ptr.
const char* SpanName(const CKAVOCurve& curve) {
    switch (curve.GetCurveType()) {
        case KAVO_CURVE_LINE_SEGMENT:
            return "straight segment";
        case KAVO_CURVE_BOUND_ARC:
            return "circular arc";
        default:
            return "other curve";
    }
}

void ShowBulgedPolyline() {
    std::printf(
        "A closed polyline: a 4 x 2 rectangle whose top side bulges out as a half circle:\n");
    CKAVOPolyline poly;
    poly.AddPoint(CKAVOPosition(0, 0, 0), 0.0);
    poly.AddPoint(CKAVOPosition(4, 0, 0), 0.0);
    poly.AddPoint(CKAVOPosition(4, 2, 0), 1.0);  // bulge 1: a half circle, counter-clockwise
    poly.AddPoint(CKAVOPosition(0, 2, 0), 0.0);
    poly.SetClosedFlag(true);

    double length = 0.0;
    poly.GetLength(length);
    std::printf("  %u points, length %.6f (straight sides 4 + 2 + 2, plus the arch 2 pi)\n",
                poly.CountOfPoint(), length);
    // A closed polyline has as many spans as points: span 3 runs from (0, 2) back to (0, 0).
    for (unsigned int i = 0; i < poly.CountOfPoint(); ++i) {
        const std::unique_ptr<CKAVOCurve> span(poly.GetCurveByIndex(i));
        if (!span) {
            continue;
        }
        double spanLength = 0.0;
        span->GetLength(spanLength);
        std::printf("  span %u: %s of length %.6f", i, SpanName(*span), spanLength);
        // Only the arc passes this test. Span 2 runs from (4, 2) to (0, 2), so its centre is (2,
        // 2), its radius 2 and its middle point (2, 4).
        if (const CKAVOBoundArc* arc = CKAVOBoundArc::cast(span.get())) {
            const CKAVOPosition c = arc->getCenter();
            const CKAVOPosition m = arc->getMidPt();
            std::printf(", centre (%g, %g, %g), radius %g, through (%g, %g, %g)", c.GetX(),
                        c.GetY(), c.GetZ(), arc->getRadius(), m.GetX(), m.GetY(), m.GetZ());
        }
        std::printf("\n");
    }
    CKAVOPosition top;
    // The two sides before the arch take 4 + 2 = 6, and half of its length 2 pi is pi, so the
    // point is the arch's top, (2, 4).
    const std::unique_ptr<CKAVOCurve> span(poly.GetCurveAndPtAtLength(6.0 + 3.14159265358979, top));
    if (span) {
        std::printf("  halfway along the arch lies (%g, %g, %g), on the %s\n", top.GetX(),
                    top.GetY(), top.GetZ(), SpanName(*span));
    }
    CKAVOBoundingBox box;
    // The arch rises 2 above the side at y = 2, so the outline itself reaches from (0, 0) to (4,
    // 4), beyond its four corner points.
    poly.GetBoundingBox(box);
    const CKAVOPosition lo = box.LowPt();
    const CKAVOPosition hi = box.HighPt();
    std::printf("  bounding box (%g, %g, %g) to (%g, %g, %g)\n", lo.GetX(), lo.GetY(), lo.GetZ(),
                hi.GetX(), hi.GetY(), hi.GetZ());
    // The mirror reverses the turning sense, so the bulge of 1 at point 2 has to become -1 for the
    // arch to keep bowing outwards.
    poly.TransformBy(reflect_transf(CKAVOVector(1, 0, 0)));
    std::printf(
        "  mirrored in the plane x = 0 the bulge becomes %g, the arc turning the other way\n",
        poly.GetBulgeAt(2));
}

void ShowSingleCurves() {
    std::printf("Single curves:\n");
    const CKAVOCircle circle(CKAVOPosition(0, 0, 0), 1.5, CKAVOVector(0, 0, 1));
    double length = 0.0;
    circle.GetLength(length);
    const std::unique_ptr<CKAVOCurve> clone(circle.Clone());
    std::printf("  circle of radius 1.5: length %.6f; its clone has curve type %d (a bound arc)\n",
                length, static_cast<int>(clone->GetCurveType()));
    // The second half axis is given as a ratio to the first: 3 * 0.5 = 1.5.
    const CKAVOEllipse ellipse(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(3, 0, 0),
                               0.5);
    std::printf("  ellipse with half axes 3 and 1.5: perimeter %.9f\n",
                ellipse.length(0.0, 6.283185307179586));
    const CKAVOHelix helix(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), 2.0,
                           1, 0.0, 10.0, 0.0, 1.0);
    // A height of 10 at pitch 2 makes 5 turns, each sqrt((2 pi)^2 + 2^2) long, about 32.969
    // together.
    std::printf("  helix of radius 1 and pitch 2 over a height of 10: length %.6f\n",
                helix.length(0.0, 10.0));
    CKAVOCompositeCurve composite;
    composite.AddCurve(new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)));
    // The count is read after this attempt, so it also shows whether the null was stored.
    const bool refused = !composite.AddCurve(nullptr);
    std::printf("  a composite curve holds %d member; a null member is %s\n",
                composite.CountOfCurve(), refused ? "refused" : "accepted");
}

}  // namespace

void DemoCurves() {
    ShowBulgedPolyline();
    ShowSingleCurves();
}
