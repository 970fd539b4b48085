// Internals shared by the construction, sweeping and faceting sources. Only sources under
// kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_CONSTRUCT_BRIDGE_H
#define KAVO_KERNEL_OCCT_CONSTRUCT_BRIDGE_H

#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_XYZ.hxx>

#include <vector>

#include "kernel/occt/shape_bridge.h"
#include "kernel/surface.h"

struct surface_impl {
    Handle(Geom_Surface) geometry;
};

// The edges joined end to end, in the given order, into one wire; used receives each edge as
// the wire holds it. False when they do not join. Nothing changes.
bool join_edges(const std::vector<EDGE*>& edges, TopoDS_Wire& wire, std::vector<TopoDS_Edge>& used);
// A new wire body of the wire that takes the free edges, each then holding its used edge.
BODY* wire_body_adopting(const TopoDS_Wire& wire, const std::vector<EDGE*>& edges,
                         const std::vector<TopoDS_Edge>& used);

// Point distance tolerance of the kernel: SPAresabs, but never below what the engine resolves.
double kernel_point_tol();

// The planar face bounded by the closed wire (and the closed holes, reversed as needed), on the
// plane that fits the outer wire within tol. Null when the outer wire is open or not planar, or a
// hole lies farther than tol from its plane.
TopoDS_Face planar_face(const TopoDS_Wire& outer, const std::vector<TopoDS_Wire>& holes,
                        double tol);
// Half the integral of C x dC along the wire: for a closed planar wire, its normal times the
// area it encloses, pointing to the side about which it runs counter-clockwise.
gp_XYZ wire_vector_area(const TopoDS_Wire& wire);
// The closed wires of the shape (world coordinates are the caller's business).
std::vector<TopoDS_Wire> wires_of(const TopoDS_Shape& shape);

#endif
