// Bridge between the kernel's entities and the modelling engine's shapes. Only sources under
// kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_SHAPE_BRIDGE_H
#define KAVO_KERNEL_OCCT_SHAPE_BRIDGE_H

#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "kernel/SPAtransf.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/modeller.h"
#include "kernel/outcome.h"
#include "kernel/tolerance.h"

struct shape_hash {
    std::size_t operator()(const TopoDS_Shape& s) const {
        return static_cast<std::size_t>(TopTools_ShapeMapHasher::HashCode(s, 0x7fffffff));
    }
};
struct shape_same {
    bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
};

// The sub-entities of a top-level entity, built on first use.
struct topology {
    std::vector<std::unique_ptr<ENTITY>> owned;
    // Faces, edges and vertices are shared between their users; keyed by shape (orientation
    // ignored).
    std::unordered_map<TopoDS_Shape, ENTITY*, shape_hash, shape_same> shared;
};

class INDEXED_MESH;

class entity_impl {
  public:
    // For a body: its compound in body coordinates. For a sub-entity: its shape as it is used
    // there (a coedge carries the orientation of its use).
    TopoDS_Shape shape;
    ENTITY* owner = nullptr;
    ENTITY* next = nullptr;
    ENTITY* previous = nullptr;
    std::vector<ENTITY*> children;
    // Top-level entities only. Built once under the entity's guard (see ensure_topology), so
    // that tasks on two threads may read one body.
    std::unique_ptr<topology> topo;
    std::atomic<bool> topo_built{false};
    // Free entities a body took in, waiting to be placed in its topology when it is built.
    std::vector<std::unique_ptr<ENTITY>> adopted;
    // Faces only: the mesh of the last faceting (see api_facet.h).
    std::shared_ptr<INDEXED_MESH> facets;
};

struct entity_access {
    static entity_impl& impl(const ENTITY* e) { return *e->m_impl; }
    template <class T>
    static T* create() {
        return new T();
    }
    static std::unique_ptr<TRANSFORM>& transform_slot(BODY* b) { return b->m_transform; }
    static std::unique_ptr<APOINT>& point_slot(VERTEX* v) { return v->m_point; }
};

inline entity_impl& impl_of(const ENTITY* e) {
    return entity_access::impl(e);
}
inline const TopoDS_Shape& shape_of(const ENTITY* e) {
    return impl_of(e).shape;
}

// A new body holding the shape (normalised, see normalise_body_shape), owned by the caller.
BODY* make_body(const TopoDS_Shape& shape);
// Replaces the body's shape in place; its sub-entities are deleted.
void set_body_shape(BODY* body, const TopoDS_Shape& shape);
// A free face or edge owning its shape; null for other shape types.
ENTITY* make_free_entity(const TopoDS_Shape& shape);
// A body takes in a free face or edge: the same object is used for its shape when the body's
// topology is built. The body becomes its owner.
void body_adopt(BODY* body, ENTITY* free_entity);
// The canonical body compound: solids, then shells, then wires, each directly under one compound;
// faces outside shells get a shell of their own, loose edges are chained into wires.
TopoDS_Shape normalise_body_shape(const TopoDS_Shape& shape);

// The top-level entity above e (e itself when it has no owner).
ENTITY* top_of(const ENTITY* e);
// The body e belongs to, or null for free entities.
BODY* body_of(const ENTITY* e);
// Builds the sub-entities of the top-level entity above e when they are not built yet; two
// threads reading one body build them once.
void ensure_topology(const ENTITY* e);
// The guard of data an entity builds on demand while it is read (its sub-entity tree, an edge's
// curve): one of a fixed set of locks, chosen by the entity's address; `use` keeps the two kinds
// apart, so that holding one never waits for the other.
enum class guard_use { topology, curve };
std::mutex& entity_guard(const ENTITY* e, guard_use use);
// Deletes the sub-entities of a top-level entity.
void drop_topology(ENTITY* top);
// The body's transform, or null.
const SPAtransf* body_transf(const BODY* body);
// Gives the body a copy of t (null removes its transform).
void set_body_transf(BODY* body, const SPAtransf* t);

// Conversions.
inline gp_Pnt to_gp(const SPAposition& p) {
    return gp_Pnt(p.x(), p.y(), p.z());
}
inline gp_Vec to_gp(const SPAvector& v) {
    return gp_Vec(v.x(), v.y(), v.z());
}
inline SPAposition from_gp(const gp_Pnt& p) {
    return SPAposition(p.X(), p.Y(), p.Z());
}
inline SPAvector from_gp(const gp_Vec& v) {
    return SPAvector(v.X(), v.Y(), v.Z());
}

// True when the transform is a similarity (rotation, uniform scale, mirror, translation).
bool is_similarity(const SPAtransf& t);
// True when it moves rigidly (a rotation and a translation, scale 1): a shape location suffices.
bool is_rigid(const SPAtransf& t);
gp_Trsf to_gp_trsf(const SPAtransf& t);
gp_GTrsf to_gp_gtrsf(const SPAtransf& t);
// The shape moved by t: a location for rigid moves, otherwise rewritten geometry.
TopoDS_Shape transformed_shape(const TopoDS_Shape& shape, const SPAtransf& t);
// The entity's shape in world coordinates (its body's transform applied).
TopoDS_Shape world_shape(const ENTITY* e);
// Determinant of the linear part.
double transf_determinant(const SPAtransf& t);
// A transform every later query can use: finite values and an invertible linear part. A body
// given anything else would fail every query afterwards.
bool usable_transf(const SPAtransf& t);

// Runs a kernel call: refuses when the modeller is not started on this thread, and turns every
// exception into an error outcome.
template <class F>
outcome kernel_call(F&& f) {
    if (!modeller_started()) {
        return outcome(KERNEL_NOT_STARTED);
    }
    try {
        return f();
    } catch (const Standard_Failure&) {
        return outcome(KERNEL_EXCEPTION);
    } catch (const std::bad_alloc&) {
        return outcome(KERNEL_EXCEPTION);
    } catch (...) {
        return outcome(KERNEL_EXCEPTION);
    }
}

// Volume properties of the solids of the shape into props (nothing for a shape without solids);
// returns the estimated relative error.
double volume_of(const TopoDS_Shape& shape, double eps, GProp_GProps& props);

// True when one shape has a vertex strictly inside a solid of the other (the engine's distance
// does not see a body nested in another).
bool shape_inside_solid(const TopoDS_Shape& a, const TopoDS_Shape& b);

// Distinct entities of a type at or below e, in the kernel's order.
enum class entity_kind { face, edge, vertex, wire };
void collect_entities(const ENTITY* e, entity_kind kind, ENTITY_LIST& list);

#endif
