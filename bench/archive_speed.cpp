// Archive speed: saving and loading a poly-face mesh of 1,000,000 points and faces, a composite
// of 100,000 polylines and a mesh solid of 10,000 shells, each beside a memcpy of the same number
// of bytes in the same run. Prints MB/s of blob, the ratio to memcpy and the peak of heap memory
// that a save takes on top of the object, as a multiple of the blob. Building the composite curve
// by AddCurve and by SetCurves is timed too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KAVOCompositeCurve.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolyline.h"
#include "KAVOShell.h"
#include "bench_support.h"

// Heap accounting: every allocation of the process goes through these, so the bench can tell the
// highest number of bytes held at once while a save runs.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {

// Counting runs only while a peak is measured, so the timed runs pay for no bookkeeping.
std::atomic<bool> g_armed{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void Count(void* p) {
    if (p != nullptr && g_armed.load(std::memory_order_relaxed)) {
        const long long now = g_live += static_cast<long long>(malloc_usable_size(p));
        long long peak = g_peak.load(std::memory_order_relaxed);
        while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
        }
    }
}

void Uncount(void* p) {
    if (p != nullptr && g_armed.load(std::memory_order_relaxed)) {
        g_live -= static_cast<long long>(malloc_usable_size(p));
    }
}

}  // namespace

extern "C" {
void* malloc(size_t n) {
    void* p = __libc_malloc(n);
    Count(p);
    return p;
}
void* calloc(size_t n, size_t size) {
    void* p = __libc_calloc(n, size);
    Count(p);
    return p;
}
void* realloc(void* old, size_t n) {
    const bool armed = g_armed.load(std::memory_order_relaxed);
    const long long before =
        armed && old != nullptr ? static_cast<long long>(malloc_usable_size(old)) : 0;
    void* p = __libc_realloc(old, n);
    if (armed && (p != nullptr || n == 0)) {
        g_live -= before;
        Count(p);
    }
    return p;
}
void free(void* p) {
    Uncount(p);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n) {
    void* p = __libc_memalign(alignment, n);
    Count(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t n) {
    return memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    void* p = memalign(alignment, n);
    if (p == nullptr) {
        return 12;  // ENOMEM
    }
    *out = p;
    return 0;
}
}

namespace {

using KAVO::GeometryModelResource::CKAVOMeshSolidModel;
using KAVO::GeometryModelResource::CKAVOPolyFaceMesh;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOCompositeCurve;
using KAVO::GeometryPrimitiveResource::CKAVOCurve;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

constexpr int kMeshPoints = 1000000;
constexpr int kPolylines = 100000;
constexpr int kShells = 10000;

// A 1000 x 1000 grid of points and one triangle per point.
std::unique_ptr<CKAVOPolyFaceMesh> MakePolyFaceMesh() {
    auto mesh = std::make_unique<CKAVOPolyFaceMesh>();
    std::vector<CKAVOPosition> points;
    points.reserve(kMeshPoints);
    for (int i = 0; i < kMeshPoints; ++i) {
        points.emplace_back((i % 1000) * 0.25, (i / 1000) * 0.25, (i % 7) * 0.125);
    }
    mesh->SetPts(points);
    std::vector<CKAVOPolyFaceMesh::Face> faces(kMeshPoints);
    for (int i = 0; i < kMeshPoints; ++i) {
        faces[static_cast<std::size_t>(i)] = {
            {i, true}, {(i + 1) % kMeshPoints, i % 3 != 0}, {(i + 1000) % kMeshPoints, true}};
    }
    mesh->SetFaceIndex(faces);
    return mesh;
}

CKAVOPolyline* MakePolyline(int i) {
    auto* polyline = new CKAVOPolyline();
    for (int k = 0; k < 6; ++k) {
        polyline->AddPoint(i * 0.5 + k, (k % 2) * 0.75, 0.0, k % 2 == 0 ? 0.0 : 0.25);
    }
    polyline->SetClosedFlag(i % 2 == 0);
    return polyline;
}

std::vector<CKAVOCurve*> MakePolylines() {
    std::vector<CKAVOCurve*> curves;
    curves.reserve(kPolylines);
    for (int i = 0; i < kPolylines; ++i) {
        curves.push_back(MakePolyline(i));
    }
    return curves;
}

std::unique_ptr<CKAVOCompositeCurve> MakeComposite() {
    auto composite = std::make_unique<CKAVOCompositeCurve>();
    composite->SetCurves(MakePolylines());
    return composite;
}

// Shells of a 10 x 10 grid of points and 81 quadrilateral faces each.
std::unique_ptr<CKAVOMeshSolidModel> MakeMeshSolid() {
    auto model = std::make_unique<CKAVOMeshSolidModel>("mesh solid");
    for (int s = 0; s < kShells; ++s) {
        CKAVOShell* shell = model->CreateAddShell();
        std::vector<CKAVOPosition> points;
        points.reserve(100);
        for (int k = 0; k < 100; ++k) {
            points.emplace_back(s * 2.0 + (k % 10) * 0.1, (k / 10) * 0.1, s * 0.01);
        }
        shell->SetPts(points);
        std::vector<int> stream;
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const int a = r * 10 + c;
                stream.insert(stream.end(), {4, a, a + 1, a + 11, a + 10});
            }
        }
        shell->SetFaceIndex(stream);
    }
    return model;
}

