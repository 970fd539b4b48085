// The director and its body factory: a floor slab extruded from an outline with a rounded end,
// saved to a file and loaded back, its volume compared before and after.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"

namespace {

using KAVO::GeometryPrimitiveResource::CKAVOPolyline;

// The slab's outline: 8 x 5 with a half circle of radius 2.5 on its right end (bulge 1).
CKAVOPolyline SlabOutline() {
    CKAVOPolyline outline;
    outline.AddPoint(0, 0, 0, 0);
    outline.AddPoint(8, 0, 0, 1);
    outline.AddPoint(8, 5, 0, 0);
    outline.AddPoint(0, 5, 0, 0);
    outline.SetClosedFlag(true);
    return outline;
}

}  // namespace

void DemoBodyFactory() {
    std::printf("Director and body factory:\n");
    IQURLDirector* director = GetIRLDirector();
    IBodyFactory* factory = director->GetBodyFactory();
    IAcisOper* oper = director->GetAcisOper();
    const CKAVOPolyline outline = SlabOutline();
    // The slab is 0.25 thick, its underside 3 above the outline's plane.
    IRealBody* slab = factory->CreateBodyByExtrude(&outline, 3.0, 3.25);
    if (!slab) {
        std::printf("  no slab\n");
        return;
    }
    const double pi = 3.14159265358979323846;
    std::printf("  slab volume %.4f (0.25 x (8 x 5 + pi x 2.5^2 / 2) = %.4f)\n", slab->GetVolume(),
                0.25 * (40 + pi * 6.25 / 2));
    // Through a memory block, as a host keeps a body in its own document.
    char* block = nullptr;
    int length = 0;
    if (factory->SaveBodyToBuffer(slab, block, length)) {
        IRealBody* copy = factory->LoadBodyFromBuffer(block, length);
        std::printf("  through a block of %d bytes: volume %.4f\n", length,
                    copy ? copy->GetVolume() : 0.0);
        delete copy;
        delete[] block;
    }
    // Through a file.
    const char* path = "kavo_demo_slab.sab";
    const bool saved = oper->SaveToBinaryFile({slab}, path);
    std::printf("  saved to %s: %s\n", path, saved ? "yes" : "no");
    IRealBody* loaded = factory->LoadBodyFromFile(path);
    if (loaded) {
        std::printf("  loaded back: volume %.4f\n", loaded->GetVolume());
    } else {
        std::printf("  nothing loaded\n");
    }
    std::remove(path);
    delete loaded;
    delete slab;
}
