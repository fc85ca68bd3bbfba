#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts Lumeno on the current desktop, with any options given.
set -euo pipefail
program=${1:?usage: run.sh PROGRAM [OPTION...]}
shift
exec "$program" "$@"
