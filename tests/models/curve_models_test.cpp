// Models that hold curves: curve-swept area solids, swept disks, sectioned spines, curve solids,
// cones and polygonal bounded half spaces.
#include <gtest/gtest.h>

#include <memory>

#include "KAVOBooleanResult.h"
#include "KAVOCircularCone.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSweptDiskSolid.h"
#include "kernel/acis_object.h"
#include "tests/support/tracked.h"

namespace {

using namespace KAVO::GeometryModelResource;
using namespace KAVO::GeometryPrimitiveResource;

using CountedCurve = kavo_test::Tracked<CKAVOLineSegment>;
using CountedSpine = kavo_test::Tracked<CKAVOCompositeCurve>;
using CountedPlane = kavo_test::Tracked<CKAVOPlane>;

// Fills models with heap objects and checks who owns them: null and repeated pointers are refused,
// and a replaced object is freed. Static counters track live curves, spines and planes and are
// zeroed before each test, while the kernel's object count is only compared with its starting
// value. TearDown runs after the locals of the test body are gone, so an object a model failed to
// free shows up there. Whatever a setter accepts belongs to the model and must not be deleted by
// the test.
class CurveModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counters outlive a single test, so without this reset a leak in one test would make
        // the following ones fail too.
        CountedCurve::alive = CountedSpine::alive = CountedPlane::alive = 0;
        m_kernelBefore = ACIS_OBJECT::live_count();
    }
    void TearDown() override {
        EXPECT_EQ(CountedCurve::alive, 0);
        EXPECT_EQ(CountedSpine::alive, 0);
        EXPECT_EQ(CountedPlane::alive, 0);
        EXPECT_EQ(ACIS_OBJECT::live_count(), m_kernelBefore);
    }

  private:
    long m_kernelBefore = 0;
};

TEST_F(CurveModelTest, TypeCodesAndDefaults) {
    // Each class appears twice, built by its default and by its ID constructor, because both have
    // to set the type code.
    struct Case {
        std::unique_ptr<CKAVOGeometryModel> model;
        int type;
    };
    Case cases[] = {
        {std::make_unique<CKAVOCurveSweptAreaSolidModel>(), 42},
        {std::make_unique<CKAVOCurveSweptAreaSolidModel>("c"), 42},
        {std::make_unique<CKAVOSweptDiskSolid>(), 43},
        {std::make_unique<CKAVOSweptDiskSolid>("d"), 43},
        {std::make_unique<CKAVOSectionedSpineModel>(), 49},
        {std::make_unique<CKAVOSectionedSpineModel>("s"), 49},
        {std::make_unique<CKAVOCurveSolidModel>(), 59},
        {std::make_unique<CKAVOCurveSolidModel>("v"), 59},
        {std::make_unique<CKAVOCircularCone>(), 54},
        {std::make_unique<CKAVOCircularCone>("k"), 54},
        {std::make_unique<CKAVOPolygonalBoundedHalfSpaceModel>(), 47},
        {std::make_unique<CKAVOPolygonalBoundedHalfSpaceModel>("h"), 47},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.model->GetGeoModelType(), c.type);
        // Clone gives null for these models, so a caller has to check the result before using it.
        EXPECT_EQ(c.model->Clone(), nullptr);
    }
    EXPECT_EQ(CKAVOCurveSweptAreaSolidModel("c").GetDirectrix(), nullptr);
    const CKAVOSweptDiskSolid d("d");
    EXPECT_EQ(d.GetDirectrix(), nullptr);
    EXPECT_EQ(d.GetRadius(), 0.0);
    EXPECT_EQ(d.GetInnerRadius(), 0.0);
    const CKAVOSectionedSpineModel s("s");
    EXPECT_EQ(s.GetSpineCurve(), nullptr);
    EXPECT_TRUE(s.GetCrossSections().empty());
    EXPECT_TRUE(s.GetCrossSectionPositions().empty());
    // Only the ID constructor of the curve solid gives the width 1.
    EXPECT_EQ(CKAVOCurveSolidModel("v").GetWidthOfCurve(), 1.0);
    EXPECT_EQ(CKAVOCurveSolidModel().GetWidthOfCurve(), 0.0);
    EXPECT_EQ(CKAVOCurveSolidModel("v").GetCurve(), nullptr);
    const CKAVOPolygonalBoundedHalfSpaceModel h("h");
    EXPECT_EQ(h.GetPosition(), nullptr);
    EXPECT_EQ(h.GetPolygonalBoundary(), nullptr);
    EXPECT_EQ(h.GetBasicSurface(), nullptr);
}

