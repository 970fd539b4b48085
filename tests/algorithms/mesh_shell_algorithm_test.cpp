// Shell <-> poly-face mesh conversions: round trips, void loops, flags and malformed streams;
// the display records copy by value.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "KAVOGeoRecords.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOShell.h"

using KAVO::ALGORITHM::CKAVOMeshShellAlgorithm;
using namespace KAVO::ALGORITHM;
using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

namespace {

using Face = CKAVOPolyFaceMesh::Face;

// A 10 x 10 square face with a square hole, and a triangle beside it.
CKAVOShell SquareWithHoleAndTriangle() {
    CKAVOShell shell;
    // Points 0 to 3 are the outer square, 4 to 7 the hole and 8 to 10 the triangle. The tests
    // below spell out these indices and the total of eleven, so reordering or adding points means
    // updating their expectations.
    shell.SetPts({{0, 0, 0},
                  {10, 0, 0},
                  {10, 10, 0},
                  {0, 10, 0},  // outer
                  {3, 3, 0},
                  {3, 7, 0},
                  {7, 7, 0},
                  {7, 3, 0},  // hole, turning the other way
                  {20, 0, 0},
                  {25, 0, 0},
                  {20, 5, 0}});
    // Each record is a count followed by that many point indices, and a negative count marks a
    // void loop. So -4, 4, 5, 6, 7 is a hole of four points whose first index happens to be 4.
    shell.SetFaceIndex({4, 0, 1, 2, 3, -4, 4, 5, 6, 7, 3, 8, 9, 10});
    return shell;
}

TEST(MeshShellConversion, ShellToMeshMakesEveryRecordAFaceWithVisibleEdges) {
    const CKAVOShell shell = SquareWithHoleAndTriangle();
    CKAVOPolyFaceMesh mesh;
    // The mesh starts with a point and a face of its own, so the comparisons below fail if the
    // conversion appends instead of replacing.
    mesh.SetPts({{1, 1, 1}});
    mesh.SetFaceIndex({{{0, false}}});
    CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(shell, mesh);
    EXPECT_EQ(mesh.GetPoints(), shell.GetPoints());
    const std::vector<Face> expected = {
        {{0, true}, {1, true}, {2, true}, {3, true}},
        {{4, true}, {5, true}, {6, true}, {7, true}},  // the void loop, a face of its own
        {{8, true}, {9, true}, {10, true}},
    };
    EXPECT_EQ(mesh.GetFacesIndex(), expected);
}

TEST(MeshShellConversion, RoundTripTurnsTheVoidLoopIntoAnOuterLoop) {
    const CKAVOShell shell = SquareWithHoleAndTriangle();
    // Without a void in the source, the later check that the result has none would prove nothing,
    // so the test stops here.
    ASSERT_TRUE(shell.IsExistsVoid());
    CKAVOPolyFaceMesh mesh;
    CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(shell, mesh);
    CKAVOShell back;
    back.SetPts({{9, 9, 9}});
    back.SetFaceIndex({1, 0});
    CKAVOMeshShellAlgorithm::CvtPolyFaceMeshToShell(mesh, back);
    EXPECT_EQ(back.GetPoints(), shell.GetPoints());
    // Only the sign is lost: -4 returns as 4, because a mesh face has nowhere to record that it
    // was a hole.
    EXPECT_EQ(back.GetFacesIndex(), (std::vector<int>{4, 0, 1, 2, 3, 4, 4, 5, 6, 7, 3, 8, 9, 10}));
    EXPECT_FALSE(back.IsExistsVoid());

    // A shell without voids survives the round trip unchanged.
    CKAVOPolyFaceMesh again;
    CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(back, again);
    CKAVOShell twice;
    CKAVOMeshShellAlgorithm::CvtPolyFaceMeshToShell(again, twice);
    EXPECT_EQ(twice.GetFacesIndex(), back.GetFacesIndex());
    EXPECT_EQ(twice.GetPoints(), back.GetPoints());
}

TEST(MeshShellConversion, MeshToShellDropsTheEdgeFlags) {
    CKAVOPolyFaceMesh mesh;
    mesh.SetPts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh.SetFaceIndex({{{0, true}, {1, false}, {2, true}}, {{0, false}, {2, true}, {3, false}}});
    CKAVOShell shell;
    CKAVOMeshShellAlgorithm::CvtPolyFaceMeshToShell(mesh, shell);
    // Two records of three indices each; the true and false values leave no trace in the stream.
    EXPECT_EQ(shell.GetFacesIndex(), (std::vector<int>{3, 0, 1, 2, 3, 0, 2, 3}));
    CKAVOPolyFaceMesh back;
    CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(shell, back);
    // With no flags in the shell to read, the edges that were false above come back true.
    const std::vector<Face> visible = {{{0, true}, {1, true}, {2, true}},
                                       {{0, true}, {2, true}, {3, true}}};
    EXPECT_EQ(back.GetFacesIndex(), visible);

    // Empty in, empty out (and the old content replaced).
    const CKAVOPolyFaceMesh empty;
    // The shell still holds the two triangles from above, so empty results show that they were
    // removed.
    CKAVOMeshShellAlgorithm::CvtPolyFaceMeshToShell(empty, shell);
    EXPECT_TRUE(shell.GetPoints().empty());
    EXPECT_TRUE(shell.GetFacesIndex().empty());
}

TEST(MeshShellConversion, MalformedStreamsKeepTheCompleteRecords) {
    // Conversion stops at the first record that runs past the end of the stream. In 3, 0, 1, 2, 5,
    // 0, 1 the count 5 has only two indices after it, so just the first triangle remains. INT_MIN
    // is listed because its negation does not fit in an int. A zero count is complete: it gives an
    // empty face and reading continues.
    struct Case {
        const char* name;
        std::vector<int> stream;
        std::vector<Face> faces;
    } const cases[] = {
        {"truncated first record", {3, 0, 1}, {}},
        {"truncated second record", {3, 0, 1, 2, 5, 0, 1}, {{{0, true}, {1, true}, {2, true}}}},
        {"truncated void loop", {3, 0, 1, 2, -4, 0}, {{{0, true}, {1, true}, {2, true}}}},
        {"most negative count", {INT_MIN, 0, 1, 2}, {}},
        {"empty record", {0, 3, 0, 1, 2}, {{}, {{0, true}, {1, true}, {2, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKAVOShell shell;
        shell.SetPts({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        shell.SetFaceIndex(c.stream);
        CKAVOPolyFaceMesh mesh;
        CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(shell, mesh);
        EXPECT_EQ(mesh.GetFacesIndex(), c.faces);
        // Points are carried over whole, even when no face survives.
        EXPECT_EQ(mesh.GetPoints().size(), 3u);
    }
}

TEST(DisplayRecords, DefaultsAndValueCopies) {
    // A const object without an initializer compiles only if its type supplies member defaults or
    // its own default constructor.
    const SGeoUVCoord uv;
    EXPECT_EQ(uv.w, 0.0f);
    const SGeoFace face;
    EXPECT_FALSE(face.hasUV);

    SGeoShowData data;
    data.shell = SquareWithHoleAndTriangle();
    data.uvGroups.push_back(SGeoUVGroup{2, {SGeoUVCoord{0.5f, 0.25f, 0.0f}}});
    data.lines.push_back(SGeoShowLine{{{0, 0, 0}, {1, 1, 1}}, 3.0, 4.0});
    SGeoShowData copy = data;
    // Each edit reaches a different depth: the shell, one value inside a nested vector, and a
    // vector inside a line record. Storage shared at any of these would show up in the original.
    copy.shell.ClearUp();
    copy.uvGroups[0].uvs[0].u = 9.0f;
    copy.lines[0].points.clear();
    // The copy owns its own vectors.
    EXPECT_EQ(data.shell.GetPoints().size(), 11u);
    EXPECT_EQ(data.uvGroups[0].uvs[0].u, 0.5f);
    EXPECT_EQ(data.lines[0].points.size(), 2u);

    SGeoShowInfo info;
    info.surfaces.push_back(SGeoSurface{data.shell, {}});
    info.meshShells.shells.push_back(data.shell);
    EXPECT_EQ(info.surfaces[0].shell.GetFacesIndex(), data.shell.GetFacesIndex());
}

}  // namespace
