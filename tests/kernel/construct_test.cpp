// Edges, wires, covering, faces and stitching, checked against hand-computed lengths, areas and
// volumes.
#include <cmath>
#include <vector>

#include "tests/kernel/construct_fixture.h"

namespace {

using Construct = ConstructTest;

// Measures before deleting, since the length needs the live edge. The edge must not belong to a
// wire yet, and the caller's pointer is dead afterwards.
double edge_length_and_delete(EDGE* e) {
    const double len = kernel_length(e);
    api_del_entity(e);
    return len;
}

TEST_F(Construct, LinesAndArcsHaveTheirLengths) {
    const SPAposition o(0, 0, 0);
    const SPAunit_vector z(0, 0, 1);
    const SPAunit_vector down(0, 0, -1);
    // One arc about the origin. The normal is a pointer because it may be null, which leaves the
    // plane and the side to the kernel; for the half circle either side gives the same length.
    struct arc_case {
        SPAposition p1;
        SPAposition p2;
        const SPAunit_vector* n;
        double length;
    } cases[] = {
        {SPAposition(1, 0, 0), SPAposition(0, 1, 0), &z, kPi / 2},         // quarter
        {SPAposition(1, 0, 0), SPAposition(0, 1, 0), &down, 3 * kPi / 2},  // the long way
        {SPAposition(2, 0, 0), SPAposition(-2, 0, 0), nullptr, 2 * kPi},   // half, r 2
        {SPAposition(1, 0, 0), SPAposition(1, 0, 0), &z, 2 * kPi},         // full circle
        {SPAposition(1, 0, 0), SPAposition(0, 1.00001, 0), &z, kPi / 2},   // end off the circle
    };
    for (const arc_case& c : cases) {
        EDGE* e = nullptr;
        // Equal end points mean a full circle, not an empty arc. The radius comes from the first
        // point: with an end at 1.00001 the length still has to match pi / 2 within 1e-7, which an
        // averaged radius would miss.
        ASSERT_TRUE(api_curve_arc_center_edge(o, c.p1, c.p2, c.n, e).ok());
        EXPECT_NEAR(edge_length_and_delete(e), c.length, 1e-7);
    }
    EDGE* line = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(3, 4, 0), line).ok());
    EXPECT_NEAR(edge_length_and_delete(line), 5.0, 1e-12);
    ASSERT_TRUE(api_mk_ed_line(SPAposition(1, 1, 1), SPAposition(1, 1, 3), line).ok());
    EXPECT_NEAR(edge_length_and_delete(line), 2.0, 1e-12);

    // Ends only 1e-9 apart count as one point, and an arc that starts at its centre has no radius.
    // Both calls must fail and leave the output null.
    EDGE* bad = nullptr;
    EXPECT_FALSE(api_curve_line(o, SPAposition(0, 0, 1e-9), bad).ok());
    EXPECT_FALSE(api_curve_arc_center_edge(o, o, SPAposition(1, 0, 0), &z, bad).ok());
    EXPECT_EQ(bad, nullptr);
}

TEST_F(Construct, EllipsesAndHelices) {
    // Ramanujan's second perimeter formula, exact to ~1e-11 for these ratios.
    auto perimeter = [](double a, double b) {
        // Here h is the square of (a - b) / (a + b). For half axes 3 and 1.5 it is 1/9, which
        // gives a perimeter of about 14.53.
        const double h = (a - b) * (a - b) / ((a + b) * (a + b));
        return kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    };
    // The major entry is a point, not a vector. In the second row it is measured in the centre's
    // plane, so (2,1,0) about (1,1,2) gives a half axis of 1, and the ratio 2 makes the other one
    // 2. In the first row the end parameter is two turns, yet the expected length is one
    // perimeter.
    struct ell_case {
        SPAposition centre;
        SPAposition major;
        double ratio;
        double start;
        double end;
        double length;
    } cases[] = {
        {SPAposition(0, 0, 0), SPAposition(3, 0, 0), 0.5, 0, 12.5663704, perimeter(3, 1.5)},
        {SPAposition(1, 1, 2), SPAposition(2, 1, 0), 2.0, 0, 6.283185307179586, perimeter(2, 1)},
        {SPAposition(0, 0, 0), SPAposition(0, 2, 0), 1.0, 0, kPi / 2, kPi},
    };
    for (const ell_case& c : cases) {
        EDGE* e = nullptr;
        ASSERT_TRUE(api_curve_ellipse(c.centre, c.major, c.ratio, c.start, c.end, e).ok());
        EXPECT_NEAR(edge_length_and_delete(e), c.length, 1e-8);
    }
    EDGE* bad = nullptr;
    // A ratio of 0 would flatten the ellipse to a line, and equal start and end parameters leave
    // nothing to draw. Both are refused.
    EXPECT_FALSE(api_curve_ellipse(SPAposition(), SPAposition(1, 0, 0), 0.0, 0, 1, bad).ok());
    EXPECT_FALSE(api_curve_ellipse(SPAposition(), SPAposition(1, 0, 0), 0.5, 1, 1, bad).ok());

    // Three turns of radius 2 and pitch 1.5: length 3 sqrt((4 pi)^2 + 1.5^2); ends above start.
    EDGE* h = nullptr;
    // The axis length sets the number of turns: 4.5 / 1.5 = 3. The start lies at radius 2 along
    // the given direction, at (2,0,0).
    ASSERT_TRUE(api_edge_helix(SPAposition(0, 0, 0), SPAposition(0, 0, 4.5), SPAvector(1, 0, 0),
                               2.0, 1.5, TRUE, h)
                    .ok());
    // One turn unrolled is the hypotenuse of the circumference 4 pi and the rise 1.5, about
    // 12.656.
    const double turn = std::sqrt(16 * kPi * kPi + 1.5 * 1.5);
    // The check is relative, so the allowed error grows with the length of the curve.
    EXPECT_NEAR(kernel_length(h) / (3 * turn), 1.0, 1e-6);
    const SPAposition s = h->start()->geometry()->coords();
    const SPAposition t = h->end()->geometry()->coords();
    EXPECT_NEAR((s - SPAposition(2, 0, 0)).len(), 0.0, 1e-6);
    EXPECT_NEAR((t - SPAposition(2, 0, 4.5)).len(), 0.0, 1e-5);
    api_del_entity(h);
    // Equal axis ends give neither a direction nor a height, so the helix is refused.
    EXPECT_FALSE(
        api_edge_helix(SPAposition(), SPAposition(), SPAvector(1, 0, 0), 1, 1, TRUE, h).ok());
}

