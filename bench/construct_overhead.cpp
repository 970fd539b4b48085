// Construction through the kernel layer against the engine called directly: 1,000 wall-like
// outlines (some with a rounded end) made into wires, extruded into solids and faceted, the
// facets read back with normals and surface parameters; and a plate with 1,000 round holes made
// from its loops (covered into one face, then extruded). Prints the overhead ratios afterwards.
#include <benchmark/benchmark.h>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_query.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"

namespace {

constexpr int kWalls = 1000;
constexpr double kHeight = 2.8;
constexpr double kPi = 3.14159265358979323846;

// A closed outline of four segments: the fifth point repeats the first. bulges[i] bends the
// segment from pts[i] to pts[i + 1], 0 for straight and 1 for a half circle, so bulges[4] has no
// segment and stays 0.
struct Wall {
    SPAposition pts[5];
    double bulges[5];
};

// Walls of varying length and thickness along the x axis, every third with a rounded end.
const std::vector<Wall>& walls() {
    static const std::vector<Wall> all = [] {
        std::vector<Wall> w(kWalls);
        for (int i = 0; i < kWalls; ++i) {
            // The spacing of 0.5 is more than the greatest thickness, 0.3, so the walls never
            // touch. Wall 3, for example, is 2 + 3 * 0.37 = 3.11 long and 0.2 + 3 * 0.025 = 0.275
            // thick, starts at y = 1.5 and has a rounded end.
            const double len = 2.0 + (i % 17) * 0.37;
            const double t = 0.2 + (i % 5) * 0.025;
            const double y0 = i * 0.5;
            w[static_cast<std::size_t>(i)] =
                Wall{{SPAposition(0, y0, 0), SPAposition(len, y0, 0), SPAposition(len, y0 + t, 0),
                      SPAposition(0, y0 + t, 0), SPAposition(0, y0, 0)},
                     {0, i % 3 == 0 ? 1.0 : 0.0, 0, 0, 0}};
        }
        return w;
    }();
    return all;
}

// What both paths read back of every facet node.
struct Totals {
    long nodes = 0;
    long triangles = 0;
    // Summed from the normals and parameters so that reading them cannot be optimised away; the
    // two paths' sums are not compared.
    double check = 0;
};

// The kernel path: wire, solid, facets and read-back for the whole list of walls in one iteration,
// with deleting the bodies timed too. The modeller is started before the loop and stopped after
// it, so neither is timed.
void Construct_kernel(benchmark::State& state) {
    api_start_modeller(0);
    const SPAunit_vector up(0, 0, 1);
    for (auto _ : state) {
        Totals totals;
        for (const Wall& w : walls()) {
            BODY* body = nullptr;
            api_make_kwire(nullptr, up, 5, w.pts, w.bulges, body);
            sweep_options opts;
            // The swept profile is a bare wire, so a solid has to be asked for; Plate_kernel
            // sweeps a covered face and keeps the default options.
            opts.set_solid(TRUE);
            api_sweep_with_options(body, SPAvector(0, 0, kHeight), &opts);
            facet_options_precise fo;
            // In degrees; Construct_engine sets the same 6 degrees in radians, and the two must
            // change together or the paths no longer do comparable work.
            fo.set_normal_tolerance(6.0);
            api_facet_entity(body, &fo);
            ENTITY_LIST faces;
            api_get_faces(body, faces);
            for (int f = 0; f < faces.count(); ++f) {
                INDEXED_MESH* mesh = nullptr;
                af_query(faces[f], IDX_MESH_APP, IDX_MESH_ID, mesh);
                if (!mesh) {
                    continue;
                }
                totals.nodes += mesh->get_num_vertex();
                totals.triangles += mesh->get_num_polygon();
                for (int n = 0; n < mesh->get_num_vertex(); ++n) {
                    totals.check += mesh->get_normal(n).z() + mesh->get_uv(n).u;
                }
            }
            api_del_entity(body);
        }
        benchmark::DoNotOptimize(totals);
        state.counters["triangles"] = static_cast<double>(totals.triangles);
    }
    api_stop_modeller();
}

// Makes the outline as four edges in point order. MakeWire joins an edge to the wire where their
// ends coincide, so each edge has to touch the wire built so far.
TopoDS_Wire engine_wire(const Wall& w) {
    BRepBuilderAPI_MakeWire mk;
    for (int i = 0; i < 4; ++i) {
        const gp_Pnt p(w.pts[i].x(), w.pts[i].y(), w.pts[i].z());
        const gp_Pnt q(w.pts[i + 1].x(), w.pts[i + 1].y(), w.pts[i + 1].z());
        if (w.bulges[i] == 0.0) {
            mk.Add(BRepBuilderAPI_MakeEdge(p, q).Edge());
            continue;
        }
        const gp_Vec chord(p, q);
        // A positive bulge goes to the right of the direction of travel, outwards on a
        // counter-clockwise outline. The end of wall 0 runs from (2, 0) to (2, 0.2): right is +x
        // and the offset is 1 * 0.2 / 2 = 0.1, so the arc passes through (2.1, 0.1), a half
        // circle.
        const gp_Vec right = chord.Crossed(gp_Vec(0, 0, 1)).Normalized();
        const gp_Pnt mid = gp_Pnt((p.XYZ() + q.XYZ()) / 2)
                               .Translated(right * (w.bulges[i] * chord.Magnitude() / 2));
        mk.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p, mid, q).Value()).Edge());
    }
    return mk.Wire();
}

