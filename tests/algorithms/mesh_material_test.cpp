// Shell texture coordinates in the planes of the faces, by material type, and display
// information merged into display data.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "KAVOMeshShellAlgorithm.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;

namespace {

// A face of the box [0, 4] x [0, 2] x [0, 3], outward and counter-clockwise, with the axes of
// its texture frame worked out by hand: the world z axis laid into the face is v, u = v x normal;
// the top face keeps the world axes and the bottom face turns u round (x = -world x).
struct BoxFace {
    std::vector<CKAVOPosition> corners;
    V3 u, v;
    double width, height;
};

std::vector<BoxFace> BoxFaces() {
    return {
        {{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {1, 0, 0}, {0, 0, 1}, 4, 3},   // y = 0
        {{{4, 0, 0}, {4, 2, 0}, {4, 2, 3}, {4, 0, 3}}, {0, 1, 0}, {0, 0, 1}, 2, 3},   // x = 4
        {{{4, 2, 0}, {0, 2, 0}, {0, 2, 3}, {4, 2, 3}}, {-1, 0, 0}, {0, 0, 1}, 4, 3},  // y = 2
        {{{0, 2, 0}, {0, 0, 0}, {0, 0, 3}, {0, 2, 3}}, {0, -1, 0}, {0, 0, 1}, 2, 3},  // x = 0
        {{{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}}, {1, 0, 0}, {0, 1, 0}, 4, 2},   // top
        {{{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}}, {-1, 0, 0}, {0, 1, 0}, 4, 2},  // bottom
    };
}

// Every face with its own four points.
CKAVOShell BoxShell() {
    CKAVOShell shell;
    for (const BoxFace& f : BoxFaces()) {
        EXPECT_TRUE(shell.AddFacePts(f.corners, false));
    }
    return shell;
}

// The divisors by material type for a face, as the type table states them.
std::pair<double, double> Divisors(int type, double a, double b, const BoxFace& f) {
    switch (type) {
        case 2:
            return {a, f.height};
        case 3:
            return {f.width, f.height};
        default:
            return {a, b};
    }
}

void ExpectUV(const SGeoUVCoord& uv, double u, double v) {
    EXPECT_NEAR(uv.u, u, 1e-5);
    EXPECT_NEAR(uv.v, v, 1e-5);
    EXPECT_EQ(uv.w, 0.0f);
}

}  // namespace

TEST(MeshMaterial, BoxFacesMapIntoTheirOwnPlanesByMaterialType) {
    const CKAVOShell shell = BoxShell();
    const std::vector<BoxFace> faces = BoxFaces();
    const double a = 2.0;
    const double b = 0.5;
    for (const int type : {0, 1, 2, 3, 42}) {
        SCOPED_TRACE(type);
        std::vector<SGeoSurface> surfaces;
        CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(
            shell, static_cast<EGeoMaterialType>(type), a, b, surfaces);
        std::vector<SGeoUVCoord> uvs;
        CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(shell, static_cast<EGeoMaterialType>(type),
                                                         a, b, uvs, false);
        ASSERT_EQ(surfaces.size(), 6u);
        ASSERT_EQ(uvs.size(), 24u);
        for (std::size_t f = 0; f < 6; ++f) {
            const BoxFace& face = faces[f];
            const auto div = Divisors(type, a, b, face);
            EXPECT_EQ(surfaces[f].shell.GetPoints(), face.corners);
            EXPECT_EQ(surfaces[f].shell.GetFacesIndex(), (std::vector<int>{4, 0, 1, 2, 3}));
            ASSERT_EQ(surfaces[f].uvs.size(), 4u);
            for (std::size_t k = 0; k < 4; ++k) {
                // Not shifted to the box corner: the frame's origin is the face's first point.
                const V3 d = Sub(face.corners[k], face.corners[0]);
                const double u = Dot(d, face.u) / div.first;
                const double v = Dot(d, face.v) / div.second;
                ExpectUV(surfaces[f].uvs[k], u, v);
                ExpectUV(uvs[4 * f + k], u, v);
            }
        }
    }
}

TEST(MeshMaterial, FlipTurnsTheFaceOver) {
    // The top face seen from below: its frame is the bottom face's, u runs against world x.
    CKAVOShell top;
    top.AddFacePts({{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}}, false);
    std::vector<SGeoUVCoord> uvs;
    CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(top, KAVO_MATERIAL_TILE, 1, 1, uvs, true);
    ASSERT_EQ(uvs.size(), 4u);
    ExpectUV(uvs[1], -4, 0);
    ExpectUV(uvs[2], -4, 2);
}

TEST(MeshMaterial, CollinearFirstCornersStillGiveTheFacePlane) {
    // A pentagon in the plane y = 0 whose first three corners lie on one line.
    CKAVOShell shell;
    shell.AddFacePts({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}}, false);
    std::vector<SGeoUVCoord> uvs;
    CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(shell, KAVO_MATERIAL_FIT, 1, 1, uvs, false);
    std::vector<SGeoSurface> surfaces;
    CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(shell, KAVO_MATERIAL_FIT, 1, 1, surfaces);
    ASSERT_EQ(surfaces.size(), 1u);
    const double want[5][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}};  // (x / 2, z / 3)
    for (std::size_t k = 0; k < 5; ++k) {
        ExpectUV(uvs[k], want[k][0], want[k][1]);
        ExpectUV(surfaces[0].uvs[k], want[k][0], want[k][1]);
    }
}

