// The modeller configuration: tolerances mirrored into the kernel, and the single lazy start.
#include <gtest/gtest.h>

#include <thread>

#include "KAVOGeoModelConfig.h"
#include "kernel/api_primitives.h"
#include "kernel/api_topology.h"
#include "kernel/modeller.h"
#include "kernel/tolerance.h"

using KAVO::CKAVOGeoModelConfig;

namespace {

// Checks that the three tolerances read the same through the configuration and through the
// kernel's own globals, and that InitGeoModel starts the modeller once however often it is called.
// Tolerances, the start and its count belong to the whole process, so the expected values hold
// only where nothing earlier has changed them. A start made by one thread is also seen by the
// others.
TEST(GeoModelConfig, DefaultsBeforeAnyCall) {
    EXPECT_EQ(CKAVOGeoModelConfig::getabs(), 1e-6);
    EXPECT_EQ(CKAVOGeoModelConfig::getnor(), 1e-10);
    EXPECT_EQ(CKAVOGeoModelConfig::getfit(), 0.001);
    EXPECT_EQ(static_cast<double>(SPAresabs), 1e-6);
    EXPECT_EQ(static_cast<double>(SPAresnor), 1e-10);
    EXPECT_EQ(static_cast<double>(SPAresfit), 0.001);
}

TEST(GeoModelConfig, SettersMirrorIntoTheKernelAndResetRestoresAll) {
    CKAVOGeoModelConfig::setabs(0.01);
    CKAVOGeoModelConfig::setnor(1e-8);
    CKAVOGeoModelConfig::setfit(0.5);
    EXPECT_EQ(CKAVOGeoModelConfig::getabs(), 0.01);
    EXPECT_EQ(static_cast<double>(SPAresabs), 0.01);
    EXPECT_EQ(CKAVOGeoModelConfig::getnor(), 1e-8);
    EXPECT_EQ(static_cast<double>(SPAresnor), 1e-8);
    EXPECT_EQ(CKAVOGeoModelConfig::getfit(), 0.5);
    EXPECT_EQ(static_cast<double>(SPAresfit), 0.5);
    // Any value is taken as given, and setting does not start the kernel.
    CKAVOGeoModelConfig::setabs(-3.0);
    EXPECT_EQ(CKAVOGeoModelConfig::getabs(), -3.0);
    EXPECT_EQ(base_initialised_count(), 0);
    CKAVOGeoModelConfig::reset();
    EXPECT_EQ(CKAVOGeoModelConfig::getabs(), 1e-6);
    EXPECT_EQ(CKAVOGeoModelConfig::getnor(), 1e-10);
    EXPECT_EQ(CKAVOGeoModelConfig::getfit(), 0.001);
    EXPECT_EQ(static_cast<double>(SPAresabs), 1e-6);
    EXPECT_EQ(static_cast<double>(SPAresnor), 1e-10);
    EXPECT_EQ(static_cast<double>(SPAresfit), 0.001);
}

TEST(GeoModelConfig, StartsTheKernelOnceWithItsOptions) {
    EXPECT_FALSE(modeller_started());
    // A value other than the default is set first, so that a start which reset the tolerance would
    // show.
    CKAVOGeoModelConfig::setabs(0.02);
    CKAVOGeoModelConfig::InitGeoModel();
    EXPECT_TRUE(modeller_started());
    EXPECT_EQ(base_initialised_count(), 1);
    EXPECT_EQ(kernel_int_option("delete_forward_states", -1), 1);
    EXPECT_EQ(kernel_int_option("approx_eval", -1), 0);
    EXPECT_EQ(kernel_int_option("annotations", -1), 0);
    EXPECT_EQ(kernel_int_option("distributed_history", -1), 1);
    EXPECT_EQ(kernel_int_option("history_checks", -1), 0);
    // The kernel start does not touch the tolerances.
    EXPECT_EQ(CKAVOGeoModelConfig::getabs(), 0.02);
    EXPECT_EQ(static_cast<double>(SPAresabs), 0.02);
    CKAVOGeoModelConfig::InitGeoModel();
    EXPECT_EQ(base_initialised_count(), 1);
    // One stop is enough to end it although InitGeoModel ran twice, so the second call added no
    // start of its own.
    EXPECT_TRUE(api_stop_modeller().ok());
    EXPECT_FALSE(modeller_started());
    api_start_modeller(0);  // leave it as the configuration set it, for its stop at exit
    CKAVOGeoModelConfig::reset();
}

TEST(GeoModelConfig, ModellerStartCountsForTheProcess) {
    CKAVOGeoModelConfig::InitGeoModel();
    bool startedOnWorker = false;
    bool startedAfterOwnStart = false;
    bool workerBuilds = false;
    std::thread worker([&] {
        startedOnWorker = modeller_started();
        BODY* box = nullptr;
        // The worker builds before any start of its own, relying on the host's start alone.
        workerBuilds = api_make_cuboid(1, 2, 3, box).ok();
        api_del_entity(box);
        api_start_modeller(0);
        startedAfterOwnStart = modeller_started();
        // Gives back only the worker's own start; the host's start keeps the modeller running.
        api_stop_modeller();
        // A stop beyond the worker's own start is refused and leaves the host's start alone.
        EXPECT_FALSE(api_stop_modeller().ok());
    });
    // The join comes before the flags are read: they are plain bools written by the worker, and
    // the join makes those writes visible here.
    worker.join();
    EXPECT_TRUE(startedOnWorker);
    EXPECT_TRUE(workerBuilds);
    EXPECT_TRUE(startedAfterOwnStart);
    EXPECT_TRUE(modeller_started());
}

TEST(GeoModelConfig, StopWithoutStartIsSafe) {
    std::thread worker([] {
        // With no start to give back, the stop is refused. This needs a process in which no thread
        // has left the modeller started, because such a start would be seen here too.
        EXPECT_FALSE(api_stop_modeller().ok());
        EXPECT_FALSE(modeller_started());
    });
    worker.join();
}

}  // namespace
