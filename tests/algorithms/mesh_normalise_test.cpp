// Shells normalised into shared points and faces of three or four corners: exact point sharing,
// polygons triangulated with their area kept, void loops, malformed streams; faces appended from
// point ranges.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "KAVOGeoModelConfig.h"
#include "KAVOMeshShellAlgorithm.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;

namespace {

using Face = std::vector<std::pair<int, bool>>;

struct Normalised {
    std::vector<CKAVOPosition> points;
    std::vector<Face> faces;
};

Normalised Normalise(const CKAVOShell& shell) {
    Normalised n;
    CKAVOMeshShellAlgorithm::GetNormlizeShellFace(shell, n.points, n.faces);
    return n;
}

CKAVOShell ShellOf(const std::vector<CKAVOPosition>& pts, const std::vector<int>& stream) {
    CKAVOShell s;
    s.SetPts(pts);
    s.SetFaceIndex(stream);
    return s;
}

std::vector<CKAVOPosition> FacePoints(const Normalised& n, const Face& f) {
    std::vector<CKAVOPosition> loop;
    for (const auto& e : f) {
        loop.push_back(n.points[static_cast<std::size_t>(e.first)]);
    }
    return loop;
}

// The vector areas of the output faces, summed.
V3 OutputArea(const Normalised& n) {
    V3 sum{0, 0, 0};
    for (const Face& f : n.faces) {
        const V3 a = VectorArea(FacePoints(n, f));
        sum = {sum.x + a.x, sum.y + a.y, sum.z + a.z};
    }
    return sum;
}

// A polygon in the plane through the origin spanned by e1, e2, from 2D corners.
std::vector<CKAVOPosition> InPlane(const std::vector<std::pair<double, double>>& xy, const V3& e1,
                                   const V3& e2, const V3& at) {
    std::vector<CKAVOPosition> pts;
    for (const auto& p : xy) {
        pts.emplace_back(at.x + p.first * e1.x + p.second * e2.x,
                         at.y + p.first * e1.y + p.second * e2.y,
                         at.z + p.first * e1.z + p.second * e2.z);
    }
    return pts;
}

}  // namespace

TEST(MeshNormalise, RepeatedPointsAreSharedExactly) {
    // Point 3 repeats point 0; point 4 differs from point 1 by one unit in the last place.
    const double next = std::nextafter(1.0, 2.0);
    const CKAVOShell shell =
        ShellOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {next, 0, 0}, {-0.0, 0, 0}},
                {4, 0, 1, 2, 3, 3, 4, 2, 5});
    const Normalised n = Normalise(shell);
    ASSERT_EQ(n.points.size(), 4u);  // -0 is 0, the near neighbour of 1 is its own point
    ASSERT_EQ(n.faces.size(), 2u);
    EXPECT_EQ(n.faces[0], (Face{{0, true}, {1, true}, {2, true}, {0, true}}));
    EXPECT_EQ(n.faces[1], (Face{{3, true}, {2, true}, {0, true}}));
}

TEST(MeshNormalise, ShortRecordsFewDistinctPointsAndVoidLoops) {
    const std::vector<CKAVOPosition> pts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    struct Case {
        std::vector<int> stream;
        std::vector<Face> want;
    };
    const Case cases[] = {
        {{2, 0, 1}, {}},                                         // too few corners
        {{0, 3, 0, 1, 2}, {{{0, true}, {1, true}, {2, true}}}},  // an empty record is passed over
        {{5, 0, 1, 0, 1, 0}, {}},  // five corners, two distinct points
        {{-4, 0, 1, 2, 3}, {{{0, true}, {1, true}, {2, true}, {3, true}}}},  // void as a face
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Normalise(ShellOf(pts, k.stream)).faces, k.want);
    }
}

TEST(MeshNormalise, PolygonsBecomeTrianglesCoveringTheirArea) {
    const V3 ex{1, 0, 0};
    const V3 ey{0, 1, 0};
    // A tilted plane: the triangulation works in any plane.
    const V3 t1{0.6, 0.0, 0.8};
    const V3 t2{0.0, 1.0, 0.0};
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> xy;
        V3 e1, e2;
        double area;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"pentagon", {{0, 0}, {2, 0}, {3, 1}, {1, 3}, {-1, 1}}, ex, ey, 7.0, 3},
        {"L shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, ex, ey, 6.0, 4},
        {"L shape clockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}, ex, ey, 6.0, 4},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}},
         ex,
         ey,
         11.0,
         10},
        {"points on the sides", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, ex, ey, 4.0, 4},
        {"tilted hexagon", {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}}, t1, t2, 6.0, 4},
        {"repeated corner", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}}, ex, ey, 5.0, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<CKAVOPosition> polygon = InPlane(k.xy, k.e1, k.e2, V3{10, -5, 7});
        std::vector<int> stream = {static_cast<int>(polygon.size())};
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            stream.push_back(static_cast<int>(i));
        }
        const Normalised n = Normalise(ShellOf(polygon, stream));
        ASSERT_EQ(n.faces.size(), k.triangles);
        const V3 whole = VectorArea(polygon);
        double sumOfAreas = 0.0;
        int sides = 0;
        for (const Face& f : n.faces) {
            ASSERT_EQ(f.size(), 3u);
            const V3 a = VectorArea(FacePoints(n, f));
            EXPECT_GT(Dot(a, whole), 0.0) << "every triangle turns the polygon's way";
            sumOfAreas += Len(a);
            for (const auto& e : f) {
                sides += e.second ? 1 : 0;
            }
        }
        // The triangles tile the polygon: no overlap, no gap.
        EXPECT_NEAR(sumOfAreas, k.area, 1e-9);
        EXPECT_NEAR(Len(OutputArea(n)), k.area, 1e-9);
        // Exactly the polygon's sides are flagged visible; the diagonals are hidden.
        std::size_t distinct = n.points.size();
        EXPECT_EQ(static_cast<std::size_t>(sides), distinct);
    }
}

