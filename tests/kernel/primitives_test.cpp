// Primitives against closed-form volumes, boxes and the seamless face/edge/vertex counts.
#include <functional>
#include <string>

#include "kernel_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One row of the table: make builds the body into its reference argument, and the other members
// are exact values worked out by hand. The curved side of a cylinder, cone, sphere or torus counts
// as one face with no seam edge, so a cylinder has 3 faces and only its 2 rim circles as edges.
struct PrimitiveCase {
    const char* name;
    std::function<outcome(BODY*&)> make;
    double volume;
    SPAposition lo;
    SPAposition hi;
    int faces;
    int edges;
    int vertices;
};

const SPAposition kO(0, 0, 0);

std::vector<PrimitiveCase> primitive_cases() {
    // Static because a lambda below hands out its address without capturing it, and that lambda
    // runs after this function has returned.
    static const SPAposition ypt(0, 5, 0);
    return {
        {"cuboid", [](BODY*& b) { return api_make_cuboid(2, 3, 4, b); }, 24.0,
         SPAposition(-1, -1.5, -2), SPAposition(1, 1.5, 2), 6, 12, 8},
        {"cylinder",
         [](BODY*& b) {
             // The arguments are the two axis ends, the major and minor radius at the first end,
             // the major radius at the second, and an optional point steering the major axis. Here
             // the volume is pi * 1 * 1 * 2 = 2 pi.
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 2), 1, 1, 1, nullptr, b);
         },
         2 * kPi, SPAposition(-1, -1, 0), SPAposition(1, 1, 2), 3, 2, 2},
        {"cone",
         [](BODY*& b) {
             // A top radius of 0 closes the side to a point, so the top face and its rim vanish
             // and the counts drop to 2, 1 and 1. The volume is pi * 4 * 3 / 3 = 4 pi.
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 3), 2, 2, 0, nullptr, b);
         },
         4 * kPi, SPAposition(-2, -2, 0), SPAposition(2, 2, 3), 2, 1, 1},
        {"frustum",
         [](BODY*& b) {
             // The frustum formula gives pi * 2 / 3 * (4 + 2 + 1) = 14 pi / 3.
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 2), 2, 2, 1, nullptr, b);
         },
         14 * kPi / 3, SPAposition(-2, -2, 0), SPAposition(2, 2, 2), 3, 2, 2},
        {"elliptic_cylinder",
         [](BODY*& b) {
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 2), 2, 1, 2, nullptr, b);
         },
         4 * kPi, SPAposition(-2, -1, 0), SPAposition(2, 1, 2), 3, 2, 2},
        {"elliptic_cone",
         [](BODY*& b) {
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 3), 2, 1, 0, nullptr, b);
         },
         2 * kPi, SPAposition(-2, -1, 0), SPAposition(2, 1, 3), 2, 1, 1},
        {"elliptic_cone_major_towards_y",
         [](BODY*& b) {
             // With the point on the y axis the radius of 2 lies along y, so the box swaps its x
             // and y extents while the volume stays 2 pi.
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 3), 2, 1, 0, &ypt, b);
         },
         2 * kPi, SPAposition(-1, -2, 0), SPAposition(1, 2, 3), 2, 1, 1},
        {"elliptic_frustum",
         [](BODY*& b) {
             // The minor radius shrinks in proportion, from 1 to 0.5, so the end areas are 2 pi
             // and pi / 2 and the volume is 2 / 3 * (2 + 1 + 0.5) * pi = 7 pi / 3.
             return api_solid_cylinder_cone(kO, SPAposition(0, 0, 2), 2, 1, 1, nullptr, b);
         },
         7 * kPi / 3, SPAposition(-2, -1, 0), SPAposition(2, 1, 2), 3, 2, 2},
        {"cylinder_along_x",
         [](BODY*& b) {
             // The axis runs from x = 1 to x = 4, which checks a base off the origin and a
             // direction other than z.
             return api_solid_cylinder_cone(SPAposition(1, 0, 0), SPAposition(4, 0, 0), 1, 1, 1,
                                            nullptr, b);
         },
         3 * kPi, SPAposition(1, -1, -1), SPAposition(4, 1, 1), 3, 2, 2},
        {"sphere", [](BODY*& b) { return api_solid_sphere(SPAposition(1, 2, 3), 2, b); },
         32 * kPi / 3, SPAposition(-1, 0, 1), SPAposition(3, 4, 5), 1, 0, 0},
        {"torus", [](BODY*& b) { return api_solid_torus(SPAposition(0, 0, 1), 3, 1, b); },
         6 * kPi * kPi, SPAposition(-4, -4, 0), SPAposition(4, 4, 2), 1, 0, 0},
    };
}

}  // namespace

