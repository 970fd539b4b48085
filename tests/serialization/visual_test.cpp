// Blobs of visual shells and visual poly-face meshes: texture coordinates, normals, materials,
// colours as doubles (reduced to their low 8 bits), and both older layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "serialization/ArchiveCodecs.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryModelResource;
using KAVO::SKAVOGeoColour;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using QU_SERIALIZE::ArchiveReadError;

Bytes Double(double d) {
    QU_SERIALIZE::DataOutput out;
    QU_SERIALIZE::WriteBigEndianDouble(d, &out);
    return Written(out);
}

SKAVOGeoColour Colour(int a, int b, int c, int d) {
    SKAVOGeoColour colour;
    colour.m_c0 = static_cast<std::uint8_t>(a);
    colour.m_c1 = static_cast<std::uint8_t>(b);
    colour.m_c2 = static_cast<std::uint8_t>(c);
    colour.m_c3 = static_cast<std::uint8_t>(d);
    return colour;
}

CKAVOVisualShell Square() {
    CKAVOShell shell;
    shell.SetPts({CKAVOPosition(0, 0, 0), CKAVOPosition(1, 0, 0), CKAVOPosition(1, 1, 0)});
    shell.SetFaceIndex({3, 0, 1, 2});
    CKAVOVisualShell visual;
    visual.SetShell(shell);
    visual.SetUVs({{0, 0}, {1, 0}, {1, 1}});
    visual.SetNormals({CKAVOVector(0, 0, 1)});
    return visual;
}

