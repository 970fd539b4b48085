// Booleans by inclusion-exclusion, keep modes, wire pieces, clash classes and lump separation.
#include "kernel/entity_build.h"
#include "kernel_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One row of a volume table: a label for the failure trace, the operation code handed to
// api_boolean and the volume the result must have.
struct BoolCase {
    const char* name;
    int type;
    double volume;
};

}  // namespace

// Each cube has volume 8 and the common part 1, so the union is 8 + 8 - 1 = 15 and the subtraction
// 8 - 1 = 7.
TEST_F(KernelTest, BooleansOfOverlappingBoxesFollowInclusionExclusion) {
    // [-1,1]^3 and [0,2]^3 share the unit cube [0,1]^3.
    const BoolCase cases[] = {{"union", UNION, 15.0},
                              {"intersection", INTERSECTION, 1.0},
                              {"subtraction", SUBTRACTION, 7.0}};
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both operands are rebuilt for every row, because the boolean turns the blank into the
        // result and would spoil it for the next operation.
        BODY* blank = box(SPAposition(-1, -1, -1), SPAposition(1, 1, 1));
        BODY* tool = box(SPAposition(0, 0, 0), SPAposition(2, 2, 2));
        BODY* result = nullptr;
        ASSERT_TRUE(api_boolean(tool, blank, c.type, NDBOOL_KEEP_TOOL, result).ok());
        // With the tool kept and the blank not, the result is the blank object itself. The later
        // checks therefore read blank, and deleting blank also disposes of the result.
        EXPECT_EQ(result, blank);
        EXPECT_NEAR(volume(blank), c.volume, 1e-6);
        EXPECT_NEAR(volume(tool), 8.0, 1e-9);
        EXPECT_TRUE(api_check_entity(blank, nullptr, nullptr).ok());
        api_del_entity(blank);
        api_del_entity(tool);
    }
}

// The cylinder has volume 4 pi and half of it lies in the cube, so the union is 8 + 4 pi - 2 pi =
// 8 + 2 pi. Its wall has the cube's half width as radius, so it is tangent to the four side faces
// along lines, which makes this harder than a plain piercing.
TEST_F(KernelTest, BooleansOfBoxAndCylinderFollowInclusionExclusion) {
    // The cylinder r 1 over z in [-2, 2] pierces the 2-cube [-1,1]^3: common 2 pi.
    const BoolCase cases[] = {{"union", UNION, 8.0 + 2 * kPi},
                              {"intersection", INTERSECTION, 2 * kPi},
                              {"box minus cylinder", SUBTRACTION, 8.0 - 2 * kPi}};
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* blank = cuboid(2, 2, 2);
        BODY* tool = nullptr;
        // The ends reach one unit past the cube on both sides, so no cap is coplanar with a cube
        // face.
        ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 1, 1, 1,
                                            nullptr, tool)
                        .ok());
        BODY* result = nullptr;
        ASSERT_TRUE(api_boolean(tool, blank, c.type, NDBOOL_KEEP_BOTH, result).ok());
        ASSERT_NE(result, nullptr);
        // Keeping both operands forces a third body. All three must then be deleted separately,
        // and both operands must still have their first volumes.
        EXPECT_NE(result, blank);
        EXPECT_NEAR(volume(result), c.volume, 1e-5);
        EXPECT_NEAR(volume(blank), 8.0, 1e-9);
        EXPECT_NEAR(volume(tool), 4 * kPi, 1e-6);
        api_del_entity(result);
        api_del_entity(blank);
        api_del_entity(tool);
    }
}

