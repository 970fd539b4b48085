// The kernel's topological entities. They are handles over the modelling engine's shapes, kept
// behind an opaque implementation so that no engine type shows here.
//
// Ownership: a BODY, a free FACE and a free EDGE (made before a body takes them) are top-level
// entities, owned by the caller and deleted with api_del_entity. Every entity below a top-level
// entity (lumps, shells, faces, loops, coedges, edges, vertices, wires, the body transform) is
// owned by it, built on first use and keeps its address while the top-level entity is unchanged.
// An operation that changes a body's shape (a Boolean on the blank, baking the transform, ...)
// deletes those sub-entities; pointers to them must not be kept across such a call.
//
// Topology is shown without the engine's seam edges, degenerate edges and pole vertices: a
// cuboid has 6 faces, 12 edges and 8 vertices, a cylinder 3 faces, 2 edges and 2 vertices, a
// sphere one face and no edge.
#ifndef KAVO_KERNEL_ENTITY_H
#define KAVO_KERNEL_ENTITY_H

#include <memory>

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/SPAtransf.h"
#include "kernel/acis_object.h"
#include "kernel/ellipse.h"
#include "kernel/straight.h"

class entity_impl;
struct entity_access;

class BODY;
class LUMP;
class SHELL;
class FACE;
class LOOP;
class COEDGE;
class EDGE;
class VERTEX;
class WIRE;
class TRANSFORM;

class KAVO_API ENTITY : public ACIS_OBJECT {
  public:
    virtual ~ENTITY();
    ENTITY(const ENTITY&) = delete;
    ENTITY& operator=(const ENTITY&) = delete;

    // "BODY", "FACE", ... : the class name.
    virtual const char* type_name() const = 0;
    // The entity one level up (a face's shell, an edge's first coedge, a vertex's first edge, a
    // transform's body); null for a top-level entity.
    ENTITY* owner() const;

  protected:
    ENTITY();

  private:
    friend struct entity_access;
    std::unique_ptr<entity_impl> m_impl;
};

// The body transform: kept apart from the shape, applied by every query that answers in world
// coordinates.
class KAVO_API TRANSFORM : public ENTITY {
  public:
    explicit TRANSFORM(const SPAtransf& t) : m_transf(t) {}
    const char* type_name() const override { return "TRANSFORM"; }
    const SPAtransf& transform() const { return m_transf; }

  private:
    friend struct entity_access;
    SPAtransf m_transf;
};

class KAVO_API BODY : public ENTITY {
  public:
    // An empty body (no lump, no wire).
    BODY();
    ~BODY() override;
    const char* type_name() const override { return "BODY"; }
    LUMP* lump() const;
    WIRE* wire() const;
    // Null when the body carries no transform.
    TRANSFORM* transform() const { return m_transform.get(); }

  private:
    friend struct entity_access;
    std::unique_ptr<TRANSFORM> m_transform;
};

class KAVO_API LUMP : public ENTITY {
  public:
    const char* type_name() const override { return "LUMP"; }
    LUMP* next() const;
    SHELL* shell() const;
    BODY* body() const;

  private:
    friend struct entity_access;
    LUMP() = default;
};

class KAVO_API SHELL : public ENTITY {
  public:
    const char* type_name() const override { return "SHELL"; }
    SHELL* next() const;
    FACE* face() const;
    LUMP* lump() const;

  private:
    friend struct entity_access;
    SHELL() = default;
};

class KAVO_API FACE : public ENTITY {
  public:
    const char* type_name() const override { return "FACE"; }
    // Next face of the shell; null at the end or for a free face.
    FACE* next() const;
    // The first loop; the outer loop comes first.
    LOOP* loop() const;
    SHELL* shell() const;

  private:
    friend struct entity_access;
    FACE() = default;
};

class KAVO_API LOOP : public ENTITY {
  public:
    const char* type_name() const override { return "LOOP"; }
    LOOP* next() const;
    COEDGE* start() const;
    FACE* face() const;

  private:
    friend struct entity_access;
    LOOP() = default;
};

