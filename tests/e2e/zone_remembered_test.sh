#!/usr/bin/env bash
# A zone chosen from the menu is in the settings at once and shown again by
# the next start; a stored zone that no longer exists starts the clock on one
# line and stays in the file as written.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
h1=$HEIGHT

# Displayed time > Australia (the seventh entry) > its first zone.
open_menu
xdotool key Down Right
sleep 0.3
xdotool key Down Down Down Down Down Down Right
sleep 0.4
xdotool key Return
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$HEIGHT" -gt "$h1" ]' || fail "the window did not grow"
h2=$HEIGHT
wait_until 3 '[ "$(setting Zones Displayed)" = "row:4:1" ]' ||
    fail "stored zone: '$(setting Zones Displayed)', not row:4:1"

# "Close" is the last item.
open_menu
xdotool key Up Return
wait_until 5 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"

start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
[ "$HEIGHT" -eq "$h2" ] || fail "the next start shows $HEIGHT px high, not the zone's $h2"
open_menu
xdotool key Up Return
wait_until 5 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"
[ "$(setting Zones Displayed)" = "row:4:1" ] || fail "the zone was not kept at close"

write_settings <<'INI'
[FRAME]
STYLE=3

[Zones]
Displayed=row:99:1
INI
start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
[ "$HEIGHT" -eq "$h1" ] || fail "an unknown zone shows $HEIGHT px high, not one line's $h1"
open_menu
xdotool key Up Return
wait_until 5 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"
[ "$(setting Zones Displayed)" = "row:99:1" ] || fail "the unknown zone was rewritten: '$(setting Zones Displayed)'"
[ "$(setting FRAME STYLE)" = "3" ] || fail "the frame was not kept"
echo "PASS"