TEST(MeshMaterial, DegenerateFacesAndZeroTilesGiveFiniteCoordinates) {
    CKAVOShell line;  // a face without area: width and height 0 in any frame
    line.AddFacePts({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, false);
    CKAVOShell square;
    square.AddFacePts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false);
    struct Case {
        const CKAVOShell* shell;
        int type;
        double a, b;
    };
    const Case cases[] = {
        {&line, 3, 1, 1}, {&line, 2, 1, 1}, {&square, 1, 0, 0}, {&square, 2, 0, 1}};
    for (const Case& k : cases) {
        std::vector<SGeoUVCoord> uvs;
        CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(
            *k.shell, static_cast<EGeoMaterialType>(k.type), k.a, k.b, uvs, false);
        std::vector<SGeoSurface> surfaces;
        CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(
            *k.shell, static_cast<EGeoMaterialType>(k.type), k.a, k.b, surfaces);
        ASSERT_EQ(surfaces.size(), 1u);
        uvs.insert(uvs.end(), surfaces[0].uvs.begin(), surfaces[0].uvs.end());
        for (const SGeoUVCoord& uv : uvs) {
            EXPECT_TRUE(std::isfinite(uv.u) && std::isfinite(uv.v)) << k.type;
        }
    }
}

TEST(MeshMaterial, VoidLoopTakesTheFrameOfItsFace) {
    // A 4 x 4 square in z = 0 with a square hole; the hole runs the other way round.
    CKAVOShell shell;
    shell.AddFacePts({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, false);
    shell.AddFacePts({{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}, true);
    std::vector<SGeoUVCoord> uvs;
    CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(shell, KAVO_MATERIAL_FIT, 1, 1, uvs, false);
    ASSERT_EQ(uvs.size(), 8u);
    ExpectUV(uvs[2], 1, 1);
    ExpectUV(uvs[4], 0.25, 0.25);  // (1, 1) in the outer square's frame and size
    ExpectUV(uvs[6], 0.5, 0.5);

    // The surfaces map every record of 3 or more points, void loops in their own frame.
    std::vector<SGeoSurface> surfaces;
    CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(shell, KAVO_MATERIAL_TILE, 1, 1,
                                                          surfaces);
    EXPECT_EQ(surfaces.size(), 2u);
}

TEST(MeshMaterial, ShortRecordsAndSharedPoints) {
    // A record of two points empties the coordinates.
    CKAVOShell withEdge;
    withEdge.SetPts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    withEdge.SetFaceIndex({3, 0, 1, 2, 2, 0, 1});
    std::vector<SGeoUVCoord> uvs(5);
    CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(withEdge, KAVO_MATERIAL_TILE, 1, 1, uvs,
                                                     false);
    EXPECT_TRUE(uvs.empty());

    // Point 1 is shared by a face in z = 0 and one in x = 1: the last face gives its value.
    CKAVOShell shared;
    shared.SetPts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 5}, {1, 1, 5}});
    shared.SetFaceIndex({3, 0, 1, 2, 4, 1, 2, 4, 3});
    CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(shared, KAVO_MATERIAL_TILE, 1, 1, uvs, false);
    ASSERT_EQ(uvs.size(), 5u);
    ExpectUV(uvs[0], 0, 0);
    ExpectUV(uvs[1], 0, 0);  // the origin of the second face's frame
    ExpectUV(uvs[2], 1, 0);  // (1, 1, 0) in the x = 1 frame: u = y, v = z
    ExpectUV(uvs[4], 1, 5);
}

