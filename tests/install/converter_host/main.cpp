// Converts a cylinder and a block with a hole into kernel bodies, deletes them as a host does,
// and exits non-zero when a conversion fails or a kernel object is left over.
#include <KAVOGeometry.h>

#include <cmath>
#include <cstdio>

#include "kernel/api_topology.h"
#include "kernel/entity.h"
#include "kernel/outcome.h"

namespace {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

// The block [0, 2] x [0, 2] x [0, 1] less a round hole of radius 0.5 through its middle.
CKAVOExtrudedAreaSolidModel* BlockWithHole() {
    // The raw pointers are passed along, boundaries to the profile and the profile to the model,
    // and nothing here deletes them.
    auto* outer = new CKAVOPolyline();
    outer->AddPoint(0, 0, 0, 0);
    outer->AddPoint(2, 0, 0, 0);
    outer->AddPoint(2, 2, 0, 0);
    outer->AddPoint(0, 2, 0, 0);
    // The flag supplies the fourth side, from (0, 2) back to (0, 0), so the first point is not
    // repeated.
    outer->SetClosedFlag(true);
    auto* profile = new CKAVOCurveBoundedPlane();
    profile->SetOuterBoundary(outer);
    // Centred at (1, 1) with radius 0.5, the circle spans 0.5 to 1.5 and stays clear of the outer
    // boundary.
    profile->AddInnerBoundary(new CKAVOCircle(CKAVOPosition(1, 1, 0), 0.5, CKAVOVector(0, 0, 1)));
    auto* model = new CKAVOExtrudedAreaSolidModel("block");
    model->SetProfile(profile);
    model->SetExtrudedDirection(CKAVOVector(0, 0, 1));
    model->SetExtrudedHeight(1);
    return model;
}

}  // namespace

int main() {
    KAVOEA::CTransformKAVOToAcis* converter = KAVOEA::GetExportAcisObject();
    if (converter == nullptr) {
        std::printf("no converter\n");
        return 1;
    }
    CKAVOCircularCylinder cylinder("cylinder");
    cylinder.SetRadius(1);
    cylinder.SetHeight(2);
    CKAVOBooleanResult cut("cut");
    cut.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);
    // Operand order matters for a difference: the corner block is taken from the holed block, not
    // the reverse.
    cut.SetFirstBoolOperand(BlockWithHole());
    auto* corner = new CKAVOBlock("corner");
    corner->SetXLength(1);
    corner->SetYLength(1);
    corner->SetZLength(1);
    cut.SetSecondBoolOperand(corner);

    // Read before the first conversion, so only kernel objects made from here on count as left
    // over.
    const long before = ACIS_OBJECT::live_count();
    int failures = 0;
    for (CKAVOGeometryModel* model :
         {static_cast<CKAVOGeometryModel*>(&cylinder), static_cast<CKAVOGeometryModel*>(&cut)}) {
        BODY* body = converter->CvtModelToAcisBody(model->GetGeoModelType(), model);
        if (body == nullptr) {
            std::printf("%s: no body\n", model->GetGeometryModelID().c_str());
            ++failures;
            // Skips the deletion of a null body, yet still lets the next model be tried.
            continue;
        }
        const outcome deleted = api_del_entity(body);
        if (!deleted.ok()) {
            std::printf("%s: the body was not deleted\n", model->GetGeometryModelID().c_str());
            ++failures;
        }
    }
    CKAVOPolyFaceMesh mesh;
    // An empty mesh counts as a failure even when the conversion reports success.
    if (!converter->CvtModelToPolyFaceMesh(&cut, mesh) || mesh.GetFacesIndex().empty()) {
        std::printf("no display mesh\n");
        ++failures;
    }
    // Taken after the mesh conversion, so its leftovers count too, and before the release, so
    // anything the converter still holds is included.
    const long leaked = ACIS_OBJECT::live_count() - before;
    KAVOEA::ReleaseExportAcisObject();
    std::printf("converted and deleted: %d failures, %ld kernel objects left over\n", failures,
                leaked);
    // The comparison with 0 also rejects a negative difference, where more objects went than were
    // made.
    return failures == 0 && leaked == 0 ? 0 : 1;
}
