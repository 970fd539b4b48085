// Sweeps and skins against closed-form volumes: prisms (A h), revolutions (Pappus), mitred
// pipes (pi r^2 L) and lofts between squares (frustums).
#include <cmath>

#include "kernel/api_facet.h"

#include "tests/kernel/construct_fixture.h"

namespace {

using Sweep = ConstructTest;

// A face body: the 4 x 4 square with a round hole of radius 1 at (3, 3) and a 1 x 1 square hole.
BODY* holed_plate() {
    // The first wire is the outer boundary and the others are holes. The circle covers 1.5 to 3.5
    // in x and y and the small square 0.5 to 1, so the holes meet neither each other nor the outer
    // edges at 0 and 4.
    return ConstructTest::face_with_holes({ConstructTest::rectangle(0, 0, 4, 4),
                                           ConstructTest::circle(SPAposition(2.5, 2.5, 0), 1.0),
                                           ConstructTest::rectangle(0.5, 0.5, 1, 1)});
}
// The 4 x 4 square less pi r^2 for r = 1 and less 0.5 x 0.5 for the square hole, about 12.61.
constexpr double kPlateArea = 16 - kPi - 0.25;

// Each case sweeps a planar profile in z = 0 along a vector and compares the volume with area
// times height. The profile becomes the solid, so the table holds functions that build a new face
// rather than finished bodies.
TEST_F(Sweep, ExtrusionsHaveVolumeAreaTimesHeight) {
    struct prism_case {
        const char* name;
        // A plain function pointer, so both holed_plate and lambdas without captures fit.
        BODY* (*profile)();
        double area;
        SPAvector v;
    } cases[] = {
        {"square", [] { return cover(rectangle(0, 0, 2, 3)); }, 6.0, SPAvector(0, 0, 5)},
        {"square downwards", [] { return cover(rectangle(0, 0, 2, 3)); }, 6.0, SPAvector(0, 0, -5)},
        {"oblique", [] { return cover(rectangle(0, 0, 2, 3)); }, 6.0, SPAvector(3, 0, 4)},
        {"holes", holed_plate, kPlateArea, SPAvector(0, 0, 2.5)},
        {"bulged wall",
         [] {
             // The fifth point repeats the first to close the wire round a 10 x 0.3 strip.
             const SPAposition p[5] = {SPAposition(0, 0, 0), SPAposition(10, 0, 0),
                                       SPAposition(10, 0.3, 0), SPAposition(0, 0.3, 0),
                                       SPAposition(0, 0, 0)};
             // A bulge is the tangent of a quarter of the arc's angle, so 1 on the segment from
             // (10, 0) to (10, 0.3) is a half circle of radius 0.15. It swells outwards, which
             // adds half a disk to the strip's area of 3.
             const double b[5] = {0, 1, 0, 0, 0};
             BODY* w = nullptr;
             api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 5, p, b, w);
             return cover(w);
         },
         3 + kPi * 0.15 * 0.15 / 2, SPAvector(0, 0, 3)},
    };
    for (const prism_case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* face = c.profile();
        ASSERT_NE(face, nullptr);
        sweep_options opts;
        opts.set_gap_type(0);
        opts.set_draft_angle(0);
        // Starts as a junk non-null value, so the null check after the call proves that the sweep
        // wrote the output and did not merely leave it alone.
        BODY* made = reinterpret_cast<BODY*>(1);
        ASSERT_TRUE(api_sweep_with_options(face, c.v, &opts, made).ok());
        EXPECT_EQ(made, nullptr);  // swept in place
        // The height is measured across the profile's plane, not along the vector: the oblique
        // case (3, 0, 4) is 5 long but encloses 6 * 4 = 24. The absolute value covers the downward
        // sweep.
        const double h = std::fabs(c.v.z());
        // The tolerance is relative, as the expected volumes differ in size from case to case.
        EXPECT_NEAR(volume(face), c.area * h, 1e-6 * c.area * h);
        ENTITY_LIST out;
        EXPECT_TRUE(api_check_entity(face, nullptr, nullptr).ok());
        api_del_entity(face);
    }
}

