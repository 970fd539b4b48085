/*
 * Describes a disk swept along an owned directrix curve, with an outer and an inner radius. The
 * curve and the radii are set independently, and each setter reports through its result whether
 * the values were taken.
 */
#include "KAVOSweptDiskSolid.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOCurve;

namespace {
// Smallest accepted difference between the outer and inner radius.
constexpr double kMinWallThickness = 1e-6;
}

CKAVOSweptDiskSolid::CKAVOSweptDiskSolid(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOSweptDiskSolid::~CKAVOSweptDiskSolid() {
    delete m_directrix;
}

EKAVO_Geometry_ModelType CKAVOSweptDiskSolid::GetGeoModelType() const {
    return KAVO_MODEL_SWEPT_DISK_SOLID;
}

bool CKAVOSweptDiskSolid::SetDirectrix(CKAVOCurve* directrix) {
    if (directrix == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSweptDiskSolid::SetDirectrix",
                      "KAVOSweptDiskSolid", 41);
        return false;
    }
    return ReplaceOwned(m_directrix, directrix);
}

bool CKAVOSweptDiskSolid::SetRadius(double radius, double innerRadius) {
    // Radii 5 and 4 differ by 1 and pass; 5 and 5 give 0 and are refused. The test comes before
    // both assignments, so a refused pair leaves the old pair intact.
    if (radius - innerRadius < kMinWallThickness) {
        return false;
    }
    m_radius = radius;
    m_innerRadius = innerRadius;
    return true;
}

CKAVOCurve* CKAVOSweptDiskSolid::GetDirectrix() const {
    return m_directrix;
}

double CKAVOSweptDiskSolid::GetRadius() const {
    return m_radius;
}

double CKAVOSweptDiskSolid::GetInnerRadius() const {
    return m_innerRadius;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
