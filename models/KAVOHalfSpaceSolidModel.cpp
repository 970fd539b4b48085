/*
 * Base for half-space models, owning the surface that bounds them. A null surface is logged and
 * refused, so the current one stays.
 */
#include "KAVOHalfSpaceSolidModel.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOSurface;

CKAVOHalfSpaceSolidModel::CKAVOHalfSpaceSolidModel(const std::string& id)
    : CKAVOGeometryModel(id) {}

CKAVOHalfSpaceSolidModel::~CKAVOHalfSpaceSolidModel() {
    delete m_surface;
}

// A non-null surface goes to ReplaceOwned, whose result is returned; the destructor deletes
// whichever surface is held last.
bool CKAVOHalfSpaceSolidModel::SetBasicSurface(CKAVOSurface* surface) {
    if (surface == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOHalfSpaceSolidModel::SetBasicSurface",
                      "KAVOHalfSpaceSolidModel", 33);
        return false;
    }
    return ReplaceOwned(m_surface, surface);
}

CKAVOSurface* CKAVOHalfSpaceSolidModel::GetBasicSurface() const {
    return m_surface;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