// Covers the sweep form without a new-body output on wires, where the solid option decides between
// a capped solid and an open sheet. The swept wire body itself is then measured.
TEST_F(Sweep, WireProfilesSweepIntoCappedSolidsWhereTheyLie) {
    // A closed wire moved up by 1 and swept by 2: the box [0,1] x [0,1] x [1,3].
    BODY* w = rectangle(0, 0, 1, 1);
    // Puts a transform on the body instead of building the wire at z = 1, so the sweep has to take
    // the transform into account for the box to come out at z 1 to 3.
    ASSERT_TRUE(api_transform_entity(w, translate_transf(SPAvector(0, 0, 1))).ok());
    sweep_options solid;
    solid.set_solid(TRUE);
    ASSERT_TRUE(api_sweep_with_options(w, SPAvector(0, 0, 2), &solid).ok());
    EXPECT_NEAR(volume(w), 2.0, 1e-9);
    expect_box(w, SPAposition(0, 0, 1), SPAposition(1, 1, 3));
    // The move must now be in the geometry itself. A transform left on the body would shift the
    // result a second time.
    EXPECT_EQ(w->transform(), nullptr);
    api_del_entity(w);

    // A deep block below a plane: a 4.8 square swept 1e7 down.
    BODY* deep = rectangle(-2.4, -2.4, 2.4, 2.4);
    ASSERT_TRUE(api_sweep_with_options(deep, SPAvector(0, 0, -1e7), &solid).ok());
    // Compared as a ratio because the volume is about 2.3e8, where neighbouring doubles are some
    // 3e-8 apart and an absolute tolerance of 1e-9 would mean nothing.
    EXPECT_NEAR(volume(deep) / (4.8 * 4.8 * 1e7), 1.0, 1e-9);
    expect_box(deep, SPAposition(-2.4, -2.4, -1e7), SPAposition(2.4, 2.4, 0), 1e-3);
    api_del_entity(deep);

    // Not solid: an open wire gives a sheet of the swept area.
    const SPAposition pts[3] = {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 2, 0)};
    BODY* open = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 3, pts, open).ok());
    sweep_options sheet;
    sheet.set_solid(FALSE);
    ASSERT_TRUE(api_sweep_with_options(open, SPAvector(0, 0, 4), &sheet).ok());
    // The two legs are 1 and 2 long, so the sheet's area is (1 + 2) * 4 = 12.
    EXPECT_NEAR(kernel_area(open), 12.0, 1e-9);
    EXPECT_NEAR(volume(open), 0.0, 1e-12);
    api_del_entity(open);
}

// Pappus gives the volume of a revolution as the profile's area times the distance its centroid
// travels, here 1 * 1.5 * angle. The profile stays clear of the axis, so the solid never overlaps
// itself below a full turn.
TEST_F(Sweep, RevolutionsFollowPappus) {
    // The rectangle [1, 2] x [0, 1] in the xz plane about the z axis: area 1, centroid at x 1.5.
    struct revol_case {
        // Signed: a negative angle turns the other way round the axis, while the expected volume
        // stays positive.
        double angle;
        double volume;
    } cases[] = {
        {2 * kPi, 2 * kPi * 1.5},
        {kPi / 2, kPi / 2 * 1.5},
        {-kPi / 3, kPi / 3 * 1.5},
        {7.0, 2 * kPi * 1.5},  // more than a turn is a turn
    };
    for (const revol_case& c : cases) {
        // A new face for each angle, since the sweep turns the face body into the solid.
        BODY* face = cover(polygon({SPAposition(1, 0, 0), SPAposition(2, 0, 0),
                                    SPAposition(2, 0, 1), SPAposition(1, 0, 1)}));
        sweep_options opts;
        opts.set_gap_type(0);
        opts.set_sweep_angle(c.angle);
        BODY* made = nullptr;
        ASSERT_TRUE(
            api_sweep_with_options(face, SPAposition(0, 0, 0), SPAvector(0, 0, 1), &opts, made)
                .ok());
        EXPECT_NEAR(volume(face), c.volume, 1e-7);
        api_del_entity(face);
    }
    // A holed disk profile on the side: Pappus with the hole's centroid taken out.
    BODY* ring = face_with_holes({circle(SPAposition(5, 0, 0), 1, SPAunit_vector(0, 1, 0)),
                                  circle(SPAposition(5, 0, 0), 0.5, SPAunit_vector(0, 1, 0))});
    // No angle is set, and the volume expected below, with its factor 2 pi * 5, is that of a full
    // turn: the default.
    sweep_options full;
    BODY* made = nullptr;
    ASSERT_TRUE(
        api_sweep_with_options(ring, SPAposition(0, 0, 0), SPAvector(0, 0, 1), &full, made).ok());
    // The hole shares the disk's centre, so both centroids travel 2 pi * 5 and the areas simply
    // subtract, giving about 74.02.
    EXPECT_NEAR(volume(ring), 2 * kPi * 5 * kPi * (1 - 0.25), 1e-6);
    api_del_entity(ring);

    BODY* face = cover(rectangle(1, 0, 2, 1));
    sweep_options zero;
    // An angle of zero would sweep out no volume, so it has to be refused rather than give a flat
    // solid.
    zero.set_sweep_angle(0.0);
    EXPECT_FALSE(api_sweep_with_options(face, SPAposition(), SPAvector(0, 1, 0), &zero, made).ok());
    EXPECT_NEAR(kernel_area(face), 1.0, 1e-12);  // unchanged
    api_del_entity(face);
}

