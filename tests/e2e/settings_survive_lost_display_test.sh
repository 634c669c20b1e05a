#!/usr/bin/env bash
# Choices are on disk when they are made: a frame picked from the menu and a
# drag of the clock survive the X server going away under the program,
# which then ends without its close ever running.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
XVFB_PID=${E2E_PIDS[0]}
start_clock "$CLOCK"
[ "$(setting FRAME STYLE)" = "" ] || fail "a frame was saved before any was chosen"

# "Frame" is the fifth item from the bottom; its fourth entry is "Silver".
open_menu
xdotool key Up Up Up Up Up Right
sleep 0.3
xdotool key Down Down Down Return
wait_until 5 '[ "$(setting FRAME STYLE)" = 3 ]' || fail "the chosen frame was not saved: '$(setting FRAME STYLE)'"

# A left drag: the window's new place is saved once it comes to rest.
window_geometry "$CLOCK_WID"
x0=$X y0=$Y
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) mousedown 1 sleep 0.2 \
    mousemove $((X + WIDTH / 2 + 4)) $((Y + HEIGHT / 2)) sleep 0.3 \
    mousemove $((X + WIDTH / 2 + 204)) $((Y + HEIGHT / 2 + 150)) sleep 0.3 mouseup 1
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$X" -ge $((x0 + 200)) ] && [ "$Y" -eq $((y0 + 150)) ]' ||
    fail "the drag did not move the clock: now at $X,$Y"
wait_until 5 '[ "$(setting Geometry Left)" = "$X" ] && [ "$(setting Geometry Top)" = "$Y" ]' ||
    fail "the moved window was not saved: $(setting Geometry Left),$(setting Geometry Top) for $X,$Y"
x1=$X y1=$Y

kill -KILL "$XVFB_PID"
wait_until 10 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "the clock did not end with its display"
[ "$(setting FRAME STYLE)" = 3 ] || fail "the frame is lost: '$(setting FRAME STYLE)'"
[ "$(setting Geometry Left),$(setting Geometry Top)" = "$x1,$y1" ] || fail "the window's place is lost"
[ ! -e "$SETTINGS_FILE.lock" ] || fail "a stale lock of the settings file stayed behind"
echo "PASS"
