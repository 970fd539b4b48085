// Points against a closed outline of straight and arc spans: 100 000 points against 10 000 spans
// through the span box tree, beside the call per point (which scans the span boxes) and beside
// the pairing of every point with every span curve; then the growth with the points and with the
// spans, and polyline relations of two large outlines. Prints per-size times, time per point,
// the ratios and the growth.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KAVOBoundArc.h"
#include "KAVOCurve.h"
#include "KAVOCurveAlgorithm.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"
#include "algorithms/KAVOPolyContainment.h"
#include "bench_support.h"

namespace {

using KAVO::ALGORITHM::CKAVOCurveAlgorithm;
using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using KAVO::ALGORITHM::CKAVOPolyContainment;
using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

constexpr double kTol = 0.001;
constexpr double kPi = 3.14159265358979323846;

// A wavy outline of n spans about the origin (radius 600 to 1400), every third span straight,
// the others arcs of both senses.
const CKAVOPolyline& Outline(int n, double scale = 1.0) {
    // Each outline is made once per size and scale. Map nodes do not move on later inserts, so
    // references returned earlier stay valid, which Relation_polyPoly needs when it holds two at
    // once.
    static std::map<std::pair<int, double>, CKAVOPolyline> made;
    const auto key = std::make_pair(n, scale);
    const auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    CKAVOPolyline poly;
    for (int i = 0; i < n; ++i) {
        // i / n stays below 1, so the start point is not repeated at the end; the closed flag
        // supplies the joining span.
        const double t = 2.0 * kPi * i / n;
        // The sine times the cosine lies between -1 and 1, which keeps the radius between 600 and
        // 1400 times scale and therefore positive.
        const double r = scale * (1000.0 + 400.0 * std::sin(37.0 * t) * std::cos(11.0 * t));
        // The bulges repeat as 0, 0.2, -0.3: zero is a straight span, and the two signs bend the
        // arcs in opposite senses.
        const double bulge = i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 0.2 : -0.3);
        poly.AddPoint(CKAVOPosition(r * std::cos(t), r * std::sin(t), 0.0), bulge);
    }
    // Closing adds the span from the last point back to the first, so n points give n spans.
    poly.SetClosedFlag(true);
    return made.emplace(key, std::move(poly)).first->second;
}

const std::vector<CKAVOPosition>& Points(int n) {
    // Cached per count like the outlines, so the benchmarks that ask for the same count share one
    // set.
    static std::map<int, std::vector<CKAVOPosition>> made;
    const auto found = made.find(n);
    if (found != made.end()) {
        return found->second;
    }
    // The fixed seed repeats the same points on every run. As the generator restarts for each
    // size, a smaller set is the beginning of a larger one.
    std::mt19937 random(5);
    // The square reaches past the largest radius of 1400, so the set mixes points inside and
    // outside the outline.
    std::uniform_real_distribution<double> coord(-1500.0, 1500.0);
    std::vector<CKAVOPosition> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        pts.emplace_back(coord(random), coord(random), 0.0);
    }
    return made.emplace(n, std::move(pts)).first->second;
}

