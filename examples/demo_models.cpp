// Models: an extruded wall with a window opening, described as a Boolean difference.
#include <KAVOGeometry.h>

#include <cstdio>

#include "demo.h"

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

// The wall's footprint: a closed rectangle of length x thickness in the xy plane.
CKAVOCurveBoundedPlane* WallProfile(double length, double thickness) {
    // Objects made with new here are handed upwards: outline to profile, profile to wall, wall to
    // the Boolean result. None is deleted in this file.
    auto* outline = new CKAVOPolyline;
    outline->AddPoint(CKAVOPosition(0, 0, 0), 0.0);
    outline->AddPoint(CKAVOPosition(length, 0, 0), 0.0);
    outline->AddPoint(CKAVOPosition(length, thickness, 0), 0.0);
    outline->AddPoint(CKAVOPosition(0, thickness, 0), 0.0);
    // Closing supplies the fourth side, so the first corner is not added again. For the 5 x 0.24
    // wall the perimeter is 5 + 0.24 + 5 + 0.24 = 10.48.
    outline->SetClosedFlag(true);
    auto* profile = new CKAVOCurveBoundedPlane;
    // The plane passes through the origin with a z normal, so it contains the outline, whose
    // points all have z = 0.
    profile->SetBasicSurface(new CKAVOPlane(CKAVOPosition(0, 0, 0), CKAVOVector(0, 0, 1)));
    profile->SetOuterBoundary(outline);
    return profile;
}

CKAVOExtrudedAreaSolidModel* Wall() {
    auto* wall = new CKAVOExtrudedAreaSolidModel("Wall-01");
    wall->SetAxis2Placement3D(new CKAVOAxis2Placement3D);
    wall->SetProfile(WallProfile(5.0, 0.24));
    // Direction and height together set the sweep: the footprint in the xy plane is carried from z
    // = 0 up to z = 3.
    wall->SetExtrudedDirection(0, 0, 1);
    wall->SetExtrudedHeight(3.0);
    return wall;
}

// A block through the whole thickness, 1.2 wide and 1.5 high, its sill at 0.9.
CKAVOBlock* Opening() {
    auto* opening = new CKAVOBlock("Window-01");
    auto* place = new CKAVOAxis2Placement3D;
    // In x the block runs from 1.9 to 3.1, the middle of a 5 m wall. In y it starts 0.01 before
    // the wall and ends at 0.25, 0.01 beyond it, so no block face coincides with a wall face.
    place->SetLocalPlacement(1.9, -0.01, 0.9);
    // With the axis along z and the reference along x, the block's lengths run parallel to the
    // wall's length, thickness and height.
    place->SetAxisDirection(0, 0, 1);
    place->SetRefDirection(1, 0, 0);
    opening->SetCsgPrimitivePosition(place);
    opening->SetXLength(1.2);
    opening->SetYLength(0.26);
    opening->SetZLength(1.5);
    return opening;
}

}  // namespace

void DemoModels() {
    std::printf("\nModels: a wall with a window opening, as a Boolean difference.\n");
    CKAVOCsgSolidModel csg("Wall-01 with opening");
    // A reference to the object inside the CSG solid, not a copy: operands set through it belong
    // to that solid, and it is valid only while the solid lives.
    CKAVOBooleanResult& cut = csg.GetCsgSelectObject();
    cut.SetBooleanOperator(KAVO_BOOLEAN_DIFFERENCE);

    CKAVOExtrudedAreaSolidModel* wall = Wall();
    CKAVOBlock* opening = Opening();
    // The setters answer whether the operand was accepted. Acceptance passes ownership on, but the
    // raw pointers stay usable for the printing below because the CSG solid outlives those uses.
    const bool wallTaken = cut.SetFirstBoolOperand(wall);
    const bool openingTaken = cut.SetSecondBoolOperand(opening);
    std::printf("  wall taken as first operand: %s, opening as second: %s\n",
                wallTaken ? "yes" : "no", openingTaken ? "yes" : "no");

    // The cast holds because Wall always sets a profile made by WallProfile, which is of this
    // class.
    const auto* profile = static_cast<const CKAVOCurveBoundedPlane*>(wall->GetProfile());
    double perimeter = 0.0;
    profile->GetOuterBoundary()->GetLength(perimeter);
    std::printf("  wall \"%s\" (type %d): a %.2f m perimeter profile extruded %.2f m along z\n",
                wall->GetGeometryModelID().c_str(), wall->GetGeoModelType(), perimeter,
                wall->GetExtrudedHeight());
    std::printf("  opening \"%s\" (type %d): %.2f x %.2f x %.2f m block at (%.2f, %.2f, %.2f)\n",
                opening->GetGeometryModelID().c_str(), opening->GetGeoModelType(),
                opening->GetXLength(), opening->GetYLength(), opening->GetZLength(),
                opening->GetCsgPrimitivePosition()->GetLocalPlacement().GetX(),
                opening->GetCsgPrimitivePosition()->GetLocalPlacement().GetY(),
                opening->GetCsgPrimitivePosition()->GetLocalPlacement().GetZ());
    std::printf(
        "  CSG solid \"%s\" (type %d) holds a Boolean result of operator %d: "
        "operand types %d minus %d\n",
        csg.GetGeometryModelID().c_str(), csg.GetGeoModelType(), cut.GetBooleanOperator(),
        cut.GetFirstBoolOperandType(), cut.GetSecondBoolOperandType());

    // What the Boolean result refuses; the caller keeps what is refused.
    CKAVOSphere sameId("Wall-01", CKAVOPosition(0, 0, 0), 1.0);
    // This set and the sphere above are locals, destroyed at the end of the function. They can be
    // offered as operands only because they are refused; an accepted operand would be deleted by
    // the CSG solid too.
    CKAVOGeometrySetModel set("a set");
    std::printf("  a second operand with the wall's ID is refused: %s\n",
                cut.SetSecondBoolOperand(&sameId) ? "no" : "yes");
    std::printf("  a geometry set cannot be an operand: %s\n",
                cut.SetSecondBoolOperand(&set) ? "no" : "yes");
    // Accepting it would make the solid contain and own itself.
    std::printf("  the CSG solid cannot become its own operand: %s\n",
                cut.SetSecondBoolOperand(&csg) ? "no" : "yes");
    // Compares addresses: the three refused calls must have left the earlier operand in place, not
    // cleared it.
    std::printf("  the opening is still the second operand: %s\n",
                cut.GetSecondBoolOperand() == opening ? "yes" : "no");
    std::printf("  (the CSG solid deletes the wall, the opening and their parts when it goes)\n");
}
