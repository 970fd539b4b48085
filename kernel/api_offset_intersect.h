// Planar wire offsets, curve-curve intersections and curve splitting.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_OFFSET_INTERSECT_H
#define KAVO_KERNEL_API_OFFSET_INTERSECT_H

#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

// Settings of api_offset_planar_wire.
//
// Side: every point moves by the distance along tangent x normal, that is to the right of the
// direction of travel when the plane is seen from the side the normal points to. A closed wire
// that runs counter-clockwise about the normal grows for a positive distance and shrinks for a
// negative one; a clockwise one does the opposite.
//
// Gap type: how the offsets of two spans meet where they leave a gap (at a convex corner):
// 0 (arc) closes it with an arc about the corner, 1 (corner) extends both offsets until they
// meet (a mitre for two lines), 2 (natural) is treated as 1.
class wire_offset_options : public ACIS_OBJECT {
  public:
    wire_offset_options() : m_normal(0.0, 0.0, 1.0) {}

    void set_distance(double d) { m_distance = d; }
    double get_distance() const { return m_distance; }
    void set_gap_type(int type) { m_gap_type = type; }
    int get_gap_type() const { return m_gap_type; }
    // The normal of the wire's plane (normalised where it is used); the default is +z.
    void set_plane_normal(const SPAunit_vector& n) { m_normal = n; }
    const SPAunit_vector& get_plane_normal() const { return m_normal; }

  private:
    double m_distance = 0.0;
    int m_gap_type = 0;
    SPAunit_vector m_normal;
};

// A new wire body (the caller's) offsetting the one wire of the wire body in its plane. Every
// offset wire runs like the source: an open one from the offset of the source's start towards
// the offset of its end, a closed one with the source's turning sense about the normal.
// Neighbouring edges on one line, or on one circle, are merged. Parts that vanish (a loop
// shrunk past its inner radius) are left out; when nothing is left the result is
// KERNEL_OPERATION_FAILED with offset null. A distance below SPAresabs in size gives a copy.
// A null body or options give KERNEL_NULL_ARGUMENT; a body without exactly one wire, a wire
// that does not lie in a plane perpendicular to the normal (within SPAresabs), or a zero
// normal give KERNEL_BAD_ARGUMENT.
outcome api_offset_planar_wire(BODY* wire_body, const wire_offset_options* opts, BODY*& offset);

// One intersection of two curves: the point (on the first curve) and the edge parameters of
// it on both. The records form a list through next, in increasing param1.
class curve_curve_int : public ACIS_OBJECT {
  public:
    curve_curve_int(curve_curve_int* nx, const SPAposition& p, double p1, double p2)
        : next(nx), int_point(p), param1(p1), param2(p2) {}

    curve_curve_int* next;
    SPAposition int_point;
    double param1;
    double param2;
};

// Frees the list and sets it to null (null is fine).
void delete_curve_curve_ints(curve_curve_int*& list);

// Where the two edges meet (within SPAresabs), in the first edge's sense. Crossings and
// touching points (a tangency counts once) give one record each; where the edges overlap, the
// two ends of the common stretch are reported. Points closer than SPAresabs are one. bounded
// must be TRUE (only the edges themselves are intersected; FALSE gives KERNEL_NOT_SUPPORTED).
// inters is null when they do not meet (still success). Lines and circles are intersected in
// closed form, other curves numerically.
outcome api_intersect_curves(EDGE* e1, EDGE* e2, logical bounded, curve_curve_int*& inters);

// Splits the free edge at the edge point nearest pt. The edge itself becomes the piece from its
// start to that point, a new free edge (the caller's) the piece from there to its end, and both
// are appended to pieces in that order. When the point lies within SPAresabs of an end, the
// edge is unchanged and appended alone. A null edge gives KERNEL_NULL_ARGUMENT; an edge owned
// by a body, or one without geometry, KERNEL_BAD_ARGUMENT.
outcome api_split_curve(EDGE* edge, const SPAposition& pt, ENTITY_LIST& pieces);

#endif
