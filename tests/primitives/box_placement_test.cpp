// Placements (plain data) and the bounding box over the kernel box: empty semantics, growing by
// points, boxes and offsets, overlap, copies and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBoundingBox.h"
#include "KAVOTransfFunctions.h"
#include "kernel/acis_object.h"

using namespace KAVO::GeometryPrimitiveResource;

namespace {

// Used for the quarter turn in the transform test. It is rounded, so coordinates turned by it need
// a small tolerance.
constexpr double kPi = 3.14159265358979323846;

// A tolerance of 0 makes EXPECT_NEAR demand equality, which the callers use for values that are
// only stored or sorted. The default leaves room for rounding in transformed corners.
void ExpectXYZ(const CKAVOPosition& p, double x, double y, double z, double tol = 1e-14) {
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
    EXPECT_NEAR(p.GetZ(), z, tol);
}

// Vectors are compared exactly, because the placements hand back the components they were given
// without arithmetic.
void ExpectXYZ(const CKAVOVector& v, double x, double y, double z) {
    EXPECT_EQ(v.GetX(), x);
    EXPECT_EQ(v.GetY(), y);
    EXPECT_EQ(v.GetZ(), z);
}

CKAVOBoundingBox Box(double lx, double ly, double lz, double hx, double hy, double hz) {
    return CKAVOBoundingBox(CKAVOPosition(lx, ly, lz), CKAVOPosition(hx, hy, hz));
}

// The ASSERT leaves only this helper, so an empty box gives one failure here instead of six about
// its corners, and the calling test carries on.
void ExpectBox(const CKAVOBoundingBox& b, double lx, double ly, double lz, double hx, double hy,
               double hz, double tol = 1e-14) {
    ASSERT_FALSE(b.IsEmpty());
    ExpectXYZ(b.LowPt(), lx, ly, lz, tol);
    ExpectXYZ(b.HighPt(), hx, hy, hz, tol);
}

TEST(Axis1Placement, StoresWhatItIsGiven) {
    CKAVOAxis1Placement a;
    ExpectXYZ(a.GetLocationPoint(), 0, 0, 0, 0);
    ExpectXYZ(a.GetAxisDirection(), 0, 0, 0);
    a.SetAxisDirection(0, 0, 2);
    ExpectXYZ(a.GetAxisDirection(), 0, 0, 2);  // not normalised
    double p[3] = {1, 2, 3};
    a.SetLocationPoint(p);
    a.SetLocationPoint(nullptr);  // ignored
    const CKAVOAxis1Placement& c = a;
    ExpectXYZ(c.GetLocationPoint(), 1, 2, 3, 0);
    // Equal addresses show that the const getter returns a reference to the stored point.
    EXPECT_EQ(&c.GetLocationPoint(), &c.GetLocationPoint());
    double d[3] = {0, 5, 0};
    a.SetAxisDirection(d);
    // The cast names the double* overload outright. A null array leaves the direction at (0, 5,
    // 0), which the copy below confirms.
    a.SetAxisDirection(static_cast<double*>(nullptr));
    const CKAVOAxis1Placement copy = a;
    ExpectXYZ(copy.GetAxisDirection(), 0, 5, 0);
    // b starts from other values, so the (1, 2, 3) read back can only come from the assignment.
    CKAVOAxis1Placement b(CKAVOPosition(4, 4, 4), CKAVOVector(1, 1, 0));
    b = copy;
    ExpectXYZ(b.GetLocationPoint(), 1, 2, 3, 0);
    b.SetLocationPoint(CKAVOPosition(7, 8, 9));
    b.SetLocationPoint(-1, -2, -3);
    ExpectXYZ(b.GetLocationPoint(), -1, -2, -3, 0);
}

// The last three vectors are accepted but show up in no getter. Their 9s, 8s and 7s would stand
// out if one replaced the axis or the reference direction.
TEST(Axis2Placement3D, KeepsOnlyTheFirstThreeValues) {
    const CKAVOAxis2Placement3D a(CKAVOPosition(1, 2, 3), CKAVOVector(0, 0, 2),
                                  CKAVOVector(3, 0, 0), CKAVOVector(9, 9, 9), CKAVOVector(8, 8, 8),
                                  CKAVOVector(7, 7, 7));
    ExpectXYZ(a.GetLocalPlacement(), 1, 2, 3, 0);
    ExpectXYZ(a.GetAxisDirection(), 0, 0, 2);
    ExpectXYZ(a.GetRefDirection(), 3, 0, 0);
    CKAVOAxis2Placement3D b;
    ExpectXYZ(b.GetLocalPlacement(), 0, 0, 0, 0);
    ExpectXYZ(b.GetRefDirection(), 0, 0, 0);
    // With the axis (0, 1, 1) set below, the dot product is 1, so the two directions are neither
    // perpendicular nor of unit length, and both must still come back unchanged.
    double v[3] = {1, 1, 0};
    b.SetRefDirection(v);
    b.SetAxisDirection(0, 1, 1);
    b.SetLocalPlacement(v);
    b.SetLocalPlacement(nullptr);
    b.SetRefDirection(static_cast<double*>(nullptr));
    ExpectXYZ(b.GetRefDirection(), 1, 1, 0);  // not checked against the axis
    ExpectXYZ(b.GetAxisDirection(), 0, 1, 1);
    ExpectXYZ(b.GetLocalPlacement(), 1, 1, 0, 0);
    b = a;
    ExpectXYZ(b.GetRefDirection(), 3, 0, 0);
}

TEST(BoundingBox, EmptyUntilSomethingIsAdded) {
    CKAVOBoundingBox b;
    EXPECT_TRUE(b.IsEmpty());
    // An empty box reports the origin as its middle, so a caller can't tell it from a box centred
    // there without asking IsEmpty.
    ExpectXYZ(b.MiddlePt(), 0, 0, 0, 0);
    EXPECT_EQ(b.LowPt().GetX(), std::numeric_limits<double>::infinity());
    b.AddPosition(CKAVOPosition(1, 2, 3));
    ExpectBox(b, 1, 2, 3, 1, 2, 3, 0);
    // A single point at the origin is a box, not an empty one.
    EXPECT_FALSE(Box(0, 0, 0, 0, 0, 0).IsEmpty());
}

TEST(BoundingBox, TwoCornerConstructors) {
    // Each axis is sorted on its own: x 4 and 1 become 1 to 4, y 0 and 2 stay, z 5 and -1 become
    // -1 to 5.
    ExpectBox(Box(4, 0, 5, 1, 2, -1), 1, 0, -1, 4, 2, 5, 0);
    double lo[3] = {0, 0, 0};
    double hi[3] = {2, 4, 6};
    const CKAVOBoundingBox b(lo, hi);
    ExpectBox(b, 0, 0, 0, 2, 4, 6, 0);
    ExpectXYZ(b.MiddlePt(), 1, 2, 3, 0);
    // One missing corner gives an empty box, not a box made of the other corner alone.
    EXPECT_TRUE(CKAVOBoundingBox(lo, nullptr).IsEmpty());
    // NaN has no order against other numbers, so a single NaN coordinate empties the whole box.
    EXPECT_TRUE(Box(0, std::nan(""), 0, 1, 1, 1).IsEmpty());
}

TEST(BoundingBox, AddBoxAndExpand) {
    CKAVOBoundingBox b;
    b.AddPosition(CKAVOPosition(5, 5, 5));
    // Adding an empty box must change nothing; its infinite low corner is not a point to include.
    b.AddBox(CKAVOBoundingBox());
    ExpectBox(b, 5, 5, 5, 5, 5, 5, 0);
    b.AddBox(Box(0, 0, 0, 1, 1, 1));
    ExpectBox(b, 0, 0, 0, 5, 5, 5, 0);
    b.AddBox(b);
    ExpectBox(b, 0, 0, 0, 5, 5, 5, 0);
    // The sign of the offset is dropped: -2 and 2 both grow the unit box to 0 - 2 = -2 and 1 + 2 =
    // 3, so a negative offset never shrinks it.
    const double offsets[] = {-2.0, 2.0};
    for (const double d : offsets) {
        CKAVOBoundingBox c = Box(0, 0, 0, 1, 1, 1);
        c.ExpandByOfst(d);
        ExpectBox(c, -2, -2, -2, 3, 3, 3, 0);
    }
    CKAVOBoundingBox e;
    e.ExpandByOfst(3.0);
    EXPECT_TRUE(e.IsEmpty());
    CKAVOBoundingBox f;
    f.AddBox(Box(1, 1, 1, 2, 2, 2));
    ExpectBox(f, 1, 1, 1, 2, 2, 2, 0);
}

TEST(BoundingBox, CopiesKeepEmptiness) {
    const CKAVOBoundingBox empty;
    const CKAVOBoundingBox copy(empty);
    EXPECT_TRUE(copy.IsEmpty());
    CKAVOBoundingBox filled = Box(0, 0, 0, 1, 1, 1);
    const CKAVOBoundingBox filled_copy(filled);
    ExpectBox(filled_copy, 0, 0, 0, 1, 1, 1, 0);
    filled = empty;
    EXPECT_TRUE(filled.IsEmpty());
    filled = filled_copy;
    ExpectBox(filled, 0, 0, 0, 1, 1, 1, 0);
    filled = filled;
    ExpectBox(filled, 0, 0, 0, 1, 1, 1, 0);
    // Rebuilding from the corners, as an archive does, keeps an empty box empty.
    EXPECT_TRUE(CKAVOBoundingBox(empty.LowPt(), empty.HighPt()).IsEmpty());
}

// The name becomes the suffix of the test name, so it must be unique and hold only letters, digits
// and underscores.
struct OverlapCase {
    const char* name;
    CKAVOPosition low;
    CKAVOPosition high;
    bool overlap;
};

class BoundingBoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoundingBoxOverlap, AgainstTheUnitBox) {
    const OverlapCase& c = GetParam();
    const CKAVOBoundingBox unit = Box(0, 0, 0, 1, 1, 1);
    const CKAVOBoundingBox other(c.low, c.high);
    // Overlap must be symmetric, so each row is asked both ways.
    EXPECT_EQ(unit.IsOverlap(other), c.overlap);
    EXPECT_EQ(other.IsOverlap(unit), c.overlap);
}

