// Linear-time joining of edges that already run end to start. Only sources under kernel/occt/
// include this header.
#ifndef KAVO_KERNEL_OCCT_WIRE_CHAIN_H
#define KAVO_KERNEL_OCCT_WIRE_CHAIN_H

#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

// The edges joined into one wire when each starts (in its own sense) where the one before ends,
// within the vertex tolerances or tol; the last may end where the first starts, which closes the
// wire. Every joint becomes one vertex at the earlier edge's end (the first edge's start for the
// closing joint), its tolerance raised to cover the gap; used receives copies of the edges on
// those vertices, the caller's edges stay as they are. False, without output, for any other
// arrangement, so the caller can join them the general way: the engine's wire builder looks at
// every vertex of the wire for each edge it adds, which is quadratic in the edge count.
bool chain_wire(const std::vector<TopoDS_Edge>& edges, double tol, TopoDS_Wire& wire,
                std::vector<TopoDS_Edge>& used);

#endif
