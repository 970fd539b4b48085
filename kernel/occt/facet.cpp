// Faceting: the engine's incremental mesher, replayed into the faces' indexed meshes or into the
// current mesh manager.
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

#include "kernel/api_facet.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"
#include "kernel/occt/construct_bridge.h"
#include "kernel/occt/polygon_mesh.h"

namespace {

// The installed mesh manager belongs to the thread that installed it: tasks on worker threads
// each install their own while they facet.
thread_local MESH_MANAGER* t_mesh_manager = nullptr;

constexpr double degree = 3.14159265358979323846 / 180.0;
// Fewest faces of an entity that is meshed in parallel (see mesh_in_parallel).
constexpr int kParallelFacetFaces = 64;

// One face's triangles, ready to hand out: nodes in body coordinates, triangles wound so that
// they face the normal side.
struct face_mesh {
    // The first three vectors run in parallel, one entry per node. The last holds zero-based node
    // indices, three per triangle.
    std::vector<SPAposition> pos;
    std::vector<SPAunit_vector> normal;
    std::vector<SPApar_pos> uv;
    std::vector<int> tris;
};

// Copies the triangulation that the mesher left on the face, so meshing must come first. Results
// are appended, so out must arrive empty. False means the face has no nodes to read.
bool read_face_mesh(const TopoDS_Face& face, face_mesh& out) {
    TopLoc_Location loc;
    const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, loc);
    if (tri.IsNull() || tri->NbNodes() == 0) {
        return false;
    }
    // Nodes are stored in the face's local frame, and the location moves them to where the face
    // lies.
    const gp_Trsf trsf = loc.Transformation();
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    const int nn = tri->NbNodes();
    const int nt = tri->NbTriangles();
    std::vector<gp_Pnt> pts;
    pts.reserve(static_cast<std::size_t>(nn));
    for (int i = 1; i <= nn; ++i) {
        pts.push_back(tri->Node(i).Transformed(trsf));
    }
    // Triangles wound to face the side the face looks to; their normals, summed per node, stand
    // in where the surface has no normal (poles, apexes).
    std::vector<gp_Vec> fan(static_cast<std::size_t>(nn), gp_Vec(0.0, 0.0, 0.0));
    out.tris.reserve(static_cast<std::size_t>(3 * nt));
    for (int t = 1; t <= nt; ++t) {
        int a = 0;
        int b = 0;
        int c = 0;
        tri->Triangle(t).Get(a, b, c);
        // The stored winding follows the surface, not the face. Swapping two corners turns it
        // over: engine triangle 1, 2, 3 of a reversed face comes out as 0, 2, 1 after the shift to
        // zero-based indices.
        if (reversed) {
            std::swap(b, c);
        }
        --a;
        --b;
        --c;
        out.tris.insert(out.tris.end(), {a, b, c});
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        const auto ic = static_cast<std::size_t>(c);
        // The cross product's length is twice the triangle's area, so larger triangles weigh more
        // in the sum and degenerate ones add nothing. It uses the swapped corners and therefore
        // already points to the face's side.
        const gp_Vec n = gp_Vec(pts[ia], pts[ib]).Crossed(gp_Vec(pts[ia], pts[ic]));
        fan[ia] += n;
        fan[ib] += n;
        fan[ic] += n;
    }
    // The adaptor applies the face's location but not its orientation, so surface normals share
    // the nodes' frame and still need reversing below.
    BRepAdaptor_Surface surf(face);
    BRepLProp_SLProps props(surf, 1, Precision::Confusion());
    out.pos.reserve(static_cast<std::size_t>(nn));
    for (int i = 1; i <= nn; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        out.pos.push_back(from_gp(pts[k]));
        gp_Vec n = fan[k];
        // Without UV nodes the parameters stay 0, 0 and the summed triangle normal is used.
        double u = 0.0;
        double v = 0.0;
        if (tri->HasUVNodes()) {
            const gp_Pnt2d p = tri->UVNode(i);
            u = p.X();
            v = p.Y();
            props.SetParameters(u, v);
            if (props.IsNormalDefined()) {
                gp_Vec exact(props.Normal());
                if (reversed) {
                    exact.Reverse();
                }
                // At a pole the engine may give the normal of the wrong side.
                if (exact.Dot(fan[k]) >= 0.0) {
                    // A node whose triangles all have zero area has a zero sum; the dot product is
                    // then 0 and the exact normal is still taken.
                    n = exact;
                }
            }
        }
        const double len = n.Magnitude();
        // Guards the division when neither the triangles nor the surface gave a direction.
        if (len > 0.0) {
            n /= len;
        }
        out.normal.emplace_back(n.X(), n.Y(), n.Z());
        out.uv.emplace_back(u, v);
    }
    return true;
}

