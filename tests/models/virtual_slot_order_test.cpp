// The virtual operations of the surfaces and models sit in their published slots (0 is the
// destructor), so that a member added to one of these headers cannot shift a slot unnoticed.
// The slot is read from the Itanium C++ ABI's pointer-to-member form: for a virtual function it
// holds 1 + the byte offset of its vtable entry, and a virtual destructor takes two entries.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPlane.h"
#include "KAVOPointSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSphere.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceOfRevolution.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOTorus.h"
#include "KAVOVisualPolyFaceMesh.h"

namespace {

using namespace KAVO::GeometryModelResource;
using namespace KAVO::GeometryPrimitiveResource;

#if defined(__GXX_ABI_VERSION)
// Finds the published slot of a member function from the bytes of its pointer. With 8-byte
// pointers, the destructor's two entries fill bytes 0 to 15 of the vtable, slot 1 begins at byte
// 16, and slot n at 8 * (n + 1). Slot 3 is thus at byte 32 and its pointer holds 33: (33 - 1) / 8
// = 4, less 1 gives 3. The function is never called and no object is needed, so classes can be
// examined without constructing them.
template <class F>
int Slot(F f) {
    // The form is two words: the function address or vtable offset first, the adjustment of the
    // this pointer second. A member pointer of another size would be misread, so the build stops
    // instead. Only the first word is used below.
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t raw[2];
    // Copying the bytes is the permitted way to look inside a member pointer, as the language has
    // no cast from it to an integer.
    std::memcpy(raw, &f, sizeof raw);
    // The lowest bit tells the two kinds apart. A vtable offset is a multiple of the pointer size,
    // so adding 1 makes it odd, while the address of a plain function is even. The result -1
    // cannot be mistaken for a slot, as slots start at 0.
    if ((raw[0] & 1) == 0) {
        return -1;  // not virtual
    }
    // Taking off 1 restores the byte offset, and the division turns it into an entry index. The
    // last 1 comes off because the destructor fills two entries but counts as the single slot 0:
    // entry 2 is slot 1.
    return static_cast<int>((raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*))) - 1;
}
#endif

// One check: the expected number beside the number found, plus the source text of the member,
// without which a failure would show just two integers.
struct Row {
    const char* member;
    int slot;  // published
    int actual;
};

// Builds a Row from one expression, used twice: as text for the failure message and as the
// argument of Slot. The preprocessor splits arguments at commas outside parentheses. Those in a
// cast such as void (Ext::*)(double, double, double) are inside them, so the cast still arrives as
// one argument; angle brackets alone would not protect a comma.
#define KAVO_SLOT(slot, expr)   \
    Row {                       \
#expr, slot, Slot(expr) \
    }

