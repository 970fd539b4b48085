// Throughput of independent tasks on the director's worker pool with 1, 2, 4 and 8 tasks at once:
// extrusion and faceting, a Boolean cut, and display data of a curved body (a circle swept
// along a quarter circle). Beside each, the engine alone on as many plain threads (a prism meshed,
// the same cut), so the speed-up of the pool reads against what the engine itself reaches.
// Prints the times and speed-ups after the runs.
#include <benchmark/benchmark.h>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "IQURLDirector.h"
#include "IRealBody.h"
#include "KAVOBoundArc.h"
#include "KAVOGeoRecords.h"
#include "KAVOPolyline.h"
#include "KAVOShell.h"
#include "bench_support.h"

namespace {

using KAVO::GeometryPrimitiveResource::CKAVOBoundArc;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

// The worker counts 1, 2, 4 and 8 divide 64 without remainder. Jobs are dealt out as kJobs /
// workers in integers, so a count of 3 would run 63 jobs while the figures per task still divide
// by 64.
constexpr int kJobs = 64;
constexpr double kPi = 3.14159265358979323846;

IBodyFactory* Factory() {
    return GetIRLDirector()->GetBodyFactory();
}

// A gear-like outline of 24 arc spans about the origin.
CKAVOPolyline Gear(double r) {
    CKAVOPolyline p;
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        // Even points lie at 0.8 r and odd ones at r, and the bulge changes sign with them, so
        // neighbouring arcs curve to opposite sides. The closed flag adds the 24th span, from the
        // last point back to the first.
        const double rr = i % 2 ? r : 0.8 * r;
        p.AddPoint(rr * std::cos(a), rr * std::sin(a), 0, i % 2 ? 0.3 : -0.2);
    }
    p.SetClosedFlag(true);
    p.SetNormal(CKAVOVector(0, 0, 1));
    return p;
}

CKAVOPolyline Rectangle(double x0, double y0, double x1, double y1) {
    CKAVOPolyline p;
    p.AddPoint(x0, y0, 0, 0);
    p.AddPoint(x1, y0, 0, 0);
    p.AddPoint(x1, y1, 0, 0);
    p.AddPoint(x0, y1, 0, 0);
    p.SetClosedFlag(true);
    p.SetNormal(CKAVOVector(0, 0, 1));
    return p;
}

CKAVOPolyline Circle(double x, double y, double r) {
    CKAVOPolyline p;
    // A bulge of 1 is a half circle, so two opposite points with that bulge close into a full
    // circle.
    p.AddPoint(x + r, y, 0, 1.0);
    p.AddPoint(x - r, y, 0, 1.0);
    p.SetClosedFlag(true);
    p.SetNormal(CKAVOVector(0, 0, 1));
    return p;
}

void ExtrudeFacet() {
    const CKAVOPolyline profile = Gear(1.0);
    std::unique_ptr<IRealBody> body(Factory()->CreateBodyByExtrude(&profile, 0.0, 3.0));
    KAVO::GeometryModelResource::CKAVOShell shell;
    body->GetShell(shell);
    benchmark::DoNotOptimize(shell.GetPoints().data());
}

void BooleanCut() {
    const CKAVOPolyline slab = Rectangle(0, 0, 4, 3);
    const CKAVOPolyline hole = Circle(2, 1.5, 0.6);
    std::unique_ptr<IRealBody> body(Factory()->CreateBodyByExtrude(&slab, 0.0, 0.3));
    // The tool runs from -1 to 1 and the slab from 0 to 0.3, so the hole goes right through and no
    // end face of the tool coincides with a slab face. EngineCut uses the same span: start at z =
    // -1, height 2.
    std::unique_ptr<IRealBody> tool(Factory()->CreateBodyByExtrude(&hole, -1.0, 1.0));
    benchmark::DoNotOptimize(body->Subtract(tool.get()));
}

