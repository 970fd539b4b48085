// Point grids: extrusion of a loop, reorderings, shells, surfaces and faces of cells, and grid
// texture coordinates (arc length along rows and columns) by material type.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "KAVOMeshShellAlgorithm.h"
#include "KAVOTransfFunctions.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;
using KAVO::GeometryPrimitiveResource::CKAVOVector;
using KAVO::GeometryPrimitiveResource::translate_transf;

namespace {

// Point (r, c) of the test grids is (c, 10 r, 0): every point tells where it came from.
CKAVOPosition G(int r, int c) {
    return CKAVOPosition(c, 10.0 * r, 0);
}

// Fills the rows in order of r and c, so MeshOf gets the points row by row. The tests below
// overwrite the row or column count of such a grid when they need counts that no longer match the
// points held.
CKAVOMesh Grid(int rows, int columns) {
    std::vector<std::vector<CKAVOPosition>> pts(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            pts[static_cast<std::size_t>(r)].push_back(G(r, c));
        }
    }
    return MeshOf(pts);
}

// Points lie row after row, so the index is skip + r * columns + c. With 3 columns and one older
// point in front, At(m, 1, 2, 1) reads index 1 + 3 + 2 = 6. The column count comes from the mesh
// itself and operator[] checks nothing, so the counts must describe the points held.
const CKAVOPosition& At(const CKAVOMesh& m, int r, int c, std::size_t skip = 0) {
    return m.GetPtAry()[skip + static_cast<std::size_t>(r * m.GetColumn() + c)];
}

// The size check is an ASSERT because the loop indexes uvs by the length of want. It leaves only
// this helper, so the calling test still runs on after a mismatch. The third coordinate, w, must
// be exactly 0.
void ExpectUVs(const std::vector<SGeoUVCoord>& uvs,
               const std::vector<std::pair<float, float>>& want) {
    ASSERT_EQ(uvs.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(uvs[i].u, want[i].first, 1e-6) << "point " << i;
        EXPECT_NEAR(uvs[i].v, want[i].second, 1e-6) << "point " << i;
        EXPECT_EQ(uvs[i].w, 0.0f);
    }
}

}  // namespace

TEST(MeshGrid, ExtrudedLoopGivesTwoRowsAndBottomAndTopFaces) {
    const std::vector<CKAVOPosition> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    SGeoMeshShellData out;
    // The loop itself becomes row 0 and its transformed copy row 1, hence 2 rows of 4 columns,
    // each column holding a corner and its image 3 higher.
    CKAVOMeshShellAlgorithm::ExMeshShell(translate_transf(CKAVOVector(0, 0, 3)), square, out);
    ASSERT_EQ(out.meshes.size(), 1u);
    ASSERT_EQ(out.shells.size(), 1u);
    const CKAVOMesh& m = out.meshes[0];
    EXPECT_EQ(m.GetRow(), 2);
    EXPECT_EQ(m.GetColumn(), 4);
    for (int c = 0; c < 4; ++c) {
        const CKAVOPosition& p = square[static_cast<std::size_t>(c)];
        ExpectNear(At(m, 1, c), CKAVOPosition(p.GetX(), p.GetY(), 3));
    }
    // Each face record is a corner count followed by that many point indices: 4 corners 0 to 3 for
    // the bottom, then 4 corners 4 to 7 for the top. The shell holds no side faces; the sides are
    // described by the two-row mesh.
    EXPECT_EQ(out.shells[0].GetFacesIndex(), (std::vector<int>{4, 0, 1, 2, 3, 4, 4, 5, 6, 7}));
    EXPECT_EQ(out.shells[0].GetPoints().size(), 8u);
}

