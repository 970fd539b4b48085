// Containment, ray tests, distances, boxes and mass properties against hand-computed values.
#include "kernel/entity_build.h"
#include "kernel_fixture.h"

namespace {

// The unit cube [0,1]^3, optionally built elsewhere and moved there by its transform.
BODY* unit_cube(bool via_transform) {
    BODY* b = nullptr;
    // Both branches must give the same cube in world space. Callers loop over the two, so a query
    // that ignored the transform would see [-0.5,0.5]^3 in the first variant and fail.
    if (via_transform) {
        api_make_cuboid(1, 1, 1, b);
        api_transform_entity(b, translate_transf(SPAvector(0.5, 0.5, 0.5)));
    } else {
        api_make_cuboid(1, 1, 1, b);
        api_transform_entity(b, translate_transf(SPAvector(0.5, 0.5, 0.5)));
        // Replaces the transform with none while the cube stays at [0,1]^3, so the placement now
        // sits in the geometry itself.
        api_change_body_trans(b, nullptr);
    }
    return b;
}

// Returns the ray parameters in the order of the hit list; callers compare them by index, nearest
// first. The direction is normalised, so each parameter is a length from p. A wanted count of 0
// asks for all hits.
std::vector<double> ray_params(BODY* b, const SPAposition& p, const SPAvector& d, int wanted = 0) {
    hit* hits = nullptr;
    std::vector<double> out;
    const outcome r = api_raytest_body(p, normalise(d), 1.0, wanted, b, hits);
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(r.ok());
    for (hit* h = hits; h; h = h->next()) {
        out.push_back(h->ray_param());
        EXPECT_TRUE(is_FACE(h->entity_hit()));
    }
    // The list belongs to the caller of the ray test and is freed once its values have been copied
    // out.
    delete_hit_list(hits);
    return out;
}

}  // namespace

TEST_F(KernelTest, PointContainmentInsideBoundaryOutside) {
    struct PtCase {
        SPAposition p;
        point_containment expected;
    };
    // The points at 0.999 and 1.001 bracket the face x = 1, so the band that counts as boundary
    // must be thinner than 0.001 on either side.
    const PtCase cases[] = {
        {{0.5, 0.5, 0.5}, point_inside},   {{1, 0.5, 0.5}, point_boundary},
        {{1, 1, 0.5}, point_boundary},     {{0, 0, 0}, point_boundary},
        {{5, 5, 5}, point_outside},        {{1.001, 0.5, 0.5}, point_outside},
        {{0.999, 0.5, 0.5}, point_inside},
    };
    for (bool via_transform : {false, true}) {
        BODY* b = unit_cube(via_transform);
        for (const PtCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << via_transform << " " << c.p.x() << "," << c.p.y() << "," << c.p.z());
            point_containment pc = point_unknown;
            ASSERT_TRUE(api_point_in_body(c.p, b, pc, TRUE).ok());
            EXPECT_EQ(pc, c.expected);
        }
        api_del_entity(b);
    }
    point_containment pc = point_unknown;
    // A missing body is reported as a null argument, not as a point outside.
    EXPECT_EQ(api_point_in_body(SPAposition(), nullptr, pc).error_number(), KERNEL_NULL_ARGUMENT);
}

