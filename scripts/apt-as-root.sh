# SPDX-License-Identifier: MIT
# Sourced by the scripts that install Debian packages (ensure-deps.sh,
# deb.sh). apt_as_root WHAT APT_ARGS...: as root, or through sudo where it
# needs no password, runs `apt-get update` and then `apt-get APT_ARGS` without
# questions or recommended packages, saying first that it installs WHAT.
# Without root or sudo it prints one line naming what is missing and the
# command to run, and the script stops.
apt_as_root() {
  local what=$1 as_root
  shift
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    echo "lumeno: missing $what; install them with: sudo apt-get $*" >&2
    exit 1
  fi
  echo "lumeno: installing $what"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$1" -y -qq --no-install-recommends "${@:2}"
}
