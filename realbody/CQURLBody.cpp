// The solid handle's operations on its kernel body.
#include "realbody/CQURLBody.h"

#include <cmath>
#include <memory>

#include "KAVOGeoModelConfig.h"
#include "kernel/api_boolean.h"
#include "kernel/api_facet.h"
#include "kernel/api_query.h"
#include "kernel/api_topology.h"
#include "primitives/KernelTransforms.h"
#include "primitives/KernelValues.h"
#include "realbody/CRLAcisTool.h"
#include "realbody/CRLIndexMeshManager.h"

namespace KAVO {
namespace GeometryBodyResource {

using GeometryPrimitiveResource::CKAVOBoundingBox;
using GeometryPrimitiveResource::CKAVOCurve;
using GeometryPrimitiveResource::CKAVOPlane;
using GeometryPrimitiveResource::CKAVOPosition;
using GeometryPrimitiveResource::CKAVOTransf;
using GeometryPrimitiveResource::FromSpa;
using GeometryPrimitiveResource::ToSpa;

namespace {

constexpr int kUnion = 0;
constexpr int kIntersection = 1;
constexpr int kSubtraction = 2;

// Bakes the body transform into the geometry and unites the body's box into box.
bool BakeAndBox(BODY* body, CKAVOBoundingBox& box) {
    if (!body) {
        return false;
    }
    const outcome r = api_change_body_trans(body, nullptr, FALSE);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    return CRLAcisTool::AddEntityBox(box, body);
}

}  // namespace

CQURLBody::~CQURLBody() {
    CRLAcisTool::DeleteEntity(m_body);
}

void CQURLBody::SetBody(BODY* body) {
    // Taking the body already held must do nothing: deleting it first would leave m_body pointing
    // at a deleted body.
    if (body == m_body) {
        return;
    }
    CRLAcisTool::DeleteEntity(m_body);
    m_body = body;
}

BODY* CQURLBody::BodyOf(const IRealBody* handle) {
    // A null handle, a handle of another IRealBody class and an empty handle all end as null, so
    // callers need only one test.
    const auto* own = dynamic_cast<const CQURLBody*>(handle);
    return own ? own->m_body : nullptr;
}

bool CQURLBody::IsEmpty() const {
    if (!m_body) {
        return true;
    }
    ENTITY_LIST faces;
    ENTITY_LIST edges;
    api_get_faces(m_body, faces);
    api_get_edges(m_body, edges);
    // Edges count too: a wire body has no faces but still holds geometry that a union must keep.
    return faces.count() == 0 && edges.count() == 0;
}

void CQURLBody::GetShowData(ALGORITHM::SGeoShowData& data) {
    if (!m_body) {
        return;
    }
    // The manager moves only the nodes it appends by the body transform, so points of other
    // bodies already in the record stay where they are.
    CRLIndexMeshManager manager(&data, CRLAcisTool::GetEntityTransf(m_body->transform()));
    // The manager installed below is a local object, so the one found here must be put back before
    // the return, or the kernel would keep a pointer to a destroyed manager.
    MESH_MANAGER* previous = nullptr;
    api_get_mesh_manager(previous);
    api_set_mesh_manager(&manager);
    api_facet_entity(m_body);
    api_delete_entity_facets(m_body, TRUE);
    api_set_mesh_manager(previous);
}

void CQURLBody::GetShell(GeometryModelResource::CKAVOShell& shell) {
    CRLAcisTool::FacetBodyToShell(m_body, shell);
}

bool CQURLBody::TransformBy(const CKAVOTransf& transf) {
    return CRLAcisTool::TransformEntity(m_body, transf);
}

IRealBody* CQURLBody::Clone() {
    BODY* copy = nullptr;
    if (!CRLAcisTool::CopyBody(copy, m_body)) {
        return nullptr;
    }
    // The new handle owns the copy, and the caller owns the handle.
    return new CQURLBody(copy);
}

bool CQURLBody::Boolean(const IRealBody* other, int type) {
    BODY* tool = BodyOf(other);
    if (!m_body || !tool) {
        return false;
    }
    if (tool != m_body) {
        return CRLAcisTool::BooleanBodies(m_body, tool, type);
    }
    // A body against itself: the kernel needs two bodies.
    BODY* copy = nullptr;
    if (!CRLAcisTool::CopyBody(copy, m_body)) {
        return false;
    }
    const bool done = CRLAcisTool::BooleanBodies(m_body, copy, type);
    // Only the copy made here is deleted; in the branch above, the tool belongs to the other
    // handle and stays with it.
    CRLAcisTool::DeleteEntity(copy);
    return done;
}

bool CQURLBody::Subtract(const IRealBody* other) {
    return Boolean(other, kSubtraction);
}

bool CQURLBody::Unite(const IRealBody* other) {
    // No handle means nothing to add, which counts as success; a handle that yields no body fails
    // instead.
    if (!other) {
        return true;
    }
    BODY* tool = BodyOf(other);
    if (!tool) {
        return false;
    }
    // Only a body that holds nothing is replaced: a small, flat or unmeasurable body is united,
    // so nothing of it is lost.
    if (IsEmpty()) {
        BODY* copy = nullptr;
        // The copy is made before SetBody deletes the old body, so this also works when other is
        // this very handle, and a failed copy leaves the old body in place.
        if (!CRLAcisTool::CopyBody(copy, tool)) {
            return false;
        }
        SetBody(copy);
        return true;
    }
    return Boolean(other, kUnion);
}

bool CQURLBody::Intersect(const IRealBody* other) {
    return Boolean(other, kIntersection);
}

bool CQURLBody::GetBoundingBox(CKAVOBoundingBox& box) {
    // The box is enlarged, not reset, so a caller who wants this body's extent alone must pass a
    // fresh one. The call also changes the body, since its transform is baked into the geometry.
    return BakeAndBox(m_body, box);
}

bool CQURLBody::IsClash(const IRealBody* other) {
    BODY* tool = BodyOf(other);
    if (!tool || !m_body) {
        return false;
    }
    CKAVOBoundingBox otherBox;
    CKAVOBoundingBox ownBox;
    // Baking both transforms puts the two boxes in the same coordinates. It also alters the body
    // of other, although that handle is const.
    if (!BakeAndBox(tool, otherBox) || !BakeAndBox(m_body, ownBox)) {
        return false;
    }
    // Bodies whose boxes do not overlap cannot clash, which spares the costlier kernel test.
    if (!ownBox.IsOverlap(otherBox)) {
        return false;
    }
    body_clash_result result;
    const outcome r = api_clash_bodies(tool, m_body, result, 0, 0);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return false;
    }
    // An unclassified clash counts as a clash: hosts are safer warned.
    return result.clash_type() != CLASH_NONE;
}

double CQURLBody::GetVolume() {
    if (!m_body) {
        return 0.0;
    }
    double volume = 0.0;
    SPAposition centre;
    double accuracy = 0.0;
    const outcome r = api_body_mass_pr(m_body, 0, 0.0001, volume, centre, accuracy, 0.0);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        // A failed measurement reads as 0.0, just like an empty handle, so zero alone does not
        // prove that there is no volume.
        return 0.0;
    }
    return volume;
}

