// Texture coordinates and normalisation of large triangle shells (a rolling terrain of shared
// points, every triangle in its own plane) beside a copy of the shell's data, at 10 000, 100 000
// and 1 000 000 triangles. Prints per-size times, the ratio to the copy, and the growth from one
// size to the next (10x the triangles should take about 10x the time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KAVOMeshShellAlgorithm.h"
#include "KAVOShell.h"
#include "bench_support.h"

namespace {

using KAVO::ALGORITHM::CKAVOMeshShellAlgorithm;
using KAVO::ALGORITHM::SGeoUVCoord;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// A grid of 500 x (triangles / 1000) cells over a rolling surface, two triangles a cell.
const CKAVOShell& Terrain(int triangles) {
    static std::map<int, CKAVOShell> made;
    auto found = made.find(triangles);
    if (found != made.end()) {
        return found->second;
    }
    const int nx = 500;
    // Two triangles per cell and 500 cells per row make 1000 triangles a row: 10,000 triangles
    // give 10 rows and 1,000,000 give 1000. The argument must be a multiple of 1000, or the
    // division drops the remainder.
    const int ny = triangles / (2 * nx);
    std::vector<CKAVOPosition> pts;
    // Points lie on the cell corners, one more than the cells each way: 501 * 11 = 5,511 for
    // 10,000 triangles.
    pts.reserve(static_cast<std::size_t>(nx + 1) * static_cast<std::size_t>(ny + 1));
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            pts.emplace_back(i * 0.5, j * 0.5, std::sin(i * 0.05) * std::cos(j * 0.07) * 3.0);
        }
    }
    std::vector<int> stream;
    stream.reserve(static_cast<std::size_t>(triangles) * 4);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int a = j * (nx + 1) + i;
            const int b = a + 1;
            const int c = a + nx + 2;
            const int d = a + nx + 1;
            // Corners a, b, c, d run counter-clockwise seen from above, and the diagonal from a to
            // c splits the cell. The first cell gives 0, 1, 502 and 0, 502, 501, so both triangles
            // wind the same way. A leading 3 makes four integers per triangle, as reserved above.
            stream.insert(stream.end(), {3, a, b, c, 3, a, c, d});
        }
    }
    CKAVOShell shell;
    shell.SetPts(pts);
    shell.SetFaceIndex(stream);
    return made.emplace(triangles, std::move(shell)).first->second;
}

void MeshShell_uv(benchmark::State& state) {
    const CKAVOShell& shell = Terrain(static_cast<int>(state.range(0)));
    // Kept across iterations, so storage gained in the first pass can be used again, unlike in
    // MeshShell_normalise, where the outputs are new each time and their allocation counts.
    std::vector<SGeoUVCoord> uvs;
    for (auto _ : state) {
        CKAVOMeshShellAlgorithm::CalShellMaterialUVCoord(shell, KAVO::ALGORITHM::KAVO_MATERIAL_FIT,
                                                         1, 1, uvs, false);
        benchmark::DoNotOptimize(uvs.data());
    }
}

void MeshShell_normalise(benchmark::State& state) {
    const CKAVOShell& shell = Terrain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<CKAVOPosition> points;
        std::vector<std::vector<std::pair<int, bool>>> faces;
        CKAVOMeshShellAlgorithm::GetNormlizeShellFace(shell, points, faces);
        benchmark::DoNotOptimize(faces.data());
    }
}

// The floor: copying the shell's points and face stream once.
void MeshShell_copy(benchmark::State& state) {
    const CKAVOShell& shell = Terrain(static_cast<int>(state.range(0)));
    const std::vector<CKAVOPosition>& pts = shell.GetPoints();
    const std::vector<int>& stream = shell.GetFacesIndex();
    // The targets are allocated before the loop, so only the moving of bytes is timed. With
    // four-byte integers the face stream of 10,000 triangles is 160,000 bytes.
    std::vector<CKAVOPosition> p2(pts.size());
    std::vector<int> s2(stream.size());
    for (auto _ : state) {
        std::memcpy(p2.data(), pts.data(), pts.size() * sizeof(CKAVOPosition));
        std::memcpy(s2.data(), stream.data(), stream.size() * sizeof(int));
        benchmark::DoNotOptimize(p2.data());
        benchmark::DoNotOptimize(s2.data());
    }
}

// The three benchmarks must share one list of sizes, because the summary looks up the copy's time
// under each size of the other two. The repetitions are there to give a median.
BENCHMARK(MeshShell_uv)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK(MeshShell_normalise)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK(MeshShell_copy)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// Keeps the median time of each run for the summary.
class SummaryReporter : public kavo_bench::SizedMedianReporter {
  public:
    void PrintSummary() const {
        const Times& medians = Medians();
        const auto copy = medians.find("MeshShell_copy");
        // A benchmark that did not run is passed over, so a filtered run still prints the lines it
        // has times for.
        for (const char* name : {"MeshShell_uv", "MeshShell_normalise"}) {
            const auto it = medians.find(name);
            if (it == medians.end()) {
                continue;
            }
            double previous = 0;
            for (const auto& [size, ms] : it->second) {
                // Without times for the copy this is 0 and the ratio prints as 0.0, not as a
                // division by zero.
                const double floor = copy == medians.end() ? 0 : copy->second.at(size);
                std::printf("%-20s %8d triangles: %9.2f ms, %7.1fx the copy", name, size, ms,
                            floor > 0 ? ms / floor : 0.0);
                // Sizes come in rising order from the map, so ms / previous compares neighbours.
                // Each registered size is ten times the one before, which is what the printed text
                // assumes.
                if (previous > 0) {
                    std::printf(", growth %.2fx for 10x the triangles", ms / previous);
                }
                std::printf("\n");
                previous = ms;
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
    // Printed after the runs have ended, since the reporter gathers its medians while they are
    // reported.
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
