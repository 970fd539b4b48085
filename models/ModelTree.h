// Walks the models a model owns, so that setters can refuse a model that would come to own
// itself (its destruction would never end).
#ifndef KAVO_MODELS_MODEL_TREE_H
#define KAVO_MODELS_MODEL_TREE_H

namespace KAVO {
namespace GeometryModelResource {

class CKAVOGeometryModel;

// True when `target` is `root` or a model that `root` owns, directly or deeper: operands of
// Boolean results, the result embedded in a CSG solid, members of geometry sets.
bool ModelTreeContains(const CKAVOGeometryModel* root, const CKAVOGeometryModel* target);

}  // namespace GeometryModelResource
}  // namespace KAVO

#endif
