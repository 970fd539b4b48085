// The kernel's matrix and transform: right-hand rotations on row vectors, products applied left
// first, inverses, the flag rules of computed transforms, and the frame builders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/SPAmatrix.h"
#include "kernel/SPAtransf.h"
#include "kernel/tolerance.h"

namespace {

// Builds matrices and transforms from known numbers, sends points, vectors and unit vectors
// through them and compares the outcome component by component. The ExpectNear overloads carry
// most comparisons; with a tolerance of 0.0 they demand equal values. Parameterised suites run one
// check over a table of named rows, while single tests cover products, inverses and degenerate
// input. The tests share no mutable state, so they can run in any order.
constexpr double kPi = 3.14159265358979323846;

// The default tolerance suits values near 1; larger coordinates need a wider one passed in. A
// failed check does not stop the test, so one call can report all three components.
void ExpectNear(const SPAvector& a, const SPAvector& b, double tol = 1e-14) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

// Subtracting the same position from both points turns them into vectors for the overload above.
void ExpectNear(const SPAposition& a, const SPAposition& b, double tol = 1e-14) {
    ExpectNear(a - SPAposition(), b - SPAposition(), tol);
}

void ExpectNear(const SPAmatrix& a, const SPAmatrix& b, double tol = 1e-14) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(a.element(r, c), b.element(r, c), tol) << "element " << r << c;
        }
    }
}

TEST(KernelMatrix, LayoutIsNineDoublesRowByRow) {
    static_assert(sizeof(SPAmatrix) == 9 * sizeof(double), "matrix layout");
    const SPAmatrix m(SPAvector(1, 2, 3), SPAvector(4, 5, 6), SPAvector(7, 8, 9));
    // Reads the object as a plain array: element (r, c) sits at index 3r + c, so (1, 2) is raw[5],
    // which holds 6. Adding or reordering members would break such reads.
    const double* raw = reinterpret_cast<const double*>(&m);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(raw[i], i + 1.0);
    }
    EXPECT_EQ(m.element(1, 2), 6.0);
    ExpectNear(m.column(0), SPAvector(1, 4, 7));
    ExpectNear(m.transpose().row(0), SPAvector(1, 4, 7));
    // A default matrix is the identity, which later tests use as their expected value.
    ExpectNear(SPAmatrix(), scaling(1.0), 0.0);
}

TEST(KernelMatrix, InverseDeterminantAndSingular) {
    const SPAmatrix m(SPAvector(2, 0, 1), SPAvector(1, 3, 0), SPAvector(0, 1, 4));
    EXPECT_DOUBLE_EQ(m.determinant(), 2 * 12 - 0 + 1 * 1);  // 25
    // Checked from both sides, since matrix products do not commute.
    ExpectNear(m * m.inverse(), SPAmatrix());
    ExpectNear(m.inverse() * m, SPAmatrix());
    // Known inverse entry: (0, 0) is the cofactor 3*4 - 0*1 over 25.
    EXPECT_NEAR(m.inverse().element(0, 0), 12.0 / 25.0, 1e-15);

    // The second row is twice the first. The inverse of such a matrix is the zero matrix and not
    // an error, so a caller who needs to know must look at the determinant.
    const SPAmatrix singular(SPAvector(1, 2, 3), SPAvector(2, 4, 6), SPAvector(0, 0, 1));
    EXPECT_EQ(singular.determinant(), 0.0);
    ExpectNear(singular.inverse(), 0.0 * SPAmatrix(), 0.0);
}

TEST(KernelMatrix, ProductsAndVectorTimesMatrix) {
    const SPAmatrix a = rotation(kPi / 2, SPAvector(0, 0, 1));
    const SPAmatrix b = scaling(2, 3, 4);
    // Row vector: a first, then b.
    ExpectNear(SPAvector(1, 0, 0) * (a * b), SPAvector(0, 3, 0));
    // Here x is doubled first and then turned onto y. In the line above it is turned onto y first
    // and so picks up the factor 3.
    ExpectNear(SPAvector(1, 0, 0) * (b * a), SPAvector(0, 2, 0));
    SPAmatrix c = a;
    // The compound form multiplies on the right, which appends b after a.
    c *= b;
    ExpectNear(c, a * b);
    c *= 0.5;
    ExpectNear(c, 0.5 * (a * b));
    ExpectNear(SPAposition(1, 1, 1) * b, SPAposition(2, 3, 4));
    // Times a transform: its linear part (scaling included), translation dropped.
    SPAmatrix d;
    d *= SPAtransf::from_linear(scaling(2.0), SPAvector(5, 5, 5));
    ExpectNear(d, scaling(2.0));
}