// The mesh is built completely before it replaces the face's old one, so an exception on the way
// leaves the old one in place.
void attach(ENTITY* face, const face_mesh& m) {
    std::shared_ptr<INDEXED_MESH> mesh(new INDEXED_MESH());
    for (std::size_t i = 0; i < m.pos.size(); ++i) {
        mesh->add_node(m.pos[i], m.normal[i], m.uv[i]);
    }
    for (std::size_t t = 0; t + 2 < m.tris.size(); t += 3) {
        mesh->add_triangle(m.tris[t], m.tris[t + 1], m.tris[t + 2]);
    }
    impl_of(face).facets = std::move(mesh);
}

// Sends one face as a mesh of its own, with polygons and nodes numbered from 0. The order is
// counts, nodes, then polygons, because polygons refer to handles returned for the nodes. Two
// triangles sharing an edge announce 2 polygons, 4 nodes and 6 polynodes.
void replay_indexed(INDEXED_MESH_MANAGER& mm, ENTITY* face, const face_mesh& m) {
    const int npoly = static_cast<int>(m.tris.size() / 3);
    const int nnode = static_cast<int>(m.pos.size());
    mm.begin_mesh_output(face, nullptr, nullptr);
    mm.announce_counts(npoly, nnode, 3 * npoly);
    std::vector<void*> handles(m.pos.size());
    for (int i = 0; i < nnode; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Whatever the manager returns is kept by node index and passed back unread for each
        // corner that uses the node.
        handles[k] = mm.announce_indexed_node(i, m.uv[k], m.pos[k], m.normal[k]);
    }
    for (int p = 0; p < npoly; ++p) {
        mm.start_indexed_polygon(p, 3, 0);
        for (int k = 0; k < 3; ++k) {
            mm.announce_indexed_polynode(p, k,
                                         handles[static_cast<std::size_t>(m.tris[3 * p + k])]);
        }
        mm.end_indexed_polygon(p);
    }
    mm.end_mesh_output(face, nullptr, nullptr);
}

// Sends all faces as one mesh. The totals are summed first because they are announced before any
// node. Nodes are not merged between faces, so a point on a shared edge is announced once for each
// face.
void replay_global(GLOBAL_MESH_MANAGER& mm, ENTITY* entity, const std::vector<face_mesh>& meshes) {
    int npoly = 0;
    int nnode = 0;
    for (const face_mesh& m : meshes) {
        npoly += static_cast<int>(m.tris.size() / 3);
        nnode += static_cast<int>(m.pos.size());
    }
    mm.begin_mesh_output(entity, nullptr, nullptr);
    mm.announce_counts(npoly, nnode, 3 * npoly);
    int base = 0;
    for (const face_mesh& m : meshes) {
        for (std::size_t i = 0; i < m.pos.size(); ++i) {
            mm.announce_global_node(base + static_cast<int>(i), nullptr, m.pos[i]);
        }
        // Each face's indices are shifted by the node count of the faces before it: after a face
        // of 4 nodes, node 0 of the next becomes global node 4.
        base += static_cast<int>(m.pos.size());
    }
    // The second pass must visit the meshes in the same order as the first to arrive at the same
    // offsets. The polygon number p, by contrast, runs on across faces.
    base = 0;
    int p = 0;
    for (const face_mesh& m : meshes) {
        for (std::size_t t = 0; t + 2 < m.tris.size(); t += 3, ++p) {
            mm.start_indexed_polygon(p, 3, 0);
            for (int k = 0; k < 3; ++k) {
                mm.announce_indexed_polynode(p, k, base + m.tris[t + static_cast<std::size_t>(k)]);
            }
            mm.end_indexed_polygon(p);
        }
        base += static_cast<int>(m.pos.size());
    }
    mm.end_mesh_output(entity, nullptr, nullptr);
}

