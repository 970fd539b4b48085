// Shells and point grids: face records, merges with re-based indices, malformed streams, boxes
// against hand-computed corners, transforms, and the grid's row rules.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "KAVOMesh.h"
#include "KAVOShell.h"
#include "KAVOTransfFunctions.h"
#include "mesh_fixtures.h"

using namespace mesh_test;
using KAVO::GeometryModelResource::CKAVOMesh;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using KAVO::GeometryPrimitiveResource::translate_transf;
using Stream = std::vector<int>;

TEST(Shell, AddFacePtsWritesFaceThenVoidWithFreshPoints) {
    CKAVOShell s;
    ASSERT_TRUE(s.AddFacePts(Points(3), false));
    EXPECT_EQ(s.GetFacesIndex(), (Stream{3, 0, 1, 2}));
    EXPECT_FALSE(s.IsExistsVoid());

    // The same points again are appended as fresh copies.
    ASSERT_TRUE(s.AddFacePts(Points(3), true));
    EXPECT_EQ(s.GetFacesIndex(), (Stream{3, 0, 1, 2, -3, 3, 4, 5}));
    ASSERT_EQ(s.GetPoints().size(), 6u);
    ExpectPoint(s.GetPoints()[4], 1, 2, 3);
    EXPECT_TRUE(s.IsExistsVoid());
}

TEST(Shell, AddFacePtsRefusesFewerThanThreePoints) {
    CKAVOShell s = ShellOf(Points(2), {2, 0, 1});
    EXPECT_FALSE(s.AddFacePts(Points(2), false));
    EXPECT_FALSE(s.AddFacePts({}, true));
    EXPECT_EQ(s.GetPoints().size(), 2u);
    EXPECT_EQ(s.GetFacesIndex(), (Stream{2, 0, 1}));
}

TEST(Shell, AddShellRebasesIndicesAndCountsFacesNotVoids) {
    CKAVOShell target = ShellOf(Points(4), {4, 0, 1, 2, 3});
    const CKAVOShell other = ShellOf(Points(3, 10), {3, 0, 1, 2, -3, 0, 2, 1, 0});
    unsigned int faces = 99;
    unsigned int points = 99;
    target.AddShell(other, faces, points);

    EXPECT_EQ(faces, 1u);
    EXPECT_EQ(points, 3u);
    EXPECT_EQ(target.GetFacesIndex(), (Stream{4, 0, 1, 2, 3, 3, 4, 5, 6, -3, 4, 6, 5, 0}));
    ASSERT_EQ(target.GetPoints().size(), 7u);
    ExpectPoint(target.GetPoints()[4], 10, 20, 30);
    ExpectPoint(target.GetPoints()[6], 12, 24, 36);
    // Every appended index still names the point it named in the source shell.
    for (const std::size_t i : {6u, 7u, 8u, 10u, 11u, 12u}) {
        const int idx = target.GetFacesIndex()[i];
        EXPECT_EQ(target.GetPoints()[idx], other.GetPoints()[idx - 4]);
    }
}

TEST(Shell, AddShellOfItselfAppendsACopy) {
    CKAVOShell s = ShellOf(Points(3), {3, 0, 1, 2});
    s.AddShell(s);
    EXPECT_EQ(s.GetPoints().size(), 6u);
    EXPECT_EQ(s.GetFacesIndex(), (Stream{3, 0, 1, 2, 3, 3, 4, 5}));
}

// A malformed stream from a host stops with the checked out-of-range error, after the points and
// the entries before the short record were appended; nothing is read past the stream.
TEST(Shell, AddShellOfMalformedStreamThrowsOutOfRangeAfterPartialAppend) {
    struct Case {
        Stream stream;
        Stream appended;  // what the target's stream holds afterwards
    };
    const Case cases[] = {
        {{5, 0, 1}, {5, 1, 2}},
        {{3, 0, 1, 2, -4, 0, 1}, {3, 1, 2, 3, -4, 1, 2}},
        {{3, 0, 1, 2, INT_MIN}, {3, 1, 2, 3, INT_MIN}},
        {{INT_MAX}, {INT_MAX}},
    };
    for (const Case& c : cases) {
        CKAVOShell target = ShellOf(Points(1), {});
        const CKAVOShell other = ShellOf(Points(3), c.stream);
        unsigned int faces = 0;
        unsigned int points = 0;
        EXPECT_THROW(target.AddShell(other, faces, points), std::out_of_range);
        EXPECT_EQ(target.GetFacesIndex(), c.appended);
        EXPECT_EQ(target.GetPoints().size(), 4u);
    }
}

// Indices are containers' data, not checked: negative ones and ones past the point list are
// re-based as they are, and one at the top of the int range wraps instead of overflowing.
TEST(Shell, AddShellKeepsOutOfListIndicesWithoutOverflow) {
    CKAVOShell target = ShellOf(Points(2), {});
    target.AddShell(ShellOf(Points(1), {3, -1, 7, INT_MAX}));
    EXPECT_EQ(target.GetFacesIndex(), (Stream{3, 1, 9, INT_MIN + 1}));
}