TEST_F(Construct, BoundedArcMakesItsEdge) {
    const bounded_arc full(SPAposition(1, 2, 3), 1.5, SPAunit_vector(0, 0, 1));
    EDGE* e = full.make_edge();
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(kernel_length(e), 3 * kPi, 1e-9);
    api_del_entity(e);
    const bounded_arc quarter(SPAposition(0, 0, 0), SPAposition(2, 0, 0), SPAposition(0, 2, 0),
                              SPAunit_vector(0, 0, 1));
    e = quarter.make_edge();
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(kernel_length(e), kPi, 1e-9);
    EXPECT_NEAR((e->end()->geometry()->coords() - SPAposition(0, 2, 0)).len(), 0.0, 1e-9);
    api_del_entity(e);
    EXPECT_EQ(bounded_arc().make_edge(), nullptr);
}

// Closed unit-square polylines with bulges: lengths are arc lengths, covered areas add or take
// away circular segments.
TEST_F(Construct, KwireBulgesGiveArcs) {
    // A bulge is the tangent of a quarter of the span's angle. A quarter circle therefore has
    // tan(pi / 8), about 0.414, and a half circle has tan(pi / 4) = 1.
    const double q = std::tan(kPi / 8);  // a quarter-circle span
    // The radius of a quarter circle whose chord is the unit side.
    const double r = 1 / std::sqrt(2.0);
    // Sector minus triangle: pi / 8 - 1/4, about 0.1427.
    const double segment = r * r * (kPi / 2 - 1) / 2;  // area between a quarter arc and its chord
    // Entry i of b bends the span from point i to point i + 1, so the fifth entry has no span of
    // its own. A positive bulge turns counter-clockwise about the normal, which is outwards on
    // this square.
    struct kw_case {
        double b[5];
        int edges;
        double length;
        double area;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 4, 4.0, 1.0},
        {{0, 1, 0, 0, 0}, 4, 3 + kPi / 2, 1 + kPi / 8},   // half circle outwards
        {{0, -1, 0, 0, 0}, 4, 3 + kPi / 2, 1 - kPi / 8},  // half circle inwards
        {{q, 0, 0, 0, 0}, 4, 3 + r * kPi / 2, 1 + segment},
        {{1, 1, 1, 1, 0}, 4, 2 * kPi, 1 + kPi / 2},  // four outward half circles
    };
    const SPAposition pts[5] = {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 1, 0),
                                SPAposition(0, 1, 0), SPAposition(0, 0, 0)};
    for (const kw_case& c : cases) {
        BODY* w = nullptr;
        ASSERT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 5, pts, c.b, w).ok());
        // A bent span is one edge like a straight one, so the count stays at 4.
        EXPECT_EQ(count_edges(w), c.edges);
        EXPECT_NEAR(kernel_length(w), c.length, 1e-9);
        double area = -1;
        // The area is computed twice, from the wire and then from the covered face, and the two
        // ways must agree. With four half circles of radius 0.5 it is 1 + 4 * pi / 8 = 1 + pi / 2.
        ASSERT_TRUE(api_wire_area(w, area).ok());
        EXPECT_NEAR(area, c.area, 1e-9);
        cover(w);
        EXPECT_NEAR(kernel_area(w), c.area, 1e-9);
        api_del_entity(w);
    }
    // About -z the same bulge turns the other way.
    const double b[5] = {0, 1, 0, 0, 0};
    BODY* w = nullptr;
    // The bulge that added a half disc about +z now cuts it out, which leaves 1 - pi / 8, about
    // 0.607.
    ASSERT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, -1), 5, pts, b, w).ok());
    cover(w);
    EXPECT_NEAR(kernel_area(w), 1 - kPi / 8, 1e-9);
    api_del_entity(w);
    // Open, with a repeated point (skipped), no bulges.
    const SPAposition open[4] = {SPAposition(0, 0, 0), SPAposition(2, 0, 0), SPAposition(2, 0, 0),
                                 SPAposition(2, 3, 0)};
    // A null bulge array makes all spans straight. Skipping the repeated (2,0,0) leaves two edges
    // with length 2 + 3 = 5.
    ASSERT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 4, open, nullptr, w).ok());
    EXPECT_EQ(count_edges(w), 2);
    EXPECT_NEAR(kernel_length(w), 5.0, 1e-12);
    api_del_entity(w);
    BODY* none = nullptr;
    // Starting at the second point, this passes (2,0,0) twice. Once the repeat is skipped no span
    // is left, and that is an error, as is a single point.
    EXPECT_FALSE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 2, open + 1, nullptr, none).ok());
    EXPECT_FALSE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 1, open, nullptr, none).ok());
    EXPECT_EQ(none, nullptr);
}