// Runs one subtraction under the four keep modes. in_place says that the blank object becomes the
// result, tool_survives that the tool still exists after the call.
TEST_F(KernelTest, KeepModesDecideWhatSurvives) {
    struct KeepCase {
        int keep;
        bool in_place;
        bool tool_survives;
    };
    const KeepCase cases[] = {{NDBOOL_KEEP_NEITHER, true, false},
                              {NDBOOL_KEEP_TOOL, true, true},
                              {NDBOOL_KEEP_BLANK, false, false},
                              {NDBOOL_KEEP_BOTH, false, true}};
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.keep);
        // Taken before the operands are made, so the comparison at the end of the pass covers
        // operands, result and whatever the boolean allocates on the way.
        const long before = ACIS_OBJECT::live_count();
        BODY* blank = box(SPAposition(-1, -1, -1), SPAposition(1, 1, 1));
        BODY* tool = box(SPAposition(0, 0, 0), SPAposition(2, 2, 2));
        BODY* result = nullptr;
        ASSERT_TRUE(api_boolean(tool, blank, SUBTRACTION, c.keep, result).ok());
        EXPECT_EQ(result == blank, c.in_place);
        EXPECT_NEAR(volume(result), 7.0, 1e-6);
        // If the result is a new body, the blank must be unchanged and needs its own deletion.
        // Otherwise blank and result are one object, and deleting both would free it twice.
        if (!c.in_place) {
            EXPECT_NEAR(volume(blank), 8.0, 1e-9);
            api_del_entity(blank);
        }
        // A tool that was not kept is gone after the call, so its pointer may be used only in this
        // branch.
        if (c.tool_survives) {
            EXPECT_NEAR(volume(tool), 8.0, 1e-9);
            api_del_entity(tool);
        }
        api_del_entity(result);
        // Equal counts show that a tool which is not kept is really freed by the boolean. With
        // NDBOOL_KEEP_BLANK, for example, the test deletes blank and result but not the tool.
        EXPECT_EQ(ACIS_OBJECT::live_count(), before);
    }
}

TEST_F(KernelTest, BooleanResultsMergeCoplanarFacesAndFailCleanly) {
    BODY* blank = box(SPAposition(0, 0, 0), SPAposition(1, 1, 1));
    BODY* tool = box(SPAposition(1, 0, 0), SPAposition(2, 1, 1));
    BODY* result = nullptr;
    ASSERT_TRUE(api_boolean(tool, blank, UNION, NDBOOL_KEEP_TOOL, result).ok());
    EXPECT_NEAR(volume(blank), 2.0, 1e-9);
    // The cubes meet in the face x = 1. Left unmerged, the four long sides would stay split there,
    // giving 10 faces, 20 edges and 12 vertices in place of a plain box's 6, 12 and 8.
    EXPECT_EQ(count_faces(blank), 6);
    EXPECT_EQ(count_edges(blank), 12);
    EXPECT_EQ(count_vertices(blank), 8);
    expect_box(blank, SPAposition(0, 0, 0), SPAposition(2, 1, 1));

    // Apart solids intersect to an empty body.
    BODY* far = box(SPAposition(10, 10, 10), SPAposition(11, 11, 11));
    // An empty intersection counts as success and still hands back a body, one without lumps.
    // Callers have to look at the lump, not at the outcome or the pointer.
    ASSERT_TRUE(api_boolean(far, blank, INTERSECTION, NDBOOL_KEEP_BOTH, result).ok());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->lump(), nullptr);
    EXPECT_EQ(volume(result), 0.0);
    api_del_entity(result);

    // Bad arguments leave both operands alone.
    result = blank;
    // In turn: one body as both operands, an operation code of 7, a keep mode of 9 and a null
    // tool. The null tool has its own error number.
    EXPECT_EQ(api_boolean(blank, blank, UNION, NDBOOL_KEEP_BOTH, result).error_number(),
              KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_boolean(tool, blank, 7, NDBOOL_KEEP_BOTH, result).error_number(),
              KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_boolean(tool, blank, UNION, 9, result).error_number(), KERNEL_BAD_ARGUMENT);
    EXPECT_EQ(api_boolean(nullptr, blank, UNION, 1, result).error_number(), KERNEL_NULL_ARGUMENT);
    EXPECT_NEAR(volume(blank), 2.0, 1e-9);
    api_del_entity(far);
    api_del_entity(tool);
    api_del_entity(blank);
}

