// CSG primitives (defaults, numbers, kernel sphere and torus), half spaces and swept-area solids:
// type codes, placement and profile ownership, boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KAVOBlock.h"
#include "KAVOBoundingBox.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircularCylinder.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOPlane.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSphere.h"
#include "KAVOTorus.h"
#include "kernel/acis_object.h"
#include "tests/support/tracked.h"

namespace {

using namespace KAVO::GeometryModelResource;
using namespace KAVO::GeometryPrimitiveResource;
using kavo_test::Tracked;
using TrackedSurface = Tracked<CKAVOSurface>;

// Checks three answers of each constructed model: its type code, a null Clone and a box query that
// declines. Classes with several constructors appear once for each one tried, because the code
// must not depend on which constructor ran.
TEST(ModelTypes, EveryConstructorReportsItsCode) {
    // The unique_ptr makes a Case movable but not copyable. The plain array below initialises its
    // elements in place, whereas filling a container from an initializer list would need copies.
    struct Case {
        std::unique_ptr<CKAVOGeometryModel> model;
        int type;
    };
    // The three general classes CKAVOPrimitive3D, CKAVOHalfSpaceSolidModel and
    // CKAVOSweptAreaSolidModel report 0x7FFFFFFF; the concrete classes built on them report a code
    // of their own.
    Case cases[] = {
        {std::make_unique<CKAVOBlock>(), 51},
        {std::make_unique<CKAVOBlock>("b"), 51},
        {std::make_unique<CKAVORectangularPyramid>(), 52},
        {std::make_unique<CKAVORectangularPyramid>("p"), 52},
        {std::make_unique<CKAVOCircularCylinder>(), 53},
        {std::make_unique<CKAVOCircularCylinder>("c"), 53},
        {std::make_unique<CKAVOSphere>(), 55},
        {std::make_unique<CKAVOSphere>("s"), 55},
        {std::make_unique<CKAVOSphere>("s", CKAVOPosition(1, 2, 3), 4), 55},
        {std::make_unique<CKAVOTorus>(), 56},
        {std::make_unique<CKAVOTorus>("t"), 56},
        {std::make_unique<CKAVOTorus>("t", CKAVOPosition(), CKAVOVector(0, 0, 1), 3, 1), 56},
        {std::make_unique<CKAVOPrimitive3D>(), 0x7FFFFFFF},
        {std::make_unique<CKAVOHalfSpaceSolidModel>(), 0x7FFFFFFF},
        {std::make_unique<CKAVOBoxedHalfSpaceModel>(), 48},
        {std::make_unique<CKAVOBoxedHalfSpaceModel>("h"), 48},
        {std::make_unique<CKAVOBoxedHalfSpaceModel>("h", CKAVOPosition(), CKAVOPosition(1, 1, 1)),
         48},
        {std::make_unique<CKAVOSweptAreaSolidModel>(), 0x7FFFFFFF},
        {std::make_unique<CKAVOExtrudedAreaSolidModel>(), 39},
        {std::make_unique<CKAVOExtrudedAreaSolidModel>("e"), 39},
        {std::make_unique<CKAVORevolvedAreaSolidModel>(), 40},
        {std::make_unique<CKAVORevolvedAreaSolidModel>("r"), 40},
    };
    // Starts non-empty and away from the origin, so that clearing it or adding the origin would
    // show. It is shared by all the cases, so a change made by one model is caught in that same
    // round.
    CKAVOBoundingBox box(CKAVOPosition(1, 1, 1), CKAVOPosition(2, 2, 2));
    for (const Case& c : cases) {
        EXPECT_EQ(c.model->GetGeoModelType(), c.type);
        EXPECT_EQ(c.model->Clone(), nullptr);
        // No model here has an extent of its own: false, and the box is left as it was.
        EXPECT_FALSE(c.model->GetBoundingBox(box));
        EXPECT_EQ(box.LowPt(), CKAVOPosition(1, 1, 1));
        EXPECT_EQ(box.HighPt(), CKAVOPosition(2, 2, 2));
    }
}

// The setters take numbers without a range check: the negative y length comes back as -2, neither
// refused nor made positive.
TEST(Primitives, NumbersStartAtZeroAndAreStoredAsGiven) {
    CKAVOBlock b("b");
    EXPECT_EQ(b.GetXLength(), 0.0);
    EXPECT_EQ(b.GetCsgPrimitivePosition(), nullptr);
    b.SetXLength(1);
    b.SetYLength(-2);
    b.SetZLength(3);
    EXPECT_EQ(b.GetXLength(), 1.0);
    EXPECT_EQ(b.GetYLength(), -2.0);
    EXPECT_EQ(b.GetZLength(), 3.0);

    CKAVORectangularPyramid p;
    EXPECT_EQ(p.GetHeight(), 0.0);
    p.SetXLength(4);
    p.SetYLength(5);
    p.SetHeight(6);
    // 4 + 5 + 6 = 15 covers the three numbers in one comparison; the values are small integers, so
    // the double sum is exact.
    EXPECT_EQ(p.GetXLength() + p.GetYLength() + p.GetHeight(), 15.0);

    CKAVOCircularCylinder c;
    EXPECT_EQ(c.GetRadius(), 0.0);
    c.SetHeight(10);
    c.SetRadius(0.5);
    EXPECT_EQ(c.GetHeight(), 10.0);
    EXPECT_EQ(c.GetRadius(), 0.5);
}

// The setter's result tells who owns the pointer: true means the block has taken it over, false
// means that nothing changed, as for null and for the pointer it already holds.
TEST(Primitives, PlacementOwnership) {
    CKAVOBlock b("b");
    EXPECT_FALSE(b.SetCsgPrimitivePosition(nullptr));
    auto* first = new CKAVOAxis2Placement3D;
    first->SetLocalPlacement(1, 2, 3);
    EXPECT_TRUE(b.SetCsgPrimitivePosition(first));
    // Setting the held pointer again must be recognised before the old placement is deleted;
    // otherwise the block would be left with a pointer to freed memory.
    EXPECT_FALSE(b.SetCsgPrimitivePosition(first));
    // Still held and alive (the sanitizer build would see a use after free).
    EXPECT_EQ(b.GetCsgPrimitivePosition()->GetLocalPlacement(), CKAVOPosition(1, 2, 3));
    auto* second = new CKAVOAxis2Placement3D;
    EXPECT_TRUE(b.SetCsgPrimitivePosition(second));  // deletes the first
    EXPECT_EQ(b.GetCsgPrimitivePosition(), second);
}

TEST(Sphere, AlwaysOwnsItsKernelSphere) {
    // The count covers all live kernel objects, so the test compares against this starting value
    // instead of assuming zero. The inner scope ends the lives of the spheres before the last
    // comparison.
    const long before = ACIS_OBJECT::live_count();
    {
        CKAVOSphere s;
        // Even the default constructor creates a kernel object, exactly one, so the getters below
        // have something to read without any setter having run.
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 1);
        EXPECT_EQ(s.GetRadius(), 1.0);  // the kernel's default sphere
        EXPECT_EQ(s.GetCenter(), CKAVOPosition(0, 0, 0));
        s.SetCenter(1, 2, 3);
        EXPECT_EQ(s.GetCenter(), CKAVOPosition(1, 2, 3));
        double c[3] = {4, 5, 6};
        s.SetCenter(c);
        EXPECT_EQ(s.GetCenter(), CKAVOPosition(4, 5, 6));
        // The cast names the pointer overload. A null array is ignored, and the centre stays at
        // the (4, 5, 6) set just before.
        s.SetCenter(static_cast<double*>(nullptr));
        EXPECT_EQ(s.GetCenter(), CKAVOPosition(4, 5, 6));
        s.SetCenter(CKAVOPosition(-1, -1, -1));
        // Centre and radius are set apart from each other: changing the radius must leave the
        // centre at (-1, -1, -1).
        s.SetRadius(2.5);
        EXPECT_EQ(s.GetCenter(), CKAVOPosition(-1, -1, -1));
        EXPECT_EQ(s.GetRadius(), 2.5);

        const CKAVOSphere d("d", CKAVOPosition(7, 8, 9), 3);
        EXPECT_EQ(d.GetCenter(), CKAVOPosition(7, 8, 9));
        EXPECT_EQ(d.GetRadius(), 3.0);
        EXPECT_EQ(d.GetGeometryModelID(), "d");
        // An ID alone leaves the default radius of 1. This temporary sphere is gone at the end of
        // the statement, together with its kernel object.
        EXPECT_EQ(CKAVOSphere("i").GetRadius(), 1.0);
    }
    // Back to the starting value: s, d and the temporary have each released their kernel sphere,
    // and the setters have left none behind.
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

// The constructor that takes data scales the normal to length 1, while the SetNormal overloads
// store it as given. Code that reads GetNormal can therefore not count on a unit vector.
TEST(Torus, NormalNormalisedOnlyByTheDataConstructor) {
    const long before = ACIS_OBJECT::live_count();
    {
        // The normal (0, 0, 2) has length 2, so it is stored as (0, 0, 1).
        CKAVOTorus t("t", CKAVOPosition(1, 0, 0), CKAVOVector(0, 0, 2), 5, 1);
        EXPECT_EQ(t.GetNormal(), CKAVOVector(0, 0, 1));
        EXPECT_EQ(t.GetCenter(), CKAVOPosition(1, 0, 0));
        EXPECT_EQ(t.GetMajorRadius(), 5.0);
        EXPECT_EQ(t.GetMinorRadius(), 1.0);
        // The same vector through the setter stays (0, 0, 2). The array and vector overloads below
        // behave alike, keeping lengths 3 and 4.
        t.SetNormal(0, 0, 2);
        EXPECT_EQ(t.GetNormal(), CKAVOVector(0, 0, 2));
        double n[3] = {3, 0, 0};
        t.SetNormal(n);
        EXPECT_EQ(t.GetNormal(), CKAVOVector(3, 0, 0));
        t.SetNormal(CKAVOVector(0, 4, 0));
        EXPECT_EQ(t.GetNormal(), CKAVOVector(0, 4, 0));
        double c[3] = {0, 0, 9};
        t.SetCenter(c);
        EXPECT_EQ(t.GetCenter(), CKAVOPosition(0, 0, 9));
        t.SetCenter(1, 1, 1);
        t.SetMajorRadius(8);
        t.SetMinorRadius(0.25);
        EXPECT_EQ(t.GetCenter(), CKAVOPosition(1, 1, 1));
        EXPECT_EQ(t.GetMajorRadius(), 8.0);
        EXPECT_EQ(t.GetMinorRadius(), 0.25);

        const CKAVOTorus d;
        EXPECT_EQ(d.GetNormal(), CKAVOVector(0, 0, 1));
        EXPECT_EQ(d.GetMajorRadius(), 2.0);
        EXPECT_EQ(d.GetMinorRadius(), 1.0);
        // Two tori are alive here, t and d, each with one kernel object. The many setter calls on
        // t have added none.
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 2);
    }
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

// Counts live surfaces to show that the half space owns its basic surface: it deletes the old one
// on replacement and the last one in its destructor.
TEST(HalfSpace, BasicSurfaceOwnership) {
    // The counter is static and shared with the swept-area test, so each test resets it before it
    // creates a surface.
    TrackedSurface::alive = 0;
    {
        CKAVOBoxedHalfSpaceModel h("h");
        EXPECT_EQ(h.GetBasicSurface(), nullptr);
        EXPECT_FALSE(h.SetBasicSurface(nullptr));
        auto* a = new TrackedSurface;
        EXPECT_TRUE(h.SetBasicSurface(a));
        // Refused, and the count of 1 on the next line shows that the refusal has not deleted the
        // surface that is still held.
        EXPECT_FALSE(h.SetBasicSurface(a));
        EXPECT_EQ(TrackedSurface::alive, 1);
        // Two surfaces have been created by now and one is alive, so the replacement deleted the
        // first; a must not be used from here on.
        EXPECT_TRUE(h.SetBasicSurface(new TrackedSurface));
        EXPECT_EQ(TrackedSurface::alive, 1);
    }
    EXPECT_EQ(TrackedSurface::alive, 0);
}

TEST(BoxedHalfSpace, Boxes) {
    // The default constructor leaves the box empty, unlike the constructor that takes an ID.
    EXPECT_TRUE(CKAVOBoxedHalfSpaceModel().GetBoundingBox().IsEmpty());
    // Built from an ID: the box of the origin alone, not an empty box.
    const CKAVOBoxedHalfSpaceModel byId("h");
    EXPECT_FALSE(byId.GetBoundingBox().IsEmpty());
    EXPECT_EQ(byId.GetBoundingBox().LowPt(), CKAVOPosition(0, 0, 0));
    EXPECT_EQ(byId.GetBoundingBox().HighPt(), CKAVOPosition(0, 0, 0));

    // Corners in any order are sorted per axis.
    const CKAVOBoxedHalfSpaceModel two("h", CKAVOPosition(5, -1, 2), CKAVOPosition(1, 3, -2));
    // Per axis: x has 5 and 1, y has -1 and 3, z has 2 and -2. The smaller values form the low
    // corner (1, -1, -2), the larger ones the high corner (5, 3, 2).
    EXPECT_EQ(two.GetBoundingBox().LowPt(), CKAVOPosition(1, -1, -2));
    EXPECT_EQ(two.GetBoundingBox().HighPt(), CKAVOPosition(5, 3, 2));
    double lo[3] = {0, 0, 0};
    double hi[3] = {2, 4, 6};
    const CKAVOBoxedHalfSpaceModel arrays("h", lo, hi);
    EXPECT_EQ(arrays.GetBoundingBoxPtr()->HighPt(), CKAVOPosition(2, 4, 6));
    // Both getters lead to the one box inside the model; neither makes a copy.
    EXPECT_EQ(arrays.GetBoundingBoxPtr(), &arrays.GetBoundingBox());

    // Setting copies the contents; an empty box empties the own box; the argument stays put.
    CKAVOBoxedHalfSpaceModel h("h");
    // The box given is enlarged after the call to (10, 10, 10). The model's box still ends at (1,
    // 1, 1), so it holds a copy and not a reference.
    CKAVOBoundingBox given(CKAVOPosition(-1, -1, -1), CKAVOPosition(1, 1, 1));
    h.SetBoundingBoxPtr(given);
    given.AddPosition(CKAVOPosition(10, 10, 10));
    EXPECT_EQ(h.GetBoundingBox().HighPt(), CKAVOPosition(1, 1, 1));
    h.SetBoundingBoxPtr(CKAVOBoundingBox());
    EXPECT_TRUE(h.GetBoundingBox().IsEmpty());
    // The model's own box query (slot 3) still answers false.
    CKAVOBoundingBox out;
    // The base class reference selects the query that takes a box to fill, not the getter without
    // arguments. It declines although this model does hold a box, and leaves out empty.
    EXPECT_FALSE(static_cast<const CKAVOGeometryModel&>(two).GetBoundingBox(out));
    EXPECT_TRUE(out.IsEmpty());
}

// Placement and profile follow the same rule: null and the pointer already held are refused, and
// another pointer is taken over. The profile is a counted surface, so its deletion can be seen.
TEST(SweptAreaSolid, PlacementAndProfileOwnership) {
    TrackedSurface::alive = 0;
    {
        CKAVOExtrudedAreaSolidModel e("wall");
        EXPECT_EQ(e.GetAxis2Placement3D(), nullptr);
        EXPECT_EQ(e.GetProfile(), nullptr);
        EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, 0, 0));
        EXPECT_EQ(e.GetExtrudedHeight(), 0.0);

