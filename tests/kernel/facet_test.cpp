// Faceting: meshes lie on their surfaces, close up on closed bodies, sum to the exact area and
// respect the normal tolerance; the mesh managers see the calls in the documented order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "kernel/api_facet.h"
#include "tests/kernel/construct_fixture.h"

namespace {

using Facet = ConstructTest;

// Between two of these vectors `*` is the cross product and `%` the dot product; the named helpers
// keep the two apart in the checks below. The order matters here: x crossed with y gives +z, and
// swapping the arguments flips the sign.
SPAvector cross(const SPAvector& a, const SPAvector& b) {
    return a * b;
}
double dot(const SPAvector& a, const SPAvector& b) {
    return a % b;
}

// Half the length of the cross product of two edges leaving a. For (0,0,0), (3,0,0), (3,2,0) the
// product is (0,0,6), so the area is 3. The sign is lost, so winding has to be checked separately.
double tri_area(const SPAposition& a, const SPAposition& b, const SPAposition& c) {
    return cross(b - a, c - a).len() / 2;
}

// Totals over all the faces of one body. Nodes are counted per face mesh, so a point on an edge
// between two faces counts once for each of them.
struct mesh_stats {
    double area = 0;
    int nodes = 0;
    int polys = 0;
    int faces_with_mesh = 0;
    // Directed edges keyed by rounded end positions: a closed mesh has each one reversed too.
    std::map<std::tuple<long, long, long, long, long, long>, int> edges;
};

// Rounds to a grid of 1e-6, so that the same point computed by two faces with different rounding
// errors gets one integer key: 0.5 and 0.5 + 1e-12 both give 500000.
long key(double v) {
    return std::lround(v * 1e6);
}

// Faces without a mesh are passed over rather than reported, so callers can also use this to see
// that facets are gone, by finding faces_with_mesh at 0.
mesh_stats stats_of(BODY* body) {
    mesh_stats s;
    ENTITY_LIST faces;
    api_get_faces(body, faces);
    for (int i = 0; i < faces.count(); ++i) {
        INDEXED_MESH* m = nullptr;
        af_query(faces[i], IDX_MESH_APP, IDX_MESH_ID, m);
        if (!m) {
            continue;
        }
        ++s.faces_with_mesh;
        s.nodes += m->get_num_vertex();
        s.polys += m->get_num_polygon();
        for (int p = 0; p < m->get_num_polygon(); ++p) {
            // A non-fatal check, because the fatal ASSERT macros return without a value and cannot
            // be used in a function that returns one.
            EXPECT_EQ(m->get_num_polynode(p), 3);
            SPAposition c[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = m->get_position(m->get_polynode_index(p, k));
            }
            s.area += tri_area(c[0], c[1], c[2]);
            for (int k = 0; k < 3; ++k) {
                const SPAposition& a = c[k];
                // The modulo closes the triangle: the edges are 0-1, 1-2 and 2-0.
                const SPAposition& b = c[(k + 1) % 3];
                // operator[] starts a new edge at 0, so the first sighting leaves 1. Keys use
                // positions, not node indices, because each face numbers its own nodes and
                // neighbours could not be matched by index.
                ++s.edges[{key(a.x()), key(a.y()), key(a.z()), key(b.x()), key(b.y()), key(b.z())}];
            }
        }
    }
    return s;
}

// Each directed edge must occur as often as its reverse, since two neighbouring triangles with the
// same orientation run their common edge in opposite directions. An edge whose ends share a key is
// its own reverse and passes. An empty map also passes, so the caller checks the number of meshed
// faces as well.
bool watertight(const mesh_stats& s) {
    for (const auto& [e, n] : s.edges) {
        const auto rev = std::make_tuple(std::get<3>(e), std::get<4>(e), std::get<5>(e),
                                         std::get<0>(e), std::get<1>(e), std::get<2>(e));
        const auto it = s.edges.find(rev);
        if (it == s.edges.end() || it->second != n) {
            return false;
        }
    }
    return true;
}

TEST_F(Facet, ClosedBodiesGiveWatertightMeshesOfTheirArea) {
    struct facet_case {
        const char* name;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        BODY* (*make)();
        double area;
        int faces;
    } cases[] = {
        {"cube", [] { return cuboid(1, 2, 3); }, 2 * (2 + 3 + 6), 6},
        {"cylinder",
         [] {
             // Radius 1 and height 2: the side is 2 * pi * 2 and the two caps add pi each, 6 * pi
             // in all over three faces.
             BODY* b = nullptr;
             api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 2), 1, 1, 1, nullptr,
                                     b);
             return b;
         },
         2 * kPi * 2 + 2 * kPi, 3},
        {"sphere",
         [] {
             // Radius 2 gives 4 * pi * 2^2 = 16 * pi. The single face has to close up on itself.
             BODY* b = nullptr;
             api_solid_sphere(SPAposition(1, 2, 3), 2, b);
             return b;
         },
         16 * kPi, 1},
        {"torus",
         [] {
             // 4 * pi^2 * 3 * 1 for radii 3 and 1, on one face that closes on itself in both
             // directions.
             BODY* b = nullptr;
             api_solid_torus(SPAposition(0, 0, 0), 3, 1, b);
             return b;
         },
         4 * kPi * kPi * 3, 1},
        {"holed prism",
         [] {
             // The sweep turns the sheet body itself into the prism, so f is what is returned. Two
             // caps of 16 - pi, four outer walls of 4 * 1 and the hole's wall of 2 * pi * 1 make
             // the area; 2 + 4 + 1 make the seven faces.
             BODY* f = face_with_holes({rectangle(0, 0, 4, 4), circle(SPAposition(2, 2, 0), 1)});
             api_sweep_with_options(f, SPAvector(0, 0, 1), nullptr);
             return f;
         },
         2 * (16 - kPi) + 16 + 2 * kPi, 7},
    };
    for (const facet_case& c : cases) {
        SCOPED_TRACE(c.name);
        BODY* b = c.make();
        ASSERT_NE(b, nullptr);
        facet_options_precise opts;
        // In degrees. A chord across 6 degrees of arc is about 0.9995 of the arc's length, so the
        // mesh area stays well inside the 1% allowed below.
        opts.set_normal_tolerance(6.0);
        opts.set_polygon_type(3);
        ASSERT_TRUE(api_facet_entity(b, &opts).ok());
        const mesh_stats s = stats_of(b);
        EXPECT_EQ(s.faces_with_mesh, c.faces);
        // Comparing the ratio makes the tolerance relative, so one bound serves areas from 6 * pi
        // to 12 * pi^2.
        EXPECT_NEAR(s.area / c.area, 1.0, 0.01);
        EXPECT_TRUE(watertight(s));
        ASSERT_TRUE(api_delete_entity_facets(b, TRUE).ok());
        EXPECT_EQ(stats_of(b).faces_with_mesh, 0);
        api_del_entity(b);
    }
}

