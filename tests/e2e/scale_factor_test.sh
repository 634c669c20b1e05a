#!/usr/bin/env bash
# The user's scale factor (QT_SCALE_FACTOR):
# 1. at 2x the clock is twice its size at 1x and shows the same picture at
#    twice the pixels, its frame blending in the screen's own pixels;
# 2. its place is stored in screen pixels: it stays where it was when the
#    factor changes, from 1x to 2x and, after a move at 2x, back;
# 3. see-through at 2x, the shape follows the letters' screen pixels: no
#    pixel of the window's background shows around them.
# The clock's time stands still (libfaketime), so both pictures show it alike.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$FAKETIME_LIB" ] || fail "libfaketime is not installed (package faketime)"

# start_at FACTOR: the clock at that scale factor; sets X, Y, WIDTH, HEIGHT.
start_at() {
    start_clock env "QT_SCALE_FACTOR=$1" "LD_PRELOAD=$FAKETIME_LIB" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        "FAKETIME=2009-10-14 11:11:11" "$CLOCK"
    sleep 0.7
    window_geometry "$CLOCK_WID"
}
# stop: ends the clock as a logout does; it saves its place.
stop() {
    kill -TERM "$CLOCK_PID"
    timeout 10 tail --pid="$CLOCK_PID" -f /dev/null || fail "the clock did not end"
    wait "$CLOCK_PID" || fail "the clock ended with status $?"
}
# shot FILE: the window's area of the screen.
shot() {
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$1"
}
# band_colours FILE: the distinct colours on the middle row of the picture,
# from its left edge to the opaque black time label.
band_colours() {
    convert "$1" -crop "x1+0+$(($(identify -format %h "$1") / 2))" +repage -depth 8 txt:"$1.txt"
    awk -F'[ ]+' 'NR > 1 { if ($3 == "#000000") exit; print $3 }' "$1.txt" | sort -u | wc -l
}

write_settings <<'INI'
[FRAME]
STYLE=3
[Geometry]
Left=300
Top=200
Right=489
Bottom=266
INI
start_display openbox

# 1x: at its stored place.
start_at 1
[ "$X,$Y" = "300,200" ] || fail "1x: the clock is not at its stored place: $X,$Y"
one_w=$WIDTH one_h=$HEIGHT
shot "$E2E_TMP/one.png"
stop
[ "$(setting Geometry Left),$(setting Geometry Top)" = "300,200" ] || fail "1x: the place changed on saving"

# 2x: the same place on the screen, twice the size, the same picture.
start_at 2
[ "$X,$Y" = "300,200" ] || fail "2x: the clock moved to $X,$Y"
[ "${WIDTH}x$HEIGHT" = "$((2 * one_w))x$((2 * one_h))" ] ||
    fail "2x: the clock is ${WIDTH}x$HEIGHT, not twice ${one_w}x$one_h"
shot "$E2E_TMP/two.png"
convert "$E2E_TMP/one.png" -filter point -resize 200% "$E2E_TMP/one-enlarged.png"
rmse=$(compare -metric RMSE "$E2E_TMP/one-enlarged.png" "$E2E_TMP/two.png" null: 2>&1 |
    sed -E 's/.*\(([0-9.e-]+)\).*/\1/') || true
# Measured: 0.062, from the finer rings and letter edges; one pixel of shift
# at 1x gives 0.14, three columns of band missing 0.12.
awk -v e="$rmse" 'BEGIN { exit !(e != "" && e < 0.09) }' ||
    fail "2x is not the 1x picture at twice the pixels: RMSE $rmse"
# The silver band: twice as many device pixels, each ring one of them.
one_colours=$(band_colours "$E2E_TMP/one.png")
two_colours=$(band_colours "$E2E_TMP/two.png")
[ "$two_colours" -gt $((one_colours * 3 / 2)) ] ||
    fail "2x band has $two_colours colours against $one_colours at 1x: enlarged pixels"

# A move at 2x is stored in screen pixels, and 1x puts the clock there.
xdotool windowmove "$CLOCK_WID" 520 340
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$X,$Y" = "520,340" ]' || fail "2x: the clock did not move: $X,$Y"
stop
[ "$(setting Geometry Left),$(setting Geometry Top)" = "520,340" ] ||
    fail "2x: stored $(setting Geometry Left),$(setting Geometry Top) for 520,340 on the screen"
start_at 1
[ "$X,$Y" = "520,340" ] || fail "1x after 2x: the clock is at $X,$Y, not 520,340"
stop

# See-through at 2x: text stays, the key colour (0,0,1) never shows.
sed -i 's/^STYLE=.*/STYLE=6/' "$SETTINGS_FILE"
start_at 2
shape=$(xwininfo -shape -id "$CLOCK_WID" | sed -n 's/.*Window shape extents: *//p')
[ -n "$shape" ] && [ "$shape" != "${WIDTH}x$HEIGHT+0+0" ] || fail "2x: no see-through shape: '$shape'"
[ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" ffff00)" -gt 50 ] || fail "2x: the text is not shown"
fringe=$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" 000001)
[ "$fringe" -eq 0 ] || fail "2x: $fringe pixels of the background show around the text"
echo "PASS"
