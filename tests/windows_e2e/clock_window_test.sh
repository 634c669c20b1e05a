#!/usr/bin/env bash
# The real horvane.exe under Wine: its window appears with a title that ticks
# every second; a frame chosen through the menu, and the rest of the
# settings, are in the registry after "Close", which ends it with status 0.
source "$(dirname "$0")/lib.sh"

fresh_settings
start_clock "$CLOCK"
first=$(xdotool getwindowname "$CLOCK_WID")
wait_until "$LIMIT" '[ "$(xdotool getwindowname "$CLOCK_WID")" != "$first" ]' || fail "the title stays at '$first'"
[[ "$(xdotool getwindowname "$CLOCK_WID")" =~ ^UTC\ \ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    fail "the title is '$(xdotool getwindowname "$CLOCK_WID")'"

choose_frame 2

# "Close" is the last item.
open_menu
xdotool key Up Return
wait_until "$LIMIT" '! kill -0 "$CLOCK_PID" 2>/dev/null' || fail "Close did not end the program"
status=0
wait "$CLOCK_PID" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(setting FRAME STYLE)" = 2 ] || fail "FRAME STYLE is '$(setting FRAME STYLE)', want 2"
[ "$(setting Geometry displayTime)" = 0 ] || fail "Geometry displayTime is '$(setting Geometry displayTime)'"
[ -n "$(setting Geometry Left)" ] || fail "the placement was not stored"
echo PASS
