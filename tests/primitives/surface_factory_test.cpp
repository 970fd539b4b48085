// The surface factory: the type-code table and the owning overloads.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "KAVOLineSegment.h"
#include "KAVOSurfaceFactory.h"

using namespace KAVO::GeometryPrimitiveResource;

// Asks the surface factory for surfaces by numeric code and by constructor-like overloads, then
// checks the class and contents of what comes back. Every surface returned belongs to the caller.
// Curves and basis surfaces passed in as raw pointers go over to the new surface, so a test
// allocates them with new and deletes only the surface.
TEST(SurfaceFactory, OneInstance) {
    EXPECT_EQ(&CKAVOSurfaceFactory::GetInstance(), CKAVOSurfaceFactory::GetInstancePtr());
    EXPECT_EQ(CKAVOSurfaceFactory::GetInstancePtr(), CKAVOSurfaceFactory::GetInstancePtr());
}

TEST(SurfaceFactory, EveryCodeGivesItsClassAndUnknownCodesGiveNull) {
    struct Row {
        int code;
        std::type_index cls;
    };
    // The codes are not contiguous: 97 lies between two valid ones and gives null, as the loop
    // further down checks.
    const Row table[] = {
        {95, typeid(CKAVOCurveBoundedPlane)},
        {96, typeid(CKAVOPlane)},
        {98, typeid(CKAVOSurfaceOfLinearExtrusion)},
        {99, typeid(CKAVOSurfaceOfRevolution)},
    };
    CKAVOSurfaceFactory& fac = CKAVOSurfaceFactory::GetInstance();
    for (const Row& row : table) {
        const std::unique_ptr<CKAVOSurface> s(
            fac.OnCreateSurfaceByType(EKAVOSurfaceType(row.code)));
        // The null check has to come before typeid, which follows the pointer to find the class of
        // the actual object.
        ASSERT_NE(s, nullptr) << row.code;
        EXPECT_EQ(std::type_index(typeid(*s)), row.cls) << row.code;
        // The object must report the code it was asked for, so code and class can be turned into
        // each other both ways.
        EXPECT_EQ(s->GetSurfaceType(), row.code);
    }
    // The values cover zero, the neighbours on both sides of the table, the gap inside it, a
    // negative number and the largest int.
    for (const int code : {0, 94, 97, 100, 101, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(fac.OnCreateSurfaceByType(EKAVOSurfaceType(code)), nullptr) << code;
    }
}

TEST(SurfaceFactory, OverloadsOwnWhatTheyAreGiven) {
    CKAVOSurfaceFactory& fac = CKAVOSurfaceFactory::GetInstance();
    const std::unique_ptr<CKAVOPlane> plane(
        fac.OnCreatePlane(CKAVOPosition(0, 0, 2), CKAVOVector(0, 0, 5)));
    EXPECT_EQ(plane->GetPlanePosition(), CKAVOPosition(0, 0, 2));
    // The normal went in with length 5 and comes back with length 1, so the plane normalises it.
    EXPECT_NEAR(plane->GetPlaneNormal().GetZ(), 1.0, 1e-15);

    // Both objects are handed over below. Deleting them here as well would free them twice.
    auto* basis = new CKAVOPlane();
    auto* outer = new CKAVOLineSegment(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0));
    const std::unique_ptr<CKAVOCurveBoundedPlane> bounded(
        fac.OnCreateCurveBoundedPlane(basis, outer));
    // Comparing addresses shows that the surface keeps the very objects it was given and not
    // clones of them.
    EXPECT_EQ(bounded->GetBasicSurface(), basis);
    EXPECT_EQ(bounded->GetOuterBoundary(), outer);

    CKAVOAxis2Placement3D position;
    position.SetLocalPlacement(1, 2, 3);
    auto* profile = new CKAVOLineSegment();
    const std::unique_ptr<CKAVOSurfaceOfLinearExtrusion> extrusion(
        fac.OnCreateSurfaceOfLinearExtrusion(profile, position, CKAVOVector(0, 0, 1), 4.0));
    EXPECT_EQ(extrusion->GetSweptProfile(), profile);
    EXPECT_EQ(extrusion->GetExtrudedDepth(), 4.0);
    // The placement is a local variable passed by value or reference, not handed over, so its
    // contents are compared and not its address.
    EXPECT_EQ(extrusion->GetPositionPtr()->GetLocalPlacement(), CKAVOPosition(1, 2, 3));

    auto* revolved = new CKAVOLineSegment();
    const CKAVOAxis1Placement axis(CKAVOPosition(0, 0, 0), CKAVOVector(0, 1, 0));
    const std::unique_ptr<CKAVOSurfaceOfRevolution> revolution(
        fac.OnCreateSurfaceOfRevolution(revolved, position, axis));
    EXPECT_EQ(revolution->GetSweptProfile(), revolved);
    EXPECT_EQ(revolution->GetAxisPositionPtr()->GetAxisDirection(), CKAVOVector(0, 1, 0));

    // Without arguments both pointers are null, so they must be checked before use.
    const std::unique_ptr<CKAVOCurveBoundedPlane> empty(fac.OnCreateCurveBoundedPlane());
    EXPECT_EQ(empty->GetBasicSurface(), nullptr);
    EXPECT_EQ(empty->GetOuterBoundary(), nullptr);
}
