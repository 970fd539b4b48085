// The model converter against the engine called directly on the same shapes: building elements
// described as geometry models (extruded walls, half of them with openings; a wall with 50
// openings; a slab with 100 round openings; openings flush with, deeper than, touching and
// grazing the wall) become display meshes of points and triangles. Prints the overhead ratios
// and the time per element afterwards.
#include <benchmark/benchmark.h>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KAVOBooleanResult.h"
#include "KAVOCircle.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolyline.h"
#include "TransformKAVOToAcis.h"
#include "bench_support.h"

namespace {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

// Also the divisor for the time per element that main prints for the walls.
constexpr int kWalls = 1000;
constexpr double kHeight = 2.8;
constexpr double kPi = 3.14159265358979323846;

// An opening: a rectangle x in [a0, a1], z in [b0, b1] in the plane y = c0 pushed along +y to
// c1, or (round) a circle of radius r about (a0, b0) in the plane z = c0 pushed along +z to c1.
struct Opening {
    bool round;
    // A round opening uses a0 and b0 as its centre and leaves a1 and b1 at 0; r matters for round
    // ones only. In both kinds c1 - c0 is the depth of the push, so c1 must be greater than c0.
    double a0, a1, b0, b1, c0, c1, r;
};

// A wall-like element: the footprint x in [x0, x1], y in [y0, y1] (its end at x1 rounded when
// asked), pushed up from z0 by height, less its openings.
struct Element {
    double x0, y0, x1, y1, z0, height;
    bool roundEnd;
    std::vector<Opening> openings;
};

// The arguments come as x, then z, then y, with the push direction last: Window(2, 3, 0, 2.1, 0,
// 0.3) is a door 1 wide and 2.1 high through a wall 0.3 thick.
Opening Window(double x0, double x1, double z0, double z1, double y0, double y1) {
    return Opening{false, x0, x1, z0, z1, y0, y1, 0};
}

Opening Hole(double x, double y, double r, double z0, double z1) {
    return Opening{true, x, 0, y, 0, z0, z1, r};
}

// Walls of varying length and thickness side by side; every other wall has a window flush with
// both of its faces, every fourth a door flush with its foot as well; every third has a rounded
// end.
std::vector<Element> Walls() {
    std::vector<Element> walls;
    for (int i = 0; i < kWalls; ++i) {
        // Lengths run from 2.0 to 7.92 and thicknesses from 0.2 to 0.3, in cycles of 17 and 5, so
        // neighbouring walls differ while every run gets the same set.
        const double len = 2.0 + (i % 17) * 0.37;
        const double t = 0.2 + (i % 5) * 0.025;
        const double y0 = i * 0.5;
        // Wall 3, for example, starts at y = 1.5, is 3.11 long and 0.275 thick, and has a rounded
        // end, a window and a door.
        Element w{0, y0, len, y0 + t, 0, kHeight, i % 3 == 0, {}};
        if (i % 2 == 1) {
            w.openings.push_back(Window(0.4, 1.4, 0.9, 2.1, y0, y0 + t));
        }
        // Numbers that leave 3 when divided by 4 are odd, so a wall with a door has a window too.
        // The window ends at x = 1.4 and the door spans 1.6 to 1.9, so they stay apart and fit
        // even the shortest wall of 2.0.
        if (i % 4 == 3) {
            w.openings.push_back(Window(1.6, 1.9, 0, 2.1, y0, y0 + t));
        }
        walls.push_back(w);
    }
    return walls;
}

// The cases hosts judge openings by, as the converter's tests hold them.
std::vector<Element> OpeningCases() {
    const double t = 0.3;
    std::vector<Element> cases;
    // The small cases share one wall, 6 long, 0.3 thick and 3 high, and differ only in their
    // openings.
    auto wall = [&](std::vector<Opening> openings) {
        cases.push_back(Element{0, 0, 6, t, 0, 3, false, std::move(openings)});
    };
    wall({Window(2, 3.5, 1, 2.2, 0, t)});
    // Reaches past both faces, from y = -0.5 to 0.8, so no face of the opening coincides with the
    // wall's, unlike the flush case before it.
    wall({Window(2, 3.5, 1, 2.2, -0.5, 0.8)});
    wall({Window(2, 3, 0, 2.1, 0, t)});
    // Two openings with a common side at x = 2, which together clear one hole 2 wide.
    wall({Window(1, 2, 1, 2, 0, t), Window(2, 3, 1, 2, 0, t)});
    wall({Window(5, 6, 1, 2, 0, t)});
    // Runs beyond the wall's end at x = 6 and so leaves a notch open to the side, where the case
    // before it stops exactly at the end.
    wall({Window(5, 7, 1, 2, -1, 1)});
    // Begins at the wall's back face and leads away from it: the two touch but share no volume, so
    // nothing is cut away.
    wall({Window(2, 3, 1, 2, t, 1)});
    // Overshoots both faces by only 1e-7, which tests surfaces that almost coincide.
    wall({Window(2, 3, 1, 2, -1e-7, t + 1e-7)});
    std::vector<Opening> fifty;
    for (int i = 0; i < 50; ++i) {
        // Windows 1 wide at a pitch of 2; the last spans 98.5 to 99.5 and stays inside the wall's
        // length of 101.
        fifty.push_back(Window(2 * i + 0.5, 2 * i + 1.5, 1, 2, 0, t));
    }
    cases.push_back(Element{0, 0, 101, t, 0, 3, false, fifty});
    std::vector<Opening> hundred;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            // Centres run from 0.5 to 9.5 both ways at a pitch of 1; with radius 0.2, neighbouring
            // holes stay 0.6 apart. Each goes through the full slab thickness of 0.2.
            hundred.push_back(Hole(i + 0.5, j + 0.5, 0.2, 0, 0.2));
        }
    }
    cases.push_back(Element{0, 0, 10, 10, 0, 0.2, false, hundred});
    return cases;
}

