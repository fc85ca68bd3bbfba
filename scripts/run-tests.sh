#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a build tree's tests two at a time (JOBS), in random order, or the
# longest first with ORDER=cost, and fails if any failed or was skipped
# (scripts/check-skips.py):
#   run-tests.sh BUILD_DIR [CTEST_ARGS...]
set -euo pipefail
build=${1:?usage: run-tests.sh BUILD_DIR [CTEST_ARGS...]}
shift
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
order=(--schedule-random)
[ "${ORDER:-random}" = cost ] && order=()
status=0
(cd "$build" && ctest --output-on-failure "${order[@]}" -j "$jobs" --output-junit ctest-results.xml "$@") ||
  status=$?
"$(dirname "$0")/check-skips.py" "$build/ctest-results.xml" || status=1
exit $status
