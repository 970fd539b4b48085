/*
 * Supplies local time from a replaceable clock function, or from the system when none is set.
 */
#include "platform/local_time.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <mutex>

namespace kavo_platform {
namespace {

std::atomic<LocalTime (*)()> g_clock{nullptr};

LocalTime SystemLocal() {
    static std::once_flag tz_once;
    // localtime_r is not required to read the time zone settings itself.
    std::call_once(tz_once, [] { tzset(); });
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = std::min(tm.tm_sec, 59);
    return t;
}

}  // namespace

LocalTime NowLocal() {
    // Loaded once, so the null test and the call use the same pointer.
    LocalTime (*const clock)() = g_clock.load();
    return clock != nullptr ? clock() : SystemLocal();
}

void SetClockForTesting(LocalTime (*clock)()) {
    g_clock = clock;
}

}  // namespace kavo_platform
