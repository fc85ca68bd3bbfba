#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the application icon (a lens with its aperture and a small sun) at
# 512 pixels with ImageMagick and writes the sizes the program carries.
set -euo pipefail
out=${1:-app/icons}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# hexagon aperture around (256, 270), radius 78
hex=$(python3 -c '
import math
print(" ".join("%d,%d" % (256 + 78 * math.cos(math.radians(30 + 60 * i)), 270 + 78 * math.sin(math.radians(30 + 60 * i))) for i in range(6)))')

convert -size 512x512 xc:none \
  -fill '#1d3557' -draw 'roundrectangle 16,16 496,496 96,96' \
  -fill '#f4a261' -draw 'circle 400,112 400,160' \
  -fill '#e9ecef' -draw 'circle 256,270 256,90' \
  -fill '#264653' -draw 'circle 256,270 256,118' \
  -fill '#a8dadc' -draw "polygon $hex" \
  -fill '#ffffff' -draw 'circle 228,238 228,252' \
  "$tmp/lumeno-512.png"

for s in 16 24 32 48 64 96 128; do
  convert "$tmp/lumeno-512.png" -filter Lanczos -resize ${s}x${s} -depth 8 -strip -define png:color-type=6 "$out/lumeno-$s.png"
done
