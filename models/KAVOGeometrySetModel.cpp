/*
 * Holds a list of models that it owns and deletes through OnClearup. Both ways of adding use
 * CanHold, which refuses repeats and cycles.
 */
#include "KAVOGeometrySetModel.h"

#include <algorithm>

#include "models/ModelTree.h"
#include "primitives/OwnedPointer.h"

namespace KAVO {
namespace GeometryModelResource {

CKAVOGeometrySetModel::CKAVOGeometrySetModel(const std::string& id) : CKAVOGeometryModel(id) {}

CKAVOGeometrySetModel::~CKAVOGeometrySetModel() {
    OnClearup();
}

EKAVO_Geometry_ModelType CKAVOGeometrySetModel::GetGeoModelType() const {
    return KAVO_MODEL_GEOMETRY_SET;
}

// A repeated pointer would be deleted twice, and a model whose tree contains this set would make
// the set own itself.
bool CKAVOGeometrySetModel::CanHold(const std::vector<CKAVOGeometryModel*>& held,
                                    const CKAVOGeometryModel* model) const {
    return std::find(held.begin(), held.end(), model) == held.end() &&
           !ModelTreeContains(model, this);
}

// Null or refused models are dropped silently and stay with the caller.
void CKAVOGeometrySetModel::AddGeometryModel(CKAVOGeometryModel* model) {
    if (model != nullptr && CanHold(m_models, model)) {
        m_models.push_back(model);
    }
}

void CKAVOGeometrySetModel::SetGeometryModel(std::vector<CKAVOGeometryModel*>& models) {
    std::vector<CKAVOGeometryModel*> kept;
    kept.reserve(models.size());
    // Repeats are looked for in the new list, not in the current one, so models already held may
    // be passed again. Given A, A, null, null, the list becomes A, null, null.
    for (CKAVOGeometryModel* model : models) {
        // Null elements are kept as given (the archive restores them); nulls own nothing.
        if (model == nullptr || CanHold(kept, model)) {
            kept.push_back(model);
        }
    }
    m_models.swap(kept);
}

const std::vector<CKAVOGeometryModel*>& CKAVOGeometrySetModel::GetGeometryModel() const {
    return m_models;
}

void CKAVOGeometrySetModel::OnClearup() {
    DeleteAllOwned(m_models);
}

}  // namespace GeometryModelResource
}  // namespace KAVO
