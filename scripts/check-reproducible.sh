#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows that the Debian package is reproducible: builds it from two clones
# of the last commit at different paths, the second begun a minute after
# the first, with SOURCE_DATE_EPOCH unset (so the package takes the
# commit's time), and compares the two packages byte for byte. Where they
# differ it names the files that do, and runs diffoscope where installed.
#   check-reproducible.sh [DIRECTORY]   (the clones go into a new directory
#                                        there; the system's temporary one
#                                        unless named)
set -euo pipefail
root=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/lumeno-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# package SOURCE OUT: a clone of the commit at SOURCE, built and packaged
# into OUT as the README says.
package() {
  git clone -q --no-checkout "$root" "$1"
  git -C "$1" checkout -q "$commit"
  cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=Release -DLUMENO_BUILD_TESTS=OFF \
        -DLUMENO_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$1/build" -j "${JOBS:-2}" -- --no-print-directory >/dev/null
  (cd "$1/build" && cpack -G DEB -B "$2" >/dev/null)
  ls "$2"/*.deb
}

echo "lumeno: packaging $commit twice"
began=$(date +%s)
first=$(package "$work/one/lumeno" "$work/one/out")
# A minute after the first began, so that any time of day in the package shows.
wait=$((began + 60 - $(date +%s)))
[ "$wait" -gt 0 ] && sleep "$wait"
second=$(package "$work/second-clone/somewhere/else" "$work/second-clone/out")

if cmp -s "$first" "$second"; then
  echo "lumeno: the two packages are identical: $(sha256sum < "$first" | cut -d' ' -f1)"
  exit 0
fi
echo "lumeno: the two packages differ" >&2
for deb in "$first" "$second"; do dpkg-deb -x "$deb" "$deb.files"; done
diff -r "$first.files" "$second.files" >&2 || true
if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" >&2 || true; fi
exit 1
