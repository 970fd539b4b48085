// Simplification under a host callback, merging at an edited point, split points at lengths,
// self-intersection, span neighbours and trimmed span offsets: hand-computed cases, and the
// linear simplification and swept self-intersection test against a plain one-at-a-time
// reference on random polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "IKAVOPolySimplifyCall.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"

using KAVO::ALGORITHM::CKAVOCurveAlgorithm;
using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using KAVO::ALGORITHM::IKAVOPolySimplifyCall;
using namespace KAVO::GeometryPrimitiveResource;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The two normals give a bulge its turning sense: a positive bulge turns counter-clockwise when
// seen from the tip of the normal. A quarter arc about the origin that starts at (10, 0) therefore
// ends at (0, 10) under kUp and at (0, -10) under kDown.
const CKAVOVector kUp(0, 0, 1);
const CKAVOVector kDown(0, 0, -1);

double Dist(const CKAVOPosition& a, const CKAVOPosition& b) {
    return (a - b).len();
}

// One vertex in the plane z = 0. The bulge belongs to the span that leaves the vertex and is the
// tangent of a quarter of its sweep: 0 is a straight span, tan(pi/8) a quarter circle, 1 a half
// circle. A minus sign turns the other way.
struct V {
    double x;
    double y;
    double bulge;
};

CKAVOPolyline Make(const std::vector<V>& vs, bool closed, const CKAVOVector& n = kUp) {
    CKAVOPolyline p;
    for (const V& v : vs) {
        p.AddPoint(v.x, v.y, 0.0, v.bulge);
    }
    p.SetClosedFlag(closed);
    p.SetNormal(n);
    return p;
}

// Compares with 0.0 instead of a tolerance, so both sides must arrive at identical values. The
// fatal count check protects the indexed loop below. It leaves just this helper, and the calling
// test carries on.
void ExpectSame(const CKAVOPolyline& a, const CKAVOPolyline& b, const char* what) {
    ASSERT_EQ(a.CountOfPoint(), b.CountOfPoint()) << what;
    EXPECT_EQ(a.GetClosedFlag(), b.GetClosedFlag()) << what;
    EXPECT_EQ(a.GetBulges().size(), b.GetBulges().size()) << what;
    for (unsigned i = 0; i < a.CountOfPoint(); ++i) {
        EXPECT_EQ(Dist(a.GetPointAt(i), b.GetPointAt(i)), 0.0) << what << " point " << i;
        EXPECT_EQ(a.GetBulgeAt(i), b.GetBulgeAt(i)) << what << " bulge " << i;
    }
    EXPECT_EQ((a.GetNormal() - b.GetNormal()).len(), 0.0) << what;
}

// Refuses what its lists name and records every question.
class Host final : public IKAVOPolySimplifyCall {
  public:
    // Both sets are matched against the index passed with the question, which is the numbering at
    // that moment, after any earlier removals.
    std::set<int> keepPoints;
    std::set<int> keepSpans;
    bool refuseAll = false;
    // Questions in the order they came, refused ones included. A point question is stored as its
    // index, a merge question as 1000 + index * 10 + prevIndex: merging span 3 into span 2 gives
    // 1032, well away from the small point indices used here.
    std::vector<int> asked;
    bool CanRemovePoint(int index) override {
        asked.push_back(index);
        return !refuseAll && keepPoints.count(index) == 0;
    }
    bool CanMergeSegment(int index, int prevIndex) override {
        asked.push_back(1000 + index * 10 + prevIndex);
        return !refuseAll && keepSpans.count(index) == 0;
    }
};

