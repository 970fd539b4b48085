// The kernel's box (empty representation, corner rebuild, union, overlap, transform), its
// interval, and the point-to-plane projection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/SPAbox.h"
#include "kernel/SPAinterval.h"
#include "kernel/SPAtransf.h"
#include "kernel/geom_utils.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares coordinate by coordinate. The default tolerance leaves room for rounding in rotations,
// while a tolerance of 0.0 asks for exactly equal values.
void ExpectNear(const SPAposition& a, const SPAposition& b, double tol = 1e-14) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}

// An empty box is stored inverted, with low at plus infinity and high at minus infinity. Averaging
// those corners would give NaN, so mid has to treat this case apart and return the origin.
TEST(KernelBox, EmptyBoxAndItsCorners) {
    const SPAbox e;
    EXPECT_EQ(e.empty(), 1);
    EXPECT_EQ(e.low().x(), kInf);
    EXPECT_EQ(e.high().z(), -kInf);
    ExpectNear(e.mid(), SPAposition(0, 0, 0), 0.0);
    // Rebuilding from the corners keeps it empty (copies and archives go this way).
    EXPECT_EQ(SPAbox(e.low(), e.high()).empty(), 1);
    // A NaN corner gives an empty box rather than a box that compares strangely.
    EXPECT_EQ(SPAbox(SPAposition(std::nan(""), 0, 0)).empty(), 1);
    // One NaN coordinate in one corner is enough to make the whole box empty.
    EXPECT_EQ(SPAbox(SPAposition(), SPAposition(1, std::nan(""), 1)).empty(), 1);
}

TEST(KernelBox, PointAndTwoCornerBoxes) {
    const SPAbox p(SPAposition(1, 2, 3));
    EXPECT_EQ(p.empty(), 0);
    ExpectNear(p.low(), SPAposition(1, 2, 3), 0.0);
    ExpectNear(p.high(), SPAposition(1, 2, 3), 0.0);
    // The origin point box is a box, not an empty one.
    EXPECT_EQ(SPAbox(SPAposition(), SPAposition()).empty(), 0);
    // Corners in any order are sorted per axis.
    const SPAbox b(SPAposition(4, 0, 5), SPAposition(1, 2, -1));
    ExpectNear(b.low(), SPAposition(1, 0, -1), 0.0);
    ExpectNear(b.high(), SPAposition(4, 2, 5), 0.0);
    ExpectNear(b.mid(), SPAposition(2.5, 1, 2), 0.0);
}

// Empty is the neutral element of the union on both sides: empty with empty stays empty, empty
// with a point gives that point, and a full box joined with empty keeps its corners.
TEST(KernelBox, UnionWithEmptyAndPoints) {
    SPAbox b;
    b |= SPAbox();
    EXPECT_EQ(b.empty(), 1);
    b |= SPAbox(SPAposition(5, 5, 5));
    ExpectNear(b.low(), SPAposition(5, 5, 5), 0.0);
    b = b | SPAbox(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    ExpectNear(b.low(), SPAposition(0, 0, 0), 0.0);
    ExpectNear(b.high(), SPAposition(5, 5, 5), 0.0);
    const SPAbox same = b | SPAbox();
    ExpectNear(same.high(), SPAposition(5, 5, 5), 0.0);
}

// One pair of boxes and the expected answer. The name also becomes part of the generated test
// name, so it must be unique and free of spaces.
struct OverlapCase {
    const char* name;
    SPAbox a;
    SPAbox b;
    bool overlap;
};

class KernelBoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Both orders are tried because the answer must not depend on which box stands on the left.
TEST_P(KernelBoxOverlap, ClosedBoxesShareAPoint) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ((c.a && c.b) != 0, c.overlap);
    EXPECT_EQ((c.b && c.a) != 0, c.overlap);
}

// The left operand in all rows but the last, and the source box of the transform test.
const SPAbox kUnit(SPAposition(0, 0, 0), SPAposition(1, 1, 1));

