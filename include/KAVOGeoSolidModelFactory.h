// Creates geometry models on the library's heap, by class or by type code; every model returned
// is new and the caller's, who deletes it through the virtual destructor.
#ifndef KAVO_GEO_SOLID_MODEL_FACTORY_H
#define KAVO_GEO_SOLID_MODEL_FACTORY_H

#include <string>

#include "KAVOBlock.h"
#include "KAVOBooleanResult.h"
#include "KAVOBoxedHalfSpaceModel.h"
#include "KAVOCircularCone.h"
#include "KAVOCircularCylinder.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOCurveSolidModel.h"
#include "KAVOCurveSweptAreaSolidModel.h"
#include "KAVOExport.h"
#include "KAVOExtrudedAreaSolidModel.h"
#include "KAVOGeometryModel.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPointSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOPolygonMesh.h"
#include "KAVOPolygonalBoundedHalfSpaceModel.h"
#include "KAVOPrimitive3D.h"
#include "KAVORectangularPyramid.h"
#include "KAVORevolvedAreaSolidModel.h"
#include "KAVOSectionedSpineModel.h"
#include "KAVOSphere.h"
#include "KAVOSurfaceSolidModel.h"
#include "KAVOSweptDiskSolid.h"
#include "KAVOTorus.h"
#include "KAVOVisualPolyFaceMesh.h"

namespace KAVO {
namespace GeometryModelResource {

class KAVO_API CKAVOGeoSolidModelFactory {
  public:
    ~CKAVOGeoSolidModelFactory() {}

    static CKAVOGeoSolidModelFactory& GetInstance();
    static CKAVOGeoSolidModelFactory* GetInstancePtr();

    // Each from the class's constructor taking the ID.
    // The CSG solid's Boolean result has the same ID and the union operator.
    CKAVOCsgSolidModel* CreateCsgSolidModel(const std::string& id);
    CKAVOExtrudedAreaSolidModel* CreateExtrudedAreaSolidModel(const std::string& id);
    CKAVORevolvedAreaSolidModel* CreateRevolvedAreaSolidModel(const std::string& id);
    CKAVOCurveSweptAreaSolidModel* CreateCurveSweptAreaSolid(const std::string& id);
    CKAVOSweptDiskSolid* CreateSweptDiskSolid(const std::string& id);
    CKAVOSectionedSpineModel* CreateSectionedSpineModel(const std::string& id);
    CKAVOGeometrySetModel* CreateGeometrySetModel(const std::string& id);
    CKAVOPointSolidModel* CreatePointSolidModel(const std::string& id);
    // Width of curve 1.0.
    CKAVOCurveSolidModel* CreateCurveSolidModel(const std::string& id);
    CKAVOSurfaceSolidModel* CreateSurfaceSolidModel(const std::string& id);
    CKAVOPolygonalBoundedHalfSpaceModel* CreatePolygonalBoundedHalfSpaceModel(
        const std::string& id);
    // Its box is the single point at the origin.
    CKAVOBoxedHalfSpaceModel* CreateBoxedHalfSpaceModel(const std::string& id);
    CKAVOBoxedHalfSpaceModel* CreateBoxedHalfSpaceModel(
        const std::string& id, const GeometryPrimitiveResource::CKAVOPosition& low,
        const GeometryPrimitiveResource::CKAVOPosition& high);
    CKAVOBoxedHalfSpaceModel* CreateBoxedHalfSpaceModel(const std::string& id, double* const low,
                                                        double* const high);
    CKAVOMeshSolidModel* CreateMeshSolidModel(const std::string& id);
    CKAVOPolyFaceMesh* CreatePolyFaceMesh(const std::string& id);
    CKAVOVisualPolyFaceMesh* CreateVisualPolyFaceMesh(const std::string& id);
    CKAVOPolygonMesh* CreatePolygonMeshModel(const std::string& id);
    // With the empty ID.
    CKAVOPolygonMesh* CreatePolygonMeshModel();

    // 51 block, 52 rectangular pyramid, 53 circular cylinder, 54 circular cone, 55 sphere,
    // 56 torus; null for any other code.
    CKAVOPrimitive3D* CreatePrimitive3D(const std::string& id, EKAVO_Geometry_ModelType type);
    // The model of the class with that code (57 a Boolean result with the union operator and no
    // operands). Null for every other code; poly-face meshes (64, 65) are made only by their
    // own operations.
    CKAVOGeometryModel* CreateGeometrySolidModelByType(const std::string& id,
                                                       EKAVO_Geometry_ModelType type);

  private:
    CKAVOGeoSolidModelFactory() {}
    CKAVOGeoSolidModelFactory(const CKAVOGeoSolidModelFactory&) = delete;
    CKAVOGeoSolidModelFactory& operator=(const CKAVOGeoSolidModelFactory&) = delete;

    static CKAVOGeoSolidModelFactory m_objSolidModelFactory;
};

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
