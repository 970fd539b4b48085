// Planes (normalised normals, projection along a direction, point test, transform, copies), the
// plane-to-world transform, and the surface base.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KAVOPlane.h"
#include "KAVOSurface.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "kernel/acis_object.h"

namespace {

using namespace KAVO::GeometryPrimitiveResource;

// Checks planes by building them from a normal or from three points and reading back root and
// normal, then by projecting, testing and transforming. A plane keeps a unit normal, except that a
// zero normal stays zero, and each plane owns one kernel object, which is counted through
// ACIS_OBJECT::live_count(). The last tests turn a plane into a transform and check where it sends
// the origin and the axes. Vectors and positions multiply a transform from the left, and the
// product of two vectors is their cross product.
constexpr double kPi = 3.14159265358979323846;

// The default tolerance is for computed values; callers pass 0.0 where a stored value must come
// back exactly.
void ExpectNear(const CKAVOVector& a, const CKAVOVector& b, double tol = 1e-12) {
    EXPECT_NEAR(a.GetX(), b.GetX(), tol);
    EXPECT_NEAR(a.GetY(), b.GetY(), tol);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), tol);
}

void ExpectNear(const CKAVOPosition& a, const CKAVOPosition& b, double tol = 1e-12) {
    EXPECT_NEAR(a.GetX(), b.GetX(), tol);
    EXPECT_NEAR(a.GetY(), b.GetY(), tol);
    EXPECT_NEAR(a.GetZ(), b.GetZ(), tol);
}

TEST(Plane, ConstructorsAndSettersNormaliseTheNormal) {
    const CKAVOPlane byNormal(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 5));
    ExpectNear(byNormal.GetPlaneNormal(), CKAVOVector(0, 0, 1));
    ExpectNear(byNormal.GetPlanePosition(), CKAVOPosition(1, 2, 3), 0.0);

    // The normal is the cross product of the edges from the first point to the second and third: x
    // times y gives +z, and swapping the last two points gives -z.
    const CKAVOPlane ccw(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(0, 1, 0));
    ExpectNear(ccw.GetPlaneNormal(), CKAVOVector(0, 0, 1));
    const CKAVOPlane cw(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 1, 0), CKAVOPosition(1, 0, 0));
    ExpectNear(cw.GetPlaneNormal(), CKAVOVector(0, 0, -1));
    // Three points off the origin: root is the first one.
    const CKAVOPlane lifted(CKAVOPosition(1, 1, 4), CKAVOPosition(1, 3, 4), CKAVOPosition(1, 1, 9));
    ExpectNear(lifted.GetPlanePosition(), CKAVOPosition(1, 1, 4), 0.0);
    // The edges are (0, 2, 0) and (0, 0, 5); their product (10, 0, 0) normalises to (1, 0, 0).
    ExpectNear(lifted.GetPlaneNormal(), CKAVOVector(1, 0, 0));

    CKAVOPlane p;
    ExpectNear(p.GetPlanePosition(), CKAVOPosition(0, 0, 0), 0.0);
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0, 0, 1), 0.0);
    p.SetPlaneNormal(3, 0, 4);
    // (3, 0, 4) has length 5, hence 0.6 and 0.8.
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0.6, 0, 0.8));
    double n[3] = {0, -2, 0};
    p.SetPlaneNormal(n);
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0, -1, 0));
    p.SetPlaneNormal(CKAVOVector(0, 0, 0));  // stays zero
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0, 0, 0), 0.0);
    p.SetPlaneNormal(static_cast<double*>(nullptr));
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0, 0, 0), 0.0);

    p.SetPlanePosition(7, 8, 9);
    ExpectNear(p.GetPlanePosition(), CKAVOPosition(7, 8, 9), 0.0);
    double r[3] = {-1, -2, -3};
    p.SetPlanePosition(r);
    ExpectNear(p.GetPlanePosition(), CKAVOPosition(-1, -2, -3), 0.0);
    p.SetPlanePosition(CKAVOPosition(4, 4, 4));
    ExpectNear(p.GetPlanePosition(), CKAVOPosition(4, 4, 4), 0.0);
}