TEST_F(Construct, WiresFromEdgesKeepTheEdgeObjects) {
    EDGE* e[4] = {};
    // A square given out of order and one edge reversed, then a separate segment.
    ASSERT_TRUE(api_curve_line(SPAposition(1, 1, 0), SPAposition(1, 0, 0), e[0]).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), e[1]).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(5, 5, 5), SPAposition(6, 5, 5), e[2]).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(1, 1, 0), SPAposition(0, 1, 0), e[3]).ok());
    int n = 0;
    BODY** bodies = nullptr;
    // Edges 1, 0 and 3 form three sides of the square, joined at (1,0,0) and (1,1,0), with edge 0
    // run backwards. Edge 2 touches none of them and gets its own body.
    ASSERT_TRUE(api_make_ewires(4, e, n, bodies).ok());
    ASSERT_EQ(n, 2);
    ENTITY_LIST first;
    api_get_edges(bodies[0], first);
    EXPECT_EQ(first.count(), 3);
    // Finding the same pointers shows that the wire took over the edges themselves instead of
    // copying them.
    EXPECT_GE(first.lookup(e[0]), 0);
    EXPECT_GE(first.lookup(e[1]), 0);
    EXPECT_GE(first.lookup(e[3]), 0);
    EXPECT_EQ(count_edges(bodies[1]), 1);
    // Once an edge has an owner it cannot be deleted alone; it goes with its wire body.
    EXPECT_EQ(e[2]->owner() != nullptr, true);
    EXPECT_FALSE(api_del_entity(e[2]).ok());  // owned by its wire now
    EXPECT_NEAR(kernel_length(bodies[0]), 3.0, 1e-12);
    for (int i = 0; i < n; ++i) {
        api_del_entity(bodies[i]);
    }
    delete[] bodies;

    // A single ordered wire; gaps refuse and leave the edges free.
    EDGE* a = nullptr;
    EDGE* b = nullptr;
    EDGE* c = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), a).ok());
    ASSERT_TRUE(api_curve_line(SPAposition(2, 0, 0), SPAposition(3, 0, 0), b).ok());
    // The ordered call does not search for neighbours: a ends at x = 1 and b starts at x = 2, so
    // it fails.
    EDGE* gap[2] = {a, b};
    BODY* w = nullptr;
    EXPECT_FALSE(api_make_ewire(2, gap, w).ok());
    EXPECT_EQ(w, nullptr);
    // A refused edge must still be free, because a and b are used again for the closed-up chain
    // below.
    EXPECT_EQ(a->owner(), nullptr);
    ASSERT_TRUE(api_curve_line(SPAposition(1, 0, 0), SPAposition(2, 0, 0), c).ok());
    EDGE* chain[3] = {a, c, b};
    ASSERT_TRUE(api_make_ewire(3, chain, w).ok());
    EXPECT_NEAR(kernel_length(w), 3.0, 1e-12);
    // The owner query climbs to the top of the structure, so it returns the body and not the wire
    // in between.
    ENTITY* top = nullptr;
    ASSERT_TRUE(api_get_owner(a, top).ok());
    EXPECT_EQ(top, w);
    api_del_entity(w);

    // An arc whose end is off the circle still joins the next span into one wire.
    EDGE* arc = nullptr;
    EDGE* next = nullptr;
    ASSERT_TRUE(api_curve_arc_center_edge(SPAposition(0, 0, 0), SPAposition(1, 0, 0),
                                          SPAposition(0, 1.00001, 0), nullptr, arc)
                    .ok());
    ASSERT_TRUE(api_curve_line(SPAposition(0, 1.00001, 0), SPAposition(-1, 1, 0), next).ok());
    EDGE* pair[2] = {arc, next};
    // The arc stops on its circle at (0,1,0), while the segment starts 1e-5 further out. The two
    // must still be joined, not split into two bodies.
    ASSERT_TRUE(api_make_ewires(2, pair, n, bodies).ok());
    EXPECT_EQ(n, 1);
    api_del_entity(bodies[0]);
    delete[] bodies;

    // A long staircase given backwards still joins into one chain.
    std::vector<EDGE*> steps;
    for (int i = 0; i < 400; ++i) {
        // The integer division is wanted: steps come in pairs that share k. Step 4 runs from (2,2)
        // to (3,2) and step 5 from (3,2) to (3,3).
        const double k = i / 2;
        const SPAposition p = i % 2 ? SPAposition(k + 1, k, 0) : SPAposition(k, k, 0);
        const SPAposition q = i % 2 ? SPAposition(k + 1, k + 1, 0) : SPAposition(k + 1, k, 0);
        EDGE* e1 = nullptr;
        ASSERT_TRUE(api_curve_line(p, q, e1).ok());
        // Inserting at the front reverses the list, so each edge ends where the one listed before
        // it begins, and the chain has to grow at its start.
        steps.insert(steps.begin(), e1);
    }
    ASSERT_TRUE(api_make_ewires(static_cast<int>(steps.size()), steps.data(), n, bodies).ok());
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(kernel_length(bodies[0]), 400.0, 1e-9);
    api_del_entity(bodies[0]);
    delete[] bodies;

    EDGE* one = nullptr;
    ASSERT_TRUE(api_curve_line(SPAposition(0, 0, 0), SPAposition(0, 0, 2), one).ok());
    ENTITY_LIST l;
    l.add(one);
    ASSERT_TRUE(create_wire_from_edge_list(l, w).ok());
    EXPECT_EQ(count_edges(w), 1);
    api_del_entity(w);
    ENTITY_LIST empty;
    // An empty list is a success that sets the wire to null. Callers must test the body as well as
    // the outcome.
    EXPECT_TRUE(create_wire_from_edge_list(empty, w).ok());
    EXPECT_EQ(w, nullptr);
}

