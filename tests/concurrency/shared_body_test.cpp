// Kernel state under two threads at once: one body read from two threads, bodies that share
// faces faceted at the same time, and mesh managers installed per thread.
#include <atomic>
#include <thread>
#include <vector>

#include "kernel/api_boolean.h"
#include "kernel/api_facet.h"
#include "kernel/api_primitives.h"
#include "kernel/api_query.h"
#include "kernel/api_topology.h"
#include "kernel/entity_list.h"
#include "kernel/modeller.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Runs body(t) on n threads that each start and stop their own modeller; the bodies start
// together, once every thread is ready.
template <class F>
void OnThreads(int n, F body) {
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < n; ++t) {
        threads.emplace_back([&body, &ready, n, t] {
            api_start_modeller(0);
            ++ready;
            while (ready.load() < n) {
                std::this_thread::yield();
            }
            body(t);
            api_stop_modeller();
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
}

int CountFacets(ENTITY* body) {
    ENTITY_LIST faces;
    api_get_faces(body, faces);
    int triangles = 0;
    for (int i = 0; i < faces.count(); ++i) {
        INDEXED_MESH* mesh = nullptr;
        af_query(faces[i], IDX_MESH_APP, IDX_MESH_ID, mesh);
        triangles += mesh ? mesh->get_num_polygon() : 0;
    }
    return triangles;
}

class SharedBodyTest : public KernelTest {
  protected:
    static void ReadOneBodyFromFourThreads();
};

TEST_F(SharedBodyTest, OneBodyReadFromFourThreadsBuildsItsTopologyOnce) {
    for (int round = 0; round < 10; ++round) {
        ReadOneBodyFromFourThreads();
    }
}

void SharedBodyTest::ReadOneBodyFromFourThreads() {
    BODY* a = cuboid(2, 2, 2);
    BODY* b = nullptr;
    api_solid_cylinder_cone(SPAposition(0, 0, -2), SPAposition(0, 0, 2), 0.5, 0.5, 0.5, nullptr, b);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(api_boolean(b, a, SUBTRACTION, NDBOOL_KEEP_NEITHER, a).ok());
    // No sub-entity is built yet: the first reads race to build them.
    std::atomic<int> agree{0};
    OnThreads(4, [&](int) {
        ENTITY_LIST faces;
        ENTITY_LIST edges;
        api_get_faces(a, faces);
        api_get_edges(a, edges);
        double length = 0.0;
        int curved = 0;
        for (int i = 0; i < edges.count(); ++i) {
            auto* e = static_cast<EDGE*>(edges[i]);
            length += e->length();
            const CURVE* c = e->geometry();
            curved += c && c->type() == CURVE::ellipse_type ? 1 : 0;
        }
        // A cuboid with a hole: 7 faces, 12 + 2 edges, 2 of them circles of radius 0.5.
        const double expected = 12 * 2.0 + 2 * (2 * 3.14159265358979323846 * 0.5);
        if (faces.count() == 7 && edges.count() == 14 && curved == 2 &&
            std::fabs(length - expected) < 1e-9) {
            ++agree;
        }
    });
    EXPECT_EQ(agree.load(), 4);
    api_del_entity(a);
}

TEST_F(SharedBodyTest, BodiesThatShareFacesAreFacetedAtOnce) {
    // A void cut inside a block: the result holds the tool's faces as they are, shared with the
    // tool, which survives.
    BODY* block = box(SPAposition(0, 0, 0), SPAposition(4, 4, 4));
    BODY* tool = box(SPAposition(1, 1, 1), SPAposition(2, 2, 2));
    BODY* result = nullptr;
    ASSERT_TRUE(api_boolean(tool, block, SUBTRACTION, NDBOOL_KEEP_BOTH, result).ok());
    ASSERT_NE(result, nullptr);
    BODY* bodies[3] = {block, tool, result};
    std::atomic<int> faceted{0};
    // One thread per body: faceting changes the body's meshes, the faces' shapes are shared.
    OnThreads(3, [&](int t) {
        BODY* mine = bodies[t];
        for (int round = 0; round < 10; ++round) {
            facet_options_precise opts;
            opts.set_normal_tolerance(10.0 + round + t);
            if (api_facet_entity(mine, &opts).ok() && CountFacets(mine) > 0) {
                ++faceted;
            }
        }
    });
    EXPECT_EQ(faceted.load(), 30);
    // 12 triangles per box; the block with its void has both boxes' faces.
    EXPECT_EQ(CountFacets(tool), 12);
    EXPECT_EQ(CountFacets(result), 24);
    for (BODY* b : bodies) {
        api_del_entity(b);
    }
}

// Counts what it is given, on the thread that installed it.
class CountingManager : public GLOBAL_MESH_MANAGER {
  public:
    void announce_counts(int npoly, int, int) override { polygons += npoly; }
    int polygons = 0;
};

TEST_F(SharedBodyTest, EachThreadFacetsIntoTheMeshManagerItInstalled) {
    std::atomic<int> right{0};
    OnThreads(4, [&](int t) {
        BODY* b = nullptr;
        api_make_cuboid(1 + t, 1, 1, b);
        CountingManager mm;
        api_set_mesh_manager(&mm);
        for (int round = 0; round < 10; ++round) {
            api_facet_entity(b);
            std::this_thread::yield();
        }
        MESH_MANAGER* seen = nullptr;
        api_get_mesh_manager(seen);
        api_set_mesh_manager(nullptr);
        if (seen == &mm && mm.polygons == 10 * 12) {
            ++right;
        }
        api_del_entity(b);
    });
    EXPECT_EQ(right.load(), 4);
    // The test thread's manager was never touched.
    MESH_MANAGER* mine = nullptr;
    api_get_mesh_manager(mine);
    EXPECT_EQ(mine, nullptr);
}

}  // namespace
