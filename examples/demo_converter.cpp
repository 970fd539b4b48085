// The model converter: a wall with a window opening, described as a Boolean result of two
// extrusions, becomes a display mesh; its enclosed volume is checked against the exact one.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"
#include "kernel/api_topology.h"

namespace {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

CKAVOExtrudedAreaSolidModel* Extrusion(const char* id, CKAVOPolyline* outline,
                                       const CKAVOVector& dir, double height) {
    auto* profile = new CKAVOCurveBoundedPlane();
    profile->SetOuterBoundary(outline);
    auto* model = new CKAVOExtrudedAreaSolidModel(id);
    model->SetProfile(profile);
    model->SetExtrudedDirection(dir);
    model->SetExtrudedHeight(height);
    return model;
}

CKAVOPolyline* Outline(const CKAVOPosition (&pts)[4], const CKAVOVector& normal) {
    auto* outline = new CKAVOPolyline();
    for (const CKAVOPosition& p : pts) {
        outline->AddPoint(p, 0.0);
    }
    outline->SetClosedFlag(true);
    outline->SetNormal(normal);
    return outline;
}

// Enclosed volume of a closed mesh by the divergence theorem.
double EnclosedVolume(const CKAVOPolyFaceMesh& mesh) {
    const auto& pts = mesh.GetPoints();
    double six = 0;
    for (const auto& face : mesh.GetFacesIndex()) {
        for (std::size_t k = 1; k + 1 < face.size(); ++k) {
            const CKAVOPosition& a = pts[face[0].first];
            const CKAVOPosition& b = pts[face[k].first];
            const CKAVOPosition& c = pts[face[k + 1].first];
            six += a.GetX() * (b.GetY() * c.GetZ() - b.GetZ() * c.GetY()) -
                   a.GetY() * (b.GetX() * c.GetZ() - b.GetZ() * c.GetX()) +
                   a.GetZ() * (b.GetX() * c.GetY() - b.GetY() * c.GetX());
        }
    }
    return six / 6.0;
}

}  // namespace

void DemoConverter() {
    std::printf("Model converter:\n");
    KAVOEA::CTransformKAVOToAcis* converter = KAVOEA::GetExportAcisObject();
    // The wall: a 6 x 0.3 footprint pushed up 3; the window: 1.5 x 1.2 in the wall's face,
    // pushed through its thickness, flush with both faces.
    const CKAVOPosition footprint[4] = {CKAVOPosition(0, 0, 0), CKAVOPosition(6, 0, 0),
                                        CKAVOPosition(6, 0.3, 0), CKAVOPosition(0, 0.3, 0)};
    const CKAVOPosition window[4] = {CKAVOPosition(2, 0, 1), CKAVOPosition(3.5, 0, 1),
                                     CKAVOPosition(3.5, 0, 2.2), CKAVOPosition(2, 0, 2.2)};
    CKAVOBooleanResult wall("wall with window");
    wall.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    wall.SetFirstBoolOperand(
        Extrusion("wall", Outline(footprint, CKAVOVector(0, 0, 1)), CKAVOVector(0, 0, 1), 3));
    wall.SetSecondBoolOperand(
        Extrusion("window", Outline(window, CKAVOVector(0, 1, 0)), CKAVOVector(0, 1, 0), 0.3));
    const double exact = 6 * 0.3 * 3 - 1.5 * 0.3 * 1.2;

    CKAVOPolyFaceMesh mesh;
    const bool meshed = converter->CvtModelToPolyFaceMesh(&wall, mesh);
    std::printf("  display mesh %s: %zu points, %zu faces, enclosed volume %.6f (exact %.6f)\n",
                meshed ? "made" : "failed", mesh.GetPoints().size(), mesh.GetFacesIndex().size(),
                EnclosedVolume(mesh), exact);

    // The exact body belongs to the host, who deletes it with the kernel.
    const long before = ACIS_OBJECT::live_count();
    BODY* body = converter->CvtModelToAcisBody(wall.GetGeoModelType(), &wall);
    std::printf("  kernel body %s", body ? "made" : "failed");
    api_del_entity(body);
    std::printf(", deleted: %ld kernel objects left over\n", ACIS_OBJECT::live_count() - before);
    KAVOEA::ReleaseExportAcisObject();
}