// A mitre plane through a corner of the path takes off one side of the pipe what it adds on the
// other, so the volume is the section's area times the length of the centre line, corners
// included.
TEST_F(Sweep, PipesAlongPathsAreMitredAtCorners) {
    // Two legs of 10 at a right angle, 20 in all.
    const SPAposition bent[3] = {SPAposition(0, 0, 0), SPAposition(0, 0, 10),
                                 SPAposition(10, 0, 10)};
    // The slanted middle leg goes 3 across and 4 up, so it is 5 long and the path 4 + 5 + 4 = 13.
    const SPAposition zig[4] = {SPAposition(0, 0, 0), SPAposition(0, 0, 4), SPAposition(3, 0, 8),
                                SPAposition(3, 0, 12)};
    const SPAposition straight[2] = {SPAposition(0, 0, 0), SPAposition(0, 0, 10)};
    struct pipe_case {
        const char* name;
        const SPAposition* path;
        int n;
        double length;
        double r;
        // The inner radius; zero selects a full disk instead of a ring.
        double ri;
    } cases[] = {
        {"bent", bent, 3, 20.0, 0.5, 0.0},
        {"zigzag", zig, 4, 13.0, 0.4, 0.0},
        {"tube", straight, 2, 10.0, 0.5, 0.25},
        {"bent tube", bent, 3, 20.0, 0.5, 0.2},
    };
    for (const pipe_case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* path = nullptr;
        ASSERT_TRUE(api_make_wire(nullptr, c.n, c.path, path).ok());
        // The profile is centred on the origin in the plane z = 0. Each path starts there and
        // leaves along z, so the section stands square to the first leg.
        BODY* profile =
            c.ri > 0 ? face_with_holes({circle(SPAposition(), c.r), circle(SPAposition(), c.ri)})
                     : cover(circle(SPAposition(), c.r));
        sweep_options opts;
        opts.set_gap_type(0);
        opts.set_draft_angle(0);
        BODY* made = nullptr;
        ASSERT_TRUE(api_sweep_with_options(profile, path, &opts, made).ok());
        EXPECT_EQ(made, nullptr);
        EXPECT_NEAR(volume(profile), kPi * (c.r * c.r - c.ri * c.ri) * c.length, 1e-5);
        api_del_entity(profile);
        // The sweep reads the path without taking it over, so the test still has to delete it.
        api_del_entity(path);
    }
}

