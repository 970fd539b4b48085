// Faces bounded by several loops: the largest loop bounds the face, every other one is a hole
// in its plane, whichever way each runs; areas and volumes against closed forms.
#include <cmath>
#include <vector>

#include "tests/kernel/construct_fixture.h"

namespace {

using CoverLoops = ConstructTest;

// A circle of radius r about c in the plane of n, made as two bulged spans through c +- r u (u
// perpendicular to n); a negative bulge runs it clockwise about n.
BODY* bulge_circle(const SPAposition& c, double r, const SPAvector& u, const SPAunit_vector& n,
                   double bulge) {
    const SPAposition pts[3] = {c + u * r, c - u * r, c + u * r};
    const double bulges[3] = {bulge, bulge, 0.0};
    BODY* w = nullptr;
    EXPECT_TRUE(api_make_kwire(nullptr, n, 3, pts, bulges, w).ok());
    return w;
}

BODY* ellipse_loop(const SPAposition& c, double major, double ratio) {
    EDGE* e = nullptr;
    EXPECT_TRUE(api_curve_ellipse(c, c + SPAvector(major, 0, 0), ratio, 0, 2 * kPi, e).ok());
    ENTITY_LIST l;
    l.add(e);
    BODY* w = nullptr;
    EXPECT_TRUE(create_wire_from_edge_list(l, w).ok());
    return w;
}

// The loops made into one face body; the loops are deleted. Null when covering fails.
BODY* covered(const std::vector<BODY*>& loops, outcome* result = nullptr) {
    ENTITY_LIST l;
    for (BODY* b : loops) {
        l.add(b);
    }
    BODY* face = nullptr;
    const outcome r = api_cover_wire_loops(l, face);
    if (result) {
        *result = r;
    }
    api_del_entity_list(l);
    return face;
}

TEST_F(CoverLoops, HolesOfEveryKindAndSenseGiveTheClosedFormArea) {
    const SPAunit_vector z(0, 0, 1);
    const SPAunit_vector tilted(0, -std::sqrt(0.5), std::sqrt(0.5));
    const SPAvector x(1, 0, 0);
    struct Case {
        const char* name;
        std::vector<BODY*> loops;
        double area;
    };
    std::vector<Case> cases;
    cases.push_back({"clockwise outer, both hole senses",
                     {bulge_circle(SPAposition(1, 1, 0), 0.5, x, z, 1.0),
                      polygon({SPAposition(0, 0, 0), SPAposition(0, 3, 0), SPAposition(4, 3, 0),
                               SPAposition(4, 0, 0)}),
                      bulge_circle(SPAposition(3, 2, 0), 0.5, x, z, -1.0)},
                     12 - 2 * kPi * 0.25});
    cases.push_back(
        {"ellipse outer, square hole first",
         {rectangle(-0.5, -0.5, 0.5, 0.5), ellipse_loop(SPAposition(0, 0, 0), 3, 2.0 / 3)},
         6 * kPi - 1});
    cases.push_back(
        {"circle outer made of arcs, arc hole",
         {bulge_circle(SPAposition(0, 0, 0), 3, x, z, -1.0), circle(SPAposition(1, 0, 0), 1)},
         9 * kPi - kPi});
    cases.push_back({"tilted plane",
                     {polygon({SPAposition(0, 0, 0), SPAposition(2, 0, 0), SPAposition(2, 2, 2),
                               SPAposition(0, 2, 2)}),
                      bulge_circle(SPAposition(1, 1, 1), 0.5, x, tilted, 1.0)},
                     4 * std::sqrt(2.0) - kPi * 0.25});
    for (Case& c : cases) {
        BODY* face = covered(c.loops);
        ASSERT_NE(face, nullptr) << c.name;
        EXPECT_EQ(count_faces(face), 1) << c.name;
        EXPECT_TRUE(api_check_entity(face, nullptr, nullptr).ok()) << c.name;
        EXPECT_NEAR(kernel_area(face), c.area, 1e-9) << c.name;
        api_del_entity(face);
    }
}

TEST_F(CoverLoops, PlateWithManyHolesExtrudesToItsVolume) {
    // 20 x 10 holes of radius 0.3 on a pitch of 1, every other one running clockwise.
    const int nx = 20;
    const int ny = 10;
    const double r = 0.3;
    const double t = 0.25;
    std::vector<BODY*> loops{rectangle(0, 0, nx, ny)};
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            loops.push_back(bulge_circle(SPAposition(i + 0.5, j + 0.5, 0), r, SPAvector(1, 0, 0),
                                         SPAunit_vector(0, 0, 1), (i + j) % 2 ? 1.0 : -1.0));
        }
    }
    BODY* plate = covered(loops);
    ASSERT_NE(plate, nullptr);
    const double area = nx * ny - nx * ny * kPi * r * r;
    EXPECT_NEAR(kernel_area(plate), area, 1e-8);
    sweep_options opts;
    ASSERT_TRUE(api_sweep_with_options(plate, SPAvector(0, 0, t), &opts).ok());
    EXPECT_TRUE(api_check_entity(plate, nullptr, nullptr).ok());
    EXPECT_NEAR(volume(plate), area * t, 1e-6);
    // Top, bottom, four sides and two walls per hole (one per half circle).
    EXPECT_EQ(count_faces(plate), 6 + 2 * nx * ny);
    api_del_entity(plate);
}