TEST_F(KernelTest, PrimitivesHaveAnalyticVolumesBoxesAndSeamlessCounts) {
    for (const PrimitiveCase& c : primitive_cases()) {
        SCOPED_TRACE(c.name);
        BODY* b = nullptr;
        ASSERT_TRUE(c.make(b).ok());
        ASSERT_NE(b, nullptr);
        // Primitives are placed by their own geometry, even the off-centre sphere, and start with
        // no transform.
        EXPECT_EQ(b->transform(), nullptr);
        // The tolerance is relative, so small and large volumes are held to the same precision.
        EXPECT_NEAR(volume(b), c.volume, 1e-6 * c.volume);
        expect_box(b, c.lo, c.hi, 1e-5);
        EXPECT_EQ(count_faces(b), c.faces);
        EXPECT_EQ(count_edges(b), c.edges);
        EXPECT_EQ(count_vertices(b), c.vertices);
        EXPECT_TRUE(api_check_entity(b, nullptr, nullptr).ok());
        EXPECT_TRUE(api_del_entity(b).ok());
    }
}

TEST_F(KernelTest, DegeneratePrimitivesAreRefusedAndMakeNothing) {
    const double nan = std::nan("");
    // The torus rows have a tube radius of 0, equal to the main radius and larger than it, so only
    // a positive tube smaller than the main radius is accepted.
    const std::vector<std::function<outcome(BODY*&)>> bad = {
        [](BODY*& b) { return api_make_cuboid(0, 1, 1, b); },
        [](BODY*& b) { return api_make_cuboid(1, -1, 1, b); },
        [nan](BODY*& b) { return api_make_cuboid(1, 1, nan, b); },
        [](BODY*& b) { return api_solid_cylinder_cone(kO, kO, 1, 1, 1, nullptr, b); },
        [](BODY*& b) {
            return api_solid_cylinder_cone(kO, SPAposition(0, 0, 1), 0, 0, 0, nullptr, b);
        },
        [](BODY*& b) {
            // One zero radius is enough for refusal, even when the other radii are positive.
            return api_solid_cylinder_cone(kO, SPAposition(0, 0, 1), 1, 0, 1, nullptr, b);
        },
        [](BODY*& b) {
            return api_solid_cylinder_cone(kO, SPAposition(0, 0, 1), 1, 1, -1, nullptr, b);
        },
        [](BODY*& b) { return api_solid_sphere(kO, 0, b); },
        [nan](BODY*& b) { return api_solid_sphere(SPAposition(nan, 0, 0), 1, b); },
        [](BODY*& b) { return api_solid_torus(kO, 1, 0, b); },
        [](BODY*& b) { return api_solid_torus(kO, 1, 1, b); },
        [](BODY*& b) { return api_solid_torus(kO, 1, 2, b); },
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // The rows have no names, so the trace shows the index; 0 is the cuboid of zero width.
        SCOPED_TRACE(i);
        BODY* b = nullptr;
        const outcome r = bad[i](b);
        EXPECT_EQ(r.error_number(), KERNEL_BAD_ARGUMENT);
        EXPECT_EQ(b, nullptr);
    }
}

// A plain TEST without the KernelTest fixture, because the modeller must be stopped when the body
// begins.
TEST(KernelNotStarted, CallsRefuseButDeletionWorks) {
    ASSERT_FALSE(modeller_started());
    BODY* b = nullptr;
    EXPECT_EQ(api_make_cuboid(1, 1, 1, b).error_number(), KERNEL_NOT_STARTED);
    EXPECT_EQ(b, nullptr);
    // Started only long enough to make a body that outlives the modeller.
    api_start_modeller(0);
    ASSERT_TRUE(api_make_cuboid(1, 1, 1, b).ok());
    api_stop_modeller();
    double v = 0;
    SPAposition c;
    double acc = 0;
    EXPECT_EQ(api_body_mass_pr(b, 0, 1e-4, v, c, acc).error_number(), KERNEL_NOT_STARTED);
    // Deletion is the exception to the refusal above, so bodies can still be released after the
    // modeller has stopped.
    EXPECT_TRUE(api_del_entity(b).ok());
}
