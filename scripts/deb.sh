#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make deb: the Debian package, built by Debian's own tools (debian/, dh)
# with `dpkg-buildpackage -us -uc -b` in a clean copy of the source tree
# (the files git tracks or would track, as they are now: no build tree
# comes along), after the Build-Depends are installed. Everything the
# build makes, the package, its debug symbols package, the .buildinfo and
# the .changes, and the build's log, goes into the output directory.
#   deb.sh [OUTPUT_DIRECTORY]   (dist/ unless named)
# DEB_BUILD_OPTIONS is passed on (nocheck: no unit tests at build time),
# with parallel=JOBS (every core unless set) where it names no parallel=N.
# SOURCE_DATE_EPOCH, where unset, is the time of the source's last commit
# (outside a git checkout, that of the newest debian/changelog entry).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc 2>/dev/null || echo 1)}" ;;
esac

# The Build-Depends, without those of the tests under nocheck.
profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*)
    profiles=(-P nocheck)
    export DEB_BUILD_PROFILES="nocheck${DEB_BUILD_PROFILES:+ $DEB_BUILD_PROFILES}" ;;
esac
if ! (cd "$root" && dpkg-checkbuilddeps "${profiles[@]}" >/dev/null 2>&1); then
  "$root/scripts/ensure-deps.sh" deb
  if ! (cd "$root" && dpkg-checkbuilddeps "${profiles[@]}" 2>/dev/null); then
    . "$root/scripts/apt-as-root.sh"
    apt_as_root "the Build-Depends of debian/control" build-dep "${profiles[@]}" "$root"
  fi
fi

# The time every file of the package carries: the last commit's, or outside
# a git checkout the newest debian/changelog entry's, as dpkg-buildpackage
# would take.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/lumeno-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
copy=$work/lumeno-$version
mkdir "$copy"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
     tar --null -T - -cf -) | tar -xf - -C "$copy"
else
  tar -C "$root" --exclude=./build --exclude='./build-*' --exclude=./dist --exclude=./.git -cf - . |
    tar -xf - -C "$copy"
fi
# The copy's files dated SOURCE_DATE_EPOCH, whatever their times in the tree
# (dpkg-deb brings later times down to it, but keeps earlier ones).
find "$copy" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

log=$work/lumeno_${version}_$(dpkg --print-architecture).build
echo "lumeno: dpkg-buildpackage -us -uc -b in $copy (log: $out/$(basename "$log"))"
status=0
(cd "$copy" && dpkg-buildpackage -us -uc -b) > "$log" 2>&1 || status=$?
made=("$work"/*.deb "$work"/*.ddeb "$work"/*.buildinfo "$work"/*.changes)
for f in "${made[@]}"; do
  [ -e "$f" ] && rm -f "$out/$(basename "$f")"
done
mv -f "$log" "$out/"
if [ $status -ne 0 ]; then
  tail -n 60 "$out/$(basename "$log")" >&2
  echo "lumeno: dpkg-buildpackage failed ($status); its log: $out/$(basename "$log")" >&2
  exit $status
fi
for f in "${made[@]}"; do
  [ -e "$f" ] && mv "$f" "$out/" && echo "lumeno: $out/$(basename "$f")"
done
exit 0
