// The worker pool: 64 walls with a window each converted into display meshes one after another,
// then as tasks on the director's eight workers; the times and whether the meshes agree.
#include <KAVOGeometry.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "demo.h"

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

constexpr int kWalls = 64;

// Wall i: 4 m plus 5 cm per index, 3 m high, 24 cm thick, a 1.2 x 1.5 m window in its middle.
std::unique_ptr<CKAVOCsgSolidModel> WallWithWindow(int i) {
    // Lengths run from 4.00 for wall 0 to 7.15 for wall 63, so a result stored under the wrong
    // index shows up as a differing mesh.
    const double length = 4.0 + 0.05 * i;
    auto* outline = new CKAVOPolyline;
    outline->AddPoint(CKAVOPosition(0, 0, 0), 0.0);
    outline->AddPoint(CKAVOPosition(length, 0, 0), 0.0);
    outline->AddPoint(CKAVOPosition(length, 0.24, 0), 0.0);
    outline->AddPoint(CKAVOPosition(0, 0.24, 0), 0.0);
    outline->SetClosedFlag(true);
    auto* profile = new CKAVOCurveBoundedPlane;
    profile->SetBasicSurface(new CKAVOPlane(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1)));
    profile->SetOuterBoundary(outline);
    const std::string id = "Wall-" + std::to_string(i);
    auto* wall = new CKAVOExtrudedAreaSolidModel(id);
    wall->SetAxis2Placement3D(new CKAVOAxis2Placement3D);
    wall->SetProfile(profile);
    wall->SetExtrudedDirection(0, 0, 1);
    wall->SetExtrudedHeight(3.0);

    auto* window = new CKAVOBlock("Window-" + std::to_string(i));
    auto* place = new CKAVOAxis2Placement3D;
    // For wall 0 the window spans x from 1.4 to 2.6 and z from 0.9 to 2.4. In y it runs from -0.01
    // to 0.25, 1 cm beyond both wall faces at 0 and 0.24, so the cut passes through without
    // coinciding faces.
    place->SetLocalPlacement(length / 2 - 0.6, -0.01, 0.9);
    place->SetAxisDirection(0, 0, 1);
    place->SetRefDirection(1, 0, 0);
    window->SetCsgPrimitivePosition(place);
    window->SetXLength(1.2);
    window->SetYLength(0.26);
    window->SetZLength(1.5);

    auto csg = std::make_unique<CKAVOCsgSolidModel>(id + " with window");
    // A reference to the Boolean result inside the solid, so the operands are set in place. Their
    // order matters: the window is taken from the wall.
    CKAVOBooleanResult& cut = csg->GetCsgSelectObject();
    cut.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    cut.SetFirstBoolOperand(wall);
    cut.SetSecondBoolOperand(window);
    return csg;
}

struct Conversion {
    // Borrowed; the walls list in DemoThreadPool owns the model and has to outlive the
    // conversions.
    CKAVOGeometryModel* model = nullptr;
    CKAVOPolyFaceMesh mesh;
    bool done = false;
};

void Convert(Conversion& c) {
    c.done = KAVOEA::GetExportAcisObject()->CvtModelToPolyFaceMesh(c.model, c.mesh);
}

class ConversionTask : public IRLThreadTask {
  public:
    // The task has no fields and finds its work through the argument, so one instance can serve
    // many runs at once. Success is recorded in the conversion's done flag, not in the return
    // value.
    int Run(void* argument) override {
        Convert(*static_cast<Conversion*>(argument));
        return 0;
    }
};

// The same points bit for bit and the same faces.
bool SameMesh(const CKAVOPolyFaceMesh& a, const CKAVOPolyFaceMesh& b) {
    const auto& p = a.GetPoints();
    const auto& q = b.GetPoints();
    // Comparing the sizes first keeps the index into q within range below. Faces must agree in
    // order too, and two empty meshes count as the same, so the count of converted walls has to be
    // read beside this result.
    if (p.size() != q.size() || a.GetFacesIndex() != b.GetFacesIndex()) {
        return false;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].GetX() != q[i].GetX() || p[i].GetY() != q[i].GetY() ||
            p[i].GetZ() != q[i].GetZ()) {
            return false;
        }
    }
    return true;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

void DemoThreadPool() {
    std::printf("\nWorker pool: %d walls with a window each, converted into display meshes.\n",
                kWalls);
    std::vector<std::unique_ptr<CKAVOCsgSolidModel>> walls;
    for (int i = 0; i < kWalls; ++i) {
        walls.push_back(WallWithWindow(i));
    }
    // Both lists get their full size here because the pool receives pointers to elements of the
    // second. They share the models but have separate meshes, and the serial pass ends before the
    // pool starts.
    std::vector<Conversion> serial(kWalls);
    std::vector<Conversion> pooled(kWalls);
    for (int i = 0; i < kWalls; ++i) {
        serial[i].model = walls[i].get();
        pooled[i].model = walls[i].get();
    }

    const auto t0 = std::chrono::steady_clock::now();
    for (Conversion& c : serial) {
        Convert(c);
    }
    const auto t1 = std::chrono::steady_clock::now();
    IRLThreadMgr* pool = GetIRLDirector()->GetThreadMgr();
    // Declared outside the loop since running tasks use it until the wait below returns.
    ConversionTask task;
    int refused = 0;
    for (Conversion& c : pooled) {
        // A full pool (eight tasks running) refuses at once; the host tries again.
        while (!pool->RunTask(&task, &c)) {
            // Counts attempts, not walls, so the figure can exceed 64.
            ++refused;
            std::this_thread::yield();
        }
    }
    // The wait comes before the clock is read, so the pooled time covers the last task, and before
    // the results are compared, so no task is still writing to them.
    const int waited = pool->WaitAllAndTerminate();
    const auto t2 = std::chrono::steady_clock::now();

    int converted = 0;
    int same = 0;
    std::size_t triangles = 0;
    for (int i = 0; i < kWalls; ++i) {
        // Adds 1 when both the serial and the pooled conversion of this wall succeeded.
        converted += serial[i].done && pooled[i].done ? 1 : 0;
        same += SameMesh(serial[i].mesh, pooled[i].mesh) ? 1 : 0;
        triangles += pooled[i].mesh.GetFacesIndex().size();
    }
    // For example, 800 ms one after another and 160 ms on the pool give 5.00x.
    std::printf("  one after another: %.1f ms; on the pool: %.1f ms (speed-up %.2fx)\n",
                Ms(t1 - t0), Ms(t2 - t1), Ms(t1 - t0) / Ms(t2 - t1));
    std::printf("  converted %d of %d, %zu mesh faces in all; meshes identical: %d of %d\n",
                converted, kWalls, triangles, same, kWalls);
    std::printf("  full-pool refusals retried: %d; wait and terminate gave %d, busy count now %d\n",
                refused, waited, pool->GetBusyCount());
}