TEST_F(Construct, PolygonWiresAndTheirCovers) {
    // A sliver and a clockwise square: areas are never negative.
    struct area_case {
        std::vector<SPAposition> pts;
        double area;
    } areas[] = {
        {{SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 0.0005, 0),
          SPAposition(0, 0.0005, 0)},
         0.0005},
        {{SPAposition(0, 0, 5), SPAposition(0, 2, 5), SPAposition(2, 2, 5), SPAposition(2, 0, 5)},
         4.0},
    };
    for (const area_case& c : areas) {
        BODY* w = polygon(c.pts);
        double a = -1;
        ASSERT_TRUE(api_wire_area(w, a).ok());
        EXPECT_NEAR(a, c.area, 1e-12);
        api_del_entity(w);
    }
    BODY* sq = rectangle(0, 0, 2, 3);
    EXPECT_EQ(count_edges(sq), 4);
    EXPECT_NEAR(kernel_length(sq), 10.0, 1e-12);
    ENTITY_LIST faces;
    // No surface is supplied, so the plane has to be found from the wire itself.
    ASSERT_TRUE(api_cover_wires(sq, null_surface(), faces).ok());
    ASSERT_EQ(faces.count(), 1);
    EXPECT_TRUE(is_FACE(faces[0]));
    // Covering works in place: the body that held the wire now has a lump with the new face.
    EXPECT_NE(sq->lump(), nullptr);
    EXPECT_NEAR(kernel_area(sq), 6.0, 1e-12);
    api_del_entity(sq);

    // Tilted and slightly out of plane (within SPAresfit): still covered.
    BODY* tilt = polygon({SPAposition(0, 0, 0), SPAposition(1, 0, 1), SPAposition(1, 1, 1.0005),
                          SPAposition(0, 1, 0)});
    ENTITY_LIST f2;
    // The corners lie on the plane z = x except the third, which is 0.0005 too high. The area is
    // that of a 1 by sqrt(2) rectangle, checked loosely because of this offset.
    EXPECT_TRUE(api_cover_wires(tilt, null_surface(), f2).ok());
    EXPECT_NEAR(kernel_area(tilt), std::sqrt(2.0), 1e-3);
    api_del_entity(tilt);

    // An open wire cannot be covered and stays a wire.
    const SPAposition open[3] = {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 1, 0)};
    BODY* w = nullptr;
    ASSERT_TRUE(api_make_wire(nullptr, 3, open, w).ok());
    ENTITY_LIST f3;
    // The failed calls must change nothing: the area keeps its preset -1 and the body keeps its
    // wire.
    EXPECT_FALSE(api_cover_wires(w, null_surface(), f3).ok());
    double area = -1;
    EXPECT_FALSE(api_wire_area(w, area).ok());
    EXPECT_EQ(area, -1);
    EXPECT_NE(w->wire(), nullptr);
    api_del_entity(w);

    // Outer square 4 x 4 with a square hole and a round hole, given in any order.
    BODY* holed = face_with_holes(
        {rectangle(1, 1, 2, 2), rectangle(0, 0, 4, 4), circle(SPAposition(3, 3, 0), 0.5)});
    // The largest loop becomes the outside though it is listed second. The area left is 16 - 1 -
    // pi / 4, about 14.21.
    ASSERT_NE(holed, nullptr);
    EXPECT_EQ(count_faces(holed), 1);
    EXPECT_NEAR(kernel_area(holed), 16 - 1 - kPi * 0.25, 1e-9);
    api_del_entity(holed);
}

