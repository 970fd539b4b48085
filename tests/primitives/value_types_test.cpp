// Points, vectors, unit vectors and scales: construction, tolerant comparison, exact order and the
// free operators, checked against hand-computed values.
#include <gtest/gtest.h>

#include <cstring>

#include "KAVOGeoModelConfig.h"
#include "KAVOPosition.h"
#include "KAVOScale.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "KAVOVectorFunctions.h"
#include "kernel/SPAposition.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each coordinate is compared by EXPECT_DOUBLE_EQ, which allows 4 units in the last place, so
// rounded results such as 0.6 pass, and -0.0 counts as 0. Unit vectors also come through this
// overload.
void ExpectXYZ(const CKAVOVector& v, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(v.GetX(), x);
    EXPECT_DOUBLE_EQ(v.GetY(), y);
    EXPECT_DOUBLE_EQ(v.GetZ(), z);
}

void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(p.GetX(), x);
    EXPECT_DOUBLE_EQ(p.GetY(), y);
    EXPECT_DOUBLE_EQ(p.GetZ(), z);
}

class ValueTypes : public ::testing::Test {
  protected:
    // The absolute tolerance is set through a static call and outlives the test that changed it.
    // Resetting it after each test keeps a tightened value from leaking into the next one, even
    // when a test stops early.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
};

TEST_F(ValueTypes, DefaultsAndConstants) {
    ExpectXYZ(CKAVOPosition(), 0, 0, 0);
    ExpectXYZ(CKAVOVector(), 0, 0, 0);
    ExpectXYZ(CKAVOUnitVector(), 0, 0, 0);
    const CKAVOScale s;
    EXPECT_EQ(s.GetScaleX(), 1.0);
    EXPECT_EQ(s.GetScaleY(), 1.0);
    EXPECT_EQ(s.GetScaleZ(), 1.0);
    ExpectXYZ(CKAVOPosition::OriginPt, 0, 0, 0);
    ExpectXYZ(CKAVOVector::XAxis, 1, 0, 0);
    ExpectXYZ(CKAVOVector::YAxis, 0, 1, 0);
    ExpectXYZ(CKAVOVector::ZAxis, 0, 0, 1);
    ExpectXYZ(CKAVOUnitVector::XAxis, 1, 0, 0);
    ExpectXYZ(CKAVOUnitVector::YAxis, 0, 1, 0);
    ExpectXYZ(CKAVOUnitVector::ZAxis, 0, 0, 1);
}

TEST_F(ValueTypes, ConstructorsAndSetters) {
    double raw[3] = {4, 5, 6};
    ExpectXYZ(CKAVOPosition(raw), 4, 5, 6);
    ExpectXYZ(CKAVOVector(raw), 4, 5, 6);
    CKAVOPosition p;
    p.SetXYZ(1, 2, 3);
    p.SetY(7);
    ExpectXYZ(p, 1, 7, 3);
    p.SetXYZ(raw);
    double out[3] = {};
    p.GetXYZ(out);
    // Comparing bytes is stricter than comparing values: all three doubles must survive the array
    // setter and getter bit for bit.
    EXPECT_EQ(std::memcmp(raw, out, sizeof raw), 0);
    double x = 0, y = 0, z = 0;
    CKAVOVector(8, 9, 10).GetXYZ(x, y, z);
    EXPECT_EQ(x + y + z, 27.0);
    CKAVOScale s(2, 3, 4);
    s.SetScaleXYZ(5, 6, 7);
    s.SetScaleZ(8);
    // SetScaleZ replaces only the 7 set just before, so the product is 5 * 6 * 8 = 240.
    EXPECT_EQ(s.GetScaleX() * s.GetScaleY() * s.GetScaleZ(), 240.0);
    CKAVOScale t;
    t.SetScale(s);
    EXPECT_EQ(t.GetScaleZ(), 8.0);
}

TEST_F(ValueTypes, UnitVectorKeepsItsComponents) {
    // The constructor stores its arguments as given, so the length stays 3. Only the free
    // normalise on the next line turns the same components into length 1.
    EXPECT_DOUBLE_EQ(CKAVOUnitVector(3, 0, 0).len(), 3.0);
    ExpectXYZ(normalise(CKAVOVector(3, 0, 0)), 1, 0, 0);
    CKAVOVector v(0, 3, 4);
    v.Normalise();
    // The length of (0, 3, 4) is 5, which gives 3/5 and 4/5.
    ExpectXYZ(v, 0, 0.6, 0.8);
    CKAVOUnitVector* heap = new CKAVOUnitVector(1, 0, 0);
    heap->FreeMyself();  // the sanitizer build proves it is freed once
}

