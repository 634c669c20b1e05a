#!/usr/bin/env bash
# The clock is on every virtual desktop; the About window stays on the
# desktop it was opened on.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
xdotool set_num_desktops 2
wait_until 5 '[ "$(xdotool get_num_desktops)" = 2 ]' || fail "openbox did not make two desktops"
start_clock "$CLOCK"
wait_until 5 'xprop -id "$CLOCK_WID" _NET_WM_DESKTOP | grep -q "= 4294967295"' ||
    fail "the clock is not on all desktops: $(xprop -id "$CLOCK_WID" _NET_WM_DESKTOP)"

open_menu
xdotool key Up Up Return   # About
wait_until 10 'about=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$about" ]' ||
    fail "no About window appeared"

map_state() { xwininfo -id "$1" | sed -n 's/.*Map State: *//p'; }
xdotool set_desktop 1
wait_until 5 '[ "$(xdotool get_desktop)" = 1 ]' || fail "the desktop did not change"
wait_until 5 '[ "$(map_state "$about")" != IsViewable ]' || fail "the About window followed to desktop 1: $(map_state "$about")"
[ "$(map_state "$CLOCK_WID")" = IsViewable ] || fail "the clock is gone on desktop 1: $(map_state "$CLOCK_WID")"
xprop -id "$about" _NET_WM_DESKTOP | grep -q "= 0$" || fail "About is not on desktop 0: $(xprop -id "$about" _NET_WM_DESKTOP)"

xdotool set_desktop 0
wait_until 5 '[ "$(map_state "$about")" = IsViewable ]' || fail "the About window is not back on desktop 0"
[ "$(map_state "$CLOCK_WID")" = IsViewable ] || fail "the clock is gone on desktop 0"
echo "PASS"