// ---------------------------------------------------------------------------------------------
// The host's geometry models.

CKAVOExtrudedAreaSolidModel* Extrusion(CKAVOCurve* outline, const CKAVOVector& dir, double height,
                                       int& id) {
    auto* profile = new CKAVOCurveBoundedPlane();
    profile->SetOuterBoundary(outline);
    // The counter is raised before use and belongs to the caller, so every model in a set gets its
    // own name.
    auto* model = new CKAVOExtrudedAreaSolidModel("e" + std::to_string(++id));
    model->SetProfile(profile);
    model->SetExtrudedDirection(dir);
    model->SetExtrudedHeight(height);
    return model;
}

CKAVOGeometryModel* OpeningModel(const Opening& o, int& id) {
    if (o.round) {
        auto* circle = new CKAVOCircle(CKAVOPosition(o.a0, o.b0, o.c0), o.r, CKAVOVector(0, 0, 1));
        return Extrusion(circle, CKAVOVector(0, 0, 1), o.c1 - o.c0, id);
    }
    auto* outline = new CKAVOPolyline();
    // The rectangle lies in the plane y = c0, so b0 and b1 go into the z place. The last argument
    // is the bulge, 0 for a straight side.
    outline->AddPoint(o.a0, o.c0, o.b0, 0);
    outline->AddPoint(o.a1, o.c0, o.b0, 0);
    outline->AddPoint(o.a1, o.c0, o.b1, 0);
    outline->AddPoint(o.a0, o.c0, o.b1, 0);
    outline->SetClosedFlag(true);
    outline->SetNormal(CKAVOVector(0, 1, 0));
    return Extrusion(outline, CKAVOVector(0, 1, 0), o.c1 - o.c0, id);
}

