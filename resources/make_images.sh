#!/bin/sh
# Rebuilds the window icon and the About window's photographs.
# The photos come from Debian's mate-backgrounds package (GPL-2+, see CREDITS.md):
#   apt-get download mate-backgrounds && dpkg-deb -x mate-backgrounds_*.deb /tmp/mate
#   resources/make_images.sh /tmp/mate
# Needs ImageMagick's convert.
set -eu

src_root=${1:?usage: make_images.sh EXTRACTED_PACKAGE_ROOT}
nature="$src_root/usr/share/backgrounds/mate/nature"
here=$(cd "$(dirname "$0")" && pwd)

# Scale to cover the target size, then crop: the layout expects these exact sizes.
photo() {  # out-name source width height gravity
    convert "$nature/$2.jpg" -resize "${3}x${4}^" -gravity "$5" -extent "${3}x${4}" \
        -strip -interlace none -sampling-factor 4:2:0 -quality 85 "$here/photos/$1"
}
photo photo00.jpg Dune 400 267 center
photo photo01.jpg GreenMeadow 400 300 center
photo photo02.jpg Aqua 337 300 east
photo photo03.jpg Storm 400 200 center
photo photo04.jpg LadyBird 400 296 center
photo photo05.jpg YellowFlower 225 300 east
photo photo06.jpg Garden 400 300 center
photo photo07.jpg RainDrops 400 300 center
photo photo08.jpg TwoWings 400 287 center
photo photo09.jpg Blinds 400 299 center

# The icon: an amber dial at ten past ten on a wood-toned square, drawn large and
# scaled down for smooth edges. 24-bit colour, no alpha channel.
ticks=$(awk 'BEGIN { pi = atan2(0, -1)
    for (i = 0; i < 12; i++) { a = i * pi / 6; r1 = (i % 3) ? 88 : 78
        printf "line %.1f,%.1f %.1f,%.1f ", 128 + r1 * sin(a), 128 - r1 * cos(a),
               128 + 100 * sin(a), 128 - 100 * cos(a) } }')
big=$(mktemp --suffix=.png)
trap 'rm -f "$big"' EXIT
convert -size 256x256 gradient:'#a86a34'-'#5c3418' \
    -fill '#3d2210' -draw "circle 128,128 128,6" \
    -fill '#f4c86a' -draw "circle 128,128 128,16" \
    -stroke '#4a2a10' -strokewidth 9 -fill none -draw "$ticks" \
    -stroke '#3d2210' -strokewidth 16 -draw "line 128,128 82.9,96.5" \
    -stroke '#3d2210' -strokewidth 11 -draw "line 128,128 199.0,87.0" \
    -stroke none -fill '#3d2210' -draw "circle 128,128 128,114" \
    -fill '#c8883c' -draw "circle 128,128 128,122" \
    "$big"
for size in 64 32; do
    out="$here/horvane.png"
    [ "$size" = 64 ] || out="$here/horvane-$size.png"
    convert "$big" -filter Lanczos -resize "${size}x${size}" -strip \
        -define png:color-type=2 "PNG24:$out"
done
