#!/usr/bin/env bash
# Picking a zone from the keyboard turns the clock into two lines with the
# zone's abbreviation on the bottom edge; picking a display mode returns to one.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
h1=$HEIGHT w1=$WIDTH

# Displayed time > Australia (the seventh entry) > its first zone.
open_menu
xdotool key Down Right
sleep 0.3
xdotool key Down Down Down Down Down Down Right
sleep 0.4
xdotool key Return
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$HEIGHT" -gt "$h1" ]' || fail "the window did not grow"
h2=$HEIGHT
[ "$WIDTH" -eq "$w1" ] || fail "the width changed"
# One line: 2 x frame + line + 1; two lines: 2 x frame + 2 x line + 1.
line=$((h2 - h1))
frame2=$((h1 - 1 - line))
[ $((frame2 % 2)) -eq 0 ] && [ "$frame2" -gt 0 ] || fail "heights $h1 -> $h2 do not add one line"
# The label shows from the next tick, at the next second.
wait_until 3 '[ "$(count_colour $((X + WIDTH / 2 - 30)) $((Y + h2 - frame2 / 2 - 8)) 60 16 FFFF00)" -gt 5 ]' ||
    fail "no abbreviation label on the bottom edge"

# Displayed time > UTC time: back to one line.
open_menu
xdotool key Down Right
sleep 0.3
xdotool key Return
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$HEIGHT" -eq "$h1" ]' || fail "the window did not return to one line"
echo "PASS"
