#!/usr/bin/env bash
# Runs the layout reader under libFuzzer (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time, seeded with the real layout
# and every kept regression case, with a dictionary of the layout's words.
# Any crash, hang, sanitizer report or badly numbered rejection fails the
# run; the input that caused it is printed, to be kept in
# tests/app/layout-regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}-fuzz
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DLUMENO_FUZZ=ON -DLUMENO_BUILD_TESTS=OFF \
  -DLUMENO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_layout -- --no-print-directory

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/findings"
cp "$build/app/untMain.lfm" tests/app/layout-regressions/* "$work/corpus/"
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
if ! "$build/tests/app/fuzz/fuzz_layout" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
     -dict=tests/app/fuzz/layout.dict -artifact_prefix="$work/findings/" -print_final_stats=1 \
     "$work/corpus" > "$work/log" 2>&1; then
  tail -n 60 "$work/log" >&2
  for f in "$work/findings"/*; do
    [ -e "$f" ] || continue
    kept=tests/app/layout-regressions/fuzz-$(basename "$f").lfm
    cp "$f" "$kept"
    echo "fuzz-layout: failing input kept as $kept" >&2
  done
  exit 1
fi
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$work/log" || true
echo "fuzz-layout: ${seconds} s without a finding"