// The element as hosts nest it: the wall, then a difference per opening.
std::unique_ptr<CKAVOGeometryModel> ElementModel(const Element& e, int& id) {
    auto* footprint = new CKAVOPolyline();
    footprint->AddPoint(e.x0, e.y0, e.z0, 0);
    // A bulge of 1 turns the side from (x1, y0) to (x1, y1) into a half circle. It reaches half
    // the wall's thickness beyond x1, 0.1 for a wall 0.2 thick, and matches the arc that
    // EngineWall builds.
    footprint->AddPoint(e.x1, e.y0, e.z0, e.roundEnd ? 1.0 : 0.0);
    footprint->AddPoint(e.x1, e.y1, e.z0, 0);
    footprint->AddPoint(e.x0, e.y1, e.z0, 0);
    footprint->SetClosedFlag(true);
    footprint->SetNormal(CKAVOVector(0, 0, 1));
    CKAVOGeometryModel* result = Extrusion(footprint, CKAVOVector(0, 0, 1), e.height, id);
    // Each difference takes the result so far as its first operand, so two openings give (wall -
    // first) - second and fifty give a nest fifty deep. For the first element with two openings
    // the names are e1, b2, e3, b4, e5.
    for (const Opening& o : e.openings) {
        auto* cut = new CKAVOBooleanResult("b" + std::to_string(++id));
        cut->SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
        cut->SetFirstBoolOperand(result);
        cut->SetSecondBoolOperand(OpeningModel(o, id));
        result = cut;
    }
    // The caller gets the outermost model only; operands, profiles and outlines are reached
    // through it and are not deleted here.
    return std::unique_ptr<CKAVOGeometryModel>(result);
}

std::vector<std::unique_ptr<CKAVOGeometryModel>> Models(const std::vector<Element>& elements) {
    // One counter for the whole set, so names do not repeat from one element to the next.
    int id = 0;
    std::vector<std::unique_ptr<CKAVOGeometryModel>> models;
    for (const Element& e : elements) {
        models.push_back(ElementModel(e, id));
    }
    return models;
}

struct Totals {
    long points = 0;
    long faces = 0;
};

void Convert(benchmark::State& state, const std::vector<Element>& elements) {
    KAVOEA::CTransformKAVOToAcis* converter = KAVOEA::GetExportAcisObject();
    // The descriptions are made before the loop; the timed part begins with finished models, as a
    // host would hand them over.
    const auto models = Models(elements);
    for (auto _ : state) {
        Totals totals;
        for (const auto& model : models) {
            // A new mesh per model, so no points carry over and the totals count each model once.
            CKAVOPolyFaceMesh mesh;
            converter->CvtModelToPolyFaceMesh(model.get(), mesh);
            totals.points += static_cast<long>(mesh.GetPoints().size());
            totals.faces += static_cast<long>(mesh.GetFacesIndex().size());
        }
        benchmark::DoNotOptimize(totals);
        // Overwritten in each iteration, so the counter shows the triangles of one pass over the
        // elements. It can be held against the engine's counter to see whether both do similar
        // work.
        state.counters["triangles"] = static_cast<double>(totals.faces);
    }
    state.counters["elements"] = static_cast<double>(elements.size());
}

// ---------------------------------------------------------------------------------------------
// The same shapes built, cut and meshed by the engine directly, read into the same mesh.

TopoDS_Shape Prism(const TopoDS_Wire& wire, const gp_Vec& v) {
    // The second argument accepts planar faces only; an outline that is not flat would yield no
    // face to push.
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire, Standard_True).Face();
    return BRepPrimAPI_MakePrism(face, v, Standard_False, Standard_True).Shape();
}

TopoDS_Wire Polygon(const std::vector<gp_Pnt>& pts) {
    BRepBuilderAPI_MakeWire mk;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The index wraps round at the end, so the last edge leads back to the first point and the
        // wire closes: with four points, the edge from 3 to 0.
        mk.Add(BRepBuilderAPI_MakeEdge(pts[i], pts[(i + 1) % pts.size()]).Edge());
    }
    return mk.Wire();
}