// Boxes are closed: sharing only the point (1, 1, 1) counts as overlap. A gap on one axis is
// enough to part them, as in the last row, where y ends at -0.1 while x and z coincide.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBoxOverlap,
    ::testing::Values(OverlapCase{"inside", {0.2, 0.2, 0.2}, {0.3, 0.3, 0.3}, true},
                      OverlapCase{"around", {-1, -1, -1}, {2, 2, 2}, true},
                      OverlapCase{"touching_corner", {1, 1, 1}, {2, 2, 2}, true},
                      OverlapCase{"apart", {1.5, 0, 0}, {2, 1, 1}, false},
                      OverlapCase{"apart_in_y", {0, -2, 0}, {1, -0.1, 1}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& p) { return p.param.name; });

TEST(BoundingBox, EmptyOverlapsNothing) {
    EXPECT_FALSE(CKAVOBoundingBox().IsOverlap(Box(0, 0, 0, 1, 1, 1)));
    EXPECT_FALSE(Box(0, 0, 0, 1, 1, 1).IsOverlap(CKAVOBoundingBox()));
}

TEST(BoundingBox, TransformBoxesTheMovedCorners) {
    CKAVOBoundingBox b = Box(0, 0, 0, 2, 1, 1);
    // The left factor acts first. The turn takes (x, y) to (-y, x), giving x -1 to 0 and y 0 to 2,
    // and the shift then moves x to 9 to 10. Shifting first would give y 10 to 12 instead.
    b *= rotate_transf(kPi / 2, CKAVOVector::ZAxis) * translate_transf(CKAVOVector(10, 0, 0));
    ExpectBox(b, 9, 0, 0, 10, 2, 1);
    CKAVOBoundingBox e;
    e *= translate_transf(CKAVOVector(1, 1, 1));
    EXPECT_TRUE(e.IsEmpty());
}

TEST(BoundingBox, KernelBoxesAreFreed) {
    const long before = ACIS_OBJECT::live_count();
    {
        CKAVOBoundingBox a;
        CKAVOBoundingBox b(a);
        CKAVOBoundingBox* c = new CKAVOBoundingBox(CKAVOPosition(), CKAVOPosition(1, 1, 1));
        b = *c;
        // One kernel object for each of the three boxes: the copy made its own, and the assignment
        // added none.
        EXPECT_EQ(ACIS_OBJECT::live_count(), before + 3);
        delete c;
    }
    EXPECT_EQ(ACIS_OBJECT::live_count(), before);
}

}  // namespace
