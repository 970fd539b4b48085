// Kernel construction as a host that handles kernel bodies directly: a wall outline with a
// rounded end extruded into a solid, a pipe bent round a corner, six loose faces stitched into a
// cube, and the facets of a cylinder.
#include <KAVOGeometry.h>

#include <cmath>
#include <cstdio>

#include "demo.h"
#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/bounded_arc.h"

namespace {

// Builds four bodies from kernel calls and compares a measured volume or area of each with its
// exact value. The sweeps and the covering of wires work on the body they are given, so one
// pointer stands first for a wire and later for a sheet or solid. Volume measures the swept and
// stitched bodies, while the cylinder is measured by adding up its facets. Each walk deletes its
// finished body, and the modeller is initialised before the first one.
double Volume(BODY* body) {
    double volume = 0;
    SPAposition centre;
    double accuracy = 0;
    api_body_mass_pr(body, 0, 1e-6, volume, centre, accuracy);
    return volume;
}

double TriangleArea(const SPAposition& a, const SPAposition& b, const SPAposition& c) {
    // The cross product of two sides is as long as twice the area, so the order of the corners
    // does not matter. Legs of 3 and 4 give 12 / 2 = 6, and corners in one line give 0.
    const double u[3] = {b.x() - a.x(), b.y() - a.y(), b.z() - a.z()};
    const double v[3] = {c.x() - a.x(), c.y() - a.y(), c.z() - a.z()};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

void RoundedWall() {
    // 5 long, 0.3 thick, its far end a half circle (bulge 1: a half turn counter-clockwise).
    const SPAposition pts[5] = {SPAposition(0, 0, 0), SPAposition(5, 0, 0), SPAposition(5, 0.3, 0),
                                SPAposition(0, 0.3, 0), SPAposition(0, 0, 0)};
    // Each bulge applies to the span starting at its point, so the 1 bends the side from (5, 0) to
    // (5, 0.3). The fifth point repeats the first to close the wire.
    const double bulges[5] = {0, 1, 0, 0, 0};
    BODY* wall = nullptr;
    api_make_kwire(nullptr, SPAunit_vector(0, 0, 1), 5, pts, bulges, wall);
    sweep_options solid;
    // Asks for a solid rather than an open shell, so that there is a volume to measure.
    solid.set_solid(TRUE);
    api_sweep_with_options(wall, SPAvector(0, 0, 2.5), &solid);
    // The half disk of radius 0.15 adds about 0.0353 to the rectangle's 1.5; times 2.5 this gives
    // 3.8384.
    std::printf(
        "  a wall outline 5 x 0.3 with a rounded end, extruded 2.5 high, holds %.4f "
        "(expected %.4f).\n",
        Volume(wall), (1.5 + 3.14159265358979 * 0.15 * 0.15 / 2) * 2.5);
    api_del_entity(wall);
}

void BentPipe() {
    EDGE* rim = bounded_arc(SPAposition(0, 0, 0), 0.5, SPAunit_vector(0, 0, 1)).make_edge();
    ENTITY_LIST edges;
    edges.add(rim);
    BODY* disk = nullptr;
    create_wire_from_edge_list(edges, disk);
    ENTITY_LIST faces;
    // The wire needs a face before the sweep, which turns that face into a solid.
    api_cover_wires(disk, null_surface(), faces);
    // The path starts at the disk's centre and leaves at right angles to it. What the mitre
    // removes inside the corner it adds outside, so area times length, about 15.708, stays exact.
    const SPAposition path_pts[3] = {SPAposition(0, 0, 0), SPAposition(0, 0, 10),
                                     SPAposition(10, 0, 10)};
    BODY* path = nullptr;
    api_make_wire(nullptr, 3, path_pts, path);
    BODY* unused = nullptr;
    api_sweep_with_options(disk, path, nullptr, unused);
    std::printf(
        "  a disk of radius 0.5 swept up 10 and across 10, mitred at the corner, holds "
        "%.4f (pi r^2 L = %.4f).\n",
        Volume(disk), 3.14159265358979 * 0.25 * 20);
    api_del_entity(path);
    api_del_entity(disk);
}

void StitchedCube() {
    ENTITY_LIST sheets;
    // The corners run counter-clockwise seen from outside, so each face's normal points out of the
    // cube. For the bottom face, (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    const double quads[6][4][3] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
    };
    for (const auto& q : quads) {
        SPAposition pts[5];
        for (int i = 0; i < 5; ++i) {
            // The index wraps at 4, so the fifth point repeats the first and closes the square.
            pts[i] = SPAposition(q[i % 4][0], q[i % 4][1], q[i % 4][2]);
        }
        BODY* wire = nullptr;
        api_make_wire(nullptr, 5, pts, wire);
        ENTITY_LIST faces;
        api_cover_wires(wire, null_surface(), faces);
        sheets.add(wire);
    }
    tolerant_stitch_options opts;
    opts.set_max_stitch_tol(0.01);
    ENTITY_LIST out;
    ENTITY_LIST made;
    // The count is tested before out[0] is read below.
    if (api_stitch(sheets, out, made, &opts).ok() && out.count() > 0) {
        std::printf("  six loose square faces stitched into %d body of volume %.4f.\n", out.count(),
                    Volume(static_cast<BODY*>(out[0])));
    }
    api_del_entity_list(out);
}

void CylinderFacets() {
    BODY* cylinder = nullptr;
    api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 2), 1, 1, 1, nullptr, cylinder);
    facet_options_precise opts;
    opts.set_normal_tolerance(6.0);
    // The meshes must exist before the loop below can query them from the faces.
    api_facet_entity(cylinder, &opts);
    ENTITY_LIST faces;
    api_get_faces(cylinder, faces);
    int triangles = 0;
    double area = 0;
    for (int i = 0; i < faces.count(); ++i) {
        INDEXED_MESH* mesh = nullptr;
        af_query(faces[i], IDX_MESH_APP, IDX_MESH_ID, mesh);
        if (!mesh) {
            continue;
        }
        triangles += mesh->get_num_polygon();
        // Reads three nodes per polygon, so it relies on the mesh holding triangles.
        for (int p = 0; p < mesh->get_num_polygon(); ++p) {
            const SPAposition a = mesh->get_position(mesh->get_polynode_index(p, 0));
            const SPAposition b = mesh->get_position(mesh->get_polynode_index(p, 1));
            const SPAposition c = mesh->get_position(mesh->get_polynode_index(p, 2));
            area += TriangleArea(a, b, c);
        }
    }
    // The exact area is 2 * pi * 1 * 2 for the side plus 2 * pi for both caps, 6 pi in all. Flat
    // facets only approximate the curved side, so the sum differs slightly.
    std::printf(
        "  a cylinder of radius 1 and height 2 faceted at 6 degrees: %d faces, %d "
        "triangles, area %.4f (exact %.4f).\n",
        faces.count(), triangles, area, 6 * 3.14159265358979);
    api_del_entity(cylinder);
}

}  // namespace

void DemoKernelConstruct() {
    std::printf("Kernel construction:\n");
    KAVO::CKAVOGeoModelConfig::InitGeoModel();
    RoundedWall();
    BentPipe();
    StitchedCube();
    CylinderFacets();
}