// Compares a fixed table with the vtable layout of the headers as built. Code compiled against
// these classes calls virtual members by position, so a moved slot would make it call the wrong
// function without any build error. A row that fails after a header change points to a virtual
// member that was added, removed or reordered, in that class or in one of its bases.
TEST(VirtualSlots, SurfacesAndModelsKeepTheirPublishedOrder) {
#if !defined(__GXX_ABI_VERSION)
    // Without that ABI the bytes have another meaning, so the test reports itself as skipped. Slot
    // and the whole table are left out of such a build by the same condition.
    GTEST_SKIP() << "reads the Itanium C++ ABI member-pointer form";
#else
    using Pos = CKAVOPosition;
    using Vec = CKAVOVector;
    using Box = CKAVOBoundingBox;
    using Ext = CKAVOSurfaceOfLinearExtrusion;
    using Pt = CKAVOPointSolidModel;
    using Xa = CKAVOExtrudedAreaSolidModel;
    using Sph = CKAVOSphere;
    using Tor = CKAVOTorus;
    using Bx = CKAVOBoxedHalfSpaceModel;
    // Numbering runs on through inheritance: the model base ends at slot 4, so the first new
    // member of a model built directly on it is slot 5, and sibling classes reuse the same
    // numbers. An override keeps its base's slot, as CKAVOPlane::TransformBy does with 2. Each
    // overload has a slot of its own, and the static_cast picks which one is meant. Some slots
    // have no row: CKAVOBlock lists 7, 9, 10 and 12, but a virtual member inserted ahead of one of
    // these still moves it. Slot 0 cannot be listed, since C++ gives no address of a destructor.
    const Row rows[] = {
        // Surfaces.
        KAVO_SLOT(1, &CKAVOSurface::GetSurfaceType),
        KAVO_SLOT(2, &CKAVOSurface::TransformBy),
        KAVO_SLOT(2, &CKAVOPlane::TransformBy),
        KAVO_SLOT(3, &CKAVOCurveBoundedPlane::SetBasicSurface),
        KAVO_SLOT(4, &CKAVOCurveBoundedPlane::GetBasicSurface),
        KAVO_SLOT(5, &CKAVOCurveBoundedPlane::SetOuterBoundary),
        KAVO_SLOT(6, &CKAVOCurveBoundedPlane::GetOuterBoundary),
        KAVO_SLOT(7, &CKAVOCurveBoundedPlane::AddInnerBoundary),
        KAVO_SLOT(8, &CKAVOCurveBoundedPlane::GetInnerBoundaries),
        KAVO_SLOT(9, &CKAVOCurveBoundedPlane::CountOfInnerBoundary),
        KAVO_SLOT(10, &CKAVOCurveBoundedPlane::Clearup),
        KAVO_SLOT(3, &CKAVOSweptSurface::SetSweptProfile),
        KAVO_SLOT(4, &CKAVOSweptSurface::GetSweptProfile),
        KAVO_SLOT(5, &CKAVOSweptSurface::GetPosition),
        KAVO_SLOT(6, &CKAVOSweptSurface::GetPositionPtr),
        KAVO_SLOT(7, static_cast<void (Ext::*)(const Vec&)>(&Ext::SetExtrudedDirection)),
        KAVO_SLOT(8, static_cast<void (Ext::*)(double* const)>(&Ext::SetExtrudedDirection)),
        KAVO_SLOT(9,
                  static_cast<void (Ext::*)(double, double, double)>(&Ext::SetExtrudedDirection)),
        KAVO_SLOT(10, static_cast<Vec (Ext::*)()>(&Ext::GetExtrudedDirection)),
        KAVO_SLOT(11, static_cast<const Vec& (Ext::*)() const>(&Ext::GetExtrudedDirection)),
        KAVO_SLOT(12, &Ext::SetExtrudedDepth),
        KAVO_SLOT(13, &Ext::GetExtrudedDepth),
        KAVO_SLOT(7, &CKAVOSurfaceOfRevolution::GetAxisPosition),
        KAVO_SLOT(8, &CKAVOSurfaceOfRevolution::GetAxisPositionPtr),
        // The model base.
        KAVO_SLOT(1, &CKAVOGeometryModel::GetGeoModelType),
        KAVO_SLOT(2, &CKAVOGeometryModel::Clone),
        KAVO_SLOT(3, &CKAVOGeometryModel::GetBoundingBox),
        KAVO_SLOT(4, &CKAVOGeometryModel::GetGeometryModelID),
        KAVO_SLOT(2, &CKAVOPolyFaceMesh::Clone),
        KAVO_SLOT(3, &CKAVOPolyFaceMesh::GetBoundingBox),
        KAVO_SLOT(2, &CKAVOVisualPolyFaceMesh::Clone),
        KAVO_SLOT(3, &CKAVOVisualPolyFaceMesh::GetBoundingBox),
        KAVO_SLOT(3, &CKAVOPolygonMesh::GetBoundingBox),
        // Swept solids, spines, sets and single-item models.
        KAVO_SLOT(5, &CKAVOSweptAreaSolidModel::SetAxis2Placement3D),
        KAVO_SLOT(6, &CKAVOSweptAreaSolidModel::GetAxis2Placement3D),
        KAVO_SLOT(7, &CKAVOSweptAreaSolidModel::SetProfile),
        KAVO_SLOT(8, &CKAVOSweptAreaSolidModel::GetProfile),
        KAVO_SLOT(9, static_cast<void (Xa::*)(const Vec&)>(&Xa::SetExtrudedDirection)),
        KAVO_SLOT(10, static_cast<void (Xa::*)(double* const)>(&Xa::SetExtrudedDirection)),
        KAVO_SLOT(11, static_cast<void (Xa::*)(double, double, double)>(&Xa::SetExtrudedDirection)),
        KAVO_SLOT(12, &Xa::GetExtrudedDirection),
        KAVO_SLOT(13, &Xa::SetExtrudedHeight),
        KAVO_SLOT(14, &Xa::GetExtrudedHeight),
        KAVO_SLOT(9, &CKAVORevolvedAreaSolidModel::SetRevolvedAxisInfo),
        KAVO_SLOT(10, &CKAVORevolvedAreaSolidModel::GetRevolvedAxisInfo),
        KAVO_SLOT(11, &CKAVORevolvedAreaSolidModel::SetSweptAngle),
        KAVO_SLOT(12, &CKAVORevolvedAreaSolidModel::GetSweptAngle),
        KAVO_SLOT(9, &CKAVOCurveSweptAreaSolidModel::SetDirectrix),
        KAVO_SLOT(10, &CKAVOCurveSweptAreaSolidModel::GetDirectrix),
        KAVO_SLOT(5, &CKAVOSectionedSpineModel::SetSpineCurve),
        KAVO_SLOT(6, &CKAVOSectionedSpineModel::GetSpineCurve),
        KAVO_SLOT(7, &CKAVOSectionedSpineModel::AddCrossSection),
        KAVO_SLOT(8, &CKAVOSectionedSpineModel::GetCrossSections),
        KAVO_SLOT(9, &CKAVOSectionedSpineModel::AddCrossSectionPos),
        KAVO_SLOT(10, &CKAVOSectionedSpineModel::GetCrossSectionPositions),
        KAVO_SLOT(11, &CKAVOSectionedSpineModel::OnClearup),
        KAVO_SLOT(5, &CKAVOSweptDiskSolid::SetDirectrix),
        KAVO_SLOT(6, &CKAVOSweptDiskSolid::SetRadius),
        KAVO_SLOT(7, &CKAVOSweptDiskSolid::GetDirectrix),
        KAVO_SLOT(8, &CKAVOSweptDiskSolid::GetRadius),
        KAVO_SLOT(9, &CKAVOSweptDiskSolid::GetInnerRadius),
        KAVO_SLOT(5, &CKAVOGeometrySetModel::AddGeometryModel),
        KAVO_SLOT(6, &CKAVOGeometrySetModel::SetGeometryModel),
        KAVO_SLOT(7, &CKAVOGeometrySetModel::GetGeometryModel),
        KAVO_SLOT(8, &CKAVOGeometrySetModel::OnClearup),
        KAVO_SLOT(5, static_cast<void (Pt::*)(const Pos&)>(&Pt::SetValue)),
        KAVO_SLOT(6, static_cast<void (Pt::*)(double* const)>(&Pt::SetValue)),
        KAVO_SLOT(7, static_cast<void (Pt::*)(double, double, double)>(&Pt::SetValue)),
        KAVO_SLOT(8, static_cast<Pos (Pt::*)()>(&Pt::GetValue)),
        KAVO_SLOT(9, static_cast<const Pos& (Pt::*)() const>(&Pt::GetValue)),
        KAVO_SLOT(5, &CKAVOCurveSolidModel::SetCurve),
        KAVO_SLOT(6, &CKAVOCurveSolidModel::GetCurve),
        KAVO_SLOT(7, &CKAVOCurveSolidModel::SetWidthOfCurve),
        KAVO_SLOT(8, &CKAVOCurveSolidModel::GetWidthOfCurve),
        KAVO_SLOT(5, &CKAVOSurfaceSolidModel::SetSurface),
        KAVO_SLOT(6, &CKAVOSurfaceSolidModel::GetSurface),
        // CSG primitives, Boolean results and half spaces.
        KAVO_SLOT(5, &CKAVOPrimitive3D::SetCsgPrimitivePosition),
        KAVO_SLOT(6, &CKAVOPrimitive3D::GetCsgPrimitivePosition),
        KAVO_SLOT(7, &CKAVOBlock::SetXLength),
        KAVO_SLOT(9, &CKAVOBlock::SetZLength),
        KAVO_SLOT(10, &CKAVOBlock::GetXLength),
        KAVO_SLOT(12, &CKAVOBlock::GetZLength),
        KAVO_SLOT(9, &CKAVORectangularPyramid::SetHeight),
        KAVO_SLOT(12, &CKAVORectangularPyramid::GetHeight),
        KAVO_SLOT(7, &CKAVOCircularCylinder::SetHeight),
        KAVO_SLOT(8, &CKAVOCircularCylinder::SetRadius),
        KAVO_SLOT(9, &CKAVOCircularCylinder::GetHeight),
        KAVO_SLOT(10, &CKAVOCircularCylinder::GetRadius),
        KAVO_SLOT(7, &CKAVOCircularCone::SetHeight),
        KAVO_SLOT(8, &CKAVOCircularCone::GetHeight),
        KAVO_SLOT(9, &CKAVOCircularCone::GetBottomCone),
        KAVO_SLOT(10, &CKAVOCircularCone::GetBottomConePtr),
        KAVO_SLOT(7, static_cast<void (Sph::*)(const Pos&)>(&Sph::SetCenter)),
        KAVO_SLOT(8, static_cast<void (Sph::*)(double* const)>(&Sph::SetCenter)),
        KAVO_SLOT(9, static_cast<void (Sph::*)(double, double, double)>(&Sph::SetCenter)),
        KAVO_SLOT(10, &Sph::SetRadius),
        KAVO_SLOT(11, &Sph::GetCenter),
        KAVO_SLOT(12, &Sph::GetRadius),
        KAVO_SLOT(7, static_cast<void (Tor::*)(const Pos&)>(&Tor::SetCenter)),
        KAVO_SLOT(9, static_cast<void (Tor::*)(double, double, double)>(&Tor::SetCenter)),
        KAVO_SLOT(10, &Tor::GetCenter),
        KAVO_SLOT(11, static_cast<void (Tor::*)(const Vec&)>(&Tor::SetNormal)),
        KAVO_SLOT(13, static_cast<void (Tor::*)(double, double, double)>(&Tor::SetNormal)),
        KAVO_SLOT(14, &Tor::GetNormal),
        KAVO_SLOT(15, &Tor::SetMajorRadius),
        KAVO_SLOT(16, &Tor::GetMajorRadius),
        KAVO_SLOT(17, &Tor::SetMinorRadius),
        KAVO_SLOT(18, &Tor::GetMinorRadius),
        KAVO_SLOT(5, &CKAVOBooleanResult::SetBooleanOperator),
        KAVO_SLOT(6, &CKAVOBooleanResult::GetBooleanOperator),
        KAVO_SLOT(7, &CKAVOBooleanResult::SetFirstBoolOperand),
        KAVO_SLOT(8, &CKAVOBooleanResult::GetFirstBoolOperand),
        KAVO_SLOT(9, &CKAVOBooleanResult::SetSecondBoolOperand),
        KAVO_SLOT(10, &CKAVOBooleanResult::GetSecondBoolOperand),
        KAVO_SLOT(11, &CKAVOBooleanResult::GetFirstBoolOperandType),
        KAVO_SLOT(12, &CKAVOBooleanResult::GetSecondBoolOperandType),
        KAVO_SLOT(13, &CKAVOBooleanResult::CheckGeoModeTypeMatching),
        KAVO_SLOT(14, &CKAVOBooleanResult::OnCreateOperand),
        KAVO_SLOT(5, &CKAVOCsgSolidModel::GetCsgSelectObject),
        KAVO_SLOT(6, &CKAVOCsgSolidModel::GetCsgSelectObjectPtr),
        KAVO_SLOT(5, &CKAVOHalfSpaceSolidModel::SetBasicSurface),
        KAVO_SLOT(6, &CKAVOHalfSpaceSolidModel::GetBasicSurface),
        KAVO_SLOT(7, &Bx::SetBoundingBoxPtr),
        KAVO_SLOT(8, static_cast<const Box& (Bx::*)() const>(&Bx::GetBoundingBox)),
        KAVO_SLOT(9, &Bx::GetBoundingBoxPtr),
        KAVO_SLOT(7, &CKAVOPolygonalBoundedHalfSpaceModel::SetPosition),
        KAVO_SLOT(8, &CKAVOPolygonalBoundedHalfSpaceModel::GetPosition),
        KAVO_SLOT(9, &CKAVOPolygonalBoundedHalfSpaceModel::SetPolygonalBoundary),
        KAVO_SLOT(10, &CKAVOPolygonalBoundedHalfSpaceModel::GetPolygonalBoundary),
        // Meshes.
        KAVO_SLOT(5, &CKAVOMeshSolidModel::CreateAddShell),
        KAVO_SLOT(6, &CKAVOMeshSolidModel::CreateShell),
        KAVO_SLOT(7, &CKAVOMeshSolidModel::AddShell),
        KAVO_SLOT(8, &CKAVOMeshSolidModel::GetShellCount),
        KAVO_SLOT(9, &CKAVOMeshSolidModel::GetShell),
        KAVO_SLOT(5, &CKAVOPolygonMesh::AddPt),
        KAVO_SLOT(6, &CKAVOPolygonMesh::SetPts),
        KAVO_SLOT(7, &CKAVOPolygonMesh::GetPtsArry),
        KAVO_SLOT(8, &CKAVOPolygonMesh::SetRowColumn),
        KAVO_SLOT(9, &CKAVOPolygonMesh::GetRow),
        KAVO_SLOT(10, &CKAVOPolygonMesh::GetColumn),
        KAVO_SLOT(5, &CKAVOPolyFaceMesh::AddPts),
        KAVO_SLOT(6, &CKAVOPolyFaceMesh::SetPts),
        KAVO_SLOT(7, &CKAVOPolyFaceMesh::GetPoints),
        KAVO_SLOT(8, &CKAVOPolyFaceMesh::SetFaceIndex),
        KAVO_SLOT(9, &CKAVOPolyFaceMesh::GetFacesIndex),
        KAVO_SLOT(10, &CKAVOPolyFaceMesh::ClearUp),
    };
    // Goes through all the rows even after a failure. One inserted member moves those behind it by
    // one, so the lowest failing slot of a class shows where the order changed: a new virtual at
    // the end of CKAVOSurface would turn SetSweptProfile from 3 into 4.
    for (const Row& row : rows) {
        EXPECT_EQ(row.actual, row.slot) << row.member;
    }
    // These stay plain members: no slot of their own.
    EXPECT_EQ(Slot(&CKAVOMeshSolidModel::ClearUp), -1);
    // Making this member virtual would give it a slot number in place of -1 and, depending on
    // where it is declared, push others back.
    EXPECT_EQ(Slot(&CKAVOPolygonMesh::IsValidMesh), -1);
    // The name alone decides nothing: TransformBy is virtual in the surfaces, at slot 2, but plain
    // in this mesh class.
    EXPECT_EQ(Slot(&CKAVOPolyFaceMesh::TransformBy), -1);
    EXPECT_EQ(Slot(&CKAVOPolyFaceMesh::AddPolyFaceMesh), -1);
    // A function that overrides a virtual one is virtual itself, so -1 also shows that this
    // ClearUp does not override the one at slot 10 of CKAVOPolyFaceMesh.
    EXPECT_EQ(Slot(&CKAVOVisualPolyFaceMesh::ClearUp), -1);
    // The plane's TransformBy goes through the vtable, but its normal is read by a direct call.
    EXPECT_EQ(Slot(&CKAVOPlane::GetPlaneNormal), -1);
#endif
}

#undef KAVO_SLOT

}  // namespace