TEST_F(Construct, TorusFacesAndBodiesOfFaces) {
    FACE* t = nullptr;
    ASSERT_TRUE(
        api_face_torus(SPAposition(0, 0, 0), 3, 1, 0, 2 * kPi, 0, 2 * kPi, nullptr, t).ok());
    // A full torus has the area 4 pi^2 R r, here with R = 3 and r = 1, about 118.4.
    EXPECT_NEAR(kernel_area(t), 4 * kPi * kPi * 3, 1e-6);
    FACE* faces[1] = {t};
    BODY* b = nullptr;
    ASSERT_TRUE(api_mk_by_faces(nullptr, 1, faces, b).ok());
    ENTITY_LIST l;
    api_get_faces(b, l);
    ASSERT_EQ(l.count(), 1);
    // The face changes owner without being copied. From here on it can no longer be deleted alone,
    // only with the body.
    EXPECT_EQ(l[0], t);  // the same face object, now the body's
    EXPECT_FALSE(api_del_entity(t).ok());
    api_del_entity(b);
    FACE* bad = nullptr;
    // A tube radius of 0 gives no surface, and a face count of 0 gives no body. Both are errors
    // and not empty results.
    EXPECT_FALSE(api_face_torus(SPAposition(), 3, 0, 0, 1, 0, 1, nullptr, bad).ok());
    EXPECT_EQ(bad, nullptr);
    BODY* none = nullptr;
    EXPECT_FALSE(api_mk_by_faces(nullptr, 0, faces, none).ok());
}

// The six faces of a unit cube, each a sheet body of a covered square.
std::vector<BODY*> cube_sheets(double gap) {
    // The gap lifts only the lid; the four walls keep their height of 1.
    const double g = gap;
    // The corners of each square run counter-clockwise seen from outside the cube, so the normals
    // by the right-hand rule point outwards. Keep this order when changing a square.
    std::vector<std::vector<SPAposition>> quads = {
        {SPAposition(0, 0, 0), SPAposition(0, 1, 0), SPAposition(1, 1, 0), SPAposition(1, 0, 0)},
        {SPAposition(0, 0, 1 + g), SPAposition(1, 0, 1 + g), SPAposition(1, 1, 1 + g),
         SPAposition(0, 1, 1 + g)},
        {SPAposition(0, 0, 0), SPAposition(1, 0, 0), SPAposition(1, 0, 1), SPAposition(0, 0, 1)},
        {SPAposition(0, 1, 0), SPAposition(0, 1, 1), SPAposition(1, 1, 1), SPAposition(1, 1, 0)},
        {SPAposition(0, 0, 0), SPAposition(0, 0, 1), SPAposition(0, 1, 1), SPAposition(0, 1, 0)},
        {SPAposition(1, 0, 0), SPAposition(1, 1, 0), SPAposition(1, 1, 1), SPAposition(1, 0, 1)},
    };
    std::vector<BODY*> out;
    for (auto& q : quads) {
        // Repeating the first corner closes the loop, which makes the 5 points passed below.
        q.push_back(q.front());
        BODY* w = nullptr;
        api_make_wire(nullptr, 5, q.data(), w);
        ENTITY_LIST f;
        api_cover_wires(w, null_surface(), f);
        // The cover was made in place, so w is now the sheet body. The caller takes over all six.
        out.push_back(w);
    }
    return out;
}

