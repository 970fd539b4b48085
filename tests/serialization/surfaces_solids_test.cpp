// Blobs of surfaces and solid models: planes (normalised on reading, also from the older layout),
// surfaces with curve members, swept solids, CSG primitives and half spaces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KAVOAxis2Placement3D.h"
#include "KAVOBlock.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOLineSegment.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVORectangularPyramid.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;
using QU_SERIALIZE::ArchiveReadError;

// These tests build models in memory, save them to byte blobs and load them back, checking the
// fields and, in several cases, that a second save gives the same bytes. Other blobs are written
// or patched by hand, to pin the layout, feed in an older form, or make a load fail part way.
// Loading through a base class leaves the choice of concrete class to the id in the blob, and a
// dynamic_cast then confirms it. Objects made with new are handed to a model and not deleted here,
// so the model must own them.
const Bytes kZeroZeroTwo = Concat({Bytes(16, 0), {0x40, 0x00, 0, 0, 0, 0, 0, 0}});

TEST(ArchiveSurfaces, PlaneByteForByteAndNormalisedOnReading) {
    CKAVOPlane plane(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1));
    const Bytes blob = Save(&plane);
    const Bytes zZero = Concat({Bytes(16, 0), {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}});
    // Three leading bytes (marker, format version, id 0x16) come before the version bytes. The
    // single 0x00 between the two triples belongs to the normal, which ends in 0x3FF0 followed by
    // zeros, the big-endian double 1.0.
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x16, 0x01, 0x01, 0x00}, kOneTwoThree, {0x00}, zZero}))
        << Hex(blob);

    // A normal of length 2 in the blob reads as the unit normal.
    const Bytes longer =
        Concat({{0x76, 0x01, 0x16, 0x01, 0x01, 0x00}, kOneTwoThree, {0x00}, kZeroZeroTwo});
    const std::unique_ptr<CKAVOSurface> back = Load<CKAVOSurface>(longer);
    const auto* again = dynamic_cast<const CKAVOPlane*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPlanePosition().GetY(), 2.0);
    // The blob holds (0, 0, 2); divided by its length 2 it becomes (0, 0, 1). The comparison
    // allows for rounding because this value is computed, whereas the position is read back
    // unchanged and compared exactly.
    EXPECT_DOUBLE_EQ(again->GetPlaneNormal().GetZ(), 1.0);
}

// Under format version 0 the plane's class version (0) selects the older layout: the surface
// base's int32, the root, then the normal as a unit vector, normalised too.
TEST(ArchiveSurfaces, OlderPlaneLayout) {
    // No marker byte here: the blob starts with the id and the class version 0. The root and the
    // normal follow the int32 directly, without the version byte that the newer layout puts before
    // each.
    const Bytes blob = Concat({{0x16, 0x00, 0, 0, 0, 0}, kOneTwoThree, kZeroZeroTwo});
    // Starts as true so that the check below passes only if Load itself clears the flag.
    bool raised = true;
    const std::unique_ptr<CKAVOPlane> back = Load<CKAVOPlane>(blob, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPlanePosition().GetZ(), 3.0);
    EXPECT_DOUBLE_EQ(back->GetPlaneNormal().GetZ(), 1.0);
}

