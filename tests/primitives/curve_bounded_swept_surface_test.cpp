// Curve-bounded planes (the one-time outer boundary, inner boundaries, Clearup) and swept
// surfaces: defaults, ownership, type codes, TransformBy refused.
#include <gtest/gtest.h>

#include "KAVOCurveBoundedPlane.h"
#include "KAVOLineSegment.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceOfRevolution.h"
#include "KAVOSweptSurface.h"
#include "KAVOTransfFunctions.h"
#include "kernel/acis_object.h"
#include "tests/support/tracked.h"

namespace {

using namespace KAVO::GeometryPrimitiveResource;

using CountedCurve = kavo_test::Tracked<CKAVOLineSegment>;
using CountedPlane = kavo_test::Tracked<CKAVOPlane>;

// Base for the ownership tests. It compares the number of live curves, planes and kernel objects
// around each test, so a surface that forgets to delete what it took fails the test even when the
// body checks nothing about it.
class OwnershipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counters are static and shared by the tests, so they are zeroed here to keep a leak
        // in one test from failing the next.
        CountedCurve::alive = 0;
        CountedPlane::alive = 0;
        m_kernelBefore = ACIS_OBJECT::live_count();
    }
    // Runs after the test body has returned and its local surfaces are destroyed, so whatever is
    // still counted has no owner left.
    void TearDown() override {
        EXPECT_EQ(CountedCurve::alive, 0);
        EXPECT_EQ(CountedPlane::alive, 0);
        EXPECT_EQ(ACIS_OBJECT::live_count(), m_kernelBefore);
    }

  private:
    // The kernel count is remembered, not reset, because objects made outside the test may still
    // be alive.
    long m_kernelBefore = 0;
};

using CurveBoundedPlaneTest = OwnershipTest;
using SweptSurfaceTest = OwnershipTest;

TEST_F(CurveBoundedPlaneTest, DefaultsAndConstructorTakesBoth) {
    {
        const CKAVOCurveBoundedPlane empty;
        EXPECT_EQ(empty.GetBasicSurface(), nullptr);
        EXPECT_EQ(empty.GetOuterBoundary(), nullptr);
        EXPECT_EQ(empty.CountOfInnerBoundary(), 0);
        EXPECT_EQ(empty.GetSurfaceType(), 95);

        auto* plane = new CountedPlane;
        auto* outer = new CountedCurve;
        // The constructor takes ownership of both raw pointers. Nothing here deletes them, and the
        // fixture still expects both counts to be zero at the end.
        CKAVOCurveBoundedPlane full(plane, outer);
        EXPECT_EQ(full.GetBasicSurface(), plane);
        EXPECT_EQ(full.GetOuterBoundary(), outer);
        // The constructor accepts nulls and leaves the members unset, whereas the setters report a
        // null by returning false.
        const CKAVOCurveBoundedPlane nulls(nullptr, nullptr);
        EXPECT_EQ(nulls.GetOuterBoundary(), nullptr);
    }
}

// The rule is: null is refused, the pointer already held is refused, and a different one replaces
// the old one, which is deleted.
TEST_F(CurveBoundedPlaneTest, BasicSurfaceFollowsTheOwnedPointerRule) {
    CKAVOCurveBoundedPlane p;
    EXPECT_FALSE(p.SetBasicSurface(nullptr));
    auto* a = new CountedPlane;
    EXPECT_TRUE(p.SetBasicSurface(a));
    // Setting the held pointer again must not delete it, or the surface would keep a dangling
    // pointer. The count of 1 shows that it survived.
    EXPECT_FALSE(p.SetBasicSurface(a));
    EXPECT_EQ(CountedPlane::alive, 1);
    EXPECT_TRUE(p.SetBasicSurface(new CountedPlane));
    // Still one plane: the new one came in and the first was deleted.
    EXPECT_EQ(CountedPlane::alive, 1);
}

