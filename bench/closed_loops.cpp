// Closed loops of generated floor plans: a square grid of 3 m rooms whose horizontal walls run
// over two rooms each (so the vertical walls meet them in T-junctions) and whose vertical walls
// stop up to 3 mm short or long (so their ends snap), about 1 000, 10 000 and 50 000 segments.
// Both modes beside sorting the plan's end points once (an n log n floor); prints per-size
// times, the ratio to the sort and the growth from one size to the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KAVOCurve.h"
#include "KAVOLineSegment.h"
#include "KAVOPolyAlgorithm.h"
#include "KAVOPolyline.h"
#include "KAVOPosition.h"
#include "bench_support.h"

namespace {

using KAVO::ALGORITHM::CKAVOPolyAlgorithm;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

constexpr double kCell = 3000.0;

struct GridPlan {
    std::vector<std::unique_ptr<CKAVOCurve>> owned;
    std::vector<CKAVOCurve*> curves;
    int rooms = 0;

    void Line(double x0, double y0, double x1, double y1) {
        owned.push_back(
            std::make_unique<CKAVOLineSegment>(CKAVOPosition(x0, y0, 0), CKAVOPosition(x1, y1, 0)));
        curves.push_back(owned.back().get());
    }
};

// The grid of g x g rooms that is drawn with about `segments` segments (1.5 g (g + 1)).
int Side(int segments) {
    int g = 1;
    while (1.5 * (g + 1) * (g + 2) <= segments) {
        ++g;
    }
    return g;
}

const GridPlan& Plan(int segments) {
    static std::map<int, GridPlan> made;
    auto found = made.find(segments);
    if (found != made.end()) {
        return found->second;
    }
    GridPlan& plan = made[segments];
    const int g = Side(segments);
    plan.rooms = g * g;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> jitter(-3.0, 3.0);
    for (int r = 0; r <= g; ++r) {
        for (int c = 0; c < g; c += 2) {
            plan.Line(c * kCell, r * kCell, std::min(g, c + 2) * kCell, r * kCell);
        }
    }
    for (int c = 0; c <= g; ++c) {
        for (int r = 0; r < g; ++r) {
            plan.Line(c * kCell, r * kCell + jitter(rng), c * kCell, (r + 1) * kCell + jitter(rng));
        }
    }
    return plan;
}

void Run(benchmark::State& state, bool outer) {
    const GridPlan& plan = Plan(static_cast<int>(state.range(0)));
    std::size_t loops = 0;
    for (auto _ : state) {
        std::vector<CKAVOPolyline*> found;
        CKAVOPolyAlgorithm::GetClosedPolyline(plan.curves, outer, found);
        loops = found.size();
        for (CKAVOPolyline* p : found) {
            delete p;
        }
    }
    state.counters["segments"] = static_cast<double>(plan.curves.size());
    state.counters["loops"] = static_cast<double>(loops);
    if (!outer && loops != static_cast<std::size_t>(plan.rooms)) {
        state.SkipWithError("not every room was found");
    }
}

void Loops_inner(benchmark::State& state) {
    Run(state, false);
}

void Loops_outer(benchmark::State& state) {
    Run(state, true);
}

// The floor: sorting the end points of the plan's segments.
void Loops_sort(benchmark::State& state) {
    const GridPlan& plan = Plan(static_cast<int>(state.range(0)));
    std::vector<CKAVOPosition> ends;
    for (const CKAVOCurve* c : plan.curves) {
        const auto* s = static_cast<const CKAVOLineSegment*>(c);
        ends.push_back(s->GetBeginPoint());
        ends.push_back(s->GetEndPoint());
    }
    for (auto _ : state) {
        std::vector<CKAVOPosition> sorted = ends;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}

BENCHMARK(Loops_inner)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK(Loops_outer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
BENCHMARK(Loops_sort)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

// Keeps the median time of each run for the summary.
class SummaryReporter : public kavo_bench::SizedMedianReporter {
  public:
    void PrintSummary() const {
        const Times& medians = Medians();
        const auto sort = medians.find("Loops_sort");
        for (const char* name : {"Loops_inner", "Loops_outer"}) {
            const auto it = medians.find(name);
            if (it == medians.end()) {
                continue;
            }
            double previous = 0;
            int previousSize = 0;
            for (const auto& [size, ms] : it->second) {
                const double floor = sort == medians.end() ? 0 : sort->second.at(size);
                std::printf("%-12s %6zu segments: %9.2f ms, %7.1fx the sort", name,
                            Plan(size).curves.size(), ms, floor > 0 ? ms / floor : 0.0);
                if (previous > 0) {
                    const double n = static_cast<double>(size) / previousSize;
                    std::printf(", growth %.2fx for %.0fx the segments (n log n: %.2fx)",
                                ms / previous, n,
                                n * std::log(static_cast<double>(size)) / std::log(previousSize));
                }
                std::printf("\n");
                previous = ms;
                previousSize = size;
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    kavo_bench::InitializeInterleaved(argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
