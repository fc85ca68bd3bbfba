#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures a build tree with Ninja: configure.sh BUILD_DIR CMAKE_ARGS...
# A tree that an earlier version configured with another generator is
# configured anew, since CMake cannot switch a tree's generator.
set -euo pipefail
build=${1:?usage: configure.sh BUILD_DIR [CMAKE_ARGS...]}
shift
cache=$build/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  rm -rf "$cache" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
