// Blobs of curves: the curve base's version in every curve, curves written as their own class,
// pointers to curves the archive cannot write, and the older polyline layout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataOutput.h"
#include "KAVOArc.h"
#include "KAVOBSplineCurve.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCurve.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVORect.h"
#include "serialization/library/ArchiveReadError.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;
using QU_SERIALIZE::ArchiveReadError;

const Bytes kFourFiveSix = Concat({{0x40, 0x10, 0, 0, 0, 0, 0, 0},
                                   {0x40, 0x14, 0, 0, 0, 0, 0, 0},
                                   {0x40, 0x18, 0, 0, 0, 0, 0, 0}});

// Id 16, the segment's version 0, the curve base's version 1, the point version 0 once.
TEST(ArchiveCurves, LineSegmentAsTheRoot) {
    CKAVOLineSegment segment;
    segment.SetBeginPoint(1, 2, 3);
    segment.SetEndPoint(4, 5, 6);
    const Bytes blob = Save(&segment);
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x10, 0x00, 0x01, 0x00}, kOneTwoThree, kFourFiveSix}))
        << Hex(blob);
    EXPECT_EQ(Save<CKAVOCurve>(&segment), blob);

    const std::unique_ptr<CKAVOCurve> back = Load<CKAVOCurve>(blob);
    const auto* again = dynamic_cast<const CKAVOLineSegment*>(back.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetEndPoint().GetY(), 5.0);
}

TEST(ArchiveCurves, CurveBodyOfADerivedCurveIsTheVersionAlone) {
    Save<CKAVOCurve>(nullptr);
    CKAVOLineSegment segment;
    QU_SERIALIZE::DataOutput out;
    segment.CKAVOCurve::serialize_out(static_cast<const CKAVOCurve&>(segment), &out);
    EXPECT_EQ(Written(out), Bytes{0x01});
    segment.CKAVOCurve::serialize_out(static_cast<const CKAVOCurve&>(segment), &out);
    EXPECT_EQ(Written(out), Bytes{0x01});
}

// An arc has no archive entry: as the root nothing follows the format version; inside a
// composite it becomes a null member, so the rest of the blob still reads. A 3D polyline later in
// the blob carries its own version only.
TEST(ArchiveCurves, CompositeWithAnArcAndLaterCurves) {
    CKAVOArc arc;
    EXPECT_EQ(Save<CKAVOCurve>(&arc), (Bytes{0x76, 0x01}));

    CKAVOCompositeCurve composite;
    auto* segment = new CKAVOLineSegment();
    segment->SetBeginPoint(1, 2, 3);
    segment->SetEndPoint(1, 2, 3);
    ASSERT_TRUE(composite.AddCurve(segment));
    ASSERT_TRUE(composite.AddCurve(new CKAVOArc()));
    auto* poly = new CKAVOPolyline3D();
    poly->AddPoint(1, 2, 3);
    ASSERT_TRUE(composite.AddCurve(poly));
    composite.SetClosedFlag(true);
    const Bytes blob = Save(&composite);
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x0E, 0x00, 0x01, 0x03},
                            {0x10, 0x00, 0x00},
                            kOneTwoThree,
                            kOneTwoThree,
                            {0x00},
                            {0x11, 0x00, 0x01},
                            kOneTwoThree,
                            {0x00, 0x01}}))
        << Hex(blob);

    const std::unique_ptr<CKAVOCompositeCurve> back = Load<CKAVOCompositeCurve>(blob);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetCurves().size(), 3u);
    EXPECT_NE(dynamic_cast<const CKAVOLineSegment*>(back->GetCurves()[0]), nullptr);
    EXPECT_EQ(back->GetCurves()[1], nullptr);
    const auto* polyBack = dynamic_cast<const CKAVOPolyline3D*>(back->GetCurves()[2]);
    ASSERT_NE(polyBack, nullptr);
    EXPECT_EQ(polyBack->GetPoints().size(), 1u);
    EXPECT_FALSE(polyBack->GetClosedFlag());
    EXPECT_TRUE(back->GetClosedFlag());
    // The loaded composite still knows its members: it refuses them again and takes a new one.
    EXPECT_FALSE(back->AddCurve(back->GetCurves()[0]));
    EXPECT_FALSE(back->AddCurve(back->GetCurves()[2]));
    EXPECT_TRUE(back->AddCurve(new CKAVOLineSegment()));
    EXPECT_EQ(back->CountOfCurve(), 4);
}

