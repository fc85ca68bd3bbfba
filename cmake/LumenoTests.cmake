# SPDX-License-Identifier: MIT
# How a GoogleTest program becomes a CTest test: one process for all its
# tests, run in a new random order each time (--gtest_shuffle; the output
# names the seed, and --gtest_random_seed=N repeats an order), so that what
# one test leaves behind fails another instead of going unseen. A run in
# which a test was skipped and none failed ends with status 77, which CTest
# counts as skipped, never as passed (tests/support/Skips.h). The label
# unit marks what needs no display server, window manager, screen reader or
# network. Arguments after the target go to the program (--gtest_filter=...).
if(NOT TARGET lumeno_gtest_skips)
  add_library(lumeno_gtest_skips INTERFACE ${LUMENO_SOURCE_ROOT}/tests/support/Skips.h)
  target_include_directories(lumeno_gtest_skips INTERFACE ${LUMENO_SOURCE_ROOT})
  target_link_libraries(lumeno_gtest_skips INTERFACE GTest::gtest)
  # The entry of a test program without the toolkit.
  add_library(lumeno_gtest_main STATIC ${LUMENO_SOURCE_ROOT}/tests/support/GTestMain.cpp)
  target_link_libraries(lumeno_gtest_main PUBLIC lumeno_gtest_skips PRIVATE lumeno_warnings)
endif()

function(lumeno_add_gtest name target)
  add_test(NAME ${name} COMMAND ${target} --gtest_shuffle ${ARGN})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS unit ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
