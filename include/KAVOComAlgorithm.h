// Shared small geometric computations of the algorithms: a class of static functions, no data.
#ifndef KAVO_COM_ALGORITHM_H
#define KAVO_COM_ALGORITHM_H

#include "KAVOExport.h"
#include "KAVOPosition.h"
#include "KAVOVector.h"

namespace KAVO {
namespace ALGORITHM {

class KAVO_API CKAVOComAlgorithm {
  public:
    CKAVOComAlgorithm& operator=(const CKAVOComAlgorithm&) = default;

    // Middle point of the bulge arc from p1 to p2 about normal (a positive bulge runs
    // counter-clockwise): the chord middle plus bulge x half chord along the chord direction
    // turned a quarter clockwise about the normal. A chord or |bulge| below m_resabs gives false
    // and leaves mid untouched. The normal is used as given.
    static bool CalMidPtByBul(const GeometryPrimitiveResource::CKAVOPosition& p1,
                              const GeometryPrimitiveResource::CKAVOPosition& p2,
                              const GeometryPrimitiveResource::CKAVOVector& normal, double bulge,
                              GeometryPrimitiveResource::CKAVOPosition& mid);
    // Projection of pt onto the plane through planePt with that normal (of any length).
    static GeometryPrimitiveResource::CKAVOPosition Proj_pt_to_plane(
        const GeometryPrimitiveResource::CKAVOPosition& pt,
        const GeometryPrimitiveResource::CKAVOPosition& planePt,
        const GeometryPrimitiveResource::CKAVOVector& normal);
};

}  // namespace ALGORITHM
}  // namespace KAVO

#endif
