// Visual shells and visual poly-face meshes: UV merging rules, materials and colours without
// duplicates, renumbering on removal, copies, clones and boxes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "KAVOTransfFunctions.h"
#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "mesh_fixtures.h"

using namespace mesh_test;
using namespace KAVO::GeometryModelResource;
using KAVO::SKAVOGeoColour;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using KAVO::GeometryPrimitiveResource::translate_transf;
using UVs = std::vector<std::pair<double, double>>;

namespace {

// A triangle of fresh points (first .. first + 2) with one UV pair per point when `withUvs`.
CKAVOVisualShell Triangle(int first, bool withUvs) {
    // Going by the coordinates checked further down, point i is (i, 2i, 3i), so Triangle(20,
    // false) starts at (20, 40, 60).
    CKAVOVisualShell v;
    v.GetShellPtr()->AddFacePts(Points(3, first), false);
    if (withUvs) {
        // The u of each pair is `first`, so a merged list shows which triangle a pair came from;
        // the normal's z marks the shell in the same way.
        v.SetUVs({{first, 0.0}, {first, 0.5}, {first, 1.0}});
    }
    v.SetNormals({CKAVOVector(0, 0, first)});
    return v;
}

}  // namespace

// Each case merges a triangle of points 10 to 12 into one of points 0 to 2. The points and faces
// come out the same each time. The UVs are appended when both lists hold one pair per point of
// their own shell; otherwise own's list stays as it was.
TEST(VisualShell, AddVisualShellMergesGeometryAndMatchingUvsOnly) {
    struct Case {
        bool ownUvs;
        bool otherUvs;
        bool extraOwnUv;    // own UVs no longer match the own points
        bool shortOtherUv;  // other's UVs do not match its points
        std::size_t uvsAfter;
    };
    // In order: 3 + 3 pairs give 6; own has 0 pairs for 3 points and stays at 0; other brings 0
    // for 3 points, so own keeps 3; own has 4 for 3 points and keeps 4; other has 1 for 3 points,
    // so own keeps 3.
    const Case cases[] = {
        {true, true, false, false, 6},  {false, true, false, false, 0},
        {true, false, false, false, 3}, {true, true, true, false, 4},
        {true, true, false, true, 3},
    };
    for (const Case& c : cases) {
        CKAVOVisualShell own = Triangle(0, c.ownUvs);
        if (c.extraOwnUv) {
            UVs uvs = own.GetUVs();
            uvs.emplace_back(9.0, 9.0);
            own.SetUVs(uvs);
        }
        CKAVOVisualShell other = Triangle(10, c.otherUvs);
        if (c.shortOtherUv) {
            other.SetUVs({{1.0, 1.0}});
        }
        own.AddVisualShell(other);
        EXPECT_EQ(own.GetShell().GetPoints().size(), 6u);
        // The stream puts a point count before each face's indexes. Other's face 3, 0, 1, 2
        // arrives as 3, 3, 4, 5 because its indexes move up by the 3 points already in own.
        EXPECT_EQ(own.GetShell().GetFacesIndex(), (std::vector<int>{3, 0, 1, 2, 3, 3, 4, 5}));
        EXPECT_EQ(own.GetUVs().size(), c.uvsAfter);
        // Normals are never merged.
        ASSERT_EQ(own.GetNormals().size(), 1u);
        EXPECT_EQ(own.GetNormals()[0].GetZ(), 0.0);
    }
    // UVs into an empty visual shell: an empty UV list matches its zero points.
    CKAVOVisualShell empty;
    empty.AddVisualShell(Triangle(10, true));
    ASSERT_EQ(empty.GetUVs().size(), 3u);
    EXPECT_EQ(empty.GetUVs()[2], (std::pair<double, double>(10.0, 1.0)));
}