TEST(ArchiveSurfaces, CurveBoundedPlaneAndExtrusionRoundTrip) {
    CKAVOCurveBoundedPlane bounded;
    ASSERT_TRUE(bounded.SetBasicSurface(new CKAVOPlane()));
    auto* outer = new CKAVOPolyline();
    outer->AddPoint(0, 0, 0, 0);
    outer->AddPoint(1, 0, 0, 0);
    outer->AddPoint(1, 1, 0, 0);
    outer->SetClosedFlag(true);
    ASSERT_TRUE(bounded.SetOuterBoundary(outer));
    ASSERT_TRUE(bounded.AddInnerBoundary(new CKAVOLineSegment()));
    const Bytes blob = Save(&bounded);
    const std::unique_ptr<CKAVOCurveBoundedPlane> back = Load<CKAVOCurveBoundedPlane>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetBasicSurface(), nullptr);
    const auto* outerBack = dynamic_cast<const CKAVOPolyline*>(back->GetOuterBoundary());
    ASSERT_NE(outerBack, nullptr);
    // Closing the outline does not add a repeated first point, so the three points added are the
    // three expected.
    EXPECT_EQ(outerBack->GetPoints().size(), 3u);
    EXPECT_EQ(back->GetInnerBoundaries().size(), 1u);
    // Comparing whole blobs also covers saved fields that no getter above looks at.
    EXPECT_EQ(Save(back.get()), blob);

    // The extrusion's chain: its own version, the swept surface's, the surface base's; the
    // placement body brings the placement, point and vector versions.
    CKAVOSurfaceOfLinearExtrusion extrusion;
    extrusion.SetExtrudedDirection(1, 2, 3);
    extrusion.SetExtrudedDepth(2.0);
    const Bytes extrusionBlob = Save(&extrusion);
    const Bytes prefix = {0x76, 0x01, 0x19, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    // Guards the begin() + 9 below, which would run past the end of a shorter blob.
    ASSERT_GT(extrusionBlob.size(), prefix.size());
    EXPECT_EQ(Bytes(extrusionBlob.begin(), extrusionBlob.begin() + 9), prefix)
        << Hex(extrusionBlob);
    // The sum is 114 bytes: the nine prefix bytes, four triples of 8-byte doubles, one single byte
    // and one more double.
    EXPECT_EQ(extrusionBlob.size(), 9u + 24 + 1 + 24 + 24 + 24 + 8);
    const std::unique_ptr<CKAVOSurfaceOfLinearExtrusion> extrusionBack =
        Load<CKAVOSurfaceOfLinearExtrusion>(extrusionBlob);
    ASSERT_NE(extrusionBack, nullptr);
    EXPECT_EQ(extrusionBack->GetExtrudedDepth(), 2.0);
    EXPECT_EQ(extrusionBack->GetExtrudedDirection().GetZ(), 3.0);
}

// Builds a solid with every pointer slot filled, so that both the round trip and the truncation
// test pass through nested objects. The results of the setters are not checked here; the round
// trip shows whether placement, profile and outline arrived.
std::unique_ptr<CKAVOExtrudedAreaSolidModel> Wall() {
    auto wall = std::make_unique<CKAVOExtrudedAreaSolidModel>("Wall");
    auto* profile = new CKAVOCurveBoundedPlane();
    profile->SetBasicSurface(new CKAVOPlane());
    auto* outline = new CKAVOPolyline();
    outline->AddPoint(0, 0, 0, 0);
    outline->AddPoint(4, 0, 0, 0);
    outline->AddPoint(4, 0.3, 0, 0);
    outline->SetClosedFlag(true);
    profile->SetOuterBoundary(outline);
    wall->SetProfile(profile);
    wall->SetAxis2Placement3D(new CKAVOAxis2Placement3D());
    wall->SetExtrudedDirection(0, 0, 1);
    wall->SetExtrudedHeight(2.8);
    return wall;
}

TEST(ArchiveSolids, ExtrudedAreaSolidRoundTrip) {
    const std::unique_ptr<CKAVOExtrudedAreaSolidModel> wall = Wall();
    const Bytes blob = Save(wall.get());
    const std::unique_ptr<CKAVOGeometryModel> back = Load<CKAVOGeometryModel>(blob);
    const auto* again = dynamic_cast<const CKAVOExtrudedAreaSolidModel*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetGeometryModelID(), "Wall");
    // Exact equality holds for 2.8, although it has no exact binary form, because the same double
    // is written and read without arithmetic.
    EXPECT_EQ(again->GetExtrudedHeight(), 2.8);
    ASSERT_NE(again->GetAxis2Placement3D(), nullptr);
    const auto* profile = dynamic_cast<const CKAVOCurveBoundedPlane*>(again->GetProfile());
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->GetOuterBoundary(), nullptr);
    EXPECT_EQ(Save(back.get()), blob);
}

TEST(ArchiveSolids, ExtrudedAreaSolidTruncatedAtEveryByteLeaksNothing) {
    const Bytes blob = Save(Wall().get());
    // Runs from 0 to size - 1, so each proper prefix is tried and the complete blob is not.
    // Whatever was built before the cut is destroyed at the end of each pass.
    for (std::size_t n = 0; n < blob.size(); ++n) {
        bool raised = false;
        const std::unique_ptr<CKAVOGeometryModel> part =
            Load<CKAVOGeometryModel>(Bytes(blob.begin(), blob.begin() + n), &raised);
        // An empty input is not an error: only n == 0 leaves the flag false, while a cut after one
        // or more bytes must raise it.
        EXPECT_EQ(raised, n > 0) << n;
    }
}