TEST(Plane, CopiesOwnTheirKernelPlane) {
    // Counted relative to this baseline, because other kernel objects may already be alive. The
    // inner block ends before the final check so that the destructors have run by then.
    const long before = ACIS_OBJECT::live_count();
    {
        CKAVOPlane a(CKAVOPosition(1, 0, 0), CKAVOVector(2, 0, 0));
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 1);
        CKAVOPlane b(a);
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 2);
        b.SetPlanePosition(5, 5, 5);
        // Moving the copy leaves the source where it was, so the two do not share a kernel plane.
        ExpectNear(a.GetPlanePosition(), CKAVOPosition(1, 0, 0), 0.0);
        CKAVOPlane c;
        c = a;
        // Self-assignment: an operator that freed its own plane before copying would lose the
        // values checked next.
        c = c;
        ExpectNear(c.GetPlaneNormal(), CKAVOVector(1, 0, 0));
        ExpectNear(c.GetPlanePosition(), CKAVOPosition(1, 0, 0), 0.0);
        // Three planes, three objects: assigning to c neither leaves its old one behind nor adds
        // another.
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 3);
        // Held through the base class, so the final count also depends on the destructor being
        // reached through a CKAVOSurface pointer.
        std::unique_ptr<CKAVOSurface> s(new CKAVOPlane);
        EXPECT_EQ(s->GetSurfaceType(), 96);
    }
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

TEST(Plane, ProjectionAlongADirection) {
    const CKAVOPlane xy(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1));
    CKAVOPosition r(9, 9, 9);
    // The direction need not have unit length: from z = 5 a step of (0, 0, -2) reaches the plane
    // after 2.5 steps.
    EXPECT_TRUE(xy.GetProjPoint(CKAVOPosition(1, 1, 5), CKAVOVector(0, 0, -2), r));
    ExpectNear(r, CKAVOPosition(1, 1, 0));
    // Away from the plane along the direction counts too (a line, not a ray).
    EXPECT_TRUE(xy.GetProjPoint(CKAVOPosition(1, 1, 5), CKAVOVector(1, 0, 1), r));
    // Here the step count is -5: (1 - 5, 1, 5 - 5) = (-4, 1, 0).
    ExpectNear(r, CKAVOPosition(-4, 1, 0));
    // Reset to a marker value, so the checks below can tell that a failed projection leaves the
    // output alone.
    r = CKAVOPosition(9, 9, 9);
    // Parallel to the plane, so no point of the line meets it; the zero direction further down
    // fails as well.
    EXPECT_FALSE(xy.GetProjPoint(CKAVOPosition(1, 1, 5), CKAVOVector(1, 1, 0), r));
    ExpectNear(r, CKAVOPosition(9, 9, 9), 0.0);
    EXPECT_FALSE(xy.GetProjPoint(CKAVOPosition(1, 1, 5), CKAVOVector(0, 0, 0), r));
    ExpectNear(r, CKAVOPosition(9, 9, 9), 0.0);
}

TEST(Plane, PointOnPlane) {
    const CKAVOPlane p(CKAVOPosition(0, 0, 0), CKAVOPosition(10, 0, 0), CKAVOPosition(0, 10, 0));
    EXPECT_TRUE(p.IsPtOnPlane(CKAVOPosition(5, 5, 0), 0.001));
    EXPECT_FALSE(p.IsPtOnPlane(CKAVOPosition(5, 5, 1), 0.001));
    // The distance is a true length only because the normal is normalised. The raw cross product
    // here is (0, 0, 100), which would turn 0.0005 into 0.05 and fail.
    EXPECT_TRUE(p.IsPtOnPlane(CKAVOPosition(5, 5, 0.0005), 0.001));
    EXPECT_FALSE(p.IsPtOnPlane(CKAVOPosition(5, 5, 0.0005), 0.0001));
}