TEST_F(KernelTest, RaysCountFaceCrossingsOnceEvenThroughEdgesAndVertices) {
    // The ray from (-1,-1,0.5) along (1,1,0) meets the edge at x = y = 0 after sqrt(2) and the one
    // at x = y = 1 after twice that. Each edge is shared by two faces, yet counts as one hit. The
    // cube diagonal does the same at two vertices with sqrt(3).
    const double r2 = std::sqrt(2.0);
    const double r3 = std::sqrt(3.0);
    struct RayCase {
        const char* name;
        SPAposition p;
        SPAvector d;
        std::vector<double> params;
    };
    const RayCase cases[] = {
        {"through two faces", {-3, 0.5, 0.5}, {1, 0, 0}, {3.0, 4.0}},
        {"pointing away", {2, 0.5, 0.5}, {1, 0, 0}, {}},
        {"from inside", {0.5, 0.5, 0.5}, {0, 0, 1}, {0.5}},
        {"across two edges", {-1, -1, 0.5}, {1, 1, 0}, {r2, 2 * r2}},
        {"through two vertices", {-1, -1, -1}, {1, 1, 1}, {r3, 2 * r3}},
    };
    for (bool via_transform : {false, true}) {
        BODY* b = unit_cube(via_transform);
        for (const RayCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " " << via_transform);
            const std::vector<double> got = ray_params(b, c.p, c.d);
            // Fatal, because the loop below indexes params by the size of got.
            ASSERT_EQ(got.size(), c.params.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i], c.params[i], 1e-7);
            }
        }
        // Only the nearest hit when one is wanted.
        const std::vector<double> one =
            ray_params(b, SPAposition(-3, 0.5, 0.5), SPAvector(1, 0, 0), 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NEAR(one[0], 3.0, 1e-7);
        api_del_entity(b);
    }
    BODY* s = nullptr;
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), 2, s).ok());
    // From x = -5 the ray enters the sphere of radius 2 at x = -2, a length of 3, and leaves at x
    // = 2, a length of 7.
    const std::vector<double> got = ray_params(s, SPAposition(-5, 0, 0), SPAvector(1, 0, 0));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0], 3.0, 1e-7);
    EXPECT_NEAR(got[1], 7.0, 1e-7);
    hit* hits = nullptr;
    // Calls the API directly, since ray_params would normalise the direction. A direction of zero
    // length is refused and the hit list stays null, so there is nothing to free.
    EXPECT_EQ(
        api_raytest_body(SPAposition(), SPAunit_vector(0, 0, 0), 1.0, 0, s, hits).error_number(),
        KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(hits, nullptr);
    api_del_entity(s);
}

TEST_F(KernelTest, DistancesBetweenPointsAndBodies) {
    BODY* cube = unit_cube(true);
    SPAposition closest;
    double d = -1;
    ASSERT_TRUE(api_entity_point_distance(cube, SPAposition(4, 0.5, 0.5), closest, d).ok());
    EXPECT_NEAR(d, 3.0, 1e-9);
    EXPECT_NEAR(closest.x(), 1.0, 1e-9);
    EXPECT_NEAR(closest.y(), 0.5, 1e-9);
    // A point inside the solid is at distance 0; measured to the surface alone it would be 0.5.
    ASSERT_TRUE(api_entity_point_distance(cube, SPAposition(0.5, 0.5, 0.5), closest, d).ok());
    EXPECT_NEAR(d, 0.0, 1e-12);
    // Corner region: distance to the vertex (1,1,1).
    ASSERT_TRUE(api_entity_point_distance(cube, SPAposition(2, 2, 2), closest, d).ok());
    EXPECT_NEAR(d, std::sqrt(3.0), 1e-9);

    struct PairCase {
        const char* name;
        SPAposition lo, hi;
        double distance;
    };
    // The cube ends at x = 1, so a box starting at 1.5 is 0.5 away. The diagonal box leaves a gap
    // of 1 in both x and y, hence sqrt(2). The box inside touches no face but still gives 0,
    // because solids include their interior.
    const PairCase pairs[] = {
        {"half apart", {1.5, 0, 0}, {2.5, 1, 1}, 0.5},
        {"sharing a face", {1, 0, 0}, {2, 1, 1}, 0.0},
        {"inside", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, 0.0},
        {"diagonal", {2, 2, 0}, {3, 3, 1}, std::sqrt(2.0)},
    };
    for (const PairCase& c : pairs) {
        SCOPED_TRACE(c.name);
        BODY* other = box(c.lo, c.hi);
        SPAposition p1;
        SPAposition p2;
        ASSERT_TRUE(api_entity_entity_distance(cube, other, p1, p2, d).ok());
        EXPECT_NEAR(d, c.distance, 1e-9);
        // The two closest points are compared only for separated bodies; for touching or
        // overlapping ones just the distance is checked.
        if (c.distance > 0) {
            EXPECT_NEAR((p2 - p1).len(), c.distance, 1e-9);
        }
        api_del_entity(other);
    }
    BODY* s1 = nullptr;
    BODY* s2 = nullptr;
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), 1, s1).ok());
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), 2, s2).ok());
    // The second sphere is moved by its transform alone. Its near side is at x = 10 - 2 = 8 and
    // the first sphere ends at x = 1, so the gap is 7. p1 lies on the first argument and p2 on the
    // second.
    ASSERT_TRUE(api_transform_entity(s2, translate_transf(SPAvector(10, 0, 0))).ok());
    SPAposition p1;
    SPAposition p2;
    ASSERT_TRUE(api_entity_entity_distance(s1, s2, p1, p2, d).ok());
    EXPECT_NEAR(d, 7.0, 1e-7);
    EXPECT_NEAR(p1.x(), 1.0, 1e-7);
    EXPECT_NEAR(p2.x(), 8.0, 1e-7);
    // A body without geometry has no closest point, so the call is refused rather than giving some
    // distance.
    BODY* empty = new BODY();
    EXPECT_EQ(api_entity_entity_distance(s1, empty, p1, p2, d).error_number(), KERNEL_BAD_ARGUMENT);
    api_del_entity(empty);
    api_del_entity(s1);
    api_del_entity(s2);
    api_del_entity(cube);
}