        EXPECT_FALSE(e.SetAxis2Placement3D(nullptr));
        auto* pos = new CKAVOAxis2Placement3D;
        EXPECT_TRUE(e.SetAxis2Placement3D(pos));
        EXPECT_FALSE(e.SetAxis2Placement3D(pos));
        EXPECT_TRUE(e.SetAxis2Placement3D(new CKAVOAxis2Placement3D));

        auto* first = new TrackedSurface;
        EXPECT_TRUE(e.SetProfile(first));
        EXPECT_FALSE(e.SetProfile(first));
        EXPECT_EQ(TrackedSurface::alive, 1);
        // Null cannot be used to remove a profile: the call is refused and the first surface stays
        // in place.
        EXPECT_FALSE(e.SetProfile(nullptr));  // keeps the old profile
        EXPECT_EQ(e.GetProfile(), first);
        auto* second = new TrackedSurface;
        EXPECT_TRUE(e.SetProfile(second));  // replaces: the first one is deleted
        EXPECT_EQ(TrackedSurface::alive, 1);
        EXPECT_EQ(e.GetProfile(), second);

        // Stored as given, not normalised.
        e.SetExtrudedDirection(0, 0, 3);
        EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, 0, 3));
        double d[3] = {1, 1, 0};
        e.SetExtrudedDirection(d);
        EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(1, 1, 0));
        // A null array leaves the direction at (1, 1, 0), as with the sphere's centre.
        e.SetExtrudedDirection(static_cast<double*>(nullptr));
        EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(1, 1, 0));
        e.SetExtrudedDirection(CKAVOVector(0, -2, 0));
        // A negative height is kept too, and the direction is not turned round to make up for it.
        e.SetExtrudedHeight(-3);
        EXPECT_EQ(e.GetExtrudedDirection(), CKAVOVector(0, -2, 0));
        EXPECT_EQ(e.GetExtrudedHeight(), -3.0);

        // A real profile goes with the model too.
        CKAVORevolvedAreaSolidModel r("r");
        EXPECT_TRUE(r.SetProfile(new CKAVOPlane));
    }
    // The scope has ended, so the model's destructor has deleted the second profile, the last one
    // still counted.
    EXPECT_EQ(TrackedSurface::alive, 0);
}

// The axis follows the ownership rule of the placements, while the angle is a plain number that
// starts at 0.
TEST(RevolvedAreaSolid, AxisAndAngle) {
    CKAVORevolvedAreaSolidModel r("r");
    EXPECT_EQ(r.GetRevolvedAxisInfo(), nullptr);
    EXPECT_EQ(r.GetSweptAngle(), 0.0);
    EXPECT_FALSE(r.SetRevolvedAxisInfo(nullptr));
    auto* axis = new CKAVOAxis1Placement(CKAVOPosition(1, 0, 0), CKAVOVector(0, 0, 1));
    EXPECT_TRUE(r.SetRevolvedAxisInfo(axis));
    EXPECT_FALSE(r.SetRevolvedAxisInfo(axis));
    EXPECT_EQ(r.GetRevolvedAxisInfo()->GetLocationPoint(), CKAVOPosition(1, 0, 0));
    EXPECT_TRUE(r.SetRevolvedAxisInfo(new CKAVOAxis1Placement));
    // 7.5 is more than 2 pi (about 6.28) and comes back as it was, so the angle is not reduced to
    // a single turn.
    r.SetSweptAngle(7.5);
    EXPECT_EQ(r.GetSweptAngle(), 7.5);
}

}  // namespace
