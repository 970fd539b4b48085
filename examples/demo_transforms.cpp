// Transforms, placements and boxes: place a point by a rotation and a move, box a few points.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"

using namespace KAVO::GeometryPrimitiveResource;
using KAVO::ALGORITHM::CKAVOComAlgorithm;

namespace {

// Shows transforms, bounding boxes and bulge arcs with numbers small enough to check by hand.
// PlaceAPoint moves one point by a combined transform, undoes it, passes the transform through a 4
// by 4 matrix and reaches the same position again through a placement frame. BoxSomePoints grows a
// box from nothing and tests it against another. ArcMiddle finds a point on an arc. The three
// share only the Print helper and no state.
constexpr double kPi = 3.14159265358979323846;

void Print(const char* what, const CKAVOPosition& p) {
    std::printf("  %s: (%g, %g, %g)\n", what, p.GetX(), p.GetY(), p.GetZ());
}

void PlaceAPoint() {
    std::printf("Placing a point:\n");
    const CKAVOPosition p(1, 0, 0);
    Print("point", p);
    // Turn a quarter about z, then move by (10, 0, 5): applied left to right.
    const CKAVOTransf place =
        rotate_transf(kPi / 2, CKAVOVector::ZAxis) * translate_transf(CKAVOVector(10, 0, 5));
    // The point stands on the left of the product. (1, 0, 0) turns to (0, 1, 0) and then moves to
    // (10, 1, 5).
    Print("turned a quarter about z, then moved by (10, 0, 5)", p * place);
    // Evaluated left to right, so the inverse acts on the placed point and brings back (1, 0, 0),
    // apart from rounding.
    Print("and back through the inverse", p * place * place.inverse());
    // For column vectors the move stands in the last column: the first row reads 0, -1, 0, 10 and
    // the third 0, 0, 1, 5.
    const CKAVOTransf::SMatrixData m = place.GetCADMatrixData();
    std::printf("  as a 4 by 4 matrix for column vectors:\n");
    for (const auto& row : m.matrix) {
        std::printf("    %7.3f %7.3f %7.3f %7.3f\n", row[0], row[1], row[2], row[3]);
    }
    CKAVOTransf rebuilt;
    rebuilt.SetCADMatrixData(m);
    std::printf("  rebuilt from that matrix, the same transform: %s\n",
                rebuilt == place ? "yes" : "no");
    // Only the location, axis and reference direction are kept; the three empty vectors just fill
    // the constructor's remaining arguments.
    const CKAVOAxis2Placement3D frame(CKAVOPosition(10, 0, 5), CKAVOVector::ZAxis,
                                      CKAVOVector::YAxis, CKAVOVector(), CKAVOVector(),
                                      CKAVOVector());
    // The product of two vectors is their cross product, so z times y gives -x as the frame's
    // second direction. That is the same quarter turn and move as above, and the point lands on
    // (10, 1, 5) again.
    const CKAVOTransf local = coordinate_transf(frame.GetLocalPlacement(), frame.GetRefDirection(),
                                                frame.GetAxisDirection() * frame.GetRefDirection());
    Print("the same point in the frame at (10, 0, 5) with x along y", p * local);
}

void BoxSomePoints() {
    std::printf("Boxing points:\n");
    CKAVOBoundingBox box;
    std::printf("  a new box is empty: %s\n", box.IsEmpty() ? "yes" : "no");
    const CKAVOPosition points[] = {{1, 2, 0}, {-3, 4, 1}, {2, -1, 6}};
    for (const CKAVOPosition& p : points) {
        // The first point replaces the empty state and later ones stretch the box: low (-3, -1,
        // 0), high (2, 4, 6), middle (-0.5, 1.5, 3).
        box.AddPosition(p);
    }
    Print("low corner", box.LowPt());
    Print("high corner", box.HighPt());
    Print("middle", box.MiddlePt());
    // Each side moves outwards by 0.5, so the high corner becomes (2.5, 4.5, 6.5), still short of
    // the other box, which begins at 10.
    box.ExpandByOfst(0.5);
    Print("low corner after growing by 0.5", box.LowPt());
    const CKAVOBoundingBox far(CKAVOPosition(10, 10, 10), CKAVOPosition(11, 11, 11));
    std::printf("  overlaps a box at (10, 10, 10): %s\n", box.IsOverlap(far) ? "yes" : "no");
}

void ArcMiddle() {
    std::printf("Middle of a bulge arc:\n");
    CKAVOPosition mid;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. The chord is
    // 2 long, which puts the middle one unit from (1, 0, 0). The result is printed only if the
    // call succeeds.
    if (CKAVOComAlgorithm::CalMidPtByBul(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 0, 0),
                                         CKAVOVector::ZAxis, 1.0, mid)) {
        Print("half circle from (0, 0, 0) to (2, 0, 0), bulge 1", mid);
    }
}

}  // namespace

void DemoTransforms() {
    PlaceAPoint();
    BoxSomePoints();
    ArcMiddle();
}
