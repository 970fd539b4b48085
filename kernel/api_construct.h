// Construction: free edges, wire bodies made of edges or points, free faces and bodies made of
// faces.
//
// A free edge or face belongs to the caller until a body takes it (the wire and face-body calls
// below), and is deleted with api_del_entity. A body that takes edges or faces keeps the same
// EDGE and FACE objects, so pointers to them stay valid while the body is unchanged; they are
// then deleted with the body. Points are compared with SPAresabs. Failures leave the output
// pointers as they were and change nothing.
// Outcomes, and the refusal on a thread whose modeller is not started: see api_topology.h.
#ifndef KAVO_KERNEL_API_CONSTRUCT_H
#define KAVO_KERNEL_API_CONSTRUCT_H

#include "KAVOExport.h"
#include "kernel/SPAposition.h"
#include "kernel/entity.h"
#include "kernel/entity_list.h"
#include "kernel/outcome.h"

// A straight edge from p1 to p2; points within SPAresabs give KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_curve_line(const SPAposition& p1, const SPAposition& p2, EDGE*& line);
// The same edge as api_curve_line.
KAVO_API outcome api_mk_ed_line(const SPAposition& p1, const SPAposition& p2, EDGE*& edge);

// A circular arc about centre, counter-clockwise about the normal (normalised here; null reads
// as +z), from p1 to the angle of p2. The radius is |p1 - centre| after projecting p1 into the
// arc's plane; p2 need not lie on the circle (its end vertex is the circle point at its angle,
// with a tolerance that still reaches p2). p2 within SPAresabs of p1 gives the full circle.
KAVO_API outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& p1,
                                           const SPAposition& p2, const SPAunit_vector* normal,
                                           EDGE*& arc);

// An ellipse parallel to the xy plane about centre. major is a point: major - centre is the
// major axis (its z component dropped), ratio the minor to major radius ratio (> 0; a ratio
// above 1 makes the minor axis the longer one). The edge runs from start_angle to end_angle
// (radians, measured from the major axis counter-clockwise about +z); a span of 2 pi or more,
// as 0 to 4 pi, gives the full closed ellipse. A span at or below 0 gives KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_curve_ellipse(const SPAposition& centre, const SPAposition& major,
                                   double ratio, double start_angle, double end_angle, EDGE*& ell);

// A helix about the axis from axis_start to axis_end, starting at axis_start + radius times the
// part of start_dir perpendicular to the axis, rising by thread_distance per turn
// (counter-clockwise about the axis when right-handed). It ends where it reaches the plane of
// axis_end.
KAVO_API outcome api_edge_helix(const SPAposition& axis_start, const SPAposition& axis_end,
                                const SPAvector& start_dir, double radius, double thread_distance,
                                logical right_handed, EDGE*& helix);

// Free edges joined into wire bodies: one body per connected chain (ends within SPAresabs
// meet), in the order of the chains' first edges. The bodies take the edges. bodies is an array
// allocated with new[] (the caller releases it with delete[]); n_bodies its length. Null or
// repeated edges, or edges a body already owns, give KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_make_ewires(int num_edges, EDGE* edges[], int& n_bodies, BODY**& bodies);
// Free edges, in the given order, joined into one connected wire body that takes them; edges
// that do not join end to end give KERNEL_OPERATION_FAILED and stay free.
KAVO_API outcome api_make_ewire(int num_edges, EDGE* edges[], BODY*& body);

// A wire body through the points, in the plane of the normal. Span i runs from point i to point
// i + 1: straight for a bulge below SPAresabs in size, otherwise a circular arc with bulge =
// tan(angle / 4), the arc turning counter-clockwise about the normal for a positive bulge and
// clockwise for a negative one. Bulges may be null (all straight). Spans shorter than SPAresabs are
// skipped; a last point on the first closes the wire. owner must be null. Fewer than two distinct
// points give KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_make_kwire(BODY* owner, const SPAunit_vector& normal, int num_pts,
                                const SPAposition* pts, const double* bulges, BODY*& body);
// A wire body of straight edges through the points; a last point on the first closes it.
// owner must be null.
KAVO_API outcome api_make_wire(BODY* owner, int num_pts, const SPAposition* pts, BODY*& body);
// A wire body made of the free edges of the list (in list order, joined end to end). The body
// takes the edges. An empty list gives success with a null body.
KAVO_API outcome create_wire_from_edge_list(ENTITY_LIST& edges, BODY*& body);

// A free face on the torus about centre with the axis normal (any length, normalised here; null
// or zero reads as +z), major and minor radius, over u (around the axis) from u0 to u1 and v
// (around the tube) from v0 to v1, in radians. Radii at or below SPAresabs give
// KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_face_torus(const SPAposition& centre, double major, double minor, double u0,
                                double u1, double v0, double v1, const SPAvector* normal,
                                FACE*& face);

// A body holding the free faces as one shell, as they are (not sewn); the body takes the faces.
// existing must be null. No faces, null or owned faces give KERNEL_BAD_ARGUMENT.
KAVO_API outcome api_mk_by_faces(BODY* existing, int num_faces, FACE* faces[], BODY*& body);

#endif
