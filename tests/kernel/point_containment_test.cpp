// Point containment and point distance where rays and projections degenerate: points on the axes
// of cylinders, cones and tori, at the centres of spheres, within tolerance of edges and
// vertices, level with faces, inside voids; and restored bodies that are uneven within their
// tolerances, on which the engine's own classifier ran for minutes.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kernel/api_save_restore.h"
#include "tests/kernel/construct_fixture.h"
#include "tests/kernel/save_data_files.h"

namespace {

struct containment_case {
    SPAposition p;
    point_containment expected;
};

struct distance_case {
    SPAposition p;
    double distance;
};

const char* name_of(point_containment c) {
    switch (c) {
        case point_inside:
            return "inside";
        case point_boundary:
            return "boundary";
        case point_outside:
            return "outside";
        default:
            return "unknown";
    }
}

// Where the 13 numbers of the first body's transform start in a binary save that has one: the
// linear part row by row, the translation, the scaling.
constexpr std::size_t kTransformAt = 0x38;

class PointContainmentTest : public ConstructTest {
  protected:
    static BODY* restore_one(std::string data) {
        FILE* f = fmemopen(&data[0], data.size(), "rb");
        EXPECT_NE(f, nullptr);
        ENTITY_LIST got;
        EXPECT_TRUE(api_restore_entity_list(f, FALSE, got).ok());
        std::fclose(f);
        EXPECT_EQ(got.count(), 1);
        if (got.count() != 1) {
            api_del_entity_list(got);
            return nullptr;
        }
        return static_cast<BODY*>(got[0]);
    }
    static void expect_containment(BODY* b, const std::vector<containment_case>& cases) {
        for (const containment_case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y() << "," << c.p.z());
            point_containment pc = point_unknown;
            ASSERT_TRUE(api_point_in_body(c.p, b, pc).ok());
            EXPECT_STREQ(name_of(pc), name_of(c.expected));
        }
    }
    static void expect_distances(BODY* b, const std::vector<distance_case>& cases) {
        for (const distance_case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y() << "," << c.p.z());
            SPAposition closest;
            double d = -1.0;
            ASSERT_TRUE(api_entity_point_distance(b, c.p, closest, d).ok());
            EXPECT_NEAR(d, c.distance, 1e-6);
            EXPECT_NEAR((closest - c.p).len(), c.distance, 1e-6);
            if (c.distance > 0.0) {
                point_containment pc = point_unknown;
                ASSERT_TRUE(api_point_in_body(closest, b, pc).ok());
                EXPECT_STREQ(name_of(pc), "boundary");
            }
        }
    }
    static BODY* cylinder(double z0, double z1, double r) {
        BODY* b = nullptr;
        EXPECT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, z0), SPAposition(0, 0, z1), r, r, r,
                                            nullptr, b)
                        .ok());
        return b;
    }
    // The 4 x 4 x 4 box about the origin with a hole of radius 1 along z.
    static BODY* holed_box() {
        BODY* b = box(SPAposition(-2, -2, -2), SPAposition(2, 2, 2));
        BODY* hole = cylinder(-3, 3, 1);
        BODY* r = nullptr;
        EXPECT_TRUE(api_boolean(hole, b, SUBTRACTION, NDBOOL_KEEP_NEITHER, r).ok());
        return b;
    }
    static BODY* sphere(double r) {
        BODY* b = nullptr;
        EXPECT_TRUE(api_solid_sphere(SPAposition(0, 0, 0), r, b).ok());
        return b;
    }
};

}  // namespace

// Forged saves of the 4 x 4 x 4 box with a hole of radius 1 along z through its middle: faces,
// edges and vertices off by up to 1e-8 (within their tolerances), and a body transform forged
// too (shears up to 1e306, an axis flattened), which turned the faces into free-form ones on
// which the engine's classifier ran for minutes. Restore refuses those placements.
TEST_F(PointContainmentTest, UnevenBodiesUnderForgedPlacementsAreRefused) {
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "binary_axis_point_in_body_hang_" + std::to_string(i) + ".kvk";
        SCOPED_TRACE(name);
        std::string data = read_file(data_dir() + name);
        ASSERT_GT(data.size(), kTransformAt + 13 * 8);
        FILE* f = fmemopen(&data[0], data.size(), "rb");
        ASSERT_NE(f, nullptr);
        ENTITY_LIST got;
        EXPECT_EQ(api_restore_entity_list(f, FALSE, got).error_number(), KERNEL_BAD_DATA);
        std::fclose(f);
        EXPECT_EQ(got.count(), 0);
        api_del_entity_list(got);
    }
}

