#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lumeno need.
# Installs only what is missing; without root or sudo it names the packages
# in one line and stops.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-wayland libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev
  fonts-ipafont-gothic fontconfig
  xvfb xauth x11-utils imagemagick
  openbox python3 python3-xlib
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev
  clang libclang-rt-14-dev
)

# `ensure-deps.sh bench` adds what the start-up measurement needs.
if [ "${1:-}" = bench ]; then
  packages+=(valgrind hyperfine time)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "lumeno: missing packages, install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "lumeno: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
