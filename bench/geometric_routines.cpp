// The toolbox's polygon triangulation and polyline offset at growing sizes, each beside the
// engine doing the same work directly (polygon face meshed; planar wire offset). Prints, per
// size, our time, the engine's and the ratio, and the growth order Google Benchmark fits.
#include <benchmark/benchmark.h>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KAVOPolyline.h"
#include "bench_support.h"
#include "kernel/modeller.h"
#include "kernel/occt/shape_bridge.h"
#include "realbody/CRLAcisTool.h"

namespace {

using KAVO::GeometryBodyResource::CRLAcisTool;
using KAVO::GeometryPrimitiveResource::CKAVOPolyline;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

constexpr double kPi = 3.14159265358979323846;

// A star of n points (n even), alternately at radius 1000 and 900: simple and concave.
std::vector<CKAVOPosition> Star(int n) {
    std::vector<CKAVOPosition> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        // With n odd, the last and first points would both lie at radius 1000 and the alternation
        // would break at the seam. The inner points are reflex corners: for n = 1250 the chord
        // between two outer neighbours passes the centre at 1000 * cos(2 * pi / 1250), about
        // 999.99, well outside 900.
        const double r = i % 2 == 0 ? 1000.0 : 900.0;
        pts.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
    }
    return pts;
}

// An open wavy line of n spans of chord 2 along x, arcs bulging alternately up and down.
CKAVOPolyline Wave(int n) {
    CKAVOPolyline p;
    for (int i = 0; i <= n; ++i) {
        // The bulge belongs to the span that starts at its point, so n spans need n + 1 points and
        // the last one carries 0, having no span after it.
        p.AddPoint(CKAVOPosition(2.0 * i, 0.0, 0.0), i == n ? 0.0 : (i % 2 == 0 ? 0.3 : -0.3));
    }
    return p;
}

void Triangulate_ours(benchmark::State& state) {
    api_start_modeller(0);
    const std::vector<CKAVOPosition> pts = Star(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Declared inside the loop so that no iteration inherits results or capacity from the one
        // before; their allocation is part of the measured time.
        std::vector<CKAVOPosition> nodes;
        std::vector<std::vector<std::pair<int, bool>>> faces;
        const bool ok = CRLAcisTool::TriangulatePolygon(pts, &nodes, &faces);
        benchmark::DoNotOptimize(ok);
        if (!ok) {
            state.SkipWithError("triangulation failed");
        }
    }
    // Hands the point count to the fit that Complexity() requests at registration; without it the
    // fit has no N to work with.
    state.SetComplexityN(state.range(0));
}

void Triangulate_engine(benchmark::State& state) {
    const std::vector<CKAVOPosition> pts = Star(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BRepBuilderAPI_MakePolygon poly;
        for (const CKAVOPosition& p : pts) {
            poly.Add(gp_Pnt(p.GetX(), p.GetY(), p.GetZ()));
        }
        poly.Close();
        // The mesh is stored on the face itself, so wire and face are built anew in the loop. A
        // second pass over one face could find the triangulation already there and measure almost
        // nothing.
        const TopoDS_Face f = BRepBuilderAPI_MakeFace(poly.Wire(), Standard_True).Face();
        // Linear tolerance 2.0, absolute, and angular tolerance 0.26 rad. Straight edges on a flat
        // face deviate from their mesh by nothing, so the tolerances do not refine it and the
        // polygon's own points decide the work.
        BRepMesh_IncrementalMesh mesh(f, 2.0, Standard_False, 0.26);
        benchmark::DoNotOptimize(mesh.IsDone());
    }
    state.SetComplexityN(state.range(0));
}

void Offset_ours(benchmark::State& state) {
    api_start_modeller(0);
    const CKAVOPolyline wave = Wave(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CKAVOPolyline out;
        // The arcs have chord 2 and sagitta 0.3, hence radius (1 + 0.09) / 0.6, about 1.82. An
        // offset of 0.2 stays well below that, so no arc shrinks away on its inner side.
        const bool ok = CRLAcisTool::GetOffsetPolyline(0.2, out, wave);
        benchmark::DoNotOptimize(ok);
        if (!ok) {
            state.SkipWithError("offset failed");
        }
    }
    state.SetComplexityN(state.range(0));
}

void Offset_engine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BRepBuilderAPI_MakeWire mk;
    for (int i = 0; i < n; ++i) {
        // Chord 2, bulge 0.3: sagitta 0.3.
        const double s = i % 2 == 0 ? 0.3 : -0.3;
        // An arc through three points: span 0 runs from (0, 0) through (1, -0.3) to (2, 0), span 1
        // on through (3, 0.3) to (4, 0). A positive bulge thus lies below the line, as in Wave.
        // Edges go in from left to right because each must meet the wire built so far.
        mk.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(2.0 * i, 0, 0),
                                                          gp_Pnt(2.0 * i + 1, -s, 0),
                                                          gp_Pnt(2.0 * i + 2, 0, 0))
                                           .Value())
                   .Edge());
    }
    const TopoDS_Wire w = mk.Wire();
    for (auto _ : state) {
        // The last argument asks for an open result, to suit an open wire. The wire itself is made
        // before the loop, as the wave is in Offset_ours, so both time the offset alone.
        BRepOffsetAPI_MakeOffset mo(w, GeomAbs_Intersection, Standard_True);
        mo.Perform(0.2);
        benchmark::DoNotOptimize(mo.IsDone());
    }
    state.SetComplexityN(state.range(0));
}

// Range() takes its two ends and the powers of the multiplier between them, so the sizes are 1250,
// 2048, 4096, 8192 and 10000, not doublings of 1250. They are all even, as Star needs.
BENCHMARK(Triangulate_ours)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(Triangulate_engine)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// By the same rule the sizes here are 125, 128, 256, 512 and 1000. Both offset benchmarks must
// keep the same range for their times to pair up.
BENCHMARK(Offset_ours)
    ->RangeMultiplier(2)
    ->Range(125, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(Offset_engine)
    ->RangeMultiplier(2)
    ->Range(125, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kavo_bench::SizedRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names are the parts before the underscore in the benchmark functions above, and "engine"
    // is the part after it in the reference runs; renaming a function means changing them here
    // too.
    reporter.PrintRatios({"Triangulate", "Offset"}, "engine", 2, false);
    benchmark::Shutdown();
    return 0;
}