TopoDS_Shape EngineWall(const Element& e) {
    const gp_Pnt a(e.x0, e.y0, e.z0);
    const gp_Pnt b(e.x1, e.y0, e.z0);
    const gp_Pnt c(e.x1, e.y1, e.z0);
    const gp_Pnt d(e.x0, e.y1, e.z0);
    if (!e.roundEnd) {
        return Prism(Polygon({a, b, c, d}), gp_Vec(0, 0, e.height));
    }
    // A half circle outwards from b to c.
    const gp_Pnt mid(e.x1 + (e.y1 - e.y0) / 2, (e.y0 + e.y1) / 2, e.z0);
    BRepBuilderAPI_MakeWire mk;
    // Edges are added in the order they follow each other round the footprint, since each has to
    // connect to the wire built so far.
    mk.Add(BRepBuilderAPI_MakeEdge(a, b).Edge());
    mk.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(b, mid, c).Value()).Edge());
    mk.Add(BRepBuilderAPI_MakeEdge(c, d).Edge());
    mk.Add(BRepBuilderAPI_MakeEdge(d, a).Edge());
    return Prism(mk.Wire(), gp_Vec(0, 0, e.height));
}

TopoDS_Shape EngineOpening(const Opening& o) {
    if (o.round) {
        const gp_Circ circle(gp_Ax2(gp_Pnt(o.a0, o.b0, o.c0), gp_Dir(0, 0, 1)), o.r);
        return Prism(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire(),
                     gp_Vec(0, 0, o.c1 - o.c0));
    }
    return Prism(Polygon({gp_Pnt(o.a0, o.c0, o.b0), gp_Pnt(o.a1, o.c0, o.b0),
                          gp_Pnt(o.a1, o.c0, o.b1), gp_Pnt(o.a0, o.c0, o.b1)}),
                 gp_Vec(0, o.c1 - o.c0, 0));
}

TopoDS_Shape EngineElement(const Element& e) {
    TopoDS_Shape wall = EngineWall(e);
    if (e.openings.empty()) {
        return wall;
    }
    TopTools_ListOfShape args;
    args.Append(wall);
    TopTools_ListOfShape tools;
    // All openings become tools of a single cut, where the converter's model nests one difference
    // per opening. The resulting solid is the same, but the engine has to intersect everything
    // only once.
    for (const Opening& o : e.openings) {
        tools.Append(EngineOpening(o));
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(args);
    cut.SetTools(tools);
    cut.Build();
    // If the cut fails, the wall comes back uncut, so a sudden drop in the triangle count or time
    // may mean a failed cut.
    return cut.IsDone() ? cut.Shape() : wall;
}

void EngineMesh(const TopoDS_Shape& shape, CKAVOPolyFaceMesh& mesh) {
    Bnd_Box box;
    // The box is taken from the geometry and not from a triangulation, so the deflection derived
    // from it does not depend on earlier meshing.
    BRepBndLib::Add(shape, box, Standard_False);
    IMeshTools_Parameters params;
    params.Angle = 6.0 * kPi / 180;
    // SquareExtent is the squared diagonal, so the deflection is a thousandth of the diagonal. The
    // wall of 6 by 0.3 by 3 has a diagonal of about 6.7 and is meshed to about 0.0067. The angle
    // above is 6 degrees in radians.
    params.Deflection = std::sqrt(box.SquareExtent()) * 1e-3;
    params.InParallel = Standard_False;
    BRepMesh_IncrementalMesh mesher(shape, params);
    std::vector<CKAVOPosition> points;
    std::vector<CKAVOPolyFaceMesh::Face> faces;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        const TopoDS_Face& f = TopoDS::Face(ex.Current());
        TopLoc_Location loc;
        const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(f, loc);
        // A face that the mesher left without triangles adds nothing, and the rest of the shape is
        // still read.
        if (tri.IsNull()) {
            continue;
        }
        const gp_Trsf trsf = loc.Transformation();
        // The number of points gathered before this face. Nodes count from 1 within their face, so
        // node a becomes base + a - 1: after a first face of four nodes, node 1 of the second is
        // point 4. Points on an edge between two faces are stored once for each.
        const int base = static_cast<int>(points.size());
        for (int n = 1; n <= tri->NbNodes(); ++n) {
            // Nodes are stored in the face's local frame; the location brings them to their place
            // in the shape.
            const gp_Pnt p = tri->Node(n).Transformed(trsf);
            points.emplace_back(p.X(), p.Y(), p.Z());
        }
        const bool reversed = f.Orientation() == TopAbs_REVERSED;
        for (int t = 1; t <= tri->NbTriangles(); ++t) {
            int a = 0;
            int b = 0;
            int c = 0;
            tri->Triangle(t).Get(a, b, c);
            if (reversed) {
                // Triangles follow the underlying surface, not the face's orientation. Exchanging
                // two corners of a reversed face turns them round, so that they face out of the
                // solid like the others.
                std::swap(b, c);
            }
            faces.push_back({{base + a - 1, true}, {base + b - 1, true}, {base + c - 1, true}});
        }
    }
    mesh.SetPts(points);
    mesh.SetFaceIndex(faces);
}