// The engine path repeats the kernel path's steps with direct calls: face, prism, mesh, read-back.
// Its shapes are released by their handles, so there is nothing to delete and no modeller to
// start.
void Construct_engine(benchmark::State& state) {
    for (auto _ : state) {
        Totals totals;
        for (const Wall& w : walls()) {
            const TopoDS_Face face = BRepBuilderAPI_MakeFace(engine_wire(w), Standard_True).Face();
            const TopoDS_Shape solid =
                BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, kHeight), Standard_False, Standard_True)
                    .Shape();
            Bnd_Box box;
            BRepBndLib::Add(solid, box, Standard_False);
            IMeshTools_Parameters params;
            params.Angle = 6.0 * kPi / 180;
            // A thousandth of the box's diagonal: wall 1, about 2.37 by 0.225 by 2.8, has a
            // diagonal near 3.68 and so a deflection near 0.0037.
            params.Deflection = std::sqrt(box.SquareExtent()) * 1e-3;
            params.InParallel = Standard_False;
            BRepMesh_IncrementalMesh mesher(solid, params);
            for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) {
                const TopoDS_Face& f = TopoDS::Face(ex.Current());
                TopLoc_Location loc;
                const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(f, loc);
                if (tri.IsNull()) {
                    continue;
                }
                BRepAdaptor_Surface surf(f);
                BRepLProp_SLProps props(surf, 1, Precision::Confusion());
                totals.nodes += tri->NbNodes();
                totals.triangles += tri->NbTriangles();
                for (int n = 1; n <= tri->NbNodes(); ++n) {
                    const gp_Pnt2d uv = tri->UVNode(n);
                    props.SetParameters(uv.X(), uv.Y());
                    const gp_Dir d = props.Normal();
                    totals.check += d.Z() + uv.X();
                }
            }
        }
        benchmark::DoNotOptimize(totals);
        state.counters["triangles"] = static_cast<double>(totals.triangles);
    }
}

// The plate: 125 by 50 with 50 x 20 holes of radius 0.4 on a grid of 2.5, 0.3 thick.
constexpr int kHolesX = 50;
constexpr int kHolesY = 20;
constexpr double kHoleRadius = 0.4;
constexpr double kPitch = 2.5;
constexpr double kPlateThickness = 0.3;

// Centres hole (i, j) in its cell: (0, 0) gives (1.25, 1.25). Both plate benchmarks use it, so
// their holes lie alike.
SPAposition hole_centre(int i, int j) {
    return SPAposition(kPitch * (i + 0.5), kPitch * (j + 0.5), 0.0);
}