// Along a smooth path (a quarter circle of radius 5 about the z axis, then straight on) the
// swept disk follows Pappus: pi r^2 times the path length.
TEST_F(Sweep, PipesAlongSmoothPathsFollowPappus) {
    const SPAposition pts[3] = {SPAposition(5, 0, 0), SPAposition(0, 5, 0), SPAposition(-4, 5, 0)};
    // The bulge is the tangent of a quarter of the arc's angle: a quarter circle, pi / 2, gives
    // tan(pi / 8). The arc reaches (0, 5, 0) heading along -x, just as the next segment does, so
    // the path has no corner there.
    const double bulges[3] = {std::tan(kPi / 8), 0, 0};
    BODY* path = nullptr;
    ASSERT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 3, pts, bulges, path).ok());
    EXPECT_NEAR(kernel_length(path), 5 * kPi / 2 + 4, 1e-9);
    // A free annulus face across the path start: swept into a new body, the face untouched.
    BODY* ring = face_with_holes({circle(SPAposition(5, 0, 0), 0.5, SPAunit_vector(0, 1, 0)),
                                  circle(SPAposition(5, 0, 0), 0.2, SPAunit_vector(0, 1, 0))});
    ENTITY_LIST faces;
    // The listed faces still belong to ring, so they go when ring is deleted and must not be used
    // after that.
    api_get_faces(ring, faces);
    BODY* made = nullptr;
    ASSERT_TRUE(api_sweep_with_options(faces[0], path, nullptr, made).ok());
    ASSERT_NE(made, nullptr);
    // The ring's area, pi * 0.21, times a path of 5 pi / 2 + 4, about 7.82.
    EXPECT_NEAR(volume(made), kPi * (0.25 - 0.04) * (5 * kPi / 2 + 4), 1e-4);
    EXPECT_NEAR(kernel_area(ring), kPi * (0.25 - 0.04), 1e-9);
    api_del_entity(made);
    api_del_entity(ring);
    api_del_entity(path);
}

// The path gives the direction and length of the sweep, not its place: a profile that lies away
// from the path start is not carried there. The same path serves all three sweeps and is deleted
// last.
TEST_F(Sweep, PathSweepsKeepTheProfilesPlace) {
    // A square around the origin along (5,5,0)-(5,5,10): swept where it lies.
    BODY* path = nullptr;
    const SPAposition seg[2] = {SPAposition(5, 5, 0), SPAposition(5, 5, 10)};
    ASSERT_TRUE(api_make_wire(nullptr, 2, seg, path).ok());
    BODY* profile = rectangle(-0.5, -0.5, 0.5, 0.5);
    sweep_options opts;
    // This profile is a bare wire, not a covered face, and the volume checked below needs a capped
    // solid.
    opts.set_solid(TRUE);
    opts.set_self_int_test(0);
    opts.set_draft_angle(0);
    ASSERT_TRUE(api_sweep_with_options(profile, path, &opts).ok());
    EXPECT_NEAR(volume(profile), 10.0, 1e-7);
    // The box stays round the origin although the path runs at x = y = 5.
    expect_box(profile, SPAposition(-0.5, -0.5, 0), SPAposition(0.5, 0.5, 10), 1e-5);
    api_del_entity(profile);

    // Moved to the path start first (a body transform): the prism stands on (5,5,0).
    profile = rectangle(-0.5, -0.5, 0.5, 0.5);
    // Here the offset comes from the profile's own transform, and the sweep has to respect it.
    ASSERT_TRUE(api_transform_entity(profile, translate_transf(SPAvector(5, 5, 0))).ok());
    ASSERT_TRUE(api_sweep_with_options(profile, path, &opts).ok());
    expect_box(profile, SPAposition(4.5, 4.5, 0), SPAposition(5.5, 5.5, 10), 1e-5);
    api_del_entity(profile);

    // A free face is left as it is; the solid comes back new.
    BODY* sheet = cover(rectangle(-1, -1, 1, 1));
    ENTITY_LIST faces;
    api_get_faces(sheet, faces);
    BODY* made = nullptr;
    // Passing the face instead of its body selects the form of sweep that needs a new body for its
    // result: 2 x 2 x 10 = 40.
    ASSERT_TRUE(api_sweep_with_options(faces[0], path, &opts, made).ok());
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(volume(made), 40.0, 1e-6);
    EXPECT_NEAR(kernel_area(sheet), 4.0, 1e-12);
    api_del_entity(made);
    api_del_entity(sheet);
    api_del_entity(path);
}

