#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The build beside the package's: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# every object also carrying libFuzzer's coverage, so that the tests and the
# layout reader's fuzz target link the same objects, and the benchmarks,
# which are compiled, not run. Every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}-sanitized
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

scripts/configure.sh "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DLUMENO_SANITIZE=ON -DLUMENO_FUZZ=ON \
      -DLUMENO_BUILD_TESTS=ON -DLUMENO_BUILD_BENCHMARKS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" -j "$jobs"