// Through the box tree: built once, then every point.
void Contain_tree(benchmark::State& state) {
    // The first argument is the number of points and the second the number of spans. Both inputs
    // are made before the loop and are not timed.
    const std::vector<CKAVOPosition>& pts = Points(static_cast<int>(state.range(0)));
    const CKAVOPolyline& outline = Outline(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // The index is built inside the loop, so the reported time holds one build plus all the
        // queries.
        const CKAVOPolyContainment index(outline, kTol, true);
        int inside = 0;
        for (const CKAVOPosition& p : pts) {
            inside += index.Classify(p) == KAVO::ALGORITHM::KAVO_PT_POLY_INSIDE ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
}

// The exported call once per point: each call makes the span boxes and scans them.
void Contain_call(benchmark::State& state) {
    const std::vector<CKAVOPosition>& pts = Points(static_cast<int>(state.range(0)));
    const CKAVOPolyline& outline = Outline(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        int inside = 0;
        for (const CKAVOPosition& p : pts) {
            // Asks the same question with the same tolerance as Contain_tree, but nothing is kept
            // from one point to the next.
            inside += CKAVOPolyAlgorithm::IsPtInPolyline(outline, p, kTol) ==
                              KAVO::ALGORITHM::KAVO_PT_POLY_INSIDE
                          ? 1
                          : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
}

// The baseline: every point paired with every span, each span made as a curve and tested for
// holding the point and for meeting the point's ray.
void Contain_everySpan(benchmark::State& state) {
    const std::vector<CKAVOPosition>& pts = Points(static_cast<int>(state.range(0)));
    const CKAVOPolyline& outline = Outline(static_cast<int>(state.range(1)));
    // Slanted to both axes and close to unit length, with no z part, so the ray stays in the plane
    // of the outline.
    const CKAVOVector dir(-0.455, -0.890, 0.0);
    for (auto _ : state) {
        int hits = 0;
        for (const CKAVOPosition& p : pts) {
            // The segment is only about 10 long; the extend-end option in the intersection below
            // is what makes it act as a ray.
            const CKAVOLineSegment ray(p, p + dir * 10.0);
            for (unsigned i = 0; i < outline.CountOfPoint(); ++i) {
                // GetCurveByIndex hands over a new curve that the caller owns. It is made and
                // freed for each pair, and that cost belongs to this baseline.
                const std::unique_ptr<CKAVOCurve> span(outline.GetCurveByIndex(i));
                if (span->IsPtOnCurve(p, kTol)) {
                    ++hits;
                }
                CKAVOPosition x1;
                CKAVOPosition x2;
                // hits adds up the results of both tests merely to keep the work in use. It is not
                // turned into an inside or outside answer.
                hits += CKAVOCurveAlgorithm::IntersectTwoCurve(
                    &ray, span.get(), x1, x2, KAVO::ALGORITHM::KAVO_EXTEND_END,
                    KAVO::ALGORITHM::KAVO_EXTEND_NONE, kTol);
            }
        }
        benchmark::DoNotOptimize(hits);
    }
}

// Two outlines of n spans, one crossing the other.
void Relation_polyPoly(benchmark::State& state) {
    // Only the second argument is read. The first is a 0 that keeps the two-number form which
    // SummaryReporter parses.
    const int n = static_cast<int>(state.range(1));
    const CKAVOPolyline& a = Outline(n);
    const CKAVOPolyline& b = Outline(n, 0.97);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CKAVOPolyAlgorithm::CheckPolyPolyRel(a, b, kTol));
    }
}

// The pairs are points, then spans. Around the main case of 100000 and 10000, the others change
// one number at a time so that growth can be read off. Repetitions are needed because the summary
// takes medians, and PrintSummary looks up these exact pairs, so change both together.
BENCHMARK(Contain_tree)
    ->Args({100000, 10000})
    ->Args({10000, 10000})
    ->Args({100000, 1000})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
// Far fewer points than the tree gets, because each call goes through the spans again;
// PrintSummary compares times per point.
BENCHMARK(Contain_call)
    ->Args({1000, 1000})
    ->Args({1000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK(Contain_everySpan)
    ->Args({100, 1000})
    ->Args({100, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK(Relation_polyPoly)
    ->Args({0, 1000})
    ->Args({0, 10000})
    ->Args({0, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

// Keeps the median time of each run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Only the median row is stored, so single repetitions and other aggregates do not
            // overwrite it.
            if (kavo_bench::IsMedian(r)) {
                const std::string& args = r.run_name.args;
                // The arguments arrive as text: "100000/10000" splits at the slash into 100000
                // points and 10000 spans. A benchmark with a single argument would not fit this
                // parsing.
                const std::size_t slash = args.find('/');
                const int points = std::stoi(args.substr(0, slash));
                const int spans = std::stoi(args.substr(slash + 1));
                // The value is in milliseconds because that is the unit of all the registrations
                // above.
                m_ms[r.run_name.function_name][{points, spans}] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const {
        const double tree = Ms("Contain_tree", 100000, 10000);
        std::printf(
            "100 000 points against 10 000 spans through the box tree: %.1f ms (%.2f us a "
            "point)\n",
            tree, tree / 100.0);
        // In the line above, dividing by 100 turns milliseconds for 100000 points into
        // microseconds per point: 250 ms gives 2.50 us. Here the unit stays milliseconds, to match
        // the two figures below.
        const double treePerPoint = tree / 100000.0;
        const double callPerPoint = Ms("Contain_call", 1000, 10000) / 1000.0;
        const double everyPerPoint = Ms("Contain_everySpan", 100, 10000) / 100.0;
        // Ms gives 0 for a run that did not take place, so this check, like those below, avoids
        // dividing by a missing time.
        if (treePerPoint > 0) {
            std::printf(
                "per point against 10 000 spans: tree %.4f ms, call %.4f ms (%.0fx the "
                "tree), every span %.4f ms (%.0fx the tree)\n",
                treePerPoint, callPerPoint, callPerPoint / treePerPoint, everyPerPoint,
                everyPerPoint / treePerPoint);
        }
        const double points10k = Ms("Contain_tree", 10000, 10000);
        if (points10k > 0) {
            // Ten times the points gives at most about 10x if the cost per query is steady, since
            // the single index build is included in both times.
            std::printf("growth with the points (10 000 -> 100 000, 10 000 spans): %.2fx\n",
                        tree / points10k);
        }
        const double spans1k = Ms("Contain_tree", 100000, 1000);
        const double spans100k = Ms("Contain_tree", 100000, 100000);
        if (spans1k > 0 && tree > 0) {
            std::printf(
                "growth with the spans (100 000 points): 1 000 -> 10 000 %.2fx, 10 000 -> "
                "100 000 %.2fx\n",
                tree / spans1k, spans100k / tree);
        }
        // Both sizes of each benchmark use the same number of points, so whole times can be
        // compared without dividing by the count.
        const double call1k = Ms("Contain_call", 1000, 1000);
        const double every1k = Ms("Contain_everySpan", 100, 1000);
        if (call1k > 0 && every1k > 0) {
            std::printf("growth with the spans (1 000 -> 10 000): call %.2fx, every span %.2fx\n",
                        Ms("Contain_call", 1000, 10000) / call1k,
                        Ms("Contain_everySpan", 100, 10000) / every1k);
        }
        double previous = 0;
        for (const int n : {1000, 10000, 100000}) {
            const double ms = Ms("Relation_polyPoly", 0, n);
            std::printf("relation of two crossing outlines of %6d spans: %9.2f ms", n, ms);
            // The first size has nothing before it to compare with, and a size following a missing
            // run is also printed without a growth figure.
            if (previous > 0) {
                std::printf(", growth %.2fx for 10x the spans", ms / previous);
            }
            std::printf("\n");
            previous = ms;
        }
    }

  private:
    // Returns 0 when the benchmark or the pair of arguments has no stored median, for instance
    // after a filtered run; callers use that as the sign for no data.
    double Ms(const char* name, int points, int spans) const {
        const auto it = m_ms.find(name);
        if (it == m_ms.end()) {
            return 0;
        }
        const auto found = it->second.find({points, spans});
        return found == it->second.end() ? 0 : found->second;
    }

    // Benchmark name, then points and spans, to the median time in milliseconds.
    std::map<std::string, std::map<std::pair<int, int>, double>> m_ms;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The summary reads what ReportRuns stored, so it has to come after the benchmarks have run.
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