// All refused calls share one face and one output pointer, so a change made by any of them would
// still show in the checks at the end.
TEST_F(Sweep, RefusedSweepsChangeNothing) {
    BODY* face = cover(rectangle(0, 0, 1, 1));
    sweep_options draft;
    draft.set_draft_angle(0.1);
    BODY* made = nullptr;
    // The vector is good; the non-zero draft angle alone is what gets refused.
    EXPECT_FALSE(api_sweep_with_options(face, SPAvector(0, 0, 1), &draft, made).ok());
    // A zero vector gives neither a direction nor a height.
    EXPECT_FALSE(api_sweep_with_options(face, SPAvector(0, 0, 0), nullptr, made).ok());
    // The cast picks the overload that takes a path entity, so this is the case of a missing path.
    EXPECT_FALSE(api_sweep_with_options(face, static_cast<ENTITY*>(nullptr), nullptr, made).ok());
    EXPECT_FALSE(api_sweep_with_options(nullptr, SPAvector(0, 0, 1), nullptr, made).ok());
    const double nan = std::nan("");
    // Ordered comparisons with NaN are false, so a test like length < tolerance would not stop
    // this vector; it has to be refused all the same.
    EXPECT_FALSE(api_sweep_with_options(face, SPAvector(0, nan, 1), nullptr, made).ok());
    EXPECT_FALSE(
        api_sweep_with_options(face, SPAposition(nan, 0, 0), SPAvector(0, 1, 0), nullptr, made)
            .ok());
    facet_options_precise odd;
    odd.set_normal_tolerance(nan);
    odd.set_surface_tolerance(-HUGE_VAL);
    EXPECT_TRUE(api_facet_entity(face, &odd).ok());  // the defaults stand in
    // Not one of the refused sweeps may have handed out a body.
    EXPECT_EQ(made, nullptr);
    EXPECT_NEAR(kernel_area(face), 1.0, 1e-12);
    EXPECT_NEAR(volume(face), 0.0, 1e-12);
    api_del_entity(face);
}

// Lofts between squares equal the frustum h / 3 (A1 + A2 + sqrt(A1 A2)).
TEST_F(Sweep, SkinsBetweenSquaresAreFrustums) {
    struct skin_case {
        double a;
        double b;
        double h;
        // A straight path up the common axis must not alter the loft, so the first two cases
        // expect the same volume with and without it.
        bool with_path;
    } cases[] = {
        {2, 1, 3, false},
        {2, 1, 3, true},
        {3, 3, 2, false},
        {4, 1, 1.5, true},
    };
    for (const skin_case& c : cases) {
        // Both squares are centred on the z axis, in the planes z = 0 and z = h, and their corners
        // correspond.
        BODY* sections[2] = {rectangle(-c.a / 2, -c.a / 2, c.a / 2, c.a / 2, 0),
                             rectangle(-c.b / 2, -c.b / 2, c.b / 2, c.b / 2, c.h)};
        skin_options opts;
        opts.set_defaults(0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, SPAresfit);
        BODY* body = nullptr;
        BODY* path = nullptr;
        if (c.with_path) {
            const SPAposition seg[2] = {SPAposition(0, 0, 0), SPAposition(0, 0, c.h)};
            ASSERT_TRUE(api_make_wire(nullptr, 2, seg, path).ok());
            // This form takes the sections as an entity list, while the branch without a path
            // passes them as an array.
            ENTITY_LIST list;
            list.add(sections[0]);
            list.add(sections[1]);
            ASSERT_TRUE(api_skin_wires(2, list, path, body, &opts).ok());
        } else {
            ASSERT_TRUE(api_skin_wires(2, sections, body, &opts).ok());
        }
        const double a1 = c.a * c.a;
        const double a2 = c.b * c.b;
        EXPECT_NEAR(volume(body), c.h / 3 * (a1 + a2 + std::sqrt(a1 * a2)), 1e-6);
        // The sections are used, not consumed.
        EXPECT_NEAR(kernel_length(sections[0]), 4 * c.a, 1e-12);
        api_del_entity(body);
        api_del_entity(sections[0]);
        api_del_entity(sections[1]);
        // Still null in the cases without a path.
        api_del_entity(path);
    }
    // Square to circle: free-form sides, the volume between the circle's and the square's prisms.
    BODY* mixed[2] = {rectangle(-1, -1, 1, 1, 0), circle(SPAposition(0, 0, 2), 1)};
    BODY* morph = nullptr;
    ASSERT_TRUE(api_skin_wires(2, mixed, morph).ok());
    // Both sections have a half width of 1 and are 2 apart. The circle fits inside the square, so
    // the volume lies between pi * 2, about 6.28, and 4 * 2 = 8.
    EXPECT_GT(volume(morph), 2 * kPi);
    EXPECT_LT(volume(morph), 8.0);
    ENTITY_LIST sides;
    api_get_faces(morph, sides);
    int free_form = 0;
    for (int i = 0; i < sides.count(); ++i) {
        // Counts the faces on parametric surfaces. A side that blends a straight edge into an arc
        // cannot be a plane, so there must be at least one.
        free_form += surface(static_cast<FACE*>(sides[i])).parametric() ? 1 : 0;
    }
    EXPECT_GT(free_form, 0);
    api_del_entity(morph);
    api_del_entity(mixed[0]);
    api_del_entity(mixed[1]);

    // A single section leaves nothing to loft to, so the call fails and the output stays null.
    BODY* one[1] = {rectangle(0, 0, 1, 1)};
    BODY* body = nullptr;
    EXPECT_FALSE(api_skin_wires(1, one, body).ok());
    EXPECT_EQ(body, nullptr);
    api_del_entity(one[0]);
}

