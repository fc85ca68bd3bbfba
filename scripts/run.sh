#!/usr/bin/env bash
# Starts Lumeno on the current desktop.
set -euo pipefail
program=${1:?usage: run.sh PROGRAM}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "lumeno: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi
exec "$program"