TEST_F(CurveModelTest, SingleCurveSettersFollowTheOwnedPointerRule) {
    CKAVOCurveSweptAreaSolidModel swept("c");
    CKAVOSweptDiskSolid disk("d");
    CKAVOCurveSolidModel solid("v");
    CKAVOPolygonalBoundedHalfSpaceModel half("h");
    // Each row wraps one setter in a captureless lambda, which converts to the plain function
    // pointer, so a single loop can test four classes.
    struct Setter {
        const char* name;
        bool (*set)(CKAVOGeometryModel&, CKAVOCurve*);
        CKAVOGeometryModel* model;
    } const setters[] = {
        {"directrix",
         [](CKAVOGeometryModel& m, CKAVOCurve* c) {
             // The cast is unchecked: the model in this row must really be of the class named
             // here, and the same holds for the rows below.
             return static_cast<CKAVOCurveSweptAreaSolidModel&>(m).SetDirectrix(c);
         },
         &swept},
        {"disk directrix",
         [](CKAVOGeometryModel& m, CKAVOCurve* c) {
             return static_cast<CKAVOSweptDiskSolid&>(m).SetDirectrix(c);
         },
         &disk},
        {"curve",
         [](CKAVOGeometryModel& m, CKAVOCurve* c) {
             return static_cast<CKAVOCurveSolidModel&>(m).SetCurve(c);
         },
         &solid},
        {"boundary",
         [](CKAVOGeometryModel& m, CKAVOCurve* c) {
             return static_cast<CKAVOPolygonalBoundedHalfSpaceModel&>(m).SetPolygonalBoundary(c);
         },
         &half},
    };
    int held = 0;  // curves held by the models already tried
    for (const Setter& s : setters) {
        EXPECT_FALSE(s.set(*s.model, nullptr)) << s.name;
        auto* a = new CountedCurve;
        EXPECT_TRUE(s.set(*s.model, a)) << s.name;
        // If the model freed its old curve before noticing that it is the same one, it would be
        // left with a dangling pointer.
        EXPECT_FALSE(s.set(*s.model, a)) << s.name;  // held already: kept alive
        // Models tried earlier still hold one curve each: in the third round held is 2 and the
        // count must be 3.
        EXPECT_EQ(CountedCurve::alive, held + 1) << s.name;
        // From here on a points to freed memory, so it is not read again.
        EXPECT_TRUE(s.set(*s.model, new CountedCurve)) << s.name;  // the first one is deleted
        EXPECT_EQ(CountedCurve::alive, held + 1) << s.name;
        ++held;
    }
    EXPECT_NE(swept.GetDirectrix(), nullptr);
    EXPECT_NE(disk.GetDirectrix(), nullptr);
    EXPECT_NE(solid.GetCurve(), nullptr);
    EXPECT_NE(half.GetPolygonalBoundary(), nullptr);
    solid.SetWidthOfCurve(0.25);
    EXPECT_EQ(solid.GetWidthOfCurve(), 0.25);
}

TEST_F(CurveModelTest, SweptDiskRadii) {
    CKAVOSweptDiskSolid d("d");
    // Starting from non-zero radii lets the refused rows below tell an unchanged disk from one
    // reset to the default 0.
    EXPECT_TRUE(d.SetRadius(2.0, 0.5));
    // The inner radius must lie below the outer one by more than a small margin: a gap of 5e-7 is
    // refused, one of 2e-6 accepted. A negative inner radius passes and is stored as given.
    struct Case {
        double radius, inner;
        bool ok;
    } const cases[] = {
        {1.0, 1.0, false}, {1.0, 0.9999995, false}, {1.0, 2.0, false},
        {1.0, 0.5, true},  {1.0, -3.0, true},       {1.0, 0.999998, true},
    };
    for (const Case& c : cases) {
        // Accepted rows change the disk, so the old values are read afresh each round. A refused
        // pair must leave both radii alone, not just one.
        const double oldR = d.GetRadius();
        const double oldI = d.GetInnerRadius();
        EXPECT_EQ(d.SetRadius(c.radius, c.inner), c.ok) << c.radius << " " << c.inner;
        EXPECT_EQ(d.GetRadius(), c.ok ? c.radius : oldR);
        EXPECT_EQ(d.GetInnerRadius(), c.ok ? c.inner : oldI);
    }
}