// Unlike the basic surface, an outline is not replaced by a second call. After a false return the
// curve still belongs to the caller.
TEST_F(CurveBoundedPlaneTest, OuterBoundaryIsSetOnce) {
    CKAVOCurveBoundedPlane p;
    EXPECT_FALSE(p.SetOuterBoundary(nullptr));
    auto* a = new CountedCurve;
    // This one lives on the stack, so a plane that took it would later delete memory that never
    // came from new.
    CountedCurve b;  // stays the caller's
    EXPECT_TRUE(p.SetOuterBoundary(a));
    EXPECT_FALSE(p.SetOuterBoundary(&b));
    EXPECT_FALSE(p.SetOuterBoundary(a));
    EXPECT_EQ(p.GetOuterBoundary(), a);
    // The two are a, held by the plane, and the local b; the refused calls deleted neither.
    EXPECT_EQ(CountedCurve::alive, 2);
    // Only Clearup lets a new outline in.
    p.Clearup();
    EXPECT_EQ(p.GetOuterBoundary(), nullptr);
    EXPECT_EQ(CountedCurve::alive, 1);
    EXPECT_TRUE(p.SetOuterBoundary(new CountedCurve));
}

TEST_F(CurveBoundedPlaneTest, InnerBoundaries) {
    CKAVOCurveBoundedPlane p(new CountedPlane, new CountedCurve);
    EXPECT_FALSE(p.AddInnerBoundary(nullptr));
    auto* hole = new CountedCurve;
    EXPECT_TRUE(p.AddInnerBoundary(hole));
    // A hole held twice would be deleted twice, so the repeat is refused and the count stays at 1.
    EXPECT_FALSE(p.AddInnerBoundary(hole));
    EXPECT_EQ(p.CountOfInnerBoundary(), 1);
    EXPECT_TRUE(p.AddInnerBoundary(new CountedCurve));
    ASSERT_EQ(p.GetInnerBoundaries().size(), 2u);
    EXPECT_EQ(p.GetInnerBoundaries()[0], hole);
    // The outline cannot also be a hole, nor a hole the outline: each would be deleted twice.
    EXPECT_FALSE(p.AddInnerBoundary(p.GetOuterBoundary()));
    CKAVOCurveBoundedPlane q;
    auto* shared = new CountedCurve;
    ASSERT_TRUE(q.AddInnerBoundary(shared));
    EXPECT_FALSE(q.SetOuterBoundary(shared));
    // The four are the outline and two holes of p, and the one hole of q.
    EXPECT_EQ(CountedCurve::alive, 4);

    // Clearup deletes the basic surface, the outline and the holes together. Of the four curves
    // only the one held by q remains.
    p.Clearup();
    EXPECT_EQ(p.GetBasicSurface(), nullptr);
    EXPECT_EQ(p.CountOfInnerBoundary(), 0);
    EXPECT_EQ(CountedCurve::alive, 1);
}

TEST_F(CurveBoundedPlaneTest, TransformByIsRefused) {
    CKAVOCurveBoundedPlane p(new CountedPlane,
                             new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0)));
    EXPECT_FALSE(p.TransformBy(translate_transf(CKAVOVector(0, 0, 5))));
    // The refusal comes before any change: the basic plane has not moved to z = 5.
    EXPECT_EQ(p.GetBasicSurface()->GetPlanePosition(), CKAVOPosition(0, 0, 0));
}

TEST_F(SweptSurfaceTest, DefaultsAndTypeCodes) {
    const CKAVOSweptSurface s;
    EXPECT_EQ(s.GetSurfaceType(), 100);
    EXPECT_EQ(s.GetSweptProfile(), nullptr);

    CKAVOSurfaceOfLinearExtrusion e;
    EXPECT_EQ(e.GetSurfaceType(), 98);
    // The defaults are zero vectors, not unit axes, so a default-made surface has no usable
    // direction until one is set.
    EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, 0, 0));
    EXPECT_EQ(e.GetExtrudedDepth(), 0.0);
    EXPECT_EQ(e.GetPosition().GetLocalPlacement(), CKAVOPosition(0, 0, 0));
    EXPECT_EQ(e.GetPosition().GetAxisDirection(), CKAVOVector(0, 0, 0));

    CKAVOSurfaceOfRevolution r;
    EXPECT_EQ(r.GetSurfaceType(), 99);
    EXPECT_EQ(r.GetAxisPosition().GetAxisDirection(), CKAVOVector(0, 0, 0));
    EXPECT_EQ(r.GetSweptProfile(), nullptr);
}

