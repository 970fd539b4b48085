// Blobs of the classes that hold a kernel object (arcs, circles, ellipses, helices, straight
// lines, spheres, tori, cones): the reader rebuilds the kernel object from the fields, normalising
// only where the class does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "KAVOBoundArc.h"
#include "KAVOCircle.h"
#include "KAVOCircularCone.h"
#include "KAVOEllipse.h"
#include "KAVOHelix.h"
#include "KAVOSphere.h"
#include "KAVOStraightLine.h"
#include "KAVOTorus.h"
#include "serialization/ArchiveCodecs.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;
using QU_SERIALIZE::ArchiveReadError;

// Builds 24 bytes with the archive's own double writer, 8 per coordinate with the most significant
// byte first. No version byte is added, so a caller puts one in front wherever the layout has one.
Bytes Xyz(double x, double y, double z) {
    QU_SERIALIZE::DataOutput out;
    QU_SERIALIZE::WriteBigEndianDouble(x, &out);
    QU_SERIALIZE::WriteBigEndianDouble(y, &out);
    QU_SERIALIZE::WriteBigEndianDouble(z, &out);
    return Written(out);
}

// A circle as the root carries the circle (0), bound-arc (1) and curve (1) versions before its
// first field.
TEST(ArchiveKernelCurves, CircleCarriesThreeVersionsFirst) {
    CKAVOCircle circle(CKAVOPosition(1, 2, 3), 2.0, CKAVOVector(0, 0, 1));
    const Bytes blob = Save(&circle);
    // Marker 0x76, format 1, id 0x0C, then the versions 0, 1 and 1. The seventh byte is already
    // part of the first field: the point version in front of the centre, which therefore fills
    // bytes 7 to 30.
    EXPECT_EQ(Bytes(blob.begin(), blob.begin() + 7),
              (Bytes{0x76, 0x01, 0x0C, 0x00, 0x01, 0x01, 0x00}))
        << Hex(blob);
    EXPECT_EQ(Bytes(blob.begin() + 7, blob.begin() + 31), kOneTwoThree);
    const std::unique_ptr<CKAVOCurve> back = Load<CKAVOCurve>(blob);
    const auto* again = dynamic_cast<const CKAVOCircle*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->getRadius(), 2.0);
    // Comparing a second save byte for byte also covers the fields that no getter checks here.
    EXPECT_EQ(Save(back.get()), blob);
}

// Centre, start, end and normal, the normal normalised by the arc's constructor; the older
// layout (here under format version 0) reads the normal as a unit vector.
TEST(ArchiveKernelCurves, BoundArcRebuiltFromItsFields) {
    // Four triples of 24 bytes. The first 72 bytes are the three points, which share one point
    // version; the marked blob needs a vector version before the normal, so there the normal is
    // appended separately.
    const Bytes fields = Concat({Xyz(0, 0, 0), Xyz(1, 0, 0), Xyz(0, 1, 0), Xyz(0, 0, 2)});
    const std::unique_ptr<CKAVOBoundArc> arc =
        Load<CKAVOBoundArc>(Concat({{0x76, 0x01, 0x09, 0x01, 0x01, 0x00},
                                    Bytes(fields.begin(), fields.begin() + 72),
                                    {0x00},
                                    Xyz(0, 0, 2)}));
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->getNormal().GetZ(), 1.0);
    // The distance from the centre (0, 0, 0) to the start point (1, 0, 0).
    EXPECT_DOUBLE_EQ(arc->getRadius(), 1.0);
    EXPECT_DOUBLE_EQ(arc->getEndpt().GetY(), 1.0);

    // Starts as true so that the check below passes only if Load clears it.
    bool raised = true;
    // Without the marker the blob opens with id 9 and class version 0, and the four zero bytes are
    // the curve base's older int32. No version bytes stand between the fields, so all 96 bytes go
    // in unbroken.
    const std::unique_ptr<CKAVOBoundArc> old =
        Load<CKAVOBoundArc>(Concat({{0x09, 0x00, 0, 0, 0, 0}, fields}), &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(old, nullptr);
    EXPECT_DOUBLE_EQ(old->getNormal().GetZ(), 1.0);
    EXPECT_DOUBLE_EQ(old->getStartpt().GetX(), 1.0);
}

TEST(ArchiveKernelCurves, EllipseHelixAndStraightLineRoundTrip) {
    CKAVOEllipse ellipse(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), CKAVOVector(2, 0, 0), 0.5);
    ellipse.SetStartAng(0.25);
    ellipse.SetEndAng(1.5);
    const Bytes ellipseBlob = Save(&ellipse);
    const std::unique_ptr<CKAVOEllipse> e = Load<CKAVOEllipse>(ellipseBlob);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCenter().GetY(), 2.0);
    EXPECT_DOUBLE_EQ(e->GetMajMinAxisRatio(), 0.5);
    EXPECT_EQ(e->GetStartAng(), 0.25);
    EXPECT_EQ(e->GetEndAng(), 1.5);
    EXPECT_EQ(Save(e.get()), ellipseBlob);

    CKAVOHelix helix(CKAVOPosition(0, 0, 1), CKAVOVector(0, 0, 1), CKAVOVector(2, 0, 0), 0.5, 1,
                     0.0, 6.0, 0.0, 1.0);
    const Bytes helixBlob = Save(&helix);
    const std::unique_ptr<CKAVOHelix> h = Load<CKAVOHelix>(helixBlob);
    ASSERT_NE(h, nullptr);
    // Compared with what the source helix reports, not with the constructor's arguments, so only
    // the trip through the archive is tested.
    EXPECT_EQ(h->GetPitch(), helix.GetPitch());
    EXPECT_EQ(h->GetHandedness(), helix.GetHandedness());
    EXPECT_EQ(Save(h.get()), helixBlob);

    // The direction is kept as read, not normalised.
    CKAVOStraightLine line(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), 1.0);
    Bytes lineBlob = Save(&line);
    // The blob is patched after saving, so the length 2 reaches the reader whatever the
    // constructor does with a direction. Both patterns are 24 bytes long, so no later field moves.
    const Bytes unitZ = Xyz(0, 0, 1);
    const Bytes twoZ = Xyz(0, 0, 2);
    // Zero bytes just before the direction cannot shift the match: the pattern needs 0x3F right
    // after exactly 16 zero bytes, which fits one alignment only.
    const auto at = std::search(lineBlob.begin(), lineBlob.end(), unitZ.begin(), unitZ.end());
    // Has to stop the test here, because copying to the end iterator would write past the blob.
    ASSERT_NE(at, lineBlob.end());
    std::copy(twoZ.begin(), twoZ.end(), at);
    const std::unique_ptr<CKAVOStraightLine> l = Load<CKAVOStraightLine>(lineBlob);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetDirection().GetZ(), 2.0);
    EXPECT_EQ(l->GetBasePosition().GetX(), 1.0);
    EXPECT_EQ(l->GetParamScaleFactor(), 1.0);
}

