// Sheet bodies: a face with a hole from a coplanar subtraction, containment on sheets, lumps and
// save data of sheets.
#include "kernel/api_save_restore.h"
#include "kernel/entity_build.h"
#include "kernel_fixture.h"

namespace {

// The corners run counter-clockwise seen from +z, and lo is used for both x and y, so square(4, 6)
// has its corners at (4, 4) and (6, 6) and lies inside square(0, 10).
BODY* square(double lo, double hi) {
    return kernel_planar_sheet({SPAposition(lo, lo, 0), SPAposition(hi, lo, 0),
                                SPAposition(hi, hi, 0), SPAposition(lo, hi, 0)});
}

}  // namespace

TEST_F(KernelTest, CoplanarSheetMinusInnerSheetIsAFaceWithAHole) {
    BODY* outer = square(0, 10);
    BODY* hole = square(4, 6);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(hole, nullptr);
    BODY* result = nullptr;
    // The first body is the tool and the second the blank: the small square is cut out of the
    // large one. Both inputs are kept, so three bodies have to be deleted at the end.
    ASSERT_TRUE(api_boolean(hole, outer, SUBTRACTION, NDBOOL_KEEP_BOTH, result).ok());
    ASSERT_EQ(count_faces(result), 1);
    // Four edges round the outside and four round the hole.
    EXPECT_EQ(count_edges(result), 8);
    FACE* face = result->lump()->shell()->face();
    ASSERT_NE(face->loop(), nullptr);
    ASSERT_NE(face->loop()->next(), nullptr);
    // A null here means exactly two loops, the outer one and the hole's.
    EXPECT_EQ(face->loop()->next()->next(), nullptr);
    // Sheets have no volume; points on them are on the boundary, the hole is outside.
    EXPECT_EQ(volume(result), 0.0);
    point_containment pc = point_unknown;
    ASSERT_TRUE(api_point_in_body(SPAposition(2, 2, 0), result, pc).ok());
    EXPECT_EQ(pc, point_boundary);
    ASSERT_TRUE(api_point_in_body(SPAposition(5, 5, 0), result, pc).ok());
    EXPECT_EQ(pc, point_outside);
    ASSERT_TRUE(api_point_in_body(SPAposition(2, 2, 1), result, pc).ok());
    EXPECT_EQ(pc, point_outside);
    api_del_entity(result);
    api_del_entity(hole);
    api_del_entity(outer);
}

TEST_F(KernelTest, SeparateSheetsAndSaveThemWithTheirFaces) {
    BODY* a = square(0, 1);
    BODY* b = square(5, 6);
    BODY* result = nullptr;
    // No input is kept as it was: the union ends up in a, the blank, which is why the checks below
    // read a and not result.
    ASSERT_TRUE(api_boolean(b, a, UNION, NDBOOL_KEEP_NEITHER, result).ok());
    EXPECT_EQ(count_faces(a), 2);

    ENTITY_LIST list;
    list.add(a);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(api_save_entity_list(f, FALSE, list).ok());
    // The restore reads from the current file position, which the save left at the end.
    std::rewind(f);
    ENTITY_LIST got;
    ASSERT_TRUE(api_restore_entity_list(f, FALSE, got).ok());
    std::fclose(f);
    ASSERT_EQ(got.count(), 1);
    EXPECT_EQ(count_faces(got[0]), 2);
    // The box spans both squares, so neither face was lost or moved on the way through the file.
    expect_box(got[0], SPAposition(0, 0, 0), SPAposition(6, 6, 0));
    api_del_entity_list(got);

    int n = 0;
    BODY** parts = nullptr;
    ASSERT_TRUE(api_separate_body(a, n, parts).ok());
    ASSERT_EQ(n, 2);
    // The order of the parts is checked too: the square at the origin comes first.
    expect_box(parts[0], SPAposition(0, 0, 0), SPAposition(1, 1, 0));
    expect_box(parts[1], SPAposition(5, 5, 0), SPAposition(6, 6, 0));
    for (int i = 0; i < n; ++i) {
        api_del_entity(parts[i]);
    }
    // The bodies are deleted one by one above; this frees just the array that held them.
    delete[] parts;
    // Two points enclose no area, so no sheet is made.
    EXPECT_EQ(kernel_planar_sheet({SPAposition(0, 0, 0), SPAposition(1, 0, 0)}), nullptr);
}
