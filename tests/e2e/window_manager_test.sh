#!/usr/bin/env bash
# The clock under a window manager keeps the size of its own layout: no
# resize, maximise or full-screen action is offered, and such requests change
# nothing. A drag moves it by the whole travel of the pointer, with the
# window manager's move (left button) and with its own (right button).
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
start_clock "$CLOCK"
wait_until 5 'xprop -id "$CLOCK_WID" _NET_WM_ALLOWED_ACTIONS | grep -q =' ||
    fail "the window manager never managed the clock"

offered=$(xprop -id "$CLOCK_WID" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! grep -qw "_NET_WM_ACTION_$action" <<<"$offered" || fail "the window manager offers $action: $offered"
done
grep -qw _NET_WM_ACTION_MOVE <<<"$offered" || fail "moving is not offered: $offered"

window_geometry "$CLOCK_WID"
expected="$X,$Y ${WIDTH}x$HEIGHT"
for request in maximized_vert,maximized_horz maximized_vert maximized_horz fullscreen; do
    wmctrl -i -r "$CLOCK_WID" -b "add,$request"
    sleep 0.5
    window_geometry "$CLOCK_WID"
    [ "$X,$Y ${WIDTH}x$HEIGHT" = "$expected" ] ||
        fail "the request $request changed the clock from $expected to $X,$Y ${WIDTH}x$HEIGHT"
    wmctrl -i -r "$CLOCK_WID" -b "remove,$request"
done

# Ten 5-pixel steps after the press: the window travels the full 50 pixels.
# Button 1 hands the move to the window manager once it starts, button 3
# moves the window itself and opens the menu when released.
for button in 1 3; do
    window_geometry "$CLOCK_WID"
    x0=$X y0=$Y
    px=$((X + WIDTH / 2)) py=$((Y + HEIGHT / 2))
    xdotool mousemove "$px" "$py" mousedown "$button"
    sleep 0.2
    for step in $(seq 10); do
        xdotool mousemove $((px + 5 * step)) "$py"
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup "$button"
    wait_until 3 'window_geometry "$CLOCK_WID"; [ "$X,$Y" = "$((x0 + 50)),$y0" ]' ||
        fail "button $button: ten 5-pixel steps moved the clock from $x0,$y0 to $X,$Y"
    if [ "$button" = 3 ]; then
        wait_until 5 'xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"' ||
            fail "no popup menu after the right drag"
        xdotool key Escape
    fi
done
echo "PASS"
