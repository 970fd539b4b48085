// Point containment: the kernel's bounded classifier beside the engine's solid classifier, on the
// same valid bodies and points, each built afresh per point (as a containment call does) and
// loaded once for many points. Prints the time per point of both and their ratio.
#include <benchmark/benchmark.h>
#include <BRepClass3d_SolidClassifier.hxx>
#include <TopExp_Explorer.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "kernel/api_boolean.h"
#include "kernel/api_construct.h"
#include "kernel/api_primitives.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/occt/point_classifier.h"
#include "kernel/occt/shape_bridge.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A box with a hole, a hollow sphere, a torus and a prism over a 48-gon (50 faces), each with a
// grid of points over its box (on axes and centres included).
struct Bodies {
    // Both maps use the same names as keys, so a name taken from solids also finds its grid in
    // points.
    std::map<std::string, TopoDS_Shape> solids;
    std::map<std::string, std::vector<gp_Pnt>> points;

    // The modeller is started before the first api_ call that makes a body. This constructor runs
    // once, through bodies(), so the modelling is never part of a timed loop.
    Bodies() {
        api_start_modeller(0);
        BODY* holed = nullptr;
        api_make_cuboid(4, 4, 4, holed);
        BODY* hole = nullptr;
        // The cylinder runs from z = -3 to 3, longer than the box is tall, so its end caps stay
        // clear of the box faces and the hole goes right through.
        api_solid_cylinder_cone(SPAposition(0, 0, -3), SPAposition(0, 0, 3), 1, 1, 1, nullptr,
                                hole);
        BODY* r = nullptr;
        // The tool goes first and the body being cut second. The cut body carries the result,
        // which is why holed, and not r, is passed to add; the hollow sphere below is made the
        // same way.
        api_boolean(hole, holed, SUBTRACTION, NDBOOL_KEEP_NEITHER, r);
        add("holed_box", holed, 2.2);
        BODY* hollow = nullptr;
        api_solid_sphere(SPAposition(0, 0, 0), 3, hollow);
        BODY* inner = nullptr;
        api_solid_sphere(SPAposition(0, 0, 0), 1, inner);
        api_boolean(inner, hollow, SUBTRACTION, NDBOOL_KEEP_NEITHER, r);
        add("hollow_sphere", hollow, 3.2);
        BODY* torus = nullptr;
        api_solid_torus(SPAposition(0, 0, 0), 3, 1, torus);
        add("torus", torus, 4.2);
        std::vector<SPAposition> corners;
        // The loop runs to 48 inclusive, and i % 48 makes the last corner an exact copy of the
        // first, so the wire closes. Computing the angle for 48 directly would give 2 pi, whose
        // sine is not exactly zero in floating point.
        for (int i = 0; i <= 48; ++i) {
            const double a = 2 * kPi * (i % 48) / 48;
            // Alternating radii make a star with 24 tips, so the prism is not convex and a line
            // can cross its sides many times.
            const double rad = i % 2 == 0 ? 2.0 : 1.3;
            corners.emplace_back(rad * std::cos(a), rad * std::sin(a), -0.5);
        }
        BODY* prism = nullptr;
        api_make_wire(nullptr, static_cast<int>(corners.size()), corners.data(), prism);
        ENTITY_LIST faces;
        // The closed wire has to be covered with a face before the sweep, so that the sweep yields
        // a solid with two caps and 48 sides.
        api_cover_wires(prism, null_surface(), faces);
        api_sweep_with_options(prism, SPAvector(0, 0, 1), nullptr);
        add("prism_50_faces", prism, 2.2);
    }

    // half is half the width of the point grid. Callers pass the body's largest reach plus 0.2,
    // such as 3 + 1 + 0.2 for the torus, so the outermost points fall outside the body.
    void add(const std::string& name, BODY* b, double half) {
        // The body must hold a solid: the explorer stands on the first one it finds, and that one
        // is stored.
        TopExp_Explorer ex(shape_of(b), TopAbs_SOLID);
        solids[name] = ex.Current();
        std::vector<gp_Pnt>& pts = points[name];
        // Four steps give five values per axis and 125 points. With half = 2.2 the x values are
        // -2.2, -1.1, 0, 1.1 and 2.2.
        const int n = 4;
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                for (int k = 0; k <= n; ++k) {
                    // Only z is shifted. The points with i = j = 2 stay on the z axis, while the
                    // middle layer lies at z = 0.013 instead of in the plane of symmetry.
                    pts.emplace_back(-half + 2 * half * i / n, -half + 2 * half * j / n,
                                     -half + 2 * half * k / n + 0.013);
                }
            }
        }
    }
};

Bodies& bodies() {
    // Built on the first call and shared by the checks and all benchmarks, so both classifiers see
    // the same shapes and points.
    static Bodies b;
    return b;
}

double tol() {
    return static_cast<double>(SPAresabs);
}

