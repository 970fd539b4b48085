// The kernel's vector functions and the rules it fixes (inclusive tolerances, angular direction
// tests, zero-vector results).
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/SPAposition.h"
#include "kernel/engine.h"
#include "kernel/tolerance.h"

namespace {

// Pins the numeric rules of the vector functions with hand-worked inputs: values on the limit,
// zero vectors and very large or small magnitudes. The direction functions run over a table of
// named rows, the rest are single cases. Only the test of default tolerances changes shared state,
// the global SPAresabs, and it puts the old value back before it ends.
constexpr double kPi = 3.14159265358979323846;

TEST(KernelVector, NormaliseGivesUnitLengthAndZeroForZero) {
    const SPAunit_vector u = normalise(SPAvector(3, 0, 4));
    EXPECT_DOUBLE_EQ(u.x(), 0.6);
    EXPECT_DOUBLE_EQ(u.z(), 0.8);
    const SPAunit_vector z = normalise(SPAvector(0, 0, 0));
    EXPECT_EQ(z.x(), 0.0);
    EXPECT_EQ(z.y(), 0.0);
    EXPECT_EQ(z.z(), 0.0);
    // Extreme magnitudes neither overflow nor underflow.
    EXPECT_NEAR(normalise(SPAvector(1e-200, 0, 1e-200)).len(), 1.0, 1e-15);
    // Squaring 1e200 overflows, and squaring the 1e-200 above gives 0, so a plain root of summed
    // squares would fail both checks.
    EXPECT_NEAR(normalise(SPAvector(1e200, 1e200, 0)).len(), 1.0, 1e-15);
    EXPECT_NEAR(SPAvector(3e200, 4e200, 0).len(), 5e200, 1e186);
}

TEST(KernelVector, SameFunctionsAreInclusive) {
    EXPECT_TRUE(same_point(SPAposition(1, 2, 3), SPAposition(1, 2, 3), 0.0));
    // 0.5 is exact in binary, so distance and tolerance are equal here and the limit itself counts
    // as the same point.
    EXPECT_TRUE(same_point(SPAposition(0, 0, 0), SPAposition(0.5, 0, 0), 0.5));
    EXPECT_FALSE(same_point(SPAposition(0, 0, 0), SPAposition(0.5000001, 0, 0), 0.5));
    EXPECT_TRUE(same_vector(SPAvector(1, 0, 0), SPAvector(1, 1e-7, 0), 1e-6));
    EXPECT_FALSE(same_vector(SPAvector(1, 0, 0), SPAvector(1, 1e-5, 0), 1e-6));
    EXPECT_TRUE(SPAvector(0, 0, 0).is_zero(0.0));
    EXPECT_TRUE(SPAvector(0, 1e-7, 0).is_zero(1e-7));
    EXPECT_FALSE(SPAvector(0, 2e-7, 0).is_zero(1e-7));
}

TEST(KernelVector, DefaultTolerancesReadTheGlobalsAtCallTime) {
    // Later tests read the same global, so its value is saved for the restore at the end; a failed
    // check in between does not leave the test early. Points 5e-7 apart are the same by default
    // and differ once the limit is 1e-7.
    const double saved = SPAresabs;
    EXPECT_TRUE(same_point(SPAposition(0, 0, 0), SPAposition(5e-7, 0, 0)));
    *SPAresabs.address() = 1e-7;
    EXPECT_FALSE(same_point(SPAposition(0, 0, 0), SPAposition(5e-7, 0, 0)));
    *SPAresabs.address() = saved;
}

// The ints are the expected answers, 0 meaning no. In the table bi is set exactly where par or
// anti is.
struct DirectionCase {
    const char* name;
    SPAvector a;
    SPAvector b;
    double tol;
    int par;
    int anti;
    int bi;
    int perp;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// DirectionCase. Failure messages then show the name and not raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << c.name;
}

class KernelDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(KernelDirection, Classifies) {
    const DirectionCase& c = GetParam();
    EXPECT_EQ(parallel(c.a, c.b, c.tol) != 0, c.par != 0);
    EXPECT_EQ(antiparallel(c.a, c.b, c.tol) != 0, c.anti != 0);
    EXPECT_EQ(biparallel(c.a, c.b, c.tol) != 0, c.bi != 0);
    EXPECT_EQ(perpendicular(c.a, c.b, c.tol) != 0, c.perp != 0);
}

// (1e5, 1, 0) lies about 1e-5 radians off the x axis, so it fails a tolerance of 1e-6 and passes
// 1e-4. A zero vector has no direction and fails all four functions, even with a tolerance of 1.0.
INSTANTIATE_TEST_SUITE_P(
    Table, KernelDirection,
    ::testing::Values(DirectionCase{"same", {1, 0, 0}, {5, 0, 0}, 1e-10, 1, 0, 1, 0},
                      DirectionCase{"opposite", {1, 0, 0}, {-2, 0, 0}, 1e-10, 0, 1, 1, 0},
                      DirectionCase{"square", {1, 0, 0}, {0, 3, 0}, 1e-10, 0, 0, 0, 1},
                      DirectionCase{"zero_first", {0, 0, 0}, {1, 0, 0}, 1e-10, 0, 0, 0, 0},
                      DirectionCase{"zero_second", {1, 0, 0}, {0, 0, 0}, 1.0, 0, 0, 0, 0},
                      // Scale-free: the angle decides, not the lengths.
                      DirectionCase{"long_off", {1e5, 0, 0}, {1e5, 1, 0}, 1e-6, 0, 0, 0, 0},
                      DirectionCase{"long_within", {1e5, 0, 0}, {1e5, 1, 0}, 1e-4, 1, 0, 1, 0},
                      DirectionCase{"short_off", {5, 0, 0}, {5, 1, 0}, 1e-6, 0, 0, 0, 0},
                      DirectionCase{"tiny_angle", {1, 1e-12, 0}, {1, 0, 0}, 1e-10, 1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<DirectionCase>& p) { return p.param.name; });

TEST(KernelVector, OrthogonalIsUnitAndPerpendicular) {
    const SPAvector cases[] = {{1, 0, 0}, {0, 0, 7}, {1, 2, 3}, {-4, 0.5, 0.5}};
    for (const SPAvector& v : cases) {
        const SPAunit_vector o = v.orthogonal();
        EXPECT_NEAR(o.len(), 1.0, 1e-15);
        // The dot product grows with the length of v, hence a wider tolerance than for the unit
        // length.
        EXPECT_NEAR(o % v, 0.0, 1e-14);
    }
    EXPECT_EQ(SPAvector(0, 0, 0).orthogonal().len(), 0.0);
}

// Results are not signed but run on past pi: from y back to x is 3 pi / 2, not -pi / 2.
TEST(KernelVector, AngleBetweenIsCounterClockwiseAboutTheAxis) {
    const SPAvector z(0, 0, 1);
    EXPECT_NEAR(angle_between(SPAvector(1, 0, 0), SPAvector(0, 1, 0), z), kPi / 2, 1e-15);
    EXPECT_NEAR(angle_between(SPAvector(0, 1, 0), SPAvector(1, 0, 0), z), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(angle_between(SPAvector(1, 0, 0), SPAvector(-1, 0, 0), z), kPi, 1e-15);
    EXPECT_EQ(angle_between(SPAvector(1, 0, 0), SPAvector(1, 0, 0), z), 0.0);
    // About -z the sense flips.
    EXPECT_NEAR(angle_between(SPAvector(1, 0, 0), SPAvector(0, 1, 0), SPAvector(0, 0, -1)),
                3 * kPi / 2, 1e-15);
    // Components along the axis are ignored; a vector along the axis gives 0.
    EXPECT_NEAR(angle_between(SPAvector(1, 0, 5), SPAvector(0, 1, -3), z), kPi / 2, 1e-15);
    EXPECT_EQ(angle_between(SPAvector(0, 0, 1), SPAvector(0, 1, 0), z), 0.0);
}

TEST(KernelVector, CrossAndDot) {
    const SPAvector c = SPAvector(1, 0, 0) * SPAvector(0, 1, 0);
    EXPECT_EQ(c.z(), 1.0);
    // Between vectors, * is the cross product and % the dot product: 4 + 10 + 18 = 32.
    EXPECT_EQ(SPAvector(1, 2, 3) % SPAvector(4, 5, 6), 32.0);
    const SPAposition p = SPAposition(1, 1, 1) + SPAvector(1, 2, 3);
    EXPECT_EQ(p.z(), 4.0);
}

TEST(KernelEngine, IsOcct76) {
    // Searching backwards from position 0 can match only at the front, so this accepts any patch
    // level of 7.6.
    EXPECT_EQ(std::string(kernel_engine_version()).rfind("7.6", 0), 0u);
}

}  // namespace