bool CQURLBody::GetVertices(std::vector<CKAVOPosition>& points) {
    return CRLAcisTool::GetEntityVertices(m_body, points);
}

void CQURLBody::GetEdges(std::vector<CKAVOCurve*>& curves) {
    if (!m_body) {
        return;
    }
    ENTITY_LIST edges;
    api_get_edges(m_body, edges);
    // Edge curves come in the body's own coordinates, so the body transform, when there is one,
    // has to be applied to each. The curves are appended to the caller's list, and the caller has
    // to delete them.
    const TRANSFORM* t = m_body->transform();
    for (int i = 0; i < edges.count(); ++i) {
        CKAVOCurve* c = CRLAcisTool::CreateCurveByEdge(static_cast<EDGE*>(edges[i]));
        if (!c) {
            continue;
        }
        if (t) {
            c->TransformBy(FromSpa(t->transform()));
        }
        curves.push_back(c);
    }
}

int CQURLBody::GetFaceCount() {
    if (!m_body) {
        return 0;
    }
    ENTITY_LIST faces;
    api_get_faces(m_body, faces);
    return faces.count();
}

bool CQURLBody::CutByPlane(const CKAVOPlane& plane) {
    CKAVOBoundingBox box;
    if (!GetBoundingBox(box)) {
        return false;
    }
    // The margin keeps the block's outer faces off the body's outermost faces, so that only the
    // plane does the cutting.
    box.ExpandByOfst(1.0);
    BODY* block = CRLAcisTool::CreateHalfSpaceBlock(box, plane);
    if (!block) {
        return false;
    }
    const bool done = CRLAcisTool::BooleanBodies(m_body, block, kIntersection);
    CRLAcisTool::DeleteEntity(block);
    return done;
}

bool CQURLBody::SeparateLumps(std::vector<IRealBody*>& bodies) {
    BODY* copy = nullptr;
    // The separation works on a copy, so this handle keeps its whole body whatever the outcome.
    if (!CRLAcisTool::CopyBody(copy, m_body)) {
        return false;
    }
    int count = 0;
    BODY** pieces = nullptr;
    const outcome r = api_separate_body(copy, count, pieces);
    if (!r.ok() || !pieces || count < 1) {
        find_err_mess(r.error_number());
        // The kernel re-uses the given body as its first piece: delete each body once.
        bool copyListed = false;
        for (int i = 0; pieces && i < count; ++i) {
            copyListed = copyListed || pieces[i] == copy;
            CRLAcisTool::DeleteEntity(pieces[i]);
        }
        // If the pieces are copy and one more, the loop has already deleted copy, and deleting it
        // here would be the second time.
        if (!copyListed) {
            CRLAcisTool::DeleteEntity(copy);
        }
        delete[] pieces;
        return false;
    }
    // One piece means there was nothing to separate: it is deleted, bodies stays unchanged and the
    // result is false. With three pieces, three handles are appended.
    if (count == 1) {
        CRLAcisTool::DeleteEntity(pieces[0]);
        delete[] pieces;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        bodies.push_back(new CQURLBody(pieces[i]));
    }
    // Frees the array alone; the bodies it listed now belong to the new handles.
    delete[] pieces;
    return true;
}

int CQURLBody::IsPtInBody(const CKAVOPosition& point) {
    if (!m_body) {
        return 0;
    }
    point_containment containment = point_unknown;
    const outcome r = api_point_in_body(ToSpa(point), m_body, containment, TRUE);
    if (!r.ok()) {
        find_err_mess(r.error_number());
        return 0;
    }
    switch (containment) {
        case point_inside:
            return 2;
        case point_boundary:
            return 1;
        // Outside and unknown both give 0, as do an empty handle and a kernel error.
        default:
            return 0;
    }
}

}  // namespace GeometryBodyResource
}  // namespace KAVO