TEST_F(ValueTypes, TolerantEqualityFollowsTheCurrentTolerance) {
    const CKAVOPosition a(1, 2, 3);
    // The x values differ by 5e-7, which the default tolerance accepts and the 1e-7 set below
    // rejects.
    const CKAVOPosition b(1.0000005, 2, 3);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    CKAVOGeoModelConfig::setabs(1e-7);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    // IsEqual goes by the tolerance passed in, so 1e-6 accepts the pair while the current 1e-7
    // still makes == fail.
    EXPECT_TRUE(a.IsEqual(b, 1e-6));
    const CKAVOVector u(1, 2, 3);
    const CKAVOVector w(1, 2, 3.0000005);
    EXPECT_FALSE(u == w);
    CKAVOGeoModelConfig::reset();
    EXPECT_TRUE(u == w);
    EXPECT_FALSE(u != w);
    // The reverse case: the restored default accepts the 5e-7 gap in z, but the explicit 1e-7 does
    // not.
    EXPECT_FALSE(u.IsEqual(w, 1e-7));
}

struct OrderCase {
    CKAVOPosition a;
    CKAVOPosition b;
    bool less;
};

TEST_F(ValueTypes, ExactLexicographicOrder) {
    const OrderCase cases[] = {
        {{1, 2, 3}, {1, 2, 4}, true},
        {{1, 2, 4}, {1, 2, 3}, false},
        {{1, 2, 3}, {1, 2, 3}, false},
        {{1, 5, 0}, {2, 0, 0}, true},
        {{2, 0, 0}, {1, 5, 0}, false},
        {{1, 1, 9}, {1, 2, 0}, true},
        // Equal within tolerance, still ordered exactly.
        {{1, 2, 3}, {1.0000001, 2, 3}, true},
    };
    for (const OrderCase& c : cases) {
        // The first differing coordinate decides: (1, 5, 0) comes before (2, 0, 0) because 1 < 2,
        // whatever y holds. Identical points give false, as a strict order requires.
        EXPECT_EQ(c.a < c.b, c.less) << c.a.GetX() << "," << c.a.GetY() << "," << c.a.GetZ();
    }
}

TEST_F(ValueTypes, MeasuresAndConversions) {
    EXPECT_DOUBLE_EQ(CKAVOPosition(0, 0, 0).DistToPt(CKAVOPosition(3, 4, 0)), 5.0);
    ExpectXYZ(CKAVOPosition(1, 2, 3).AsVector(), 1, 2, 3);
    EXPECT_DOUBLE_EQ(CKAVOVector(1, 2, 2).len_sq(), 9.0);
    EXPECT_DOUBLE_EQ(CKAVOVector(1, 2, 2).len(), 3.0);
    EXPECT_TRUE(CKAVOVector(0, 1e-7, 0).is_zero(1e-6));
    EXPECT_FALSE(CKAVOVector(0, 1e-5, 0).is_zero(1e-6));
    // Many vectors are orthogonal to (1, 2, 3), so the test pins only the properties that matter:
    // unit length and a zero dot product.
    const CKAVOVector o = CKAVOVector(1, 2, 3).orthogonal();
    EXPECT_NEAR(o.len(), 1.0, 1e-15);
    EXPECT_NEAR(o % CKAVOVector(1, 2, 3), 0.0, 1e-14);
}

TEST_F(ValueTypes, RotateAngleIsMeasuredAboutTheAxis) {
    // Arguments are normalised first, so lengths do not matter.
    EXPECT_NEAR(CKAVOVector(2, 0, 0).GetRotateAngle(CKAVOVector(0, 5, 0), CKAVOVector(0, 0, 3)),
                kPi / 2, 1e-15);
    // Reversing the axis turns the quarter turn from x to y into the long way round, 2 pi - pi/2 =
    // 3 pi/2. The result therefore goes beyond pi instead of being the smaller angle between the
    // vectors.
    EXPECT_NEAR(CKAVOVector(1, 0, 0).GetRotateAngle(CKAVOVector(0, 1, 0), CKAVOVector(0, 0, -1)),
                3 * kPi / 2, 1e-15);
}

