#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that Lumeno needs, only those missing.
#   ensure-deps.sh run     what building and running the program needs
#   ensure-deps.sh test    that, and what the tests, the sanitizer build and
#                          the fuzzer need
#   ensure-deps.sh deb     what making the Debian package needs besides its
#                          Build-Depends (scripts/deb.sh installs those)
#   ensure-deps.sh bench   that, and what the start-up measurement and the
#                          screenshots need
#   ensure-deps.sh arm64   what cross-building and running the arithmetic's
#                          tests for arm64 needs
# Without root or sudo it names the missing packages in one line and stops.
# No package name is tied to one Debian release.
set -euo pipefail

run=(
  cmake ninja-build make g++ pkg-config
  qt6-base-dev qt6-wayland libxcb1-dev libwayland-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libboost-dev libcanberra-dev
  fonts-ipafont-gothic fontconfig
)
deb=(dpkg-dev debhelper)
test=(
  "${run[@]}" "${deb[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libfontconfig-dev fonts-dejavu-core qt6-base-private-dev
  clang libclang-rt-dev llvm
  xvfb xauth x11-utils imagemagick
  openbox fluxbox fvwm awesome i3-wm weston xwayland python3 python3-xlib
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng xdotool xclip
  python3-dbusmock libcanberra0 libcanberra-pulse sound-theme-freedesktop pulseaudio pulseaudio-utils
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

case "${1:-run}" in
  run) packages=("${run[@]}") ;;
  deb) packages=("${deb[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${test[@]}" valgrind hyperfine time qt6ct) ;;
  arm64) packages=(cmake make g++-aarch64-linux-gnu qemu-user googletest libboost-dev) ;;
  *) echo "usage: ensure-deps.sh [run|deb|test|bench|arm64]" >&2; exit 2 ;;
esac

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
