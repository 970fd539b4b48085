/*
 * Adds a bounding box, held by value, to the half-space model, whose base class keeps the surface.
 * The box comes from the constructor or is replaced whole later.
 */
#include "KAVOBoxedHalfSpaceModel.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOPosition;

CKAVOBoxedHalfSpaceModel::CKAVOBoxedHalfSpaceModel() = default;

// Without corners the box starts with both at the origin, so it has no extent until
// SetBoundingBoxPtr is called.
CKAVOBoxedHalfSpaceModel::CKAVOBoxedHalfSpaceModel(const std::string& id)
    : CKAVOHalfSpaceSolidModel(id), m_box(CKAVOPosition(0, 0, 0), CKAVOPosition(0, 0, 0)) {}

CKAVOBoxedHalfSpaceModel::CKAVOBoxedHalfSpaceModel(const std::string& id, const CKAVOPosition& low,
                                                   const CKAVOPosition& high)
    : CKAVOHalfSpaceSolidModel(id), m_box(low, high) {}

CKAVOBoxedHalfSpaceModel::CKAVOBoxedHalfSpaceModel(const std::string& id, double* const low,
                                                   double* const high)
    : CKAVOHalfSpaceSolidModel(id), m_box(low, high) {}

CKAVOBoxedHalfSpaceModel::~CKAVOBoxedHalfSpaceModel() = default;

EKAVO_Geometry_ModelType CKAVOBoxedHalfSpaceModel::GetGeoModelType() const {
    return KAVO_MODEL_BOXED_HALF_SPACE;
}

// Despite the name, the box is assigned into the member and no pointer is kept.
void CKAVOBoxedHalfSpaceModel::SetBoundingBoxPtr(const CKAVOBoundingBox& box) {
    m_box = box;
}

const CKAVOBoundingBox& CKAVOBoxedHalfSpaceModel::GetBoundingBox() const {
    return m_box;
}

// Points into this model, so it must not be deleted or used after the model is gone.
const CKAVOBoundingBox* CKAVOBoxedHalfSpaceModel::GetBoundingBoxPtr() const {
    return &m_box;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
