// Blobs of shells, point grids and mesh models: point vectors, int32 face streams, face lists,
// shells held by pointer, and the poly-face mesh without its model part.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KAVOMesh.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOShell.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryModelResource;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using QU_SERIALIZE::ArchiveReadError;

// Pins the archive layout of shells, point grids and mesh models by saving a built object,
// comparing its bytes with a hand-written blob and loading it back. The blobs open with the marker
// 0x76, format version 1, the class id and the class version; counts, points and big-endian int32
// values follow. Load can report through a flag that the read raised, so a test can still examine
// the partly filled object. This helper writes one int32 high byte first, going through unsigned
// so that -2 gives FF FF FF FE.
Bytes Int32(int v) {
    const auto u = static_cast<unsigned>(v);
    return {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
            static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
}

// The points coincide, so each is written as the same kOneTwoThree bytes. The face stream is flat:
// the corner count 3, followed by three point indices.
CKAVOShell Triangle() {
    CKAVOShell shell;
    shell.SetPts({CKAVOPosition(1, 2, 3), CKAVOPosition(1, 2, 3), CKAVOPosition(1, 2, 3)});
    shell.SetFaceIndex({3, 0, 1, 2});
    return shell;
}

TEST(ArchiveMeshes, ShellByteForByteAndBack) {
    CKAVOShell shell = Triangle();
    const Bytes blob = Save(&shell);
    // Class id 0x36 is 54, version 0; then the point count 3 and the point class version, which
    // stands once for all three points. The face stream counts its ints and not its faces, so one
    // triangle gives 4.
    const Bytes expected = Concat({{0x76, 0x01, 0x36, 0x00, 0x03, 0x00},
                                   kOneTwoThree,
                                   kOneTwoThree,
                                   kOneTwoThree,
                                   {0x04},
                                   Int32(3),
                                   Int32(0),
                                   Int32(1),
                                   Int32(2)});
    EXPECT_EQ(blob, expected) << Hex(blob);
    const std::unique_ptr<CKAVOShell> back = Load<CKAVOShell>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPoints().size(), 3u);
    EXPECT_EQ(back->GetFacesIndex(), (std::vector<int>{3, 0, 1, 2}));

    CKAVOShell empty;
    // With no point to write, the point class version is left out as well: the last two zeros are
    // the point count and the face stream count.
    EXPECT_EQ(Save(&empty), (Bytes{0x76, 0x01, 0x36, 0x00, 0x00, 0x00}));
}

// Cut one byte short of its third point (so the count still fits the bytes left): the shell
// already belongs to the caller and holds the two points read completely.
TEST(ArchiveMeshes, ShellCutInAPointKeepsTheCompletePoints) {
    CKAVOShell shell = Triangle();
    Bytes blob = Save(&shell);
    // Six leading bytes and three points of 24 bytes make 78, so 77 are left and the third point
    // lacks the last byte of its z.
    blob.resize(6 + 3 * 24 - 1);
    bool raised = false;
    const std::unique_ptr<CKAVOShell> back = Load<CKAVOShell>(blob, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetPoints().size(), 2u);
    EXPECT_EQ(back->GetPoints()[1].GetZ(), 3.0);
    EXPECT_TRUE(back->GetFacesIndex().empty());
}

TEST(ArchiveMeshes, HugeFaceStreamCountFailsBeforeAllocating) {
    // Zero points, then a face count spread over five bytes with only four bytes of data behind
    // it. The load must raise on a count that the rest of the blob cannot hold.
    const Bytes blob = {0x76, 0x01, 0x36, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0};
    bool raised = false;
    const std::unique_ptr<CKAVOShell> back = Load<CKAVOShell>(blob, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetFacesIndex().empty());
}

TEST(ArchiveMeshes, MeshGridByteForByteAndBack) {
    CKAVOMesh mesh;
    mesh.SetPts({CKAVOPosition(1, 2, 3), CKAVOPosition(1, 2, 3)});
    mesh.SetRow(1);
    mesh.SetColumn(-2);  // stored as read, not checked
    const Bytes blob = Save(&mesh);
    // Row and column follow the points as bare int32 values. Nothing ties them to the number of
    // points: 1 and -2 stand beside two points.
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x40, 0x00, 0x02, 0x00},
                            kOneTwoThree,
                            kOneTwoThree,
                            Int32(1),
                            Int32(-2)}))
        << Hex(blob);
    const std::unique_ptr<CKAVOMesh> back = Load<CKAVOMesh>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPtAry().size(), 2u);
    EXPECT_EQ(back->GetColumn(), -2);
}

