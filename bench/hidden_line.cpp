// The hidden-line view of a generated building shell (storeys of a slab and a grid of walls, all
// boxes of six faces) seen from a corner above: the library's view, in batches and a final pass
// over the faces that show, beside one pass of the engine's polygonal hidden-line algorithm over
// every face. One storey holds 5,046 faces, ten 50,460. Prints the processor times (both run on
// one thread; wall times suffer on a shared machine), the ratio to the engine's pass and the
// growth from one to ten storeys.
#include <benchmark/benchmark.h>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <HLRAlgo_EdgeStatus.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "KAVOLineSegment.h"
#include "KAVOShell.h"
#include "kernel/modeller.h"
#include "realbody/CRLHiddenLine.h"

namespace {

using KAVO::GeometryBodyResource::CRLHiddenLine;
using KAVO::GeometryModelResource::CKAVOShell;
using KAVO::GeometryPrimitiveResource::CKAVOLineSegment;
using KAVO::GeometryPrimitiveResource::CKAVOPosition;

// The face count follows from this: 21 wall lines of 20 pieces in two directions give 840 walls,
// and with the slab 841 boxes of six faces, which makes 5,046 per storey.
constexpr int kRooms = 20;       // rooms along x and along y on every storey
constexpr double kRoom = 4.0;    // room size
constexpr double kWall = 0.2;    // wall thickness
constexpr double kStorey = 3.0;  // storey height
constexpr double kSlab = 0.3;    // slab thickness

// Expects x0 < x1, y0 < y1 and z0 < z1. The corners of each face are ordered so that its normal
// points out of the box; swapping a pair of bounds would turn normals inwards.
void AddBox(CKAVOShell& shell, double x0, double y0, double z0, double x1, double y1, double z1) {
    using P = CKAVOPosition;
    const std::vector<std::vector<P>> faces = {
        {P(x0, y0, z0), P(x0, y1, z0), P(x1, y1, z0), P(x1, y0, z0)},
        {P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1)},
        {P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1)},
        {P(x0, y1, z0), P(x0, y1, z1), P(x1, y1, z1), P(x1, y1, z0)},
        {P(x0, y0, z0), P(x0, y0, z1), P(x0, y1, z1), P(x0, y1, z0)},
        {P(x1, y0, z0), P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1)},
    };
    for (const auto& f : faces) {
        // Four corners per face give five integers in the shell's face stream, the count and four
        // indices. The strides of 5 and the divisions by 5 further down rest on this.
        shell.AddFacePts(f, false);
    }
}

// Builds each size once and keeps it, so both benchmarks and the summary share one shell. The
// references handed out stay good because a std::map does not move its elements when others are
// added.
const CKAVOShell& Building(int storeys) {
    static std::map<int, CKAVOShell> made;
    auto found = made.find(storeys);
    if (found != made.end()) {
        return found->second;
    }
    CKAVOShell shell;
    const double size = kRooms * kRoom;
    for (int s = 0; s < storeys; ++s) {
        const double z = s * kStorey;
        AddBox(shell, 0, 0, z, size + kWall, size + kWall, z + kSlab);
        // One line more than there are rooms, since the last room needs a wall on its far side
        // too.
        for (int line = 0; line <= kRooms; ++line) {
            const double at = line * kRoom;
            for (int k = 0; k < kRooms; ++k) {
                // Pieces start after the crossing wall and end before the next: for k = 0 from 0.2
                // to 4.0, for k = 1 from 4.2 to 8.0. The 0.2 square at a crossing stays empty, so
                // walls of the two directions never overlap.
                const double from = k * kRoom + kWall;
                const double to = (k + 1) * kRoom;
                AddBox(shell, from, at, z + kSlab, to, at + kWall, z + kStorey);
                AddBox(shell, at, from, z + kSlab, at + kWall, to, z + kStorey);
            }
        }
    }
    return made.emplace(storeys, std::move(shell)).first->second;
}

const CKAVOPosition kEye(-60, -90, 120);
const CKAVOPosition kTarget(40, 40, 10);

void HiddenLine_view(benchmark::State& state) {
    // Fetched before the loop, so generating the building is not timed.
    const CKAVOShell& shell = Building(static_cast<int>(state.range(0)));
    api_start_modeller(0);
    CRLHiddenLine oper;
    std::size_t segments = 0;
    for (auto _ : state) {
        std::list<CKAVOLineSegment> lines;
        oper.ComputeHiddenLines(shell, kEye, kTarget, lines);
        segments = lines.size();
        benchmark::DoNotOptimize(segments);
    }
    // The stream length over five, for one storey 25,230 / 5 = 5,046.
    state.counters["faces"] = static_cast<double>(shell.GetFacesIndex().size() / 5);
    state.counters["segments"] = static_cast<double>(segments);
    api_stop_modeller();
}

