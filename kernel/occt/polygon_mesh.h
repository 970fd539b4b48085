// Meshing of shapes for the faceter: planar faces bounded by one polygon of straight edges are
// triangulated here (ear clipping over a z-order index, near n log n, no nodes added, every
// polygon corner a node), every other face by the engine's mesher, whose time grows with the
// square of the corner count on such faces. Only sources under kernel/occt/ include this header.
#ifndef KAVO_KERNEL_OCCT_POLYGON_MESH_H
#define KAVO_KERNEL_OCCT_POLYGON_MESH_H

#include <IMeshTools_Parameters.hxx>
#include <TopoDS_Shape.hxx>

#include <array>
#include <vector>

// Triangles of the simple polygon (points in order, either turning sense) as index triples,
// each counter-clockwise, n - 2 of them using every point. False (tris empty) for fewer than 3
// points, repeated or zero-width (spike) corners, a self-intersecting outline, or any result
// that does not cover the polygon exactly.
bool triangulate_polygon_2d(const std::vector<std::array<double, 2>>& pts,
                            std::vector<std::array<int, 3>>& tris);

// Meshes every face of the shape (see above), leaving the triangulations on the faces.
void mesh_shape(const TopoDS_Shape& shape, const IMeshTools_Parameters& params);

#endif