// Contact counts as overlap, so boxes that share only the face x = 1 give true, while a gap of
// 0.001 in z gives false. An empty box overlaps nothing, not even another empty box.
INSTANTIATE_TEST_SUITE_P(
    Table, KernelBoxOverlap,
    ::testing::Values(OverlapCase{"inside", kUnit, SPAbox(SPAposition(0.2, 0.2, 0.2)), true},
                      OverlapCase{"crossing", kUnit,
                                  SPAbox(SPAposition(0.5, -1, 0.5), SPAposition(2, 2, 2)), true},
                      OverlapCase{"touching_face", kUnit,
                                  SPAbox(SPAposition(1, 0, 0), SPAposition(2, 1, 1)), true},
                      OverlapCase{"apart_in_z", kUnit,
                                  SPAbox(SPAposition(0, 0, 1.001), SPAposition(1, 1, 2)), false},
                      OverlapCase{"apart_in_x_only", kUnit,
                                  SPAbox(SPAposition(-3, 0, 0), SPAposition(-2, 1, 1)), false},
                      OverlapCase{"empty", kUnit, SPAbox(), false},
                      OverlapCase{"both_empty", SPAbox(), SPAbox(), false}),
    [](const ::testing::TestParamInfo<OverlapCase>& p) { return p.param.name; });

TEST(KernelBox, TransformBoxesTheMovedCorners) {
    SPAbox b = kUnit;
    b *= translate_transf(SPAvector(1, 2, 3));
    ExpectNear(b.low(), SPAposition(1, 2, 3));
    ExpectNear(b.high(), SPAposition(2, 3, 4));
    // With h = 0.7071, the base corners (1,0), (1,1) and (0,1) go to (h,h), (0,2h) and (-h,h). The
    // new box spans these points and is larger than the turned cube.
    const SPAbox turned = kUnit * rotate_transf(kPi / 4, SPAvector(0, 0, 1));
    const double h = std::sqrt(0.5);
    ExpectNear(turned.low(), SPAposition(-h, 0, 0));
    ExpectNear(turned.high(), SPAposition(h, 2 * h, 1));
    // A negative scale swaps the roles of the corners: (1,1,1) goes to (-2,-2,-2) and becomes the
    // low one, so the corners must be sorted again.
    const SPAbox mirrored = kUnit * scale_transf(-2.0);
    ExpectNear(mirrored.low(), SPAposition(-2, -2, -2));
    ExpectNear(mirrored.high(), SPAposition(0, 0, 0));
    SPAbox e;
    // Turning infinite corners would produce NaN, so an empty box has to stay empty by rule rather
    // than by arithmetic.
    e *= rotate_transf(1.0, SPAvector(1, 1, 0));
    EXPECT_EQ(e.empty(), 1);
}

// A box made with ACIS_NEW is counted among the live objects and must be released with ACIS_DELETE
// to bring the count back.
TEST(KernelBox, AllocatedThroughTheKernel) {
    const long before = ACIS_OBJECT::live_count();
    SPAbox* b = ACIS_NEW SPAbox(SPAposition(1, 1, 1));
    EXPECT_EQ(ACIS_OBJECT::live_count(), before + 1);
    ACIS_DELETE b;
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

// Unlike a box, an interval does not sort its ends. From 2 to -1 the length is -1 - 2 = -3, so
// callers must expect negative lengths.
TEST(KernelInterval, KeepsItsEndsAsGiven) {
    const SPAinterval i(2.0, -1.0);
    EXPECT_EQ(i.start_pt(), 2.0);
    EXPECT_EQ(i.end_pt(), -1.0);
    EXPECT_EQ(i.length(), -3.0);
    EXPECT_EQ(SPAinterval(1.0, 4.0).mid_pt(), 2.5);
    EXPECT_EQ(SPAinterval().length(), 0.0);
}

// The normal (0,0,5) is scaled to unit length first. For the tilted plane the offset (2,2,7) has
// the component 4 / sqrt(2) along the normal, which takes (2,2,0) off the point.
TEST(KernelGeometry, ProjectPointToPlane) {
    ExpectNear(proj_pt_to_plane(SPAposition(1, 2, 3), SPAposition(), SPAunit_vector(0, 0, 5)),
               SPAposition(1, 2, 0));
    // Tilted plane x + y = 2 through (1, 1, 0): (3, 3, 7) drops to (1, 1, 7).
    ExpectNear(
        proj_pt_to_plane(SPAposition(3, 3, 7), SPAposition(1, 1, 0), SPAunit_vector(1, 1, 0)),
        SPAposition(1, 1, 7));
    // A point on the plane stays; a zero normal leaves the point alone.
    ExpectNear(proj_pt_to_plane(SPAposition(4, -2, 0), SPAposition(), SPAunit_vector(0, 0, 1)),
               SPAposition(4, -2, 0), 0.0);
    // A default unit vector is the zero vector, so there is no direction to project along.
    ExpectNear(proj_pt_to_plane(SPAposition(1, 2, 3), SPAposition(), SPAunit_vector()),
               SPAposition(1, 2, 3), 0.0);
}

}  // namespace
