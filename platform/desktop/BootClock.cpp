// SPDX-License-Identifier: MIT
#include "platform/desktop/BootClock.h"

std::chrono::nanoseconds BootTime(const TClockGetTime& getTime) {
    timespec t{};
    // Every kernel since 2.6.39 has it; an older one has no sleep to count.
    if (getTime(CLOCK_BOOTTIME, &t) != 0) getTime(CLOCK_MONOTONIC, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
