#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make test: the shipped build (GCC, release flags and Debian's hardening,
# every warning an error) with every test, in random order; then one clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer where every test
# runs again and the layout reader is fuzzed for 45 seconds
# (scripts/fuzz-layout.sh; FUZZ_SECONDS for another time), while the Debian
# package is built as `make deb` builds it and checked (label packaging).
# The time of each stage is printed at the end, also when one fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export BUILD_DIR=$build JOBS=$jobs

took=()
report() { [ ${#took[@]} -eq 0 ] || printf 'make test: %s\n' "${took[@]}"; }
trap report EXIT
stage() {  # stage NAME COMMAND...
  local name=$1 start=${EPOCHREALTIME/./}
  shift
  "$@"
  local tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
  took+=("$(printf '%-26s %5d.%d s' "$name" $((tenths / 10)) $((tenths % 10)))")
}

build_shipped() {
  scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=Release -DLUMENO_BUILD_TESTS=ON -DLUMENO_BUILD_BENCHMARKS=ON \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$build" -j "$jobs"
}
run_tests() {
  scripts/run-tests.sh "$build" -LE packaging
}
# The package check builds the package anew with dpkg-buildpackage (without
# its unit tests, which ran already): most of its time is a compiler's, so
# it goes beside the stage where the fuzzer holds one core only.
check_package() {
  JOBS=1 scripts/run-tests.sh "$build" -L packaging
}

# Runs two commands side by side, the second's output kept in a file and
# shown only if it fails; fails if either does.
beside() {  # beside LOG COMMAND1 -- COMMAND2...
  local log=$1 first=() status=0
  shift
  while [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "$@" > "$log" 2>&1 &
  local other=$!
  "${first[@]}" || status=$?
  if ! wait $other; then
    cat "$log" >&2
    status=1
  fi
  return $status
}

# The tests keep both cores busy, but not all the time: the next build, and
# the fuzzing, fill the gaps. The tests hold under such load, as they must
# on a user's busy machine.
stage "packages" scripts/ensure-deps.sh test
stage "build, GCC release" build_shipped
stage "tests; clang build beside" beside "$build/clang-build.log" run_tests -- scripts/build-sanitized.sh
sanitized_and_fuzzing() {
  beside "$build-sanitized/fuzz.log" scripts/test-sanitized.sh -- scripts/fuzz-layout.sh
}
stage "sanitizer tests; fuzzing; package" beside "$build/package.log" sanitized_and_fuzzing -- check_package
