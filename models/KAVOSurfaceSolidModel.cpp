/*
 * Holds one owned surface as a geometry model and deletes it on destruction.
 */
#include "KAVOSurfaceSolidModel.h"

#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOSurface;

CKAVOSurfaceSolidModel::CKAVOSurfaceSolidModel(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOSurfaceSolidModel::~CKAVOSurfaceSolidModel() {
    delete m_surface;
}

EKAVO_Geometry_ModelType CKAVOSurfaceSolidModel::GetGeoModelType() const {
    return KAVO_MODEL_SURFACE_SOLID;
}

// Null is not filtered or logged here; it goes straight to ReplaceOwned, whose result the caller
// receives.
bool CKAVOSurfaceSolidModel::SetSurface(CKAVOSurface* surface) {
    return ReplaceOwned(m_surface, surface);
}

CKAVOSurface* CKAVOSurfaceSolidModel::GetSurface() const {
    return m_surface;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