// The simplification done one step at a time by erasing, as the passes describe it.
void ReferenceSimplify(CKAVOPolyline& p, double distTol, double bulgeTol,
                       IKAVOPolySimplifyCall* call) {
    // Flattening comes first, so that a nearly straight span enters the merge pass as a line and
    // not as an arc.
    for (unsigned i = 0; i < p.GetBulges().size(); ++i) {
        if (std::fabs(p.GetBulgeAt(i)) < bulgeTol) {
            p.SetBulgeAt(i, 0.0);
        }
    }
    // Walks backwards and drops prev, the earlier of two near points. Point k then slides down to
    // k - 1, and the next step compares it with the point before that, so a run of duplicates
    // collapses onto its last point.
    for (int k = static_cast<int>(p.CountOfPoint()) - 1; k >= 0; --k) {
        if (p.CountOfPoint() < 3) {
            break;
        }
        // Point 0 is compared with the last point even in an open polyline. If they coincide, the
        // last point goes and the closed flag takes over its role: a square written with five
        // points becomes four points and a closing span.
        const unsigned prev = k == 0 ? p.CountOfPoint() - 1 : static_cast<unsigned>(k - 1);
        if (Dist(p.GetPointAt(static_cast<unsigned>(k)), p.GetPointAt(prev)) < distTol &&
            (!call || call->CanRemovePoint(static_cast<int>(prev)))) {
            p.RemovePointByIndex(prev);
            if (k == 0) {
                p.SetClosedFlag(true);
            }
        }
    }
    // Read after the duplicate pass, which may just have closed the polyline. Merging span 0 into
    // the last span is allowed only when this is set.
    const bool closed = p.GetClosedFlag();
    for (int k = static_cast<int>(p.CountOfPoint()) - 1; k >= 0; --k) {
        if (p.CountOfPoint() < 3) {
            break;
        }
        // The caller owns the curve it gets, hence the unique_ptr here and at the other calls. A
        // null result means there is no span to merge at this index.
        std::unique_ptr<CKAVOCurve> c(p.GetCurveByIndex(static_cast<unsigned>(k)));
        if (!c) {
            continue;
        }
        if (k == 0 && !closed) {
            continue;
        }
        const unsigned pi = k == 0 ? p.CountOfPoint() - 1 : static_cast<unsigned>(k - 1);
        std::unique_ptr<CKAVOCurve> cp(p.GetCurveByIndex(pi));
        if (!cp || !CKAVOCurveAlgorithm::IsCurveParallel(c.get(), cp.get(), bulgeTol, true)) {
            continue;
        }
        double bulge = 0.0;
        const bool arcs =
            c->GetCurveType() == KAVO_CURVE_BOUND_ARC && cp->GetCurveType() == KAVO_CURVE_BOUND_ARC;
        if (arcs) {
            // Bulges combine like tangents of the quarter sweeps: tan(a + b) = (d + e) / (1 - d *
            // e). Two quarter arcs with d = e = 0.4142 give 0.8284 / 0.8284 = 1, a half circle.
            // For two half circles d * e is 1 and the sum would be a full circle, which no finite
            // bulge expresses, so such spans stay apart.
            const double d = p.GetBulgeAt(static_cast<unsigned>(k));
            const double e = p.GetBulgeAt(pi);
            if (std::fabs(1 - d * e) < KAVO::CKAVOGeoModelConfig::getabs()) {
                continue;
            }
            bulge = (d + e) / (1 - d * e);
        }
        // The host is asked last, once the geometry allows the merge, so its record lists actual
        // candidates.
        if (!call || call->CanMergeSegment(k, static_cast<int>(pi))) {
            // The bulge must be stored before the point is erased. With k = 0, pi is the last
            // index, and erasing point 0 moves the other points down by one, which would leave pi
            // past the end.
            p.SetBulgeAt(pi, bulge);
            p.RemovePointByIndex(static_cast<unsigned>(k));
        }
    }
}