TEST_F(Construct, StitchedCubeIsASolid) {
    struct stitch_case {
        double gap;
        double tol;
        int bodies;
        double volume;
    } cases[] = {
        {0.0, 0.01, 1, 1.0},
        {0.005, 0.01, 1, 1.0},  // the lid floats 0.005 above: still within the tolerance
    };
    for (const stitch_case& c : cases) {
        ENTITY_LIST in;
        for (BODY* b : cube_sheets(c.gap)) {
            in.add(b);
        }
        tolerant_stitch_options opts;
        // The tolerance is the largest gap that may be closed; 0.005 is half of the 0.01 allowed.
        opts.set_max_stitch_tol(c.tol);
        opts.set_stch_coincident_face_handling_mode(2);
        ENTITY_LIST out;
        ENTITY_LIST made;
        ASSERT_TRUE(api_stitch(in, out, made, &opts).ok());
        ASSERT_EQ(out.count(), c.bodies);
        BODY* cube = static_cast<BODY*>(out[0]);
        EXPECT_EQ(count_faces(cube), 6);
        // The loose tolerance allows for the lifted lid: depending on where the joined edges end
        // up, the volume may lie between 1.0 and 1.005.
        EXPECT_NEAR(volume(cube), c.volume, 1e-2);
        // Starts as unknown, so the check cannot pass unless the call sets it. A centre reported
        // inside shows that the closed shell bounds a solid.
        point_containment pc = point_unknown;
        ASSERT_TRUE(api_point_in_body(SPAposition(0.5, 0.5, 0.5), cube, pc).ok());
        EXPECT_EQ(pc, point_inside);
        api_del_entity_list(out);
    }
    // Two sheets sharing an edge give one open body; an empty list is an error.
    ENTITY_LIST two;
    two.add(cover(rectangle(0, 0, 1, 1)));
    two.add(cover(rectangle(1, 0, 2, 1)));
    ENTITY_LIST out;
    ENTITY_LIST made;
    // The sheets share the edge at x = 1 and are stitched without options. Two joined faces
    // enclose nothing, so the volume is 0.
    ASSERT_TRUE(api_stitch(two, out, made).ok());
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(count_faces(out[0]), 2);
    EXPECT_NEAR(volume(static_cast<BODY*>(out[0])), 0.0, 1e-12);
    api_del_entity_list(out);
    ENTITY_LIST empty;
    // In contrast to the wire builder, an empty list is an error here, and the output list must be
    // empty afterwards.
    EXPECT_FALSE(api_stitch(empty, out, made).ok());
    EXPECT_EQ(out.count(), 0);
}

}  // namespace

namespace {

// Non-finite and degenerate input never throws and never makes anything.
TEST_F(Construct, NonFiniteInputGivesErrors) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const SPAposition bad(nan, 0, 0);
    const SPAposition far(inf, 0, 0);
    const SPAposition o(0, 0, 0);
    const SPAposition x(1, 0, 0);
    const SPAunit_vector z(0, 0, 1);
    // One pointer serves all the edge calls, and the null check after them shows that none of them
    // wrote to it.
    EDGE* e = nullptr;
    EXPECT_FALSE(api_curve_line(bad, x, e).ok());
    EXPECT_FALSE(api_curve_line(o, far, e).ok());
    EXPECT_FALSE(api_curve_arc_center_edge(bad, x, o, &z, e).ok());
    EXPECT_FALSE(api_curve_arc_center_edge(o, x, far, &z, e).ok());
    EXPECT_FALSE(api_curve_ellipse(o, far, 0.5, 0, 1, e).ok());
    EXPECT_FALSE(api_curve_ellipse(o, x, nan, 0, 1, e).ok());
    EXPECT_FALSE(api_edge_helix(o, SPAposition(0, 0, 1), SPAvector(1, 0, 0), nan, 1, TRUE, e).ok());
    // A million turns is refused rather than approximated.
    EXPECT_FALSE(
        api_edge_helix(o, SPAposition(0, 0, 1000), SPAvector(1, 0, 0), 1, 1e-3, TRUE, e).ok());
    // The refused helix has a height of 1000 and a pitch of 0.001, which makes the 1,000,000
    // turns.
    EXPECT_EQ(e, nullptr);

    // The bad point sits between two good ones, so checking only the ends of the array would not
    // find it. The bulge array places its NaN in the same way.
    const SPAposition pts[3] = {o, bad, x};
    const double bulges[3] = {0, nan, 0};
    const SPAposition good[3] = {o, x, SPAposition(1, 1, 0)};
    BODY* b = nullptr;
    EXPECT_FALSE(api_make_kwire(nullptr, z, 3, pts, nullptr, b).ok());
    EXPECT_FALSE(api_make_kwire(nullptr, z, 3, good, bulges, b).ok());
    EXPECT_FALSE(api_make_wire(nullptr, 3, pts, b).ok());
    EXPECT_FALSE(api_make_wire(nullptr, 3, nullptr, b).ok());
    EXPECT_EQ(b, nullptr);
    FACE* f = nullptr;
    EXPECT_FALSE(api_face_torus(o, inf, 1, 0, 1, 0, 1, nullptr, f).ok());
    EXPECT_FALSE(api_face_torus(o, 3, 1, 0, nan, 0, 1, nullptr, f).ok());
    EXPECT_EQ(f, nullptr);
    // The array is valid but its entry is null, so the count alone cannot be relied on. A negative
    // count must fail as well.
    EDGE* none[1] = {nullptr};
    int n = -1;
    BODY** bodies = nullptr;
    EXPECT_FALSE(api_make_ewires(1, none, n, bodies).ok());
    EXPECT_FALSE(api_make_ewires(-3, none, n, bodies).ok());
    EXPECT_FALSE(api_make_ewire(1, none, b).ok());
    EXPECT_EQ(bodies, nullptr);
}

}  // namespace

