// Faceting: triangle meshes of the faces of an entity, either attached to the faces (the
// indexed mesh that af_query finds) or handed to the current mesh manager.
//
// Coordinates are the body's own: the body transform is not applied (callers apply it).
// Faceting again replaces the earlier meshes.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h (the
// mesh-manager calls and af_query answer on any thread).
#ifndef KAVO_KERNEL_API_FACET_H
#define KAVO_KERNEL_API_FACET_H

#include <vector>

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/outcome.h"

// A point in a surface's parameter space.
class KAVO_API SPApar_pos {
  public:
    SPApar_pos() = default;
    SPApar_pos(double uu, double vv) : u(uu), v(vv) {}
    double u = 0.0;
    double v = 0.0;
};

// Faceting settings. The normal tolerance is the largest angle, in degrees, between the surface
// normals at the corners of one facet; the surface tolerance the largest distance of a facet from
// its surface (at or below 0: one thousandth of the entity's box diagonal). Polygons are always
// triangles; the polygon type is recorded.
class KAVO_API facet_options : public ACIS_OBJECT {
  public:
    facet_options() = default;
    virtual ~facet_options() = default;

    void set_normal_tolerance(double degrees) { m_normal_tol = degrees; }
    double get_normal_tolerance() const { return m_normal_tol; }
    void set_surface_tolerance(double tol) { m_surface_tol = tol; }
    double get_surface_tolerance() const { return m_surface_tol; }
    void set_polygon_type(int type) { m_polygon_type = type; }
    int get_polygon_type() const { return m_polygon_type; }

  protected:
    facet_options(double normal_tol, double surface_tol)
        : m_normal_tol(normal_tol), m_surface_tol(surface_tol) {}

  private:
    double m_normal_tol = 15.0;
    double m_surface_tol = 0.0;
    int m_polygon_type = 3;
};

// Settings for precise meshes (the defaults: 15 degrees, one thousandth of the diagonal).
class KAVO_API facet_options_precise : public facet_options {
  public:
    facet_options_precise() = default;
};

// The mesh attached to a face: nodes (position, unit normal pointing out of the face's side,
// surface parameters) and triangles as node indices, wound counter-clockwise seen from the
// normal side. Nodes are the face's own (not shared with other faces).
class KAVO_API INDEXED_MESH : public ACIS_OBJECT {
  public:
    int get_num_vertex() const { return static_cast<int>(m_pos.size()); }
    int get_num_polygon() const { return static_cast<int>(m_polys.size() / 3); }
    // Node data; indices outside [0, get_num_vertex()) give the origin, a zero normal and (0, 0).
    SPAposition get_position(int i) const;
    SPAunit_vector get_normal(int i) const;
    SPApar_pos get_uv(int i) const;
    // Corners of polygon p: 3 for every polygon (0 out of range); the node index of corner k
    // (-1 out of range).
    int get_num_polynode(int p) const;
    int get_polynode_index(int p, int k) const;

    // Filled by the faceter.
    void add_node(const SPAposition& pos, const SPAunit_vector& normal, const SPApar_pos& uv);
    void add_triangle(int a, int b, int c);

  private:
    std::vector<SPAposition> m_pos;
    std::vector<SPAunit_vector> m_normal;
    std::vector<SPApar_pos> m_uv;
    std::vector<int> m_polys;
};

// The identifier of the indexed mesh ("IDX").
constexpr unsigned int IDX_MESH_APP = 0x494458;
constexpr unsigned int IDX_MESH_ID = 0x494458;

// The indexed mesh attached to the face by the last faceting, or null (no faceting, facets
// deleted, or another identifier). The face owns it.
KAVO_API void af_query(ENTITY* face, unsigned int app_id, unsigned int mesh_id,
                       INDEXED_MESH*& mesh);

// A receiver of facets. The faceter calls, for each face of the entity in the kernel's order
// (indexed managers) or once for the whole entity (global managers):
//   begin_mesh_output(entity, app, format)   entity: the face (indexed) or the entity (global)
//   announce_counts(polygons, nodes, polygon nodes)
//   the nodes (see the two managers below)
//   per polygon p: start_indexed_polygon(p, corners, share), the corners, end_indexed_polygon(p)
//   end_mesh_output(entity, app, format)
class KAVO_API MESH_MANAGER : public ACIS_OBJECT {
  public:
    virtual ~MESH_MANAGER() = default;
    virtual void begin_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {}
    virtual void end_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {}
    virtual void save_mesh_output(ENTITY* entity, ENTITY* app, ENTITY* format) {}
    virtual void announce_counts(int npoly, int nnode, int npolynode) {}
    virtual void start_indexed_polygon(int ipoly, int npolynode, int ishare) {}
    virtual void end_indexed_polygon(int ipoly) {}

  protected:
    MESH_MANAGER() = default;
};

// Per face: the face's nodes by index, then the polygons' corners by the handles the manager
// returned for the nodes.
class KAVO_API INDEXED_MESH_MANAGER : public MESH_MANAGER {
  public:
    virtual void* announce_indexed_node(int inode, const SPApar_pos& uv, const SPAposition& pos,
                                        const SPAunit_vector& normal) {
        return nullptr;
    }
    virtual void announce_indexed_polynode(int ipoly, int i, void* node) {}
};

// Once for the whole entity: nodes numbered across all its faces (each face's nodes its own), then
// the polygons' corners by node number. The vertex argument is always null.
class KAVO_API GLOBAL_MESH_MANAGER : public MESH_MANAGER {
  public:
    virtual void announce_global_node(int inode, VERTEX* vertex, const SPAposition& pos) {}
    virtual void announce_indexed_polynode(int ipoly, int i, int inode) {}
};

// The current mesh manager of the calling thread; null means the default, which attaches an
// indexed mesh to every face. The kernel never deletes a manager.
KAVO_API outcome api_get_mesh_manager(MESH_MANAGER*& mm);
KAVO_API outcome api_set_mesh_manager(MESH_MANAGER* mm);

// Facets the faces of the entity (a body, a face or a lump/shell of a body) with the options
// (null: the kernel's current options, the defaults of facet_options_precise). The mesher's
// work grows much faster than its output, so the options are floored: a normal tolerance below
// kMinNormalTolerance degrees is raised to it, a surface tolerance finer than
// kMinRelativeSurfaceTolerance of the box diagonal is raised to that. No face gets more than
// kMaxFaceTriangles triangles: past it the call fails (KERNEL_OPERATION_FAILED) and hands out no
// mesh. A box beyond kMaxFacetCoordinate (or not finite) gives KERNEL_BAD_ARGUMENT.
constexpr double kMinNormalTolerance = 2.0;
constexpr double kMinRelativeSurfaceTolerance = 1e-4;
constexpr int kMaxFaceTriangles = 1 << 18;
constexpr double kMaxFacetCoordinate = 1e12;
KAVO_API outcome api_facet_entity(ENTITY* entity, facet_options* opts = nullptr);
// Drops the meshes of the entity's faces (and of its lower faces when delete_lower is TRUE).
KAVO_API outcome api_delete_entity_facets(ENTITY* entity, logical delete_lower = TRUE);

#endif
