// Faceting one large body outside a worker pool (the engine meshes its faces on its own threads)
// against the same faceting while another thread holds a modeller start, as a pool's worker does
// (the meshing stays on the calling thread): a plate with 1,000 round holes, whose face with the
// holes takes nearly all the time, and one body of 500 cylinders (1,500 faces of like size). Prints
// both times, the speed-up and whether the facets are the same.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "kernel/api_construct.h"
#include "kernel/api_facet.h"
#include "kernel/api_primitives.h"
#include "kernel/api_sweep.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"

namespace {

constexpr int kHolesX = 50;
constexpr int kHolesY = 20;
constexpr double kHoleRadius = 0.4;
constexpr double kPitch = 2.5;

// The wires are needed until the face is covered and swept and are then deleted; the plate passes
// to the caller. The modeller must already be started, which Plate() sees to.
BODY* MakePlate() {
    const SPAunit_vector up(0, 0, 1);
    const double w = kPitch * kHolesX;
    const double h = kPitch * kHolesY;
    const SPAposition corners[5] = {SPAposition(0, 0, 0), SPAposition(w, 0, 0),
                                    SPAposition(w, h, 0), SPAposition(0, h, 0),
                                    SPAposition(0, 0, 0)};
    const double halves[3] = {1.0, 1.0, 0.0};
    ENTITY_LIST loops;
    BODY* outer = nullptr;
    api_make_kwire(nullptr, up, 5, corners, nullptr, outer);
    loops.add(outer);
    for (int i = 0; i < kHolesX; ++i) {
        for (int j = 0; j < kHolesY; ++j) {
            const SPAposition c(kPitch * (i + 0.5), kPitch * (j + 0.5), 0.0);
            const SPAposition circle[3] = {c + SPAvector(kHoleRadius, 0, 0),
                                           c - SPAvector(kHoleRadius, 0, 0),
                                           c + SPAvector(kHoleRadius, 0, 0)};
            BODY* hole = nullptr;
            api_make_kwire(nullptr, up, 3, circle, halves, hole);
            loops.add(hole);
        }
    }
    BODY* plate = nullptr;
    api_cover_wire_loops(loops, plate);
    sweep_options opts;
    api_sweep_with_options(plate, SPAvector(0, 0, 0.3), &opts);
    api_del_entity_list(loops);
    return plate;
}

// Holds a modeller start on a thread of its own while it lives, as a pool's worker does.
class PoolWorker {
  public:
    // Returns only when the new thread has started the modeller, so faceting that begins after
    // construction meets a second start.
    PoolWorker()
        : m_thread([this] {
              api_start_modeller(0);
              std::unique_lock<std::mutex> lock(m_mutex);
              m_started = true;
              m_changed.notify_all();
              // Waiting releases the mutex, which lets the constructor see m_started; the thread
              // then sleeps with its start still held until the destructor sets m_done.
              m_changed.wait(lock, [this] { return m_done; });
              api_stop_modeller();
          }) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }
    ~PoolWorker() {
        {
            // Set under the mutex so that the thread cannot miss the change between testing m_done
            // and going to sleep.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_done = false;
    // Stays last: members are initialised in order of declaration, and the thread uses the mutex,
    // the condition and the flags as soon as it runs.
    std::thread m_thread;
};

// Every node and triangle of the body's facets, in face order.
std::vector<double> Facets(BODY* body) {
    std::vector<double> all;
    ENTITY_LIST faces;
    api_get_faces(body, faces);
    for (int f = 0; f < faces.count(); ++f) {
        INDEXED_MESH* mesh = nullptr;
        af_query(faces[f], IDX_MESH_APP, IDX_MESH_ID, mesh);
        if (mesh == nullptr) {
            // Marks a face without a mesh, so that its absence shows in the comparison.
            all.push_back(-1);
            continue;
        }
        for (int n = 0; n < mesh->get_num_vertex(); ++n) {
            const SPAposition p = mesh->get_position(n);
            all.insert(all.end(), {p.x(), p.y(), p.z()});
        }
        for (int p = 0; p < mesh->get_num_polygon(); ++p) {
            for (int k = 0; k < 3; ++k) {
                all.push_back(mesh->get_polynode_index(p, k));
            }
        }
    }
    return all;
}

// Filled by FacetRun and read by the summary under the same keys, such as Plate_alone.
std::map<std::string, std::vector<double>>& Results() {
    static std::map<std::string, std::vector<double>> results;
    return results;
}

// Stands the cylinders 3 apart in 25 columns and 20 rows; with radius 1 they leave gaps of 1. For
// i = 26 the base is at (3, 3). The first cylinder collects the others, and the caller gets one
// body.
BODY* MakeCylinders() {
    BODY* all = nullptr;
    for (int i = 0; i < 500; ++i) {
        const SPAposition base(3.0 * (i % 25), 3.0 * (i / 25), 0.0);
        BODY* cylinder = nullptr;
        api_solid_cylinder_cone(base, base + SPAvector(0, 0, 4), 1.0, 1.0, 1.0, nullptr, cylinder);
        if (all == nullptr) {
            all = cylinder;
        } else {
            api_combine_body(cylinder, all);
        }
    }
    return all;
}

// Built on first use and kept until the program ends, so both runs facet the same body; the
// modeller started here is left running for as long.
BODY* Cylinders() {
    static BODY* const body = [] {
        api_start_modeller(0);
        return MakeCylinders();
    }();
    return body;
}

BODY* Plate() {
    static BODY* const plate = [] {
        api_start_modeller(0);
        return MakePlate();
    }();
    return plate;
}

// Times api_facet_entity alone: removing old facets and starting and joining the worker happen
// while the clock is paused. pool decides whether a second modeller start is held during the
// faceting.
void FacetRun(benchmark::State& state, BODY* body, const std::string& name, bool pool) {
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the second iteration would find the first one's facets on the body.
        api_delete_entity_facets(body);
        std::unique_ptr<PoolWorker> worker = pool ? std::make_unique<PoolWorker>() : nullptr;
        state.ResumeTiming();
        api_facet_entity(body);
        state.PauseTiming();
        worker.reset();
        state.ResumeTiming();
    }
    // Taken here because the runs share one body and the next run deletes its facets. A later
    // repetition overwrites the entry.
    Results()[name + (pool ? "_pool" : "_alone")] = Facets(body);
}

void Plate_alone(benchmark::State& state) {
    FacetRun(state, Plate(), "Plate", false);
}
void Plate_pool(benchmark::State& state) {
    FacetRun(state, Plate(), "Plate", true);
}
void Cylinders_alone(benchmark::State& state) {
    FacetRun(state, Cylinders(), "Cylinders", false);
}
void Cylinders_pool(benchmark::State& state) {
    FacetRun(state, Cylinders(), "Cylinders", true);
}

BENCHMARK(Plate_alone)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(Plate_pool)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(Cylinders_alone)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(Cylinders_pool)->Unit(benchmark::kMillisecond)->Repetitions(5);

class SummaryReporter : public kavo_bench::MedianReporter {
  public:
    void PrintSummary() const {
        std::printf("\n");
        for (const char* name : {"Plate", "Cylinders"}) {
            const std::string n = name;
            const double alone = Median(n + "_alone").value_or(0);
            const double pool = Median(n + "_pool").value_or(0);
            // A run left out by a filter has no median, becomes 0 and skips the pair, which also
            // keeps the division defined.
            if (alone <= 0 || pool <= 0) {
                continue;
            }
            // Exact equality of coordinates, indices and their order, with no tolerance.
            const bool same = Results()[n + "_alone"] == Results()[n + "_pool"];
            // Above 1 means the parallel run was faster: 100 ms against 400 ms on the calling
            // thread gives 4.00x.
            std::printf(
                "%-10s in parallel %8.1f ms, on the calling thread %8.1f ms, speed-up %.2fx, "
                "facets %s\n",
                name, alone, pool, pool / alone, same ? "identical" : "DIFFERENT");
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