TEST(MeshGrid, ReorderingsTakeThePointsTheyName) {
    struct Case {
        const char* name;
        void (*fn)(const CKAVOMesh&, CKAVOMesh&);
        bool transposed;
        // The expected origin is stated backwards, from target to source. For RevertMesh on 2 x 3
        // points, target (0, 0) must hold source (1, 2).
        std::function<std::pair<int, int>(int, int)> from;  // src (r, c) for dst (i, j)
    };
    // Constants initialised from literals can be read inside the lambdas without a capture. The
    // two counts differ so that swapped rows and columns show up.
    const int R = 2;
    const int C = 3;
    const Case cases[] = {
        {"RevertMesh", &CKAVOMeshShellAlgorithm::RevertMesh, false,
         [](int i, int j) { return std::make_pair(R - 1 - i, C - 1 - j); }},
        {"RevertRowMesh", &CKAVOMeshShellAlgorithm::RevertRowMesh, false,
         [](int i, int j) { return std::make_pair(R - 1 - i, j); }},
        {"RevertColMesh", &CKAVOMeshShellAlgorithm::RevertColMesh, false,
         [](int i, int j) { return std::make_pair(i, C - 1 - j); }},
        {"InverseMesh", &CKAVOMeshShellAlgorithm::InverseMesh, true,
         [](int i, int j) { return std::make_pair(j, i); }},
    };
    const CKAVOMesh src = Grid(R, C);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CKAVOMesh dst;
        dst.AddPt(CKAVOPosition(-1, -1, -1));  // kept in front of the new points
        k.fn(src, dst);
        // InverseMesh turns 2 x 3 into 3 x 2, so both the expected counts and the loop bounds
        // below swap. Target (2, 1) then holds source (1, 2), the point (2, 10, 0).
        const int rows = k.transposed ? C : R;
        const int columns = k.transposed ? R : C;
        EXPECT_EQ(dst.GetRow(), rows);
        EXPECT_EQ(dst.GetColumn(), columns);
        ASSERT_EQ(dst.GetPtAry().size(), 1u + R * C);
        ExpectNear(dst.GetPtAry()[0], CKAVOPosition(-1, -1, -1));
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const auto f = k.from(i, j);
                ExpectNear(At(dst, i, j, 1), G(f.first, f.second));
            }
        }
        // Every reordering is its own inverse, also when it writes into its own source.
        CKAVOMesh twice = src;
        // Source and target are the same object here. The new points are appended behind the old
        // ones, so the mesh ends up with 12 points: the 6 originals, then the 6 reordered ones.
        k.fn(twice, twice);
        // Only the second half of the points goes into a mesh of its own, with the counts the
        // first call set. The second call then sees a plain grid and must give back the source
        // order.
        CKAVOMesh back;
        back.SetPts(
            std::vector<CKAVOPosition>(twice.GetPtAry().begin() + R * C, twice.GetPtAry().end()));
        back.SetRow(twice.GetRow());
        back.SetColumn(twice.GetColumn());
        CKAVOMesh again;
        k.fn(back, again);
        EXPECT_EQ(again.GetPtAry(), src.GetPtAry());
    }
}

TEST(MeshGrid, ReorderingAShortMeshThrowsBeforeWriting) {
    CKAVOMesh src = Grid(2, 3);
    src.SetRow(3);  // claims 9 points, holds 6
    CKAVOMesh dst = Grid(2, 2);
    const CKAVOMesh before = dst;
    // The target starts with 4 points and 2 rows, so a partial write before the exception would
    // show in the comparisons below.
    EXPECT_THROW(CKAVOMeshShellAlgorithm::RevertMesh(src, dst), std::out_of_range);
    EXPECT_THROW(CKAVOMeshShellAlgorithm::InverseMesh(src, dst), std::out_of_range);
    EXPECT_EQ(dst.GetPtAry(), before.GetPtAry());
    EXPECT_EQ(dst.GetRow(), before.GetRow());

    // Zero rows claim no points, so the 6 points still held cause no exception and none is copied.
    // The counts are carried over all the same: 0 rows and 3 columns.
    CKAVOMesh none = Grid(2, 3);
    none.SetRow(0);
    CKAVOMesh out;
    CKAVOMeshShellAlgorithm::RevertRowMesh(none, out);
    EXPECT_TRUE(out.GetPtAry().empty());
    EXPECT_EQ(out.GetRow(), 0);
    EXPECT_EQ(out.GetColumn(), 3);
}