// Every pair of spans, as the test describes it.
bool ReferenceSelfInter(const CKAVOPolyline& poly) {
    // Simplification edits in place, so it runs on a copy. It removes near duplicates and joins
    // collinear neighbours, which would otherwise add contacts that say nothing about
    // self-intersection.
    CKAVOPolyline c = poly;
    CKAVOPolyAlgorithm::DealPolySimplify(&c, 0.001, 0.001, nullptr);
    const unsigned n = c.CountOfPoint();
    for (unsigned i = 0; i < n; ++i) {
        std::unique_ptr<CKAVOCurve> a(c.GetCurveByIndex(i));
        for (unsigned j = i + 1; a && j < n; ++j) {
            std::unique_ptr<CKAVOCurve> b(c.GetCurveByIndex(j));
            if (!b) {
                continue;
            }
            CKAVOPosition p1;
            CKAVOPosition p2;
            const int m = CKAVOCurveAlgorithm::IntersectTwoCurve(
                a.get(), b.get(), p1, p2, KAVO::ALGORITHM::KAVO_EXTEND_NONE,
                KAVO::ALGORITHM::KAVO_EXTEND_NONE, KAVO::CKAVOGeoModelConfig::getabs());
            // Neighbours share a vertex, as do the first and last span of a closed polyline, so a
            // single intersection proves nothing. A second one does, unless there are just two
            // points and the spans share both ends. Two lines may also fold back onto each other,
            // which their opposite directions reveal. Between other spans any contact counts.
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours) {
                const bool lines = a->GetCurveType() == KAVO_CURVE_LINE_SEGMENT &&
                                   b->GetCurveType() == KAVO_CURVE_LINE_SEGMENT;
                const CKAVOVector da = CKAVOCurveAlgorithm::GetEndPtByCurve(a.get()) -
                                       CKAVOCurveAlgorithm::GetStartPtByCurve(a.get());
                const CKAVOVector db = CKAVOCurveAlgorithm::GetEndPtByCurve(b.get()) -
                                       CKAVOCurveAlgorithm::GetStartPtByCurve(b.get());
                if ((m > 1 && n != 2) ||
                    (lines && antiparallel(da, db, KAVO::CKAVOGeoModelConfig::getnor()))) {
                    return true;
                }
            } else if (m != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(PolySimplify, HandComputedPasses) {
    // A square whose last point repeats point 0 becomes a closed square of four points.
    CKAVOPolyline sq = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false);
    CKAVOPolyAlgorithm::DealPolySimplify(&sq, 0.01, 0.001, nullptr);
    EXPECT_EQ(sq.CountOfPoint(), 4u);
    EXPECT_TRUE(sq.GetClosedFlag());

    // A host that refuses everything keeps everything.
    CKAVOPolyline kept = Make({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}}, false);
    const CKAVOPolyline before = kept;
    Host refuse;
    refuse.refuseAll = true;
    CKAVOPolyAlgorithm::DealPolySimplify(&kept, 0.01, 0.001, &refuse);
    ExpectSame(kept, before, "refused");
    // The polyline has a collinear point at (5, 0) and a repeated (10, 10), so questions must have
    // been asked. Without this check, a pass that found no candidates would look the same as one
    // that obeyed the host.
    EXPECT_FALSE(refuse.asked.empty());

    // Collinear spans merge: (5,0) goes.
    CKAVOPolyline line = Make({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    CKAVOPolyAlgorithm::DealPolySimplify(&line, 0.01, 0.001, nullptr);
    ASSERT_EQ(line.CountOfPoint(), 3u);
    EXPECT_LT(Dist(line.GetPointAt(1), CKAVOPosition(10, 0, 0)), 1e-12);
    EXPECT_EQ(line.GetBulgeAt(0), 0.0);

    // Two quarter arcs of one circle merge into a half circle, about either normal.
    for (const CKAVOVector& n : {kUp, kDown}) {
        const double t = std::tan(kPi / 8);
        // The straight span leaves (-10, 0) along the tangent of the arc and must still stay
        // separate, which is why three points remain. For kDown the points are mirrored in y,
        // because the same positive bulges then turn the other way about the origin.
        CKAVOPolyline arcs = Make({{10, 0, t}, {0, 10, t}, {-10, 0, 0}, {-10, -20, 0}}, false, n);
        if (n.GetZ() < 0) {
            arcs = Make({{10, 0, t}, {0, -10, t}, {-10, 0, 0}, {-10, 20, 0}}, false, n);
        }
        CKAVOPolyAlgorithm::DealPolySimplify(&arcs, 0.01, 0.001, nullptr);
        ASSERT_EQ(arcs.CountOfPoint(), 3u) << n.GetZ();
        EXPECT_NEAR(arcs.GetBulgeAt(0), 1.0, 1e-12);
        EXPECT_LT((arcs.GetNormal() - n).len(), 1e-12);
    }

    // Refusing some points: of two near duplicates only the allowed one goes.
    CKAVOPolyline dup = Make(
        {{0, 0, 0}, {0.001, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10.001, 10, 0}, {0, 10, 0}}, true);
    Host some;
    some.keepPoints = {3};
    // Going backwards, point 4 lies 0.001 from point 3, but removing 3 is refused. Point 1 lies
    // 0.001 from point 0 and 0 may go, so (0.001, 0) moves to the front.
    CKAVOPolyAlgorithm::DealPolySimplify(&dup, 0.01, 0.001, &some);
    ASSERT_EQ(dup.CountOfPoint(), 5u);
    EXPECT_LT(Dist(dup.GetPointAt(0), CKAVOPosition(0.001, 0, 0)), 1e-12);
    EXPECT_LT(Dist(dup.GetPointAt(2), CKAVOPosition(10, 10, 0)), 1e-12);
    EXPECT_LT(Dist(dup.GetPointAt(3), CKAVOPosition(10.001, 10, 0)), 1e-12);

    // Two points stay two points; small bulges flatten.
    CKAVOPolyline two = Make({{0, 0, 0.0001}, {0, 0, 0}}, false);
    // The points coincide and the tolerance is 1.0, yet both survive because two is the minimum.
    // Flattening does not depend on the count: 0.0001 is below 0.001 and becomes 0.
    CKAVOPolyAlgorithm::DealPolySimplify(&two, 1.0, 0.001, nullptr);
    EXPECT_EQ(two.CountOfPoint(), 2u);
    EXPECT_EQ(two.GetBulgeAt(0), 0.0);
    CKAVOPolyAlgorithm::DealPolySimplify(nullptr, 1.0, 0.001, nullptr);
}

TEST(PolySimplify, SameResultsAsOneStepAtATime) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 9);
    for (int round = 0; round < 200; ++round) {
        CKAVOPolyline p;
        double x = 0.0;
        double y = 0.0;
        const int n = 3 + round % 40;
        for (int i = 0; i < n; ++i) {
            // Steps of 1e-4 fall below the distance tolerance of 0.001 and unit steps in x form
            // collinear runs. A 9 starts an arc of bulge 0.3, while an 8 gives a bulge of 1e-4,
            // which the tolerance flattens.
            const int r = pick(rng);
            // Duplicates, collinear runs, arcs and plain turns.
            if (r < 3) {
                x += 1e-4;
            } else if (r < 6) {
                x += 1.0;
            } else {
                y += 1.0 + r;
            }
            p.AddPoint(x, y, 0.0, r == 9 ? 0.3 : (r == 8 ? 1e-4 : 0.0));
        }
        p.SetClosedFlag(round % 2 == 0);
        p.SetNormal(round % 3 == 0 ? kDown : kUp);
        CKAVOPolyline want = p;
        Host a;
        Host b;
        // Two hosts with the same refusals, since each keeps its own record. In rounds 0, 4, 8 and
        // so on no host is passed and both records stay empty.
        a.keepPoints = b.keepPoints = {round % 7};
        a.keepSpans = b.keepSpans = {round % 5};
        ReferenceSimplify(want, 0.001, 0.001, round % 4 == 0 ? nullptr : &a);
        CKAVOPolyAlgorithm::DealPolySimplify(&p, 0.001, 0.001, round % 4 == 0 ? nullptr : &b);
        ExpectSame(p, want, "random");
        // The order of the questions is compared as well as the result, so a faster simplification
        // must still ask the host in the same sequence.
        EXPECT_EQ(a.asked, b.asked) << round;
    }
}

TEST(PolyEdit, MergesAtTheEditedPointAndSplitsAtLengths) {
    CKAVOPolyline p = Make({{5, 5, 0.1}, {0.05, 0, 0.2}, {0.02, 0, 0.3}, {5, 0, 0.4}}, false);
    // Points 1 and 2 both lie within 0.1 of the given position and become one. It keeps the place
    // of the first, (0.05, 0), and the bulge of the second, 0.3, because that one describes the
    // span leading on to (5, 0); 0.2 belonged to the span that vanished.
    CKAVOPolyAlgorithm::RemovePolySamePtByDealPt(&p, CKAVOPosition(0, 0, 0), 0.1);
    ASSERT_EQ(p.CountOfPoint(), 3u);
    EXPECT_LT(Dist(p.GetPointAt(1), CKAVOPosition(0.05, 0, 0)), 1e-12);
    EXPECT_EQ(p.GetBulgeAt(1), 0.3);
    EXPECT_LT(Dist(p.GetPointAt(2), CKAVOPosition(5, 0, 0)), 1e-12);

    CKAVOPolyline s = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    // Lengths run along the polyline from its start. 5 and 15 fall inside spans and add (5, 0) and
    // (10, 5); 10 hits the existing corner and must not add a duplicate.
    CKAVOPolyAlgorithm::SplitInsidePoly(&s, {5, 10, 15});
    const CKAVOPosition want[] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}};
    ASSERT_EQ(s.CountOfPoint(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_LT(Dist(s.GetPointAt(i), want[i]), 1e-9) << i;
    }

    // Arcs stay on their circles about +Z and -Z, and the pieces add up to the whole.
    for (const CKAVOVector& n : {kUp, kDown}) {
        CKAVOPolyline arc = Make({{0, 0, 1}, {10, 0, -0.5}, {20, 0, 0}}, true, n);
        double before = 0.0;
        ASSERT_TRUE(arc.GetLength(before));
        const CKAVOPolyline original = arc;
        // The half circle of radius 5 is about 15.71 long and the second arc, of radius 6.25,
        // about 11.59, ending at 27.30. So 3 and 9 cut the first arc, 20 and 26 the second, and 3
        // points become 7.
        CKAVOPolyAlgorithm::SplitInsidePoly(&arc, {3.0, 9.0, 20.0, 26.0});
        EXPECT_EQ(arc.CountOfPoint(), 7u);
        EXPECT_TRUE(arc.GetClosedFlag());
        EXPECT_LT((arc.GetNormal() - n).len(), 1e-12);
        double after = 0.0;
        ASSERT_TRUE(arc.GetLength(after));
        EXPECT_NEAR(after, before, 1e-9);
        for (const CKAVOPosition& q : arc.GetPoints()) {
            EXPECT_TRUE(original.IsPtOnCurve(q, 1e-6)) << n.GetZ();
        }
        // Points on the curve do not prove the bulges right, since a wrong bulge still joins the
        // same two ends. The middle of each piece leaves the original curve in that case.
        for (unsigned i = 0; i < arc.CountOfPoint(); ++i) {
            std::unique_ptr<CKAVOCurve> c(arc.GetCurveByIndex(i));
            ASSERT_TRUE(c);
            EXPECT_TRUE(original.IsPtOnCurve(CKAVOCurveAlgorithm::GetMidPtByCurve(c.get()), 1e-6))
                << n.GetZ() << " span " << i;
        }
    }
}

