// The body functions: kernel bodies into mesh shells and handles, and handles back into bodies.
#include <limits>
#include <memory>

#include "KAVOBodyFunction.h"
#include "KAVOMeshSolidModel.h"
#include "kernel/api_facet.h"
#include "kernel/api_topology.h"
#include "tests/realbody/realbody_fixture.h"

using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryPrimitiveResource;
using KAVO::GeometryModelResource::CKAVOMeshSolidModel;
using KAVO::GeometryModelResource::CKAVOShell;

namespace {

// Adds a surface measure to the shared fixture, so a shell can be checked without knowing how the
// faceter split its faces. The tests own the bodies they make and delete them at the end, whether
// or not the function under test succeeded.
class BodyFunctionTest : public RealBodyTest {
  protected:
    // Sum of the triangle areas of the shell.
    static double area(const CKAVOShell& shell) {
        const auto& p = shell.GetPoints();
        const auto& s = shell.GetFacesIndex();
        double a = 0.0;
        // The index stream holds a count followed by that many point indices. The stride of 4
        // takes every record as a triangle: {3, 0, 1, 2} is read at i = 0 through s[1] to s[3],
        // and a cut-off last record is left out. An index past the points throws from at().
        for (std::size_t i = 0; i + 3 < s.size(); i += 4) {
            const CKAVOPosition& x = p.at(s[i + 1]);
            const CKAVOPosition& y = p.at(s[i + 2]);
            const CKAVOPosition& z = p.at(s[i + 3]);
            const double ux = y.GetX() - x.GetX(), uy = y.GetY() - x.GetY(),
                         uz = y.GetZ() - x.GetZ();
            const double vx = z.GetX() - x.GetX(), vy = z.GetY() - x.GetY(),
                         vz = z.GetZ() - x.GetZ();
            // Half the length of the cross product u x v: sides (1,0,0) and (0,1,0) give 0.5. It
            // carries no sign, so winding does not matter and a face faceted twice counts twice.
            a += 0.5 * std::sqrt(std::pow(uy * vz - uz * vy, 2) + std::pow(uz * vx - ux * vz, 2) +
                                 std::pow(ux * vy - uy * vx, 2));
        }
        return a;
    }
};

TEST_F(BodyFunctionTest, BrepSolidGetsOneShellWithEveryFaceAndTheBodyTransform) {
    BODY* cube = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    // Area does not change under a move, so the z checks below are what show that the body's
    // transform reached the points.
    ASSERT_TRUE(api_transform_entity(cube, translate_transf(SPAvector(0, 0, 7))).ok());
    CKAVOMeshSolidModel model;
    ASSERT_TRUE(TransformAcisBodyToBrepSolid(cube, &model));
    ASSERT_EQ(model.GetShellCount(), 1);
    const CKAVOShell& shell = *model.GetShell(0);
    // Six faces with four corners each make 24 points when faces do not share them; sharing would
    // leave 8.
    EXPECT_GE(shell.GetPoints().size(), 24u);
    // A lost face would give 5 and a repeated one 7.
    EXPECT_NEAR(area(shell), 6.0, 1e-9);
    for (const CKAVOPosition& p : shell.GetPoints()) {
        EXPECT_GE(p.GetZ(), 7.0 - 1e-9);
        EXPECT_LE(p.GetZ(), 8.0 + 1e-9);
    }
    // A second call adds a second shell.
    ASSERT_TRUE(TransformAcisBodyToBrepSolid(cube, &model));
    EXPECT_EQ(model.GetShellCount(), 2);

    // A missing model or body is refused, and the count below shows that the refusal adds no
    // shell.
    EXPECT_FALSE(TransformAcisBodyToBrepSolid(cube, nullptr));
    EXPECT_FALSE(TransformAcisBodyToBrepSolid(nullptr, &model));
    EXPECT_EQ(model.GetShellCount(), 2);
    api_del_entity(cube);
}

TEST_F(BodyFunctionTest, BrepSolidReportsAFacetingThatFailed) {
    // A cube whose geometry lies beyond the range the kernel facets. (Stopping the modeller on
    // this thread is no way to make faceting fail: once any start has counted for the process,
    // as the director's does, the kernel keeps working.)
    BODY* cube = box(SPAposition(2 * kMaxFacetCoordinate, 0, 0),
                     SPAposition(2 * kMaxFacetCoordinate + 1, 1, 1));
    // The box helper places the cube through its transform. Dropping that transform moves the
    // offset into the geometry itself, which is what has to be out of range here.
    ASSERT_TRUE(api_change_body_trans(cube, nullptr).ok());
    CKAVOMeshSolidModel model;
    EXPECT_FALSE(TransformAcisBodyToBrepSolid(cube, &model));
    // A failed call must not leave an empty shell behind.
    EXPECT_EQ(model.GetShellCount(), 0);
    api_del_entity(cube);
}

TEST_F(BodyFunctionTest, TransferBodyPutsABodyThatFailsTheCheckBack) {
    // A sheet bounded by a self-crossing loop fails the kernel's check.
    BODY* bowtie = CRLAcisTool::CreateWireByPoints({CKAVOPosition(0, 0, 0), CKAVOPosition(2, 2, 0),
                                                    CKAVOPosition(2, 0, 0), CKAVOPosition(0, 2, 0)},
                                                   true);
    ASSERT_NE(bowtie, nullptr);
    // The first and third sides cross at (1,1). If the kernel refuses to cover the wire, or
    // accepts the sheet, there is no faulty body to test with; the wire is deleted first because
    // the skip leaves the test.
    if (!CRLAcisTool::CoverWire(bowtie, nullptr) ||
        api_check_entity(bowtie, nullptr, nullptr).ok()) {
        api_del_entity(bowtie);
        GTEST_SKIP() << "the kernel does not make a faulty sheet of a crossing loop";
    }
    SPAvector x(5, 0, 0);
    EXPECT_EQ(TransferBody(bowtie, x), nullptr);
    // The extent is the original 0 to 2 and not 5 to 7, so a null result means the body is back in
    // place and still the caller's to delete.
    expect_box(bowtie, SPAposition(0, 0, 0), SPAposition(2, 2, 0));
    api_del_entity(bowtie);
}

TEST_F(BodyFunctionTest, TransferBodyMovesTheSameBodyOrLeavesItWhereItWas) {
    BODY* cube = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    SPAvector zero(0, 0, 0);
    EXPECT_EQ(TransferBody(cube, zero), cube);
    EXPECT_EQ(cube->transform() != nullptr, true);  // the box helper placed it; unchanged
    SPAvector x(1, 0, 0);
    EXPECT_EQ(TransferBody(cube, x), cube);
    expect_box(cube, SPAposition(1, 0, 0), SPAposition(2, 1, 1));
    const double inf = std::numeric_limits<double>::infinity();
    SPAvector bad(inf, 0, 0);
    EXPECT_EQ(TransferBody(cube, bad), nullptr);
    // Still at x from 1 to 2, where the earlier good move left it: the refused infinite offset
    // changed nothing.
    expect_box(cube, SPAposition(1, 0, 0), SPAposition(2, 1, 1));
    EXPECT_NEAR(volume(cube), 1.0, 1e-9);
    EXPECT_EQ(TransferBody(nullptr, x), nullptr);
    api_del_entity(cube);
}

TEST_F(BodyFunctionTest, HandlesAndBodiesAreCopiesTheCallerOwns) {
    BODY* cube = box(SPAposition(0, 0, 0), SPAposition(2, 1, 1));
    std::unique_ptr<IRealBody> h(CreateRealBodyByBody(cube));
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->GetVolume(), 2.0, 1e-6);
    // The handle's changes stay in its copy.
    CKAVOPlane plane;
    plane.SetPlanePosition(CKAVOPosition(1, 0, 0));
    plane.SetPlaneNormal(CKAVOVector(1, 0, 0));
    // The plane x = 1 halves the 2 x 1 x 1 box, so the volume is 1 whichever side is kept.
    ASSERT_TRUE(h->CutByPlane(plane));
    EXPECT_NEAR(h->GetVolume(), 1.0, 1e-6);
    EXPECT_NEAR(volume(cube), 2.0, 1e-9);

    BODY* back = CreateBodyByRealBody(h.get());
    ASSERT_NE(back, nullptr);
    // The handle goes before the body is measured, so a body that shared the handle's data would
    // show up here.
    h.reset();
    EXPECT_NEAR(volume(back), 1.0, 1e-6);
    EXPECT_NEAR(volume(cube), 2.0, 1e-9);

    ForeignBody foreign;
    EXPECT_EQ(CreateBodyByRealBody(&foreign), nullptr);
    EXPECT_EQ(CreateBodyByRealBody(nullptr), nullptr);
    EXPECT_EQ(CreateRealBodyByBody(nullptr), nullptr);
    CQURLBody empty;
    // A handle without a body gives null, so callers have to test the result even for a handle of
    // the right class.
    EXPECT_EQ(CreateBodyByRealBody(&empty), nullptr);
    api_del_entity(back);
    api_del_entity(cube);
}

}  // namespace
