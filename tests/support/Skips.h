// SPDX-License-Identifier: MIT
// A skipped test is never a passed one: CTest counts a program that ends
// with this status as skipped (SKIP_RETURN_CODE).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

constexpr int kSkippedStatus = 77;

// The status a test program ends with, from RUN_ALL_TESTS()'s: a failure
// stays one; otherwise, when a test was skipped, each skipped test is named
// on the error output with its reason, and the status is kSkippedStatus.
inline int StatusCountingSkips(int runStatus) {
    if (runStatus != 0) return runStatus;
    int skipped = 0;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            const ::testing::TestResult& result = *test.result();
            if (!test.should_run() || !result.Skipped()) continue;
            ++skipped;
            std::string reason;
            for (int k = 0; k < result.total_part_count(); ++k)
                if (result.GetTestPartResult(k).skipped()) reason += result.GetTestPartResult(k).message();
            std::fprintf(stderr, "SKIPPED: %s.%s: %s\n", suite.name(), test.name(), reason.c_str());
        }
    }
    return skipped > 0 ? kSkippedStatus : 0;
}