TEST(Plane, TransformBy) {
    CKAVOPlane p(CKAVOPosition(0, 0, 1), CKAVOVector(0, 0, 1));
    EXPECT_TRUE(p.TransformBy(rotate_transf(kPi / 2, CKAVOVector(1, 0, 0)) *
                              translate_transf(CKAVOVector(10, 0, 0))));
    // The quarter turn about x takes (0, 0, 1) to (0, -1, 0), and the shift then adds 10 in x. The
    // normal takes the turn but not the shift.
    ExpectNear(p.GetPlanePosition(), CKAVOPosition(10, -1, 0));
    ExpectNear(p.GetPlaneNormal(), CKAVOVector(0, -1, 0));
    // Uneven scale keeps the normal perpendicular to the scaled plane.
    CKAVOPlane q(CKAVOPosition(0, 0, 0), CKAVOVector(1, 1, 0));
    EXPECT_TRUE(q.TransformBy(scale_transf(2, 1, 1)));
    // Normals scale by the inverse factors: (1/2, 1, 0) points along (1, 2, 0). Scaled like an
    // ordinary vector it would be (2, 1, 0), which is not perpendicular to the in-plane direction
    // (2, -1, 0).
    ExpectNear(q.GetPlaneNormal(), CKAVOVector(1, 2, 0) * (1 / std::sqrt(5.0)));
}

TEST(Surface, BaseTypeAndTransform) {
    CKAVOSurface s;
    EXPECT_EQ(s.GetSurfaceType(), 100);
    // The base surface has no geometry to move and reports that by returning false.
    EXPECT_FALSE(s.TransformBy(translate_transf(CKAVOVector(1, 0, 0))));
}

// Root and normal are the input; x and y are the world directions expected for the plane's own
// first two axes, the third being the normal.
struct FrameCase {
    CKAVOPosition root;
    CKAVOVector normal;
    CKAVOVector x, y;
};

TEST(PlaneToWorld, FramesAgainstHandComputedAxes) {
    const double s = 1 / std::sqrt(2.0);
    const FrameCase cases[] = {
        // Horizontal, facing up: a pure translation.
        {CKAVOPosition(0, 0, 5), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), CKAVOVector(0, 1, 0)},
        // Horizontal, facing down: x turned round.
        {CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, -1), CKAVOVector(-1, 0, 0),
         CKAVOVector(0, 1, 0)},
        // Vertical planes: y is the world z.
        {CKAVOPosition(2, 0, 0), CKAVOVector(1, 0, 0), CKAVOVector(0, 1, 0), CKAVOVector(0, 0, 1)},
        {CKAVOPosition(0, 3, 0), CKAVOVector(0, -1, 0), CKAVOVector(1, 0, 0), CKAVOVector(0, 0, 1)},
        // Tilted by 45 degrees about x: y is the world z laid into the plane.
        {CKAVOPosition(0, 0, 0), CKAVOVector(0, -s, s), CKAVOVector(1, 0, 0),
         CKAVOVector(0, s, s)},
    };
    for (const FrameCase& c : cases) {
        const CKAVOPlane p(c.root, c.normal);
        const CKAVOTransf t = plane_to_world_transf(p);
        // A position picks up the translation, so the local origin lands on the root. The axes
        // below are vectors and must ignore it, or the cases with a root off the origin would
        // fail.
        ExpectNear(CKAVOPosition(0, 0, 0) * t, c.root);
        ExpectNear(CKAVOVector(1, 0, 0) * t, c.x);
        ExpectNear(CKAVOVector(0, 1, 0) * t, c.y);
        ExpectNear(CKAVOVector(0, 0, 1) * t, normalise(c.normal));
        // Right-handed: x times y is the normal.
        ExpectNear(c.x * c.y, normalise(c.normal));
    }
    const CKAVOTransf up =
        plane_to_world_transf(CKAVOPlane(CKAVOPosition(0, 0, 5), CKAVOVector(0, 0, 1)));
    // An upward horizontal plane must not be marked as rotating, and the result must equal the
    // plain translation exactly, not just within a tolerance.
    EXPECT_FALSE(up.rotate());
    EXPECT_EQ(up, translate_transf(CKAVOVector(0, 0, 5)));
}

}  // namespace