// The engine alone: every face made, meshed and hidden in one pass, visible parts counted.
void HiddenLine_engine(benchmark::State& state) {
    const CKAVOShell& shell = Building(static_cast<int>(state.range(0)));
    const auto& pts = shell.GetPoints();
    const auto& stream = shell.GetFacesIndex();
    std::size_t parts = 0;
    for (auto _ : state) {
        BRep_Builder builder;
        TopoDS_Compound scene;
        builder.MakeCompound(scene);
        // Steps from one count to the next; the indices of the four corners follow at p + 1 to p +
        // 4. A face with another number of corners would throw the walk out of step.
        for (std::size_t p = 0; p + 1 < stream.size(); p += 5) {
            BRepBuilderAPI_MakePolygon polygon;
            for (std::size_t k = 1; k <= 4; ++k) {
                const CKAVOPosition& q = pts[static_cast<std::size_t>(stream[p + k])];
                polygon.Add(gp_Pnt(q.GetX(), q.GetY(), q.GetZ()));
            }
            polygon.Close();
            // Each face is built from its own points and shares no edges with its neighbours, so
            // an edge where two faces of a box meet is in the scene twice.
            builder.Add(scene, BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face());
        }
        // The polygonal algorithm works on triangulations, so the scene must be meshed before it
        // is loaded. The last argument keeps the mesher on one thread; otherwise the processor
        // time of this thread would miss part of the work.
        BRepMesh_IncrementalMesh mesher(scene, 0.1, Standard_False, 0.5, Standard_False);
        Handle(HLRBRep_PolyAlgo) algo = new HLRBRep_PolyAlgo();
        algo->Load(scene);
        const gp_Vec toEye(gp_Pnt(kTarget.GetX(), kTarget.GetY(), kTarget.GetZ()),
                           gp_Pnt(kEye.GetX(), kEye.GetY(), kEye.GetZ()));
        const gp_Dir z(toEye);
        // Up crossed with the view axis gives a horizontal x axis, so verticals stay upright in
        // the view. Here toEye is (-100, -130, 110) and x points along (130, -100, 0). An eye
        // straight above the target would give a zero vector, from which no direction can be made.
        const gp_Dir x(gp_Vec(0, 0, 1).Crossed(gp_Vec(z)));
        algo->Projector(HLRAlgo_Projector(
            gp_Ax2(gp_Pnt(kTarget.GetX(), kTarget.GetY(), kTarget.GetZ()), z, x)));
        algo->Update();
        // Reset in each pass, so the counter shows the parts of one pass, not a sum over
        // iterations.
        parts = 0;
        for (algo->InitHide(); algo->MoreHide(); algo->NextHide()) {
            HLRAlgo_EdgeStatus status;
            TopoDS_Shape edge;
            Standard_Boolean a = Standard_False, b = Standard_False, c = Standard_False,
                             d = Standard_False;
            algo->Hide(status, edge, a, b, c, d);
            parts += static_cast<std::size_t>(status.NbVisiblePart());
        }
        benchmark::DoNotOptimize(parts);
    }
    state.counters["visible parts"] = static_cast<double>(parts);
}

// Both benchmarks must be registered with the same storey counts, because the summary looks up the
// engine's time under each count of the view. A single iteration suffices for runs that take
// seconds.
BENCHMARK(HiddenLine_view)->Arg(1)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(HiddenLine_engine)->Arg(1)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The argument text, "1" or "10", becomes a number so that the map sorts by size; as
            // strings, other sizes could sort out of order. The times are in seconds because the
            // benchmarks are registered with that unit.
            m_s[r.run_name.function_name][std::stoi(r.run_name.args)] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintSummary() const {
        const auto view = m_s.find("HiddenLine_view");
        const auto engine = m_s.find("HiddenLine_engine");
        if (view == m_s.end()) {
            return;
        }
        double previous = 0;
        for (const auto& [storeys, s] : view->second) {
            // When the engine's benchmark did not run, for instance because a filter left it out,
            // this is 0 and the ratio prints as 0.00 instead of dividing by zero.
            const double floor = engine == m_s.end() ? 0 : engine->second.at(storeys);
            std::printf(
                "view of %2d storeys (%6zu faces): %8.2f s processor time, %5.2fx the engine's "
                "pass",
                storeys, Building(storeys).GetFacesIndex().size() / 5, s,
                floor > 0 ? s / floor : 0.0);
            // The first size has nothing to be compared with. The text says 10x because the
            // registered sizes are 1 and 10; other sizes would need another text.
            if (previous > 0) {
                std::printf(", growth %.2fx for 10x the faces", s / previous);
            }
            std::printf("\n");
            previous = s;
        }
    }

  private:
    std::map<std::string, std::map<int, double>> m_s;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
