// Hidden-line views of mesh shells against hand-computed views in the documented view frame.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <list>
#include <vector>

#include "IQURLDirector.h"
#include "KAVOLineSegment.h"
#include "KAVOShell.h"
#include "realbody/CRLHiddenLine.h"
#include "tests/realbody/realbody_fixture.h"

using KAVO::GeometryBodyResource::CRLHiddenLine;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;

namespace {

struct Seg2 {
    double x1, y1, x2, y2;
};

// The view frame by hand: origin at the target, z to the eye, x = Z x z (world x when looking
// along Z), y = z x x.
struct Frame {
    double o[3], x[3], y[3];
};
Frame frame_of(const CKAVOPosition& eye, const CKAVOPosition& target) {
    double z[3] = {eye.GetX() - target.GetX(), eye.GetY() - target.GetY(),
                   eye.GetZ() - target.GetZ()};
    const double zl = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    for (double& c : z) {
        c /= zl;
    }
    double x[3] = {-z[1], z[0], 0.0};  // (0,0,1) x z
    double xl = std::hypot(x[0], x[1]);
    if (xl < 1e-12) {
        x[0] = 1;
        x[1] = 0;
        xl = 1;
    }
    Frame f{{target.GetX(), target.GetY(), target.GetZ()}, {x[0] / xl, x[1] / xl, 0.0}, {}};
    f.y[0] = z[1] * f.x[2] - z[2] * f.x[1];
    f.y[1] = z[2] * f.x[0] - z[0] * f.x[2];
    f.y[2] = z[0] * f.x[1] - z[1] * f.x[0];
    return f;
}
std::array<double, 2> project(const Frame& f, const CKAVOPosition& p) {
    const double v[3] = {p.GetX() - f.o[0], p.GetY() - f.o[1], p.GetZ() - f.o[2]};
    return {v[0] * f.x[0] + v[1] * f.x[1] + v[2] * f.x[2],
            v[0] * f.y[0] + v[1] * f.y[1] + v[2] * f.y[2]};
}
Seg2 project(const Frame& f, const CKAVOPosition& a, const CKAVOPosition& b) {
    const auto p = project(f, a);
    const auto q = project(f, b);
    return {p[0], p[1], q[0], q[1]};
}

bool same(const Seg2& a, const Seg2& b, double tol) {
    auto near = [tol](double u, double v) { return std::fabs(u - v) <= tol; };
    return (near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2)) ||
           (near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1));
}

std::vector<Seg2> segs_of(const std::list<CKAVOLineSegment>& lines) {
    std::vector<Seg2> out;
    for (const CKAVOLineSegment& l : lines) {
        EXPECT_EQ(l.GetBeginPoint().GetZ(), 0.0);
        EXPECT_EQ(l.GetEndPoint().GetZ(), 0.0);
        out.push_back({l.GetBeginPoint().GetX(), l.GetBeginPoint().GetY(), l.GetEndPoint().GetX(),
                       l.GetEndPoint().GetY()});
    }
    return out;
}

// The two sets of segments are the same, in any order and direction.
void expect_same_segments(const std::vector<Seg2>& got, const std::vector<Seg2>& want,
                          double tol = 1e-6) {
    EXPECT_EQ(got.size(), want.size());
    for (const Seg2& w : want) {
        const bool found =
            std::any_of(got.begin(), got.end(), [&](const Seg2& g) { return same(g, w, tol); });
        EXPECT_TRUE(found) << "missing (" << w.x1 << "," << w.y1 << ")-(" << w.x2 << "," << w.y2
                           << ")";
    }
    for (const Seg2& g : got) {
        const bool expected =
            std::any_of(want.begin(), want.end(), [&](const Seg2& w) { return same(g, w, tol); });
        EXPECT_TRUE(expected) << "extra (" << g.x1 << "," << g.y1 << ")-(" << g.x2 << "," << g.y2
                              << ")";
    }
}

