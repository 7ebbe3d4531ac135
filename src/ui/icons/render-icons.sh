#!/usr/bin/env bash
# Renders the toolbar icons from their SVG sources at 24 px and, for
# high-dpi screens, 48 px (name@2x.png), and the program's icon at 128 px.
# Needs ImageMagick. Run it after changing an SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")"
for svg in toolbar/*.svg; do
  name="${svg%.svg}"
  convert -background none -density 96 "$svg" -resize 24x24 -strip -depth 8 "PNG32:$name.png"
  convert -background none -density 192 "$svg" -resize 48x48 -strip -depth 8 "PNG32:$name@2x.png"
done
convert -background none zq614.svg -resize 128x128 -strip -depth 8 PNG32:zq614.png
