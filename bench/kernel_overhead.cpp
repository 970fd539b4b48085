// The kernel layer against the engine called directly, on the same shapes and with the same
// options: Booleans, mass properties, save and restore. Prints the overhead ratio of each pair
// (kernel time / engine time) after the runs.
#include <benchmark/benchmark.h>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopTools_ListOfShape.hxx>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "kernel/api_boolean.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_save_restore.h"
#include "kernel/api_topology.h"
#include "kernel/occt/shape_bridge.h"

namespace {

struct Shapes {
    BODY* blank = nullptr;  // 2-cube [-1,1]^3
    BODY* tool = nullptr;   // cylinder r 0.6 through it, z in [-2, 2]
    BODY* holed = nullptr;  // blank minus tool
    // Runs once, and the order matters: the modeller must be up before bodies are made, and both
    // operands must exist before the cut. The cylinder's axis is at (0.3, 0.2), so it reaches x =
    // 0.9 and y = 0.8 and the hole leaves the cube's side faces untouched.
    Shapes() {
        api_start_modeller(0);
        api_make_cuboid(2, 2, 2, blank);
        api_solid_cylinder_cone(SPAposition(0.3, 0.2, -2), SPAposition(0.3, 0.2, 2), 0.6, 0.6, 0.6,
                                nullptr, tool);
        // The tool comes first and the blank second. NDBOOL_KEEP_BOTH leaves the two operands
        // alive, since the Boolean benchmarks use them again in each iteration.
        api_boolean(tool, blank, SUBTRACTION, NDBOOL_KEEP_BOTH, holed);
    }
};

Shapes& shapes() {
    // Built on the first call and shared by all the benchmarks, which must therefore leave the
    // bodies unchanged.
    static Shapes s;
    return s;
}

// Returns a minus b, so the blank goes first here, the reverse of the argument order of
// api_boolean.
TopoDS_Shape occt_boolean(const TopoDS_Shape& a, const TopoDS_Shape& b) {
    BRepAlgoAPI_Cut op;
    TopTools_ListOfShape args;
    args.Append(a);
    TopTools_ListOfShape tools;
    tools.Append(b);
    op.SetArguments(args);
    op.SetTools(tools);
    // The operands are the shared bodies' own shapes. Non-destructive mode keeps the operation
    // from altering them, which would make later iterations start from different input.
    op.SetNonDestructive(Standard_True);
    op.SetFuzzyValue(static_cast<double>(SPAresabs));
    op.Build();
    // Merges neighbouring faces and edges that lie on the same geometry; the last flag leaves
    // B-spline pieces unjoined.
    ShapeUpgrade_UnifySameDomain unify(op.Shape(), Standard_True, Standard_True, Standard_False);
    unify.Build();
    return unify.Shape();
}

void Boolean_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        BODY* result = nullptr;
        api_boolean(s.tool, s.blank, SUBTRACTION, NDBOOL_KEEP_BOTH, result);
        benchmark::DoNotOptimize(result);
        // Deleted inside the timed loop, or results would pile up over thousands of iterations.
        // The engine's side pays for its clean-up as well, when r goes out of scope.
        api_del_entity(result);
    }
}
void Boolean_engine(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        TopoDS_Shape r = occt_boolean(shape_of(s.blank), shape_of(s.tool));
        benchmark::DoNotOptimize(r);
    }
}

void MassProperties_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        double v = 0;
        SPAposition c;
        double acc = 0;
        api_body_mass_pr(s.holed, 0, 1e-4, v, c, acc);
        benchmark::DoNotOptimize(v);
    }
}
void MassProperties_engine(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        GProp_GProps props;
        // The last argument restricts the integration to closed shells. As a check on the result,
        // the cube has volume 8 and the hole takes pi * 0.36 * 2, about 2.26, leaving about 5.74.
        BRepGProp::VolumeProperties(shape_of(s.holed), props, Standard_True);
        double v = props.Mass();
        benchmark::DoNotOptimize(v);
    }
}

// A file held in a string. Writes append at the end whatever the position, while marks and reads
// use m_pos alone, so a file just written can be read from its start without rewinding. The flag
// passed with each block is ignored and the bytes are stored as they come.
class MemoryFile : public BinaryFile {
  public:
    FilePosition set_mark() override { return static_cast<FilePosition>(m_pos); }
    void goto_mark(FilePosition m) override { m_pos = static_cast<std::size_t>(m); }
    std::size_t read(void* b, std::size_t n, logical) override {
        // At the end of the data the read is cut short and the smaller count returned, 0 when
        // nothing is left. The position must not exceed the data size, or the unsigned subtraction
        // wraps round to a huge count.
        const std::size_t k = std::min(n, m_data.size() - m_pos);
        std::memcpy(b, m_data.data() + m_pos, k);
        m_pos += k;
        return k;
    }
    void write(const void* d, std::size_t n, logical) override {
        m_data.append(static_cast<const char*>(d), n);
    }
    std::string m_data;
    std::size_t m_pos = 0;
};