TEST(MeshGrid, MeshToShellAppendsPointsAndOneQuadPerCell) {
    CKAVOShell shell;
    // Points already in the shell shift each mesh index by 5. The first cell has mesh corners 0,
    // 1, 4, 3 and must therefore be recorded as 5, 6, 9, 8.
    for (int i = 0; i < 5; ++i) {
        shell.AddPts(CKAVOPosition(-i, 0, 0));
    }
    CKAVOMeshShellAlgorithm::MeshToShell(Grid(3, 3), shell);
    EXPECT_EQ(shell.GetPoints().size(), 14u);
    EXPECT_EQ(shell.GetFacesIndex(),
              (std::vector<int>{4, 5, 6, 9, 8, 4, 6, 7, 10, 9, 4, 8, 9, 12, 11, 4, 9, 10, 13, 12}));
    ExpectNear(shell.GetPoints()[5 + 4], G(1, 1));

    // One row is a grid without cells.
    CKAVOShell row;
    CKAVOMeshShellAlgorithm::MeshToShell(Grid(1, 4), row);
    EXPECT_EQ(row.GetPoints().size(), 4u);
    EXPECT_TRUE(row.GetFacesIndex().empty());
}

TEST(MeshGrid, MeshToShellRefusesCountsThatDoNotDescribeThePoints) {
    CKAVOMesh shortMesh = Grid(3, 3);
    shortMesh.SetRow(4);  // 12 claimed, 9 held
    CKAVOMesh negative = Grid(1, 3);
    negative.SetRow(-1);
    negative.SetColumn(-3);  // -1 x -3 = 3 points, but no grid
    // Unlike the functions that throw on a short mesh, MeshToShell returns normally here and
    // leaves the shell as it was, with its single point and no faces.
    for (const CKAVOMesh* m : {&shortMesh, &negative}) {
        CKAVOShell shell;
        shell.AddPts(CKAVOPosition(1, 2, 3));
        CKAVOMeshShellAlgorithm::MeshToShell(*m, shell);
        EXPECT_EQ(shell.GetPoints().size(), 1u);
        EXPECT_TRUE(shell.GetFacesIndex().empty());
    }
}

TEST(MeshGrid, AbsSurfacesAndFacesHoldTheCellCorners) {
    const CKAVOMesh m = Grid(2, 3);
    std::vector<SGeoSurface> surfaces;
    CKAVOMeshShellAlgorithm::MeshToAbsSurfaceAry(m, surfaces);
    std::vector<SGeoFace> faces;
    CKAVOMeshShellAlgorithm::CalMeshFaceAry(m, faces);
    ASSERT_EQ(surfaces.size(), 2u);
    ASSERT_EQ(faces.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        // The corners run round the cell, not row by row: along the upper index row, then back
        // along the next one. Each surface has its own shell of four points, so its indices start
        // again at 0.
        const std::vector<CKAVOPosition> corners = {G(0, c), G(0, c + 1), G(1, c + 1), G(1, c)};
        const SGeoSurface& s = surfaces[static_cast<std::size_t>(c)];
        EXPECT_EQ(s.shell.GetPoints(), corners);
        EXPECT_EQ(s.shell.GetFacesIndex(), (std::vector<int>{4, 0, 1, 2, 3}));
        EXPECT_TRUE(s.uvs.empty());
        const SGeoFace& f = faces[static_cast<std::size_t>(c)];
        EXPECT_EQ(f.points, corners);
        EXPECT_FALSE(f.hasUV);
        EXPECT_EQ(f.uMin, 0.0);
        EXPECT_EQ(f.vMax, 0.0);
    }
}