TEST(ArchiveCurves, PolylineWithThreePointsAndTwoBulges) {
    CKAVOPolyline polyline;
    polyline.AddPoint(0, 0, 0, 0.5);
    polyline.AddPoint(1, 0, 0, -1.0);
    polyline.AddPoint(1, 1, 0, 0.0);
    // Three points, and a bulge list cut to two as a host may leave it.
    Bytes blob = Save(&polyline);
    const std::unique_ptr<CKAVOPolyline> back = Load<CKAVOPolyline>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPoints().size(), 3u);
    EXPECT_EQ(back->GetBulges(), polyline.GetBulges());
    EXPECT_EQ(Save(back.get()), blob);

    // Patch the bulge count to 2 (dropping the last bulge): stored as read, not checked.
    // Marker, format, id, polyline and curve versions, point count and version, three points.
    const std::size_t bulgesAt = 7 + 3 * 24;
    ASSERT_EQ(blob[bulgesAt], 0x03);
    blob[bulgesAt] = 0x02;
    blob.erase(blob.begin() + static_cast<std::ptrdiff_t>(bulgesAt + 1 + 16),
               blob.begin() + static_cast<std::ptrdiff_t>(bulgesAt + 1 + 24));
    const std::unique_ptr<CKAVOPolyline> two = Load<CKAVOPolyline>(blob);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->GetPoints().size(), 3u);
    EXPECT_EQ(two->GetBulges(), (std::vector<double>{0.5, -1.0}));
}

// The older polyline: the points as pointers (a null one reads as (0, 0, 0)) and the normal as
// a unit vector, here under format version 0 (no marker), where bodies carry no version.
TEST(ArchiveCurves, OlderPolylineLayout) {
    const Bytes blob = Concat({{0x0A, 0x00},        // polyline, version 0
                               {0, 0, 0, 5},        // the curve base's older int32
                               {0x03, 0x01, 0x00},  // three point pointers; a point, version
                               kOneTwoThree,
                               {0x00},  // a null point
                               {0x01},  // another point, no version now
                               kFourFiveSix,
                               {0x01},  // one bulge
                               kOne,
                               kFourFiveSix,  // the normal, as read
                               {0x01}});      // closed
    bool raised = true;
    const std::unique_ptr<CKAVOPolyline> back = Load<CKAVOPolyline>(blob, &raised);
    EXPECT_FALSE(raised);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetPoints().size(), 3u);
    EXPECT_EQ(back->GetPoints()[0].GetZ(), 3.0);
    EXPECT_EQ(back->GetPoints()[1].GetX(), 0.0);
    EXPECT_EQ(back->GetPoints()[2].GetX(), 4.0);
    EXPECT_EQ(back->GetBulges(), std::vector<double>{1.0});
    EXPECT_EQ(back->GetNormal().GetZ(), 6.0);
    EXPECT_TRUE(back->GetClosedFlag());
}

