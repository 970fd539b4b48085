// Polyline simplification and self-intersection at growing sizes, each beside a baseline doing
// the same work the plain way (points erased one at a time; every pair of spans intersected).
// Prints, per size, our time, the baseline's and the ratio, and the growth order Google
// Benchmark fits. The baselines stop at sizes where they still finish in seconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KAVOCurveAlgorithm.h"
#include "KAVOGeoModelConfig.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOVectorFunctions.h"
#include "bench_support.h"

namespace {

using KAVO::ALGORITHM::CKAVOCurveAlgorithm;
using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// A terrain contour of n points along x: a gentle wave with flat arcs, every third point a near
// duplicate of the one before. It does not cross itself, so the self-intersection test has to
// look at everything.
CKAVOPolyline Contour(int n) {
    CKAVOPolyline p;
    double x = 0.0;
    for (int i = 0; i < n; ++i) {
        x += i % 3 == 2 ? 1e-4 : 1.0;
        p.AddPoint(x, 20.0 * std::sin(x / 40.0), 0.0, i % 7 == 0 ? 0.01 : 0.0);
    }
    return p;
}

void Simplify_ours(benchmark::State& state) {
    const CKAVOPolyline src = Contour(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CKAVOPolyline p = src;
        CKAVOPolyAlgorithm::DealPolySimplify(&p, 0.01, 0.001, nullptr);
        benchmark::DoNotOptimize(p.CountOfPoint());
    }
    state.SetComplexityN(state.range(0));
}

// The near-duplicate pass erasing points one at a time, as a plain implementation does.
void Simplify_baseline(benchmark::State& state) {
    const CKAVOPolyline src = Contour(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CKAVOPolyline p = src;
        for (int k = static_cast<int>(p.CountOfPoint()) - 1; k >= 1; --k) {
            const unsigned prev = static_cast<unsigned>(k - 1);
            if ((p.GetPointAt(static_cast<unsigned>(k)) - p.GetPointAt(prev)).len() < 0.01) {
                p.RemovePointByIndex(prev);
            }
        }
        benchmark::DoNotOptimize(p.CountOfPoint());
    }
    state.SetComplexityN(state.range(0));
}

void SelfInter_ours(benchmark::State& state) {
    const CKAVOPolyline src = Contour(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const bool hit = CKAVOPolyAlgorithm::IsPolySelfInter(src);
        benchmark::DoNotOptimize(hit);
        if (hit) {
            state.SkipWithError("the contour does not cross itself");
        }
    }
    state.SetComplexityN(state.range(0));
}

// Every pair of spans of the simplified contour intersected.
void SelfInter_baseline(benchmark::State& state) {
    CKAVOPolyline src = Contour(static_cast<int>(state.range(0)));
    CKAVOPolyAlgorithm::DealPolySimplify(&src, 0.001, 0.001, nullptr);
    std::vector<std::unique_ptr<CKAVOCurve>> spans;
    for (unsigned i = 0; i + 1 < src.CountOfPoint(); ++i) {
        spans.emplace_back(src.GetCurveByIndex(i));
    }
    const double tol = KAVO::CKAVOGeoModelConfig::getabs();
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            for (std::size_t j = i + 2; j < spans.size(); ++j) {
                CKAVOPosition p1;
                CKAVOPosition p2;
                hits += CKAVOCurveAlgorithm::IntersectTwoCurve(
                    spans[i].get(), spans[j].get(), p1, p2, KAVO::ALGORITHM::KAVO_EXTEND_NONE,
                    KAVO::ALGORITHM::KAVO_EXTEND_NONE, tol);
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(Simplify_ours)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(Simplify_baseline)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(SelfInter_ours)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(SelfInter_baseline)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 13)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kavo_bench::SizedRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({"Simplify", "SelfInter"}, "baseline", 3, true);
    benchmark::Shutdown();
    return 0;
}
