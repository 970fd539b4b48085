// The model converter: a host's geometry model becomes an exact kernel body or a poly-face mesh
// for display.
//
// GetExportAcisObject starts the kernel on first use and hands out the one converter;
// ReleaseExportAcisObject deletes it (the kernel keeps running). A body that
// CvtModelToAcisBody returns belongs to the caller, who deletes it with api_del_entity
// (kernel/api_topology.h). Placements of the models are not applied: solids are built in the
// coordinates of their profiles and at the kernel's origin. The converter may be called from any
// thread once the kernel is started, one call at a time.
#ifndef KAVO_TRANSFORM_KAVO_TO_ACIS_H
#define KAVO_TRANSFORM_KAVO_TO_ACIS_H

#include "KAVOExport.h"

class BODY;

namespace KAVO {
namespace GeometryModelResource {
class CKAVOGeometryModel;
class CKAVOPolyFaceMesh;
}  // namespace GeometryModelResource
}  // namespace KAVO

namespace KAVOEA {

class KAVO_API CTransformKAVOToAcis {
  public:
    CTransformKAVOToAcis() = default;
    CTransformKAVOToAcis(const CTransformKAVOToAcis&) = delete;
    CTransformKAVOToAcis& operator=(const CTransformKAVOToAcis&) = delete;

    // The builder is chosen by the code passed (41 and 42 both mean a curve-swept area solid),
    // and the model must be of the class the code names; null otherwise or on failure.
    virtual BODY* CvtModelToAcisBody(int modelType,
                                     KAVO::GeometryModelResource::CKAVOGeometryModel* model);
    // Appends the model's display faces to the mesh; false (mesh unchanged) when there are none.
    // Mesh models are copied without the kernel; every other model is built, faceted and
    // deleted.
    virtual bool CvtModelToPolyFaceMesh(KAVO::GeometryModelResource::CKAVOGeometryModel* model,
                                        KAVO::GeometryModelResource::CKAVOPolyFaceMesh& mesh);
    virtual ~CTransformKAVOToAcis();
};

// The converter, created (and the kernel started) on the first call.
KAVO_API CTransformKAVOToAcis* GetExportAcisObject();
// Deletes the converter (creating it first when none exists); a later GetExportAcisObject makes a
// fresh one.
KAVO_API void ReleaseExportAcisObject();

}  // namespace KAVOEA

#endif