// A blob cut inside the point list leaves the polyline with the points read completely, in the
// current layout (points in place) and in the older one (points through pointers, one of them
// null): cut lengths within the first point, right after a point, after the null pointer and
// inside the next point.
TEST(ArchiveCurves, PolylineCutInItsPointsKeepsThePointsReadCompletely) {
    CKAVOPolyline polyline;
    polyline.AddPoint(1, 2, 3, 0.0);
    polyline.AddPoint(0, 0, 0, 0.0);
    polyline.AddPoint(4, 5, 6, 0.0);
    const Bytes current = Save(&polyline);
    const Bytes older =
        Concat({{0x0A, 0x00, 0, 0, 0, 5, 0x03, 0x01, 0x00},
                kOneTwoThree,
                {0x00, 0x01},
                kFourFiveSix,
                {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}});
    const std::vector<CKAVOPosition> all = {CKAVOPosition(1, 2, 3), CKAVOPosition(0, 0, 0),
                                            CKAVOPosition(4, 5, 6)};
    // Current: marker, format, id, versions of polyline, curve, count, point version, points
    // from byte 7 on, 24 bytes each. Older: id, version, int32, count, id, version, point from
    // byte 9; the null pointer at 33; the third point's id at 34, its doubles from 35.
    const struct {
        const Bytes* blob;
        std::size_t length;
        std::size_t points;
    } cases[] = {{&current, 7, 0},  {&current, 20, 0}, {&current, 31, 1}, {&current, 60, 2},
                 {&current, 79, 3}, {&older, 9, 0},    {&older, 20, 0},   {&older, 33, 1},
                 {&older, 34, 2},   {&older, 40, 2},   {&older, 59, 3}};
    for (const auto& c : cases) {
        ASSERT_LT(c.length, c.blob->size());
        bool raised = false;
        const std::unique_ptr<CKAVOPolyline> part = Load<CKAVOPolyline>(
            Bytes(c.blob->begin(), c.blob->begin() + static_cast<std::ptrdiff_t>(c.length)),
            &raised);
        EXPECT_TRUE(raised) << c.length;
        ASSERT_NE(part, nullptr) << c.length;
        ASSERT_EQ(part->GetPoints().size(), c.points) << (c.blob == &older) << " " << c.length;
        for (std::size_t i = 0; i < c.points; ++i) {
            EXPECT_EQ(part->GetPoints()[i].GetX(), all[i].GetX());
            EXPECT_EQ(part->GetPoints()[i].GetY(), all[i].GetY());
            EXPECT_EQ(part->GetPoints()[i].GetZ(), all[i].GetZ());
        }
    }
}

TEST(ArchiveCurves, RectAndBSpline) {
    CKAVORect rect;
    rect.SetPtMax(CKAVOPosition(4, 5, 6));
    rect.SetPtMin(CKAVOPosition(1, 2, 3));
    const Bytes rectBlob = Save(&rect);
    EXPECT_EQ(rectBlob, Concat({{0x76, 0x01, 0x12, 0x00, 0x01, 0x00}, kFourFiveSix, kOneTwoThree}));
    const std::unique_ptr<CKAVORect> rectBack = Load<CKAVORect>(rectBlob);
    ASSERT_NE(rectBack, nullptr);
    EXPECT_EQ(rectBack->GetPtMin().GetX(), 1.0);

    CKAVOBSplineCurve spline;
    spline.SetDegree(3);
    ASSERT_TRUE(spline.AddControlPoint(CKAVOPosition(1, 2, 3)));
    Bytes blob = Save(&spline);
    const std::unique_ptr<CKAVOBSplineCurve> back = Load<CKAVOBSplineCurve>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDegree(), 3.0);
    EXPECT_EQ(back->GetControlPoints().size(), 1u);
    EXPECT_EQ(back->GetSplineCurveForm(), KAVO_BSPLINE_FORM_UNSPECIFIED);
    EXPECT_EQ(Save(back.get()), blob);

    // A form beyond the enumeration's values reads as the unspecified form.
    blob[blob.size() - 4] = 0x7F;
    const std::unique_ptr<CKAVOBSplineCurve> odd = Load<CKAVOBSplineCurve>(blob);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetSplineCurveForm(), KAVO_BSPLINE_FORM_UNSPECIFIED);
}

TEST(ArchiveCurves, CompositeTruncatedAtEveryByteLeaksNothing) {
    CKAVOCompositeCurve composite;
    auto* inner = new CKAVOCompositeCurve();
    auto* segment = new CKAVOLineSegment();
    ASSERT_TRUE(inner->AddCurve(segment));
    auto* polyline = new CKAVOPolyline();
    polyline->AddPoint(0, 0, 0, 1.0);
    polyline->AddPoint(1, 0, 0, 0.0);
    ASSERT_TRUE(inner->AddCurve(polyline));
    ASSERT_TRUE(composite.AddCurve(inner));
    ASSERT_TRUE(composite.AddCurve(new CKAVORect()));
    const Bytes blob = Save(&composite);
    for (std::size_t n = 0; n < blob.size(); ++n) {
        bool raised = false;
        const std::unique_ptr<CKAVOCurve> part =
            Load<CKAVOCurve>(Bytes(blob.begin(), blob.begin() + n), &raised);
        EXPECT_EQ(raised, n > 0) << n;
    }
    bool raised = true;
    const std::unique_ptr<CKAVOCurve> whole = Load<CKAVOCurve>(blob, &raised);
    EXPECT_FALSE(raised);
    EXPECT_EQ(Save(whole.get()), blob);
}

}  // namespace
