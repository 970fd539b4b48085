// The mesh models: shell ownership of the mesh solid, the polygon mesh's grid, and the poly-face
// mesh's clone, merge with re-based indices and box.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "KAVOMeshSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOTransfFunctions.h"
#include "mesh_fixtures.h"

using namespace mesh_test;
using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using KAVO::GeometryPrimitiveResource::translate_transf;
using Face = CKAVOPolyFaceMesh::Face;

// Exercises three mesh models through their public calls: the mesh solid holds shells by pointer
// and deletes them, while the polygon mesh and the poly-face mesh hold their points by value.
// Points and faces go in through setters or adders, and the tests then read them back, box them,
// or clone and merge them. Boxes are passed in by reference, and a false result must leave the box
// as it was.
TEST(MeshModels, TypeCodesIdsAndBaseAnswers) {
    CKAVOMeshSolidModel solid("solid");
    CKAVOPolygonMesh grid("grid");
    CKAVOPolyFaceMesh faces("faces");
    EXPECT_EQ(solid.GetGeoModelType(), 46);
    EXPECT_EQ(grid.GetGeoModelType(), 62);
    EXPECT_EQ(faces.GetGeoModelType(), 64);
    EXPECT_EQ(CKAVOMeshSolidModel().GetGeoModelType(), 46);
    EXPECT_EQ(CKAVOPolygonMesh().GetGeoModelType(), 62);
    EXPECT_EQ(CKAVOPolyFaceMesh().GetGeoModelType(), 64);
    EXPECT_EQ(solid.GetGeometryModelID(), "solid");
    EXPECT_EQ(CKAVOPolyFaceMesh().GetGeometryModelID(), "");

    // Only the poly-face meshes copy themselves; the mesh solid has no box of its own.
    EXPECT_EQ(solid.Clone(), nullptr);
    EXPECT_EQ(grid.Clone(), nullptr);
    CKAVOBoundingBox box;
    // The shell is given points so that the false below cannot be put down to an empty model.
    solid.CreateAddShell()->SetPts(Points(3));
    EXPECT_FALSE(solid.GetBoundingBox(box));
    EXPECT_TRUE(box.IsEmpty());
}

TEST(MeshSolidModel, OwnsAddedShellsAndAnswersNullOutsideTheList) {
    CKAVOMeshSolidModel model("m");
    CKAVOShell* first = model.CreateAddShell();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(model.GetShellCount(), 1);

    // CreateShell only hands out a shell; the model's list, and with it ownership, takes it in at
    // AddShell.
    CKAVOShell* loose = model.CreateShell();
    EXPECT_EQ(model.GetShellCount(), 1);
    loose->AddFacePts(Points(3), false);
    model.AddShell(loose);
    model.AddShell(nullptr);
    // Held twice it would be deleted twice.
    model.AddShell(loose);
    EXPECT_EQ(model.GetShellCount(), 2);

    EXPECT_EQ(model.GetShell(0), first);
    EXPECT_EQ(model.GetShell(1), loose);
    // Three points give four index entries, one more than the points themselves.
    EXPECT_EQ(model.GetShell(1)->GetFacesIndex().size(), 4u);
    // With two shells held, 2 is the first index past the end and -1 the last one before the
    // start; the INT limits catch arithmetic on the index that would overflow.
    for (const int index : {-1, 2, INT_MIN, INT_MAX}) {
        EXPECT_EQ(model.GetShell(index), nullptr) << index;
    }

    // Deletes the held shells, so first and loose dangle from here on and must not be used again.
    model.ClearUp();
    EXPECT_EQ(model.GetShellCount(), 0);
    EXPECT_EQ(model.GetShell(0), nullptr);
    // The model stays usable after ClearUp; the sanitizer build proves nothing leaks.
    model.AddShell(new CKAVOShell());
    EXPECT_EQ(model.GetShellCount(), 1);
}

TEST(PolygonMesh, HoldsItsGridAndBoxesIt) {
    CKAVOPolygonMesh model("g");
    EXPECT_EQ(model.GetRow(), 0);
    EXPECT_EQ(model.GetColumn(), 0);
    EXPECT_TRUE(model.GetPtsArry().empty());

    CKAVOBoundingBox box;
    model.AddPt(P(1, 0, 0));
    // A single point gives no box, and the box passed in stays empty.
    EXPECT_FALSE(model.GetBoundingBox(box));
    EXPECT_TRUE(box.IsEmpty());

    model.SetPts({P(0, 0, 0), P(1, 0, 0), P(0, 1, 2), P(1, 1, -2)});
    // 2 rows by 2 columns need 4 points, exactly the number set, so the mesh is valid.
    model.SetRowColumn(2, 2);
    EXPECT_EQ(model.GetRow(), 2);
    EXPECT_EQ(model.GetColumn(), 2);
    EXPECT_TRUE(model.IsValidMesh());
    EXPECT_TRUE(model.GetBoundingBox(box));
    ExpectBox(box, P(0, 0, -2), P(1, 1, 2));

    // 3 by 2 would need 6 points and only 4 are held. The setter takes the numbers anyway; it is
    // IsValidMesh that reports the mismatch.
    model.SetRowColumn(3, 2);
    EXPECT_FALSE(model.IsValidMesh());
}