// The same bodies without their forged transform: the box is where its middle is, and the point
// there lies on the hole's axis.
TEST_F(PointContainmentTest, UnevenRestoredBodiesAnswerOnTheAxisOfTheirHole) {
    const double volume_truth = 64.0 - 4.0 * kPi;
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "binary_axis_point_in_body_hang_" + std::to_string(i) + ".kvk";
        SCOPED_TRACE(name);
        std::string data = read_file(data_dir() + name);
        ASSERT_GT(data.size(), kTransformAt + 13 * 8);
        const double identity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::memcpy(&data[kTransformAt], identity, sizeof identity);
        BODY* b = restore_one(data);
        ASSERT_NE(b, nullptr);
        ENTITY_LIST one;
        one.add(b);
        SPAposition lo;
        SPAposition hi;
        ASSERT_TRUE(api_get_entity_box(one, nullptr, lo, hi).ok());
        const SPAvector m(std::round((lo.x() + hi.x()) / 2), std::round((lo.y() + hi.y()) / 2),
                          std::round((lo.z() + hi.z()) / 2));
        EXPECT_NEAR(hi.x() - lo.x(), 4.0, 1e-5);
        const SPAposition o(0, 0, 0);
        expect_containment(b, {
                                  {o + m, point_outside},
                                  {SPAposition(0.5, 0.2, -1.5) + m, point_outside},
                                  {SPAposition(1.5, 1.5, 0) + m, point_inside},
                                  {SPAposition(-1.2, 0.3, 1.9) + m, point_inside},
                                  {SPAposition(2, 0.5, 0.3) + m, point_boundary},
                                  {SPAposition(1, 0, 0.5) + m, point_boundary},
                                  {SPAposition(0, 0, 2) + m, point_outside},
                                  {SPAposition(5, 6, 7) + m, point_outside},
                              });
        expect_distances(b, {
                                {o + m, 1.0},
                                {SPAposition(0, 0, 1.7) + m, 1.0},
                                {SPAposition(1.5, 1.5, 0) + m, 0.0},
                                {SPAposition(5, 6, 7) + m, std::sqrt(9.0 + 16.0 + 25.0)},
                            });
        double v = 0.0;
        SPAposition c;
        double acc = 0.0;
        ASSERT_TRUE(api_body_mass_pr(b, 0, 1e-4, v, c, acc).ok());
        EXPECT_NEAR(v, volume_truth, 1e-4 * volume_truth);
        api_del_entity(b);
    }
}

// Points on the axis of a hole and of a cylinder, level with their caps (a ray from there runs
// along the plane of a face whichever way it grazes), and within tolerance of the rims.
TEST_F(PointContainmentTest, PointsOnCylinderAxesAndLevelWithCaps) {
    BODY* c = cylinder(-2, 2, 1);
    expect_containment(c, {
                              {{0, 0, 0}, point_inside},
                              {{0, 0, 1.9999}, point_inside},
                              {{0, 0, 2}, point_boundary},
                              {{0, 0, 2 + 5e-7}, point_boundary},
                              {{0, 0, 2 + 1e-5}, point_outside},
                              {{0, 0, -5}, point_outside},
                              {{1, 0, 2}, point_boundary},
                              {{1 + 5e-7, 0, 2 + 5e-7}, point_boundary},
                              {{1.5, 0, 2}, point_outside},
                              {{0.5, 0, 2}, point_boundary},
                              {{0.7, 0.7, 0}, point_inside},
                              {{0.8, 0.8, 0}, point_outside},
                          });
    expect_distances(
        c, {{{0, 0, 5}, 3.0}, {{0, 0, 0}, 0.0}, {{3, 0, 0}, 2.0}, {{3, 0, 6}, std::sqrt(20.0)}});
    api_del_entity(c);

    BODY* b = holed_box();
    expect_containment(b, {
                              {{0, 0, 0}, point_outside},
                              {{0, 0, 2}, point_outside},
                              {{0, 0, 5}, point_outside},
                              {{3, 0, 2}, point_outside},
                              {{1.5, 1.5, 2}, point_boundary},
                              {{1.5, 1.5, 2 - 5e-7}, point_boundary},
                              {{1.5, 1.5, 2 - 1e-4}, point_inside},
                              {{1, 0, 2}, point_boundary},
                              {{0, -1, 0}, point_boundary},
                              {{0, -1 + 5e-7, 0}, point_boundary},
                              {{0, -1 + 1e-5, 0}, point_outside},
                              {{0, -1 - 1e-5, 0}, point_inside},
                          });
    expect_distances(b, {{{0, 0, 0}, 1.0}, {{0, 0, 3}, std::sqrt(2.0)}, {{0, 0.5, 0}, 0.5}});
    api_del_entity(b);
}