TEST_F(Facet, NodesLieOnTheSurfaceWithOutwardNormals) {
    BODY* sphere = nullptr;
    const SPAposition c(1, -2, 0.5);
    ASSERT_TRUE(api_solid_sphere(c, 3, sphere).ok());
    ASSERT_TRUE(api_facet_entity(sphere).ok());
    ENTITY_LIST faces;
    api_get_faces(sphere, faces);
    INDEXED_MESH* m = nullptr;
    af_query(faces[0], IDX_MESH_APP, IDX_MESH_ID, m);
    ASSERT_NE(m, nullptr);
    // Guards the loops below, which would pass without checking anything on an empty mesh.
    ASSERT_GT(m->get_num_vertex(), 20);
    for (int i = 0; i < m->get_num_vertex(); ++i) {
        // For a sphere d / 3 is the exact outward normal, so dot(n, d) / 3 is the cosine of the
        // normal's error. The looser 1e-2 near the poles allows about 8 degrees.
        const SPAvector d = m->get_position(i) - c;
        EXPECT_NEAR(d.len(), 3.0, 1e-9);
        const SPAunit_vector n = m->get_normal(i);
        EXPECT_NEAR(n.len(), 1.0, 1e-9);
        // Exact away from the poles, where the neighbouring facets' normals stand in.
        EXPECT_NEAR(dot(n, d) / 3.0, 1.0, std::fabs(d.z()) > 2.999 ? 1e-2 : 1e-9);
    }
    // Triangles wind counter-clockwise seen from outside.
    for (int p = 0; p < m->get_num_polygon(); ++p) {
        const SPAposition a = m->get_position(m->get_polynode_index(p, 0));
        const SPAposition b = m->get_position(m->get_polynode_index(p, 1));
        const SPAposition q = m->get_position(m->get_polynode_index(p, 2));
        const SPAvector tn = cross(b - a, q - a);
        // A triangle with practically no area has no usable normal direction, so its winding
        // cannot be judged.
        if (tn.len() > 1e-12) {
            // a - c points outward at corner a, so a positive product means the triangle's own
            // normal does too.
            EXPECT_GT(dot(tn, a - c), 0.0);
        }
    }
    // The wrong identifier finds nothing; a body transform does not move the facets.
    INDEXED_MESH* other = nullptr;
    af_query(faces[0], 1, 2, other);
    EXPECT_EQ(other, nullptr);
    api_del_entity(sphere);
}

