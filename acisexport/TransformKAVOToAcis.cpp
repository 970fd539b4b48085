// The model converter: dispatch of models to their builders, display meshes and the converter
// singleton that hosts reach.
#include "TransformKAVOToAcis.h"

#include <mutex>

#include "KAVOGeoModelConfig.h"
#include "KAVOGeometrySetModel.h"
#include "KAVOMeshShellAlgorithm.h"
#include "KAVOMeshSolidModel.h"
#include "KAVOPolyFaceMesh.h"
#include "KAVOShell.h"
#include "KAVOVisualPolyFaceMesh.h"
#include "KAVOVisualShell.h"
#include "acisexport/TransformKAVOToAcisRoutines.h"
#include "kernel/api_facet.h"
#include "kernel/api_topology.h"

namespace KAVOEA {

using namespace KAVO::GeometryPrimitiveResource;
using namespace KAVO::GeometryModelResource;

namespace {

// Owned here as a raw pointer. GetExportAcisObject and ReleaseExportAcisObject both hold
// ConverterMutex while they touch it, and new code that reads or sets it must do the same.
CTransformKAVOToAcis* g_converter = nullptr;

// Hosts may call from any thread, one at a time; the lock only keeps two first calls from making
// two converters.
std::mutex& ConverterMutex() {
    // A function-local static is built on first use, and the language makes that step thread-safe,
    // so the mutex exists even for a call made during static initialisation.
    static std::mutex m;
    return m;
}

// Takes no lock itself: the caller must already hold ConverterMutex, or two threads could both see
// null. InitGeoModel runs before each construction, so it runs again when a converter is made
// after a release.
CTransformKAVOToAcis* ObtainConverter() {
    if (g_converter == nullptr) {
        KAVO::CKAVOGeoModelConfig::InitGeoModel();
        g_converter = new CTransformKAVOToAcis();
    }
    return g_converter;
}

// Gathers the shells into one point list and one face list and merges them into mesh at the very
// end, so a false return leaves mesh as it was. The sign of a face count is dropped here, so a
// loop with a negative count becomes a polygon of its own.
bool MeshSolidToMesh(CKAVOMeshSolidModel& solid, CKAVOPolyFaceMesh& mesh) {
    const int shells = solid.GetShellCount();
    if (shells == 0) {
        return false;
    }
    std::vector<CKAVOPosition> points;
    std::vector<CKAVOPolyFaceMesh::Face> faces;
    for (int s = 0; s < shells; ++s) {
        const CKAVOShell* shell = solid.GetShell(s);
        if (shell == nullptr) {
            continue;
        }
        // Indices in a shell count from that shell's first point, so they are shifted by the
        // points gathered before it: after a first shell of 8 points, index 3 of the second
        // becomes 11.
        const int base = static_cast<int>(points.size());
        const std::vector<CKAVOPosition>& pts = shell->GetPoints();
        points.insert(points.end(), pts.begin(), pts.end());
        const std::vector<int>& stream = shell->GetFacesIndex();
        std::size_t i = 0;
        while (i < stream.size()) {
            // Widened to long before the sign is turned. The stream is a run of records, a count
            // followed by that many indices: 3 0 1 2 is one triangle and moves i on by 4.
            const long n = stream[i] < 0 ? -static_cast<long>(stream[i]) : stream[i];
            const std::size_t count = static_cast<std::size_t>(n);
            if (count > stream.size() - i - 1) {
                break;  // a count running past the stream ends it
            }
            CKAVOPolyFaceMesh::Face face;
            bool valid = true;
            for (std::size_t k = 1; k <= count; ++k) {
                const int index = stream[i + k];
                // The limit is this shell's own point count, not the merged one; otherwise a bad
                // index could land on a point of another shell. One bad index drops the whole
                // face, while its points stay in the list.
                if (index < 0 || static_cast<std::size_t>(index) >= pts.size()) {
                    valid = false;
                }
                face.emplace_back(index + base, true);
            }
            if (valid) {
                faces.push_back(std::move(face));
            }
            i += count + 1;
        }
    }
    if (points.size() < 3 || faces.empty()) {
        return false;
    }
    CKAVOPolyFaceMesh temp;
    temp.SetPts(points);
    temp.SetFaceIndex(faces);
    mesh.AddPolyFaceMesh(temp);
    return true;
}

// Joins the non-empty inner shells into one shell first, so a single conversion does the
// renumbering. When no shell has points it returns false before touching mesh.
bool VisualMeshToMesh(const CKAVOVisualPolyFaceMesh& visual, CKAVOPolyFaceMesh& mesh) {
    CKAVOShell merged;
    for (const CKAVOVisualShell& shell : *visual.GetFacesIndex()) {
        const CKAVOShell* inner = shell.GetShellPtr();
        if (inner != nullptr && !inner->GetPoints().empty()) {
            merged.AddShell(*inner);
        }
    }
    if (merged.GetPoints().empty()) {
        return false;
    }
    CKAVOPolyFaceMesh temp;
    KAVO::ALGORITHM::CKAVOMeshShellAlgorithm::CvtShellToPolyFaceMesh(merged, temp);
    mesh.AddPolyFaceMesh(temp);
    return true;
}

}  // namespace

CTransformKAVOToAcis::~CTransformKAVOToAcis() = default;

BODY* CTransformKAVOToAcis::CvtModelToAcisBody(int modelType, CKAVOGeometryModel* model) {
    return CvtModelByCode(modelType, model);
}

// Models that already hold facets are copied straight across; the rest go through a temporary
// kernel body that is faceted and then deleted. Results are added to what mesh already holds,
// which is what lets a geometry set recurse with the same mesh.
bool CTransformKAVOToAcis::CvtModelToPolyFaceMesh(CKAVOGeometryModel* model,
                                                  CKAVOPolyFaceMesh& mesh) {
    if (model == nullptr) {
        return false;
    }
    const int code = model->GetGeoModelType();
    switch (code) {
        case KAVO_MODEL_MESH_SOLID: {
            auto* solid = dynamic_cast<CKAVOMeshSolidModel*>(model);
            return solid != nullptr && MeshSolidToMesh(*solid, mesh);
        }
        case KAVO_MODEL_GEOMETRY_SET: {
            auto* set = dynamic_cast<CKAVOGeometrySetModel*>(model);
            if (set == nullptr) {
                return false;
            }
            bool any = false;
            // No early exit: one converted member makes the result true, and the others are still
            // tried. A null member ends in the null check at the top and counts as not converted.
            for (CKAVOGeometryModel* member : set->GetGeometryModel()) {
                if (CvtModelToPolyFaceMesh(member, mesh)) {
                    any = true;
                }
            }
            return any;
        }
        case KAVO_MODEL_VISUAL_POLY_FACE_MESH: {
            auto* visual = dynamic_cast<CKAVOVisualPolyFaceMesh*>(model);
            return visual != nullptr && VisualMeshToMesh(*visual, mesh);
        }
        case KAVO_MODEL_POLY_FACE_MESH: {
            auto* own = dynamic_cast<CKAVOPolyFaceMesh*>(model);
            if (own == nullptr || own->GetPoints().empty()) {
                return false;
            }
            mesh.AddPolyFaceMesh(*own);
            return true;
        }
        default:
            break;
    }
    BODY* body = CvtModelToAcisBody(code, model);
    if (body == nullptr) {
        return false;
    }
    CKAVOPolyFaceMesh temp;
    temp.ClearUp();
    // FacetBodyToPolyFaceMesh fills its output as its last step, so temp has no facets when this
    // is false. The body must outlive the call, because the facets are read from its faces.
    const bool faceted = FacetBodyToPolyFaceMesh(body, temp);
    api_del_entity(body);
    mesh.AddPolyFaceMesh(temp);
    return faceted;
}

// Facets the body and copies the mesh attached to each face into flat lists. The body stays the
// caller's, and out is written only on success.
bool FacetBodyToPolyFaceMesh(BODY* body, CKAVOPolyFaceMesh& out) {
    if (body == nullptr) {
        return false;
    }
    facet_options_precise options;
    options.set_normal_tolerance(6.0);
    options.set_polygon_type(3);
    api_facet_entity(body, &options);
    ENTITY_LIST faces;
    api_get_faces(body, faces, 0);
    SPAtransf transf;
    ENTITY* owner = nullptr;
    api_get_owner(body, owner);
    // Facet positions are in the body's own space, so the body's transform is applied to bring
    // them to where the body stands. With no transform the default one, the identity, leaves them
    // alone.
    if (is_BODY(owner) && static_cast<BODY*>(owner)->transform() != nullptr) {
        transf = static_cast<BODY*>(owner)->transform()->transform();
    }
    std::vector<CKAVOPosition> points;
    std::vector<CKAVOPolyFaceMesh::Face> polygons;
    for (int f = 0; f < faces.count(); ++f) {
        INDEXED_MESH* facets = nullptr;
        af_query(faces[f], IDX_MESH_APP, IDX_MESH_ID, facets);
        if (facets == nullptr) {
            continue;
        }
        // Polygon nodes are numbered per face, hence the same shift by earlier points as for
        // shells. Points on an edge shared by two faces are therefore listed once for each face.
        const int base = static_cast<int>(points.size());
        for (int v = 0; v < facets->get_num_vertex(); ++v) {
            const SPAposition p = facets->get_position(v) * transf;
            points.emplace_back(p.x(), p.y(), p.z());
        }
        for (int p = 0; p < facets->get_num_polygon(); ++p) {
            CKAVOPolyFaceMesh::Face face;
            for (int k = 0; k < facets->get_num_polynode(p); ++k) {
                face.emplace_back(facets->get_polynode_index(p, k) + base, true);
            }
            polygons.push_back(std::move(face));
        }
    }
    if (points.empty() || polygons.empty()) {
        return false;
    }
    out.SetPts(points);
    out.SetFaceIndex(polygons);
    return true;
}

// The converter remains owned by this module: hosts must not delete the pointer, and it is invalid
// once ReleaseExportAcisObject has run.
CTransformKAVOToAcis* GetExportAcisObject() {
    const std::lock_guard<std::mutex> lock(ConverterMutex());
    return ObtainConverter();
}

void ReleaseExportAcisObject() {
    const std::lock_guard<std::mutex> lock(ConverterMutex());
    delete ObtainConverter();
    // Clearing the pointer lets the next GetExportAcisObject make a fresh converter instead of
    // handing out the deleted one.
    g_converter = nullptr;
}

}  // namespace KAVOEA