void SaveRestore_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    ENTITY_LIST list;
    list.add(s.holed);
    for (auto _ : state) {
        // A fresh file per iteration: since writes append, a reused one would grow and the restore
        // would read on from the old position.
        MemoryFile f;
        api_save_entity_list_file(f, list);
        ENTITY_LIST got;
        api_restore_entity_list_file(f, got);
        benchmark::DoNotOptimize(got.count());
        // The restored bodies are new entities owned by this loop, so they are removed before the
        // next iteration; s.holed itself stays.
        api_del_entity_list(got);
    }
}
void SaveRestore_engine(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        std::ostringstream out(std::ios::out | std::ios::binary);
        // The two false flags leave out triangulations and normals, so only the exact shape is
        // written.
        BinTools::Write(shape_of(s.holed), out, Standard_False, Standard_False,
                        BinTools_FormatVersion_CURRENT);
        std::istringstream in(out.str(), std::ios::in | std::ios::binary);
        TopoDS_Shape r;
        BinTools::Read(r, in);
        benchmark::DoNotOptimize(r);
    }
}

void Save_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    ENTITY_LIST list;
    list.add(s.holed);
    for (auto _ : state) {
        MemoryFile f;
        api_save_entity_list_file(f, list);
        benchmark::DoNotOptimize(f.m_data.size());
    }
}
void Save_engine(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        std::ostringstream out(std::ios::out | std::ios::binary);
        BinTools::Write(shape_of(s.holed), out, Standard_False, Standard_False,
                        BinTools_FormatVersion_CURRENT);
        benchmark::DoNotOptimize(out.str().size());
    }
}
void Restore_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    ENTITY_LIST list;
    list.add(s.holed);
    MemoryFile saved;
    api_save_entity_list_file(saved, list);
    for (auto _ : state) {
        // The previous restore left the position behind the data it read, so without this rewind
        // the second iteration would not start at the beginning.
        saved.m_pos = 0;
        ENTITY_LIST got;
        api_restore_entity_list_file(saved, got);
        benchmark::DoNotOptimize(got.count());
        api_del_entity_list(got);
    }
}
void Restore_engine(benchmark::State& state) {
    Shapes& s = shapes();
    std::ostringstream out(std::ios::out | std::ios::binary);
    BinTools::Write(shape_of(s.holed), out, Standard_False, Standard_False,
                    BinTools_FormatVersion_CURRENT);
    const std::string saved = out.str();
    for (auto _ : state) {
        // The stream copies the saved string each time, so that copy is part of the engine's
        // restore time.
        std::istringstream in(saved, std::ios::in | std::ios::binary);
        TopoDS_Shape r;
        BinTools::Read(r, in);
        benchmark::DoNotOptimize(r);
    }
}

void PointInBody_kernel(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        point_containment pc = point_unknown;
        // The point lies in the material: it is inside the cube and about 1.49 from the cylinder's
        // axis, whose radius is 0.6.
        api_point_in_body(SPAposition(-0.8, -0.8, 0.1), s.holed, pc);
        benchmark::DoNotOptimize(pc);
    }
}
void PointInBody_engine(benchmark::State& state) {
    Shapes& s = shapes();
    for (auto _ : state) {
        // The classifier is given the solid inside the body's shape. The explorer's current item
        // is taken without a test, which relies on the holed cube containing at least one solid.
        TopExp_Explorer ex(shape_of(s.holed), TopAbs_SOLID);
        BRepClass3d_SolidClassifier c(ex.Current(), gp_Pnt(-0.8, -0.8, 0.1),
                                      static_cast<double>(SPAresabs));
        benchmark::DoNotOptimize(c.State());
    }
}

// Each pair must be named with the same stem and the endings _kernel and _engine, for that is how
// PrintRatios matches them. The microsecond unit also has to stay in step with the table's
// headings.
BENCHMARK(Boolean_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Boolean_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(MassProperties_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(MassProperties_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRestore_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveRestore_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(Restore_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(Restore_engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointInBody_kernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointInBody_engine)->Unit(benchmark::kMicrosecond);

// Keeps the mean time per iteration of every run for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // With repetitions the median is taken, otherwise the single run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            if (kavo_bench::IsMedian(r)) {
                m_times[name] = r.GetAdjustedRealTime();
                // Remembers that a median was stored for this name, so that a single repetition
                // reported afterwards cannot overwrite it.
                m_median.insert(name);
            } else if (r.run_type == Run::RT_Iteration && r.iterations > 0 &&
                       m_median.count(name) == 0) {
                m_times[name] = r.GetAdjustedRealTime();
            }
        }
        // The base class still prints the usual console table; leaving out this call would show
        // the ratios only.
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        std::printf("\n%-16s %14s %14s %10s\n", "operation", "kernel (us)", "engine (us)",
                    "overhead");
        for (const auto& [name, t] : m_times) {
            const std::string suffix = "_kernel";
            // The length is tested first because the subtraction below would wrap for a name
            // shorter than the suffix. "Boolean_kernel" has 14 characters and the suffix 7, so the
            // stem is "Boolean" and the partner "Boolean_engine".
            if (name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string op = name.substr(0, name.size() - suffix.size());
            const auto e = m_times.find(op + "_engine");
            // A kernel run without a usable engine time, as when a filter left the partner out,
            // gets no line in the table.
            if (e == m_times.end() || e->second <= 0.0) {
                continue;
            }
            std::printf("%-16s %14.2f %14.2f %9.3fx\n", op.c_str(), t, e->second, t / e->second);
        }
    }

  private:
    std::map<std::string, double> m_times;
    std::set<std::string> m_median;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Makes the shared bodies up front, so that no benchmark function is the one that has to build
    // them.
    shapes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
