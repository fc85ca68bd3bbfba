#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows that the Debian package is reproducible: builds it as `make deb`
# does (dpkg-buildpackage, debian/) from two clones of the last commit at
# different paths, the second begun a minute after the first, with
# SOURCE_DATE_EPOCH unset (so the package takes the commit's time), and
# compares the two builds' packages, the program's and its debug symbols',
# byte for byte. Where they differ it names the files that do, and runs
# diffoscope where installed. The unit tests are not run in these builds
# (nocheck), which changes nothing in the packages.
#   check-reproducible.sh [DIRECTORY]   (the clones go into a new directory
#                                        there; the system's temporary one
#                                        unless named)
set -euo pipefail
root=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/lumeno-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# package SOURCE OUT: a clone of the commit at SOURCE, packaged into OUT
# as `make deb` does.
package() {
  git clone -q --no-checkout "$root" "$1"
  git -C "$1" checkout -q "$commit"
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$1/scripts/deb.sh" "$2" >/dev/null
  ls "$2"/*.deb
}

echo "lumeno: packaging $commit twice"
began=$(date +%s)
first=$(package "$work/one/lumeno" "$work/one/out")
# A minute after the first began, so that any time of day in the package shows.
wait=$((began + 60 - $(date +%s)))
[ "$wait" -gt 0 ] && sleep "$wait"
second=$(package "$work/second-clone/somewhere/else" "$work/second-clone/out")

status=0
for deb in $first; do
  other=$work/second-clone/out/$(basename "$deb")
  if cmp -s "$deb" "$other"; then
    echo "lumeno: $(basename "$deb"): identical: $(sha256sum < "$deb" | cut -d' ' -f1)"
    continue
  fi
  status=1
  echo "lumeno: $(basename "$deb"): the two builds differ" >&2
  if [ -e "$other" ]; then
    for d in "$deb" "$other"; do dpkg-deb -x "$d" "$d.files"; done
    diff -r "$deb.files" "$other.files" >&2 || true
    if command -v diffoscope >/dev/null; then diffoscope "$deb" "$other" >&2 || true; fi
  fi
done
[ "$(echo "$first" | wc -l)" = "$(echo "$second" | wc -l)" ] || { echo "lumeno: not the same packages: $first / $second" >&2; status=1; }
exit $status
