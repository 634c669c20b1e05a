#!/bin/sh
# Renders the theme icon's PNG sizes from the SVG. The PNGs are committed so that a
# build needs no renderer; run this after changing the drawing.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/io.github.horvane.Horvane-$size.png" "$here/io.github.horvane.Horvane.svg"
done
