// The value-object factory: one instance, new objects with the values given, the unit-vector
// forms not normalised, the six-argument placement ignoring its last three vectors.
#include <gtest/gtest.h>

#include <memory>

#include "KAVOPrimitiveObjFac.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Calls each creating method of the factory and reads back what the new object holds. The factory
// is a single shared instance, but the objects it returns belong to the caller, so the tests put
// them straight into unique_ptr. The comparing helpers take a point or vector by pointer or by
// reference, and the reference forms hand over to the pointer form, so there is one place that
// checks for null and compares the coordinates.
template <class T>
void ExpectXYZ(const T* p, double x, double y, double z) {
    // The assertion leaves only this helper, not the calling test, but that is enough to keep a
    // null pointer from being read below.
    ASSERT_NE(p, nullptr);
    // The comparison is exact because the coordinates are stored as given and not computed.
    EXPECT_EQ(p->GetX(), x);
    EXPECT_EQ(p->GetY(), y);
    EXPECT_EQ(p->GetZ(), z);
}

// A const reference also accepts the temporary of a getter that returns by value, and keeps it
// alive until the comparison is done.
void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z) {
    ExpectXYZ(&p, x, y, z);
}

void ExpectXYZ(const CKAVOVector& v, double x, double y, double z) {
    ExpectXYZ(&v, x, y, z);
}

}  // namespace

TEST(PrimitiveObjFac, OneInstance) {
    EXPECT_EQ(&CKAVOPrimitiveObjFac::GetInstance(), CKAVOPrimitiveObjFac::GetInstancePtr());
    EXPECT_EQ(CKAVOPrimitiveObjFac::GetInstancePtr(), CKAVOPrimitiveObjFac::GetInstancePtr());
}

TEST(PrimitiveObjFac, PointsAndVectorsFromEveryOverload) {
    CKAVOPrimitiveObjFac& fac = CKAVOPrimitiveObjFac::GetInstance();
    double xyz[3] = {1.5, -2.0, 7.0};
    // The temporary unique_ptr lives until the end of the statement, so the object is still there
    // while it is compared and is deleted right after.
    ExpectXYZ(std::unique_ptr<CKAVOPosition>(fac.OnCreatePosition()).get(), 0, 0, 0);
    ExpectXYZ(std::unique_ptr<CKAVOPosition>(fac.OnCreatePosition(1, 2, 3)).get(), 1, 2, 3);
    ExpectXYZ(std::unique_ptr<CKAVOPosition>(fac.OnCreatePosition(xyz)).get(), 1.5, -2, 7);
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateVector()).get(), 0, 0, 0);
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateVector(4, 5, 6)).get(), 4, 5, 6);
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateVector(xyz)).get(), 1.5, -2, 7);
    // Without arguments even the unit-vector form gives (0, 0, 0), which has no direction, so a
    // caller must set one before using it as such.
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateUnitVector()).get(), 0, 0, 0);
    // The vector (3, 0, 4) has length 5. Normalising it would give (0.6, 0, 0.8).
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateUnitVector(3, 0, 4)).get(), 3, 0, 4);
    ExpectXYZ(std::unique_ptr<CKAVOVector>(fac.OnCreateUnitVector(xyz)).get(), 1.5, -2, 7);

    // A null array is refused instead of read.
    EXPECT_EQ(fac.OnCreatePosition(nullptr), nullptr);
    EXPECT_EQ(fac.OnCreateVector(nullptr), nullptr);
    EXPECT_EQ(fac.OnCreateUnitVector(nullptr), nullptr);

    // Both objects are held at the same time. If the first were deleted before the second is made,
    // its address could be used again and the comparison would mean nothing.
    std::unique_ptr<CKAVOPosition> a(fac.OnCreatePosition());
    std::unique_ptr<CKAVOPosition> b(fac.OnCreatePosition());
    EXPECT_NE(a.get(), b.get());
}

TEST(PrimitiveObjFac, Placements) {
    CKAVOPrimitiveObjFac& fac = CKAVOPrimitiveObjFac::GetInstance();
    const std::unique_ptr<CKAVOAxis1Placement> zero1(fac.OnCreateAxis1Placement());
    ExpectXYZ(zero1->GetLocationPoint(), 0, 0, 0);
    // The default axis is the zero vector and not +z, so a default placement has no usable
    // direction yet.
    ExpectXYZ(zero1->GetAxisDirection(), 0, 0, 0);
    const std::unique_ptr<CKAVOAxis1Placement> a1(
        fac.OnCreateAxis1Placement(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 2)));
    ExpectXYZ(a1->GetLocationPoint(), 1, 2, 3);
    // The axis keeps its length of 2, so placements do not normalise either.
    ExpectXYZ(a1->GetAxisDirection(), 0, 0, 2);

    const std::unique_ptr<CKAVOAxis2Placement3D> zero2(fac.OnCreateAxis2Placement3D());
    ExpectXYZ(zero2->GetLocalPlacement(), 0, 0, 0);
    ExpectXYZ(zero2->GetAxisDirection(), 0, 0, 0);
    ExpectXYZ(zero2->GetRefDirection(), 0, 0, 0);
    // The three ignored vectors have values of their own, 7, 8 and 9, so one of them landing in
    // the axis or the reference direction would show.
    const std::unique_ptr<CKAVOAxis2Placement3D> a2(fac.OnCreateAxis2Placement3D(
        CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 1), CKAVOVector(1, 0, 0), CKAVOVector(7, 7, 7),
        CKAVOVector(8, 8, 8), CKAVOVector(9, 9, 9)));
    ExpectXYZ(a2->GetLocalPlacement(), 1, 2, 3);
    ExpectXYZ(a2->GetAxisDirection(), 0, 0, 1);
    ExpectXYZ(a2->GetRefDirection(), 1, 0, 0);
}

TEST(PrimitiveObjFac, BoxesSpanTheCorners) {
    CKAVOPrimitiveObjFac& fac = CKAVOPrimitiveObjFac::GetInstance();
    const std::unique_ptr<CKAVOBoundingBox> box(
        fac.OnCreateBoundingBox(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 2, 3)));
    // The high corner is read only once the box is known to hold something.
    ASSERT_FALSE(box->IsEmpty());
    const CKAVOPosition boxHigh = box->HighPt();
    ExpectXYZ(&boxHigh, 1, 2, 3);
    double low[3] = {-1, -1, -1};
    double high[3] = {2, 0, 5};
    const std::unique_ptr<CKAVOBoundingBox> fromArrays(fac.OnCreateBoundingBox(low, high));
    const CKAVOPosition lo = fromArrays->LowPt();
    const CKAVOPosition hi = fromArrays->HighPt();
    ExpectXYZ(&lo, -1, -1, -1);
    ExpectXYZ(&hi, 2, 0, 5);
    // A null corner gives an empty box, not a null pointer as in the point and vector forms, so
    // callers have to ask IsEmpty here.
    const std::unique_ptr<CKAVOBoundingBox> fromNull(fac.OnCreateBoundingBox(nullptr, high));
    ASSERT_NE(fromNull, nullptr);
    EXPECT_TRUE(fromNull->IsEmpty());
}
