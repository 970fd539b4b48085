// Blobs of the matrix, transform, placements and bounding box: member bodies carry their class
// version once per blob, and each class reads back what it wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBoundingBox.h"
#include "KAVOMatrix.h"
#include "KAVOTransf.h"
#include "serialization/ArchiveCodecs.h"
#include "tests/serialization/archive_test_support.h"

namespace {

using namespace archive_test;
using namespace KAVO::GeometryPrimitiveResource;

// Each test saves a value with Save, compares the blob with bytes built by hand, or loads it back
// and checks the fields. Load starts from a null pointer that loaddata sets, and hands the object
// to a unique_ptr. The tests of cut blobs call loaddata themselves, because they need the pointer
// after the exception. Double and Int32 build the expected numbers and Concat joins them.
template <class T>
std::unique_ptr<T> Load(Bytes bytes) {
    T* object = nullptr;
    T::loaddata(object, bytes.data(), static_cast<unsigned>(bytes.size()));
    return std::unique_ptr<T>(object);
}

// Uses the archive's own big-endian writer, so expected blobs built with it check the order and
// number of the doubles, not how one double is encoded.
Bytes Double(double d) {
    QU_SERIALIZE::DataOutput out;
    QU_SERIALIZE::WriteBigEndianDouble(d, &out);
    return Written(out);
}

// Highest byte first, worked out here without the archive's writer: 1 gives 00 00 00 01 and -1
// gives FF FF FF FF, since each cast keeps the low 8 bits of the shifted value.
Bytes Int32(std::int32_t v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

// Two vector members carry the vector class version once, before the first of them.
TEST(ArchivePlacements, Axis2PlacementCarriesEachMemberClassVersionOnce) {
    CKAVOAxis2Placement3D a(CKAVOPosition(1, 2, 3), CKAVOVector(1, 2, 3), CKAVOVector(1, 2, 3),
                            CKAVOVector(), CKAVOVector(), CKAVOVector());
    const Bytes blob = Save(&a);
    // Header, position version, 24 bytes of location, vector version, then both directions back to
    // back: 4 + 1 + 24 + 1 + 48 = 78 bytes. A second 0x00 before the last vector would shift
    // everything after it. The three default vectors passed to the constructor add no bytes.
    EXPECT_EQ(
        blob,
        Concat(
            {{0x76, 0x01, 0x07, 0x00}, {0x00}, kOneTwoThree, {0x00}, kOneTwoThree, kOneTwoThree}))
        << Hex(blob);

    // Different values in each member, so that swapped directions would show; lengths 2 and 3
    // would reveal any scaling to unit length.
    CKAVOAxis2Placement3D b(CKAVOPosition(-1, 0, 5), CKAVOVector(0, 0, 2), CKAVOVector(3, 0, 0),
                            CKAVOVector(), CKAVOVector(), CKAVOVector());
    const std::unique_ptr<CKAVOAxis2Placement3D> back = Load<CKAVOAxis2Placement3D>(Save(&b));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLocalPlacement().GetX(), -1.0);
    EXPECT_EQ(back->GetAxisDirection().GetZ(), 2.0);  // not normalised
    EXPECT_EQ(back->GetRefDirection().GetX(), 3.0);
}

TEST(ArchivePlacements, Axis1PlacementByteForByteAndBack) {
    CKAVOAxis1Placement a(CKAVOPosition(1, 2, 3), CKAVOVector(1, 2, 3));
    const Bytes blob = Save(&a);
    // Position and vector are different classes, so each brings its own version byte: 4 + 1 + 24 +
    // 1 + 24 = 54 bytes.
    EXPECT_EQ(blob, Concat({{0x76, 0x01, 0x06, 0x00}, {0x00}, kOneTwoThree, {0x00}, kOneTwoThree}));
    const std::unique_ptr<CKAVOAxis1Placement> back = Load<CKAVOAxis1Placement>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLocationPoint().GetY(), 2.0);
    EXPECT_EQ(back->GetAxisDirection().GetZ(), 3.0);
}

