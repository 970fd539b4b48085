// Sections swept along paths: grid and cap counts, enclosed volumes by the divergence theorem
// against the analytic ones, closed paths, sharp turns and zero-length steps; hollow sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "KAVOGeoModelConfig.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOPolyline.h"
#include "algorithms/mesh_test_support.h"

using namespace KAVO::ALGORITHM;
using namespace mesh_shell_test;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;

namespace {

// A closed w x h rectangle about the origin of its own XY plane, counter-clockwise.
CKAVOPolyline Rectangle(double w, double h) {
    CKAVOPolyline r;
    r.AddPoint(-w / 2, -h / 2, 0, 0);
    r.AddPoint(w / 2, -h / 2, 0, 0);
    r.AddPoint(w / 2, h / 2, 0, 0);
    r.AddPoint(-w / 2, h / 2, 0, 0);
    r.SetClosedFlag(true);
    return r;
}

CKAVOPolyline Path(const std::vector<CKAVOPosition>& pts, bool closed = false) {
    CKAVOPolyline p;
    for (const CKAVOPosition& q : pts) {
        p.AddPoint(q, 0);
    }
    p.SetClosedFlag(closed);
    return p;
}

// Signed volume bounded by the strips' cells and, when given, a start cap and an end cap (the
// end cap runs the same way round as the start, so it enters with the other sign).
double SweptVolume(const std::vector<CKAVOMesh>& strips, const CKAVOShell* start,
                   const CKAVOShell* end, const CKAVOPosition& o) {
    double v = 0.0;
    for (const CKAVOMesh& m : strips) {
        for (const auto& cell : Cells(m)) {
            v += LoopVolume(cell, o);
        }
    }
    if (start != nullptr) {
        v += LoopVolume(Loops(*start)[0], o);
    }
    if (end != nullptr) {
        v -= LoopVolume(Loops(*end)[0], o);
    }
    return v;
}

void ExpectVolume(const std::vector<CKAVOMesh>& strips, const CKAVOShell* start,
                  const CKAVOShell* end, double want) {
    // A closed, consistently oriented surface encloses the same volume seen from anywhere.
    const double v1 = SweptVolume(strips, start, end, CKAVOPosition(0, 0, 0));
    const double v2 = SweptVolume(strips, start, end, CKAVOPosition(-30, 17, 5));
    EXPECT_NEAR(v1, v2, 1e-9);
    EXPECT_NEAR(std::fabs(v1), want, 1e-9);
}

}  // namespace

TEST(MeshSweep, RectangleAlongABentPolyline) {
    const CKAVOPolyline section = Rectangle(2, 1);
    const CKAVOPolyline path = Path({{0, 0, 0}, {10, 0, 0}, {10, 8, 0}});
    SGeoMeshShellData out;
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, &path, out);

    // One strip per side of the rectangle, across the three path samples.
    ASSERT_EQ(out.meshes.size(), 4u);
    for (const CKAVOMesh& m : out.meshes) {
        EXPECT_EQ(m.GetRow(), 2);
        EXPECT_EQ(m.GetColumn(), 3);
        EXPECT_EQ(m.GetPtAry().size(), 6u);
    }
    // Caps at the start, at the corner and at the end, four corners each.
    ASSERT_EQ(out.shells.size(), 3u);
    for (const CKAVOShell& cap : out.shells) {
        EXPECT_EQ(cap.GetFacesIndex(), (std::vector<int>{4, 0, 1, 2, 3}));
    }
    // The start cap stands across the path at its start: section x along world y, y along z.
    ExpectNear(out.shells[0].GetPoints()[0], CKAVOPosition(0, -1, -0.5));
    ExpectNear(out.shells[0].GetPoints()[2], CKAVOPosition(0, 1, 0.5));
    // The corner cap lies in the mitre plane x + y = 10; the end cap across the last leg.
    for (const CKAVOPosition& p : out.shells[1].GetPoints()) {
        EXPECT_NEAR(p.GetX() + p.GetY(), 10, 1e-9);
    }
    ExpectNear(out.shells[2].GetPoints()[0], CKAVOPosition(11, 8, -0.5));
    ExpectNear(out.shells[2].GetPoints()[2], CKAVOPosition(9, 8, 0.5));
    // The section's area times the length of the path it follows through its centre.
    ExpectVolume(out.meshes, &out.shells[0], &out.shells[2], 2.0 * (10 + 8));
}

