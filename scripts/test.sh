#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make test: the Debian package, built as `make deb` builds it
# (scripts/deb.sh: dpkg-buildpackage with debian/, Debian's flags and
# hardening) with every warning an error and the unit tests run at build
# time; then the desktop, screen-reader and install tests on the package's
# own files, unpacked with `dpkg-deb -x`, and the package check (label
# packaging) on the package itself. Beside that, from the start, one clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer, which also
# compiles the benchmarks; every test runs again in it while the layout
# reader is fuzzed for 45 seconds (scripts/fuzz-layout.sh; FUZZ_SECONDS for
# another time). The time of each stage is printed at the end, also when one
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export BUILD_DIR=$build JOBS=$jobs
# While both chains compile, each has half the jobs: two compilers to a
# core cost a quarter more CPU time than one, and finish no sooner. Tests
# wait on servers much of the time, so they keep every job.
package_jobs=$(((jobs + 1) / 2))
clang_jobs=$((jobs / 2 > 0 ? jobs / 2 : 1))
# The package, its files unpacked and the tree that tests them.
case $build in
  /*) package=$build-package ;;
  *) package=$PWD/$build-package ;;
esac

times=$(mktemp)
report() {
  [ -s "$times" ] && sed 's/^/make test: /' "$times"
  rm -f "$times"
}
trap report EXIT
# Runs a command (in the background, so that it fails as a command of its
# own would under set -e) and notes how long it took.
stage() {  # stage NAME COMMAND...
  local name=$1 start=${EPOCHREALTIME/./} status=0
  shift
  "$@" &
  wait $! || status=$?
  local tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
  printf '%-34s %5d.%d s%s\n' "$name" $((tenths / 10)) $((tenths % 10)) \
         "$([ $status -eq 0 ] || echo " (failed: $status)")" >> "$times"
  return $status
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
  "${first[@]}" &
  wait $! || status=$?
  if ! wait $other; then
    cat "$log" >&2
    status=1
  fi
  return $status
}

# The package as `make deb` makes it, with the last commit's time, its
# files unpacked, and a tree configured to test them: nothing is built there.
package_built() {
  rm -rf "$package/out" "$package/root"
  env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="parallel=$package_jobs" DEB_CXXFLAGS_APPEND=-Werror \
      scripts/deb.sh "$package/out"
  local deb
  deb=$package/out/lumeno_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
  dpkg-deb -x "$deb" "$package/root"
  scripts/configure.sh "$package" -DLUMENO_TEST_PROGRAM="$package/root/usr/bin/lumeno" \
        -DLUMENO_TEST_PACKAGE="$deb"
}
the_package() {
  stage "package: build, unit tests" package_built
  stage "package: its tests" scripts/run-tests.sh "$package"
}
sanitized() {
  stage "clang build" env JOBS=$clang_jobs scripts/build-sanitized.sh
  stage "sanitizer tests; fuzzing" beside "$build-sanitized/fuzz.log" scripts/test-sanitized.sh \
        -- scripts/fuzz-layout.sh
}

# Two chains side by side from the start, the tests of the one that ends
# its build first filling the cores beside the other's build; the tests
# hold under that load, as they must on a user's busy machine.
stage "packages" scripts/ensure-deps.sh test
mkdir -p "$build-sanitized"
beside "$build-sanitized/make-test.log" the_package -- sanitized