TEST(MeshNormalise, ShellOfQuadsPolygonsAndHolesKeepsItsArea) {
    // A 6 x 4 plate (an octagon with points on its sides) holding a square hole, a quad beside
    // it and a triangle: every record, the hole too, becomes faces of the same area.
    CKAVOShell shell;
    shell.AddFacePts(
        {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 2, 0}, {6, 4, 0}, {3, 4, 0}, {0, 4, 0}, {0, 2, 0}},
        false);
    shell.AddFacePts({{2, 1, 0}, {2, 3, 0}, {4, 3, 0}, {4, 1, 0}}, true);
    shell.AddFacePts({{6, 0, 0}, {8, 0, 0}, {8, 4, 0}, {6, 4, 0}}, false);
    shell.AddFacePts({{8, 0, 0}, {9, 0, 0}, {8, 4, 0}}, false);
    double recordArea = 0.0;
    for (const auto& loop : Loops(shell)) {
        recordArea += Len(VectorArea(loop));
    }
    const Normalised n = Normalise(shell);
    double faceArea = 0.0;
    for (const Face& f : n.faces) {
        faceArea += Len(VectorArea(FacePoints(n, f)));
    }
    EXPECT_NEAR(recordArea, 24.0 + 4.0 + 8.0 + 2.0, 1e-12);
    EXPECT_NEAR(faceArea, recordArea, 1e-9);
    EXPECT_EQ(n.faces.size(), 6u + 1u + 1u + 1u);
    // The plate's corners (6, 0) and (6, 4) are shared with the quad: 8 + 4 + 2 + 1 points.
    EXPECT_EQ(n.points.size(), 15u);
}

TEST(MeshNormalise, MalformedStreamsStopAndBadIndicesThrow) {
    const std::vector<CKAVOPosition> pts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // A count past the end of the stream, and INT_MIN (whose size does not fit an int), stop
    // the walk after the faces before them.
    for (const std::vector<int>& stream :
         {std::vector<int>{3, 0, 1, 2, 4, 0, 1, 2}, std::vector<int>{3, 0, 1, 2, INT_MIN, 0, 1, 2},
          std::vector<int>{3, 0, 1, 2, INT_MAX}}) {
        const Normalised n = Normalise(ShellOf(pts, stream));
        EXPECT_EQ(n.points.size(), 3u);
        EXPECT_EQ(n.faces.size(), 1u);
    }
    for (const std::vector<int>& stream :
         {std::vector<int>{3, 0, 1, 3}, std::vector<int>{3, 0, 1, -1},
          std::vector<int>{5, 0, 1, 2, 0, 7}}) {
        std::vector<CKAVOPosition> points;
        std::vector<Face> faces;
        EXPECT_THROW(
            CKAVOMeshShellAlgorithm::GetNormlizeShellFace(ShellOf(pts, stream), points, faces),
            std::out_of_range);
    }
}

TEST(MeshNormalise, AddFacePtsToShellChecksTheRangeWithoutWrapping) {
    std::vector<CKAVOPosition> pts;
    for (int i = 0; i < 10; ++i) {
        pts.emplace_back(i, 0, 0);
    }
    struct Case {
        unsigned int first, count;
        bool ok;
    };
    const Case cases[] = {
        {7, 3, true},         {0, 10, true},
        {8, 3, false},        {0, 2, false},
        {0, 11, false},       {UINT_MAX - 1, 3, false},  // first + count wraps to 1 in 32 bits
        {3, UINT_MAX, false},
    };
    for (const Case& k : cases) {
        CKAVOShell shell;
        EXPECT_EQ(CKAVOMeshShellAlgorithm::AddFacePtsToShell(shell, pts, k.first, k.count), k.ok)
            << k.first << " " << k.count;
        if (!k.ok) {
            EXPECT_TRUE(shell.GetPoints().empty());
            continue;
        }
        ASSERT_EQ(shell.GetPoints().size(), k.count);
        EXPECT_EQ(shell.GetPoints().front(), pts[k.first]);
        EXPECT_EQ(shell.GetPoints().back(), pts[k.first + k.count - 1]);
        EXPECT_EQ(shell.GetFacesIndex().front(), static_cast<int>(k.count));
    }
}

TEST(MeshNormalise, SelfCrossingPolygonGivesValidFacesOrNone) {
    KAVO::CKAVOGeoModelConfig::InitGeoModel();  // the kernel takes what ear clipping cannot
    // A pentagram drawn in one stroke crosses itself five times.
    std::vector<CKAVOPosition> star;
    for (int k = 0; k < 5; ++k) {
        const double a = 3.14159265358979323846 / 2 + k * 4 * 3.14159265358979323846 / 5;
        star.emplace_back(std::cos(a), std::sin(a), 0);
    }
    const Normalised n = Normalise(ShellOf(star, {5, 0, 1, 2, 3, 4}));
    for (const Face& f : n.faces) {
        ASSERT_EQ(f.size(), 3u);
        for (const auto& e : f) {
            ASSERT_GE(e.first, 0);
            ASSERT_LT(static_cast<std::size_t>(e.first), n.points.size());
        }
    }
}
