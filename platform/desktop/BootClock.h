// SPDX-License-Identifier: MIT
// The time since the machine started, the time it slept included
// (CLOCK_BOOTTIME). A deadline kept on it comes when it should, whether the
// machine slept meanwhile or not; the monotonic clock stops while it sleeps.
#pragma once

#include <time.h>

#include <chrono>
#include <functional>

// How the kernel's clocks are read: clock_gettime, or a test's stand-in.
using TClockGetTime = std::function<int(clockid_t, timespec*)>;

// The boot-time clock's reading, in nanoseconds since the machine started.
std::chrono::nanoseconds BootTime(const TClockGetTime& getTime = ::clock_gettime);