// Skinning along a bent path follows the path: two equal circles at its ends give the mitred
// pipe's volume, where a plain loft between them would cut the corner.
TEST_F(Sweep, SkinsAlongAPathFollowIt) {
    // The path is 20 long, while the straight line between its ends is only about 14.14, so the
    // volume tells the two routes apart.
    const SPAposition bent[3] = {SPAposition(0, 0, 0), SPAposition(0, 0, 10),
                                 SPAposition(10, 0, 10)};
    BODY* path = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 3, bent, path).ok());
    // Each circle lies square to the path at its own end: the first faces along z, the second
    // along x.
    BODY* sections[2] = {circle(SPAposition(0, 0, 0), 0.5),
                         circle(SPAposition(10, 0, 10), 0.5, SPAunit_vector(1, 0, 0))};
    BODY* body = nullptr;
    ASSERT_TRUE(api_skin_wires(2, sections, path, body).ok());
    EXPECT_NEAR(volume(body), kPi * 0.25 * 20, 1e-3);
    api_del_entity(body);
    api_del_entity(sections[0]);
    api_del_entity(sections[1]);
    api_del_entity(path);
}

// Covering a wire with a given face's surface puts the new face on that surface.
TEST_F(Sweep, CoveringOnAGivenSurface) {
    BODY* sections[2] = {rectangle(-1, -1, 1, 1, 0), rectangle(-1, -1, 1, 1, 3)};
    BODY* loft = nullptr;
    ASSERT_TRUE(api_skin_wires(2, sections, loft).ok());
    EXPECT_NEAR(volume(loft), 12.0, 1e-6);
    ENTITY_LIST faces;
    api_get_faces(loft, faces);
    FACE* side = nullptr;
    // Looks for the wall at x = 1 by its bounding box, since the order of the faces is not relied
    // on. The caps and the two walls along x reach down to x = -1 and the opposite wall lies
    // there, so only one face passes.
    for (int i = 0; i < faces.count() && !side; ++i) {
        SPAposition lo;
        SPAposition hi;
        ENTITY_LIST one;
        // The box call works on a list, so each face gets a list of its own to be measured alone.
        one.add(faces[i]);
        api_get_entity_box(one, nullptr, lo, hi);
        if (lo.x() > 0.999 && hi.x() < 1.001) {
            side = static_cast<FACE*>(faces[i]);
        }
    }
    ASSERT_NE(side, nullptr);
    const surface on(side);
    EXPECT_FALSE(on.is_null());
    EXPECT_FALSE(on.parametric());  // the engine keeps flat loft sides planes
    // A unit square in the plane x = 1, inside the wall that spans y from -1 to 1 and z from 0 to
    // 3, so the new face should have area 1.
    BODY* w = polygon({SPAposition(1, -0.5, 1), SPAposition(1, 0.5, 1), SPAposition(1, 0.5, 2),
                       SPAposition(1, -0.5, 2)});
    ENTITY_LIST made;
    // The new face is listed in made but belongs to the wire's body, so the area is read from w
    // and deleting w is enough.
    ASSERT_TRUE(api_cover_wires(w, on, made).ok());
    ASSERT_EQ(made.count(), 1);
    EXPECT_NEAR(kernel_area(w), 1.0, 1e-6);
    api_del_entity(w);
    api_del_entity(loft);
    api_del_entity(sections[0]);
    api_del_entity(sections[1]);
}

}  // namespace