// A cone to its apex and a torus about its axis: the point on the axis sees a whole circle as
// nearest.
TEST_F(PointContainmentTest, PointsOnConeAndTorusAxes) {
    BODY* cone = nullptr;
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 2), 1, 1, 0, nullptr, cone)
            .ok());
    expect_containment(cone, {
                                 {{0, 0, 1}, point_inside},
                                 {{0, 0, 1.999}, point_inside},
                                 {{0, 0, 2}, point_boundary},
                                 {{0, 0, 2.5}, point_outside},
                                 {{0, 0, -0.5}, point_outside},
                                 {{0.5, 0, 1}, point_boundary},
                                 {{0.5, 0, 1.001}, point_outside},
                             });
    // From (0,0,3) the apex is nearest; from below the base its centre.
    expect_distances(cone, {{{0, 0, 3}, 1.0}, {{0, 0, -1}, 1.0}, {{2, 0, 0}, 1.0}});
    api_del_entity(cone);

    BODY* torus = nullptr;
    ASSERT_TRUE(api_solid_torus(SPAposition(0, 0, 0), 3, 1, torus).ok());
    expect_containment(torus, {
                                  {{0, 0, 0}, point_outside},
                                  {{0, 0, 1}, point_outside},
                                  {{3, 0, 0}, point_inside},
                                  {{0, -3, 0.5}, point_inside},
                                  {{2, 0, 0}, point_boundary},
                                  {{3, 0, 1}, point_boundary},
                                  {{4 + 5e-7, 0, 0}, point_boundary},
                              });
    expect_distances(
        torus,
        {{{0, 0, 0}, 2.0}, {{0, 0, 2}, std::sqrt(13.0) - 1.0}, {{3, 0, 0}, 0.0}, {{0, 6, 0}, 2.0}});
    api_del_entity(torus);
}

// A hollow sphere: its centre is in the void, where the whole inner sphere is nearest.
TEST_F(PointContainmentTest, SphereCentresAndVoids) {
    BODY* s = sphere(2);
    expect_containment(s, {
                              {{0, 0, 0}, point_inside},
                              {{0, 0, 2}, point_boundary},
                              {{2, 0, 0}, point_boundary},
                              {{0, 0, 2.5}, point_outside},
                              {{0, 0, -2 - 5e-7}, point_boundary},
                          });
    expect_distances(s, {{{0, 0, 0}, 0.0}, {{0, 0, 5}, 3.0}});
    api_del_entity(s);

    BODY* hollow = sphere(3);
    BODY* r = nullptr;
    ASSERT_TRUE(api_boolean(sphere(1), hollow, SUBTRACTION, NDBOOL_KEEP_NEITHER, r).ok());
    expect_containment(hollow, {
                                   {{0, 0, 0}, point_outside},
                                   {{0.5, 0.1, -0.2}, point_outside},
                                   {{2, 0, 0}, point_inside},
                                   {{0, 0, -2}, point_inside},
                                   {{1, 0, 0}, point_boundary},
                                   {{0, 0, 1}, point_boundary},
                                   {{0, 0, 3}, point_boundary},
                                   {{0, 0, 4}, point_outside},
                               });
    expect_distances(hollow, {{{0, 0, 0}, 1.0}, {{0.5, 0, 0}, 0.5}, {{0, 0, 4}, 1.0}});
    api_del_entity(hollow);
}

// A cube's edges and vertices: within the tolerance (1e-6) on the boundary, beyond it out.
TEST_F(PointContainmentTest, PointsNearEdgesAndVertices) {
    BODY* b = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    const double in = 5e-7;
    const double out = 2e-6;
    expect_containment(b, {
                              {{1 + in, 1 + in, 0.5}, point_boundary},
                              {{1 + out, 1 + out, 0.5}, point_outside},
                              {{1 - in, 1 - in, 0.5}, point_boundary},
                              {{1 - out, 1 - out, 0.5}, point_inside},
                              {{1 + in, 1 + in, 1 + in}, point_boundary},
                              {{-in, -in, -in}, point_boundary},
                              {{-out, -out, -out}, point_outside},
                              {{out, out, out}, point_inside},
                              {{1, 2, 1}, point_outside},
                              {{0.5, 0.5, 1}, point_boundary},
                          });
    expect_distances(b, {{{2, 2, 2}, std::sqrt(3.0)}, {{2, 2, 0.5}, std::sqrt(2.0)}});
    api_del_entity(b);
}

