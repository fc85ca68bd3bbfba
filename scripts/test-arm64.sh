#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make test-arm64: the exposure arithmetic and its tests cross-built for
# arm64 with Debian's cross compiler, every warning an error, and run under
# qemu-aarch64. Not part of make test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}-arm64
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

scripts/ensure-deps.sh arm64
cmake -S tests/calc/arm64 -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" -- --no-print-directory
(cd "$build" && ctest --output-on-failure -j "$jobs")