struct Blob {
    void* data = nullptr;
    unsigned length = 0;
};

template <class T>
Blob SaveOnce(T* object) {
    Blob blob;
    T::savedata(object, blob.data, blob.length);
    return blob;
}

struct Figures {
    double blobBytes = 0;
    double peakRatio = 0;
    std::map<std::string, double> seconds;  // median per step
};

std::map<std::string, Figures>& Table() {
    static std::map<std::string, Figures> table;
    return table;
}

template <class T>
void SaveRun(benchmark::State& state, T* object, const char* name) {
    Blob first = SaveOnce(object);
    Table()[name].blobBytes = first.length;
    std::free(first.data);
    for (auto _ : state) {
        Blob blob = SaveOnce(object);
        benchmark::DoNotOptimize(blob.data);
        std::free(blob.data);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * Table()[name].blobBytes);
}

template <class T>
void LoadRun(benchmark::State& state, T* object) {
    Blob blob = SaveOnce(object);
    for (auto _ : state) {
        T* loaded = nullptr;
        T::loaddata(loaded, blob.data, blob.length);
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        delete loaded;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * blob.length);
    std::free(blob.data);
}

// memcpy of the blob's length into a block that was written once before.
void CopyRun(benchmark::State& state, std::size_t bytes) {
    std::vector<unsigned char> from(bytes, 0x5A);
    std::vector<unsigned char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * bytes);
}

// Heap bytes held at the highest point of one save, beyond what was held before it, over the
// blob's length (the blob itself counts: it is part of what the save hands out). Only blocks
// allocated during the save are counted, so what the object held before does not enter.
template <class T>
double SavePeakRatio(T* object) {
    g_live = 0;
    g_peak = 0;
    g_armed = true;
    Blob blob = SaveOnce(object);
    g_armed = false;
    const double ratio = static_cast<double>(g_peak.load()) / blob.length;
    std::free(blob.data);
    return ratio;
}

CKAVOPolyFaceMesh* Mesh() {
    static CKAVOPolyFaceMesh* const mesh = MakePolyFaceMesh().release();
    return mesh;
}
CKAVOCompositeCurve* Composite() {
    static CKAVOCompositeCurve* const composite = MakeComposite().release();
    return composite;
}
CKAVOMeshSolidModel* Solid() {
    static CKAVOMeshSolidModel* const solid = MakeMeshSolid().release();
    return solid;
}

