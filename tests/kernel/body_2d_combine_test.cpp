// Marking planar wires as two-dimensional, combining bodies, and transforms that would leave a
// body unusable.
#include <cmath>
#include <limits>

#include "kernel/api_construct.h"
#include "kernel/api_sweep.h"
#include "tests/kernel/construct_fixture.h"

namespace {

class Body2dCombineTest : public ConstructTest {};

TEST_F(Body2dCombineTest, BodyTo2dAcceptsPlanarWiresOnly) {
    BODY* square = rectangle(0, 0, 1, 1, 3);
    EXPECT_TRUE(api_body_to_2d(square).ok());
    // The circle's plane is tilted away from xy, so acceptance depends on the wire being planar,
    // not on its lying at constant z.
    BODY* ring = circle(SPAposition(0, 0, 0), 2, SPAunit_vector(1, 1, 0));
    EXPECT_TRUE(api_body_to_2d(ring).ok());
    // The first three points span a plane with normal (0, -1, 1). The fourth gives a dot product
    // of -1 with it, so the four together are not coplanar.
    const SPAposition bent[] = {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 1, 1),
                                SPAposition(0, 1, 0)};
    BODY* skew = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 4, bent, skew).ok());
    EXPECT_FALSE(api_body_to_2d(skew).ok());
    BODY* line = nullptr;
    // Only the first two points are used here. A single segment fixes no unique plane, yet it must
    // still be accepted.
    ASSERT_TRUE(api_make_wire(nullptr, 2, bent, line).ok());
    EXPECT_TRUE(api_body_to_2d(line).ok());
    BODY* solid = cuboid(1, 1, 1);
    EXPECT_FALSE(api_body_to_2d(solid).ok());
    EXPECT_FALSE(api_body_to_2d(nullptr).ok());
    for (BODY* b : {square, ring, skew, line, solid}) {
        api_del_entity(b);
    }
}

TEST_F(Body2dCombineTest, CombinePutsEverythingInTheTargetWhereItLies) {
    BODY* a = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));  // placed by a transform
    BODY* b = box(SPAposition(5, 0, 0), SPAposition(7, 1, 1));
    BODY* sheet = cover(rectangle(0, 0, 1, 1, 9));
    ASSERT_TRUE(api_combine_body(sheet, a).ok());
    ASSERT_TRUE(api_combine_body(b, a).ok());
    // The volumes are 1 for a and 2 * 1 * 1 for b; the sheet encloses nothing and adds none.
    EXPECT_NEAR(volume(a), 3.0, 1e-9);
    // Six faces from each cuboid and one from the sheet.
    EXPECT_EQ(count_faces(a), 13);
    // The upper corner takes x = 7 from b and z = 9 from the sheet, so neither moved when
    // combined.
    expect_box(a, SPAposition(0, 0, 0), SPAposition(7, 1, 9));
    // Solids first, the sheet last.
    int lumps = 0;
    for (LUMP* l = a->lump(); l; l = l->next()) {
        ++lumps;
    }
    EXPECT_EQ(lumps, 3);
    EXPECT_FALSE(api_combine_body(a, a).ok());
    EXPECT_FALSE(api_combine_body(nullptr, a).ok());
    api_del_entity(a);
}

TEST_F(Body2dCombineTest, UnusableTransformsAreRefusedAndTheBodyAnswersAsBefore) {
    const double inf = std::numeric_limits<double>::infinity();
    // In order: a collapse to a point, a flattening along y alone, an infinite shift and a NaN
    // factor.
    const SPAtransf refused[] = {scale_transf(0.0), scale_transf(2, 0, 1),
                                 translate_transf(SPAvector(0, 0, inf)),
                                 scale_transf(std::nan(""))};
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    EDGE* e = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), e).ok());
    for (const SPAtransf& t : refused) {
        EXPECT_EQ(api_transform_entity(b, t).error_number(), KERNEL_BAD_ARGUMENT);
        EXPECT_EQ(api_transform_entity(e, t).error_number(), KERNEL_BAD_ARGUMENT);
    }
    // A product that collapses is refused as well: (1e-180) cubed underflows.
    EXPECT_TRUE(api_transform_entity(b, scale_transf(1e-90)).ok());
    // The first scaling has determinant 1e-270, which a double can hold; the accumulated 1e-180
    // would give 1e-540, which becomes zero.
    EXPECT_FALSE(api_transform_entity(b, scale_transf(1e-90)).ok());
    // Volume 1 returns only if the refused call left the accumulated scale at 1e-90.
    EXPECT_TRUE(api_transform_entity(b, scale_transf(1e90)).ok());
    EXPECT_NEAR(volume(b), 1.0, 1e-6);
    // A null transform must leave the body where it lies, as the box check confirms.
    EXPECT_TRUE(api_change_body_trans(b, nullptr).ok());
    expect_box(b, SPAposition(0, 0, 0), SPAposition(1, 1, 1), 1e-6);
    EXPECT_NEAR(e->length(), 1.0, 1e-12);
    api_del_entity(e);
    api_del_entity(b);
}

}  // namespace