TEST(MeshSweep, OpenSectionOfThreeSamplesAlongASegment) {
    CKAVOPolyline section;
    section.AddPoint(0, 0, 0, 0);
    section.AddPoint(1, 0, 0, 0);
    section.AddPoint(1, 1, 0, 0);
    const CKAVOPolyline path = Path({{0, 0, 0}, {0, 0, 5}});
    SGeoMeshShellData out;
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, &path, out);
    ASSERT_EQ(out.meshes.size(), 2u);
    for (const CKAVOMesh& m : out.meshes) {
        EXPECT_EQ(m.GetRow(), 2);
        EXPECT_EQ(m.GetColumn(), 2);
    }
    // A cap takes the first m - 1 = 2 samples: too few for a face.
    ASSERT_EQ(out.shells.size(), 2u);
    EXPECT_TRUE(out.shells[0].GetFacesIndex().empty());
    EXPECT_TRUE(out.shells[1].GetFacesIndex().empty());
}

TEST(MeshSweep, ClosedSquarePathGivesAClosedTube) {
    const CKAVOPolyline section = Rectangle(2, 1);
    const CKAVOPolyline path = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    SGeoMeshShellData out;
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, &path, out);
    ASSERT_EQ(out.meshes.size(), 4u);
    for (const CKAVOMesh& m : out.meshes) {
        ASSERT_EQ(m.GetColumn(), 5);
        for (int r = 0; r < m.GetRow(); ++r) {
            ExpectNear(m.GetPtAry()[static_cast<std::size_t>(r * 5)],
                       m.GetPtAry()[static_cast<std::size_t>(r * 5 + 4)]);
        }
    }
    // Four mitred legs: the area times the perimeter, without caps.
    ExpectVolume(out.meshes, nullptr, nullptr, 2.0 * 40);
}

TEST(MeshSweep, SharpTurnsStayNearThePath) {
    const CKAVOPolyline section = Rectangle(2, 1);
    const double reach = 4 * std::hypot(1.0, 0.5);  // the longest stretch of a section point
    const std::vector<std::vector<CKAVOPosition>> paths = {
        {{0, 0, 0}, {10, 0, 0}, {0, 0.2, 0}},   // nearly back on itself
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},     // exactly back
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0.01}},  // back and a hair up
    };
    for (const auto& pts : paths) {
        const CKAVOPolyline path = Path(pts);
        SGeoMeshShellData out;
        CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, &path, out);
        ASSERT_EQ(out.meshes.size(), 4u);
        for (const CKAVOMesh& m : out.meshes) {
            for (int r = 0; r < m.GetRow(); ++r) {
                for (int k = 0; k < 3; ++k) {
                    const CKAVOPosition& p = m.GetPtAry()[static_cast<std::size_t>(r * 3 + k)];
                    ASSERT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) &&
                                std::isfinite(p.GetZ()));
                    EXPECT_LE(p.DistToPt(pts[static_cast<std::size_t>(k)]), reach + 1e-9);
                }
            }
        }
    }
}

TEST(MeshSweep, ZeroLengthFirstStepIsSkipped) {
    const CKAVOPolyline section = Rectangle(2, 1);
    const CKAVOPolyline path = Path({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}});
    SGeoMeshShellData out;
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, &path, out);
    ASSERT_EQ(out.meshes.size(), 4u);
    ASSERT_EQ(out.shells.size(), 3u);
    // The section stands across the first real step, as if the repeat were not there.
    ExpectNear(out.shells[0].GetPoints()[0], CKAVOPosition(0, -1, -0.5));
    ExpectNear(out.shells[1].GetPoints()[0], CKAVOPosition(0, -1, -0.5));
    ExpectNear(out.shells[2].GetPoints()[2], CKAVOPosition(10, 1, 0.5));
    ExpectVolume(out.meshes, &out.shells[0], &out.shells[2], 2.0 * 10);
}

TEST(MeshSweep, DegenerateInputGivesNothing) {
    const CKAVOPolyline section = Rectangle(2, 1);
    CKAVOPolyline one;
    one.AddPoint(1, 2, 3, 0);
    const CKAVOPolyline still = Path({{1, 1, 1}, {1, 1, 1.0001}});  // no step of 0.001
    for (const CKAVOPolyline* path : {static_cast<const CKAVOPolyline*>(&one), &still}) {
        SGeoMeshShellData out;
        CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, path, out);
        EXPECT_TRUE(out.meshes.empty());
        EXPECT_TRUE(out.shells.empty());
    }
    SGeoMeshShellData out;
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(nullptr, &section, out);
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&one, &section, out);
    CKAVOMeshShellAlgorithm::ExSectAlongCurve(&section, nullptr, out);
    EXPECT_TRUE(out.meshes.empty());
    EXPECT_TRUE(out.shells.empty());
}