void Engine(benchmark::State& state, const std::vector<Element>& elements) {
    for (auto _ : state) {
        Totals totals;
        for (const Element& e : elements) {
            CKAVOPolyFaceMesh mesh;
            // Building, cutting and meshing all happen inside the timing, because the converter
            // also starts from a description and not from a finished shape.
            EngineMesh(EngineElement(e), mesh);
            totals.points += static_cast<long>(mesh.GetPoints().size());
            totals.faces += static_cast<long>(mesh.GetFacesIndex().size());
        }
        benchmark::DoNotOptimize(totals);
        state.counters["triangles"] = static_cast<double>(totals.faces);
    }
    state.counters["elements"] = static_cast<double>(elements.size());
}

void Walls_converter(benchmark::State& state) {
    // The list is built before Convert starts its loop, and Walls_engine builds an identical one,
    // so both sides treat the same elements.
    Convert(state, Walls());
}
void Walls_engine(benchmark::State& state) {
    Engine(state, Walls());
}
void Openings_converter(benchmark::State& state) {
    Convert(state, OpeningCases());
}
void Openings_engine(benchmark::State& state) {
    Engine(state, OpeningCases());
}

// The endings _converter and _engine are what PrintRatio adds to a common stem to find a pair, and
// the millisecond unit is what its text states.
BENCHMARK(Walls_converter)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(Walls_engine)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(Openings_converter)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(Openings_engine)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the median time of each run for the ratio lines.
class RatioReporter : public kavo_bench::MedianReporter {
  public:
    void PrintRatio(const char* what, const std::string& name, int elements) const {
        const std::optional<double> ours = Median(name + "_converter");
        const std::optional<double> engine = Median(name + "_engine");
        // Prints nothing unless both medians exist, as when a filter chose only one side; the test
        // for a positive engine time guards the division.
        if (ours && engine && *engine > 0) {
            std::printf("%s: converter %.1f ms (%.3f ms per element), engine %.1f ms, ratio %.3f\n",
                        what, *ours, *ours / elements, *engine, *ours / *engine);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    kavo_bench::InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("1000 walls, half with openings", "Walls", kWalls);
    reporter.PrintRatio("opening cases (50-window wall, 100-hole slab, ...)", "Openings",
                        static_cast<int>(OpeningCases().size()));
    // Comes after the runs because Convert takes the shared converter in each call and uses it
    // throughout its loop.
    KAVOEA::ReleaseExportAcisObject();
    benchmark::Shutdown();
    return 0;
}
