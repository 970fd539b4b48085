// Local wall-clock time, the stand-in for the system's local-time call.
#ifndef KAVO_PLATFORM_LOCAL_TIME_H
#define KAVO_PLATFORM_LOCAL_TIME_H

namespace kavo_platform {

struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;  // 0 to 59 (a leap second reads as 59)
};

LocalTime NowLocal();

// Tests replace the clock to check exact outputs; null restores the system clock.
void SetClockForTesting(LocalTime (*clock)());

}  // namespace kavo_platform

#endif
