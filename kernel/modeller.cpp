#include "kernel/modeller.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

thread_local int t_started_depth = 0;
// Starts not yet stopped, over all threads: a start counts for the whole process, so a host may
// call the kernel from another thread than the one that started it. A thread stops only what it
// started itself, so a worker's start and stop pair never stops the host's modeller.
std::atomic<int> g_started_count{0};
// Threads whose own starts outnumber their stops.
std::atomic<int> g_started_threads{0};
std::atomic<int> g_base_count{0};
std::atomic<int> g_logging{0};

// Never destroyed: the modeller is stopped from a static destructor at unload, after
// function-local statics of this file may already be gone.
std::map<std::string, int>& options() {
    static auto* const map = new std::map<std::string, int>();
    return *map;
}

std::mutex& options_mutex() {
    // Left undestroyed like the table it guards, so an option call during unload still finds a
    // live mutex.
    static auto* const m = new std::mutex();
    return *m;
}

outcome ok() {
    return outcome();
}

}  // namespace

logical initialize_base(base_configuration* /*config*/) {
    ++g_base_count;
    return TRUE;
}

logical terminate_base() {
    int n = g_base_count.load();
    // A failed exchange reloads n, and the loop tests it again, so the count cannot drop below
    // zero. If two threads terminate at count 1, one stores 0 and the other reads 0 and stops.
    while (n > 0 && !g_base_count.compare_exchange_weak(n, n - 1)) {
    }
    return TRUE;
}

outcome api_start_modeller(int /*size*/) {
    if (t_started_depth++ == 0) {
        ++g_started_threads;
    }
    ++g_started_count;
    return ok();
}

outcome api_stop_modeller() {
    if (t_started_depth == 0) {
        return outcome(KERNEL_NOT_STARTED);
    }
    if (--t_started_depth == 0) {
        --g_started_threads;
    }
    --g_started_count;
    return ok();
}

bool modeller_started() {
    return g_started_count.load() > 0;
}
int modeller_thread_count() {
    return g_started_threads.load();
}
int base_initialised_count() {
    return g_base_count.load();
}

outcome api_initialize_kernel() {
    return ok();
}
outcome api_terminate_kernel() {
    return ok();
}
outcome api_initialize_constructors() {
    return ok();
}
outcome api_terminate_constructors() {
    return ok();
}
outcome api_initialize_booleans() {
    return ok();
}
outcome api_terminate_booleans() {
    return ok();
}
outcome api_initialize_sweeping() {
    return ok();
}
outcome api_terminate_sweeping() {
    return ok();
}
outcome api_initialize_skinning() {
    return ok();
}
outcome api_terminate_skinning() {
    return ok();
}
outcome api_initialize_covering() {
    return ok();
}
outcome api_terminate_covering() {
    return ok();
}
outcome api_initialize_offsetting() {
    return ok();
}
outcome api_terminate_offsetting() {
    return ok();
}
outcome api_initialize_intersectors() {
    return ok();
}
outcome api_terminate_intersectors() {
    return ok();
}
outcome api_initialize_face_removal() {
    return ok();
}
outcome api_terminate_face_removal() {
    return ok();
}
outcome api_initialize_local_ops() {
    return ok();
}
outcome api_terminate_local_ops() {
    return ok();
}

outcome api_set_int_option(const char* name, int value) {
    if (name == nullptr) {
        return outcome(KERNEL_NULL_ARGUMENT);
    }
    const std::lock_guard<std::mutex> lock(options_mutex());
    // The key is a std::string copy, so the caller's buffer need not outlive the call. Setting a
    // name again replaces its value.
    options()[name] = value;
    return ok();
}

int kernel_int_option(const char* name, int fallback) {
    if (name == nullptr) {
        return fallback;
    }
    const std::lock_guard<std::mutex> lock(options_mutex());
    const auto it = options().find(name);
    return it == options().end() ? fallback : it->second;
}

outcome api_logging(logical on) {
    g_logging = on ? 1 : 0;
    return ok();
}

outcome api_note_state(DELTA_STATE*& ds, HISTORY_STREAM* /*hs*/, logical /*delete_forward*/) {
    // Clears whatever pointer the caller passed in, so no stale record can be mistaken for a new
    // one.
    ds = nullptr;
    return ok();
}

outcome api_delete_ds(DELTA_STATE* /*ds*/) {
    return ok();
}