TEST_F(CoverLoops, HolesOffTheOuterPlaneAreRefused) {
    struct Case {
        const char* name;
        BODY* hole;
        bool ok;
    };
    const SPAunit_vector z(0, 0, 1);
    const Case cases[] = {
        // Within the covering tolerance (0.001) of the plane: its edges reach the plane.
        {"just off the plane", rectangle(1, 1, 2, 2, 4e-4), true},
        {"on a parallel plane", rectangle(1, 1, 2, 2, 0.5), false},
        {"circle on a parallel plane",
         bulge_circle(SPAposition(2, 2, 0.01), 0.5, SPAvector(1, 0, 0), z, 1.0), false},
        {"tilted",
         polygon({SPAposition(1, 1, 0), SPAposition(2, 1, 0), SPAposition(2, 2, 0.3),
                  SPAposition(1, 2, 0.3)}),
         false},
        {"tilted circle",
         bulge_circle(SPAposition(2, 2, 0), 0.5, SPAvector(1, 0, 0),
                      SPAunit_vector(0, std::sqrt(0.5), std::sqrt(0.5)), 1.0),
         false},
    };
    for (const Case& c : cases) {
        outcome r;
        BODY* face = covered({rectangle(0, 0, 4, 4), c.hole}, &r);
        EXPECT_EQ(face != nullptr, c.ok) << c.name;
        if (c.ok) {
            EXPECT_TRUE(api_check_entity(face, nullptr, nullptr).ok()) << c.name;
            EXPECT_NEAR(kernel_area(face), 15, 1e-6) << c.name;
        } else {
            EXPECT_EQ(r.error_number(), KERNEL_OPERATION_FAILED) << c.name;
        }
        api_del_entity(face);
    }
}

TEST_F(CoverLoops, TheLoopsStayAsTheyWere) {
    ENTITY_LIST loops;
    loops.add(rectangle(0, 0, 4, 4));
    loops.add(circle(SPAposition(2, 2, 0), 1));
    // Slightly off the plane, so covering widens the tolerances of what it bounds.
    loops.add(rectangle(0.5, 0.5, 1, 1, 3e-4));
    const double lengths = 16 + 2 * kPi + 2;
    for (int round = 0; round < 2; ++round) {
        BODY* face = nullptr;
        ASSERT_TRUE(api_cover_wire_loops(loops, face).ok());
        EXPECT_NEAR(kernel_area(face), 16 - kPi - 0.25, 1e-6);
        api_del_entity(face);
        double sum = 0;
        for (int i = 0; i < loops.count(); ++i) {
            EXPECT_TRUE(api_check_entity(loops[i], nullptr, nullptr).ok());
            sum += kernel_length(loops[i]);
        }
        EXPECT_NEAR(sum, lengths, 1e-9);
    }
    api_del_entity_list(loops);
}

}  // namespace
