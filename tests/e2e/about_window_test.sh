#!/usr/bin/env bash
# The About item opens a window titled "Horvane" with a photograph on a beige
# background, of a fixed size, that Escape closes. Closing the clock first
# leaves it running; closing it then ends the program.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"
open_menu
xdotool key Up Up Return   # the About item stands just above "Close"
wait_until 10 'about=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$about" ]' ||
    fail "no About window appeared"
sleep 0.5
window_geometry "$about"
# (bottom-left corner: the always-on-top clock may cover the top-left)
[ "$(pixel $((X + 4)) $((Y + HEIGHT - 4)))" = "242,242,214" ] || fail "no beige background"
# The photo is centred on y = 170: a 40x40 patch there holds many colours.
colours=$(convert x:root -crop "40x40+$((X + WIDTH / 2 - 20))+$((Y + 150))" -format %k info:)
[ "$colours" -gt 50 ] || fail "no photograph shown ($colours colours)"
import -window root "$E2E_TMP/about.png"

# A fixed dialog: window managers give a dialog no maximise box (openbox 3.6
# draws the same three boxes on every window, whatever its type, and lets
# none be used that the window does not allow). It is the program's dialog,
# not the clock's: minimising the clock leaves it on screen.
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -qw _NET_WM_WINDOW_TYPE_DIALOG ||
    fail "the About window is no dialog: $(xprop -id "$about" _NET_WM_WINDOW_TYPE)"
! xprop -id "$about" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x$' "$CLOCK_WID")" ||
    fail "the About window belongs to the clock: $(xprop -id "$about" WM_TRANSIENT_FOR)"
xdotool windowminimize "$CLOCK_WID"
wait_until 5 'xwininfo -id "$CLOCK_WID" | grep -q IsUnMapped' || fail "the clock did not minimise"
sleep 0.5
xwininfo -id "$about" | grep -q IsViewable || fail "minimising the clock hid the About window"
wmctrl -i -a "$CLOCK_WID"
wait_until 5 'xwininfo -id "$CLOCK_WID" | grep -q IsViewable' || fail "the clock did not come back"

# Its size is fixed: the window manager offers neither maximising nor
# resizing, and a request to maximise changes nothing.
offered=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! grep -qw "_NET_WM_ACTION_$action" <<<"$offered" || fail "the About window offers $action: $offered"
done
grep -qw _NET_WM_ACTION_CLOSE <<<"$offered" || fail "the About window cannot be closed: $offered"
before="${WIDTH}x$HEIGHT"
wmctrl -i -r "$about" -b add,maximized_vert,maximized_horz
sleep 0.5
window_geometry "$about"
[ "${WIDTH}x$HEIGHT" = "$before" ] || fail "maximising changed the About window from $before to ${WIDTH}x$HEIGHT"

# Escape closes it; the menu opens it again.
xdotool windowactivate --sync "$about" key Escape
wait_until 5 '! xdotool search --onlyvisible --name "^Horvane$" >/dev/null 2>&1' ||
    fail "Escape did not close the About window"
open_menu
xdotool key Up Up Return
wait_until 10 'about=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$about" ]' ||
    fail "the About window did not open again"

# Choosing About again only brings the same window forward.
open_menu
xdotool key Up Up Return
sleep 0.5
[ "$(xdotool search --onlyvisible --name "^Horvane$" | wc -l)" -eq 1 ] || fail "a second About window opened"

# Close the clock first: the About window and the process stay.
open_menu
xdotool key Up Return
wait_until 5 '! xdotool search --name "^UTC  " >/dev/null 2>&1' || fail "the clock window did not close"
sleep 0.5
kill -0 "$CLOCK_PID" || fail "the program ended with the About window still open"
xdotool search --onlyvisible --name "^Horvane$" >/dev/null || fail "the About window closed with the clock"

# Close the About window: the program ends.
xdotool windowactivate --sync "$about" key alt+F4
wait_until 10 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "the program did not end with its last window"
echo "PASS"