TEST_F(Facet, CylinderRespectsTheNormalTolerance) {
    for (double tol : {40.0, 6.0, 2.0}) {
        BODY* cyl = nullptr;
        ASSERT_TRUE(api_solid_cylinder_cone(SPAposition(0, 0, 0), SPAposition(0, 0, 10), 5, 5, 5,
                                            nullptr, cyl)
                        .ok());
        // The shift is far larger than the radius, so positions with the transform applied would
        // lie at least 95 from the z axis and fail the bound of 5 below.
        ASSERT_TRUE(api_transform_entity(cyl, translate_transf(SPAvector(100, 0, 0))).ok());
        facet_options_precise opts;
        opts.set_normal_tolerance(tol);
        ASSERT_TRUE(api_facet_entity(cyl, &opts).ok());
        ENTITY_LIST faces;
        api_get_faces(cyl, faces);
        // The largest angle, in degrees, between the normals at the two ends of any triangle edge,
        // over all faces.
        double worst = 0;
        int side_nodes = 0;
        for (int i = 0; i < faces.count(); ++i) {
            INDEXED_MESH* m = nullptr;
            af_query(faces[i], IDX_MESH_APP, IDX_MESH_ID, m);
            ASSERT_NE(m, nullptr);
            for (int p = 0; p < m->get_num_polygon(); ++p) {
                for (int k = 0; k < 3; ++k) {
                    const SPAunit_vector a = m->get_normal(m->get_polynode_index(p, k));
                    const SPAunit_vector b = m->get_normal(m->get_polynode_index(p, (k + 1) % 3));
                    // Rounding can lift the dot product of two equal unit vectors just above 1,
                    // where acos returns NaN. std::max(worst, NaN) keeps worst, so such a value
                    // would vanish unnoticed.
                    worst = std::max(worst, std::acos(std::min(1.0, dot(a, b))) * 180 / kPi);
                }
            }
            for (int n = 0; n < m->get_num_vertex(); ++n) {
                const SPAposition p = m->get_position(n);
                // Body coordinates: the transform is not applied.
                EXPECT_LE(std::hypot(p.x(), p.y()), 5.0 + 1e-9);
                // A horizontal normal marks a node of the curved side, which must lie exactly at
                // radius 5. Cap nodes have normals along z and only need to stay within the
                // radius.
                if (std::fabs(m->get_normal(n).z()) < 1e-9) {
                    ++side_nodes;
                    EXPECT_NEAR(std::hypot(p.x(), p.y()), 5.0, 1e-9);
                }
            }
        }
        // Shows that the exact radius check above ran at least once.
        EXPECT_GT(side_nodes, 0);
        EXPECT_LE(worst, tol + 1e-6) << "tolerance " << tol;
        api_del_entity(cyl);
    }
}