namespace {

// Skins the engine cannot build soundly are errors, never a loft that ignores the path or a
// solid that does not close; the sections stay as they were.
TEST_F(Sweep, UnsoundSkinsAreErrors) {
    // The sections are given as functions so that each case gets bodies of its own to fail on.
    struct unsound_case {
        const char* name;
        BODY* (*first)();
        BODY* (*second)();
        bool bent_path;
    } cases[] = {
        {"square to circle round a bend", [] { return rectangle(-1, -1, 1, 1, 0); },
         [] { return circle(SPAposition(10, 0, 10), 0.5, SPAunit_vector(1, 0, 0)); }, true},
        {"square to small square round a bend", [] { return rectangle(-3, -3, 3, 3, 0); },
         [] {
             // A square with sides of 0.2 round the path's end (10, 0, 10), in the plane x = 10,
             // which the last leg meets at a right angle.
             return polygon({SPAposition(10, -0.1, 9.9), SPAposition(10, 0.1, 9.9),
                             SPAposition(10, 0.1, 10.1), SPAposition(10, -0.1, 10.1)});
         },
         true},
        {"side by side in one plane", [] { return rectangle(-1, -1, 1, 1, 0); },
         [] { return rectangle(4, -1, 6, 1, 0); }, false},
    };
    for (const unsound_case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* sections[2] = {c.first(), c.second()};
        // Measured before the skin so that the section can be compared with itself afterwards,
        // whatever its shape.
        const double length = kernel_length(sections[1]);
        BODY* path = nullptr;
        if (c.bent_path) {
            const SPAposition bent[3] = {SPAposition(0, 0, 0), SPAposition(0, 0, 10),
                                         SPAposition(10, 0, 10)};
            ASSERT_TRUE(api_make_wire(nullptr, 3, bent, path).ok());
        }
        skin_options opts;
        opts.set_defaults(0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, SPAresfit);
        BODY* body = nullptr;
        // The form with a path is called only when there is one, so a failure comes from the skin
        // itself and not from a missing path.
        const outcome r = path ? api_skin_wires(2, sections, path, body, &opts)
                               : api_skin_wires(2, sections, body, &opts);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(body, nullptr);
        EXPECT_NEAR(kernel_length(sections[1]), length, 1e-12);
        api_del_entity(body);
        api_del_entity(sections[0]);
        api_del_entity(sections[1]);
        api_del_entity(path);
    }
}

}  // namespace

namespace {

// A face profile sweeps into a new body, left alone; the forms without a new-body output refuse
// it rather than drop the result.
TEST_F(Sweep, FaceProfilesNeedTheNewBodyForm) {
    BODY* sheet = cover(rectangle(0, 0, 1, 1));
    ENTITY_LIST faces;
    api_get_faces(sheet, faces);
    ASSERT_EQ(faces.count(), 1);
    const SPAposition seg[2] = {SPAposition(0, 0, 0), SPAposition(0, 0, 2)};
    BODY* path = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 2, seg, path).ok());
    EXPECT_FALSE(api_sweep_with_options(faces[0], SPAvector(0, 0, 2), nullptr).ok());
    EXPECT_FALSE(api_sweep_with_options(faces[0], path, nullptr).ok());
    BODY* made = nullptr;
    // The same face and vector as in the first refused call, now with an output: 1 x 1 x 2 = 2.
    ASSERT_TRUE(api_sweep_with_options(faces[0], SPAvector(0, 0, 2), nullptr, made).ok());
    EXPECT_NEAR(volume(made), 2.0, 1e-9);
    // Had the sheet itself been swept, its area would be 10 for the 1 x 1 x 2 prism and its volume
    // 2.
    EXPECT_NEAR(kernel_area(sheet), 1.0, 1e-12);
    EXPECT_NEAR(volume(sheet), 0.0, 1e-12);
    api_del_entity(made);
    api_del_entity(sheet);
    api_del_entity(path);
}

}  // namespace