class HiddenLineTest : public RealBodyTest {
  protected:
    static void add_face(CKAVOShell& shell, const std::vector<CKAVOPosition>& pts) {
        ASSERT_TRUE(shell.AddFacePts(pts, false));
    }
    static CKAVOShell box_shell(const CKAVOPosition& lo, const CKAVOPosition& hi) {
        CKAVOShell s;
        for (const auto& f : box_faces(lo, hi)) {
            add_face(s, f);
        }
        return s;
    }
    static std::list<CKAVOLineSegment> view(const CKAVOShell& shell, const CKAVOPosition& eye,
                                            const CKAVOPosition& target) {
        CRLHiddenLine oper;
        std::list<CKAVOLineSegment> lines;
        oper.ComputeHiddenLines(shell, eye, target, lines);
        return lines;
    }
};

TEST_F(HiddenLineTest, BoxAlongAnAxisShowsItsOutline) {
    // From above, target at the box's centre: the square of side 2 about the origin.
    const CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 2, 2));
    const auto got = segs_of(view(shell, CKAVOPosition(1, 1, 10), CKAVOPosition(1, 1, 1)));
    expect_same_segments(got, {{-1, -1, 1, -1}, {1, -1, 1, 1}, {1, 1, -1, 1}, {-1, 1, -1, -1}});
}

TEST_F(HiddenLineTest, HorizontalViewHasTheWorldUpAsY) {
    // Looking along -x: view x is world y, view y is world z.
    const CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 2, 3));
    const auto got = segs_of(view(shell, CKAVOPosition(10, 0, 0), CKAVOPosition(0, 0, 0)));
    expect_same_segments(got, {{0, 0, 2, 0}, {2, 0, 2, 3}, {2, 3, 0, 3}, {0, 3, 0, 0}});
}

TEST_F(HiddenLineTest, BoxFromACornerShowsNineEdgesAndHidesTheThreeAtTheFarCorner) {
    const CKAVOPosition eye(10, 8, 6);
    const CKAVOPosition target(0, 0, 0);
    const CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 2, 2));
    const Frame f = frame_of(eye, target);
    // The 12 edges of the box; those at (0,0,0), the corner farthest from the eye, are hidden.
    std::vector<Seg2> want;
    for (int axis = 0; axis < 3; ++axis) {
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                double p[3];
                p[axis] = 0;
                p[(axis + 1) % 3] = 2.0 * a;
                p[(axis + 2) % 3] = 2.0 * b;
                if (a == 0 && b == 0) {
                    continue;
                }
                double q[3] = {p[0], p[1], p[2]};
                q[axis] = 2;
                want.push_back(
                    project(f, CKAVOPosition(p[0], p[1], p[2]), CKAVOPosition(q[0], q[1], q[2])));
            }
        }
    }
    ASSERT_EQ(want.size(), 9u);
    expect_same_segments(segs_of(view(shell, eye, target)), want);
}

TEST_F(HiddenLineTest, BoxPartlyBehindAnotherLosesTheCoveredParts) {
    // From above: a high box over [0,2]^2 and a low one over [1,3]^2. The low box's top edges
    // at y = 1 and x = 1 run under the high box up to its outline at x = 2 and y = 2.
    CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 1), CKAVOPosition(2, 2, 2));
    shell.AddShell(box_shell(CKAVOPosition(1, 1, 0), CKAVOPosition(3, 3, 0.5)));
    const auto got = segs_of(view(shell, CKAVOPosition(0, 0, 10), CKAVOPosition(0, 0, 0)));
    expect_same_segments(got, {{0, 0, 2, 0},
                               {2, 0, 2, 2},
                               {2, 2, 0, 2},
                               {0, 2, 0, 0},
                               {2, 1, 3, 1},
                               {3, 1, 3, 3},
                               {3, 3, 1, 3},
                               {1, 3, 1, 2}});
}

