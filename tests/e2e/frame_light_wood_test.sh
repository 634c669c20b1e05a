#!/usr/bin/env bash
# "Light wood" on screen: the band's columns run from RGB(207,164,122) on the
# left edge and RGB(240,189,138) on the right edge towards RGB(153,102,51),
# one step of (edge - back) / band width per column, rounded down.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"
sleep 0.5
window_geometry "$CLOCK_WID"
row=$((Y + HEIGHT / 2))
# One picture of the row, read pixel by pixel: a picture per pixel would take
# seconds, long enough for the first time check's notice to change the
# window's height in between.
convert x:root -crop "${WIDTH}x1+$X+$row" +repage -depth 8 txt:- >"$E2E_TMP/row.txt"
pixel() {  # X Y: from the one picture of the row
    awk -v x="$(($1 - X))" -F'[,:() ]+' '$1 == x && $2 == 0 { print $3 "," $4 "," $5; exit }' "$E2E_TMP/row.txt"
}

# The band ends where the opaque black time label begins.
band=0
while [ "$(pixel $((X + band)) "$row")" != "0,0,0" ]; do
    band=$((band + 1))
    [ "$band" -lt 40 ] || fail "no time label found on row $row"
done
[ "$band" -ge 3 ] || fail "the band is only $band pixels wide"

expected() { light_wood_ring "$1" "$2" "$3" "$4" "$band"; }  # EDGE_R EDGE_G EDGE_B RING
for ((i = 0; i < band; i++)); do
    left=$(pixel $((X + i)) "$row")
    close_enough "$left" "$(expected 207 164 122 $i)" || fail "left ring $i is $left, want $(expected 207 164 122 $i)"
    # The right edge's ring 0 sits one pixel in: the window grew by one after drawing.
    right=$(pixel $((X + WIDTH - 2 - i)) "$row")
    close_enough "$right" "$(expected 240 189 138 $i)" || fail "right ring $i is $right, want $(expected 240 189 138 $i)"
done
[ "$(pixel $((X + WIDTH - 1)) "$row")" = "153,102,51" ] || fail "the grown strip is not the background colour"
echo "PASS"