TEST(PolySelfInter, CrossingsTouchesAndFolds) {
    struct Case {
        const char* what;
        CKAVOPolyline poly;
        bool want;
    };
    // In the figure-eight, spans 0 and 2 cross at (5, 5). The half circle of the arc case runs
    // below its chord: its neighbour meets it again at (8, -4), and the last span crosses it at
    // (5, -5). The spans doubling back and touching show that contact without a proper crossing
    // counts too.
    const Case cases[] = {
        {"figure-eight", Make({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true), true},
        {"span doubling back", Make({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false), true},
        {"convex polygon", Make({{0, 0, 0}, {10, 0, 0}, {12, 5, 0}, {5, 9, 0}, {-2, 5, 0}}, true),
         false},
        {"touching spans", Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}}, false), true},
        {"arc crossing a segment", Make({{0, 0, 1}, {10, 0, 0}, {5, -10, 0}, {5, 5, 0}}, false),
         true},
        {"arcs clear of each other",
         Make({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0.5}, {0, 10, 0}}, true), false},
        {"open zigzag", Make({{0, 0, 0}, {1, 5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, 0}}, false),
         false},
    };
    // The pairwise check is held to the same hand-written answers, which gives it a footing before
    // the random walks rely on it.
    for (const Case& c : cases) {
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPolySelfInter(c.poly), c.want) << c.what;
        EXPECT_EQ(ReferenceSelfInter(c.poly), c.want) << c.what;
    }
    // Random walks: the swept test agrees with every pair.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> step(-1.0, 1.0);
    for (int round = 0; round < 150; ++round) {
        CKAVOPolyline p;
        double x = 0.0;
        double y = 0.0;
        for (int i = 0; i < 4 + round % 25; ++i) {
            p.AddPoint(x, y, 0.0, i % 4 == 3 ? 0.2 * step(rng) : 0.0);
            // Steps in x lie between 1 and 3, so the vertices normally advance. Every third round
            // shifts that to between -1.5 and 0.5, which brings spans back over earlier ones.
            x += 2.0 + step(rng);
            y += 3.0 * step(rng);
            if (round % 3 == 0) {
                x -= 2.5;  // walks that turn back and cross
            }
        }
        p.SetClosedFlag(round % 2 == 1);
        EXPECT_EQ(CKAVOPolyAlgorithm::IsPolySelfInter(p), ReferenceSelfInter(p)) << round;
    }
}