TEST_F(HiddenLineTest, StackedBoxesHideWhatTheUpperBoxCovers) {
    // A narrow box [1,3] x [0.5,1.5] x [1,2] standing on a wide one [0,4] x [0,2] x [0,1].
    CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(4, 2, 1));
    shell.AddShell(box_shell(CKAVOPosition(1, 0.5, 1), CKAVOPosition(3, 1.5, 2)));
    const double s = std::sqrt(0.5);
    struct Case {
        const char* what;
        CKAVOPosition eye;
        std::vector<Seg2> want;
    };
    const Case cases[] = {
        // Along +y: view x is world x, view y is world z. The upper box's foot lies on the
        // lower box's top edge, which shows whole.
        {"front",
         CKAVOPosition(0, -10, 0),
         {{0, 0, 4, 0},
          {4, 0, 4, 1},
          {0, 1, 0, 0},
          {0, 1, 4, 1},
          {1, 1, 1, 2},
          {3, 1, 3, 2},
          {1, 2, 3, 2}}},
        // From the front at 45 degrees: view x is world x, view y is (y + z) / sqrt 2. The lower
        // box's back top edge (y = 2, z = 1) runs behind the upper box between its outline's
        // sides at x = 1 and x = 3.
        {"front and above",
         CKAVOPosition(0, -10, 10),
         {{0, 0, 4, 0},
          {0, s, 4, s},
          {0, 0, 0, s},
          {4, 0, 4, s},
          {0, s, 0, 3 * s},
          {4, s, 4, 3 * s},
          {0, 3 * s, 1, 3 * s},
          {3, 3 * s, 4, 3 * s},
          {1, 1.5 * s, 3, 1.5 * s},
          {1, 2.5 * s, 3, 2.5 * s},
          {1, 1.5 * s, 1, 2.5 * s},
          {3, 1.5 * s, 3, 2.5 * s},
          {1, 3.5 * s, 3, 3.5 * s},
          {1, 2.5 * s, 1, 3.5 * s},
          {3, 2.5 * s, 3, 3.5 * s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_same_segments(segs_of(view(shell, c.eye, CKAVOPosition(0, 0, 0))), c.want);
    }
}

TEST_F(HiddenLineTest, ClockwiseAndCounterClockwiseFacesGiveTheSameView) {
    const std::vector<CKAVOPosition> ccw = square(0, 0, 2, 1, 0.5);
    std::vector<CKAVOPosition> cw(ccw.rbegin(), ccw.rend());
    const CKAVOPosition eye(3, -4, 8);
    const CKAVOPosition target(1, 0, 0);
    CKAVOShell a;
    add_face(a, ccw);
    CKAVOShell b;
    add_face(b, cw);
    const auto va = segs_of(view(a, eye, target));
    ASSERT_EQ(va.size(), 4u);
    expect_same_segments(segs_of(view(b, eye, target)), va);
    const Frame f = frame_of(eye, target);
    expect_same_segments(va, {project(f, ccw[0], ccw[1]), project(f, ccw[1], ccw[2]),
                              project(f, ccw[2], ccw[3]), project(f, ccw[3], ccw[0])});
}

TEST_F(HiddenLineTest, LinesAlreadyInTheListStayInFront) {
    const CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 2, 2));
    CRLHiddenLine oper;
    std::list<CKAVOLineSegment> lines;
    lines.emplace_back(CKAVOPosition(100, 100, 7), CKAVOPosition(200, 100, 7));
    lines.emplace_back(CKAVOPosition(300, 100, 7), CKAVOPosition(400, 100, 7));
    oper.ComputeHiddenLines(shell, CKAVOPosition(1, 1, 10), CKAVOPosition(1, 1, 1), lines);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.front().GetBeginPoint().GetX(), 100.0);
    EXPECT_EQ(std::next(lines.begin())->GetBeginPoint().GetX(), 300.0);
    EXPECT_EQ(lines.front().GetBeginPoint().GetZ(), 7.0);
}

