// Matrices and transforms as hosts see them: the 4 by 4 exchange forms and their decomposition,
// the builders, and transforms applied to points, vectors and unit vectors, checked against
// hand-computed arrays and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "KAVOGeoModelConfig.h"
#include "KAVOMatrix.h"
#include "KAVOPosition.h"
#include "KAVOTransf.h"
#include "KAVOTransfFunctions.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "KAVOVectorFunctions.h"

using KAVO::CKAVOGeoModelConfig;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Checks matrices and transforms from single elements up to composed maps. Points and vectors are
// rows multiplied from the left, so in a product the left factor acts first, and row i of a matrix
// is the image of axis i. The exchange arrays hold that matrix transposed, with the translation in
// the fourth column. The plain form keeps flags and scaling in its last row, while the CAD form
// multiplies the scaling in and has to recover it, with the flags, when read. Later tests rely on
// this when they send built transforms through both forms.
constexpr double kPi = 3.14159265358979323846;
using Data = CKAVOTransf::SMatrixData;
using Array = double[4][4];

// The tolerance is absolute. Passing 0 asks for exact equality, which suits values that are stored
// and read back without arithmetic.
void ExpectXYZ(const CKAVOVector& v, double x, double y, double z, double tol = 1e-14) {
    EXPECT_NEAR(v.GetX(), x, tol);
    EXPECT_NEAR(v.GetY(), y, tol);
    EXPECT_NEAR(v.GetZ(), z, tol);
}

void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-14) {
    ExpectXYZ(p.AsVector(), x, y, z, tol);
}

// Built-in arrays cannot be assigned, so the sixteen doubles are copied as one block. Both sides
// have the same row order.
Data MakeData(const Array& a) {
    Data d;
    std::memcpy(d.matrix, a, sizeof d.matrix);
    return d;
}

void ExpectData(const Data& got, const Array& want, double tol = 1e-14) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(got.matrix[r][c], want[r][c], tol) << "entry " << r << ", " << c;
        }
    }
}

const Array kIdentity4 = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

class TransfTest : public ::testing::Test {
  protected:
    // Two tests change the global tolerances, and without this reset they would alter the
    // comparisons in later tests.
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
};

TEST_F(TransfTest, MatrixElementsRowsAndColumns) {
    CKAVOMatrix m(CKAVOVector(1, 2, 3), CKAVOVector(4, 5, 6), CKAVOVector(7, 8, 10));
    // Row comes first and both indexes start at 0, so (1, 2) is the last entry of (4, 5, 6).
    EXPECT_EQ(m.element(1, 2), 6.0);
    ExpectXYZ(m.row(2), 7, 8, 10, 0);
    ExpectXYZ(m.column(0), 1, 4, 7, 0);
    m.set_row(CKAVOVector(0, 0, 9), 0);
    // The column is written after the row, so it replaces the middle entry of the new first row:
    // (0, 0, 9) becomes (0, -1, 9).
    m.set_column(CKAVOVector(-1, -2, -3), 1);
    ExpectXYZ(m.row(0), 0, -1, 9, 0);
    ExpectXYZ(m.row(2), 7, -3, 10, 0);
    // Out-of-range indexes read 0 and write nothing instead of leaving the nine doubles.
    EXPECT_EQ(m.element(3, 0), 0.0);
    EXPECT_EQ(m.element(0, -1), 0.0);
    ExpectXYZ(m.row(5), 0, 0, 0, 0);
    // The copy is taken before the writes with bad indexes, so any stray write shows up as a
    // difference.
    const CKAVOMatrix before = m;
    m.set_element(-1, 2, 99);
    m.set_row(CKAVOVector(9, 9, 9), 3);
    m.set_column(CKAVOVector(9, 9, 9), -2);
    EXPECT_TRUE(same_matrix(m, before, 0.0));
    // A default matrix is the identity, not zero.
    ExpectXYZ(CKAVOMatrix().row(1), 0, 1, 0, 0);
}

