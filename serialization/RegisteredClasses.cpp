// The archived classes. Each line needs the class's ArchiveFields and KAVO_ARCHIVE_CLASS in its
// archive source.
// In ascending id order.
#include "KAVOAxis1Placement.h"
#include "KAVOAxis2Placement3D.h"
#include "KAVOBSplineCurve.h"
#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoundArc.h"
#include "KAVOBoundingBox.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircle.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCompositeCurve.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurve.h"
#include "KAVOCurveBoundedPlane.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOEllipse.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOGeometryModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOHalfSpaceSolidModel.h"
#include "KAVOHelix.h"
#include "KAVOLineSegment.h"
#include "KAVOMatrix.h"
#include "KAVOMesh.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPlane.h"
#include "KAVOPointSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVOPolyline.h"
#include "KAVOPolyline3D.h"
#include "KAVOPosition.h"
#include "KAVOPrimitive3D.h"
#include "KAVORect.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOScale.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOShell.h"
#include "KAVOSphere.h"
#include "KAVOStraightLine.h"
#include "KAVOSurface.h"
#include "KAVOSurfaceOfLinearExtrusion.h"
#include "KAVOSurfaceOfRevolution.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOSweptAreaSolidModel.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOSweptSurface.h"
#include "KAVOTorus.h"
#include "KAVOTransf.h"
#include "KAVOUnitVector.h"
#include "KAVOVector.h"
#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "serialization/ArchiveRegistry.h"

namespace QU_SERIALIZE {

namespace P = KAVO::GeometryPrimitiveResource;
namespace M = KAVO::GeometryModelResource;

// The one list behind both registration functions: X is a macro that is applied to each class in
// turn, so the save side and the load side cover the same classes. A new class needs one line
// here. Each line but the last must end in a backslash, and a // comment between the entries would
// swallow the rest of the list, because lines are joined before comments are removed.
#define KAVO_ARCHIVED_CLASSES(X)              \
    X(P::CKAVOPosition)                       \
    X(P::CKAVOVector)                         \
    X(P::CKAVOUnitVector)                     \
    X(P::CKAVOTransf)                         \
    X(P::CKAVOMatrix)                         \
    X(P::CKAVOAxis1Placement)                 \
    X(P::CKAVOAxis2Placement3D)               \
    X(P::CKAVOCurve)                          \
    X(P::CKAVOBoundArc)                       \
    X(P::CKAVOPolyline)                       \
    X(P::CKAVOBSplineCurve)                   \
    X(P::CKAVOCircle)                         \
    X(P::CKAVOEllipse)                        \
    X(P::CKAVOCompositeCurve)                 \
    X(P::CKAVOHelix)                          \
    X(P::CKAVOLineSegment)                    \
    X(P::CKAVOPolyline3D)                     \
    X(P::CKAVORect)                           \
    X(P::CKAVOStraightLine)                   \
    X(P::CKAVOScale)                          \
    X(P::CKAVOSurface)                        \
    X(P::CKAVOPlane)                          \
    X(P::CKAVOCurveBoundedPlane)              \
    X(P::CKAVOSweptSurface)                   \
    X(P::CKAVOSurfaceOfLinearExtrusion)       \
    X(P::CKAVOSurfaceOfRevolution)            \
    X(M::CKAVOGeometryModel)                  \
    X(M::CKAVOBooleanResult)                  \
    X(M::CKAVOHalfSpaceSolidModel)            \
    X(M::CKAVOPolygonalBoundedHalfSpaceModel) \
    X(M::CKAVOBoxedHalfSpaceModel)            \
    X(M::CKAVOCsgSolidModel)                  \
    X(M::CKAVOSweptAreaSolidModel)            \
    X(M::CKAVOCurveSweptAreaSolidModel)       \
    X(M::CKAVOExtrudedAreaSolidModel)         \
    X(M::CKAVORevolvedAreaSolidModel)         \
    X(M::CKAVOPointSolidModel)                \
    X(M::CKAVOCurveSolidModel)                \
    X(M::CKAVOSurfaceSolidModel)              \
    X(M::CKAVOSectionedSpineModel)            \
    X(M::CKAVOSweptDiskSolid)                 \
    X(M::CKAVOPrimitive3D)                    \
    X(M::CKAVOBlock)                          \
    X(M::CKAVOCircularCone)                   \
    X(M::CKAVOCircularCylinder)               \
    X(M::CKAVORectangularPyramid)             \
    X(M::CKAVOSphere)                         \
    X(M::CKAVOTorus)                          \
    X(M::CKAVOVisualPolyFaceMesh)             \
    X(M::CKAVOMeshSolidModel)                 \
    X(M::CKAVOPolygonMesh)                    \
    X(P::CKAVOBoundingBox)                    \
    X(M::CKAVOShell)                          \
    X(M::CKAVOVisualShell)                    \
    X(M::CKAVOPolyFaceMesh)                   \
    X(M::CKAVOGeometrySetModel)               \
    X(M::CKAVOMesh)

// Expands the list into one registration statement per class, from CKAVOPosition down to
// CKAVOMesh. The place in the list is not the id: CKAVOVisualShell is the 54th entry, while its
// ArchiveFields gives kId 55. Moving a line therefore changes the order of registration but not
// the number a class declares.
void RegisterSaveSerializers() {
// The semicolon belongs to this helper because the list puts no separator between its entries.
// X(P::CKAVOVector) becomes RegisterSaveSerializer<P::CKAVOVector>(); and so on.
#define KAVO_REGISTER_SAVE(T) RegisterSaveSerializer<T>();
    // The entries use the aliases P and M, which are resolved here at the point of expansion and
    // not where the list is defined. The expansion must therefore stay inside this namespace,
    // where both aliases are visible.
    KAVO_ARCHIVED_CLASSES(KAVO_REGISTER_SAVE)
#undef KAVO_REGISTER_SAVE
}

// The loading counterpart of RegisterSaveSerializers. The same input object is passed by reference
// to each registration, in list order, so the caller must keep it alive for the whole call.
void RegisterLoadSerializers(DataInput& input) {
// Differs from the save helper in the template it names and in the argument: input is not a macro
// parameter but the name of the enclosing function's parameter, so renaming that parameter means
// changing this line as well.
#define KAVO_REGISTER_LOAD(T) RegisterLoadSerializer<T>(input);
    // A class without a usable ArchiveFields specialisation shows up as a build error at this
    // expansion or at the save one, not as a class that is silently left out at run time.
    KAVO_ARCHIVED_CLASSES(KAVO_REGISTER_LOAD)
#undef KAVO_REGISTER_LOAD
}

}  // namespace QU_SERIALIZE