void CurvedShowData() {
    const CKAVOPolyline profile = Circle(0, 0, 0.4);
    // Centre, start and end give a quarter circle of radius 5 about the z axis.
    const CKAVOBoundArc path(CKAVOPosition(0, 0, 0), CKAVOPosition(5, 0, 0), CKAVOPosition(0, 5, 0),
                             CKAVOVector(0, 0, 1));
    std::unique_ptr<IRealBody> body(Factory()->CreateBodyBySweep(&profile, &path, true));
    KAVO::ALGORITHM::SGeoShowData data;
    body->GetShowData(data);
    benchmark::DoNotOptimize(data.shell.GetPoints().data());
}

// The engine alone: a cylinder of the gear's size meshed, and the cut of the slab by the
// cylinder.
void EngineFacet() {
    const TopoDS_Shape cyl = BRepPrimAPI_MakeCylinder(1.0, 3.0).Shape();
    // The constructor does the meshing. The deflection 1e-3 is absolute, because the relative flag
    // is false, and the angular limit is 0.26 radians, about 15 degrees. Parallel meshing stays at
    // its default, off, so the threads of OnThreads are the only parallelism measured.
    BRepMesh_IncrementalMesh mesh(cyl, 1e-3, Standard_False, 0.26);
    benchmark::DoNotOptimize(mesh.IsDone());
}

void EngineCut() {
    const TopoDS_Shape slab = BRepPrimAPI_MakeBox(4, 3, 0.3).Shape();
    const TopoDS_Shape hole =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(2, 1.5, -1), gp_Dir(0, 0, 1)), 0.6, 2).Shape();
    BRepAlgoAPI_Cut op;
    TopTools_ListOfShape args;
    args.Append(slab);
    TopTools_ListOfShape tools;
    tools.Append(hole);
    op.SetArguments(args);
    op.SetTools(tools);
    // Must be set before Build; it keeps the operation from modifying its input shapes.
    op.SetNonDestructive(Standard_True);
    op.Build();
    benchmark::DoNotOptimize(op.Shape());
}

// kJobs jobs spread over `workers` pool tasks.
class Batch : public IRLThreadTask {
  public:
    // The pool's argument is ignored: the work comes from the two fields, which have to be set
    // before the batch is handed to RunTask.
    int Run(void*) override {
        for (int i = 0; i < count; ++i) {
            (*job)();
        }
        return 0;
    }
    // Borrowed from the caller of OnPool, which keeps the function alive until the batches have
    // finished.
    const std::function<void()>* job = nullptr;
    int count = 0;
};

void OnPool(int workers, const std::function<void()>& job) {
    // Sized once and not grown afterwards, since the pool is given pointers to the elements.
    std::vector<Batch> batches(static_cast<std::size_t>(workers));
    IRLThreadMgr* pool = GetIRLDirector()->GetThreadMgr();
    for (int w = 0; w < workers; ++w) {
        Batch& b = batches[static_cast<std::size_t>(w)];
        b.job = &job;
        b.count = kJobs / workers;
        // A pool with eight tasks running refuses another, so a call may ask for at most 8
        // workers.
        pool->RunTask(&b, nullptr);
    }
    // The wait has to come before the return, because the batches and the job they point to are
    // still in use by running tasks. It also puts the whole batch inside the timed iteration.
    pool->WaitAllAndTerminate();
}

