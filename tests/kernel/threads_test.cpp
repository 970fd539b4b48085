// Kernel calls on worker threads that start their own modeller, as the worker pool does.
#include <atomic>
#include <thread>
#include <vector>

#include "kernel_fixture.h"

// Checks that four threads, each with its own start and stop of the modeller, can build, move,
// unite, measure and delete bodies at the same time. Each thread first makes one call that has to
// be refused, waits for the others, then runs three unions. Only atomic counters are shared.
TEST(KernelThreads, WorkersWithTheirOwnModellerRunBooleansIndependently) {
    std::atomic<int> good{0};
    std::atomic<int> refused{0};
    std::atomic<int> checked{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&good, &refused, &checked, t]() {
            // Before any thread has started the modeller, every call is refused.
            BODY* none = nullptr;
            if (api_make_cuboid(1, 1, 1, none).error_number() == KERNEL_NOT_STARTED) {
                ++refused;
            }
            ++checked;
            // Holds every thread until all four have made their refused call, since a start on one
            // thread would let another's call through.
            while (checked.load() < 4) {
                std::this_thread::yield();
            }
            api_start_modeller(0);
            for (int i = 0; i < 3; ++i) {
                BODY* a = nullptr;
                BODY* b = nullptr;
                api_make_cuboid(2, 2, 2, a);
                api_make_cuboid(2, 2, 2, b);
                api_transform_entity(b, translate_transf(SPAvector(1.0 + 0.1 * t, 0, 0)));
                BODY* r = nullptr;
                api_boolean(b, a, UNION, NDBOOL_KEEP_NEITHER, r);
                double v = 0;
                SPAposition c;
                double acc = 0;
                api_body_mass_pr(a, 0, 1e-6, v, c, acc);
                // The cubes overlap by 1 - 0.1t along x, so t = 3 gives 16 - 4 * 0.7 = 13.2.
                if (std::fabs(v - (16.0 - 4.0 * (1.0 - 0.1 * t))) < 1e-6) {
                    ++good;
                }
                api_del_entity(a);
            }
            api_stop_modeller();
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    EXPECT_EQ(refused.load(), 4);
    EXPECT_EQ(good.load(), 12);
}