TEST(KernelMatrix, SameMatrixIsInclusive) {
    SPAmatrix m;
    // One element differs by 0.5, a value a double holds exactly, so the limit itself can be
    // tested.
    m.set_element(2, 1, 0.5);
    EXPECT_TRUE(same_matrix(m, SPAmatrix(), 0.5));
    EXPECT_FALSE(same_matrix(m, SPAmatrix(), 0.4999));
    EXPECT_TRUE(same_matrix(m, m, 0.0));
}

TEST(KernelMatrix, ScalingRotationReflection) {
    // Six arguments give a symmetric matrix: the three diagonal entries, then (0, 1), (0, 2) and
    // (1, 2).
    const SPAmatrix s6 = scaling(1, 2, 3, 4, 5, 6);
    ExpectNear(s6.row(0), SPAvector(1, 4, 5), 0.0);
    ExpectNear(s6.row(1), SPAvector(4, 2, 6), 0.0);
    ExpectNear(s6.row(2), SPAvector(5, 6, 3), 0.0);
    ExpectNear(scaling(SPAvector(2, 3, 4)), scaling(2, 3, 4), 0.0);
    // Rows are the images of the axes; a non-unit axis is normalised; a zero axis is identity.
    const SPAmatrix r = rotation(kPi / 2, SPAvector(0, 0, 7));
    ExpectNear(r.row(0), SPAvector(0, 1, 0));
    ExpectNear(r.row(1), SPAvector(-1, 0, 0));
    ExpectNear(r.row(2), SPAvector(0, 0, 1));
    ExpectNear(rotation(1.0, SPAvector()), SPAmatrix(), 0.0);
    // With the normal scaled to n = (1, 1, 0) / sqrt(2), the identity minus twice n times n leaves
    // 1 - 2 * 0.5 = 0 in the first two diagonal places and -1 beside them.
    const SPAmatrix m = reflection(SPAvector(1, 1, 0));
    ExpectNear(m.row(0), SPAvector(0, -1, 0));
    ExpectNear(m.row(1), SPAvector(-1, 0, 0));
    ExpectNear(m.row(2), SPAvector(0, 0, 1));
    EXPECT_NEAR(m.determinant(), -1.0, 1e-15);
    ExpectNear(reflection(SPAvector()), SPAmatrix(), 0.0);
}

// One row: turning in by angle, in radians, about axis must give out. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct RotationCase {
    const char* name;
    double angle;
    SPAvector axis;
    SPAvector in;
    SPAvector out;
};

class KernelRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(KernelRotation, TurnsKnownVectorsByTheRightHandRule) {
    const RotationCase& c = GetParam();
    const SPAtransf t = rotate_transf(c.angle, c.axis);
    ExpectNear(c.in * t, c.out);
    // The product binds before the sum, so this adds an already mapped vector to the origin.
    ExpectNear(SPAposition(0, 0, 0) + c.in * t, SPAposition(0, 0, 0) + c.out);
    ExpectNear(c.in * rotation(c.angle, c.axis), c.out);
    EXPECT_NEAR(t.scaling(), 1.0, 1e-15);
    EXPECT_FALSE(t.shear());
    EXPECT_FALSE(t.reflect());
}

