// Meshes through the factories: a shell of a slab's bottom and top with a hole in the top, a
// poly-face mesh merged from two triangles, its clone, and a visual mesh with a material and a
// colour.
#include <KAVOGeometry.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "demo.h"

using namespace KAVO::GeometryModelResource;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Builds three kinds of mesh through the shared model factory, fills them and prints what they
// hold. The three Show functions are independent of each other: each puts its model in a
// unique_ptr, adds geometry and reads it back through the model's getters. Square supplies corner
// loops for the shells, while PrintBox and PrintStream do the formatting.
void PrintBox(const char* what, const CKAVOBoundingBox& box) {
    const CKAVOPosition lo = box.LowPt();
    const CKAVOPosition hi = box.HighPt();
    std::printf("  %s: (%g, %g, %g) to (%g, %g, %g)\n", what, lo.GetX(), lo.GetY(), lo.GetZ(),
                hi.GetX(), hi.GetY(), hi.GetZ());
}

void PrintStream(const std::vector<int>& stream) {
    std::printf("  face stream (%zu entries):", stream.size());
    for (const int entry : stream) {
        std::printf(" %d", entry);
    }
    std::printf("\n");
}

// Four corners at height z, counter-clockwise seen from +z, without repeating the first. Square(1,
// 0.5, 1.5) starts at (0.5, 0.5, 1) and ends at (0.5, 1.5, 1).
std::vector<CKAVOPosition> Square(double z, double lo, double hi) {
    return {CKAVOPosition(lo, lo, z), CKAVOPosition(hi, lo, z), CKAVOPosition(hi, hi, z),
            CKAVOPosition(lo, hi, z)};
}

void ShowMeshSolid() {
    std::printf("A mesh solid from the model factory:\n");
    const std::unique_ptr<CKAVOMeshSolidModel> solid(
        CKAVOGeoSolidModelFactory::GetInstance().CreateMeshSolidModel("slab"));
    // The solid keeps the shell; this pointer is not deleted here and must not be used after the
    // solid is gone.
    CKAVOShell* shell = solid->CreateAddShell();
    shell->AddFacePts(Square(0, 0, 2), false);
    shell->AddFacePts(Square(1, 0, 2), false);
    // A square hole in the top face: a void loop follows the face it belongs to.
    shell->AddFacePts(Square(1, 0.5, 1.5), true);
    std::printf("  model '%s' of type %d holds %d shell(s) with %zu points\n",
                solid->GetGeometryModelID().c_str(), solid->GetGeoModelType(),
                solid->GetShellCount(), shell->GetPoints().size());
    PrintStream(shell->GetFacesIndex());
    std::printf("  has a void loop: %s\n", shell->IsExistsVoid() ? "yes" : "no");

    // Appending goes to a copy, so the source and target of AddShell are different objects and the
    // original shell keeps its contents for the box below.
    CKAVOShell copy(*shell);
    unsigned int faces = 0;
    unsigned int points = 0;
    // Both counters are filled by the call with what was added, not with the new totals.
    copy.AddShell(*shell, faces, points);
    std::printf("  a copy with the shell appended again gained %u faces and %u points\n", faces,
                points);
    CKAVOBoundingBox box;
    // The hole lies within the top face, so the box is that of the slab: (0, 0, 0) to (2, 2, 1).
    shell->GetBoundingBox(box);
    PrintBox("box of the shell", box);
}

void ShowPolyFaceMesh() {
    std::printf("A poly-face mesh from the model factory:\n");
    CKAVOGeoSolidModelFactory& factory = CKAVOGeoSolidModelFactory::GetInstance();
    const std::unique_ptr<CKAVOPolyFaceMesh> mesh(factory.CreatePolyFaceMesh("quad"));
    // Three corners of a 3 x 2 quad; the other mesh brings the fourth, (0, 2, 0).
    mesh->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(3, 0, 0), CKAVOPosition(3, 2, 0)});
    // The edge from the last corner back to the first is the quad's diagonal: hidden.
    mesh->SetFaceIndex({{{0, true}, {1, true}, {2, false}}});

    const std::unique_ptr<CKAVOPolyFaceMesh> other(factory.CreatePolyFaceMesh("half"));
    other->SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(3, 2, 0), CKAVOPosition(0, 2, 0)});
    // Each flag tells whether the edge from its corner to the next is visible. Here the diagonal
    // is the first edge, from (0, 0, 0) to (3, 2, 0), so corner 0 carries false. The indices count
    // within this mesh's own points.
    other->SetFaceIndex({{{0, false}, {1, true}, {2, true}}});
    // The argument is passed by reference, so the other mesh stays owned by its unique_ptr.
    mesh->AddPolyFaceMesh(*other);
    std::printf("  after merging: %zu points, %zu faces; the second face uses points",
                mesh->GetPoints().size(), mesh->GetFacesIndex().size());
    // Face 1 is the one the merge brought in; its indices now refer to the merged point list and
    // may differ from the 0, 1, 2 given above.
    for (const auto& corner : mesh->GetFacesIndex()[1]) {
        std::printf(" %d%s", corner.first, corner.second ? "" : " (hidden edge)");
    }
    std::printf("\n");

    // Clone hands back a new object through the base class, and the caller owns it. The box is
    // therefore asked for through the base as well, giving (0, 0, 0) to (3, 2, 0).
    const std::unique_ptr<CKAVOGeometryModel> clone(mesh->Clone());
    std::printf("  its clone is called '%s'\n", clone->GetGeometryModelID().c_str());
    CKAVOBoundingBox box;
    clone->GetBoundingBox(box);
    PrintBox("box of the clone", box);
}

void ShowVisualMesh() {
    std::printf("A visual poly-face mesh with a material and a colour:\n");
    const std::unique_ptr<CKAVOVisualPolyFaceMesh> visual(
        CKAVOGeoSolidModelFactory::GetInstance().CreateVisualPolyFaceMesh("panel"));
    CKAVOVisualShell shell;
    shell.GetShellPtr()->AddFacePts(Square(0, 0, 1), false);
    // One texture pair for each corner, in the order Square lists them: (0, 0) goes with the low
    // corner and (1, 1) with the opposite one.
    shell.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    visual->AddVirtualShell(shell);
    // Material and colour are addressed by shell index, so the shell must be added first; as the
    // only one it has index 0.
    visual->SetShellMaterial(0, L"glass");
    KAVO::SKAVOGeoColour colour;
    colour.m_c0 = 200;
    colour.m_c1 = 220;
    colour.m_c2 = 255;
    colour.m_c3 = 128;
    visual->SetShellColour(0, colour);
    std::wstring material;
    KAVO::SKAVOGeoColour found;
    // Each getter reports whether it found a value, and nothing is printed unless both did.
    if (visual->GetShellMaterial(0, material) && visual->GetShellColour(0, found)) {
        std::printf("  shell 0: material '%ls', colour (%d, %d, %d, %d), %zu texture pairs\n",
                    material.c_str(), found.m_c0, found.m_c1, found.m_c2, found.m_c3,
                    (*visual->GetFacesIndex())[0].GetUVs().size());
    }
}

}  // namespace

void DemoMeshes() {
    ShowMeshSolid();
    ShowPolyFaceMesh();
    ShowVisualMesh();
}