// Half an ellipse revolved about its axis gives a spheroid on a surface of revolution, whose
// nearest points are searched: from a point on the axis every point of a circle is as near.
TEST_F(PointContainmentTest, PointsOnTheAxisOfASurfaceOfRevolution) {
    // From (0,2,0) round (-1,0,0) to (0,-2,0), closed along the y axis.
    EDGE* arc = nullptr;
    ASSERT_TRUE(
        api_curve_ellipse(SPAposition(0, 0, 0), SPAposition(0, 2, 0), 0.5, 0, kPi, arc).ok());
    EDGE* axis = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, -2, 0), SPAposition(0, 2, 0), axis).ok());
    ENTITY_LIST edges;
    edges.add(arc);
    edges.add(axis);
    BODY* profile = nullptr;
    ASSERT_TRUE(create_wire_from_edge_list(edges, profile).ok());
    BODY* spheroid = cover(profile);
    sweep_options opts;
    BODY* made = nullptr;
    ASSERT_TRUE(
        api_sweep_with_options(spheroid, SPAposition(0, 0, 0), SPAvector(0, 1, 0), &opts, made)
            .ok());
    EXPECT_NEAR(volume(spheroid), 4.0 / 3.0 * kPi * 1 * 1 * 2, 1e-5);
    expect_containment(spheroid, {
                                     {{0, 0, 0}, point_inside},
                                     {{0, 1.9, 0}, point_inside},
                                     {{0, 2, 0}, point_boundary},
                                     {{0, 2.1, 0}, point_outside},
                                     {{0, -3, 0}, point_outside},
                                     {{1, 0, 0}, point_boundary},
                                     {{0, 0, -1}, point_boundary},
                                     {{1.1, 0, 0}, point_outside},
                                     {{0.7, 0.6, 0.7}, point_outside},
                                     {{0.5, 0.5, 0.5}, point_inside},
                                 });
    expect_distances(spheroid, {{{0, 3, 0}, 1.0}, {{0, -5, 0}, 3.0}, {{0, 0, 0}, 0.0}});
    api_del_entity(spheroid);
}

// Many faces, checked against point-in-polygon on a grid: a prism over a 48-gon with every other
// corner pulled in, so that rays meet faces at every angle.
TEST_F(PointContainmentTest, ManyFacedPrismAgreesWithPointInPolygon) {
    std::vector<SPAposition> corners;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double r = i % 2 == 0 ? 2.0 : 1.3;
        corners.emplace_back(r * std::cos(a), r * std::sin(a), 0);
    }
    BODY* prism = cover(polygon(corners));
    ASSERT_TRUE(api_sweep_with_options(prism, SPAvector(0, 0, 1), nullptr).ok());
    EXPECT_EQ(count_faces(prism), n + 2);
    const auto in_polygon = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const SPAposition& a = corners[static_cast<std::size_t>(i)];
            const SPAposition& b = corners[static_cast<std::size_t>(j)];
            if ((a.y() > y) != (b.y() > y) &&
                x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x()) {
                in = !in;
            }
        }
        return in;
    };
    int inside = 0;
    for (double x = -2.15; x < 2.2; x += 0.15) {
        for (double y = -2.13; y < 2.2; y += 0.15) {
            for (const double z : {-0.5, 0.0, 0.37, 1.0, 1.5}) {
                point_containment expected = point_outside;
                if (z == 0.0 || z == 1.0) {
                    expected = in_polygon(x, y) ? point_boundary : point_outside;
                } else if (z > 0.0 && z < 1.0 && in_polygon(x, y)) {
                    expected = point_inside;
                    ++inside;
                }
                SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
                point_containment pc = point_unknown;
                ASSERT_TRUE(api_point_in_body(SPAposition(x, y, z), prism, pc).ok());
                EXPECT_STREQ(name_of(pc), name_of(expected));
            }
        }
    }
    EXPECT_GT(inside, 300);
    api_del_entity(prism);
}

