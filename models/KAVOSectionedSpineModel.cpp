/*
 * Owns a spine curve, a list of cross sections and a list of positions. The two lists grow through
 * separate calls, and nothing here compares their lengths or links their entries, so the caller
 * must add them in a matching order. Clean-up runs through OnClearup, both on request and on
 * destruction.
 */
#include "KAVOSectionedSpineModel.h"

#include "models/KAVOLogger.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

using GeometryPrimitiveResource::CKAVOAxis2Placement3D;
using GeometryPrimitiveResource::CKAVOCompositeCurve;
using GeometryPrimitiveResource::CKAVOSurface;

CKAVOSectionedSpineModel::CKAVOSectionedSpineModel(const std::string& id)
    : CKAVOGeometryModel(id) {}

CKAVOSectionedSpineModel::~CKAVOSectionedSpineModel() {
    OnClearup();
}

EKAVO_Geometry_ModelType CKAVOSectionedSpineModel::GetGeoModelType() const {
    return KAVO_MODEL_SECTIONED_SPINE;
}

// A null spine is logged and refused, leaving the current one in place.
bool CKAVOSectionedSpineModel::SetSpineCurve(CKAVOCompositeCurve* spine) {
    if (spine == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSectionedSpineModel::SetSpineCurve",
                      "KAVOSectionedSpineModel", 38);
        return false;
    }
    return ReplaceOwned(m_spine, spine);
}

CKAVOCompositeCurve* CKAVOSectionedSpineModel::GetSpineCurve() const {
    return m_spine;
}

// Once appended, the section belongs to the model, which deletes it in OnClearup.
bool CKAVOSectionedSpineModel::AddCrossSection(CKAVOSurface* section) {
    if (section == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSectionedSpineModel::AddCrossSection",
                      "KAVOSectionedSpineModel", 73);
        return false;
    }
    return AppendOwned(m_sections, section);
}

// Returns the live list: later additions show through it and can invalidate iterators. The
// surfaces remain owned by the model.
const std::vector<CKAVOSurface*>& CKAVOSectionedSpineModel::GetCrossSections() const {
    return m_sections;
}

// Follows the same ownership rule as AddCrossSection, but for the positions list; adding to one
// list leaves the other as it is.
bool CKAVOSectionedSpineModel::AddCrossSectionPos(CKAVOAxis2Placement3D* position) {
    if (position == nullptr) {
        KAVO_LOG_NULL("KAVO::GeometryModelResource::CKAVOSectionedSpineModel::AddCrossSectionPos",
                      "KAVOSectionedSpineModel", 102);
        return false;
    }
    return AppendOwned(m_positions, position);
}

const std::vector<CKAVOAxis2Placement3D*>& CKAVOSectionedSpineModel::GetCrossSectionPositions()
    const {
    return m_positions;
}

void CKAVOSectionedSpineModel::OnClearup() {
    delete m_spine;
    // The destructor calls OnClearup again after an explicit call, so a pointer left set here
    // would be deleted twice.
    m_spine = nullptr;
    DeleteAllOwned(m_sections);
    DeleteAllOwned(m_positions);
}

}  // namespace GeometryModelResource
}  // namespace KAVO