// The deflection asked for (at or below 0: a thousandth of the box diagonal), never finer than
// kMinRelativeSurfaceTolerance of the diagonal; false when the box is not finite or too far out.
bool deflection_for(const TopoDS_Shape& shape, double asked, double& deflection) {
    Bnd_Box box;
    BRepBndLib::Add(shape, box, Standard_False);
    double diag = 0.0;
    if (!box.IsVoid()) {
        double x0 = 0;
        double y0 = 0;
        double z0 = 0;
        double x1 = 0;
        double y1 = 0;
        double z1 = 0;
        box.Get(x0, y0, z0, x1, y1, z1);
        for (const double v : {x0, y0, z0, x1, y1, z1}) {
            if (!std::isfinite(v) || std::abs(v) > kMaxFacetCoordinate) {
                return false;
            }
        }
        diag = std::sqrt(box.SquareExtent());
    }
    if (!(diag > 0.0)) {
        deflection = asked > 0.0 ? asked : 1e-3;
        return true;
    }
    deflection = std::max(asked > 0.0 ? asked : diag * 1e-3, diag * kMinRelativeSurfaceTolerance);
    return true;
}

// True when no face of the list got more triangles than a face may have.
bool meshes_within_limit(const std::vector<TopoDS_Face>& faces) {
    for (const TopoDS_Face& f : faces) {
        if (f.IsNull()) {
            continue;
        }
        TopLoc_Location loc;
        const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(f, loc);
        if (!tri.IsNull() && tri->NbTriangles() > kMaxFaceTriangles) {
            return false;
        }
    }
    return true;
}

// The faces to mesh, one per entity face (null where a face is not found): the same faces in a
// private copy of the body's shape. The engine's mesher writes its triangulation into the faces
// it meshes, and Boolean results and copies share untouched faces with their operands, so
// meshing the body's own faces would write into other bodies another thread may be reading.
bool private_faces(const TopoDS_Shape& shape, const ENTITY_LIST& faces, TopoDS_Shape& copy,
                   std::vector<TopoDS_Face>& out) {
    BRepBuilderAPI_Copy copier(shape, Standard_False, Standard_False);
    if (!copier.IsDone()) {
        return false;
    }
    copy = copier.Shape();
    TopTools_IndexedMapOfShape own;
    TopTools_IndexedMapOfShape dup;
    TopExp::MapShapes(shape, TopAbs_FACE, own);
    TopExp::MapShapes(copy, TopAbs_FACE, dup);
    if (own.Extent() != dup.Extent()) {
        return false;
    }
    out.clear();
    out.reserve(static_cast<std::size_t>(faces.count()));
    for (int i = 0; i < faces.count(); ++i) {
        const TopoDS_Shape& f = shape_of(faces[i]);
        const int k = f.ShapeType() == TopAbs_FACE ? own.FindIndex(f) : 0;
        if (k == 0) {
            out.emplace_back();
            continue;
        }
        TopoDS_Shape d = dup(k);
        if (own(k).Orientation() != f.Orientation()) {
            d.Reverse();
        }
        out.push_back(TopoDS::Face(d));
    }
    return true;
}

// Whether the faces of the shape are meshed on the engine's threads: only for shapes of many faces
// (below that the threads' start costs more than they gain), and only while no other thread runs
// the modeller. The threads of a worker pool each start the modeller, so a pool's faceting calls,
// which run side by side, stay on their own threads and the engine's threads do not come on top of
// them. The triangles are the same either way: the engine meshes each face on its own.
bool mesh_in_parallel(const TopoDS_Shape& shape) {
    if (modeller_thread_count() > 1) {
        return false;
    }
    int faces = 0;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More() && faces < kParallelFacetFaces;
         ex.Next()) {
        ++faces;
    }
    return faces >= kParallelFacetFaces;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// INDEXED_MESH

SPAposition INDEXED_MESH::get_position(int i) const {
    return i >= 0 && i < get_num_vertex() ? m_pos[static_cast<std::size_t>(i)] : SPAposition();
}

SPAunit_vector INDEXED_MESH::get_normal(int i) const {
    return i >= 0 && i < get_num_vertex() ? m_normal[static_cast<std::size_t>(i)]
                                          : SPAunit_vector();
}

SPApar_pos INDEXED_MESH::get_uv(int i) const {
    return i >= 0 && i < get_num_vertex() ? m_uv[static_cast<std::size_t>(i)] : SPApar_pos();
}

int INDEXED_MESH::get_num_polynode(int p) const {
    return p >= 0 && p < get_num_polygon() ? 3 : 0;
}