TEST_F(ValueTypes, CompoundAssignment) {
    CKAVOVector v(1, 2, 3);
    v += CKAVOVector(1, 1, 1);
    v -= CKAVOVector(0, 0, 2);
    v *= 2;
    v /= 4;
    // Step by step: (2, 3, 4), (2, 3, 2), (4, 6, 4), then (1, 1.5, 1).
    ExpectXYZ(v, 1, 1.5, 1);
    CKAVOPosition p(1, 1, 1);
    p += CKAVOVector(1, 2, 3);
    p -= CKAVOVector(0, 0, 1);
    ExpectXYZ(p, 2, 3, 3);
}

TEST_F(ValueTypes, FreeOperators) {
    const CKAVOPosition a(1, 2, 3);
    const CKAVOPosition b(4, 6, 8);
    const CKAVOVector v(1, 0, -1);
    ExpectXYZ(b - a, 3, 4, 5);
    ExpectXYZ(a - v, 0, 2, 4);
    ExpectXYZ(a + v, 2, 2, 2);
    ExpectXYZ(v + a, 2, 2, 2);
    ExpectXYZ(v + v, 2, 0, -2);
    ExpectXYZ(v - CKAVOVector(1, 1, 1), 0, -1, -2);
    ExpectXYZ(-v, -1, 0, 1);
    const CKAVOUnitVector nu = -CKAVOUnitVector(0, 0, 1);
    ExpectXYZ(nu, 0, 0, -1);
    EXPECT_DOUBLE_EQ(CKAVOVector::XAxis % CKAVOVector::YAxis, 0.0);
    // With a position on either side, % is still the dot product: 1*1 + 2*0 + 3*(-1) = -2.
    EXPECT_DOUBLE_EQ(a % v, -2.0);
    EXPECT_DOUBLE_EQ(v % a, -2.0);
    // Between two vectors * is the cross product, so swapping the operands flips the sign.
    ExpectXYZ(CKAVOVector::XAxis * CKAVOVector::YAxis, 0, 0, 1);
    ExpectXYZ(CKAVOVector::YAxis * CKAVOVector::XAxis, 0, 0, -1);
    ExpectXYZ(2.0 * v, 2, 0, -2);
    ExpectXYZ(v * 3.0, 3, 0, -3);
    ExpectXYZ(a * 2.0, 2, 4, 6);
    ExpectXYZ(v / 2.0, 0.5, 0, -0.5);
}

TEST_F(ValueTypes, DirectionTestsAgreeWithTheKernel) {
    const CKAVOVector x = CKAVOVector::XAxis;
    EXPECT_NE(parallel(x, CKAVOVector(4, 0, 0), 1e-10), 0);
    // parallel demands the same direction. The opposed pair is left to antiparallel and
    // biparallel, and a nonzero result means yes.
    EXPECT_EQ(parallel(x, CKAVOVector(-4, 0, 0), 1e-10), 0);
    EXPECT_NE(antiparallel(x, CKAVOVector(-4, 0, 0), 1e-10), 0);
    EXPECT_NE(biparallel(x, CKAVOVector(-4, 0, 0), 1e-10), 0);
    EXPECT_NE(perpendicular(x, CKAVOVector::ZAxis, 1e-10), 0);
    EXPECT_EQ(perpendicular(x, CKAVOVector(1, 1, 0), 1e-10), 0);
    // A zero vector has no direction, so it is parallel to nothing, even with a tolerance as wide
    // as 1.0.
    EXPECT_EQ(parallel(CKAVOVector(), x, 1.0), 0);
}

TEST_F(ValueTypes, LayoutMatchesTheKernel) {
    const CKAVOPosition p(1.5, -2.5, 3.25);
    SPAposition k;
    // The raw copy below is valid only if both types have the same size, so a mismatch stops the
    // build. The three distinct values then show that the coordinates also lie in the same order.
    static_assert(sizeof k == sizeof p, "layout");
    std::memcpy(static_cast<void*>(&k), &p, sizeof p);
    EXPECT_EQ(k.x(), 1.5);
    EXPECT_EQ(k.y(), -2.5);
    EXPECT_EQ(k.z(), 3.25);
    const CKAVOUnitVector u(0.6, 0.8, 0);
    SPAunit_vector ku;
    std::memcpy(static_cast<void*>(&ku), &u, sizeof u);
    EXPECT_EQ(ku.y(), 0.8);
}

}  // namespace