void OnThreads(int workers, const std::function<void()>& job) {
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        // The threads start and end within the timed iteration, so their start-up cost is part of
        // the engine's figures. The captured job reference stays valid because the joins below
        // finish before the function returns.
        threads.emplace_back([&job, workers] {
            for (int i = 0; i < kJobs / workers; ++i) {
                job();
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

struct Workload {
    const char* name;
    std::function<void()> job;
    bool pool;
};

// Registration passes the addresses of these elements to Run, so the list is a static that
// outlives the benchmark runs and is not changed. Its order is also the order of the summary rows.
const std::vector<Workload>& Workloads() {
    static const std::vector<Workload> w = {{"extrude_facet", ExtrudeFacet, true},
                                            {"engine_facet", EngineFacet, false},
                                            {"boolean_cut", BooleanCut, true},
                                            {"engine_cut", EngineCut, false},
                                            {"curved_show_data", CurvedShowData, true}};
    return w;
}

double ProcessCpuMs() {
    timespec ts{};
    // This clock adds up the CPU time of all threads in the process, so eight busy threads advance
    // it about eight times as fast as the wall clock.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return 1e3 * static_cast<double>(ts.tv_sec) + 1e-6 * static_cast<double>(ts.tv_nsec);
}

// CPU time of the whole process per task, by workload and worker count: when it stays flat while
// the wall time stops falling, the workers wait (for a lock, or for a core) rather than work.
std::map<std::string, double>& CpuPerTask() {
    static std::map<std::string, double> m;
    return m;
}

void Run(benchmark::State& state, const Workload* w) {
    const int workers = static_cast<int>(state.range(0));
    const double cpu0 = ProcessCpuMs();
    for (auto _ : state) {
        if (w->pool) {
            OnPool(workers, w->job);
        } else {
            OnThreads(workers, w->job);
        }
    }
    // For example, 640 ms of CPU time in one iteration of 64 jobs gives 10 ms per task, however
    // many workers shared it.
    const double cpu = (ProcessCpuMs() - cpu0) / (kJobs * static_cast<double>(state.iterations()));
    // The key, such as boolean_cut/workers:4, has the form the reporter builds for its times, so
    // one string finds both. Each repetition overwrites the entry: the table shows the CPU time of
    // the last one beside the median wall time.
    CpuPerTask()[std::string(w->name) + "/workers:" + std::to_string(workers)] = cpu;
    state.counters["cpu_ms_per_task"] = cpu;
    // The library multiplies by the iterations and divides by the elapsed time, which is wall time
    // here: 64 tasks in 0.5 s read as 128 per second.
    state.counters["tasks_per_s"] =
        benchmark::Counter(kJobs, benchmark::Counter::kIsIterationInvariantRate);
}

class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    // Within this class Run means the library's result record, not the benchmark function above.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (kavo_bench::IsMedian(r)) {
                // Name and argument alone form the key; the suffixes the library adds for
                // iterations, repeats and real time are left out.
                m_ms[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintSummary() {
        std::printf("\n%d independent tasks; time in ms and speed-up over one worker\n", kJobs);
        std::printf("%-18s %10s %10s %10s %10s\n", "", "1", "2", "4", "8");
        for (const Workload& w : Workloads()) {
            // Looking up a missing key inserts 0, so a workload whose one-worker run was filtered
            // out on the command line is skipped, having no base for the speed-up.
            const double one = m_ms[std::string(w.name) + "/workers:1"];
            if (one <= 0) {
                continue;
            }
            std::printf("%-18s", w.name);
            for (const char* n : {"1", "2", "4", "8"}) {
                std::printf(" %10.1f", m_ms[std::string(w.name) + "/workers:" + n]);
            }
            std::printf("\n%-18s", "  speed-up");
            for (const char* n : {"1", "2", "4", "8"}) {
                const double t = m_ms[std::string(w.name) + "/workers:" + n];
                // With 800 ms for one worker and 200 ms for four this prints 4.00x; a worker count
                // without a time prints 0.00x.
                std::printf(" %9.2fx", t > 0 ? one / t : 0.0);
            }
            std::printf("\n%-18s", "  cpu ms per task");
            for (const char* n : {"1", "2", "4", "8"}) {
                std::printf(" %10.2f", CpuPerTask()[std::string(w.name) + "/workers:" + n]);
            }
            std::printf("\n");
        }
    }

  private:
    std::map<std::string, double> m_ms;
};

}  // namespace

int main(int argc, char** argv) {
    // Called ahead of the benchmarks so that the work of a first call stays out of the timed
    // loops.
    GetIRLDirector();
    for (const Workload& w : Workloads()) {
        // One iteration is already a full batch of 64 jobs, and three repetitions supply the
        // median. Wall time is used because the main thread mostly waits while the workers
        // compute.
        benchmark::RegisterBenchmark(w.name, Run, &w)
            ->ArgName("workers")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->Arg(8)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3);
    }
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The medians are in the reporter once the runs have returned, so the summary has to follow
    // them.
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