TEST(ArchiveVisual, VisualShellRoundTrip) {
    CKAVOVisualShell visual = Square();
    const Bytes blob = Save(&visual);
    // Id 55, its version 1, then the shell body's version.
    EXPECT_EQ(Bytes(blob.begin(), blob.begin() + 5), (Bytes{0x76, 0x01, 0x37, 0x01, 0x00}));
    const std::unique_ptr<CKAVOVisualShell> back = Load<CKAVOVisualShell>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetShell().GetFacesIndex(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(back->GetUVs().size(), 3u);
    ASSERT_EQ(back->GetNormals().size(), 1u);
    EXPECT_EQ(back->GetNormals()[0].GetZ(), 1.0);
    EXPECT_EQ(Save(back.get()), blob);
}

// Older visual shell (format version 0, no marker): the indices 4, 5, 6 of one face become the
// run 3, 4, 5, 6 of the shell's face stream; the rest is read and dropped.
TEST(ArchiveVisual, OlderVisualShellAppendsItsFace) {
    const Bytes blob = {0x37, 0x00, 0x03, 0,    0, 0, 4, 0, 0, 0, 5,    0,    0,    0,
                        6,    0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x41, 0x00};
    bool raised = true;
    const std::unique_ptr<CKAVOVisualShell> back = Load<CKAVOVisualShell>(blob, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetShell().GetFacesIndex(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(back->GetShell().GetPoints().empty());
    EXPECT_TRUE(back->GetUVs().empty());
}

TEST(ArchiveVisual, VisualPolyFaceMeshRoundTrip) {
    CKAVOVisualPolyFaceMesh mesh("V");
    mesh.AddVirtualShell(Square());
    mesh.AddVirtualShell(Square());
    mesh.SetShellMaterial(1, L"Beton");
    mesh.SetShellColour(0, Colour(10, 20, 30, 255));
    const Bytes blob = Save(&mesh);
    const std::unique_ptr<CKAVOGeometryModel> back = Load<CKAVOGeometryModel>(blob);
    const auto* again = dynamic_cast<const CKAVOVisualPolyFaceMesh*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetGeometryModelID(), "V");
    EXPECT_EQ(again->GetFacesIndex()->size(), 2u);
    EXPECT_EQ(again->GetMaterialList(), mesh.GetMaterialList());
    EXPECT_EQ(again->GetShellMaterialMap(), mesh.GetShellMaterialMap());
    EXPECT_EQ(again->GetShellColourMap(), mesh.GetShellColourMap());
    ASSERT_EQ(again->GetColourList().size(), mesh.GetColourList().size());
    EXPECT_EQ(again->GetColourList()[0], Colour(10, 20, 30, 255));
    EXPECT_EQ(Save(back.get()), blob);
}

// Each colour component is its double truncated toward zero, low 8 bits: 300 gives 44, -1 gives
// 255, 1.9 gives 1; a NaN or an infinity gives 0. Five doubles make one colour (the rest is
// ignored).
TEST(ArchiveVisual, ColourComponentsFromDoubles) {
    const Bytes blob = Concat({{0x76, 0x01, 0x31, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
                               {0x09},
                               Double(300.0),
                               Double(-1.0),
                               Double(std::numeric_limits<double>::quiet_NaN()),
                               Double(1.9),
                               Double(-0.5),
                               Double(std::numeric_limits<double>::infinity()),
                               Double(1e300),
                               Double(-257.0),
                               Double(7.0)});
    bool raised = true;
    const std::unique_ptr<CKAVOVisualPolyFaceMesh> back =
        Load<CKAVOVisualPolyFaceMesh>(blob, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetColourList().size(), 2u);
    EXPECT_EQ(back->GetColourList()[0], Colour(44, 255, 0, 1));
    const double big = std::fmod(1e300, 256.0);
    EXPECT_EQ(back->GetColourList()[1], Colour(0, 0, static_cast<int>(big), 255));
}

// Colour doubles cut short: the colours whose four doubles were read completely are kept.
TEST(ArchiveVisual, ColoursCutShortKeepTheColoursReadCompletely) {
    const Bytes head = {0x76, 0x01, 0x31, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09};
    Bytes components;
    for (int i = 1; i <= 9; ++i) {
        components = Concat({components, Double(i)});
    }
    // Cut inside the first colour, after the fifth double and inside the ninth.
    const struct {
        std::size_t doubles;
        std::size_t colours;
    } cases[] = {{3, 0}, {5, 1}, {8, 2}};
    for (const auto& c : cases) {
        const Bytes blob = Concat(
            {head, Bytes(components.begin(),
                         components.begin() + static_cast<std::ptrdiff_t>(8 * c.doubles + 3))});
        bool raised = false;
        const std::unique_ptr<CKAVOVisualPolyFaceMesh> back =
            Load<CKAVOVisualPolyFaceMesh>(blob, &raised);
        EXPECT_TRUE(raised);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->GetColourList().size(), c.colours) << c.doubles;
        if (c.colours > 1) {
            EXPECT_EQ(back->GetColourList()[1], Colour(5, 6, 7, 8));
        }
    }
}

// Older visual poly-face mesh under format version 0: points shared by every shell, then the
// shells (older layout too), then names that are dropped. Every shell gets the shared points,
// one colour (255, 255, 255, 128) serves them all, the material map stays empty.
TEST(ArchiveVisual, OlderVisualPolyFaceMesh) {
    const Bytes olderShell = {0x00, 0x00, 0x00, 0x00};  // no indices, no doubles, two empty texts
    const Bytes blob = Concat({{0x31, 0x00},            // id 49, version 0
                               {0, 0, 0, 0, 0x00},      // the model base: int32, empty ID
                               {0x02},
                               kOneTwoThree,
                               kOneTwoThree,
                               {0x02},
                               olderShell,
                               olderShell,
                               {0x01, 0x01, 0x00, 0x41}});
    bool raised = true;
    const std::unique_ptr<CKAVOVisualPolyFaceMesh> back =
        Load<CKAVOVisualPolyFaceMesh>(blob, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetFacesIndex()->size(), 2u);
    for (const CKAVOVisualShell& shell : *back->GetFacesIndex()) {
        ASSERT_EQ(shell.GetShell().GetPoints().size(), 2u);
        EXPECT_EQ(shell.GetShell().GetPoints()[1].GetZ(), 3.0);
    }
    ASSERT_EQ(back->GetColourList().size(), 1u);
    EXPECT_EQ(back->GetColourList()[0], Colour(255, 255, 255, 128));
    EXPECT_EQ(back->GetShellColourMap(), (std::map<int, int>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(back->GetShellMaterialMap().empty());
}

// The older visual poly-face mesh cut inside its shells or its dropped names: the shells read
// completely hold the shared points all the same.
TEST(ArchiveVisual, OlderVisualPolyFaceMeshCutShortSharesItsPoints) {
    const Bytes olderShell = {0x00, 0x00, 0x00, 0x00};
    const Bytes head = Concat({{0x31, 0x00}, {0, 0, 0, 0, 0x00}, {0x01}, kOneTwoThree, {0x03}});
    const Bytes blob = Concat({head, olderShell, olderShell, olderShell, {0x01, 0x01, 0x00, 0x41}});
    // Cut after one shell and a half, after all three, and inside the dropped name.
    const struct {
        std::size_t length;
        std::size_t shells;
    } cases[] = {{head.size() + 6, 1}, {head.size() + 12, 3}, {blob.size() - 1, 3}};
    for (const auto& c : cases) {
        bool raised = false;
        const std::unique_ptr<CKAVOVisualPolyFaceMesh> part = Load<CKAVOVisualPolyFaceMesh>(
            Bytes(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(c.length)), &raised);
        EXPECT_TRUE(raised) << c.length;
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->GetFacesIndex()->size(), c.shells) << c.length;
        for (const CKAVOVisualShell& shell : *part->GetFacesIndex()) {
            ASSERT_EQ(shell.GetShell().GetPoints().size(), 1u) << c.length;
            EXPECT_EQ(shell.GetShell().GetPoints()[0].GetY(), 2.0);
        }
    }
}

// A shell count the bytes left cannot hold (each visual shell takes at least four bytes) sizes
// the list only to what the bytes can hold: the one shell there (its class version 0, then the
// four empty lists of the older shell layout) is read and kept, and the load fails after it.
TEST(ArchiveVisual, ShellCountBeyondTheDataKeepsOnlyTheShellsThere) {
    const Bytes blob = {0x76, 0x01, 0x31, 0x01, 0x01, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0};
    bool raised = false;
    const std::unique_ptr<CKAVOVisualPolyFaceMesh> back =
        Load<CKAVOVisualPolyFaceMesh>(blob, &raised);
    EXPECT_TRUE(raised);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetFacesIndex()->size(), 1u);
    EXPECT_EQ(back->GetFacesIndex()->front().GetShell().GetFacesIndex(), std::vector<int>{0});
}

TEST(ArchiveVisual, TruncatedVisualMeshLeaksNothing) {
    CKAVOVisualPolyFaceMesh mesh("V");
    mesh.AddVirtualShell(Square());
    mesh.SetShellMaterial(0, L"Glas");
    mesh.SetShellColour(0, Colour(1, 2, 3, 4));
    const Bytes blob = Save(&mesh);
    for (std::size_t n = 0; n < blob.size(); ++n) {
        bool raised = false;
        const std::unique_ptr<CKAVOGeometryModel> part =
            Load<CKAVOGeometryModel>(Bytes(blob.begin(), blob.begin() + n), &raised);
        EXPECT_EQ(raised, n > 0) << n;
    }
}

}  // namespace