TEST_F(TransfTest, MatrixArithmetic) {
    const CKAVOMatrix m(CKAVOVector(2, 0, 1), CKAVOVector(1, 3, 0), CKAVOVector(0, 1, 4));
    // Along the first row: 2 * (3 * 4 - 0 * 1) + 1 * (1 * 1 - 3 * 0) = 24 + 1.
    EXPECT_DOUBLE_EQ(m.determinant(), 25.0);
    EXPECT_TRUE(m * m.inverse() == CKAVOMatrix());
    EXPECT_TRUE(m.transpose().row(0) == CKAVOVector(2, 1, 0));
    // The second row is twice the first, so the determinant is 0. The inverse is then the zero
    // matrix, which a caller can tell apart only by testing for it.
    const CKAVOMatrix singular(CKAVOVector(1, 1, 1), CKAVOVector(2, 2, 2), CKAVOVector(0, 0, 1));
    EXPECT_TRUE(same_matrix(singular.inverse(), 0.0 * CKAVOMatrix(), 0.0));
    CKAVOMatrix a = rotation(kPi / 2, CKAVOVector(0, 0, 1));
    a *= scaling(2, 3, 4);
    ExpectXYZ(a.row(0), 0, 3, 0);  // x turns to y, then y is scaled by 3
    a *= 0.5;
    ExpectXYZ(a.row(0), 0, 1.5, 0);
    CKAVOMatrix b;
    // Multiplying a matrix by a transform takes over its linear part, including the scaling, and
    // drops the translation, which a 3 by 3 matrix cannot hold.
    b *= translate_transf(CKAVOVector(1, 1, 1)) * scale_transf(3.0);
    EXPECT_TRUE(b == scaling(3.0));
    // == is same_matrix with m_resnor and returns int.
    CKAVOMatrix c;
    // A difference of 5e-11 is within the default tolerance and 5e-10 is not. Raising the
    // tolerance to 1e-9 then makes the same matrix equal.
    c.set_element(0, 0, 1 + 5e-11);
    EXPECT_EQ(c == CKAVOMatrix(), 1);
    c.set_element(0, 0, 1 + 5e-10);
    EXPECT_EQ(c != CKAVOMatrix(), 1);
    CKAVOGeoModelConfig::setnor(1e-9);
    EXPECT_EQ(c == CKAVOMatrix(), 1);
}

TEST_F(TransfTest, MatrixBuilders) {
    EXPECT_TRUE(scaling(2.0) == scaling(2, 2, 2));
    EXPECT_TRUE(scaling(CKAVOVector(1, 2, 3)) == scaling(1, 2, 3));
    // The first three arguments fill the diagonal, and the other three fill entries (0, 1), (0, 2)
    // and (1, 2) together with their mirror images, which makes the matrix symmetric.
    const CKAVOMatrix s6 = scaling(1, 2, 3, 4, 5, 6);
    ExpectXYZ(s6.row(0), 1, 4, 5, 0);
    ExpectXYZ(s6.row(1), 4, 2, 6, 0);
    ExpectXYZ(s6.row(2), 5, 6, 3, 0);
    ExpectXYZ(rotation(-kPi / 2, CKAVOVector(0, 0, 1)).row(0), 0, -1, 0);
    // The axis (1, 2, 2) has length 3, and both builders must give the same rotation for it.
    EXPECT_TRUE(rotation(0.4, CKAVOVector(1, 2, 2)) ==
                rotate_transf(0.4, CKAVOVector(1, 2, 2)).affine());
    // Only the direction of (0, 0, 3) matters. The determinant of -1 marks a change of handedness.
    const CKAVOMatrix mirror = reflection(CKAVOVector(0, 0, 3));
    ExpectXYZ(mirror.row(2), 0, 0, -1);
    EXPECT_DOUBLE_EQ(mirror.determinant(), -1.0);
}

TEST_F(TransfTest, DefaultTransformIsTheIdentity) {
    const CKAVOTransf t;
    EXPECT_TRUE(t.identity());
    EXPECT_FALSE(t.rotate() || t.reflect() || t.shear());
    EXPECT_EQ(t.scaling(), 1.0);
    ExpectData(t.GetMatrixData(), kIdentity4, 0);
    ExpectData(t.GetCADMatrixData(), kIdentity4, 0);
}

TEST_F(TransfTest, FieldConstructorSetsIdentityFromTheFlagsOnly) {
    const CKAVOTransf moved(CKAVOMatrix(), CKAVOVector(10, 0, 0), 1, false, false, false);
    // With all three flags false the transform calls itself the identity although it moves by 10.
    // Code that skips work on identity() would lose that move.
    EXPECT_TRUE(moved.identity());
    ExpectXYZ(moved.translation(), 10, 0, 0, 0);
    // The map is still computed from the values: the point moves.
    ExpectXYZ(CKAVOPosition(1, 2, 3) * moved, 11, 2, 3);
    CKAVOTransf back;
    back.SetMatrixData(moved.GetMatrixData());
    // Reading the same values back from an array does look at the translation, so identity()
    // changes while == still holds: it compares the map and not this flag.
    EXPECT_FALSE(back.identity());
    EXPECT_TRUE(back == moved);
    const CKAVOTransf flagged(CKAVOMatrix(), CKAVOVector(), 2, false, true, false);
    EXPECT_FALSE(flagged.identity());
    // The matrix is the identity, yet reflect() is true: this constructor takes the flags as given
    // and does not derive them from the matrix.
    EXPECT_TRUE(flagged.reflect());
    EXPECT_EQ(flagged.scaling(), 2.0);
    // Copies keep every field and flag.
    const CKAVOTransf copy = flagged;
    EXPECT_TRUE(copy.reflect() && !copy.identity() && copy.scaling() == 2.0);
}

