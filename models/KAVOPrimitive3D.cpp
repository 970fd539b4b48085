/*
 * Gives derived primitives such as the sphere, torus and pyramid an owned placement, which is set
 * through ReplaceOwned and deleted with the object.
 */
#include "KAVOPrimitive3D.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOAxis2Placement3D;

CKAVOPrimitive3D::CKAVOPrimitive3D(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOPrimitive3D::~CKAVOPrimitive3D() {
    delete m_position;
}

// On null the call is logged and returns false, with the previous placement kept.
bool CKAVOPrimitive3D::SetCsgPrimitivePosition(CKAVOAxis2Placement3D* position) {
    if (position == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOPrimitive3D::SetCsgPrimitivePosition",
                      "KAVOPrimitive3D", 33);
        return false;
    }
    return ReplaceOwned(m_position, position);
}

CKAVOAxis2Placement3D* CKAVOPrimitive3D::GetCsgPrimitivePosition() const {
    return m_position;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
