// Solid handles: a wall becomes a handle, a window is cut out by a Boolean, the wall is tested
// against a slab for clashes and asked for its display data.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"
#include "kernel/api_primitives.h"
#include "kernel/api_topology.h"

namespace {

using KAVO::GeometryPrimitiveResource::CKAVOPosition;
using KAVO::GeometryPrimitiveResource::CKAVOVector;

// A handle on the axis-aligned box [lo, hi], made from a kernel block the host builds itself.
IRealBody* BoxHandle(const CKAVOPosition& lo, const CKAVOPosition& hi) {
    BODY* block = nullptr;
    api_make_cuboid(hi.GetX() - lo.GetX(), hi.GetY() - lo.GetY(), hi.GetZ() - lo.GetZ(), block);
    // The handle holds a copy; the host's block stays the host's.
    IRealBody* handle = KAVO::ALGORITHM::CreateRealBodyByBody(block);
    api_del_entity(block);
    // The block is made about the origin: move the handle into place.
    const CKAVOVector middle((lo.GetX() + hi.GetX()) / 2, (lo.GetY() + hi.GetY()) / 2,
                             (lo.GetZ() + hi.GetZ()) / 2);
    if (handle) {
        handle->TransformBy(KAVO::GeometryPrimitiveResource::translate_transf(middle));
    }
    return handle;
}

}  // namespace

void DemoRealBody() {
    std::printf("Solid handles:\n");
    KAVO::CKAVOGeoModelConfig::InitGeoModel();
    // The wall and window of the models demo: 5 x 0.24 x 3, an opening 1.2 wide and 1.5 high
    // through the whole thickness with its sill at 0.9; a slab under the wall.
    IRealBody* wall = BoxHandle(CKAVOPosition(0, 0, 0), CKAVOPosition(5, 0.24, 3));
    IRealBody* window = BoxHandle(CKAVOPosition(1.9, -0.01, 0.9), CKAVOPosition(3.1, 0.25, 2.4));
    IRealBody* slab = BoxHandle(CKAVOPosition(-1, -1, -0.2), CKAVOPosition(6, 1.24, 0));
    if (!wall || !window || !slab) {
        std::printf("  no handles\n");
        delete wall;
        delete window;
        delete slab;
        return;
    }
    std::printf("  wall volume %.4f (5 x 0.24 x 3)\n", wall->GetVolume());
    const bool cut = wall->Subtract(window);
    std::printf("  window cut %s: volume %.4f (minus 1.2 x 0.24 x 1.5), %d faces\n",
                cut ? "done" : "failed", wall->GetVolume(), wall->GetFaceCount());
    std::printf("  inside the window opening: %d, in the wall: %d\n",
                wall->IsPtInBody(CKAVOPosition(2.5, 0.12, 1.6)),
                wall->IsPtInBody(CKAVOPosition(1, 0.12, 1.6)));
    std::printf("  clash with the slab under it: %s\n", wall->IsClash(slab) ? "yes" : "no");
    KAVO::ALGORITHM::SGeoShowData show;
    wall->GetShowData(show);
    std::printf("  display data: %zu points, %zu triangles, %zu texture groups\n",
                show.shell.GetPoints().size(), show.shell.GetFacesIndex().size() / 4,
                show.uvGroups.size());
    delete wall;
    delete window;
    delete slab;
}