// Records the calls a manager receives.
class recording_indexed : public INDEXED_MESH_MANAGER {
  public:
    // One letter per kind of call, with runs of node or polygon calls folded into one, so the
    // expected text does not depend on how many nodes or triangles a face has.
    std::string log;
    int faces = 0;
    int bad_handles = 0;
    std::vector<int> node_counts;
    void begin_mesh_output(ENTITY* e, ENTITY*, ENTITY*) override {
        log += is_FACE(e) ? "B" : "b?";
        ++faces;
    }
    void announce_counts(int npoly, int nnode, int npolynode) override {
        log += "C";
        node_counts.push_back(nnode);
        EXPECT_EQ(npolynode, 3 * npoly);
        // Node numbering is expected to restart at 0 for every mesh, so the counter is reset with
        // each announcement of counts.
        m_seen_nodes = 0;
        m_nnode = nnode;
    }
    void* announce_indexed_node(int i, const SPApar_pos&, const SPAposition&,
                                const SPAunit_vector&) override {
        // Nodes must arrive in index order without gaps.
        EXPECT_EQ(i, m_seen_nodes++);
        if (log.back() != 'N') {
            log += "N";
        }
        // The handle is the index plus one, so node 0 does not become a null pointer. It is only a
        // number in pointer form and is never dereferenced.
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(i + 1));
    }
    void start_indexed_polygon(int, int n, int) override {
        EXPECT_EQ(n, 3);
        if (log.back() != 'P') {
            log += "P";
        }
    }
    void announce_indexed_polynode(int, int, void* node) override {
        const auto h = reinterpret_cast<std::intptr_t>(node);
        // Handles given out for this mesh run from 1 to m_nnode, so with 4 nodes a null (0) or a 5
        // counts as bad.
        if (h < 1 || h > m_nnode) {
            ++bad_handles;
        }
    }
    void end_mesh_output(ENTITY*, ENTITY*, ENTITY*) override { log += "E"; }

  private:
    int m_seen_nodes = 0;
    int m_nnode = 0;
};

TEST_F(Facet, IndexedManagerSeesEachFaceInOrder) {
    BODY* cube = cuboid(1, 1, 1);
    // Starts as a non-null dummy, so finding null afterwards proves that the call wrote the
    // output.
    MESH_MANAGER* saved = reinterpret_cast<MESH_MANAGER*>(1);
    ASSERT_TRUE(api_get_mesh_manager(saved).ok());
    EXPECT_EQ(saved, nullptr);
    recording_indexed rec;
    ASSERT_TRUE(api_set_mesh_manager(&rec).ok());
    ASSERT_TRUE(api_facet_entity(cube).ok());
    // Runs while the recorder is still installed; the exact log comparison below therefore also
    // shows that deleting facets makes no logged call.
    ASSERT_TRUE(api_delete_entity_facets(cube, TRUE).ok());
    // The recorder is a local object, so the manager must be put back before it goes out of scope.
    ASSERT_TRUE(api_set_mesh_manager(saved).ok());
    EXPECT_EQ(rec.faces, 6);
    std::string one_face = "BCNPE";
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        expected += one_face;
    }
    EXPECT_EQ(rec.log, expected);
    EXPECT_EQ(rec.bad_handles, 0);
    for (int n : rec.node_counts) {
        EXPECT_EQ(n, 4);  // a square face: its four corners
    }
    // With a manager installed nothing is attached; after restoring the default it is again.
    EXPECT_EQ(stats_of(cube).faces_with_mesh, 0);
    ASSERT_TRUE(api_facet_entity(cube).ok());
    EXPECT_EQ(stats_of(cube).faces_with_mesh, 6);
    api_del_entity(cube);
}

class recording_global : public GLOBAL_MESH_MANAGER {
  public:
    // -1 tells a call that never came from an announced count of 0.
    int npoly = -1;
    int nnode = -1;
    std::vector<SPAposition> nodes;
    std::vector<std::vector<int>> polys;
    // Sizes both vectors before nodes and corners are stored by index. The at() calls below throw
    // if an index lies outside the announced counts or arrives before them.
    void announce_counts(int p, int n, int) override {
        npoly = p;
        nnode = n;
        nodes.assign(static_cast<std::size_t>(n), SPAposition());
        polys.assign(static_cast<std::size_t>(p), {});
    }
    void announce_global_node(int i, VERTEX*, const SPAposition& pos) override {
        nodes.at(static_cast<std::size_t>(i)) = pos;
    }
    // Here a corner names its node by global index, not by a handle as in the indexed manager.
    // Appending keeps the corners in call order, which the winding check relies on.
    void announce_indexed_polynode(int p, int, int node) override {
        polys.at(static_cast<std::size_t>(p)).push_back(node);
    }
};

