// SPDX-License-Identifier: MIT
// GoogleTest entry for the tests that need no toolkit.
#include <gtest/gtest.h>

#include "tests/support/Skips.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return StatusCountingSkips(RUN_ALL_TESTS());
}
