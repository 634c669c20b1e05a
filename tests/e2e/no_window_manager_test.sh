#!/usr/bin/env bash
# Without a window manager the window system offers no move of its own: the
# clock follows the pointer itself, and a right click still opens the menu.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display
start_clock "$CLOCK"
window_geometry "$CLOCK_WID"
x0=$X y0=$Y w=$WIDTH h=$HEIGHT
[ "$(pixel $((x0 + 1)) $((y0 + h / 2)))" != "51,102,204" ] || fail "the clock is not drawn"

xdotool mousemove $((x0 + w / 2)) $((y0 + h / 2)) mousedown 1 sleep 0.1 \
    mousemove $((x0 + w / 2 + 150)) $((y0 + h / 2 + 100)) sleep 0.1 \
    mousemove $((x0 + w / 2 + 250)) $((y0 + h / 2 + 300)) sleep 0.2 mouseup 1
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$X,$Y" = "$((x0 + 250)),$((y0 + 300))" ]' ||
    fail "left drag did not follow the pointer: now at $X,$Y"

# Right button: the move step runs first, the menu opens when it ends.
xdotool mousemove $((X + w / 2)) $((Y + h / 2)) mousedown 3 sleep 0.1 \
    mousemove $((X + w / 2 + 20)) $((Y + h / 2 + 10)) sleep 0.2 mouseup 3
wait_until 5 'xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"' ||
    fail "no popup menu after a right drag"
window_geometry "$CLOCK_WID"
[ "$X,$Y" = "$((x0 + 270)),$((y0 + 310))" ] || fail "the right drag did not move the window: $X,$Y"
menu_pixel=$(pixel $((X + 10)) $((Y + h + 30)))
[ "$menu_pixel" != "51,102,204" ] || fail "the menu is not below the window"
echo "PASS"
