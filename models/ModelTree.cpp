/*
 * Searches an ownership tree for one model by identity, not by equal content. A work list starts
 * with the root; each model taken from its end is compared with the target and then replaced by
 * the models it holds, until a match is found or the list is empty.
 */
#include "models/ModelTree.h"

#include <vector>

#include "KAVOBooleanResult.h"
#include "KAVOCsgSolidModel.h"
#include "KAVOGeometrySetModel.h"

namespace KAVO {
namespace GeometryModelResource {

bool ModelTreeContains(const CKAVOGeometryModel* root, const CKAVOGeometryModel* target) {
    // Iterative, so a deep tree cannot exhaust the stack.
    std::vector<const CKAVOGeometryModel*> pending{root};
    while (!pending.empty()) {
        const CKAVOGeometryModel* m = pending.back();
        pending.pop_back();
        // Children are pushed unchecked, so null ones are dropped here. As a result a null target
        // is never found.
        if (m == nullptr) {
            continue;
        }
        if (m == target) {
            return true;
        }
        if (const auto* b = dynamic_cast<const CKAVOBooleanResult*>(m)) {
            pending.push_back(b->GetFirstBoolOperand());
            pending.push_back(b->GetSecondBoolOperand());
        } else if (const auto* c = dynamic_cast<const CKAVOCsgSolidModel*>(m)) {
            pending.push_back(const_cast<CKAVOCsgSolidModel*>(c)->GetCsgSelectObjectPtr());
        } else if (const auto* s = dynamic_cast<const CKAVOGeometrySetModel*>(m)) {
            pending.insert(pending.end(), s->GetGeometryModel().begin(),
                           s->GetGeometryModel().end());
        }
    }
    return false;
}

}  // namespace GeometryModelResource
}  // namespace KAVO
