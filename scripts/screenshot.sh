#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X display (Xvfb, 1024 x 768, 96 dpi,
# no window manager, so no frame) and saves a screenshot of its window.
# Settings such as QT_SCALE_FACTOR=2 may follow and go to the program.
set -euo pipefail
usage="usage: screenshot.sh PROGRAM OUTPUT.png [NAME=VALUE...]"
program=${1:?$usage}
output=${2:?$usage}
shift 2
[ "${output:0:1}" = / ] || output="$PWD/$output"

xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -dpi 96" \
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" bash -c '
    set -euo pipefail
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
      id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Lumeno  Ver1.00\"/ {print \$1; exit}")
      [ -n "$id" ] && break
      sleep 0.1
    done
    [ -n "${id:-}" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
    sleep 1
    import -window "$id" "$1"
  ' "$program" "$output"
echo "screenshot saved to $output"