TEST_F(KernelTest, BoxesAreWorldBoxesAndEmptyBodiesHaveNone) {
    BODY* a = cuboid(2, 2, 2);
    BODY* b = nullptr;
    ASSERT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), 1, b).ok());
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(10, 0, 0))).ok());
    ENTITY_LIST both;
    both.add(a);
    both.add(b);
    SPAposition lo;
    SPAposition hi;
    // The box covers the whole list: the cuboid spans -1 to 1 in x and the moved sphere 9 to 11,
    // giving -1 to 11.
    ASSERT_TRUE(api_get_entity_box(both, nullptr, lo, hi).ok());
    EXPECT_NEAR(lo.x(), -1, 1e-6);
    EXPECT_NEAR(hi.x(), 11, 1e-6);
    EXPECT_NEAR(hi.y(), 1, 1e-6);
    // A rotated sphere keeps its tight box.
    ASSERT_TRUE(api_transform_entity(b, rotate_transf(0.7, SPAvector(1, 1, 0))).ok());
    ENTITY_LIST lb;
    lb.add(b);
    ASSERT_TRUE(api_get_entity_box(lb, nullptr, lo, hi).ok());
    EXPECT_NEAR(hi.x() - lo.x(), 2.0, 1e-5);
    EXPECT_NEAR(hi.z() - lo.z(), 2.0, 1e-5);

    ENTITY_LIST none;
    // Filled with 7 so that a refused call can be seen to leave the result alone.
    SPAposition untouched(7, 7, 7);
    EXPECT_EQ(api_get_entity_box(none, nullptr, untouched, hi).error_number(), KERNEL_BAD_ARGUMENT);
    BODY* empty = new BODY();
    ENTITY_LIST le;
    le.add(empty);
    EXPECT_EQ(api_get_entity_box(le, nullptr, untouched, hi).error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(untouched.x(), 7.0);
    api_del_entity(empty);
    api_del_entity(a);
    api_del_entity(b);
}

TEST_F(KernelTest, MassPropertiesFollowTheBodyTransform) {
    BODY* b = cuboid(1, 2, 3);
    // Transforms accumulate in call order. Scaling by 2 turns the volume of 6 into 6 * 8 = 48 and
    // leaves the centroid at the origin, then the translation moves it to (1,2,3). In the opposite
    // order it would be (2,4,6).
    ASSERT_TRUE(api_transform_entity(b, scale_transf(2.0)).ok());
    ASSERT_TRUE(api_transform_entity(b, translate_transf(SPAvector(1, 2, 3))).ok());
    double v = 0;
    SPAposition c;
    // Starts negative so that the check for a value of at least 0 shows the call has set it.
    double acc = -1;
    ASSERT_TRUE(api_body_mass_pr(b, 0, 1e-4, v, c, acc).ok());
    EXPECT_NEAR(v, 48.0, 1e-6);
    EXPECT_NEAR(c.x(), 1.0, 1e-9);
    EXPECT_NEAR(c.y(), 2.0, 1e-9);
    EXPECT_NEAR(c.z(), 3.0, 1e-9);
    EXPECT_GE(acc, 0.0);
    EXPECT_EQ(api_body_mass_pr(b, 0, 1e-4, v, c, acc, 0.5).error_number(), KERNEL_NOT_SUPPORTED);
    api_del_entity(b);
    BODY* empty = new BODY();
    // Unlike the box and distance queries, mass properties accept an empty body and report a
    // volume of exactly 0.
    ASSERT_TRUE(api_body_mass_pr(empty, 0, 1e-4, v, c, acc).ok());
    EXPECT_EQ(v, 0.0);
    api_del_entity(empty);
}

