/*
 * Creates empty models by id, either through a method per class or through a type code.
 * CreateGeometrySolidModelByType maps a code to the matching method and leaves the basic solids to
 * CreatePrimitive3D. Each new model belongs to the caller, as the factory keeps no pointer to it.
 * Ids are not checked here, so an empty one is accepted; CKAVOBooleanResult::OnCreateOperand tests
 * for that before it calls.
 */
#include "KAVOGeoSolidModelFactory.h"

#include <new>

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOPosition;

CKAVOGeoSolidModelFactory CKAVOGeoSolidModelFactory::m_objSolidModelFactory;

CKAVOGeoSolidModelFactory& CKAVOGeoSolidModelFactory::GetInstance() {
    return m_objSolidModelFactory;
}

// Address of the same static object GetInstance returns, so it is never null and must not be
// deleted.
CKAVOGeoSolidModelFactory* CKAVOGeoSolidModelFactory::GetInstancePtr() {
    return &m_objSolidModelFactory;
}

// The nothrow form gives nullptr when storage for the object cannot be had, so callers must test
// the result. An exception thrown inside the constructor, such as a failed string allocation,
// still reaches the caller. The other creators here behave alike.
CKAVOCsgSolidModel* CKAVOGeoSolidModelFactory::CreateCsgSolidModel(const std::string& id) {
    return new (std::nothrow) CKAVOCsgSolidModel(id);
}

CKAVOExtrudedAreaSolidModel* CKAVOGeoSolidModelFactory::CreateExtrudedAreaSolidModel(
    const std::string& id) {
    return new (std::nothrow) CKAVOExtrudedAreaSolidModel(id);
}

CKAVORevolvedAreaSolidModel* CKAVOGeoSolidModelFactory::CreateRevolvedAreaSolidModel(
    const std::string& id) {
    return new (std::nothrow) CKAVORevolvedAreaSolidModel(id);
}

// The directrix is supplied afterwards through SetDirectrix, which makes the model its owner.
CKAVOCurveSweptAreaSolidModel* CKAVOGeoSolidModelFactory::CreateCurveSweptAreaSolid(
    const std::string& id) {
    return new (std::nothrow) CKAVOCurveSweptAreaSolidModel(id);
}

CKAVOSweptDiskSolid* CKAVOGeoSolidModelFactory::CreateSweptDiskSolid(const std::string& id) {
    return new (std::nothrow) CKAVOSweptDiskSolid(id);
}

CKAVOSectionedSpineModel* CKAVOGeoSolidModelFactory::CreateSectionedSpineModel(
    const std::string& id) {
    return new (std::nothrow) CKAVOSectionedSpineModel(id);
}

// The set is filled later through AddGeometryModel or SetGeometryModel.
CKAVOGeometrySetModel* CKAVOGeoSolidModelFactory::CreateGeometrySetModel(const std::string& id) {
    return new (std::nothrow) CKAVOGeometrySetModel(id);
}

CKAVOPointSolidModel* CKAVOGeoSolidModelFactory::CreatePointSolidModel(const std::string& id) {
    return new (std::nothrow) CKAVOPointSolidModel(id);
}

// The new model has width 1.0.
CKAVOCurveSolidModel* CKAVOGeoSolidModelFactory::CreateCurveSolidModel(const std::string& id) {
    return new (std::nothrow) CKAVOCurveSolidModel(id);
}

CKAVOSurfaceSolidModel* CKAVOGeoSolidModelFactory::CreateSurfaceSolidModel(const std::string& id) {
    return new (std::nothrow) CKAVOSurfaceSolidModel(id);
}

CKAVOPolygonalBoundedHalfSpaceModel*
CKAVOGeoSolidModelFactory::CreatePolygonalBoundedHalfSpaceModel(const std::string& id) {
    return new (std::nothrow) CKAVOPolygonalBoundedHalfSpaceModel(id);
}

// Leaves both box corners at the origin. Creation by type code uses this overload, so such a
// caller has to set the box afterwards.
CKAVOBoxedHalfSpaceModel* CKAVOGeoSolidModelFactory::CreateBoxedHalfSpaceModel(
    const std::string& id) {
    return new (std::nothrow) CKAVOBoxedHalfSpaceModel(id);
}

// The corners are passed on in the order given; they are not sorted or compared here.
CKAVOBoxedHalfSpaceModel* CKAVOGeoSolidModelFactory::CreateBoxedHalfSpaceModel(
    const std::string& id, const CKAVOPosition& low, const CKAVOPosition& high) {
    return new (std::nothrow) CKAVOBoxedHalfSpaceModel(id, low, high);
}

CKAVOBoxedHalfSpaceModel* CKAVOGeoSolidModelFactory::CreateBoxedHalfSpaceModel(
    const std::string& id, double* const low, double* const high) {
    return new (std::nothrow) CKAVOBoxedHalfSpaceModel(id, low, high);
}

CKAVOMeshSolidModel* CKAVOGeoSolidModelFactory::CreateMeshSolidModel(const std::string& id) {
    return new (std::nothrow) CKAVOMeshSolidModel(id);
}