TEST_F(TransfTest, MatrixFormLayout) {
    // Rotation about z by a quarter turn, then a move by (1, 2, 3).
    const CKAVOTransf t =
        rotate_transf(kPi / 2, CKAVOVector::ZAxis) * translate_transf(CKAVOVector(1, 2, 3));
    // The last row holds rotate, reflect, shear and scaling, here 1, 0, 0, 1. The x axis turns to
    // (0, 1, 0), which stands in the first column because the array is transposed.
    const Array want = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {1, 0, 0, 1}};
    ExpectData(t.GetMatrixData(), want);
    const Array cad = {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    ExpectData(t.GetCADMatrixData(), cad);
    // The CAD form maps column vectors: (1, 0, 0, 1) goes to column 0 plus column 3.
    ExpectXYZ(CKAVOPosition(1, 0, 0) * t, 1, 3, 3);
    // Scaling goes into entry (3, 3) of the matrix form, into the 3 by 3 part of the CAD form.
    const Array scaled = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    ExpectData(scale_transf(2.0).GetCADMatrixData(), scaled);
    // The diagonal stays at 1 here, so a reader of this form that leaves out entry (3, 3) loses
    // the scaling.
    EXPECT_EQ(scale_transf(2.0).GetMatrixData().matrix[3][3], 2.0);
    EXPECT_EQ(scale_transf(2.0).GetMatrixData().matrix[0][0], 1.0);
    const Array moved = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    ExpectData(translate_transf(CKAVOVector(1, 2, 3)).GetCADMatrixData(), moved, 0);
    ExpectData(translate_transf(CKAVOVector(1, 2, 3)).GetMatrixData(), moved, 0);
}

struct FlagBitCase {
    double value;
    bool set;
};

TEST_F(TransfTest, MatrixFormFlagsAreTheLowestBitOfTheTruncatedEntry) {
    // The entry is truncated and then its lowest bit is taken: 1.9 becomes 1 and sets the flag,
    // 0.9 becomes 0, 2 is even, and 3 and -1 are odd. Values that fit no integer, such as NaN,
    // 1e300 and infinity, leave it clear.
    const FlagBitCase cases[] = {{1.0, true},    {0.0, false},
                                 {2.0, false},   {1.9, true},
                                 {0.9, false},   {3.0, true},
                                 {-1.0, true},   {std::nan(""), false},
                                 {1e300, false}, {std::numeric_limits<double>::infinity(), false}};
    for (const FlagBitCase& c : cases) {
        // The same value goes into all three flag entries, so one row of the table covers rotate,
        // reflect and shear, and identity() must be the opposite.
        Array a = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {c.value, c.value, c.value, 1}};
        CKAVOTransf t;
        t.SetMatrixData(MakeData(a));
        EXPECT_EQ(t.rotate(), c.set) << c.value;
        EXPECT_EQ(t.reflect(), c.set) << c.value;
        EXPECT_EQ(t.shear(), c.set) << c.value;
        EXPECT_EQ(t.identity(), !c.set) << c.value;
    }
    // Identity ignores the scaling but not the translation.
    const Array scaled = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 5}};
    CKAVOTransf t;
    t.SetMatrixData(MakeData(scaled));
    EXPECT_TRUE(t.identity());
    EXPECT_EQ(t.scaling(), 5.0);
    // Even 1e-300 counts as a move: the translation is compared with 0 exactly, without a
    // tolerance.
    const Array moved = {{1, 0, 0, 0}, {0, 1, 0, 1e-300}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    t.SetMatrixData(MakeData(moved));
    EXPECT_FALSE(t.identity());
}