TEST_F(CurveModelTest, SectionedSpine) {
    CKAVOSectionedSpineModel s("s");
    EXPECT_FALSE(s.SetSpineCurve(nullptr));
    auto* spine = new CountedSpine;
    EXPECT_TRUE(s.SetSpineCurve(spine));
    // The repeat is refused without freeing anything, so spine stays valid until the next line
    // replaces it.
    EXPECT_FALSE(s.SetSpineCurve(spine));
    EXPECT_TRUE(s.SetSpineCurve(new CountedSpine));
    EXPECT_EQ(CountedSpine::alive, 1);

    EXPECT_FALSE(s.AddCrossSection(nullptr));
    auto* section = new CountedPlane;
    EXPECT_TRUE(s.AddCrossSection(section));
    // A second entry for the same plane would have it deleted twice when the list is freed.
    EXPECT_FALSE(s.AddCrossSection(section));  // already in the list: unchanged
    EXPECT_TRUE(s.AddCrossSection(new CountedPlane));
    ASSERT_EQ(s.GetCrossSections().size(), 2u);
    // The first plane added keeps index 0.
    EXPECT_EQ(s.GetCrossSections()[0], section);

    EXPECT_FALSE(s.AddCrossSectionPos(nullptr));
    // Placements have no counting wrapper in this test, so the list size is what shows that the
    // repeat was kept out.
    auto* pos = new CKAVOAxis2Placement3D;
    EXPECT_TRUE(s.AddCrossSectionPos(pos));
    EXPECT_FALSE(s.AddCrossSectionPos(pos));
    EXPECT_TRUE(s.AddCrossSectionPos(new CKAVOAxis2Placement3D));
    EXPECT_EQ(s.GetCrossSectionPositions().size(), 2u);

    // Cleanup frees the owned objects and leaves the model empty but usable. The pointer section
    // is dangling from here on.
    s.OnClearup();
    EXPECT_EQ(s.GetSpineCurve(), nullptr);
    EXPECT_TRUE(s.GetCrossSections().empty());
    EXPECT_TRUE(s.GetCrossSectionPositions().empty());
    EXPECT_EQ(CountedSpine::alive, 0);
    EXPECT_EQ(CountedPlane::alive, 0);

    // Filled again, it frees everything when it goes.
    EXPECT_TRUE(s.SetSpineCurve(new CountedSpine));
    // Nothing clears the model this time; its destructor has to free these objects before TearDown
    // reads the counters.
    EXPECT_TRUE(s.AddCrossSection(new CountedPlane));
    EXPECT_TRUE(s.AddCrossSectionPos(new CKAVOAxis2Placement3D));
}

// The ellipse at the base adds one kernel object per cone. The inner block ends the lifetime of
// the cone and of the Boolean result, so the last line sees the count after both destructors have
// run.
TEST_F(CurveModelTest, ConeOwnsItsBottomEllipse) {
    const long before = ACIS_OBJECT::live_count();
    {
        CKAVOCircularCone c("k");
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 1);  // its kernel ellipse
        EXPECT_EQ(c.GetHeight(), 0.0);
        EXPECT_EQ(c.GetBottomCone().GetStartAng(), 0.0);
        EXPECT_EQ(c.GetBottomCone().GetEndAng(), 0.0);
        // Both accessors reach the same ellipse, so the centre set through the pointer and the
        // axis length set through the reference can each be read back the other way.
        EXPECT_EQ(&c.GetBottomCone(), c.GetBottomConePtr());
        c.SetHeight(4);
        c.GetBottomConePtr()->SetCenter(1, 2, 0);
        c.GetBottomCone().SetMajAxisLength(3);
        EXPECT_EQ(c.GetHeight(), 4.0);
        EXPECT_EQ(c.GetBottomCone().GetCenter(), CKAVOPosition(1, 2, 0));
        EXPECT_EQ(c.GetBottomConePtr()->GetMajAxisLength(), 3.0);
        EXPECT_TRUE(c.SetCsgPrimitivePosition(new CKAVOAxis2Placement3D));
        // A cone can be a Boolean operand and is freed with its result.
        CKAVOBooleanResult r("r");
        // The result takes over an operand it accepts, which is why the cone is created with new
        // and not deleted here.
        EXPECT_TRUE(r.SetFirstBoolOperand(new CKAVOCircularCone("k2")));
        EXPECT_EQ(r.GetFirstBoolOperandType(), 54);
    }
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

TEST_F(CurveModelTest, PolygonalHalfSpacePositionAndSurface) {
    CKAVOPolygonalBoundedHalfSpaceModel h("h");
    EXPECT_FALSE(h.SetPosition(nullptr));
    auto* pos = new CKAVOAxis2Placement3D;
    EXPECT_TRUE(h.SetPosition(pos));
    EXPECT_FALSE(h.SetPosition(pos));
    EXPECT_EQ(h.GetPosition(), pos);
    // This replaces pos, which is not used again afterwards.
    EXPECT_TRUE(h.SetPosition(new CKAVOAxis2Placement3D));
    EXPECT_TRUE(h.SetBasicSurface(new CountedPlane));
    EXPECT_TRUE(h.SetPolygonalBoundary(new CountedCurve));
    // Half spaces can be Boolean operands, curve-swept solids and sets cannot.
    CKAVOBooleanResult r("r");
    CKAVOCurveSweptAreaSolidModel swept("c");
    CKAVOGeometrySetModel set("g");
    // A refused operand stays with the caller, so locals can be passed here. If the result
    // accepted one, it would later delete an object that lives on the stack.
    EXPECT_FALSE(r.SetFirstBoolOperand(&swept));
    EXPECT_FALSE(r.SetFirstBoolOperand(&set));
    // This operand is accepted and so must come from the heap, because the result frees it.
    EXPECT_TRUE(r.SetFirstBoolOperand(new CKAVOPolygonalBoundedHalfSpaceModel("h2")));
}

}  // namespace