TEST(MeshMaterial, BadIndicesThrowAndMalformedRecordsEndTheWalk) {
    CKAVOShell bad;
    bad.SetPts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    for (const std::vector<int>& stream :
         {std::vector<int>{3, 0, 1, 3}, std::vector<int>{3, 0, -1, 2}}) {
        bad.SetFaceIndex(stream);
        std::vector<SGeoUVCoord> uvs;
        std::vector<SGeoSurface> surfaces;
        EXPECT_THROW(CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(bad, KAVO_MATERIAL_TILE, 1, 1,
                                                                      uvs, false),
                     std::out_of_range);
        EXPECT_THROW(CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(bad, KAVO_MATERIAL_TILE,
                                                                           1, 1, surfaces),
                     std::out_of_range);
    }
    for (const std::vector<int>& stream :
         {std::vector<int>{3, 0, 1, 2, 5, 0, 1}, std::vector<int>{3, 0, 1, 2, INT_MIN, 0}}) {
        bad.SetFaceIndex(stream);
        std::vector<SGeoSurface> surfaces;
        CKAVOMeshShellAlgorithm::CvtShellToMaterialSurfaceAry(bad, KAVO_MATERIAL_TILE, 1, 1,
                                                              surfaces);
        EXPECT_EQ(surfaces.size(), 1u);
        std::vector<SGeoUVCoord> uvs;
        CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(bad, KAVO_MATERIAL_TILE, 1, 1, uvs, false);
        ASSERT_EQ(uvs.size(), 3u);
        ExpectUV(uvs[2], 1, 1);
    }
}

TEST(MeshMaterial, ShowInfoMergesIntoOneShellWithGroupsWhereTheSurfacesLand) {
    SGeoShowInfo info;
    SGeoSurface plain;
    plain.shell.AddFacePts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false);
    SGeoSurface textured;
    textured.shell.AddFacePts({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, false);
    textured.uvs.assign(4, SGeoUVCoord{0.5f, 0.25f, 0.0f});
    info.surfaces = {plain, textured};
    info.meshShells.meshes.push_back(MeshOf({{{0, 0, 2}, {1, 0, 2}}, {{0, 1, 2}, {1, 1, 2}}}));
    CKAVOShell tri;
    tri.AddFacePts({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}, false);
    info.meshShells.shells.push_back(tri);
    SGeoShowLine line;
    line.points = {{0, 0, 0}, {9, 9, 9}};
    line.value1 = 2;
    info.lines = {line};

    SGeoShowData data;
    CKAVOMeshShellAlgorithm::CvtShowInfoToShowData(info, data);
    ASSERT_EQ(data.uvGroups.size(), 1u);
    EXPECT_EQ(data.uvGroups[0].firstPoint, 4);
    EXPECT_EQ(data.uvGroups[0].uvs.size(), 4u);
    EXPECT_EQ(data.shell.GetPoints().size(), 4u + 4u + 4u + 3u);
    EXPECT_EQ(data.shell.GetFacesIndex(),
              (std::vector<int>{4, 0, 1, 2, 3, 4, 4, 5, 6, 7, 4, 8, 9, 11, 10, 3, 12, 13, 14}));
    ASSERT_EQ(data.lines.size(), 1u);
    EXPECT_EQ(data.lines[0].points, line.points);

    // Into data that already holds points, a group starts where its surface's points landed.
    SGeoShowData more;
    more.shell.AddFacePts({{7, 7, 7}, {8, 7, 7}, {7, 8, 7}}, false);
    more.lines = {line, line};
    CKAVOMeshShellAlgorithm::CvtShowInfoToShowData(info, more);
    ASSERT_EQ(more.uvGroups.size(), 1u);
    EXPECT_EQ(more.uvGroups[0].firstPoint, 7);
    EXPECT_EQ(more.lines.size(), 1u);
}
