#!/usr/bin/env bash
# The real clock under a window manager: it appears borderless with its
# title, moves with a left drag, opens its menu on a right click and writes
# its settings when "Close" is chosen.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"

wait_until 5 'xprop -id "$CLOCK_WID" _NET_FRAME_EXTENTS | grep -q =' || fail "the window manager never managed the clock"
extents=$(xprop -id "$CLOCK_WID" _NET_FRAME_EXTENTS | sed 's/.*= //')
[ "$extents" = "0, 0, 0, 0" ] || fail "the window has a frame: $extents"
xprop -id "$CLOCK_WID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the window is not kept on top"
# The desktop matches the window to its menu entry by the window's class.
entry="$(dirname "$0")/../../resources/desktop/io.github.horvane.Horvane.desktop"
wm_class=$(xprop -id "$CLOCK_WID" WM_CLASS | sed 's/.* = //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$startup_class" ] && [[ $wm_class == *", \"$startup_class\"" ]] ||
    fail "the window's class ($wm_class) is not the desktop entry's StartupWMClass ($startup_class)"

window_geometry "$CLOCK_WID"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "a first start is not at the work area's top-left: $X,$Y"
x0=$X y0=$Y w=$WIDTH h=$HEIGHT

# Left drag by the digits. The move starts once the pointer has travelled a
# few pixels; the window manager then takes it over from where the pointer
# is, so the window trails the pointer by at most those few pixels.
xdotool mousemove $((x0 + w / 2)) $((y0 + h / 2)) mousedown 1 sleep 0.2 \
    mousemove $((x0 + w / 2 + 4)) $((y0 + h / 2)) sleep 0.3 \
    mousemove $((x0 + w / 2 + 304)) $((y0 + h / 2 + 200)) sleep 0.3 mouseup 1
moved_right() { window_geometry "$CLOCK_WID"; [ "$X" -ge $((x0 + 300)) ] && [ "$X" -le $((x0 + 304)) ] && [ "$Y" -eq $((y0 + 200)) ]; }
wait_until 5 moved_right || fail "left drag did not move the window by about (300, 200): now at $X,$Y"
x1=$X

# A click without movement leaves it where it is.
xdotool mousemove $((X + w / 2)) $((Y + h / 2)) click 1
sleep 0.3
window_geometry "$CLOCK_WID"
[ "$X" -eq "$x1" ] && [ "$Y" -eq $((y0 + 200)) ] || fail "a plain click moved the window"

# Right click: the popup opens at the window's bottom-left corner.
xdotool mousemove $((X + w / 2)) $((Y + h / 2)) click 3
wait_until 5 'xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"' ||
    fail "no popup menu appeared"
sleep 0.3
menu_pixel=$(pixel $((X + 20)) $((Y + h + 40)))
[ "$menu_pixel" != "51,102,204" ] || fail "the menu area shows the desktop"
import -window root "$E2E_TMP/menu.png"

# "Close" is the last item.
xdotool key Up Return
wait_until 5 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"
[ "$(setting Geometry Left)" = "$x1" ] || fail "Left not saved: $(setting Geometry Left)"
[ "$(setting Geometry Top)" = $((y0 + 200)) ] || fail "Top not saved"
[ "$(setting Geometry displayTime)" = 0 ] || fail "displayTime not saved"
[ "$(setting FRAME STYLE)" = 0 ] || fail "STYLE not saved"
[ "$(setting Geometry txtCol)" = 65535 ] || fail "txtCol not saved"
echo "PASS"