// One array in CAD form and the split expected from it. The rows are those of the affine part with
// the scaling divided out, so they correspond to the columns of the input.
struct CadCase {
    const char* name;
    Array in;
    double scaling;
    bool rotate;
    bool reflect;
    bool shear;
    bool identity;
    CKAVOVector row0;
    CKAVOVector row1;
    CKAVOVector row2;
};

class CadDecomposition : public ::testing::TestWithParam<CadCase> {
  protected:
    void TearDown() override { CKAVOGeoModelConfig::reset(); }
};

TEST_P(CadDecomposition, SplitsScalingAffineAndFlags) {
    const CadCase& c = GetParam();
    CKAVOTransf t;
    // Nothing in the input states scaling or flags. They are worked out from the upper 3 by 3 part
    // and the translation column.
    t.SetCADMatrixData(MakeData(c.in));
    EXPECT_NEAR(t.scaling(), c.scaling, 1e-15);
    EXPECT_EQ(t.rotate(), c.rotate);
    EXPECT_EQ(t.reflect(), c.reflect);
    EXPECT_EQ(t.shear(), c.shear);
    EXPECT_EQ(t.identity(), c.identity);
    ExpectXYZ(t.affine().row(0), c.row0.GetX(), c.row0.GetY(), c.row0.GetZ(), 1e-15);
    ExpectXYZ(t.affine().row(1), c.row1.GetX(), c.row1.GetY(), c.row1.GetZ(), 1e-15);
    ExpectXYZ(t.affine().row(2), c.row2.GetX(), c.row2.GetY(), c.row2.GetZ(), 1e-15);
    // Whatever the split, the CAD form comes back (its last row is always 0, 0, 0, 1).
    Array back;
    std::memcpy(back, c.in, sizeof back);
    // One case fills the last row with 7 to show that it is ignored, so the expected array gets
    // the fixed last row before the comparison.
    back[3][0] = back[3][1] = back[3][2] = 0;
    back[3][3] = 1;
    ExpectData(t.GetCADMatrixData(), back, 1e-14);
    // The array and pointer constructors decompose the same way.
    Array copy;
    std::memcpy(copy, c.in, sizeof copy);
    const CKAVOTransf from_array(copy);
    const CKAVOTransf from_pointer(&copy[0][0]);
    // == does not cover the flags, as the field constructor test shows for identity(), so shear is
    // compared separately below.
    EXPECT_TRUE(from_array == t);
    EXPECT_TRUE(from_pointer == t);
    EXPECT_EQ(from_pointer.shear(), c.shear);
}

// The squared column lengths of diag(1, 2, 3) add up to 1 + 4 + 9 = 14. Its root is the scaling
// expected for that unevenly scaled matrix.
const double kR14 = std::sqrt(14.0);

