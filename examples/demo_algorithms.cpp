// Curve algorithms: a floor outline with a rounded end tessellated into a point chain, its
// turning sense, and where a wall line meets a circle.
#include <KAVOGeometry.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "demo.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Checks three curve algorithms against shapes whose answers can be worked out by hand, and prints
// the results. The tessellation walk builds a room outline, breaks it into points and measures
// those from the arc against the true circle, then compares the turning sense of two opposite
// outlines. The intersection walk needs no outline and uses a line, a circle, a plane and a
// segment of its own.
void Print(const char* what, const CKAVOPosition& p) {
    std::printf("  %s: (%g, %g, %g)\n", what, p.GetX(), p.GetY(), p.GetZ());
}

// A 10 x 6 room whose east wall is a half circle (bulge 1 on the span that starts there).
CKAVOPolyline MakeRoundedRoom(bool clockwise) {
    CKAVOPolyline room;
    // A bulge belongs to the span that starts at its point. Walked the other way, the arc starts
    // at (10, 6) instead of (10, 0) and turns the opposite way, so its sign flips while the room
    // stays the same.
    const double b = clockwise ? -1.0 : 1.0;
    if (clockwise) {
        room.AddPoint(0, 6, 0, 0);
        room.AddPoint(10, 6, 0, b);
        room.AddPoint(10, 0, 0, 0);
        room.AddPoint(0, 0, 0, 0);
    } else {
        room.AddPoint(0, 0, 0, 0);
        room.AddPoint(10, 0, 0, b);
        room.AddPoint(10, 6, 0, 0);
        room.AddPoint(0, 6, 0, 0);
    }
    room.SetClosedFlag(true);
    return room;
}

void ShowTessellation() {
    std::printf("Tessellating a room outline with a rounded east wall:\n");
    const CKAVOPolyline room = MakeRoundedRoom(false);
    std::vector<CKAVOPosition> pts;
    std::vector<int> from;
    CKAVOPolyAlgorithm::BreakPolyToPtVec(&room, pts, from);
    std::printf("  4 outline points became %zu chain points (one per 10 degrees of arc)\n",
                pts.size());
    int onArc = 0;
    double worst = 0.0;
    // The arc's chord runs from (10, 0) to (10, 6); as a half circle it has its centre at the
    // chord's middle and radius 3.
    const CKAVOPosition centre(10, 3, 0);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // from runs parallel to pts and names the outline point whose span gave each chain point;
        // index 1 starts the arc.
        if (from[i] == 1) {
            ++onArc;
            worst = std::fmax(worst, std::fabs(pts[i].DistToPt(centre) - 3.0));
        }
    }
    std::printf("  %d of them come from the arc span; the farthest lies %g off the circle\n", onArc,
                worst);
    // Entry 0 is the first corner, so the arc starts at entry 1. With 18 arc points 10 degrees
    // apart, entry 10 lies 90 degrees along, at (13, 3).
    Print("the arc's outermost chain point", pts[1 + onArc / 2]);
    Print("the chain ends where it starts", pts.back());
    std::printf("  counter-clockwise outline reads clockwise: %s\n",
                CKAVOPolyAlgorithm::IsClockWise(room) ? "yes" : "no");
    std::printf("  the same room drawn the other way reads clockwise: %s\n",
                CKAVOPolyAlgorithm::IsClockWise(MakeRoundedRoom(true)) ? "yes" : "no");
}

void ShowIntersections() {
    std::printf("A wall line against a round column and the floor plane:\n");
    CKAVOPosition hits[2];
    // The line passes 3 above the centre, so half the chord is sqrt(25 - 9) = 4 and the hits lie
    // at x = 1 and x = 9. The array must have room for both.
    const int n = CKAVOComAlgorithm::Intersect_line_circle(
        CKAVOPosition(0, 4, 0), CKAVOVector(1, 0, 0), CKAVOPosition(5, 1, 0), CKAVOVector(0, 0, 1),
        5.0, hits);
    std::printf("  the line y = 4 meets the circle of radius 5 about (5, 1) %d times\n", n);
    Print("first", hits[0]);
    Print("second", hits[1]);
    const CKAVOPlane floor(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1));
    // The lower end touches the plane and the rest rises along its normal, hence the combined
    // front-and-on answer.
    const CKAVOLineSegment post(CKAVOPosition(2, 2, 0), CKAVOPosition(2, 2, 3));
    std::printf(
        "  a post standing on the floor lies in front of it and on it: %s\n",
        CKAVOCurveAlgorithm::CheckCurveAndPlaneRel(post, floor, 1e-6) == KAVO_CURVE_PLANE_FRONT_ON
            ? "yes"
            : "no");
}

}  // namespace

void DemoAlgorithms() {
    ShowTessellation();
    ShowIntersections();
}