TEST(ArchiveMeshes, PolygonMeshIsItsModelBaseAndItsGridFields) {
    CKAVOPolygonMesh mesh("G");
    mesh.SetPts({CKAVOPosition(1, 2, 3)});
    mesh.SetRowColumn(1, 1);
    const Bytes blob = Save(&mesh);
    // The mesh's own version 0 is followed by its model base: version 1, then the ID as a count of
    // one UTF-16 unit and 00 47 for G. After that come the point count, the point version and the
    // two grid fields.
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x33, 0x00, 0x01, 0x01, 0x00, 0x47, 0x01, 0x00},
                            kOneTwoThree,
                            Int32(1),
                            Int32(1)}))
        << Hex(blob);
    const std::unique_ptr<CKAVOPolygonMesh> back = Load<CKAVOPolygonMesh>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryModelID(), "G");
    EXPECT_EQ(back->GetPtsArry().size(), 1u);
    EXPECT_EQ(back->GetRow(), 1);
}

// Two shells behind pointers: the shell and point versions stand once, before the first shell.
TEST(ArchiveMeshes, MeshSolidShellsAsPointers) {
    CKAVOMeshSolidModel solid("M");
    solid.AddShell(new CKAVOShell(Triangle()));
    solid.AddShell(new CKAVOShell());
    const Bytes blob = Save(&solid);
    const Bytes first = Concat({{0x36, 0x00, 0x03, 0x00},
                                kOneTwoThree,
                                kOneTwoThree,
                                kOneTwoThree,
                                {0x04},
                                Int32(3),
                                Int32(0),
                                Int32(1),
                                Int32(2)});
    // In the last part 0x36 is the class id of the second shell, and the two zeros are its empty
    // point and face counts, not a version. A reader therefore has to remember which class
    // versions it has already met.
    EXPECT_EQ(
        blob,
        Concat({{0x76, 0x01, 0x32, 0x00, 0x01, 0x01, 0x00, 0x4D, 0x02}, first, {0x36, 0x00, 0x00}}))
        << Hex(blob);
    const std::unique_ptr<CKAVOMeshSolidModel> back = Load<CKAVOMeshSolidModel>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetShellCount(), 2);
    EXPECT_EQ(back->GetShell(0)->GetFacesIndex().size(), 4u);
    EXPECT_TRUE(back->GetShell(1)->GetPoints().empty());
    // Equal bytes from a second save also show that the once-only versions start afresh with each
    // blob.
    EXPECT_EQ(Save(back.get()), blob);
}

TEST(ArchiveMeshes, MeshSolidTruncatedAtEveryByteLeaksNothing) {
    CKAVOMeshSolidModel solid("M");
    solid.AddShell(new CKAVOShell(Triangle()));
    solid.AddShell(new CKAVOShell(Triangle()));
    const Bytes blob = Save(&solid);
    for (std::size_t n = 0; n < blob.size(); ++n) {
        bool raised = false;
        const std::unique_ptr<CKAVOMeshSolidModel> part =
            Load<CKAVOMeshSolidModel>(Bytes(blob.begin(), blob.begin() + n), &raised);
        // An empty input raises nothing; from the first byte on, each shorter prefix must raise.
        // The unique_ptr deletes whatever object the load handed over before it stopped.
        EXPECT_EQ(raised, n > 0) << n;
    }
}

// The poly-face mesh has no model part in the blob: its ID does not come back.
TEST(ArchiveMeshes, PolyFaceMeshPointsAndFaceListsWithoutItsId) {
    CKAVOPolyFaceMesh mesh("lost");
    mesh.SetPts({CKAVOPosition(1, 2, 3)});
    mesh.SetFaceIndex({{{0, true}, {0, false}}, {}});
    const Bytes blob = Save(&mesh);
    // After the single point come 2 faces: the first has 2 entries, each an int32 and one flag
    // byte, and the last zero is the entry count of the second. An empty face keeps its place in
    // the list, so the numbering of the faces does not shift.
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x38, 0x00, 0x01, 0x00},
                            kOneTwoThree,
                            {0x02, 0x02},
                            Int32(0),
                            {0x01},
                            Int32(0),
                            {0x00},
                            {0x00}}))
        << Hex(blob);
    const std::unique_ptr<CKAVOPolyFaceMesh> back = Load<CKAVOPolyFaceMesh>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryModelID(), "");
    EXPECT_EQ(back->GetPoints().size(), 1u);
    ASSERT_EQ(back->GetFacesIndex().size(), 2u);
    EXPECT_EQ(back->GetFacesIndex()[0], (CKAVOPolyFaceMesh::Face{{0, true}, {0, false}}));
    EXPECT_TRUE(back->GetFacesIndex()[1].empty());
}

}  // namespace