namespace {

// Ends within SPAresabs are one point: chains close across such gaps, and a kwire point that
// nearly repeats its predecessor is skipped without breaking the wire. Each wire covers to a
// face of its exact area.
TEST_F(Construct, LongOrderedChainsJoinIntoOneWire) {
    // A regular polygon of 3000 sides given in walking order closes into one wire.
    constexpr int n = 3000;
    constexpr double kPi = 3.14159265358979323846;
    std::vector<EDGE*> sides;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double b = 2 * kPi * (i + 1) / n;
        EDGE* e = nullptr;
        ASSERT_TRUE(api_curve_line(SPAposition(std::cos(a), std::sin(a), 0),
                                   SPAposition(std::cos(b), std::sin(b), 0), e)
                        .ok());
        sides.push_back(e);
    }
    BODY* w = nullptr;
    ASSERT_TRUE(api_make_ewire(n, sides.data(), w).ok());
    EXPECT_EQ(count_edges(w), n);
    ENTITY_LIST faces;
    EXPECT_TRUE(api_cover_wires(w, null_surface(), faces).ok());
    EXPECT_NEAR(kernel_area(w), 0.5 * n * std::sin(2 * kPi / n), 1e-9);
    api_del_entity(w);

    // A chain through the same point twice (two triangles meeting at the origin) still joins.
    const SPAposition p[6] = {SPAposition(0, 0, 0), SPAposition(1, 0, 0),  SPAposition(1, 1, 0),
                              SPAposition(0, 0, 0), SPAposition(-1, 0, 0), SPAposition(-1, -1, 0)};
    EDGE* e[6] = {};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(api_curve_line(p[i], p[(i + 1) % 6], e[i]).ok());
    }
    ASSERT_TRUE(api_make_ewire(6, e, w).ok());
    EXPECT_EQ(count_edges(w), 6);
    EXPECT_NEAR(kernel_length(w), 2 * (2 + std::sqrt(2.0)), 1e-12);
    api_del_entity(w);
}

// Ends within SPAresabs are one point: chains close across such gaps, and a kwire point that
// nearly repeats its predecessor is skipped without breaking the wire. Each wire covers to a
// face of its exact area.
TEST_F(Construct, GapsWithinThePointToleranceJoin) {
    // Half the tolerance keeps each gap clearly inside the limit instead of on its edge.
    const double g = 0.5 * SPAresabs;
    // The builder is a plain function pointer, so the lambdas in the table cannot capture and get
    // the gap as an argument.
    struct gap_case {
        const char* name;
        BODY* (*wire)(double g);
        double area;
    } cases[] = {
        {"edge chain closing within the tolerance",
         [](double gap) {
             EDGE* e[3] = {};
             api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), e[0]);
             api_curve_line(SPAposition(1, 0, 0), SPAposition(1, 1, 0), e[1]);
             // The last edge stops a gap away from the origin, so the triangle closes only if ends
             // within the tolerance count as one point. Its area is 1 * 1 / 2.
             api_curve_line(SPAposition(1, 1, 0), SPAposition(gap, 0, 0), e[2]);
             int n = 0;
             BODY** bodies = nullptr;
             EXPECT_TRUE(api_make_ewires(3, e, n, bodies).ok());
             EXPECT_EQ(n, 1);
             BODY* w = n == 1 ? bodies[0] : nullptr;
             delete[] bodies;
             return w;
         },
         0.5},
        {"ordered edges meeting within the tolerance",
         [](double gap) {
             EDGE* e[3] = {};
             api_curve_line(SPAposition(0, 0, 0), SPAposition(1, 0, 0), e[0]);
             // The second edge starts a gap above the end of the first, which the ordered call
             // must accept as a joint.
             api_curve_line(SPAposition(1, gap, 0), SPAposition(1, 1, 0), e[1]);
             api_curve_line(SPAposition(1, 1, 0), SPAposition(0, 0, 0), e[2]);
             BODY* w = nullptr;
             EXPECT_TRUE(api_make_ewire(3, e, w).ok());
             return w;
         },
         0.5},
        {"kwire with a point repeated within the tolerance",
         [](double gap) {
             // The third point is the near repeat. Dropping it must leave the span from (1,0,0) to
             // (1,1,0) connected.
             const SPAposition p[6] = {SPAposition(0, 0, 0),   SPAposition(1, 0, 0),
                                       SPAposition(1, gap, 0), SPAposition(1, 1, 0),
                                       SPAposition(0, 1, 0),   SPAposition(0, 0, 0)};
             BODY* w = nullptr;
             EXPECT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 6, p, nullptr, w).ok());
             return w;
         },
         1.0},
        {"closed kwire whose last point nearly repeats the first, then repeats it",
         [](double gap) {
             // The closing step from (gap,0,0) to the origin is too short for an edge, yet the
             // wire must still end up closed.
             const SPAposition p[6] = {SPAposition(0, 0, 0),   SPAposition(1, 0, 0),
                                       SPAposition(1, 1, 0),   SPAposition(0, 1, 0),
                                       SPAposition(gap, 0, 0), SPAposition(0, 0, 0)};
             const double b[6] = {0, 0, 0, 0, 0, 0};
             BODY* w = nullptr;
             EXPECT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 6, p, b, w).ok());
             return w;
         },
         1.0},
    };
    for (const gap_case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* w = c.wire(g);
        ASSERT_NE(w, nullptr);
        ENTITY_LIST faces;
        // An open wire cannot be covered, so success here also proves that the chain was closed.
        EXPECT_TRUE(api_cover_wires(w, null_surface(), faces).ok());
        EXPECT_NEAR(kernel_area(w), c.area, 1e-5);
        api_del_entity(w);
    }
}

}  // namespace