int INDEXED_MESH::get_polynode_index(int p, int k) const {
    if (p < 0 || p >= get_num_polygon() || k < 0 || k >= 3) {
        return -1;
    }
    // Corners lie flat, three per polygon: corner 1 of polygon 2 is entry 7.
    return m_polys[static_cast<std::size_t>(3 * p + k)];
}

// Every node goes into all three vectors, which lets the getters check an index against a single
// count.
void INDEXED_MESH::add_node(const SPAposition& pos, const SPAunit_vector& normal,
                            const SPApar_pos& uv) {
    m_pos.push_back(pos);
    m_normal.push_back(normal);
    m_uv.push_back(uv);
}

// The indices are stored unchecked, so the caller has to supply zero-based indices of existing
// nodes.
void INDEXED_MESH::add_triangle(int a, int b, int c) {
    m_polys.insert(m_polys.end(), {a, b, c});
}

// ---------------------------------------------------------------------------------------------
// Calls

void af_query(ENTITY* face, unsigned int app_id, unsigned int mesh_id, INDEXED_MESH*& mesh) {
    // Cleared first, so every refusal leaves the caller with null.
    mesh = nullptr;
    if (!is_FACE(face) || app_id != IDX_MESH_APP || mesh_id != IDX_MESH_ID) {
        return;
    }
    // The pointer is borrowed from the face and can die when the face is faceted again or its
    // facets are deleted. It is null for a face without a stored mesh.
    mesh = impl_of(face).facets.get();
}

outcome api_get_mesh_manager(MESH_MANAGER*& mm) {
    mm = t_mesh_manager;
    return outcome();
}

outcome api_set_mesh_manager(MESH_MANAGER* mm) {
    t_mesh_manager = mm;
    return outcome();
}

outcome api_facet_entity(ENTITY* entity, facet_options* opts) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        ENTITY_LIST faces;
        const outcome listed = api_get_faces(entity, faces);
        if (!listed.ok()) {
            return listed;
        }
        const facet_options_precise defaults;
        const facet_options& o = opts ? *opts : static_cast<const facet_options&>(defaults);
        const TopoDS_Shape& shape = shape_of(top_of(entity));
        IMeshTools_Parameters params;
        const double normal_tol =
            std::isfinite(o.get_normal_tolerance()) ? o.get_normal_tolerance() : 15.0;
        params.Angle = std::min(std::max(normal_tol, kMinNormalTolerance), 90.0) * degree;
        const double asked =
            std::isfinite(o.get_surface_tolerance()) ? o.get_surface_tolerance() : 0.0;
        if (!deflection_for(shape, asked, params.Deflection)) {
            return outcome(KERNEL_BAD_ARGUMENT);
        }
        params.Relative = Standard_False;
        params.InParallel = mesh_in_parallel(shape) ? Standard_True : Standard_False;
        TopoDS_Shape copy;
        std::vector<TopoDS_Face> meshed;
        if (!private_faces(shape, faces, copy, meshed)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }
        mesh_shape(copy, params);
        if (!meshes_within_limit(meshed)) {
            return outcome(KERNEL_OPERATION_FAILED);
        }

        MESH_MANAGER* mm = t_mesh_manager;
        auto* indexed = dynamic_cast<INDEXED_MESH_MANAGER*>(mm);
        auto* global = dynamic_cast<GLOBAL_MESH_MANAGER*>(mm);
        std::vector<face_mesh> meshes;
        for (int i = 0; i < faces.count(); ++i) {
            ENTITY* f = faces[i];
            face_mesh m;
            const TopoDS_Face& mf = meshed[static_cast<std::size_t>(i)];
            if (mf.IsNull() || !read_face_mesh(mf, m)) {
                impl_of(f).facets.reset();
                continue;
            }
            if (indexed) {
                replay_indexed(*indexed, f, m);
            } else if (global) {
                meshes.push_back(std::move(m));
            } else {
                attach(f, m);
            }
        }
        if (global) {
            replay_global(*global, entity, meshes);
        }
        return outcome();
    });
}

outcome api_delete_entity_facets(ENTITY* entity, logical delete_lower) {
    return kernel_call([&]() {
        if (!entity) {
            return outcome(KERNEL_NULL_ARGUMENT);
        }
        ENTITY_LIST faces;
        if (is_FACE(entity) || delete_lower) {
            api_get_faces(entity, faces);
        }
        for (int i = 0; i < faces.count(); ++i) {
            impl_of(faces[i]).facets.reset();
        }
        return outcome();
    });
}