// A body nested in another counts as a clash; two apart do not.
TEST_F(PointContainmentTest, NestedBodiesClash) {
    BODY* outer = holed_box();
    BODY* inner = box(SPAposition(1.2, 1.2, -1), SPAposition(1.8, 1.8, 1));
    BODY* in_hole = box(SPAposition(-0.3, -0.3, -1), SPAposition(0.3, 0.3, 1));
    body_clash_result r;
    ASSERT_TRUE(api_clash_bodies(outer, inner, r).ok());
    EXPECT_EQ(r.clash_type(), CLASH_CONTAINS);
    ASSERT_TRUE(api_clash_bodies(outer, in_hole, r).ok());
    EXPECT_EQ(r.clash_type(), CLASH_NONE);
    SPAposition p1;
    SPAposition p2;
    double d = -1.0;
    ASSERT_TRUE(api_entity_entity_distance(outer, inner, p1, p2, d).ok());
    EXPECT_EQ(d, 0.0);
    ASSERT_TRUE(api_entity_entity_distance(outer, in_hole, p1, p2, d).ok());
    EXPECT_NEAR(d, 1.0 - 0.3 * std::sqrt(2.0), 1e-6);
    api_del_entity(outer);
    api_del_entity(inner);
    api_del_entity(in_hole);
}

// A sheet has no inside: a point on it lies on the boundary, one on its axis outside, as near as
// the radius.
TEST_F(PointContainmentTest, PointsOnTheAxisOfACylindricalSheet) {
    BODY* tube = circle(SPAposition(0, 0, 0), 1);
    sweep_options opts;
    opts.set_solid(FALSE);
    ASSERT_TRUE(api_sweep_with_options(tube, SPAvector(0, 0, 2), &opts).ok());
    EXPECT_EQ(count_faces(tube), 1);
    expect_containment(tube, {
                                 {{0, 0, 1}, point_outside},
                                 {{1, 0, 1}, point_boundary},
                                 {{0, -1 - 5e-7, 0.5}, point_boundary},
                                 {{0, 0.5, 1}, point_outside},
                             });
    expect_distances(tube, {{{0, 0, 1}, 1.0}, {{0, 0, 6}, std::sqrt(17.0)}, {{3, 0, 1}, 2.0}});
    api_del_entity(tube);
}

// A cylinder stretched to twice its width along x by its body transform: containment is taken in
// the body's own coordinates, distances on the stretched faces.
TEST_F(PointContainmentTest, BodiesStretchedByTheirTransform) {
    BODY* c = cylinder(-1, 1, 1);
    ASSERT_TRUE(api_transform_entity(c, scale_transf(2, 1, 1)).ok());
    expect_containment(c, {
                              {{0, 0, 0}, point_inside},
                              {{1.9, 0, 0}, point_inside},
                              {{2, 0, 0}, point_boundary},
                              {{2 + 5e-7, 0, 0}, point_boundary},
                              {{2 + 2e-6, 0, 0}, point_outside},
                              {{0, 1, 0.5}, point_boundary},
                              {{0, 1.1, 0}, point_outside},
                              {{1.5, 0.6, 0}, point_inside},
                              {{1.5, 0.7, 0}, point_outside},
                              {{0, 0, 1}, point_boundary},
                          });
    expect_distances(c, {{{5, 0, 0}, 3.0}, {{0, 3, 0}, 2.0}, {{0, 0, 4}, 3.0}, {{1, 0, 0}, 0.0}});
    api_del_entity(c);
}

// One body read from four threads, each with its own modeller: containment and distance hold no
// state between calls, so every thread gets the answers one thread gets.
TEST_F(PointContainmentTest, OneBodyClassifiedFromFourThreads) {
    BODY* b = holed_box();
    std::vector<SPAposition> pts;
    for (double x = -2.45; x <= 2.5; x += 0.5) {
        for (double y = -2.3; y <= 2.5; y += 0.6) {
            pts.emplace_back(x, y, 0.3 * x);
        }
    }
    std::vector<point_containment> expected;
    for (const SPAposition& p : pts) {
        const double r = std::hypot(p.x(), p.y());
        const bool in = std::fabs(p.x()) < 2 && std::fabs(p.y()) < 2 && r > 1;
        expected.push_back(in ? point_inside : point_outside);
    }
    std::atomic<int> wrong{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            api_start_modeller(0);
            ++ready;
            while (ready.load() < 4) {
                std::this_thread::yield();
            }
            for (std::size_t i = 0; i < pts.size(); ++i) {
                point_containment pc = point_unknown;
                SPAposition closest;
                double d = -1.0;
                if (!api_point_in_body(pts[i], b, pc).ok() || pc != expected[i] ||
                    !api_entity_point_distance(b, pts[i], closest, d).ok() ||
                    (pc == point_inside) != (d == 0.0)) {
                    ++wrong;
                }
            }
            api_stop_modeller();
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    api_del_entity(b);
}