namespace {

// Covering on a curved surface bounds the patch the wire encloses, whichever way the wire runs:
// a quarter-turn band of a unit cylinder, one high, has area pi / 2, checks clean and facets onto
// the cylinder.
TEST_F(Sweep, CoveringOnACurvedSurfaceBoundsThePatch) {
    BODY* cyl = nullptr;
    ASSERT_TRUE(
        api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 2), 1, 1, 1, nullptr, cyl)
            .ok());
    ENTITY_LIST all;
    api_get_faces(cyl, all);
    FACE* side = nullptr;
    for (int i = 0; i < all.count(); ++i) {
        ENTITY_LIST one;
        one.add(all[i]);
        SPAposition lo;
        SPAposition hi;
        api_get_entity_box(one, nullptr, lo, hi);
        // The cylinder is 2 high and its caps are flat, so only the side has a box taller than
        // 1.5.
        if (hi.z() - lo.z() > 1.5) {
            side = static_cast<FACE*>(all[i]);
        }
    }
    ASSERT_NE(side, nullptr);
    for (const bool forwards : {true, false}) {
        SCOPED_TRACE(forwards ? "counter-clockwise" : "clockwise");
        const SPAunit_vector up(0, 0, 1);
        const SPAunit_vector down(0, 0, -1);
        // Corners of the band at angles 0 and 90 degrees and heights 0.5 and 1.5, all on the unit
        // cylinder and clear of its caps.
        const SPAposition a(1, 0, 0.5);
        const SPAposition b(0, 1, 0.5);
        const SPAposition c(0, 1, 1.5);
        const SPAposition d(1, 0, 1.5);
        EDGE* e[4] = {};
        if (forwards) {
            // An arc runs counter-clockwise about the normal it is given. From a to b that is a
            // quarter turn about up; the way back from c to d needs down, as up would take it
            // three quarters of the way round.
            api_curve_arc_center_edge(SPAposition(0, 0, 0.5), a, b, &up, e[0]);
            api_curve_line(b, c, e[1]);
            api_curve_arc_center_edge(SPAposition(0, 0, 1.5), c, d, &down, e[2]);
            api_curve_line(d, a, e[3]);
        } else {
            // The same four sides starting from a the other way round. Each edge still begins
            // where the one before it ends, and the normals of the arcs swap with their direction.
            api_curve_line(a, d, e[0]);
            api_curve_arc_center_edge(SPAposition(0, 0, 1.5), d, c, &up, e[1]);
            api_curve_line(c, b, e[2]);
            api_curve_arc_center_edge(SPAposition(0, 0, 0.5), b, a, &down, e[3]);
        }
        BODY* w = nullptr;
        ASSERT_TRUE(api_make_ewire(4, e, w).ok());
        ENTITY_LIST made;
        ASSERT_TRUE(api_cover_wires(w, surface(side), made).ok());
        ASSERT_EQ(made.count(), 1);
        // A quarter of the circumference 2 pi, times a height of 1. The rest of the cylinder's
        // side would give 4 pi - pi / 2, about 11.
        EXPECT_NEAR(kernel_area(w), kPi / 2, 1e-6);
        EXPECT_TRUE(api_check_entity(w, nullptr, nullptr).ok());
        ASSERT_TRUE(api_facet_entity(w).ok());
        INDEXED_MESH* m = nullptr;
        // Fetches the mesh that facetting attached to the new face, so it has to come after
        // api_facet_entity.
        af_query(made[0], IDX_MESH_APP, IDX_MESH_ID, m);
        ASSERT_NE(m, nullptr);
        ASSERT_GT(m->get_num_vertex(), 0);
        for (int i = 0; i < m->get_num_vertex(); ++i) {
            const SPAposition p = m->get_position(i);
            // The distance from the z axis must be the radius 1. Only the mesh vertices are
            // tested, as the flat facets between them cut inside the cylinder.
            EXPECT_NEAR(std::hypot(p.x(), p.y()), 1.0, 1e-3);
        }
        api_del_entity(w);
    }
    // Deleted only after both passes, because each one takes its surface from the cylinder's side
    // face.
    api_del_entity(cyl);
}

}  // namespace
