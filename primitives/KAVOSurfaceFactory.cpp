/*
 * Creates surfaces on the heap, either through a method per kind or from a type value, by way of
 * one shared factory object. The caller receives a raw pointer and has to delete the surface.
 * Allocation uses the non-throwing new, so lack of memory is reported as null.
 */
#include "KAVOSurfaceFactory.h"

#include <new>

namespace KAVO {
namespace GeometryPrimitiveResource {

CKAVOSurfaceFactory CKAVOSurfaceFactory::m_surfaceFac;

CKAVOSurfaceFactory& CKAVOSurfaceFactory::GetInstance() {
    return m_surfaceFac;
}

CKAVOSurfaceFactory* CKAVOSurfaceFactory::GetInstancePtr() {
    return &m_surfaceFac;
}

CKAVOCurveBoundedPlane* CKAVOSurfaceFactory::OnCreateCurveBoundedPlane() {
    return new (std::nothrow) CKAVOCurveBoundedPlane();
}

CKAVOCurveBoundedPlane* CKAVOSurfaceFactory::OnCreateCurveBoundedPlane(CKAVOPlane* plane,
                                                                       CKAVOCurve* outer) {
    return new (std::nothrow) CKAVOCurveBoundedPlane(plane, outer);
}

CKAVOPlane* CKAVOSurfaceFactory::OnCreatePlane() {
    return new (std::nothrow) CKAVOPlane();
}

CKAVOPlane* CKAVOSurfaceFactory::OnCreatePlane(const CKAVOPosition& point,
                                               const CKAVOVector& normal) {
    return new (std::nothrow) CKAVOPlane(point, normal);
}

CKAVOSurfaceOfLinearExtrusion* CKAVOSurfaceFactory::OnCreateSurfaceOfLinearExtrusion() {
    return new (std::nothrow) CKAVOSurfaceOfLinearExtrusion();
}

// The new surface takes over profile and deletes it in its base class destructor. If the
// allocation fails, no constructor runs and profile still belongs to the caller.
CKAVOSurfaceOfLinearExtrusion* CKAVOSurfaceFactory::OnCreateSurfaceOfLinearExtrusion(
    CKAVOCurve* profile, const CKAVOAxis2Placement3D& position, const CKAVOVector& direction,
    double depth) {
    return new (std::nothrow) CKAVOSurfaceOfLinearExtrusion(profile, position, direction, depth);
}

CKAVOSurfaceOfRevolution* CKAVOSurfaceFactory::OnCreateSurfaceOfRevolution() {
    return new (std::nothrow) CKAVOSurfaceOfRevolution();
}

// Ownership of profile passes to the surface just as for the extrusion, and only when the result
// is not null.
CKAVOSurfaceOfRevolution* CKAVOSurfaceFactory::OnCreateSurfaceOfRevolution(
    CKAVOCurve* profile, const CKAVOAxis2Placement3D& position, const CKAVOAxis1Placement& axis) {
    return new (std::nothrow) CKAVOSurfaceOfRevolution(profile, position, axis);
}

// Builds a default-constructed surface of the requested kind, whose geometry is to be set
// afterwards. A null result means either a type without a case here or a failed allocation; a new
// surface kind needs its own case to be reachable this way.
CKAVOSurface* CKAVOSurfaceFactory::OnCreateSurfaceByType(EKAVOSurfaceType type) {
    switch (static_cast<int>(type)) {
        case KAVO_SURFACE_CURVE_BOUNDED_PLANE:
            return OnCreateCurveBoundedPlane();
        case KAVO_SURFACE_PLANE:
            return OnCreatePlane();
        case KAVO_SURFACE_LINEAR_EXTRUSION:
            return OnCreateSurfaceOfLinearExtrusion();
        case KAVO_SURFACE_REVOLUTION:
            return OnCreateSurfaceOfRevolution();
        default:
            return nullptr;
    }
}

}  // namespace GeometryPrimitiveResource
}  // namespace KAVO
