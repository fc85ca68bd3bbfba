#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the whole suite in the sanitizer build (scripts/build-sanitized.sh),
# the real program's runs included. Every sanitizer report of every process
# goes to a file; any such file fails the run, so a report is never lost in
# a test's output.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}-sanitized

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:halt_on_error=1:abort_on_error=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
status=0
# What reads only the sources or checks the shipped build's package ran in
# that build (label once). The shipped build's tests ran in random order;
# here the longest start first, so that the others fill in beside them.
ORDER=cost scripts/run-tests.sh "$build" -LE once || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  status=1
fi
exit $status