TEST(ArchiveKernelModels, SphereTorusAndConeRoundTrip) {
    CKAVOSphere sphere("S", CKAVOPosition(1, 2, 3), 4.0);
    const std::unique_ptr<CKAVOSphere> s = Load<CKAVOSphere>(Save(&sphere));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetCenter().GetZ(), 3.0);
    EXPECT_EQ(s->GetRadius(), 4.0);
    EXPECT_EQ(s->GetGeometryModelID(), "S");

    CKAVOTorus torus("T", CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), 5.0, 1.0);
    const Bytes torusBlob = Save(&torus);
    // Loaded through the base class, so the id in the blob alone decides that a torus is created;
    // the cast below confirms it.
    const std::unique_ptr<CKAVOGeometryModel> t = Load<CKAVOGeometryModel>(torusBlob);
    const auto* again = dynamic_cast<const CKAVOTorus*>(t.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetMajorRadius(), 5.0);
    EXPECT_EQ(again->GetMinorRadius(), 1.0);
    EXPECT_EQ(again->GetCenter().GetX(), 1.0);
    EXPECT_EQ(Save(t.get()), torusBlob);

    CKAVOCircularCone cone("C");
    cone.SetHeight(3.0);
    cone.GetBottomCone() =
        CKAVOEllipse(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), 1.0);
    const Bytes coneBlob = Save(&cone);
    const std::unique_ptr<CKAVOCircularCone> c = Load<CKAVOCircularCone>(coneBlob);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetHeight(), 3.0);
    EXPECT_DOUBLE_EQ(c->GetBottomCone().GetMajMinAxisRatio(), 1.0);
    EXPECT_EQ(Save(c.get()), coneBlob);
}

// A sphere blob cut inside the radius keeps the centre; cut inside the centre's z it keeps x
// and y.
TEST(ArchiveKernelModels, SphereCutShortKeepsTheCentreRead) {
    CKAVOSphere sphere("S", CKAVOPosition(1, 2, 3), 4.0);
    const Bytes blob = Save(&sphere);
    // The radius is the last 8 bytes and the centre's z the 8 before it. Dropping 1 byte spoils
    // only the radius, so z is 3; dropping 9 removes the radius and one byte of z, which then
    // stays 0. Unlike a polyline, which drops a point read in part, the sphere keeps the
    // coordinates already read.
    const struct {
        std::size_t cut;  // bytes dropped from the end
        double z;
    } cases[] = {{1, 3.0}, {8 + 1, 0.0}};
    for (const auto& c : cases) {
        bool raised = false;
        const std::unique_ptr<CKAVOSphere> part = Load<CKAVOSphere>(
            Bytes(blob.begin(), blob.end() - static_cast<std::ptrdiff_t>(c.cut)), &raised);
        EXPECT_TRUE(raised);
        // A failed read still hands back the object filled so far; raised is what tells it from a
        // complete one.
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetCenter().GetX(), 1.0) << c.cut;
        EXPECT_EQ(part->GetCenter().GetY(), 2.0) << c.cut;
        EXPECT_EQ(part->GetCenter().GetZ(), c.z) << c.cut;
    }
}

// Nothing is asserted about the results: the test fails by itself only on a crash or an escaping
// exception, and a leak shows only when the run is under a leak checker.
TEST(ArchiveKernelModels, TruncatedKernelBackedBlobsLeakNothing) {
    CKAVOTorus torus("T", CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), 5.0, 1.0);
    CKAVOCircle circle(CKAVOPosition(1, 2, 3), 2.0, CKAVOVector(0, 0, 1));
    CKAVOCircularCone cone("C");
    const Bytes blobs[] = {Save(&torus), Save(&circle), Save(&cone)};
    for (const Bytes& blob : blobs) {
        // Runs from the empty blob to one byte short of the whole.
        for (std::size_t n = 0; n < blob.size(); ++n) {
            bool raised = false;
            // Each prefix is read as a model and as a curve, so every blob is also loaded through
            // a base its class does not derive from. Both results are freed at the end of each
            // pass.
            const std::unique_ptr<CKAVOGeometryModel> model =
                Load<CKAVOGeometryModel>(Bytes(blob.begin(), blob.begin() + n), &raised);
            const std::unique_ptr<CKAVOCurve> curve =
                Load<CKAVOCurve>(Bytes(blob.begin(), blob.begin() + n), &raised);
        }
    }
}

}  // namespace