// One use of an edge in a loop or a wire. The coedges of a loop form a ring; those of an open
// wire a chain from its free start (next() of the last is null).
class KAVO_API COEDGE : public ENTITY {
  public:
    const char* type_name() const override { return "COEDGE"; }
    COEDGE* next() const;
    COEDGE* previous() const;
    EDGE* edge() const;
    // The loop or the wire it belongs to (its owner).
    LOOP* loop() const;
    WIRE* wire() const;
    // TRUE when the coedge runs against its edge.
    logical sense() const;

  private:
    friend struct entity_access;
    COEDGE() = default;
};

// The curve of an edge, as the edge runs: its parameter grows from the edge's start to its end.
// A straight's direction points from start to end; an ellipse's normal is the axis about which
// the edge runs counter-clockwise (a circle is an ellipse of ratio 1).
class KAVO_API CURVE : public ACIS_OBJECT {
  public:
    enum { other_type = 0, straight_type = 1, ellipse_type = 2 };
    int type() const { return m_type; }
    // Meaningful for straight_type only: the point at parameter t is root + t * direction.
    const straight& straight_equation() const { return m_straight; }
    // Meaningful for ellipse_type only (parameter offset 0).
    const ellipse& ellipse_equation() const { return m_ellipse; }

  private:
    friend class EDGE;
    int m_type = other_type;
    straight m_straight;
    ellipse m_ellipse;
};

// Geometric queries of an edge follow the edge's own sense and answer in the body's own
// (untransformed) coordinates; they never throw. An edge without geometry has null geometry(),
// its vertex points as start and end, parameters 0 and length 0.
class KAVO_API EDGE : public ENTITY {
  public:
    ~EDGE() override;
    const char* type_name() const override { return "EDGE"; }
    VERTEX* start() const;
    VERTEX* end() const;
    // The first coedge using it; null for a free edge.
    COEDGE* coedge() const;

    // The curve (the same object on every call, brought up to date), or null.
    CURVE* geometry() const;
    SPAposition start_pos() const;
    SPAposition end_pos() const;
    // start_param() < end_param() for an edge with geometry.
    double start_param() const;
    double end_param() const;
    SPAposition eval_position(double t) const;
    // First derivative with respect to the parameter at the start.
    SPAvector start_deriv() const;
    double length() const;
    // The point at the middle parameter.
    SPAposition mid_pos() const;
    // Parameter of the edge point nearest p.
    double param(const SPAposition& p) const;

  private:
    friend struct entity_access;
    EDGE();
    mutable std::unique_ptr<CURVE> m_curve;
};

// The point of a vertex.
class KAVO_API APOINT : public ACIS_OBJECT {
  public:
    explicit APOINT(const SPAposition& p) : m_p(p) {}
    const SPAposition& coords() const { return m_p; }

  private:
    SPAposition m_p;
};

class KAVO_API VERTEX : public ENTITY {
  public:
    ~VERTEX() override;
    const char* type_name() const override { return "VERTEX"; }
    // Never null for a vertex of a body; coordinates in the body's own (untransformed) space.
    APOINT* geometry() const { return m_point.get(); }

  private:
    friend struct entity_access;
    VERTEX() = default;
    std::unique_ptr<APOINT> m_point;
};

// A chain of edges directly under a body (a wire body).
class KAVO_API WIRE : public ENTITY {
  public:
    const char* type_name() const override { return "WIRE"; }
    WIRE* next() const;
    COEDGE* coedge() const;
    BODY* body() const;

  private:
    friend struct entity_access;
    WIRE() = default;
};

// Run-time type tests; a null entity is none of them.
KAVO_API logical is_BODY(const ENTITY* e);
KAVO_API logical is_LUMP(const ENTITY* e);
KAVO_API logical is_SHELL(const ENTITY* e);
KAVO_API logical is_FACE(const ENTITY* e);
KAVO_API logical is_LOOP(const ENTITY* e);
KAVO_API logical is_COEDGE(const ENTITY* e);
KAVO_API logical is_EDGE(const ENTITY* e);
KAVO_API logical is_VERTEX(const ENTITY* e);
KAVO_API logical is_WIRE(const ENTITY* e);
KAVO_API logical is_TRANSFORM(const ENTITY* e);
// An edge on a straight line, or on an ellipse (circles included).
KAVO_API logical is_linear_edge(const ENTITY* e);
KAVO_API logical is_elliptical_edge(const ENTITY* e);

#endif