// Equal column lengths become the scaling: doubled axes give 2 and an identity affine part.
// Unequal ones set shear and use the root of the summed squares. The mirror sets reflect alone,
// and the quarter turn sets rotate alone, with the affine rows being the input's columns. The
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CadDecomposition,
    ::testing::Values(
        CadCase{"uniform_scale_moved",
                {{2, 0, 0, 1}, {0, 2, 0, 2}, {0, 0, 2, 3}, {0, 0, 0, 1}},
                2,
                false,
                false,
                false,
                false,
                {1, 0, 0},
                {0, 1, 0},
                {0, 0, 1}},
        CadCase{"diag_123",
                {{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 1}},
                kR14,
                false,
                false,
                true,
                false,
                {1 / kR14, 0, 0},
                {0, 2 / kR14, 0},
                {0, 0, 3 / kR14}},
        CadCase{"mirror_x",
                {{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
                1,
                false,
                true,
                false,
                false,
                {-1, 0, 0},
                {0, 1, 0},
                {0, 0, 1}},
        CadCase{"quarter_turn_z",
                {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
                1,
                true,
                false,
                false,
                false,
                {0, 1, 0},
                {-1, 0, 0},
                {0, 0, 1}},
        CadCase{"identity_last_row_ignored",
                {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {7, 7, 7, 7}},
                1,
                false,
                false,
                false,
                true,
                {1, 0, 0},
                {0, 1, 0},
                {0, 0, 1}},
        // Nothing to divide by: the identity affine part with scaling 0 keeps the round trip.
        CadCase{"zero_linear_part",
                {{0, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 6}, {0, 0, 0, 1}},
                0,
                false,
                false,
                false,
                false,
                {1, 0, 0},
                {0, 1, 0},
                {0, 0, 1}}),
    [](const ::testing::TestParamInfo<CadCase>& p) { return p.param.name; });

TEST_F(TransfTest, CadUniformityTestUsesResabsOnSquaredLengths) {
    // Column lengths squared 1 and 1 + 2e-6 + 1e-12: equal within 1e-5, not within 1e-6.
    const double s = 1 + 1e-6;
    const Array a = {{1, 0, 0, 0}, {0, s, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    CKAVOTransf t;
    t.SetCADMatrixData(MakeData(a));
    EXPECT_TRUE(t.shear());
    // The tolerance is read while the array is being split, so the array has to be set again for
    // the new value to count.
    CKAVOGeoModelConfig::setabs(1e-5);
    t.SetCADMatrixData(MakeData(a));
    EXPECT_FALSE(t.shear());
    // The scaling is that of a column of length 1 and not an average, which would come out
    // slightly above 1.
    EXPECT_DOUBLE_EQ(t.scaling(), 1.0);
}

TEST_F(TransfTest, NullArraysLeaveTheDefault) {
    // Typed null variables pick the constructor to be called. A bare nullptr would fit both
    // pointer forms and not compile.
    double(*no_array)[4] = nullptr;
    double* no_values = nullptr;
    EXPECT_TRUE(CKAVOTransf(no_array).identity());
    EXPECT_TRUE(CKAVOTransf(no_values) == CKAVOTransf());
}

TEST_F(TransfTest, BuiltTransformsRoundTripThroughBothForms) {
    // Between them the cases cover a rotation about a slanted axis, a mirror, an uneven scale and
    // an even one, so each flag is set at least once.
    const CKAVOTransf cases[] = {
        rotate_transf(0.7, CKAVOVector(1, -2, 0.5)) * translate_transf(CKAVOVector(10, -3, 4)),
        reflect_transf(CKAVOVector(1, 0, 0)),
        scale_transf(1, 2, 3) * translate_transf(CKAVOVector(5, 0, 0)),
        scale_transf(2.5) * rotate_transf(-1.0, CKAVOVector::YAxis),
    };
    for (const CKAVOTransf& t : cases) {
        CKAVOTransf cad;
        cad.SetCADMatrixData(t.GetCADMatrixData());
        EXPECT_TRUE(cad == t);
        EXPECT_EQ(cad.shear(), t.shear());
        EXPECT_EQ(cad.reflect(), t.reflect());
        EXPECT_EQ(cad.rotate(), t.rotate());
        CKAVOTransf plain;
        plain.SetMatrixData(t.GetMatrixData());
        EXPECT_TRUE(plain == t);
        EXPECT_EQ(plain.shear(), t.shear());
        // The plain form stores the scaling in an entry of its own, so it comes back exactly. The
        // CAD form has to compute it and is compared through == instead.
        EXPECT_NEAR(plain.scaling(), t.scaling(), 0.0);
    }
}

TEST_F(TransfTest, ComposeThenInvertGivesIdentity) {
    const CKAVOTransf a = rotate_transf(1.2, CKAVOVector(0, 1, 1)) *
                          translate_transf(CKAVOVector(100, 200, -50)) * scale_transf(0.5);
    const CKAVOTransf b = reflect_transf(CKAVOVector(1, 1, 1)) * scale_transf(2, 1, 1);
    const CKAVOTransf ab = a * b;
    // a acts first, so it has to be undone last: b is inverted before a.
    EXPECT_TRUE(ab * b.inverse() * a.inverse() == CKAVOTransf());
    // The flag itself must be set here, not just values close to the identity, even though the
    // product went through rounding.
    EXPECT_TRUE((ab * ab.inverse()).identity());
    CKAVOTransf c = a;
    c *= a.inverse();
    EXPECT_TRUE(c.identity());
    const CKAVOPosition p(1.5, -2, 8);
    const CKAVOPosition q = p * ab * ab.inverse();
    // Coordinates pass through moves of up to 200, so rounding errors are larger than for the
    // other points and the tolerance is wider.
    EXPECT_TRUE(q.IsEqual(p, 1e-9));
}

TEST_F(TransfTest, RotationAboutAPoint) {
    const CKAVOTransf t = pt_rotate_transf(CKAVOPosition(1, 0, 0), kPi, CKAVOVector::ZAxis);
    // The point is 1 to the right of the centre (1, 0, 0), and half a turn takes it 1 to the left,
    // to the origin. The centre itself stays in place.
    ExpectXYZ(CKAVOPosition(2, 0, 0) * t, 0, 0, 0);
    ExpectXYZ(CKAVOPosition(1, 0, 0) * t, 1, 0, 0);
    const CKAVOTransf q = pt_rotate_transf(CKAVOPosition(0, 5, 0), kPi / 2, CKAVOVector::XAxis);
    // The offset from the centre is (0, 1, 0), which a quarter turn about x makes (0, 0, 1).
    // Adding the centre back gives (0, 5, 1).
    ExpectXYZ(CKAVOPosition(0, 6, 0) * q, 0, 5, 1);
}

TEST_F(TransfTest, TransformsAppliedToPointsAndVectors) {
    // The scale acts before the move: (1, 0, 0) becomes (2, 0, 0) and then (3, 1, 1). In the other
    // order it would be (4, 2, 2).
    const CKAVOTransf t = scale_transf(2.0) * translate_transf(CKAVOVector(1, 1, 1));
    CKAVOPosition p(1, 0, 0);
    p *= t;
    ExpectXYZ(p, 3, 1, 1);
    ExpectXYZ(CKAVOPosition(0, 0, 0) * t, 1, 1, 1);
    CKAVOVector v(1, 0, 0);
    v *= t;
    // A vector is a direction, so the translation leaves it alone and only the scale of 2 applies.
    ExpectXYZ(v, 2, 0, 0);
    ExpectXYZ(CKAVOVector(0, 3, 0) * t, 0, 6, 0);
    // A unit vector times a transform is a plain vector (not normalised) ...
    const CKAVOVector plain = CKAVOUnitVector(3, 0, 0) * t;
    // The constructor keeps the 3 as given, so the scale of 2 makes it 6. The type name alone does
    // not promise length 1.
    ExpectXYZ(plain, 6, 0, 0);
    // ... but *= is the kernel's unit-vector operation, which normalises.
    CKAVOUnitVector u(3, 0, 0);
    u *= rotate_transf(kPi / 2, CKAVOVector::ZAxis);
    ExpectXYZ(u, 0, 1, 0);
    CKAVOUnitVector w(0, 0, 2);
    w *= scale_transf(4.0);
    // Neither the starting length of 2 nor the scale of 4 survives the normalising.
    ExpectXYZ(w, 0, 0, 1);
    // The double form is still reachable on a unit vector.
    w *= 3.0;
    ExpectXYZ(w, 0, 0, 3);
}

TEST_F(TransfTest, RotateByAxis) {
    CKAVOVector v(2, 0, 0);
    // Only the direction of the axis counts, so its length of 9 does not stretch the vector, which
    // keeps its length of 2.
    v.RotateByAxis(kPi / 2, CKAVOVector(0, 0, 9));
    ExpectXYZ(v, 0, 2, 0);
    v.RotateByAxis(-kPi / 2, CKAVOVector::ZAxis);
    ExpectXYZ(v, 2, 0, 0);
    CKAVOUnitVector u(3, 0, 0);
    u.RotateByAxis(-kPi / 2, CKAVOVector::ZAxis);
    // On a unit vector the rotation also normalises: the length of 3 becomes 1.
    ExpectXYZ(u, 0, -1, 0);
}

TEST_F(TransfTest, CoordinateTransfAndAxesNormaliseTheirInputs) {
    const CKAVOTransf t =
        coordinate_transf(CKAVOPosition(2, 0, 0), CKAVOVector(0, 5, 0), CKAVOVector(0, 0, 7));
    // The two vectors are the images of the x and y axes, reduced to unit length, and the origin
    // moves to (2, 0, 0). The z axis goes to their cross product, which is +x, so (0, 0, 1) ends
    // at (3, 0, 0).
    ExpectXYZ(CKAVOPosition(1, 0, 0) * t, 2, 1, 0);
    ExpectXYZ(CKAVOPosition(0, 1, 0) * t, 2, 0, 1);
    ExpectXYZ(CKAVOPosition(0, 0, 1) * t, 3, 0, 0);
    EXPECT_DOUBLE_EQ(t.scaling(), 1.0);
    CKAVOVector x;
    CKAVOVector y;
    compute_axes_from_z(CKAVOVector(0, 0, 3), x, y);
    ExpectXYZ(x, 1, 0, 0);
    ExpectXYZ(y, 0, 1, 0);
    // The results form a right-handed set, x cross y giving the direction of z: here (0, 1, 0)
    // cross (0, 0, 1) is +x. Both outputs are overwritten, so old values in them do not matter.
    compute_axes_from_z(CKAVOVector(2, 0, 0), x, y);
    ExpectXYZ(x, 0, 1, 0);
    ExpectXYZ(y, 0, 0, 1);
}

}  // namespace