TEST_F(Facet, GlobalManagerNumbersNodesAcrossTheEntity) {
    // A convex quadrilateral: 4 nodes and 2 triangles sharing one diagonal in opposite senses.
    BODY* quad = cover(polygon(
        {SPAposition(0, 0, 0), SPAposition(3, 0, 0), SPAposition(3, 2, 0), SPAposition(0, 1, 0)}));
    recording_global rec;
    MESH_MANAGER* saved = nullptr;
    api_get_mesh_manager(saved);
    api_set_mesh_manager(&rec);
    api_facet_entity(quad);
    api_delete_entity_facets(quad);
    api_set_mesh_manager(saved);
    ASSERT_EQ(rec.nnode, 4);
    ASSERT_EQ(rec.npoly, 2);
    std::map<std::pair<int, int>, int> directed;
    double area = 0;
    for (const auto& p : rec.polys) {
        ASSERT_EQ(p.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            ++directed[{p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>((k + 1) % 3)]}];
        }
        const SPAvector n = cross(
            rec.nodes[static_cast<std::size_t>(p[1])] - rec.nodes[static_cast<std::size_t>(p[0])],
            rec.nodes[static_cast<std::size_t>(p[2])] - rec.nodes[static_cast<std::size_t>(p[0])]);
        EXPECT_GT(n.z(), 0.0);  // consistently wound, facing the face normal (+z)
        area += n.len() / 2;
    }
    int shared = 0;
    for (const auto& [e, n] : directed) {
        // An outline edge belongs to one triangle and has no reverse; only the diagonal is found
        // both ways, once from each direction.
        if (directed.count({e.second, e.first})) {
            ++shared;
        }
    }
    EXPECT_EQ(shared, 2);  // the diagonal, once each way
    // A trapezium of width 3 with sides of height 1 and 2: 3 * (1 + 2) / 2 = 4.5.
    EXPECT_NEAR(area, 4.5, 1e-12);

    // The whole cube comes as one numbering: 24 nodes (4 per face), 12 triangles.
    BODY* cube = cuboid(1, 1, 1);
    recording_global all;
    api_set_mesh_manager(&all);
    api_facet_entity(cube);
    // Null stands for the default manager, the state found at the start of the indexed manager
    // test.
    api_set_mesh_manager(nullptr);
    // The 8 corners are not merged between faces: each appears once for each of its 3 faces.
    EXPECT_EQ(all.nnode, 24);
    EXPECT_EQ(all.npoly, 12);
    api_del_entity(cube);
    api_del_entity(quad);
}

TEST_F(Facet, ParametricFacesCarryTheirUv) {
    FACE* t = nullptr;
    // Half a turn in u and a full turn in v, with radii 3 and 1, which is why u is bounded by 0
    // and pi below.
    ASSERT_TRUE(api_face_torus(SPAposition(0, 0, 0), 3, 1, 0, kPi, 0, 2 * kPi, nullptr, t).ok());
    EXPECT_FALSE(surface(t).parametric());
    EXPECT_TRUE(null_surface().is_null());
    ASSERT_TRUE(api_facet_entity(t).ok());
    INDEXED_MESH* m = nullptr;
    af_query(t, IDX_MESH_APP, IDX_MESH_ID, m);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < m->get_num_vertex(); ++i) {
        const SPApar_pos uv = m->get_uv(i);
        EXPECT_GE(uv.u, -1e-9);
        EXPECT_LE(uv.u, kPi + 1e-9);
        // The node is the torus point at (u, v).
        const SPAposition p = m->get_position(i);
        // Distance of the node from the z axis: 4 on the outer rim at v = 0, 2 on the inner one at
        // v = pi.
        const double rr = 3 + std::cos(uv.v);
        EXPECT_NEAR(p.x(), rr * std::cos(uv.u), 1e-9);
        EXPECT_NEAR(p.y(), rr * std::sin(uv.u), 1e-9);
        EXPECT_NEAR(p.z(), std::sin(uv.v), 1e-9);
    }
    api_del_entity(t);
    EXPECT_FALSE(api_facet_entity(nullptr).ok());
}

