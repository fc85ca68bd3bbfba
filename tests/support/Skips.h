// SPDX-License-Identifier: MIT
// A skipped test is never a passed one: CTest counts a program that ends
// with this status as skipped (SKIP_RETURN_CODE).
#pragma once

constexpr int kSkippedStatus = 77;

// The status a test program ends with, from RUN_ALL_TESTS()'s: a failure
// stays one; otherwise, when a test was skipped, each skipped test is named
// on the error output with its reason, and the status is kSkippedStatus.
int StatusCountingSkips(int runStatus);