// Positive quarter turns take x to y, y to z and z to x. A third of a turn about (1, 1, 1) cycles
// the axes, so x lands on y. The length of the axis has no effect on the result, and a vector
// lying on the axis stays put.
INSTANTIATE_TEST_SUITE_P(
    Table, KernelRotation,
    ::testing::Values(RotationCase{"minus_quarter_z", -kPi / 2, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
                      RotationCase{"quarter_z", kPi / 2, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                      RotationCase{"quarter_x", kPi / 2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                      RotationCase{"quarter_y", kPi / 2, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                      RotationCase{"half_z", kPi, {0, 0, 1}, {1, 2, 3}, {-1, -2, 3}},
                      RotationCase{"third_diagonal", 2 * kPi / 3, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      RotationCase{"long_axis", kPi / 2, {0, 0, 5}, {2, 0, 0}, {0, 2, 0}},
                      RotationCase{"along_axis", 1.234, {0, 0, 1}, {0, 0, 3}, {0, 0, 3}}),
    [](const ::testing::TestParamInfo<RotationCase>& p) { return p.param.name; });

struct FlagCase {
    const char* name;
    SPAtransf t;
    double scaling;
    bool rotate;
    bool reflect;
    bool shear;
    bool identity;
};

class KernelTransfFlags : public ::testing::TestWithParam<FlagCase> {};

// Any non-zero value from a flag accessor counts as set, so each is reduced to true or false
// before comparing.
TEST_P(KernelTransfFlags, BuildersSetTheFlagsTheyShould) {
    const FlagCase& c = GetParam();
    EXPECT_NEAR(c.t.scaling(), c.scaling, 1e-15);
    EXPECT_EQ(c.t.rotate() != 0, c.rotate);
    EXPECT_EQ(c.t.reflect() != 0, c.reflect);
    EXPECT_EQ(c.t.shear() != 0, c.shear);
    EXPECT_EQ(c.t.identity() != 0, c.identity);
}

// Equal magnitudes on the three axes give that magnitude as scaling and no shear, so (2, 2, 2) has
// 2; (1, 2, 3) is sheared and has sqrt(1 + 4 + 9). A negative sign shows in the reflect flag and
// not in the scaling. Rotate is set when rows leave their axis lines, which is why the diagonal
// mirror sets rotate and reflect but the x mirror only reflect. A zero scale is neither shear nor
// identity.
INSTANTIATE_TEST_SUITE_P(
    Table, KernelTransfFlags,
    ::testing::Values(
        FlagCase{"default", SPAtransf(), 1, false, false, false, true},
        FlagCase{"translate", translate_transf(SPAvector(1, 2, 3)), 1, false, false, false, false},
        FlagCase{"translate_zero", translate_transf(SPAvector()), 1, false, false, false, true},
        FlagCase{"rotate", rotate_transf(0.3, SPAvector(1, 2, 3)), 1, true, false, false, false},
        FlagCase{"rotate_zero_angle", rotate_transf(0.0, SPAvector(0, 0, 1)), 1, false, false,
                 false, true},
        FlagCase{"reflect_x", reflect_transf(SPAvector(1, 0, 0)), 1, false, true, false, false},
        FlagCase{"reflect_diagonal", reflect_transf(SPAvector(1, 1, 0)), 1, true, true, false,
                 false},
        FlagCase{"scale_2", scale_transf(2.0), 2, false, false, false, false},
        FlagCase{"scale_minus_1", scale_transf(-1.0), 1, false, true, false, false},
        FlagCase{"scale_123", scale_transf(1, 2, 3), std::sqrt(14.0), false, false, true, false},
        FlagCase{"scale_222", scale_transf(2, 2, 2), 2, false, false, false, false},
        FlagCase{"scale_mirror_xy", scale_transf(-3, 3, 3), 3, false, true, false, false},
        FlagCase{"scale_0", scale_transf(0.0), 0, false, false, false, false}),
    [](const ::testing::TestParamInfo<FlagCase>& p) { return p.param.name; });

TEST(KernelTransf, LayoutAndFlagWord) {
    static_assert(sizeof(SPAtransf) == 9 * 8 + 3 * 8 + 8 + 8, "transform layout");
    SPAtransf t;
    EXPECT_EQ(t.flags(), SPAtransf::kIdentity);
    // The raw constructor keeps the flags as given; set_flag keeps the other bits.
    SPAtransf raw(SPAmatrix(), SPAvector(10, 0, 0), 1.0, TRUE, FALSE, TRUE, FALSE);
    // The last four arguments are rotate, reflect, shear and identity. Nothing is derived from the
    // matrix: it is the identity, yet rotate and shear read as set.
    EXPECT_EQ(raw.flags(), SPAtransf::kRotate | SPAtransf::kShear);
    raw.set_flag(0x100u, true);
    raw.set_flag(SPAtransf::kRotate, false);
    EXPECT_EQ(raw.flags(), 0x100u | SPAtransf::kShear);
    // A flag never short-cuts the map: an identity-flagged translation still translates.
    const SPAtransf flagged(SPAmatrix(), SPAvector(10, 0, 0), 1.0, FALSE, FALSE, FALSE, TRUE);
    ExpectNear(SPAposition(1, 1, 1) * flagged, SPAposition(11, 1, 1));
}

TEST(KernelTransf, ProductAppliesTheLeftOperandFirst) {
    const SPAtransf move = translate_transf(SPAvector(1, 0, 0));
    const SPAtransf turn = rotate_transf(kPi / 2, SPAvector(0, 0, 1));
    // The origin moves to (1, 0, 0) and is then turned to (0, 1, 0). Turned first, it stays put
    // and ends at (1, 0, 0).
    ExpectNear(SPAposition(0, 0, 0) * (move * turn), SPAposition(0, 1, 0));
    ExpectNear(SPAposition(0, 0, 0) * (turn * move), SPAposition(1, 0, 0));
    SPAtransf t = move;
    t *= turn;
    EXPECT_TRUE(t == move * turn);
    // Point, vector and unit vector: only points translate; unit vectors come back unit.
    const SPAtransf big = scale_transf(3.0) * move;
    // The point is scaled to 3 and then moved to 4; the vector stops at 3.
    ExpectNear(SPAposition(1, 0, 0) * big, SPAposition(4, 0, 0));
    ExpectNear(SPAvector(1, 0, 0) * big, SPAvector(3, 0, 0));
    ExpectNear(SPAunit_vector(2, 0, 0) * big, SPAvector(1, 0, 0));
    SPAposition p(1, 0, 0);
    p *= big;
    ExpectNear(p, SPAposition(4, 0, 0));
    SPAvector v(0, 1, 0);
    v *= turn;
    ExpectNear(v, SPAvector(-1, 0, 0));
    // A zero unit vector can exist and must come through the map as zero, without a division by
    // its length turning it into NaN.
    SPAunit_vector u(0, 0, 0);
    u *= turn;
    EXPECT_EQ(u.len(), 0.0);
}

TEST(KernelTransf, ComposeThenInvertGivesIdentity) {
    const SPAtransf cases[] = {
        rotate_transf(0.7, SPAvector(1, -2, 0.5)) * translate_transf(SPAvector(10, -3, 4)),
        reflect_transf(SPAvector(0, 1, 1)) * scale_transf(2.5),
        scale_transf(1, 2, 3) * rotate_transf(1.1, SPAvector(0, 0, 1)) *
            translate_transf(SPAvector(1e4, 2e4, -5e3)),
        coordinate_transf(SPAposition(5, 6, 7), SPAunit_vector(0, 1, 0), SPAunit_vector(0, 0, 1)),
        scale_transf(-0.25),
    };
    const SPAposition probe(3.5, -2.25, 7.0);
    for (const SPAtransf& t : cases) {
        // Flags of a product follow from its values: shear cancels and identity becomes set,
        // although neither factor is the identity.
        const SPAtransf there_and_back = t * t.inverse();
        EXPECT_TRUE(there_and_back == SPAtransf());
        EXPECT_TRUE(there_and_back.identity());
        EXPECT_FALSE(there_and_back.shear());
        EXPECT_TRUE(t.inverse() * t == SPAtransf());
        // The tolerance is wider than the default because one case moves the point by up to 2e4,
        // and undoing that costs trailing digits.
        ExpectNear(probe * t * t.inverse(), probe, 1e-9);
        EXPECT_TRUE(t.inverse().inverse() == t);
    }
}

TEST(KernelTransf, SingularInverseMapsToTheOrigin) {
    // Scaling by 0 sends all points to (1, 2, 3), so no true inverse exists. The substitute maps
    // to the origin, drops the translation and keeps a finite scaling where 1 / 0 would give
    // infinity.
    const SPAtransf flat = scale_transf(0.0) * translate_transf(SPAvector(1, 2, 3));
    const SPAtransf inv = flat.inverse();
    const SPAposition p = SPAposition(4, 5, 6) * inv;
    ExpectNear(p, SPAposition(0, 0, 0), 0.0);
    EXPECT_TRUE(std::isfinite(inv.scaling()));
    const SPAmatrix nan_rows(SPAvector(std::nan(""), 0, 0), SPAvector(), SPAvector());
    // A NaN in the rows does not reach the mapped points: the transform is marked as shear and
    // sends them to the origin.
    const SPAtransf bad = SPAtransf::from_linear(nan_rows, SPAvector());
    EXPECT_TRUE(bad.shear());
    ExpectNear(SPAposition(1, 1, 1) * bad, SPAposition(0, 0, 0), 0.0);
}

// The two parts have separate limits. A translation off by 5e-7 is equal and by 5e-6 is not; a
// turn of 1e-11 is equal and of 1e-9 is not. An error in the linear part grows with distance from
// the origin.
TEST(KernelTransf, EqualityIsTolerant) {
    const SPAtransf a = translate_transf(SPAvector(1, 2, 3));
    EXPECT_TRUE(a == translate_transf(SPAvector(1 + 5e-7, 2, 3)));
    EXPECT_TRUE(a != translate_transf(SPAvector(1 + 5e-6, 2, 3)));
    EXPECT_TRUE(rotate_transf(1e-11, SPAvector(0, 0, 1)) == SPAtransf());
    EXPECT_TRUE(rotate_transf(1e-9, SPAvector(0, 0, 1)) != SPAtransf());
    // Flags play no part.
    const SPAtransf flagged(SPAmatrix(), SPAvector(), 1.0, TRUE, TRUE, TRUE, FALSE);
    EXPECT_TRUE(flagged == SPAtransf());
}

TEST(KernelTransf, ShearCancelsInAProduct) {
    const SPAtransf s = scale_transf(1, 2, 3);
    EXPECT_TRUE(s.shear());
    // The affine part is the scale matrix divided by the scaling, as the 4 by 4 export expects.
    EXPECT_NEAR(s.affine().element(1, 1), 2.0 / std::sqrt(14.0), 1e-15);
    // The product's diagonal is 1, 2 * 0.5 and 3 / 3, so shear has to be judged on the product and
    // not carried over from the factors.
    const SPAtransf back = s * scale_transf(1, 0.5, 1.0 / 3.0);
    EXPECT_FALSE(back.shear());
    EXPECT_TRUE(back.identity());
    ExpectNear(SPAposition(1, 1, 1) * s, SPAposition(1, 2, 3));
}

TEST(KernelTransf, CoordinateTransfPlacesTheLocalFrame) {
    const SPAtransf t =
        coordinate_transf(SPAposition(1, 2, 3), SPAunit_vector(2, 0, 0), SPAunit_vector(1, 1, 0));
    // The second direction need not be perpendicular to the first: (1, 1, 0) loses its part along
    // x and becomes (0, 1, 0), while z is x cross y.
    ExpectNear(SPAposition(0, 0, 0) * t, SPAposition(1, 2, 3));
    ExpectNear(SPAposition(1, 0, 0) * t, SPAposition(2, 2, 3));
    ExpectNear(SPAposition(0, 1, 0) * t, SPAposition(1, 3, 3));
    ExpectNear(SPAposition(0, 0, 1) * t, SPAposition(1, 2, 4));
    // A frame looking down: x (-1, 0, 0), y (0, 1, 0) gives z (0, 0, -1), right-handed.
    const SPAtransf down =
        coordinate_transf(SPAposition(), SPAunit_vector(-1, 0, 0), SPAunit_vector(0, 1, 0));
    ExpectNear(SPAvector(0, 0, 1) * down, SPAvector(0, 0, -1));
    // Its rows stay on the x and y lines, so by the flag rule it does not count as rotating.
    EXPECT_FALSE(down.rotate());
    // Two rows changed sign, x and z, so the determinant is still +1.
    EXPECT_FALSE(down.reflect());
    EXPECT_TRUE(t.rotate() == 0 && !t.shear());
    // Parallel axes leave only the translation.
    const SPAtransf flat =
        coordinate_transf(SPAposition(4, 0, 0), SPAunit_vector(1, 0, 0), SPAunit_vector(3, 0, 0));
    EXPECT_TRUE(flat == translate_transf(SPAvector(4, 0, 0)));
}

// The direction z goes in; x and y are the axes expected back.
struct AxesCase {
    const char* name;
    SPAvector z;
    SPAvector x;
    SPAvector y;
};

class KernelAxesFromZ : public ::testing::TestWithParam<AxesCase> {};

TEST_P(KernelAxesFromZ, GivesARightHandedFrame) {
    const AxesCase& c = GetParam();
    SPAunit_vector x;
    SPAunit_vector y;
    compute_axes_from_z(SPAunit_vector(c.z.x(), c.z.y(), c.z.z()), x, y);
    ExpectNear(x, c.x);
    ExpectNear(y, c.y);
}

// For directions off the vertical, x matches (0, 0, 1) cross z and y matches z cross x: east gives
// (0, 1, 0) and (0, 0, 1). For up, down and zero that first product vanishes, so these rows fix
// the answers, with zero treated like up.
INSTANTIATE_TEST_SUITE_P(Table, KernelAxesFromZ,
                         ::testing::Values(AxesCase{"up", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                           AxesCase{"up_long", {0, 0, 4}, {1, 0, 0}, {0, 1, 0}},
                                           AxesCase{"down", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                                           AxesCase{"east", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           AxesCase{"north", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
                                           AxesCase{"zero", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                         [](const ::testing::TestParamInfo<AxesCase>& p) { return p.param.name; });

TEST(KernelAxesFromZ, GeneralDirectionIsOrthonormal) {
    const SPAunit_vector z = normalise(SPAvector(1, -2, 3));
    SPAunit_vector x;
    SPAunit_vector y;
    compute_axes_from_z(z, x, y);
    EXPECT_NEAR(x.len(), 1.0, 1e-15);
    EXPECT_NEAR(y.len(), 1.0, 1e-15);
    EXPECT_NEAR(x % z, 0.0, 1e-15);
    // x cross y equal to z shows the frame is right-handed; a left-handed one would give -z.
    ExpectNear(x * y, z);
}

}  // namespace