TEST(ArchiveTransforms, MatrixIsNineDoublesRowByRow) {
    CKAVOMatrix m(CKAVOVector(1, 2, 3), CKAVOVector(4, 5, 6), CKAVOVector(7, 8, 9));
    const Bytes blob = Save(&m);
    Bytes expected = {0x76, 0x01, 0x05, 0x00};
    // The nine doubles follow the header directly, with no vector version between rows, although
    // the matrix is built from three vectors.
    for (int i = 1; i <= 9; ++i) {
        expected = Concat({expected, Double(i)});
    }
    EXPECT_EQ(blob, expected);
    const std::unique_ptr<CKAVOMatrix> back = Load<CKAVOMatrix>(blob);
    ASSERT_NE(back, nullptr);
    // Indices count from zero, row first: (1, 2) is double 1 * 3 + 2 = 5 counting from zero, the
    // value 6. A transposed read would give 8 here.
    EXPECT_EQ(back->element(1, 2), 6.0);
    EXPECT_EQ(back->element(2, 0), 7.0);
}

TEST(ArchiveTransforms, TransformFieldsAndFlagsByteForByte) {
    CKAVOTransf identity;
    Bytes expected = {0x76, 0x01, 0x04, 0x00, 0x00};  // id, transform and matrix versions
    for (const double d : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}) {
        expected = Concat({expected, Double(d)});
    }
    // After the matrix come the vector version, the translation, the scale and four int32 flags in
    // the order rotate, reflect, shear, identity. Only the last is set for a default transform.
    expected = Concat({expected,
                       {0x00},
                       Double(0),
                       Double(0),
                       Double(0),
                       Double(1.0),
                       Int32(0),
                       Int32(0),
                       Int32(0),
                       Int32(1)});
    EXPECT_EQ(Save(&identity), expected) << Hex(Save(&identity));
}

TEST(ArchiveTransforms, TransformRoundTrips) {
    // A quarter turn about z, so the matrix is not symmetric and a transposed read would break the
    // comparison. The three flags are rotate, reflect and shear.
    CKAVOTransf t(CKAVOMatrix(CKAVOVector(0, 1, 0), CKAVOVector(-1, 0, 0), CKAVOVector(0, 0, 1)),
                  CKAVOVector(5, 6, 7), 2.0, true, false, false);
    const std::unique_ptr<CKAVOTransf> back = Load<CKAVOTransf>(Save(&t));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == t);
    EXPECT_EQ(back->scaling(), 2.0);
    EXPECT_EQ(back->translation().GetZ(), 7.0);
    EXPECT_TRUE(back->rotate());
    EXPECT_FALSE(back->identity());
    // Saving the loaded object again must give the same bytes, which covers every stored field
    // whatever operator== compares.
    EXPECT_EQ(Save(back.get()), Save(&t));
}

// Each flag is the lowest bit of its int32: 2 reads as cleared, 3 and -1 as set.
TEST(ArchiveTransforms, FlagsReadFromTheLowestBit) {
    CKAVOTransf identity;
    Bytes blob = Save(&identity);
    // The four int32 flags are the last 16 bytes; dropping them lets the test put its own values
    // behind an otherwise valid body.
    blob.resize(blob.size() - 16);
    // 0x7FFFFFFE has many bits set but not the lowest, so identity reads as false although the
    // saved object had it true.
    blob = Concat({blob, Int32(3), Int32(2), Int32(-1), Int32(0x7FFFFFFE)});
    const std::unique_ptr<CKAVOTransf> back = Load<CKAVOTransf>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->rotate());
    EXPECT_FALSE(back->reflect());
    EXPECT_TRUE(back->shear());
    EXPECT_FALSE(back->identity());
}

TEST(ArchiveBoundingBox, CornersRoundTripAndAnEmptyBoxStaysEmpty) {
    // The corners are passed high first; the box orders them, so the blob holds 1, 2, 3 before 4,
    // 5, 6. The position version appears once for both.
    CKAVOBoundingBox box(CKAVOPosition(4, 5, 6), CKAVOPosition(1, 2, 3));
    const Bytes blob = Save(&box);
    EXPECT_EQ(
        blob,
        Concat({{0x76, 0x01, 0x34, 0x00, 0x00}, kOneTwoThree, Double(4), Double(5), Double(6)}));
    const std::unique_ptr<CKAVOBoundingBox> back = Load<CKAVOBoundingBox>(blob);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LowPt().GetX(), 1.0);
    EXPECT_EQ(back->HighPt().GetZ(), 6.0);

    // An empty box has infinite corners, and these must survive as doubles for the loaded box to
    // count as empty too.
    CKAVOBoundingBox empty;
    const std::unique_ptr<CKAVOBoundingBox> emptyBack = Load<CKAVOBoundingBox>(Save(&empty));
    ASSERT_NE(emptyBack, nullptr);
    EXPECT_TRUE(emptyBack->IsEmpty());
    EXPECT_TRUE(std::isinf(emptyBack->LowPt().GetX()));
}