TEST_F(HiddenLineTest, EmptyAndMalformedStreamsAppendNothing) {
    const std::vector<CKAVOPosition> pts = square(0, 0, 1, 1);
    struct Case {
        const char* what;
        std::vector<int> stream;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one element", {4}},
        {"index past the points", {4, 0, 1, 2, 3, 4, 0, 1, 2, 4}},
        {"negative index", {4, 0, 1, 2, 3, 3, 0, -1, 2}},
        {"count past the end", {4, 0, 1, 2, 3, 5, 0, 1, 2}},
        {"negative count past the end", {-6, 0, 1, 2, 3}},
        {"count of INT_MIN", {4, 0, 1, 2, 3, INT_MIN, 0, 1}},
    };
    for (const Case& c : cases) {
        CKAVOShell shell;
        shell.SetPts(pts);
        shell.SetFaceIndex(c.stream);
        std::list<CKAVOLineSegment> lines;
        lines.emplace_back(CKAVOPosition(5, 5, 0), CKAVOPosition(6, 6, 0));
        CRLHiddenLine oper;
        oper.ComputeHiddenLines(shell, CKAVOPosition(0, 0, 10), CKAVOPosition(0, 0, 0), lines);
        EXPECT_EQ(lines.size(), 1u) << c.what;
        std::vector<CRLHiddenLine::Batch> batches(1);
        CRLHiddenLine::SplitFacesIntoBatches(shell, batches);
        EXPECT_TRUE(batches.empty()) << c.what;
    }
}

TEST_F(HiddenLineTest, StreamRecordsIgnoreTheCountSignAndALoneLastCount) {
    CKAVOShell shell;
    shell.SetPts(square(0, 0, 1, 1));
    // A void-marked record reads like any other; the trailing count holds no face.
    shell.SetFaceIndex({-4, 0, 1, 2, 3, 3, 0, 1, 2, 9});
    std::vector<CRLHiddenLine::Batch> batches;
    ASSERT_TRUE(CRLHiddenLine::SplitFacesIntoBatches(shell, batches));
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 2u);
    EXPECT_EQ(batches[0][0], (CRLHiddenLine::Face{0, 1, 2, 3}));
    // Clockwise input is turned round.
    shell.SetFaceIndex({4, 3, 2, 1, 0});
    ASSERT_TRUE(CRLHiddenLine::SplitFacesIntoBatches(shell, batches));
    EXPECT_EQ(batches[0][0], (CRLHiddenLine::Face{0, 1, 2, 3}));
}

TEST_F(HiddenLineTest, FacesOfDifferentBatchesHideEachOther) {
    // 3,200 small squares at z = 0 fill the first batch; the 3,201st face, a square above all
    // of them, is alone in the second batch and hides them all when seen from above.
    CKAVOShell shell;
    for (int i = 0; i < 3200; ++i) {
        const double x = (i % 80) * 0.5;
        const double y = (i / 80) * 0.5;
        add_face(shell, square(x + 0.1, y + 0.1, x + 0.4, y + 0.4, 0.0));
    }
    add_face(shell, square(-1, -1, 41, 21, 1.0));
    std::vector<CRLHiddenLine::Batch> batches;
    ASSERT_TRUE(CRLHiddenLine::SplitFacesIntoBatches(shell, batches));
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].size(), 3200u);
    EXPECT_EQ(batches[1].size(), 1u);

    const CKAVOPosition eye(0, 0, 10);
    const CKAVOPosition target(0, 0, 0);
    const auto got = segs_of(view(shell, eye, target));
    expect_same_segments(got,
                         {{-1, -1, 41, -1}, {41, -1, 41, 21}, {41, 21, -1, 21}, {-1, 21, -1, -1}});

    // The same as one pass over every face together.
    std::vector<BODY*> bodies;
    for (const auto& batch : batches) {
        CRLHiddenLine::MakeFaceBodies(shell.GetPoints(), batch, bodies);
    }
    ASSERT_EQ(bodies.size(), 3201u);
    std::list<CKAVOLineSegment> direct;
    CRLHiddenLine::CollectLineSegments(bodies, eye, target, direct);
    for (BODY* b : bodies) {
        CRLAcisTool::DeleteEntity(b);
    }
    expect_same_segments(got, segs_of(direct));
}