TEST(PolyOffsetEdge, NeighboursAndTrimmedSpans) {
    const CKAVOPolyline open = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
    const CKAVOPolyline closed = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    // The flag says open, but the last point repeats the first. Span 3 therefore leads back to
    // span 0 and the reverse, while index 4 is a point with no span of its own.
    const CKAVOPolyline repeated =
        Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(open, 2), -1);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(closed, 2), 3);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(closed, 3), 0);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(repeated, 3), 0);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(repeated, 4), -1);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyNextIndex(open, 0), 1);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyPreIndex(open, 0), -1);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyPreIndex(closed, 0), 3);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyPreIndex(repeated, 0), 3);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetPolyPreIndex(open, 2), 1);

    // The bottom side of a counter-clockwise square moved outward by 1 and trimmed to its moved
    // neighbours runs from (-1,-1) to (11,-1).
    CKAVOPolyline out;
    const std::vector<double> all(4, -1.0);
    // Finds out which sign of offset means outward by moving the bottom side: if it lands below y
    // = 0, -1 is outward, otherwise 1. The expectations below then hold under either sign
    // convention.
    std::unique_ptr<CKAVOCurve> probe(CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(closed, 0, -1.0));
    ASSERT_TRUE(probe);
    const double side = CKAVOCurveAlgorithm::GetStartPtByCurve(probe.get()).GetY() < 0 ? -1.0 : 1.0;
    const std::vector<double> outward(4, side);
    ASSERT_TRUE(CKAVOPolyAlgorithm::CalPolyOfstEdge(closed, outward, 0, out, 1e-6));
    ASSERT_EQ(out.CountOfPoint(), 2u);
    EXPECT_LT(Dist(out.GetPointAt(0), CKAVOPosition(-1, -1, 0)), 1e-9);
    EXPECT_LT(Dist(out.GetPointAt(1), CKAVOPosition(11, -1, 0)), 1e-9);

    // Fewer offsets than spans: neighbours without one are not read.
    const std::vector<double> one{side};
    // With a single offset the bottom side moves but is not lengthened to meet a moved left side,
    // so it starts at (0, -1) and not at (-1, -1). Asking for span 1, which has no offset, fails.
    ASSERT_TRUE(CKAVOPolyAlgorithm::CalPolyOfstEdge(closed, one, 0, out, 1e-6));
    ASSERT_EQ(out.CountOfPoint(), 2u);
    EXPECT_LT(Dist(out.GetPointAt(0), CKAVOPosition(0, -1, 0)), 1e-9);
    EXPECT_FALSE(CKAVOPolyAlgorithm::CalPolyOfstEdge(closed, one, 1, out, 1e-6));
    EXPECT_FALSE(CKAVOPolyAlgorithm::CalPolyOfstEdge(closed, {}, 0, out, 1e-6));
    EXPECT_FALSE(CKAVOPolyAlgorithm::CalPolyOfstEdge(closed, outward, -1, out, 1e-6));

    // An arc span keeps its turning sense: a clockwise quarter arc offset outward.
    const CKAVOPolyline cw = Make({{0, 10, -std::tan(kPi / 8)}, {10, 0, 0}}, false);
    std::unique_ptr<CKAVOCurve> arcProbe(CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(cw, 0, 1.0));
    ASSERT_TRUE(arcProbe);
    ASSERT_TRUE(CKAVOPolyAlgorithm::CalPolyOfstEdge(cw, {1.0}, 0, out, 1e-6));
    ASSERT_EQ(out.CountOfPoint(), 2u);
    // A bulge depends on the sweep and not on the radius, so the offset arc keeps -tan(pi/8)
    // whichever side it moves to. Rebuilding it counter-clockwise would flip the sign.
    EXPECT_NEAR(out.GetBulgeAt(0), -std::tan(kPi / 8), 1e-9);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(cw, 5, 1.0), nullptr);
    EXPECT_EQ(CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(cw, -1, 1.0), nullptr);
}