// The display variant does not throw: a stream whose counts run past its end is refused whole.
TEST(VisualShell, AddVisualShellRefusesAMalformedStreamWithoutThrowing) {
    CKAVOVisualShell own = Triangle(0, true);
    CKAVOVisualShell bad = Triangle(10, true);
    // The stream is now 3, 0, 1, 2, 4, 0, 1: the first face is complete, but the count 4 is
    // followed by two indexes.
    bad.GetShellPtr()->AddFaceIndex(std::vector<int>{4, 0, 1});
    EXPECT_NO_THROW(own.AddVisualShell(bad));
    // Own must stay as it was. Taking the complete first face of `bad` before meeting the broken
    // one would give 6 points and 8 stream entries.
    EXPECT_EQ(own.GetShell().GetPoints().size(), 3u);
    EXPECT_EQ(own.GetShell().GetFacesIndex().size(), 4u);
    EXPECT_EQ(own.GetUVs().size(), 3u);
}

TEST(VisualShell, CopiesAreDeepAndSelfMergeDoubles) {
    CKAVOVisualShell a = Triangle(0, true);
    CKAVOVisualShell b(a);
    CKAVOVisualShell c;
    c = a;
    // Emptying the source after both copies were made would expose shared storage in b or c.
    a.GetShellPtr()->ClearUp();
    a.SetUVs({});
    EXPECT_EQ(b.GetShell().GetPoints().size(), 3u);
    EXPECT_EQ(c.GetShell().GetFacesIndex().size(), 4u);
    EXPECT_EQ(c.GetUVs().size(), 3u);
    EXPECT_NE(b.GetShellPtr(), c.GetShellPtr());

    c.SetShell(ShellOf(Points(2), {0}));
    EXPECT_EQ(c.GetShell().GetPoints().size(), 2u);
    c = c;
    EXPECT_EQ(c.GetShell().GetPoints().size(), 2u);

    // The merge reads the same lists it appends to, so it has to work from the 3 points and 3 UVs
    // present at the start.
    b.AddVisualShell(b);
    EXPECT_EQ(b.GetShell().GetPoints().size(), 6u);
    EXPECT_EQ(b.GetUVs().size(), 6u);
}

namespace {

SKAVOGeoColour Colour(int a, int b, int c, int d) {
    SKAVOGeoColour colour;
    colour.m_c0 = static_cast<std::uint8_t>(a);
    colour.m_c1 = static_cast<std::uint8_t>(b);
    colour.m_c2 = static_cast<std::uint8_t>(c);
    colour.m_c3 = static_cast<std::uint8_t>(d);
    return colour;
}

}  // namespace

TEST(VisualPolyFaceMesh, MaterialsAreStoredOnceAndLookedUpPerShell) {
    CKAVOVisualPolyFaceMesh mesh("v");
    mesh.SetShellMaterial(0, L"oak");
    mesh.SetShellMaterial(1, L"oak");
    ASSERT_EQ(mesh.GetMaterialList(), (std::vector<std::wstring>{L"oak"}));
    // The map goes from shell index to position in the material list, so both shells share
    // position 0.
    EXPECT_EQ(mesh.GetShellMaterialMap(), (std::map<int, int>{{0, 0}, {1, 0}}));

    // A later call replaces the entry; the former name stays in the list. Names differing only
    // in length are different names.
    mesh.SetShellMaterial(1, L"oak2");
    mesh.SetShellMaterial(2, std::wstring(L"oak\0", 4));
    // A name comparison that stops at the null would take the four-character name for "oak" and
    // leave two entries.
    EXPECT_EQ(mesh.GetMaterialList().size(), 3u);
    std::wstring name = L"stale";
    EXPECT_TRUE(mesh.GetShellMaterial(1, name));
    EXPECT_EQ(name, L"oak2");

    // A failed lookup empties the string, so no old name is left in it; a failed colour lookup
    // leaves its argument alone instead.
    name = L"stale";
    EXPECT_FALSE(mesh.GetShellMaterial(7, name));
    EXPECT_TRUE(name.empty());
    // An entry pointing outside the list (possible after an archive load) answers false.
    mesh.SetShellMaterialMap({{0, 5}, {1, -1}});
    // Position 5 is past the end of the three-entry list and -1 is before its start, so both
    // bounds matter.
    EXPECT_FALSE(mesh.GetShellMaterial(0, name));
    EXPECT_FALSE(mesh.GetShellMaterial(1, name));
}