TEST_F(SweptSurfaceTest, DataConstructorsTakeTheProfileAndCopyTheRest) {
    CKAVOAxis2Placement3D pos;
    pos.SetLocalPlacement(1, 2, 3);
    auto* profile = new CountedCurve;
    // The profile pointer is taken over, while the placement, direction and depth are copied in.
    CKAVOSurfaceOfLinearExtrusion e(profile, pos, CKAVOVector(0, 0, 2), 7.5);
    EXPECT_EQ(e.GetSweptProfile(), profile);
    EXPECT_EQ(e.GetPositionPtr()->GetLocalPlacement(), CKAVOPosition(1, 2, 3));
    EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, 0, 2));  // not normalised
    EXPECT_EQ(e.GetExtrudedDepth(), 7.5);

    const CKAVOAxis1Placement axis(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 3));
    CKAVOSurfaceOfRevolution r(new CountedCurve, pos, axis);
    EXPECT_EQ(r.GetAxisPositionPtr()->GetAxisDirection(), CKAVOVector(0, 0, 3));
    // The reference and the pointer accessor name the same member, so a change made through one is
    // seen through the other.
    EXPECT_EQ(&r.GetAxisPosition(), r.GetAxisPositionPtr());
    // Changed in place through the accessors.
    r.GetAxisPosition().SetLocationPoint(5, 5, 5);
    r.GetPosition().SetLocalPlacement(9, 9, 9);
    EXPECT_EQ(r.GetAxisPositionPtr()->GetLocationPoint(), CKAVOPosition(5, 5, 5));
    EXPECT_EQ(r.GetPositionPtr()->GetLocalPlacement(), CKAVOPosition(9, 9, 9));
    // Both surfaces were built from pos, and r has since moved its own placement to (9, 9, 9). The
    // unchanged source shows that the placement was copied.
    EXPECT_EQ(pos.GetLocalPlacement(), CKAVOPosition(1, 2, 3));
    EXPECT_EQ(CountedCurve::alive, 2);
}

// The profile follows the same owned-pointer rule as the basic surface of a bounded plane, and the
// plain values are stored unchecked.
TEST_F(SweptSurfaceTest, ProfileOwnershipAndSetters) {
    CKAVOSurfaceOfLinearExtrusion e;
    EXPECT_FALSE(e.SetSweptProfile(nullptr));
    auto* a = new CountedCurve;
    EXPECT_TRUE(e.SetSweptProfile(a));
    EXPECT_FALSE(e.SetSweptProfile(a));
    EXPECT_EQ(CountedCurve::alive, 1);
    EXPECT_TRUE(e.SetSweptProfile(new CountedCurve));
    EXPECT_EQ(CountedCurve::alive, 1);

    e.SetExtrudedDirection(1, 2, 3);
    EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(1, 2, 3));
    double d[3] = {0, 0, -4};
    e.SetExtrudedDirection(d);
    const CKAVOSurfaceOfLinearExtrusion& ce = e;
    EXPECT_EQ(ce.GetExtrudedDirection(), CKAVOVector(0, 0, -4));
    // A null array is ignored and the last direction stays.
    e.SetExtrudedDirection(static_cast<double*>(nullptr));
    EXPECT_EQ(ce.GetExtrudedDirection(), CKAVOVector(0, 0, -4));
    e.SetExtrudedDirection(CKAVOVector(0, 5, 0));
    // A negative depth is kept as it is, without clamping or a change of sign.
    e.SetExtrudedDepth(-1);
    EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, 5, 0));
    EXPECT_EQ(e.GetExtrudedDepth(), -1.0);

    // Swept surfaces are not transformed.
    EXPECT_FALSE(e.TransformBy(translate_transf(CKAVOVector(1, 0, 0))));
    // The refused shift must leave the placement where it was, not half applied.
    EXPECT_EQ(e.GetPosition().GetLocalPlacement(), CKAVOPosition(0, 0, 0));
    CKAVOSurfaceOfRevolution r;
    EXPECT_FALSE(r.TransformBy(translate_transf(CKAVOVector(1, 0, 0))));
    CKAVOSweptSurface s;
    EXPECT_FALSE(s.TransformBy(translate_transf(CKAVOVector(1, 0, 0))));
    // The base class owns a profile by itself too; the fixture checks that s deletes this one.
    EXPECT_TRUE(s.SetSweptProfile(new CountedCurve));
}

}  // namespace