namespace {

// Builds a mesh with one face over three points; the caller owns it. The argument first shifts the
// coordinates only, so the face's indices stay 0, 1 and 2, counted within this mesh. Each face
// entry pairs a point index with a flag.
CKAVOPolyFaceMesh* Triangle(const std::string& id, int first) {
    auto* mesh = new CKAVOPolyFaceMesh(id);
    mesh->SetPts(Points(3, first));
    mesh->SetFaceIndex({{{0, true}, {1, false}, {2, true}}});
    return mesh;
}

}  // namespace

TEST(PolyFaceMesh, CloneIsSeparateWithTheIdClone) {
    const std::unique_ptr<CKAVOPolyFaceMesh> source(Triangle("source", 0));
    // Clone hands its object to the caller, so the unique_ptr owns it and the cast pointer below
    // only borrows it.
    const std::unique_ptr<CKAVOGeometryModel> model(source->Clone());
    auto* clone = dynamic_cast<CKAVOPolyFaceMesh*>(model.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetGeometryModelID(), "Clone");
    EXPECT_EQ(clone->GetGeoModelType(), 64);
    EXPECT_EQ(clone->GetPoints(), source->GetPoints());
    EXPECT_EQ(clone->GetFacesIndex(), source->GetFacesIndex());

    // Points, faces and coordinates are each changed in the clone, so sharing any of them with the
    // source would show in the checks below.
    clone->AddPts(P(9, 9, 9));
    clone->SetFaceIndex({});
    clone->TransformBy(translate_transf(CKAVOVector(1, 1, 1)));
    EXPECT_EQ(source->GetPoints().size(), 3u);
    ExpectPoint(source->GetPoints()[1], 1, 2, 3);
    EXPECT_EQ(source->GetFacesIndex().size(), 1u);
    EXPECT_EQ(source->GetGeometryModelID(), "source");
}

TEST(PolyFaceMesh, AddPolyFaceMeshRebasesAppendedFacesAndKeepsFlags) {
    CKAVOPolyFaceMesh target("t");
    target.SetPts(Points(10));
    target.SetFaceIndex({{{0, true}, {9, true}, {5, false}}});
    const std::unique_ptr<CKAVOPolyFaceMesh> other(Triangle("o", 20));
    // Replaces the builder's single face with two, the second holding a negative index to show
    // that re-basing does not single it out.
    other->SetFaceIndex({{{0, true}, {1, false}, {2, true}}, {{2, false}, {-1, true}}});

    target.AddPolyFaceMesh(*other);
    ASSERT_EQ(target.GetPoints().size(), 13u);
    ExpectPoint(target.GetPoints()[10], 20, 40, 60);
    // The offset is the target's point count before the merge, 10: indices 0, 1, 2 become 10, 11,
    // 12 and -1 becomes 9. The target's own first face is not shifted.
    const std::vector<Face> expected = {{{0, true}, {9, true}, {5, false}},
                                        {{10, true}, {11, false}, {12, true}},
                                        {{12, false}, {9, true}}};
    EXPECT_EQ(target.GetFacesIndex(), expected);
    // The source is not changed.
    EXPECT_EQ(other->GetFacesIndex()[0][0].first, 0);

    // Into itself: a copy is appended.
    CKAVOPolyFaceMesh self("s");
    self.SetPts(Points(3));
    self.SetFaceIndex({{{0, true}, {1, true}, {INT_MAX, true}}});
    // Source and target are the same object, so reading it while appending would walk over lists
    // that are growing.
    self.AddPolyFaceMesh(self);
    EXPECT_EQ(self.GetPoints().size(), 6u);
    ASSERT_EQ(self.GetFacesIndex().size(), 2u);
    // The offset is 3, so 0 and 1 become 3 and 4. INT_MAX + 3 wraps round to INT_MIN + 2, so the
    // addition must not be plain signed overflow, which is undefined.
    EXPECT_EQ(self.GetFacesIndex()[1], (Face{{3, true}, {4, true}, {INT_MIN + 2, true}}));
}

TEST(PolyFaceMesh, BoxTransformAndClearUp) {
    CKAVOPolyFaceMesh mesh("b");
    // Starts as a box that already holds one point, to show that GetBoundingBox extends what it is
    // given and does not replace it.
    CKAVOBoundingBox box(P(0, 0, 10), P(0, 0, 10));
    mesh.AddPts(P(1, 2, 3));
    EXPECT_FALSE(mesh.GetBoundingBox(box));
    ExpectBox(box, P(0, 0, 10), P(0, 0, 10));

    mesh.AddPts(P(-1, 5, 0));
    EXPECT_TRUE(mesh.TransformBy(translate_transf(CKAVOVector(0, -5, 0))));
    EXPECT_TRUE(mesh.GetBoundingBox(box));
    // The shift by -5 in y turns the points into (1, -3, 3) and (-1, 0, 0). Together with the
    // former (0, 0, 10) that gives x from -1 to 1, y from -3 to 0 and z from 0 to 10.
    ExpectBox(box, P(-1, -3, 0), P(1, 0, 10));

    mesh.ClearUp();
    EXPECT_TRUE(mesh.GetPoints().empty());
    EXPECT_TRUE(mesh.GetFacesIndex().empty());
    // ClearUp empties the points and faces but leaves the ID.
    EXPECT_EQ(mesh.GetGeometryModelID(), "b");
}
