/*
 * Extends the half-space model with a placement and a boundary curve, both held as owned raw
 * pointers. The setters log and refuse null, then leave the exchange to ReplaceOwned; the getters
 * lend the pointers out, and the destructor deletes whatever is held.
 */
#include "KAVOPolygonalBoundedHalfSpaceModel.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOAxis2Placement3D;
using GeometryPrimitiveResource::CKAVOCurve;

CKAVOPolygonalBoundedHalfSpaceModel::CKAVOPolygonalBoundedHalfSpaceModel(const std::string& id)
    : CKAVOHalfSpaceSolidModel(id) {}

CKAVOPolygonalBoundedHalfSpaceModel::~CKAVOPolygonalBoundedHalfSpaceModel() {
    // Only the two members added by this class are deleted here; the base destructor runs
    // afterwards for its own.
    delete m_boundary;
    delete m_position;
}

EKAVO_Geometry_ModelType CKAVOPolygonalBoundedHalfSpaceModel::GetGeoModelType() const {
    return KAVO_MODEL_POLYGONAL_BOUNDED_HALF_SPACE;
}

// Once accepted, the placement belongs to this model and must not be deleted by the caller. A null
// argument returns before the exchange, so an earlier placement survives.
bool CKAVOPolygonalBoundedHalfSpaceModel::SetPosition(CKAVOAxis2Placement3D* position) {
    if (position == nullptr) {
        KAVO_LOG_NULL(
            "KAVO::GeometryModelResource::CKAVOPolygonalBoundedHalfSpaceModel::SetPosition",
            "KAVOPolygonalBoundedHalfSpaceModel", 47);
        return false;
    }
    return ReplaceOwned(m_position, position);
}

CKAVOAxis2Placement3D* CKAVOPolygonalBoundedHalfSpaceModel::GetPosition() const {
    return m_position;
}

bool CKAVOPolygonalBoundedHalfSpaceModel::SetPolygonalBoundary(CKAVOCurve* boundary) {
    if (boundary == nullptr) {
        KAVO_LOG_NULL(
            "KAVO::GeometryModelResource::CKAVOPolygonalBoundedHalfSpaceModel::"
            "SetPolygonalBoundary",
            "KAVOPolygonalBoundedHalfSpaceModel", 82);
        return false;
    }
    return ReplaceOwned(m_boundary, boundary);
}

// The curve is lent, not handed over: the caller must not delete it or use it after the model is
// destroyed.
CKAVOCurve* CKAVOPolygonalBoundedHalfSpaceModel::GetPolygonalBoundary() const {
    return m_boundary;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