// The wire is the blank and the solid the tool, so the wire body is changed in place while the
// block is kept and serves both rows.
TEST_F(KernelTest, WireAgainstSolidKeepsThePiecesAsWires) {
    BODY* block = box(SPAposition(-1, -1, 0), SPAposition(1, 1, 3));
    struct WireCase {
        int type;
        int wires;
        double length;
    };
    // The polyline (0,0,-1) -> (0,0,2) -> (5,0,2) against [-1,1]^2 x [0,3]: inside are z 0..2
    // of the first leg and x 0..1 of the second (one chain of length 3); outside the two ends.
    const WireCase cases[] = {{INTERSECTION, 1, 3.0}, {SUBTRACTION, 2, 1.0 + 4.0}};
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.type);
        BODY* w = kernel_polyline_wire(
            {SPAposition(0, 0, -1), SPAposition(0, 0, 2), SPAposition(5, 0, 2)}, false);
        ASSERT_NE(w, nullptr);
        BODY* result = nullptr;
        ASSERT_TRUE(api_boolean(block, w, c.type, NDBOOL_KEEP_TOOL, result).ok());
        EXPECT_EQ(result, w);
        // The two inner pieces meet at the corner (0,0,2) and must stay one wire. The outer
        // pieces, of length 1 and 4, have no common point and give two wires.
        ENTITY_LIST wires;
        api_get_wires(w, wires);
        EXPECT_EQ(wires.count(), c.wires);
        // Total length from the edge end points (all edges are straight).
        double len = 0.0;
        ENTITY_LIST edges;
        api_get_edges(w, edges);
        for (int i = 0; i < edges.count(); ++i) {
            const EDGE* e = static_cast<EDGE*>(edges[i]);
            len += (e->end()->geometry()->coords() - e->start()->geometry()->coords()).len();
        }
        EXPECT_NEAR(len, c.length, 1e-6);
        api_del_entity(w);
    }
    api_del_entity(block);
}