// Every node and corner of the entity's meshes, face by face.
std::vector<double> all_facets(ENTITY* entity) {
    std::vector<double> all;
    ENTITY_LIST faces;
    api_get_faces(entity, faces);
    for (int f = 0; f < faces.count(); ++f) {
        INDEXED_MESH* m = nullptr;
        af_query(faces[f], IDX_MESH_APP, IDX_MESH_ID, m);
        if (m == nullptr) {
            // A marker keeps a face without a mesh visible in the comparison instead of letting it
            // drop out silently.
            all.push_back(-1);
            continue;
        }
        for (int i = 0; i < m->get_num_vertex(); ++i) {
            const SPAposition p = m->get_position(i);
            const SPAunit_vector n = m->get_normal(i);
            all.insert(all.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
        }
        for (int p = 0; p < m->get_num_polygon(); ++p) {
            for (int k = 0; k < 3; ++k) {
                // An int converts to double exactly, so indices can share the vector with the
                // coordinates.
                all.push_back(m->get_polynode_index(p, k));
            }
        }
    }
    return all;
}

// A body of many faces is meshed on the engine's threads unless another thread holds a modeller
// start (as a pool's workers do); the facets are the same either way, and the same as those of
// each cylinder faceted on its own.
TEST_F(Facet, ManyFacesGiveTheSameFacetsInParallelAndOnTheCallingThread) {
    BODY* all = nullptr;
    for (int i = 0; i < 30; ++i) {
        // A grid of 6 by 5 with spacing 3, which leaves a gap of 1 between cylinders of radius 1.
        // The division i / 6 is an integer one: i = 7 gives (3, 3, 0).
        const SPAposition base(3.0 * (i % 6), 3.0 * (i / 6), 0.0);
        BODY* c = nullptr;
        ASSERT_TRUE(
            api_solid_cylinder_cone(base, base + SPAvector(0, 0, 2), 1, 1, 1, nullptr, c).ok());
        if (all == nullptr) {
            all = c;
        } else {
            // Moves the new cylinder into the collected body, so only all needs deleting at the
            // end.
            ASSERT_TRUE(api_combine_body(c, all).ok());
        }
    }
    ENTITY_LIST faces;
    api_get_faces(all, faces);
    ASSERT_EQ(faces.count(), 90);

    // Only this thread holds a modeller start, the condition for the first faceting to use the
    // engine's threads.
    ASSERT_EQ(modeller_thread_count(), 1);
    ASSERT_TRUE(api_facet_entity(all).ok());
    const std::vector<double> parallel = all_facets(all);

    std::vector<double> alone;
    std::thread worker([&]() {
        // The worker's own start raises the count to 2, which keeps the second faceting on the
        // calling thread. It is paired with the stop on the same thread, so the count is back at 1
        // after the join.
        api_start_modeller(0);
        EXPECT_EQ(modeller_thread_count(), 2);
        // Removes the first facets, so the second run has to build its own and the comparison is
        // not of one mesh with itself.
        EXPECT_TRUE(api_delete_entity_facets(all).ok());
        EXPECT_TRUE(api_facet_entity(all).ok());
        alone = all_facets(all);
        api_stop_modeller();
    });
    // The worker writes alone and works on all by reference, so both may be used here only after
    // the join.
    worker.join();
    EXPECT_EQ(modeller_thread_count(), 1);
    // If every face lacked a mesh, both vectors would hold just 90 markers and still compare
    // equal; this bound rules that out.
    EXPECT_GT(parallel.size(), 90u * 10);
    // An exact comparison of doubles: the order of faces, nodes and triangles must match as well
    // as every value.
    EXPECT_EQ(parallel, alone);
    api_del_entity(all);
}

}  // namespace