namespace {

// A bulge below SPAresabs in size is a straight span, as the library's polylines read it.
TEST_F(Construct, BulgesBelowThePointToleranceAreStraight) {
    // A bulge and whether its span must come out as a line. The rows lie on both sides of the
    // limit and include a negative bulge, so its size must be compared and not its signed value.
    struct bulge_case {
        double bulge;
        bool straight;
    } cases[] = {
        {0.5 * SPAresabs, true},
        {-0.5 * SPAresabs, true},
        {0.0, true},
        {1e-3, false},
    };
    for (const bulge_case& c : cases) {
        SCOPED_TRACE(c.bulge);
        // The arc rises bulge * chord / 2 above its chord. With a chord of 2 that equals the
        // bulge: 0.001 for the last row, and less than the point tolerance for the first two.
        const SPAposition p[2] = {SPAposition(0, 0, 0), SPAposition(2, 0, 0)};
        const double b[2] = {c.bulge, 0};
        BODY* w = nullptr;
        ASSERT_TRUE(api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 2, p, b, w).ok());
        ENTITY_LIST edges;
        api_get_edges(w, edges);
        ASSERT_EQ(edges.count(), 1);
        // The comparison with FALSE turns the kernel's logical value into a bool that can be
        // compared with the expected one.
        EXPECT_EQ(is_linear_edge(edges[0]) != FALSE, c.straight);
        api_del_entity(w);
    }
}

// The torus axis may be given as any vector, as a curve's start derivative comes.
TEST_F(Construct, TorusAxisIsAnyVector) {
    // The axis has length 5 on purpose: only its direction may count, not its size.
    const SPAvector t(0, 5, 0);
    FACE* f = nullptr;
    ASSERT_TRUE(api_face_torus(SPAposition(1, 2, 3), 3, 0.5, 0, 2 * kPi, 0, 2 * kPi, &t, f).ok());
    ENTITY_LIST one;
    one.add(f);
    SPAposition lo;
    SPAposition hi;
    ASSERT_TRUE(api_get_entity_box(one, nullptr, lo, hi).ok());
    // Along the axis the torus reaches the tube radius, 2 - 0.5 to 2 + 0.5. Across it, the reach
    // is 3 + 0.5 = 3.5 from the centre.
    EXPECT_NEAR(lo.y(), 1.5, 1e-6);
    EXPECT_NEAR(hi.y(), 2.5, 1e-6);
    EXPECT_NEAR(lo.x(), 1 - 3.5, 1e-6);
    EXPECT_NEAR(hi.z(), 3 + 3.5, 1e-6);
    api_del_entity(f);
}

}  // namespace

namespace {

// The stitched pieces come main piece first, whatever the input order: callers keep the first.
TEST_F(Construct, StitchGivesTheMainPieceFirst) {
    // The pieces go in with 1, 2 and 6 faces and must come out as 6, 2 and 1, the reverse of the
    // input order.
    ENTITY_LIST in;
    in.add(cover(rectangle(5, 5, 6, 6)));  // a stray sheet, listed first
    in.add(cover(rectangle(5, 8, 6, 9)));
    // The pair joins along x = 6 and stays 2 away from the stray sheet in y, so the stitch finds
    // three separate pieces.
    in.add(cover(rectangle(6, 8, 7, 9)));  // two sheets sharing an edge
    for (BODY* b : cube_sheets(0.0)) {
        in.add(b);
    }
    tolerant_stitch_options opts;
    opts.set_max_stitch_tol(0.01);
    ENTITY_LIST out;
    ENTITY_LIST made;
    ASSERT_TRUE(api_stitch(in, out, made, &opts).ok());
    ASSERT_EQ(out.count(), 3);
    EXPECT_EQ(count_faces(out[0]), 6);
    EXPECT_NEAR(volume(static_cast<BODY*>(out[0])), 1.0, 1e-9);
    EXPECT_EQ(count_faces(out[1]), 2);
    EXPECT_EQ(count_faces(out[2]), 1);
    // Both lists refer to the same bodies, so the bodies are deleted through one of them only.
    EXPECT_EQ(made[0], out[0]);
    api_del_entity_list(out);
}

}  // namespace