// Cut anywhere, these blobs raise and leave a deletable object (or none) with the caller.
TEST(ArchiveBoundingBox, TruncatedValueBlobsLeakNothing) {
    CKAVOBoundingBox box(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1));
    CKAVOTransf t;
    CKAVOAxis2Placement3D a;
    const Bytes blobs[] = {Save(&box), Save(&t), Save(&a)};
    for (const Bytes& blob : blobs) {
        // Each prefix, from one byte to one short of the whole, goes to all three classes, so a
        // class also meets blobs carrying another class's id. An exception other than out_of_range
        // would fail the test.
        for (std::size_t n = 1; n < blob.size(); ++n) {
            Bytes cut(blob.begin(), blob.begin() + n);
            // Null at the start, so the deletes below are valid even when a load raises before
            // creating its object.
            CKAVOBoundingBox* b = nullptr;
            CKAVOTransf* tp = nullptr;
            CKAVOAxis2Placement3D* ap = nullptr;
            const unsigned size = static_cast<unsigned>(n);
            try {
                CKAVOBoundingBox::loaddata(b, cut.data(), size);
            } catch (const std::out_of_range&) {
            }
            try {
                CKAVOTransf::loaddata(tp, cut.data(), size);
            } catch (const std::out_of_range&) {
            }
            try {
                CKAVOAxis2Placement3D::loaddata(ap, cut.data(), size);
            } catch (const std::out_of_range&) {
            }
            delete b;
            delete tp;
            delete ap;
        }
    }
}

// A read that fails leaves the fields read so far in the object: the placements read their
// members in place, so a point or vector cut short keeps the coordinates before the cut.
TEST(ArchivePlacements, CutShortKeepsTheCoordinatesReadSoFar) {
    CKAVOAxis2Placement3D two(CKAVOPosition(1, 2, 3), CKAVOVector(5, 6, 7), CKAVOVector(8, 9, 10),
                              CKAVOVector(), CKAVOVector(), CKAVOVector());
    Bytes blob = Save(&two);
    // Marker, format, id, version; location (version and 24 bytes); axis version and its x.
    blob.resize(4 + 25 + 1 + 8 + 3);
    CKAVOAxis2Placement3D* twoBack = nullptr;
    EXPECT_THROW(
        CKAVOAxis2Placement3D::loaddata(twoBack, blob.data(), static_cast<unsigned>(blob.size())),
        std::out_of_range);
    // Takes ownership before the ASSERT, which returns from the test when it fails and would
    // otherwise leak the object.
    const std::unique_ptr<CKAVOAxis2Placement3D> ownedTwo(twoBack);
    ASSERT_NE(twoBack, nullptr);
    EXPECT_EQ(twoBack->GetLocalPlacement().GetZ(), 3.0);
    EXPECT_EQ(twoBack->GetAxisDirection().GetX(), 5.0);

    CKAVOAxis1Placement one(CKAVOPosition(1, 2, 3), CKAVOVector(5, 6, 7));
    blob = Save(&one);
    // 23 bytes: the cut falls two bytes into the location's z, so x and y are complete.
    blob.resize(4 + 1 + 8 + 8 + 2);  // the location's x and y
    CKAVOAxis1Placement* oneBack = nullptr;
    EXPECT_THROW(
        CKAVOAxis1Placement::loaddata(oneBack, blob.data(), static_cast<unsigned>(blob.size())),
        std::out_of_range);
    const std::unique_ptr<CKAVOAxis1Placement> ownedOne(oneBack);
    ASSERT_NE(oneBack, nullptr);
    EXPECT_EQ(oneBack->GetLocationPoint().GetX(), 1.0);
    EXPECT_EQ(oneBack->GetLocationPoint().GetY(), 2.0);
}

}  // namespace