// A curve where the profile (a surface) belongs ends the load.
TEST(ArchiveSolids, CurveInTheProfileSlotEndsTheLoad) {
    // The profile is left unset on purpose, so its slot is saved as a single null byte that can be
    // overwritten.
    CKAVOExtrudedAreaSolidModel solid;
    solid.SetAxis2Placement3D(new CKAVOAxis2Placement3D());
    Bytes blob = Save(&solid);
    // Marker, format, id 35, the extruded, swept-area and model versions, the empty ID (7 bytes);
    // the placement pointer: id 7, its version, the point version and point, the vector version
    // and two vectors; then the profile's null.
    const std::size_t profileAt = 7 + 2 + 1 + 24 + 1 + 24 + 24;
    // The offset adds up to 83. If the layout before the profile changes, this check will most
    // likely stop the test here instead of letting it patch an unrelated byte.
    ASSERT_EQ(blob[profileAt], 0x00) << Hex(blob);
    blob[profileAt] = 0x10;  // a line segment
    bool raised = false;
    const std::unique_ptr<CKAVOExtrudedAreaSolidModel> back =
        Load<CKAVOExtrudedAreaSolidModel>(blob, &raised);
    EXPECT_TRUE(raised);
    // A failed load still hands back the object with what was read before the error: the placement
    // comes before the profile in the blob and is kept, the profile stays null.
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->GetAxis2Placement3D(), nullptr);
    EXPECT_EQ(back->GetProfile(), nullptr);
}

// A block and a pyramid write the same kinds of fields; only the class id tells them apart.
TEST(ArchiveSolids, BlockAndPyramidDifferOnlyInTheirId) {
    CKAVOBlock block;
    block.SetXLength(1);
    block.SetYLength(2);
    block.SetZLength(3);
    CKAVORectangularPyramid pyramid;
    pyramid.SetXLength(1);
    pyramid.SetYLength(2);
    pyramid.SetHeight(3);
    Bytes blockBlob = Save(&block);
    const Bytes pyramidBlob = Save(&pyramid);
    ASSERT_EQ(blockBlob.size(), pyramidBlob.size());
    // Index 2 is the class id, after the marker and the format version.
    EXPECT_EQ(blockBlob[2], 0x2B);
    EXPECT_EQ(pyramidBlob[2], 0x2E);
    // With the id replaced, equality of the blobs proves that all other bytes agree, so the
    // block's Z length and the pyramid's height, both 3, sit in the same place.
    blockBlob[2] = 0x2E;
    EXPECT_EQ(blockBlob, pyramidBlob);
    const std::unique_ptr<CKAVOGeometryModel> back = Load<CKAVOGeometryModel>(pyramidBlob);
    const auto* again = dynamic_cast<const CKAVORectangularPyramid*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetHeight(), 3.0);
}

TEST(ArchiveSolids, SectionedSpineAndBoxedHalfSpace) {
    CKAVOSectionedSpineModel spine("Rail");
    auto* curve = new CKAVOCompositeCurve();
    curve->AddCurve(new CKAVOLineSegment());
    ASSERT_TRUE(spine.SetSpineCurve(curve));
    ASSERT_TRUE(spine.AddCrossSection(new CKAVOPlane()));
    // One position goes with the one cross section; the two lists are counted separately after
    // loading.
    ASSERT_TRUE(spine.AddCrossSectionPos(new CKAVOAxis2Placement3D()));
    const Bytes blob = Save(&spine);
    const std::unique_ptr<CKAVOSectionedSpineModel> back = Load<CKAVOSectionedSpineModel>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetSpineCurve(), nullptr);
    EXPECT_EQ(back->GetSpineCurve()->GetCurves().size(), 1u);
    EXPECT_EQ(back->GetCrossSections().size(), 1u);
    EXPECT_EQ(back->GetCrossSectionPositions().size(), 1u);
    EXPECT_EQ(Save(back.get()), blob);

    CKAVOBoxedHalfSpaceModel half;
    // The high corner has three different coordinates, so reading Z as 3 also shows that they were
    // not swapped.
    half.SetBoundingBoxPtr(CKAVOBoundingBox(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 2, 3)));
    ASSERT_TRUE(half.SetBasicSurface(new CKAVOPlane()));
    const std::unique_ptr<CKAVOBoxedHalfSpaceModel> halfBack =
        Load<CKAVOBoxedHalfSpaceModel>(Save(&half));
    ASSERT_NE(halfBack, nullptr);
    EXPECT_EQ(halfBack->GetBoundingBox().HighPt().GetZ(), 3.0);
    EXPECT_NE(halfBack->GetBasicSurface(), nullptr);
}

}  // namespace
