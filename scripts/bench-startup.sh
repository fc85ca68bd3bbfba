#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up cost of the program against two plain Qt windows, all on one
# virtual X display (Xvfb, 1024 x 768, no window manager):
#   bare      a window with one label in the program's face and size;
#   contents  a window with what the program's window must show, made with
#             plain Qt (six captions, three lists of 112 items, the icon).
# Instructions are counted with callgrind (the same on every run), times
# measured side by side with hyperfine, peak memory read with /usr/bin/time.
set -euo pipefail
dir=${1:?usage: bench-startup.sh BUILD/bench/startup}
bare="$dir/lumeno_bare_window"
contents="$dir/lumeno_bare_window --contents"
probe="$dir/lumeno_startup_probe"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c '
    set -euo pipefail
    out=$0; bare=$1; contents=$2; probe=$3
    for name in bare contents probe; do
      eval "command=\$$name"
      valgrind --tool=callgrind --callgrind-out-file="$out/$name.cg" $command >/dev/null 2>&1
      sed -n "s/^summary: //p" "$out/$name.cg" > "$out/$name.instructions"
      for run in 1 2 3 4 5; do
        /usr/bin/time -f "%M" -o "$out/$name.rss.$run" $command >/dev/null 2>&1
      done
      sort -n "$out/$name".rss.* | sed -n 3p > "$out/$name.rss"   # the median of five
    done
    hyperfine --style none --warmup 3 --runs 30 --export-json "$out/times.json" \
      -n bare "$bare" -n contents "$contents" -n probe "$probe" >/dev/null
  ' "$out" "$bare" "$contents" "$probe"

python3 - "$out" <<'PY'
import json, os, sys
out = sys.argv[1]
read = lambda name, what: float(open(os.path.join(out, '%s.%s' % (name, what))).read())
times = {r['command']: r['mean'] for r in json.load(open(os.path.join(out, 'times.json')))['results']}
rows = [('instructions (callgrind)', lambda n: read(n, 'instructions'), '{:,.0f}'),
        ('wall time, mean (hyperfine)', lambda n: times[n] * 1000, '{:.1f} ms'),
        ('peak memory, median (time -v)', lambda n: read(n, 'rss') / 1024, '{:.1f} MiB')]
print('%-30s %14s %14s %14s %12s %12s' % ('', 'bare', 'contents', 'Lumeno', 'vs bare', 'vs contents'))
for title, value, fmt in rows:
    b, c, p = (value(n) for n in ('bare', 'contents', 'probe'))
    print('%-30s %14s %14s %14s %11.3fx %11.3fx' % (title, fmt.format(b), fmt.format(c), fmt.format(p), p / b, p / c))
PY
