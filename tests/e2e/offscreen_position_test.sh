#!/usr/bin/env bash
# A stored position off every screen (a monitor was removed, a hand-edited
# file) starts the clock on the screen, inside the work area.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

write_settings <<'INI'
[Geometry]
Left=5000
Top=-3000
Right=5173
Bottom=-2940
INI

start_display openbox
start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
    fail "the clock is not wholly on the screen: $X,$Y ${WIDTH}x$HEIGHT"
[ "$Y" -eq 0 ] && [ $((X + WIDTH)) -ge 1270 ] || fail "not moved to the nearest edge: $X,$Y"
echo "PASS"
