// The body functions: kernel bodies to mesh shells and solid handles, and back.
#include "KAVOBodyFunction.h"

#include "kernel/api_facet.h"
#include "kernel/api_topology.h"
#include "realbody/CQURLBody.h"
#include "realbody/CRLAcisTool.h"

namespace KAVO {
namespace ALGORITHM {

using GeometryBodyResource::CQURLBody;
using GeometryBodyResource::CRLAcisTool;

bool TransformAcisBodyToBrepSolid(BODY* body, GeometryModelResource::CKAVOMeshSolidModel* model) {
    if (!body || !model) {
        return false;
    }
    facet_options_precise opts;
    opts.set_normal_tolerance(40.0);
    opts.set_polygon_type(3);
    if (!api_facet_entity(body, &opts).ok()) {
        return false;
    }
    ENTITY* owner = nullptr;
    api_get_owner(body, owner);
    const TRANSFORM* t = is_BODY(owner) ? static_cast<BODY*>(owner)->transform() : nullptr;
    GeometryModelResource::CKAVOShell* shell = model->CreateAddShell();
    if (!shell) {
        return false;
    }
    // The facets stay on the body for the caller.
    CRLAcisTool::AppendFaceMeshes(body, CRLAcisTool::GetEntityTransf(t), *shell);
    return true;
}

BODY* TransferBody(BODY* body, SPAvector& vector) {
    if (!body) {
        return nullptr;
    }
    if (vector.x() == 0.0 && vector.y() == 0.0 && vector.z() == 0.0) {
        return body;
    }
    if (!api_transform_entity(body, translate_transf(vector)).ok()) {
        return nullptr;
    }
    if (!api_check_entity(body).ok()) {
        // The body stays the caller's: put it back where it was.
        api_transform_entity(body, translate_transf(-vector));
        return nullptr;
    }
    return body;
}

BODY* CreateBodyByRealBody(const IRealBody* handle) {
    BODY* copy = nullptr;
    BODY* own = CQURLBody::BodyOf(handle);
    if (!own || !CRLAcisTool::CopyBody(copy, own)) {
        return nullptr;
    }
    return copy;
}

IRealBody* CreateRealBodyByBody(BODY* body) {
    BODY* copy = nullptr;
    if (!CRLAcisTool::CopyBody(copy, body)) {
        return nullptr;
    }
    return new CQURLBody(copy);
}

}  // namespace ALGORITHM
}  // namespace KAVO