void PolyFaceMesh_save(benchmark::State& s) {
    SaveRun(s, Mesh(), "poly-face mesh");
}
void PolyFaceMesh_load(benchmark::State& s) {
    LoadRun(s, Mesh());
}
void PolyFaceMesh_memcpy(benchmark::State& s) {
    CopyRun(s, Table()["poly-face mesh"].blobBytes);
}
void Composite_save(benchmark::State& s) {
    SaveRun(s, Composite(), "composite curve");
}
void Composite_load(benchmark::State& s) {
    LoadRun(s, Composite());
}
void Composite_memcpy(benchmark::State& s) {
    CopyRun(s, Table()["composite curve"].blobBytes);
}
void MeshSolid_save(benchmark::State& s) {
    SaveRun(s, Solid(), "mesh solid");
}
void MeshSolid_load(benchmark::State& s) {
    LoadRun(s, Solid());
}
void MeshSolid_memcpy(benchmark::State& s) {
    CopyRun(s, Table()["mesh solid"].blobBytes);
}

// Building a composite of 100,000 polylines, one AddCurve each and with one SetCurves.
void Composite_build_AddCurve(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CKAVOCurve*> curves = MakePolylines();
        auto composite = std::make_unique<CKAVOCompositeCurve>();
        state.ResumeTiming();
        for (CKAVOCurve* curve : curves) {
            composite->AddCurve(curve);
        }
        state.PauseTiming();
        composite.reset();
        state.ResumeTiming();
    }
}

void Composite_build_SetCurves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CKAVOCurve*> curves = MakePolylines();
        auto composite = std::make_unique<CKAVOCompositeCurve>();
        state.ResumeTiming();
        composite->SetCurves(curves);
        state.PauseTiming();
        composite.reset();
        state.ResumeTiming();
    }
}

#define ARCHIVE_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(5)
// The saves run first: they record the blob lengths that the copies use.
ARCHIVE_BENCH(PolyFaceMesh_save);
ARCHIVE_BENCH(PolyFaceMesh_load);
ARCHIVE_BENCH(PolyFaceMesh_memcpy);
ARCHIVE_BENCH(Composite_save);
ARCHIVE_BENCH(Composite_load);
ARCHIVE_BENCH(Composite_memcpy);
ARCHIVE_BENCH(MeshSolid_save);
ARCHIVE_BENCH(MeshSolid_load);
ARCHIVE_BENCH(MeshSolid_memcpy);
BENCHMARK(Composite_build_AddCurve)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Composite_build_SetCurves)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the median time of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (kavo_bench::IsMedian(r)) {
                m_seconds[r.run_name.function_name] = r.GetAdjustedRealTime() / 1e3;
            } else if (r.run_type == Run::RT_Iteration &&
                       m_seconds.count(r.run_name.function_name) == 0) {
                m_seconds[r.run_name.function_name] = r.GetAdjustedRealTime() / 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const {
        std::printf("\n%-16s %9s %10s %10s %10s %8s %8s %9s\n", "object", "blob MB", "save MB/s",
                    "load MB/s", "copy MB/s", "save x", "load x", "save peak");
        const struct {
            const char* name;
            const char* prefix;
            double peak;
        } rows[] = {{"poly-face mesh", "PolyFaceMesh", SavePeakRatio(Mesh())},
                    {"composite curve", "Composite", SavePeakRatio(Composite())},
                    {"mesh solid", "MeshSolid", SavePeakRatio(Solid())}};
        for (const auto& row : rows) {
            const double mb = Table()[row.name].blobBytes / 1e6;
            const double save = Seconds(std::string(row.prefix) + "_save");
            const double load = Seconds(std::string(row.prefix) + "_load");
            const double copy = Seconds(std::string(row.prefix) + "_memcpy");
            if (save <= 0 || load <= 0 || copy <= 0) {
                continue;
            }
            std::printf("%-16s %9.1f %10.0f %10.0f %10.0f %8.1f %8.1f %8.2fx\n", row.name, mb,
                        mb / save, mb / load, mb / copy, save / copy, load / copy, row.peak);
        }
        const double add = Seconds("Composite_build_AddCurve");
        const double set = Seconds("Composite_build_SetCurves");
        if (add > 0 && set > 0) {
            std::printf("composite of %d curves: AddCurve %.1f ms, SetCurves %.1f ms\n", kPolylines,
                        add * 1e3, set * 1e3);
        }
    }

  private:
    double Seconds(const std::string& name) const {
        const auto found = m_seconds.find(name);
        return found != m_seconds.end() ? found->second : 0.0;
    }

    std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