TEST(Shell, IsExistsVoidWalksRecordsAndStopsAtTheEnd) {
    struct Case {
        Stream stream;
        bool hasVoid;
    };
    const Case cases[] = {
        {{}, false},
        {{0, 0, 3, 0, 1, 2}, false},
        {{3, 0, 1, 2, 0, -3, 0, 1, 2}, true},
        // A void index value inside a face is not a count.
        {{3, -1, -2, -3}, false},
        // A count past the end ends the walk, whatever lies beyond.
        {{7, 0, 1}, false},
        {{INT_MAX, -1}, false},
        {{-5}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShellOf(Points(3), c.stream).IsExistsVoid(), c.hasVoid);
    }
}

TEST(Shell, BoundingBoxNeedsTwoPointsAndAddsToTheGivenBox) {
    CKAVOBoundingBox box(P(5, 5, 5), P(6, 6, 6));
    EXPECT_FALSE(ShellOf({P(-1, -1, -1)}, {}).GetBoundingBox(box));
    ExpectBox(box, P(5, 5, 5), P(6, 6, 6));

    EXPECT_TRUE(ShellOf({P(0, 1, 2), P(-3, 4, 1)}, {}).GetBoundingBox(box));
    ExpectBox(box, P(-3, 1, 1), P(6, 6, 6));

    CKAVOBoundingBox fresh;
    EXPECT_TRUE(ShellOf({P(1, -2, 3), P(-1, 2, 0), P(0, 0, 7)}, {}).GetBoundingBox(fresh));
    ExpectBox(fresh, P(-1, -2, 0), P(1, 2, 7));
}

TEST(Shell, TransformMovesPointsAndCopiesAreDeep) {
    CKAVOShell s = ShellOf({P(1, 2, 3)}, {0});
    const CKAVOShell copy = s;
    EXPECT_TRUE(s.TransformBy(translate_transf(CKAVOVector(1, 0, -3))));
    ExpectPoint(s.GetPoints()[0], 2, 2, 0);
    ExpectPoint(copy.GetPoints()[0], 1, 2, 3);

    s.AddFaceIndex(Stream{1, 0});
    s.AddFaceIndex(4);
    EXPECT_EQ(s.GetFacesIndex(), (Stream{0, 1, 0, 4}));
    s.ClearUp();
    EXPECT_TRUE(s.GetPoints().empty());
    EXPECT_TRUE(s.GetFacesIndex().empty());
    EXPECT_EQ(copy.GetFacesIndex(), (Stream{0}));
}

TEST(Mesh, RowsSetColumnsAndWrongRowsAreRefused) {
    CKAVOMesh m;
    EXPECT_FALSE(m.AddColPts({}));
    ASSERT_TRUE(m.AddColPts(Points(4)));
    EXPECT_EQ(m.GetRow(), 1);
    EXPECT_EQ(m.GetColumn(), 4);
    EXPECT_TRUE(m.IsValidMesh());
    ASSERT_TRUE(m.AddColPts(Points(4, 4)));
    EXPECT_EQ(m.GetRow(), 2);
    EXPECT_TRUE(m.IsValidMesh());
    // Row r, column c sits at r * columns + c.
    ExpectPoint(m.GetPtAry()[1 * 4 + 2], 6, 12, 18);

    EXPECT_FALSE(m.AddColPts(Points(3)));
    EXPECT_FALSE(m.AddColPts(Points(5)));
    EXPECT_EQ(m.GetRow(), 2);
    EXPECT_EQ(m.GetPtAry().size(), 8u);

    m.ClearUp();
    EXPECT_EQ(m.GetRow(), 0);
    EXPECT_EQ(m.GetColumn(), 0);
    EXPECT_TRUE(m.GetPtAry().empty());
}

TEST(Mesh, ValidityNeedsMoreThanTwoPointsAndTheFullGrid) {
    struct Case {
        int points, rows, columns;
        bool valid;
    };
    const Case cases[] = {
        {2, 2, 1, false},  {3, 3, 1, true},        {6, 2, 3, true},
        {6, 3, 3, false},  {0, 0, 0, false},       {4, -2, -2, true},
        {4, -4, 1, false}, {4, INT_MAX, 2, false},  // the product is taken without overflow
    };
    for (const Case& c : cases) {
        CKAVOMesh m;
        m.SetPts(Points(c.points));
        m.SetRow(c.rows);
        m.SetColumn(c.columns);
        EXPECT_EQ(m.IsValidMesh(), c.valid) << c.points << " " << c.rows << "x" << c.columns;
    }
}

TEST(Mesh, UncheckedNegativeColumnCountRefusesEveryRow) {
    CKAVOMesh m;
    m.SetColumn(-3);
    EXPECT_FALSE(m.AddColPts(Points(3)));
    EXPECT_EQ(m.GetRow(), 0);
}

TEST(Mesh, BoxAndTransform) {
    CKAVOMesh m;
    m.AddPt(P(1, 1, 1));
    CKAVOBoundingBox box;
    EXPECT_FALSE(m.GetBoundingBox(box));
    EXPECT_TRUE(box.IsEmpty());
    m.AddPt(P(-2, 0, 4));
    EXPECT_TRUE(m.TransformBy(translate_transf(CKAVOVector(0, 0, 1))));
    EXPECT_TRUE(m.GetBoundingBox(box));
    ExpectBox(box, P(-2, 0, 2), P(1, 1, 5));
}
