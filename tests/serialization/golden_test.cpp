// Blobs built by hand from the field tables and compared byte for byte: a polyline with bulges,
// an extruded area solid whose profile is a curve-bounded plane, and the older class versions
// that held a unit vector where the current layout holds a vector, read inside a marked blob.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "KAVOAxis2Placement3D.h"
#include "KAVOBoundArc.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOEllipse.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOHelix.h"
#include "KAVOPlane.h"
#include "KAVOPolyline.h"
#include "KAVOStraightLine.h"
#include "KAVOTorus.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

// A double, most significant byte first.
Bytes D(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Bytes out(8);
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    }
    return out;
}

Bytes Xyz(double x, double y, double z) {
    return Concat({D(x), D(y), D(z)});
}

TEST(ArchiveGolden, DoublesAreTheHandWrittenBytes) {
    EXPECT_EQ(D(1.0), kOne);
    EXPECT_EQ(D(-1.0), (Bytes{0xBF, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(D(0.5), (Bytes{0x3F, 0xE0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(D(2.5), (Bytes{0x40, 0x04, 0, 0, 0, 0, 0, 0}));
}

TEST(ArchiveGolden, PolylineWithBulges) {
    CKAVOPolyline polyline;
    polyline.AddPoint(0, 0, 0, 0.5);
    polyline.AddPoint(1, 0, 0, -1.0);
    polyline.AddPoint(1, 1, 0, 0.0);
    const Bytes expected = Concat({{0x76, 0x01},  // marker, format version
                                   {0x0A, 0x01},  // polyline: id 10, version 1
                                   {0x01},        // its curve body: version 1, no fields
                                   {0x03, 0x00},  // three points, the point version
                                   Xyz(0, 0, 0),  //
                                   Xyz(1, 0, 0),  //
                                   Xyz(1, 1, 0),  //
                                   {0x03},        // three bulges
                                   {0x3F, 0xE0, 0, 0, 0, 0, 0, 0},
                                   {0xBF, 0xF0, 0, 0, 0, 0, 0, 0},
                                   Bytes(8, 0),   //
                                   {0x00},        // the normal: vector version
                                   Xyz(0, 0, 1),  // the default normal
                                   {0x00}});      // open
    const Bytes blob = Save(&polyline);
    EXPECT_EQ(blob, expected) << Hex(blob);
    const std::unique_ptr<CKAVOPolyline> back = LoadClean<CKAVOPolyline>(expected);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetBulges(), (std::vector<double>{0.5, -1.0, 0.0}));
    EXPECT_EQ(back->GetPoints().size(), 3u);
    EXPECT_EQ(back->GetPoints()[2].GetY(), 1.0);
    EXPECT_FALSE(back->GetClosedFlag());
}

TEST(ArchiveGolden, ExtrudedAreaSolidWithABoundedPlaneProfile) {
    CKAVOExtrudedAreaSolidModel wall("W");
    ASSERT_TRUE(wall.SetAxis2Placement3D(new CKAVOAxis2Placement3D(
        CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), CKAVOVector(),
        CKAVOVector(), CKAVOVector())));
    auto* outline = new CKAVOPolyline();
    outline->AddPoint(0, 0, 0, 0.0);
    outline->AddPoint(1, 0, 0, 0.5);
    outline->SetClosedFlag(true);
    ASSERT_TRUE(wall.SetProfile(new CKAVOCurveBoundedPlane(
        new CKAVOPlane(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1)), outline)));
    wall.SetExtrudedDirection(0, 0, 1);
    wall.SetExtrudedHeight(2.5);

    const Bytes expected = Concat({
        {0x76, 0x01},              // marker, format version
        {0x23, 0x00},              // extruded area solid: id 35, version 0
        {0x00},                    // swept area solid body: version 0
        {0x01, 0x01, 0x00, 0x57},  // model body: version 1, ID "W"
        {0x07, 0x00},              // placement pointer: id 7, version 0
        {0x00},
        Xyz(1, 2, 3),  // location: point version, point
        {0x00},
        Xyz(0, 0, 1),  // axis: vector version, vector
        Xyz(1, 0, 0),  // reference direction
        {0x17, 0x00},  // profile pointer: bounded plane, id 23, version 0
        {0x01},        // surface body: version 1, no fields
        {0x16, 0x01},  // basic surface pointer: plane, id 22, version 1
        Xyz(0, 0, 0),
        Xyz(0, 0, 1),  // root point, normal (classes written already)
        {0x0A, 0x01},  // outer boundary pointer: polyline, id 10, version 1
        {0x01},        // its curve body: version 1
        {0x02},
        Xyz(0, 0, 0),
        Xyz(1, 0, 0),  // two points
        {0x02},
        D(0.0),
        D(0.5),        // two bulges
        Xyz(0, 0, 1),  // normal
        {0x01},        // closed
        {0x00},        // no inner boundaries
        Xyz(0, 0, 1),  // extruded direction
        D(2.5),        // extruded height
    });
    const Bytes blob = Save(&wall);
    EXPECT_EQ(blob, expected) << Hex(blob);

    const std::unique_ptr<CKAVOGeometryModel> back = LoadClean<CKAVOGeometryModel>(expected);
    const auto* solid = dynamic_cast<const CKAVOExtrudedAreaSolidModel*>(back.get());
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetGeometryModelID(), "W");
    EXPECT_EQ(solid->GetExtrudedHeight(), 2.5);
    ASSERT_NE(solid->GetAxis2Placement3D(), nullptr);
    EXPECT_EQ(solid->GetAxis2Placement3D()->GetLocalPlacement().GetZ(), 3.0);
    const auto* face = dynamic_cast<const CKAVOCurveBoundedPlane*>(solid->GetProfile());
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->GetBasicSurface(), nullptr);
    EXPECT_EQ(face->GetBasicSurface()->GetPlaneNormal().GetZ(), 1.0);
    const auto* boundary = dynamic_cast<const CKAVOPolyline*>(face->GetOuterBoundary());
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->GetBulges(), (std::vector<double>{0.0, 0.5}));
    EXPECT_TRUE(boundary->GetClosedFlag());
    EXPECT_TRUE(face->GetInnerBoundaries().empty());
}

