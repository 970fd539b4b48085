#include "KAVOComAlgorithm.h"

#include <cmath>

#include "KAVOGeoModelConfig.h"
#include "KAVOTransfFunctions.h"
#include "KAVOVectorFunctions.h"
#include "kernel/geom_utils.h"
#include "primitives/KernelValues.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOVector;

namespace {

// A quarter turn clockwise about the normal.
constexpr double kMinusQuarterTurn = -1.5707963267948966;

}  // namespace

bool CKAVOComAlgorithm::CalMidPtByBul(const CKAVOPosition& p1, const CKAVOPosition& p2,
                                      const CKAVOVector& normal, double bulge, CKAVOPosition& mid) {
    const double resabs = CKAVOGeoModelConfig::getabs();
    const CKAVOVector chord = p2 - p1;
    const double length = chord.len();
    if (length < resabs || std::fabs(bulge) < resabs) {
        return false;
    }
    const CKAVOVector side = GeometryPrimitiveResource::normalise(chord) *
                             GeometryPrimitiveResource::rotate_transf(kMinusQuarterTurn, normal);
    mid = p1 + chord / 2.0 + side * (bulge * length / 2.0);
    return true;
}

CKAVOPosition CKAVOComAlgorithm::Proj_pt_to_plane(const CKAVOPosition& pt,
                                                  const CKAVOPosition& planePt,
                                                  const CKAVOVector& normal) {
    using GeometryPrimitiveResource::FromSpa;
    using GeometryPrimitiveResource::ToSpa;
    using GeometryPrimitiveResource::ToSpaUnit;
    const CKAVOVector n = GeometryPrimitiveResource::normalise(normal);
    return FromSpa(::proj_pt_to_plane(ToSpa(pt), ToSpa(planePt), ToSpaUnit(n)));
}

}  // namespace ALGORITHM
}  // namespace KAVO
