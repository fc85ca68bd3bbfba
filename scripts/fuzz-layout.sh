#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the layout reader under libFuzzer, in the sanitizer build
# (scripts/build-sanitized.sh), for FUZZ_SECONDS (45 unless set), seeded with
# the real layout, with a dictionary of the layout's words and a fixed seed. Any crash, hang, sanitizer report or badly numbered
# rejection fails the run. Everything it writes stays in the build tree: the
# inputs it found worth keeping, and the failing input, whose path the
# failure message names (keep the fault it shows as a case of
# tests/app/test_layout_regressions.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}-sanitized
seconds=${FUZZ_SECONDS:-45}
fuzzer=$build/tests/app/fuzz/fuzz_layout
[ -x "$fuzzer" ] || { echo "fuzz-layout: $fuzzer is not built (scripts/build-sanitized.sh)" >&2; exit 1; }

work=$build/fuzz
rm -rf "$work/findings" "$work/log"
mkdir -p "$work/corpus" "$work/findings"
cp "$build/app/untMain.lfm" "$work/corpus/"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
if ! "$fuzzer" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
     -dict=tests/app/fuzz/layout.dict -artifact_prefix="$work/findings/" -print_final_stats=1 \
     "$work/corpus" > "$work/log" 2>&1; then
  tail -n 60 "$work/log" >&2
  for f in "$work/findings"/*; do
    [ -e "$f" ] && echo "fuzz-layout: failing input: $f" >&2
  done
  echo "fuzz-layout: the whole log is $work/log" >&2
  exit 1
fi
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$work/log" || true
echo "fuzz-layout: ${seconds} s without a finding"