// Class version 0 inside a marked blob: the unit vector body carries its own class version and
// then the vector's. Arcs, ellipses, helices and planes normalise what they read; straight lines
// and tori keep it.
TEST(ArchiveGolden, OlderUnitVectorBodiesInAMarkedBlob) {
    const Bytes unitHead = {0x00, 0x00};  // unit vector version, vector version
    {
        const std::unique_ptr<CKAVOBoundArc> arc =
            LoadClean<CKAVOBoundArc>(Concat({{0x76, 0x01, 0x09, 0x00, 0x01, 0x00},
                                             Xyz(0, 0, 0),
                                             Xyz(2, 0, 0),
                                             Xyz(0, 2, 0),
                                             unitHead,
                                             Xyz(0, 0, 4)}));
        ASSERT_NE(arc, nullptr);
        EXPECT_DOUBLE_EQ(arc->getNormal().GetZ(), 1.0);
        EXPECT_DOUBLE_EQ(arc->getStartpt().GetX(), 2.0);
    }
    {
        const std::unique_ptr<CKAVOEllipse> ellipse =
            LoadClean<CKAVOEllipse>(Concat({{0x76, 0x01, 0x0D, 0x00, 0x01, 0x00},
                                            Xyz(1, 2, 3),
                                            unitHead,
                                            Xyz(0, 0, 2),
                                            Xyz(3, 0, 0),
                                            D(0.5),
                                            D(0.25),
                                            D(2.0)}));
        ASSERT_NE(ellipse, nullptr);
        EXPECT_DOUBLE_EQ(ellipse->GetNormal().GetZ(), 1.0);
        EXPECT_DOUBLE_EQ(ellipse->GetMajAxis().GetX(), 3.0);
        EXPECT_EQ(ellipse->GetMajMinAxisRatio(), 0.5);
        EXPECT_EQ(ellipse->GetStartAng(), 0.25);
        EXPECT_EQ(ellipse->GetEndAng(), 2.0);
    }
    {
        const Bytes handedness = {0, 0, 0, 1};
        const std::unique_ptr<CKAVOHelix> helix =
            LoadClean<CKAVOHelix>(Concat({{0x76, 0x01, 0x0F, 0x00, 0x01, 0x00},
                                          Xyz(1, 2, 0),
                                          unitHead,
                                          Xyz(0, 0, 3),
                                          Xyz(2, 0, 0),
                                          D(0.5),
                                          handedness,
                                          D(0.0),
                                          D(12.0),
                                          D(0.0),
                                          D(1.0)}));
        ASSERT_NE(helix, nullptr);
        EXPECT_DOUBLE_EQ(helix->GetAxisDir().GetZ(), 1.0);
        EXPECT_EQ(helix->GetStartDisp().GetX(), 2.0);
        EXPECT_EQ(helix->GetPitch(), 0.5);
        EXPECT_EQ(helix->GetHandedness(), 1);
        double start = -1;
        double end = -1;
        helix->GetHelixRange(start, end);
        EXPECT_EQ(start, 0.0);
        EXPECT_EQ(end, 12.0);
    }
    {
        const std::unique_ptr<CKAVOPlane> plane = LoadClean<CKAVOPlane>(
            Concat({{0x76, 0x01, 0x16, 0x00, 0x01, 0x00}, Xyz(1, 2, 3), unitHead, Xyz(0, 2, 0)}));
        ASSERT_NE(plane, nullptr);
        EXPECT_DOUBLE_EQ(plane->GetPlaneNormal().GetY(), 1.0);
        EXPECT_EQ(plane->GetPlanePosition().GetZ(), 3.0);
    }
    {
        const std::unique_ptr<CKAVOStraightLine> line = LoadClean<CKAVOStraightLine>(Concat(
            {{0x76, 0x01, 0x13, 0x00, 0x01, 0x00}, Xyz(1, 2, 3), unitHead, Xyz(0, 2, 0), D(3.0)}));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetDirection().GetY(), 2.0);
        EXPECT_EQ(line->GetParamScaleFactor(), 3.0);
    }
    {
        // Torus version 0: primitive body (version 0), model body (version 1, empty ID), no
        // placement, then centre, the normal as a unit vector, the two radii.
        const std::unique_ptr<CKAVOTorus> torus =
            LoadClean<CKAVOTorus>(Concat({{0x76, 0x01, 0x30, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                                          Xyz(1, 2, 3),
                                          unitHead,
                                          Xyz(0, 3, 0),
                                          D(5.0),
                                          D(1.0)}));
        ASSERT_NE(torus, nullptr);
        EXPECT_EQ(torus->GetNormal().GetY(), 3.0);
        EXPECT_EQ(torus->GetCenter().GetX(), 1.0);
        EXPECT_EQ(torus->GetMajorRadius(), 5.0);
        EXPECT_EQ(torus->GetMinorRadius(), 1.0);
        EXPECT_EQ(torus->GetCsgPrimitivePosition(), nullptr);
    }
}

}  // namespace