// CreateGeometrySolidModelByType has no case that leads here, so this class has to be requested by
// this method. The same holds for CreateVisualPolyFaceMesh.
CKAVOPolyFaceMesh* CKAVOGeoSolidModelFactory::CreatePolyFaceMesh(const std::string& id) {
    return new (std::nothrow) CKAVOPolyFaceMesh(id);
}

CKAVOVisualPolyFaceMesh* CKAVOGeoSolidModelFactory::CreateVisualPolyFaceMesh(
    const std::string& id) {
    return new (std::nothrow) CKAVOVisualPolyFaceMesh(id);
}

CKAVOPolygonMesh* CKAVOGeoSolidModelFactory::CreatePolygonMeshModel(const std::string& id) {
    return new (std::nothrow) CKAVOPolygonMesh(id);
}

// Makes a mesh without passing an id; creation by type code uses the overload that takes one.
CKAVOPolygonMesh* CKAVOGeoSolidModelFactory::CreatePolygonMeshModel() {
    return new (std::nothrow) CKAVOPolygonMesh();
}

// Handles the six basic solids and returns nullptr for other types. The result has the common base
// type, so a caller needs the concrete type to set dimensions.
CKAVOPrimitive3D* CKAVOGeoSolidModelFactory::CreatePrimitive3D(const std::string& id,
                                                               EKAVO_Geometry_ModelType type) {
    switch (static_cast<int>(type)) {
        case KAVO_MODEL_BLOCK:
            return new (std::nothrow) CKAVOBlock(id);
        case KAVO_MODEL_RECTANGULAR_PYRAMID:
            return new (std::nothrow) CKAVORectangularPyramid(id);
        case KAVO_MODEL_CIRCULAR_CYLINDER:
            return new (std::nothrow) CKAVOCircularCylinder(id);
        case KAVO_MODEL_CIRCULAR_CONE:
            return new (std::nothrow) CKAVOCircularCone(id);
        case KAVO_MODEL_SPHERE:
            return new (std::nothrow) CKAVOSphere(id);
        case KAVO_MODEL_TORUS:
            return new (std::nothrow) CKAVOTorus(id);
        default:
            return nullptr;
    }
}

// KAVO_MODEL_SPHERE, for example, goes on to CreatePrimitive3D, which returns a CKAVOSphere. A
// code without a case gives nullptr, the same answer as a failed allocation, so the caller cannot
// tell the two apart.
CKAVOGeometryModel* CKAVOGeoSolidModelFactory::CreateGeometrySolidModelByType(
    const std::string& id, EKAVO_Geometry_ModelType type) {
    switch (static_cast<int>(type)) {
        case KAVO_MODEL_CSG_SOLID:
            return CreateCsgSolidModel(id);
        case KAVO_MODEL_EXTRUDED_AREA_SOLID:
            return CreateExtrudedAreaSolidModel(id);
        case KAVO_MODEL_REVOLVED_AREA_SOLID:
            return CreateRevolvedAreaSolidModel(id);
        case KAVO_MODEL_CURVE_SWEPT_AREA_SOLID:
            return CreateCurveSweptAreaSolid(id);
        case KAVO_MODEL_SWEPT_DISK_SOLID:
            return CreateSweptDiskSolid(id);
        case KAVO_MODEL_MESH_SOLID:
            return CreateMeshSolidModel(id);
        case KAVO_MODEL_POLYGONAL_BOUNDED_HALF_SPACE:
            return CreatePolygonalBoundedHalfSpaceModel(id);
        case KAVO_MODEL_BOXED_HALF_SPACE:
            return CreateBoxedHalfSpaceModel(id);
        case KAVO_MODEL_SECTIONED_SPINE:
            return CreateSectionedSpineModel(id);
        case KAVO_MODEL_GEOMETRY_SET:
            return CreateGeometrySetModel(id);
        // These six cases must match those in CreatePrimitive3D; a code listed only here would
        // come back as nullptr.
        case KAVO_MODEL_BLOCK:
        case KAVO_MODEL_RECTANGULAR_PYRAMID:
        case KAVO_MODEL_CIRCULAR_CYLINDER:
        case KAVO_MODEL_CIRCULAR_CONE:
        case KAVO_MODEL_SPHERE:
        case KAVO_MODEL_TORUS:
            return CreatePrimitive3D(id, type);
        // Built directly, as no separate creator exists for it. OnCreateOperand also makes this
        // type itself and does not come here for it.
        case KAVO_MODEL_BOOLEAN_RESULT:
            return new (std::nothrow) CKAVOBooleanResult(id);
        case KAVO_MODEL_POINT_SOLID:
            return CreatePointSolidModel(id);
        case KAVO_MODEL_CURVE_SOLID:
            return CreateCurveSolidModel(id);
        case KAVO_MODEL_SURFACE_SOLID:
            return CreateSurfaceSolidModel(id);
        case KAVO_MODEL_POLYGON_MESH:
            return CreatePolygonMeshModel(id);
        default:
            return nullptr;
    }
}

}  // namespace GeometryModelResource
}  // namespace KAVO