TEST(MeshGrid, TextureCoordinatesOfASquareGridByMaterialType) {
    // Side 2 in both directions.
    const CKAVOMesh m = MeshOf({{{0, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {2, 2, 0}}});
    struct Case {
        int type;
        double a, b;
        std::vector<std::pair<float, float>> want;
    };
    // Type 1 divides the lengths by a and b: 2 / 4 = 0.5 and 2 / 2 = 1. Type 2 always brings v to
    // 1 at the last row and scales u so that the tile keeps the ratio a to b.
    const Case cases[] = {
        {1, 4, 2, {{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}}},  // tiles of 4 x 2
        {3, 4, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},        // the grid fills one tile
        {0, 4, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},        // as 3
        {9, 4, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},        // as 3
        {2, 4, 2, {{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}}},  // u by maxV * a / b = 4, v by 2
        {2, 1, 4, {{0, 0}, {4, 0}, {0, 1}, {4, 1}}},        // u by 2 * 1 / 4 = 0.5
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        std::vector<SGeoUVCoord> uvs(7);  // resized to the point count
        CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(m, static_cast<EGeoMaterialType>(k.type),
                                                        k.a, k.b, uvs);
        ExpectUVs(uvs, k.want);
    }
}

TEST(MeshGrid, TextureCoordinatesFollowArcLengthAlongRowsAndColumns) {
    // Rows bend (3 then 4 long); the columns climb 1 then 2.
    const CKAVOMesh m = MeshOf({{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}},
                                {{0, 0, 1}, {3, 0, 1}, {3, 4, 1}},
                                {{0, 0, 3}, {3, 0, 3}, {3, 4, 3}}});
    std::vector<SGeoUVCoord> uvs;
    CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(m, KAVO_MATERIAL_TILE, 1, 1, uvs);
    // Lengths add up along the bend, so the third column has u = 3 + 4 = 7, not the straight
    // distance 5. Likewise the third row has v = 1 + 2 = 3.
    ExpectUVs(uvs, {{0, 0}, {3, 0}, {7, 0}, {0, 1}, {3, 1}, {7, 1}, {0, 3}, {3, 3}, {7, 3}});
    CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(m, KAVO_MATERIAL_FIT, 1, 1, uvs);
    // FIT divides by the whole lengths, 7 along the rows and 3 along the columns. Index 4 is point
    // (1, 1), with lengths 3 and 1.
    EXPECT_NEAR(uvs[4].u, 3.0 / 7.0, 1e-6);
    EXPECT_NEAR(uvs[4].v, 1.0 / 3.0, 1e-6);

    std::vector<SGeoFace> faces;
    CKAVOMeshShellAlgorithm::CalMeshMaterialFaceAry(m, KAVO_MATERIAL_TILE, 1, 1, faces);
    ASSERT_EQ(faces.size(), 4u);
    // Cell (1, 1): u from 3 to 7, v from 1 to 3.
    EXPECT_TRUE(faces[3].hasUV);
    EXPECT_NEAR(faces[3].uMin, 3, 1e-6);
    EXPECT_NEAR(faces[3].uMax, 7, 1e-6);
    EXPECT_NEAR(faces[3].vMin, 1, 1e-6);
    EXPECT_NEAR(faces[3].vMax, 3, 1e-6);
    EXPECT_EQ(faces[3].points, Cells(m)[3]);
}