// The class is stated from the first body's side: a small box inside a large one is
// CLASH_CONTAINED, and the same pair swapped is CLASH_CONTAINS. Contact in a face or just an edge
// is CLASH_ABUTS.
TEST_F(KernelTest, ClashClassifiesApartTouchingNestedAndOverlappingSolids) {
    struct ClashCase {
        const char* name;
        SPAposition lo1, hi1, lo2, hi2;
        body_clash_type type;
    };
    const ClashCase cases[] = {
        {"apart", {0, 0, 0}, {1, 1, 1}, {1.5, 0, 0}, {2.5, 1, 1}, CLASH_NONE},
        {"touching face", {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 1, 1}, CLASH_ABUTS},
        {"touching edge", {0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {2, 2, 1}, CLASH_ABUTS},
        {"nested", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, {0, 0, 0}, {1, 1, 1}, CLASH_CONTAINED},
        {"nesting", {0, 0, 0}, {1, 1, 1}, {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, CLASH_CONTAINS},
        {"nested touching", {0, 0, 0}, {0.5, 1, 1}, {0, 0, 0}, {1, 1, 1}, CLASH_CONTAINED_ABUTS},
        {"coincident", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, CLASH_COINCIDENT},
        {"overlapping", {0, 0, 0}, {1, 1, 1}, {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, CLASH_INTERLOCK},
    };
    for (const ClashCase& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* a = box(c.lo1, c.hi1);
        BODY* b = box(c.lo2, c.hi2);
        body_clash_result r;
        ASSERT_TRUE(api_clash_bodies(a, b, r, 0, 0).ok());
        EXPECT_EQ(r.clash_type(), c.type);
        api_del_entity(a);
        api_del_entity(b);
    }
}

TEST_F(KernelTest, SeparateBodyGivesOneBodyPerLump) {
    BODY* a = box(SPAposition(0, 0, 0), SPAposition(2, 2, 2));
    BODY* b = box(SPAposition(5, 0, 0), SPAposition(7, 2, 2));
    BODY* result = nullptr;
    // The boxes are 3 apart in x, so their union is one body with two lumps and volume 8 + 8 = 16.
    // The body b is used up here.
    ASSERT_TRUE(api_boolean(b, a, UNION, NDBOOL_KEEP_NEITHER, result).ok());
    EXPECT_NEAR(volume(a), 16.0, 1e-9);
    int n = 0;
    BODY** parts = nullptr;
    ASSERT_TRUE(api_separate_body(a, n, parts).ok());
    ASSERT_EQ(n, 2);
    // The first part is the source body itself, so the loop below deletes a through parts[0] and
    // it must not be deleted again.
    EXPECT_EQ(parts[0], a);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(volume(parts[i]), 8.0, 1e-9);
        api_del_entity(parts[i]);
    }
    // The array belongs to the caller and is released apart from the bodies it points to.
    delete[] parts;

    BODY* single = cuboid(1, 1, 1);
    // A body with one lump takes the same route: an array of one entry that holds the body itself.
    ASSERT_TRUE(api_separate_body(single, n, parts).ok());
    ASSERT_EQ(n, 1);
    EXPECT_EQ(parts[0], single);
    delete[] parts;
    api_del_entity(single);
}

TEST_F(KernelTest, WirePiecesKeepTheWireDirection) {
    struct DirCase {
        int type;
        double start_z;
        double end_z;
    };
    // The segment (0,0,-1)-(0,0,1) against the block z in [0, 5]: inside (0,0,0)-(0,0,1),
    // outside (0,0,-1)-(0,0,0), both running up like the source.
    const DirCase cases[] = {{INTERSECTION, 0.0, 1.0}, {SUBTRACTION, -1.0, 0.0}};
    BODY* block = box(SPAposition(-1, -1, 0), SPAposition(1, 1, 5));
    for (const DirCase& c : cases) {
        SCOPED_TRACE(c.type);
        BODY* w = kernel_polyline_wire({SPAposition(0, 0, -1), SPAposition(0, 0, 1)}, false);
        BODY* result = nullptr;
        ASSERT_TRUE(api_boolean(block, w, c.type, NDBOOL_KEEP_TOOL, result).ok());
        ASSERT_NE(w->wire(), nullptr);
        COEDGE* co = w->wire()->coedge();
        ASSERT_NE(co, nullptr);
        // A single open edge has no following coedge, so a null next shows that the piece is one
        // edge and not a closed ring.
        EXPECT_EQ(co->next(), nullptr);
        const EDGE* e = co->edge();
        // The edge may be stored against the direction of the wire. A sense of TRUE means
        // reversed, so the ends are swapped to read the direction in which the wire runs;
        // comparing the edge's own ends could fail on a correct wire.
        const bool reversed = co->sense() == TRUE;
        const SPAposition& s = (reversed ? e->end() : e->start())->geometry()->coords();
        const SPAposition& t = (reversed ? e->start() : e->end())->geometry()->coords();
        EXPECT_NEAR(s.z(), c.start_z, 1e-9);
        EXPECT_NEAR(t.z(), c.end_z, 1e-9);
        api_del_entity(w);
    }
    api_del_entity(block);
}

// Wires count as curves here, not as the regions they enclose. The inner square shares no point
// with the outer one, so nothing is removed and no hole appears: one wire with 4 edges, not two
// with 8.
TEST_F(KernelTest, OuterWireMinusADisjointInnerWireStaysTheOuterWire) {
    BODY* outer = kernel_polyline_wire({SPAposition(0, 0, 0), SPAposition(10, 0, 0),
                                        SPAposition(10, 10, 0), SPAposition(0, 10, 0)},
                                       true);
    BODY* inner = kernel_polyline_wire(
        {SPAposition(4, 4, 0), SPAposition(6, 4, 0), SPAposition(6, 6, 0), SPAposition(4, 6, 0)},
        true);
    BODY* result = nullptr;
    ASSERT_TRUE(api_boolean(inner, outer, SUBTRACTION, NDBOOL_KEEP_BOTH, result).ok());
    ENTITY_LIST wires;
    api_get_wires(result, wires);
    EXPECT_EQ(wires.count(), 1);
    EXPECT_EQ(count_edges(result), 4);
    expect_box(result, SPAposition(0, 0, 0), SPAposition(10, 10, 0));
    api_del_entity(result);
    api_del_entity(inner);
    api_del_entity(outer);
}