TEST_F(KernelTest, ScaledBodiesAnswerRaysContainmentAndDistancesInWorldCoordinates) {
    // The unit cube [0,1]^3 scaled by 2 is [0,2]^3.
    BODY* b = unit_cube(true);
    ASSERT_TRUE(api_transform_entity(b, scale_transf(2.0)).ok());
    // The faces x = 0 and x = 2 lie 3 and 5 from the start in world lengths. Parameters left in
    // the unscaled space of the body would be 1.5 and 2.5.
    const std::vector<double> got = ray_params(b, SPAposition(-3, 1, 1), SPAvector(1, 0, 0));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0], 3.0, 1e-7);
    EXPECT_NEAR(got[1], 5.0, 1e-7);
    point_containment pc = point_unknown;
    // This point is outside the unscaled cube, so it is inside only if the scale is taken into
    // account.
    ASSERT_TRUE(api_point_in_body(SPAposition(1.5, 1.5, 1.5), b, pc).ok());
    EXPECT_EQ(pc, point_inside);
    ASSERT_TRUE(api_point_in_body(SPAposition(2, 1, 1), b, pc).ok());
    EXPECT_EQ(pc, point_boundary);
    SPAposition closest;
    double d = 0;
    ASSERT_TRUE(api_entity_point_distance(b, SPAposition(5, 1, 1), closest, d).ok());
    EXPECT_NEAR(d, 3.0, 1e-9);
    api_del_entity(b);
}

TEST_F(KernelTest, WireBodiesHaveDistancesAndBoundaryPoints) {
    BODY* w = kernel_polyline_wire({SPAposition(0, 0, 0), SPAposition(10, 0, 0)}, false);
    SPAposition closest;
    double d = 0;
    // The nearest point is the foot of the perpendicular, (5,0,0), in the middle of the edge
    // rather than at an end.
    ASSERT_TRUE(api_entity_point_distance(w, SPAposition(5, 3, 0), closest, d).ok());
    EXPECT_NEAR(d, 3.0, 1e-9);
    EXPECT_NEAR(closest.x(), 5.0, 1e-9);
    EXPECT_NEAR(closest.y(), 0.0, 1e-9);
    // A wire encloses no volume, so the points tested are either on it, which counts as boundary,
    // or outside.
    point_containment pc = point_unknown;
    ASSERT_TRUE(api_point_in_body(SPAposition(5, 0, 0), w, pc).ok());
    EXPECT_EQ(pc, point_boundary);
    ASSERT_TRUE(api_point_in_body(SPAposition(5, 1, 0), w, pc).ok());
    EXPECT_EQ(pc, point_outside);
    // A wire through a solid touches it.
    BODY* cube = unit_cube(false);
    SPAposition p1;
    SPAposition p2;
    // The segment runs from z = 0.2 to z = 0.8 and reaches no face, so the distance of 0 comes
    // from the interior of the cube.
    BODY* through =
        kernel_polyline_wire({SPAposition(0.5, 0.5, 0.2), SPAposition(0.5, 0.5, 0.8)}, false);
    ASSERT_TRUE(api_entity_entity_distance(cube, through, p1, p2, d).ok());
    EXPECT_EQ(d, 0.0);
    api_del_entity(through);
    api_del_entity(cube);
    api_del_entity(w);
}
