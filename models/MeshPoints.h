// The point-list operations that shells, grids and poly-face meshes share.
#ifndef KAVO_MODELS_MESH_POINTS_H
#define KAVO_MODELS_MESH_POINTS_H

#include <vector>

#include "KAVOBoundingBox.h"
#include "KAVOPosition.h"
#include "KAVOTransfFunctions.h"

namespace KAVO {
namespace GeometryModelResource {

// Fewer than 2 points: false and the box untouched; otherwise every point is added to the box,
// which is not emptied first.
inline bool AddPointsToBox(const std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                           GeometryPrimitiveResource::CKAVOBoundingBox& box) {
    if (points.size() < 2) {
        return false;
    }
    for (const GeometryPrimitiveResource::CKAVOPosition& p : points) {
        box.AddPosition(p);
    }
    return true;
}

inline void TransformPoints(std::vector<GeometryPrimitiveResource::CKAVOPosition>& points,
                            const GeometryPrimitiveResource::CKAVOTransf& t) {
    for (GeometryPrimitiveResource::CKAVOPosition& p : points) {
        p = p * t;
    }
}

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