TEST(PolyOffsetEdge, EdgeWhoseTrimmedEndsPassEachOtherShrinksToTheirCrossing) {
    // The right side of a 10 x 10 square, every side moved by 6. Inward the trimmed ends are
    // (4, 6) and (4, 4): the segments from (10, 0) and (10, 10) to them cross at (5, 5).
    // Outward the side runs from (16, -6) to (16, 16).
    const CKAVOPolyline sq = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    std::unique_ptr<CKAVOCurve> probe(CKAVOPolyAlgorithm::GetOfstCurveByPolyIndex(sq, 0, 1.0));
    ASSERT_TRUE(probe);
    const double outward =
        CKAVOCurveAlgorithm::GetStartPtByCurve(probe.get()).GetY() < 0 ? 1.0 : -1.0;
    CKAVOPolyline out;
    ASSERT_TRUE(CKAVOPolyAlgorithm::CalPolyOfstEdge(sq, std::vector<double>(4, -6.0 * outward), 1,
                                                    out, 1e-6));
    // Success with a single point is how a collapsed edge is reported, so callers cannot assume
    // two points after a true result.
    ASSERT_EQ(out.CountOfPoint(), 1u);
    EXPECT_LT(Dist(out.GetPointAt(0), CKAVOPosition(5, 5, 0)), 1e-9);
    EXPECT_EQ(out.GetBulgeAt(0), 0.0);

    // The same out still holds the collapsed point, so this also shows that earlier contents are
    // replaced.
    ASSERT_TRUE(CKAVOPolyAlgorithm::CalPolyOfstEdge(sq, std::vector<double>(4, 6.0 * outward), 1,
                                                    out, 1e-6));
    ASSERT_EQ(out.CountOfPoint(), 2u);
    EXPECT_LT(Dist(out.GetPointAt(0), CKAVOPosition(16, -6, 0)), 1e-9);
    EXPECT_LT(Dist(out.GetPointAt(1), CKAVOPosition(16, 16, 0)), 1e-9);
    EXPECT_FALSE(out.GetClosedFlag());
}

}  // namespace