TEST(MeshSweep, HollowSectionCapsHoldTheInnerContourAsAHole) {
    const CKAVOPolyline outer = Rectangle(2, 1);
    const CKAVOPolyline inner = Rectangle(1, 0.5);
    const CKAVOPolyline path = Path({{0, 0, 0}, {10, 0, 0}, {10, 8, 0}});
    SGeoMeshShellData out;
    out.meshes.resize(1);  // kept: the sweep appends
    CKAVOMeshShellAlgorithm::ExInnerSectAlongCurve(&outer, &inner, &path, out);
    ASSERT_EQ(out.meshes.size(), 1u + 4u + 4u);
    ASSERT_EQ(out.shells.size(), 3u);
    // The hole is the inner rectangle, stretched by the mitre at the corner.
    const double holeArea[3] = {0.5, 0.5 * std::sqrt(2.0), 0.5};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<int>& s = out.shells[i].GetFacesIndex();
        ASSERT_EQ(s.size(), 10u);
        EXPECT_EQ(s[0], 4);
        EXPECT_EQ(s[5], -4);
        EXPECT_NEAR(Len(VectorArea(Loops(out.shells[i])[1])), holeArea[i], 1e-9);
    }
    const std::vector<CKAVOMesh> outerStrips(out.meshes.begin() + 1, out.meshes.begin() + 5);
    const std::vector<CKAVOMesh> innerStrips(out.meshes.begin() + 5, out.meshes.end());
    const double vo = SweptVolume(outerStrips, nullptr, nullptr, CKAVOPosition(0, 0, 0)) +
                      LoopVolume(Loops(out.shells[0])[0], CKAVOPosition(0, 0, 0)) -
                      LoopVolume(Loops(out.shells[2])[0], CKAVOPosition(0, 0, 0));
    const double vi = SweptVolume(innerStrips, nullptr, nullptr, CKAVOPosition(0, 0, 0)) +
                      LoopVolume(Loops(out.shells[0])[1], CKAVOPosition(0, 0, 0)) -
                      LoopVolume(Loops(out.shells[2])[1], CKAVOPosition(0, 0, 0));
    EXPECT_NEAR(std::fabs(vo) - std::fabs(vi), (2.0 - 0.5) * 18, 1e-9);
}

TEST(MeshSweep, ThickSectionSweepsTheSectionWithItsOffsetAsTheHole) {
    KAVO::CKAVOGeoModelConfig::InitGeoModel();  // the offset is the kernel's
    const CKAVOPolyline section = Rectangle(2, 1);
    const CKAVOPolyline path = Path({{0, 0, 0}, {10, 0, 0}, {10, 8, 0}});
    SGeoMeshShellData out;
    // A counter-clockwise section shrinks for a negative distance: the wall is 0.25 thick.
    CKAVOMeshShellAlgorithm::ExThickSectAlongCurve(&section, -0.25, &path, out);
    ASSERT_EQ(out.meshes.size(), 8u);
    ASSERT_EQ(out.shells.size(), 3u);
    const CKAVOPosition o(0, 0, 0);
    const std::vector<CKAVOMesh> outerStrips(out.meshes.begin(), out.meshes.begin() + 4);
    const std::vector<CKAVOMesh> innerStrips(out.meshes.begin() + 4, out.meshes.end());
    ASSERT_EQ(Loops(out.shells[0]).size(), 2u);
    EXPECT_NEAR(Len(VectorArea(Loops(out.shells[0])[1])), 1.5 * 0.5, 1e-9);
    const double vo = SweptVolume(outerStrips, nullptr, nullptr, o) +
                      LoopVolume(Loops(out.shells[0])[0], o) -
                      LoopVolume(Loops(out.shells[2])[0], o);
    const double vi = SweptVolume(innerStrips, nullptr, nullptr, o) +
                      LoopVolume(Loops(out.shells[0])[1], o) -
                      LoopVolume(Loops(out.shells[2])[1], o);
    EXPECT_NEAR(std::fabs(vo) - std::fabs(vi), (2.0 - 0.75) * 18, 1e-9);

    // No offset of a single point: nothing.
    CKAVOPolyline dot;
    dot.AddPoint(0, 0, 0, 0);
    SGeoMeshShellData none;
    CKAVOMeshShellAlgorithm::ExThickSectAlongCurve(&dot, 0.1, &path, none);
    CKAVOMeshShellAlgorithm::ExThickSectAlongCurve(nullptr, 0.1, &path, none);
    EXPECT_TRUE(none.meshes.empty());
    EXPECT_TRUE(none.shells.empty());
}