TEST_F(HiddenLineTest, FacesHiddenWholeAreDroppedByTheBatch) {
    // A square under a bigger one: only the top face owns a visible segment.
    CKAVOShell shell;
    add_face(shell, square(0, 0, 1, 1, 0.0));
    add_face(shell, square(-1, -1, 2, 2, 1.0));
    std::vector<CRLHiddenLine::Batch> batches;
    ASSERT_TRUE(CRLHiddenLine::SplitFacesIntoBatches(shell, batches));
    std::vector<BODY*> kept;
    CRLHiddenLine::ComputeBatchSegments(shell.GetPoints(), batches[0], CKAVOPosition(0, 0, 10),
                                        CKAVOPosition(0, 0, 0), kept);
    ASSERT_EQ(kept.size(), 1u);
    KAVO::GeometryPrimitiveResource::CKAVOBoundingBox extent;
    ASSERT_TRUE(CRLAcisTool::AddEntityBox(extent, kept[0]));
    EXPECT_NEAR(extent.LowPt().GetZ(), 1.0, 1e-9);
    CRLAcisTool::DeleteEntity(kept[0]);
}

TEST_F(HiddenLineTest, EyeOnTheTargetGivesNothing) {
    const CKAVOShell shell = box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(1, 1, 1));
    EXPECT_TRUE(view(shell, CKAVOPosition(1, 1, 1), CKAVOPosition(1, 1, 1)).empty());
    EXPECT_TRUE(view(shell, CKAVOPosition(NAN, 0, 5), CKAVOPosition(0, 0, 0)).empty());
}

TEST_F(HiddenLineTest, TheDirectorsOperationGivesTheView) {
    IHiddenLineOper* oper = GetIRLDirector()->GetHiddenLineOper();
    ASSERT_NE(oper, nullptr);
    std::list<CKAVOLineSegment> lines;
    oper->ComputeHiddenLines(box_shell(CKAVOPosition(0, 0, 0), CKAVOPosition(2, 2, 2)),
                             CKAVOPosition(1, 1, 10), CKAVOPosition(1, 1, 1), lines);
    expect_same_segments(segs_of(lines),
                         {{-1, -1, 1, -1}, {1, -1, 1, 1}, {1, 1, -1, 1}, {-1, 1, -1, -1}});
}

TEST_F(HiddenLineTest, LargeViewsHiddenPieceByPieceStillDrawEachEdgeOnce) {
    // 3,200 small squares at z = 0 in an 80 x 40 grid and a cover over x < 20 at z = 1, seen
    // from above: the cover's outline and the 1,600 uncovered squares, four edges each, whole.
    CKAVOShell shell;
    for (int i = 0; i < 3200; ++i) {
        const double x = (i % 80) * 0.5;
        const double y = (i / 80) * 0.5;
        add_face(shell, square(x + 0.1, y + 0.1, x + 0.4, y + 0.4, 0.0));
    }
    add_face(shell, square(-1, -1, 20, 21, 1.0));
    std::vector<Seg2> want = {
        {-1, -1, 20, -1}, {20, -1, 20, 21}, {20, 21, -1, 21}, {-1, 21, -1, -1}};
    for (int i = 0; i < 3200; ++i) {
        const double x = (i % 80) * 0.5 + 0.1;
        const double y = (i / 80) * 0.5 + 0.1;
        if (x > 20) {
            want.push_back({x, y, x + 0.3, y});
            want.push_back({x + 0.3, y, x + 0.3, y + 0.3});
            want.push_back({x + 0.3, y + 0.3, x, y + 0.3});
            want.push_back({x, y + 0.3, x, y});
        }
    }
    ASSERT_EQ(want.size(), 6404u);
    expect_same_segments(segs_of(view(shell, CKAVOPosition(0, 0, 10), CKAVOPosition(0, 0, 0))),
                         want);
}

}  // namespace
