// Circles recognised in shells, and the bounding box of display information.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOVector.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;
using KAVO::GeometryPrimitiveResource::CKAVOBoundingBox;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

namespace {

constexpr double kPi = 3.14159265358979323846;

// n points at distance r from (1, 2, 3) in the plane through it across (0, 0, 1), the k-th
// lifted off the plane by lift(k).
CKAVOShell Ring(int n, double r, double (*lift)(int) = nullptr) {
    CKAVOShell s;
    for (int k = 0; k < n; ++k) {
        // The product is a double from the first factor on, so k / n never truncates: k = 3 of n =
        // 12 gives a quarter turn and the point (1, 2 + r, 3). The angles stop one step short of a
        // full turn, so the first point is not repeated.
        const double a = 2 * kPi * k / n;
        s.AddPts(
            CKAVOPosition(1 + r * std::cos(a), 2 + r * std::sin(a), 3 + (lift ? lift(k) : 0.0)));
    }
    return s;
}

}  // namespace

// Each case is tested against a circle of radius 5 about c, the centre Ring uses, so a ring's own
// radius and lift are its whole deviation. Pairs of cases bracket the limits: 0.9 off the radius
// passes and 1.1 fails, 0.0009 off the plane passes and 0.002 fails.
TEST(MeshRecognise, ShellOnCircleWithinItsTolerances) {
    const CKAVOPosition c(1, 2, 3);
    const CKAVOVector up(0, 0, 2);  // any length
    struct Case {
        const char* name;
        CKAVOShell shell;
        CKAVOVector normal;
        bool want;
    };
    // The lambdas must stay without captures to convert to Ring's function pointer. The tilted
    // normal puts points at y offset 5 about 5 * 0.01 = 0.05 off the plane, far past the
    // tolerance. NaN compares false with everything, so a check that only looks for a distance
    // above the limit would accept that ring.
    const Case cases[] = {
        {"exact", Ring(12, 5), up, true},
        {"radius off by 0.9", Ring(12, 5.9), up, true},
        {"radius off by 1.1", Ring(12, 6.1), up, false},
        {"noise within the plane tolerance",
         Ring(12, 5, [](int k) { return (k % 2 ? 1 : -1) * 0.0009; }), up, true},
        {"one point 0.002 off the plane", Ring(12, 5, [](int k) { return k == 7 ? 0.002 : 0.0; }),
         up, false},
        {"tilted plane", Ring(12, 5), CKAVOVector(0, 0.01, 1), false},
        {"normal down", Ring(12, 5), CKAVOVector(0, 0, -1), true},
        {"no points", CKAVOShell(), up, true},
        {"no normal", Ring(12, 5), CKAVOVector(0, 0, 0), false},
        {"NaN point", Ring(3, std::numeric_limits<double>::quiet_NaN()), up, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CKAVOMeshShellAlgorithm::IsShellOnCircle(k.shell, c, k.normal, 5), k.want)
            << k.name;
    }
}

TEST(MeshRecognise, ShowInfoBoxTakesSurfacesMeshesShellsAndLongLines) {
    SGeoShowInfo info;
    CKAVOBoundingBox box;
    EXPECT_FALSE(CKAVOMeshShellAlgorithm::GetShowInfoBoundingbox(info, box));
    EXPECT_TRUE(box.IsEmpty());

    // Lines count only with value1 >= 0.001, value1 > value2 and two points.
    struct Line {
        double value1, value2;
        std::vector<CKAVOPosition> points;
        bool counts;
    };
    // The rejected lines reach x = -9, beyond the -3 of the accepted one, so a line wrongly taken
    // would also show in the low corner of the combined box below.
    const Line lines[] = {
        {0.0005, 0, {{-9, 0, 0}, {0, 0, 0}}, false},
        {2, 2, {{-9, 0, 0}, {0, 0, 0}}, false},
        {2, 1, {{-9, 0, 0}}, false},
        {2, 1, {{-3, 0, 0}, {0, 0, 40}}, true},
    };
    // Each line is first judged alone in a fresh box, then added to info for the combined check.
    for (const Line& l : lines) {
        SGeoShowInfo one;
        SGeoShowLine line;
        line.value1 = l.value1;
        line.value2 = l.value2;
        line.points = l.points;
        one.lines.push_back(line);
        CKAVOBoundingBox b;
        EXPECT_EQ(CKAVOMeshShellAlgorithm::GetShowInfoBoundingbox(one, b), l.counts) << l.value1;
        EXPECT_EQ(b.IsEmpty(), !l.counts);
        info.lines.push_back(line);
    }

    SGeoSurface surface;
    surface.shell.AddFacePts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false);
    info.surfaces.push_back(surface);
    // Were this point counted, the high corner would move to 100 on every axis.
    SGeoSurface single;  // one point: no box of its own
    single.shell.AddPts(CKAVOPosition(100, 100, 100));
    info.surfaces.push_back(single);
    info.meshShells.meshes.push_back(MeshOf({{{0, 0, 0}, {0, 7, 0}}, {{0, 0, 1}, {0, 7, 1}}}));
    CKAVOShell shell;
    shell.AddFacePts({{0, 0, 0}, {2, 0, -5}, {0, 1, 0}}, false);
    info.meshShells.shells.push_back(shell);

    // The box is widened, not replaced.
    box.AddPosition(CKAVOPosition(0, -1, 0));
    EXPECT_TRUE(CKAVOMeshShellAlgorithm::GetShowInfoBoundingbox(info, box));
    // Low x comes from the accepted line, y from the position added beforehand and z from the
    // shell; high x comes from the shell, y from the mesh and z from the line.
    ExpectNear(box.LowPt(), CKAVOPosition(-3, -1, -5));
    ExpectNear(box.HighPt(), CKAVOPosition(2, 7, 40));
}