void Plate_kernel(benchmark::State& state) {
    api_start_modeller(0);
    const SPAunit_vector up(0, 0, 1);
    const double w = kPitch * kHolesX;
    const double h = kPitch * kHolesY;
    const SPAposition corners[5] = {SPAposition(0, 0, 0), SPAposition(w, 0, 0),
                                    SPAposition(w, h, 0), SPAposition(0, h, 0),
                                    SPAposition(0, 0, 0)};
    // One bulge per point of a hole: two half circles, from the right-hand point to the left and
    // back, and a 0 for the closing point, which starts no segment.
    const double halves[3] = {1.0, 1.0, 0.0};
    double volume = 0;
    for (auto _ : state) {
        ENTITY_LIST loops;
        BODY* outer = nullptr;
        api_make_kwire(nullptr, up, 5, corners, nullptr, outer);
        loops.add(outer);
        for (int i = 0; i < kHolesX; ++i) {
            for (int j = 0; j < kHolesY; ++j) {
                const SPAposition c = hole_centre(i, j);
                const SPAposition circle[3] = {c + SPAvector(kHoleRadius, 0, 0),
                                               c - SPAvector(kHoleRadius, 0, 0),
                                               c + SPAvector(kHoleRadius, 0, 0)};
                BODY* hole = nullptr;
                api_make_kwire(nullptr, up, 3, circle, halves, hole);
                loops.add(hole);
            }
        }
        BODY* plate = nullptr;
        api_cover_wire_loops(loops, plate);
        sweep_options opts;
        api_sweep_with_options(plate, SPAvector(0, 0, kPlateThickness), &opts);
        benchmark::DoNotOptimize(plate);
        // From here to ResumeTiming is checking and clean-up. The wires are bodies of their own
        // beside the plate, so both are deleted before the next iteration makes new ones.
        state.PauseTiming();
        SPAposition centre;
        double accuracy = 0;
        api_body_mass_pr(plate, 0, 1e-6, volume, centre, accuracy);
        api_del_entity(plate);
        api_del_entity_list(loops);
        state.ResumeTiming();
    }
    // Both plates can be checked against 125 * 50 * 0.3 - 1000 * pi * 0.4 * 0.4 * 0.3, about 1875
    // - 150.8 = 1724.2.
    state.counters["volume"] = volume;
    api_stop_modeller();
}

// Goes counter-clockwise seen from above, a to b over the top and b to a underneath, as two edges
// like the kernel's circle; the caller reverses it for a hole.
TopoDS_Wire engine_circle(const gp_Pnt& c) {
    const gp_Pnt a = c.Translated(gp_Vec(kHoleRadius, 0, 0));
    const gp_Pnt b = c.Translated(gp_Vec(-kHoleRadius, 0, 0));
    BRepBuilderAPI_MakeWire mk;
    mk.Add(BRepBuilderAPI_MakeEdge(
               GC_MakeArcOfCircle(a, c.Translated(gp_Vec(0, kHoleRadius, 0)), b).Value())
               .Edge());
    mk.Add(BRepBuilderAPI_MakeEdge(
               GC_MakeArcOfCircle(b, c.Translated(gp_Vec(0, -kHoleRadius, 0)), a).Value())
               .Edge());
    return mk.Wire();
}

void Plate_engine(benchmark::State& state) {
    const double w = kPitch * kHolesX;
    const double h = kPitch * kHolesY;
    double volume = 0;
    for (auto _ : state) {
        BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, 0), gp_Pnt(w, 0, 0), gp_Pnt(w, h, 0),
                                           gp_Pnt(0, h, 0), Standard_True);
        BRepBuilderAPI_MakeFace mk(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), outline.Wire(),
                                   Standard_True);
        for (int i = 0; i < kHolesX; ++i) {
            for (int j = 0; j < kHolesY; ++j) {
                const SPAposition c = hole_centre(i, j);
                // Holes run clockwise seen from the face's normal.
                mk.Add(TopoDS::Wire(engine_circle(gp_Pnt(c.x(), c.y(), c.z())).Reversed()));
            }
        }
        const TopoDS_Shape solid = BRepPrimAPI_MakePrism(mk.Face(), gp_Vec(0, 0, kPlateThickness),
                                                         Standard_False, Standard_True)
                                       .Shape();
        benchmark::DoNotOptimize(solid);
        state.PauseTiming();
        GProp_GProps props;
        BRepGProp::VolumeProperties(solid, props);
        volume = props.Mass();
        state.ResumeTiming();
    }
    state.counters["volume"] = volume;
}

// PrintRatio looks up the suffixes _kernel and _engine, so renaming one drops its ratio line.
// Without repetitions the library reports no median for the reporter to keep.
BENCHMARK(Construct_kernel)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(Construct_engine)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(Plate_kernel)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(Plate_engine)->Unit(benchmark::kMillisecond)->Repetitions(9);

// Keeps the median time of each run for the ratio lines.
class RatioReporter : public kavo_bench::MedianReporter {
  public:
    // name is the part before the suffix. Prints nothing if a filter left out either run. A kernel
    // median of 120 ms and an engine median of 100 ms give 1.200x.
    void PrintRatio(const char* what, const std::string& name) const {
        const std::optional<double> kernel = Median(name + "_kernel");
        const std::optional<double> engine = Median(name + "_engine");
        if (kernel && engine && *engine > 0) {
            std::printf("%s: kernel %.1f ms, engine %.1f ms, overhead %.3fx\n", what, *kernel,
                        *engine, *kernel / *engine);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    kavo_bench::InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("1000 walls", "Construct");
    reporter.PrintRatio("plate with 1000 holes", "Plate");
    benchmark::Shutdown();
    return 0;
}