TEST(MeshGrid, ZeroDivisorsGiveFiniteCoordinates) {
    const CKAVOMesh square = MeshOf({{{0, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {2, 2, 0}}});
    const CKAVOMesh point = MeshOf({{{5, 5, 5}, {5, 5, 5}}, {{5, 5, 5}, {5, 5, 5}}});
    struct Case {
        const CKAVOMesh* mesh;
        int type;
        double a, b;
    };
    // The square cases have zero tile sizes, or sizes so small that 2 / 1e-300 = 2e300 would
    // overflow a float to infinity. The point cases have no length at all, so fitting would divide
    // 0 by 0.
    const Case cases[] = {
        {&square, 1, 0, 0}, {&square, 2, 1, 0}, {&square, 1, 1e-300, 1e-300},
        {&point, 3, 1, 1},  {&point, 2, 1, 1},
    };
    for (const Case& k : cases) {
        std::vector<SGeoUVCoord> uvs;
        CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(
            *k.mesh, static_cast<EGeoMaterialType>(k.type), k.a, k.b, uvs);
        ASSERT_EQ(uvs.size(), 4u);
        for (const SGeoUVCoord& uv : uvs) {
            EXPECT_TRUE(std::isfinite(uv.u) && std::isfinite(uv.v)) << k.type << " " << k.a;
        }
    }
}

TEST(MeshGrid, TextureOfABandOfMeshesContinuesFromMeshToMesh) {
    // Two strips of 3 columns, the second starting on the first one's last row.
    const CKAVOMesh lower =
        MeshOf({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}});
    const CKAVOMesh upper =
        MeshOf({{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}, {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}});
    std::vector<SGeoSurface> surfaces;
    CKAVOMeshShellAlgorithm::CalCloseMeshAryMaterialUVCoord({lower, upper}, KAVO_MATERIAL_TILE, 1,
                                                            1, surfaces);
    ASSERT_EQ(surfaces.size(), 2u);
    ExpectUVs(surfaces[0].uvs, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});
    // The second mesh takes up v at 1, where the first one ended, and climbs by its own 2 to 3.
    // The shared row is held by both surfaces with equal coordinates.
    ExpectUVs(surfaces[1].uvs, {{0, 1}, {1, 1}, {2, 1}, {0, 3}, {1, 3}, {2, 3}});
    EXPECT_EQ(surfaces[1].shell.GetPoints(), upper.GetPtAry());
    EXPECT_EQ(surfaces[1].shell.GetFacesIndex(), (std::vector<int>{4, 0, 1, 4, 3, 4, 1, 2, 5, 4}));

    // A mesh of another column count, or one without rows, spoils the band.
    CKAVOMesh empty;
    empty.SetColumn(3);
    const CKAVOMesh wide = MeshOf({{{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}},
                                   {{0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}}});
    // One unfit mesh rejects the whole band: even the valid lower strip in front gives no surface.
    // An empty list gives none either.
    for (const std::vector<CKAVOMesh>& band :
         {std::vector<CKAVOMesh>{lower, wide}, std::vector<CKAVOMesh>{lower, empty},
          std::vector<CKAVOMesh>{empty}, std::vector<CKAVOMesh>{}}) {
        std::vector<SGeoSurface> none;
        CKAVOMeshShellAlgorithm::CalCloseMeshAryMaterialUVCoord(band, KAVO_MATERIAL_TILE, 1, 1,
                                                                none);
        EXPECT_TRUE(none.empty());
    }
}

TEST(MeshGrid, CellFunctionsThrowOnAShortMeshBeforeWriting) {
    CKAVOMesh m = Grid(2, 3);
    m.SetColumn(4);  // claims 8 points, holds 6
    // The outputs start with elements in them, so clearing, resizing or appending before the
    // exception would change their sizes.
    std::vector<SGeoUVCoord> uvs(2);
    std::vector<SGeoSurface> surfaces(1);
    std::vector<SGeoFace> faces(1);
    EXPECT_THROW(CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(m, KAVO_MATERIAL_TILE, 1, 1, uvs),
                 std::out_of_range);
    EXPECT_THROW(CKAVOMeshShellAlgorithm::MeshToAbsSurfaceAry(m, surfaces), std::out_of_range);
    EXPECT_THROW(CKAVOMeshShellAlgorithm::CalMeshFaceAry(m, faces), std::out_of_range);
    EXPECT_THROW(
        CKAVOMeshShellAlgorithm::CalMeshMaterialFaceAry(m, KAVO_MATERIAL_TILE, 1, 1, faces),
        std::out_of_range);
    EXPECT_EQ(uvs.size(), 2u);
    EXPECT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(faces.size(), 1u);

    // Counts that are not positive describe an empty grid.
    m.SetRow(-2);
    CKAVOMeshShellAlgorithm::CalMeshMaterialUVCoord(m, KAVO_MATERIAL_TILE, 1, 1, uvs);
    CKAVOMeshShellAlgorithm::CalMeshFaceAry(m, faces);
    // The coordinates are replaced, so an empty grid leaves none. Faces are appended, so the one
    // already there stays.
    EXPECT_TRUE(uvs.empty());
    EXPECT_EQ(faces.size(), 1u);
}