void Fresh_ours(benchmark::State& state, const std::string& name) {
    const TopoDS_Shape& s = bodies().solids[name];
    const std::vector<gp_Pnt>& pts = bodies().points[name];
    for (auto _ : state) {
        for (const gp_Pnt& p : pts) {
            // The classifier is constructed inside the timed loop, so its set-up cost counts for
            // each point.
            benchmark::DoNotOptimize(point_classifier(s, tol()).state(p));
        }
    }
    // Lets RatioReporter turn the time of one pass over the grid into a time per point.
    state.counters["points"] = static_cast<double>(pts.size());
}
void Fresh_engine(benchmark::State& state, const std::string& name) {
    const TopoDS_Shape& s = bodies().solids[name];
    const std::vector<gp_Pnt>& pts = bodies().points[name];
    for (auto _ : state) {
        for (const gp_Pnt& p : pts) {
            // This constructor also classifies the point; State only reads the answer.
            BRepClass3d_SolidClassifier c(s, p, tol());
            benchmark::DoNotOptimize(c.State());
        }
    }
    state.counters["points"] = static_cast<double>(pts.size());
}
void Loaded_ours(benchmark::State& state, const std::string& name) {
    const TopoDS_Shape& s = bodies().solids[name];
    const std::vector<gp_Pnt>& pts = bodies().points[name];
    // Constructed before the timed loop, so only the queries are measured.
    point_classifier c(s, tol());
    for (auto _ : state) {
        for (const gp_Pnt& p : pts) {
            benchmark::DoNotOptimize(c.state(p));
        }
    }
    state.counters["points"] = static_cast<double>(pts.size());
}
void Loaded_engine(benchmark::State& state, const std::string& name) {
    const TopoDS_Shape& s = bodies().solids[name];
    const std::vector<gp_Pnt>& pts = bodies().points[name];
    BRepClass3d_SolidClassifier c;
    // Load must come before Perform, and stays outside the timing to match Loaded_ours.
    c.Load(s);
    for (auto _ : state) {
        for (const gp_Pnt& p : pts) {
            c.Perform(p, tol());
            benchmark::DoNotOptimize(c.State());
        }
    }
    state.counters["points"] = static_cast<double>(pts.size());
}

// Keeps the time per point of every run for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Aggregate rows such as means are skipped. If a benchmark reports several runs, the
            // last one replaces the earlier ones.
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const auto n = r.counters.find("points");
                const double per = n == r.counters.end() ? 1.0 : double(n->second);
                // The time is in microseconds because each benchmark is registered with that unit:
                // 250 us for a pass over 125 points is stored as 2.
                m_us[r.run_name.function_name] = r.GetAdjustedRealTime() / per;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        std::printf("\n%-30s %14s %14s %8s\n", "body / mode", "ours (us/pt)", "engine (us/pt)",
                    "ratio");
        for (const auto& [name, t] : m_us) {
            // Rows are driven by the "_ours/" names, and 6 is the length of that marker.
            // "Fresh_ours/torus" splits into mode "Fresh" and body "torus", and its partner is
            // "Fresh_engine/torus".
            const std::size_t at = name.find("_ours/");
            if (at == std::string::npos) {
                continue;
            }
            const std::string mode = name.substr(0, at);
            const std::string body = name.substr(at + 6);
            const auto e = m_us.find(mode + "_engine/" + body);
            // A partner that did not run, for example because of a filter, or that has no usable
            // time gives no row and no division by zero.
            if (e == m_us.end() || e->second <= 0.0) {
                continue;
            }
            std::printf("%-30s %14.2f %14.2f %7.2fx\n", (body + " / " + mode).c_str(), t, e->second,
                        t / e->second);
        }
    }

  private:
    using Run = benchmark::BenchmarkReporter::Run;
    std::map<std::string, double> m_us;
};

}  // namespace

int main(int argc, char** argv) {
    kavo_bench::InitializeInterleaved(argc, argv);
    for (const auto& [name, solid] : bodies().solids) {
        (void)solid;
        // The names must keep the form mode, "_ours/" or "_engine/", then body, since PrintRatios
        // pairs the results by that text.
        benchmark::RegisterBenchmark(("Fresh_ours/" + name).c_str(), Fresh_ours, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Fresh_engine/" + name).c_str(), Fresh_engine, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Loaded_ours/" + name).c_str(), Loaded_ours, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Loaded_engine/" + name).c_str(), Loaded_engine, name)
            ->Unit(benchmark::kMicrosecond);
    }
    // Both must give the same answers for the times to compare.
    for (const auto& [name, solid] : bodies().solids) {
        int same = 0;
        const std::vector<gp_Pnt>& pts = bodies().points[name];
        for (const gp_Pnt& p : pts) {
            // Runs before any timing, with the same tolerance on both sides. A disagreement lowers
            // the printed count but does not stop the benchmarks.
            BRepClass3d_SolidClassifier c(solid, p, tol());
            same += point_classifier(solid, tol()).state(p) == c.State() ? 1 : 0;
        }
        std::printf("%s: %d of %zu points classified alike\n", name.c_str(), same, pts.size());
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which fills the table through ReportRuns.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