TEST(VisualPolyFaceMesh, ColoursAppendAndMissingLookupsLeaveTheArgument) {
    CKAVOVisualPolyFaceMesh mesh("v");
    mesh.SetShellColour(0, Colour(1, 2, 3, 4));
    // This differs from the first colour in the fourth component alone, so it gets its own entry
    // at position 1. The next call finds the first colour at position 0 again, and the list stays
    // at two.
    mesh.SetShellColour(0, Colour(1, 2, 3, 5));
    mesh.SetShellColour(1, Colour(1, 2, 3, 4));
    EXPECT_EQ(mesh.GetColourList().size(), 2u);
    SKAVOGeoColour got;
    EXPECT_TRUE(mesh.GetShellColour(0, got));
    EXPECT_EQ(got, Colour(1, 2, 3, 5));
    EXPECT_TRUE(mesh.GetShellColour(1, got));
    EXPECT_EQ(got, Colour(1, 2, 3, 4));

    SKAVOGeoColour untouched = Colour(9, 9, 9, 9);
    EXPECT_FALSE(mesh.GetShellColour(2, untouched));
    EXPECT_EQ(untouched, Colour(9, 9, 9, 9));
}

TEST(VisualPolyFaceMesh, RemovingAShellRenumbersBothMapsAndKeepsTheLists) {
    CKAVOVisualPolyFaceMesh mesh("v");
    for (int i = 0; i < 3; ++i) {
        mesh.AddVirtualShell(Triangle(10 * i, false));
    }
    mesh.SetShellMaterial(0, L"a");
    mesh.SetShellMaterial(1, L"b");
    mesh.SetShellMaterial(2, L"c");
    mesh.SetShellColour(1, Colour(1, 1, 1, 1));
    mesh.SetShellColour(2, Colour(2, 2, 2, 2));
    mesh.SetShellColour(7, Colour(7, 7, 7, 7));  // a key without a shell moves down too

    // One index below the first shell and one past the last: the call does nothing.
    for (const int outside : {-1, 3}) {
        mesh.RemoveVisualShellByIndex(outside);
        EXPECT_EQ(mesh.GetFacesIndex()->size(), 3u);
        EXPECT_EQ(mesh.GetShellMaterialMap().size(), 3u);
    }

    mesh.RemoveVisualShellByIndex(1);
    ASSERT_EQ(mesh.GetFacesIndex()->size(), 2u);
    ExpectPoint((*mesh.GetFacesIndex())[1].GetShell().GetPoints()[0], 20, 40, 60);
    std::wstring name;
    EXPECT_TRUE(mesh.GetShellMaterial(0, name));
    EXPECT_EQ(name, L"a");
    EXPECT_TRUE(mesh.GetShellMaterial(1, name));
    EXPECT_EQ(name, L"c");
    EXPECT_FALSE(mesh.GetShellMaterial(2, name));
    // "b" is unused now but stays, because map values are positions: taking it out would leave
    // shell 1's value 2 past the end of a two-entry list.
    EXPECT_EQ(mesh.GetMaterialList(), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    // The colour map was {1: 0, 2: 1, 7: 2}. Key 1 went with its shell, 2 became 1 and 7 became 6,
    // while the list positions 1 and 2 stayed.
    EXPECT_EQ(mesh.GetShellColourMap(), (std::map<int, int>{{1, 1}, {6, 2}}));
}

TEST(VisualPolyFaceMesh, CopyHasEmptyIdCloneHasIdCloneAssignmentKeepsOwnId) {
    CKAVOVisualPolyFaceMesh source("src");
    source.AddVirtualShell(Triangle(0, true));
    source.SetShellMaterial(0, L"m");
    source.SetShellColour(0, Colour(1, 2, 3, 4));

    const CKAVOVisualPolyFaceMesh copy(source);
    EXPECT_EQ(copy.GetGeometryModelID(), "");
    EXPECT_EQ(copy.GetFacesIndex()->size(), 1u);
    EXPECT_EQ(copy.GetMaterialList(), source.GetMaterialList());
    EXPECT_EQ(copy.GetShellColourMap(), source.GetShellColourMap());

    // The caller owns what Clone returns, so it goes straight into a unique_ptr; `clone` below is
    // a second pointer to the same object and must not be deleted.
    const std::unique_ptr<CKAVOGeometryModel> model(source.Clone());
    auto* clone = dynamic_cast<CKAVOVisualPolyFaceMesh*>(model.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetGeometryModelID(), "Clone");
    EXPECT_EQ(clone->GetGeoModelType(), 65);
    std::wstring name;
    EXPECT_TRUE(clone->GetShellMaterial(0, name));
    EXPECT_EQ(name, L"m");
    clone->ClearUp();
    EXPECT_EQ(source.GetFacesIndex()->size(), 1u);
    EXPECT_EQ(source.GetMaterialList().size(), 1u);

    CKAVOVisualPolyFaceMesh target("own");
    target = source;
    EXPECT_EQ(target.GetGeometryModelID(), "own");
    EXPECT_EQ(target.GetFacesIndex()->size(), 1u);
    EXPECT_EQ(target.GetColourList().size(), 1u);
    target = target;
    EXPECT_EQ(target.GetFacesIndex()->size(), 1u);
}

TEST(VisualPolyFaceMesh, BoxUnitesShellsWithAtLeastTwoPoints) {
    CKAVOVisualPolyFaceMesh mesh("v");
    CKAVOBoundingBox box(P(0, 0, 0), P(1, 1, 1));
    EXPECT_FALSE(mesh.GetBoundingBox(box));

    CKAVOVisualShell single;
    single.GetShellPtr()->AddPts(P(100, 100, 100));
    mesh.AddVirtualShell(single);
    mesh.AddVirtualShell(CKAVOVisualShell());
    // The lone point at (100, 100, 100) and the empty shell are passed over, so the box keeps its
    // preset corners.
    EXPECT_FALSE(mesh.GetBoundingBox(box));
    ExpectBox(box, P(0, 0, 0), P(1, 1, 1));

    CKAVOVisualShell pair;
    pair.GetShellPtr()->SetPts({P(-1, 2, 0), P(0, 3, -4)});
    mesh.AddVirtualShell(pair);
    EXPECT_TRUE(mesh.GetBoundingBox(box));
    // The pair spans (-1, 2, -4) to (0, 3, 0). United with the preset box, that gives low (-1, 0,
    // -4) and high (1, 3, 1); the lone point at 100 is still left out.
    ExpectBox(box, P(-1, 0, -4), P(1, 3, 1));

    // Transforming moves every shell's points; UVs and normals stay.
    mesh.SetVirtualShells({Triangle(1, true)});
    EXPECT_TRUE(mesh.TransformBy(translate_transf(CKAVOVector(0, 0, 10))));
    const CKAVOVisualShell& moved = (*mesh.GetFacesIndex())[0];
    ExpectPoint(moved.GetShell().GetPoints()[0], 1, 2, 13);
    EXPECT_EQ(moved.GetUVs()[0], (std::pair<double, double>(1.0, 0.0)));
    EXPECT_EQ(moved.GetNormals()[0].GetZ(), 1.0);
    CKAVOBoundingBox fresh;
    EXPECT_TRUE(mesh.GetBoundingBox(fresh));
    ExpectBox(fresh, P(1, 2, 13), P(3, 6, 19));
}
