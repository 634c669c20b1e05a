#!/usr/bin/env bash
# "Transparent": only the digits remain. A press between their strokes
# reaches the window underneath; a press on a stroke still drags the clock.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

printf '[FRAME]\nSTYLE=6\n[Geometry]\nLeft=100\nTop=100\nRight=200\nBottom=200\n' | write_settings

start_display openbox
# A window underneath that reports the presses it receives.
stdbuf -oL xev -geometry 500x300+50+50 -name below -event button >"$E2E_TMP/xev.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 5 'xdotool search --name "^below$" >/dev/null 2>&1' || fail "xev did not start"
start_clock "$CLOCK"
sleep 1
window_geometry "$CLOCK_WID"
[ "$X,$Y" = "100,100" ] || fail "the clock is not at its stored place: $X,$Y"

# The shape keeps the text only: it is smaller than the window.
shape=$(xwininfo -shape -id "$CLOCK_WID" | sed -n 's/.*Window shape extents: *//p')
[ -n "$shape" ] && [ "$shape" != "${WIDTH}x$HEIGHT+0+0" ] || fail "no see-through shape: '$shape'"
# No frame is drawn: the band shows the desktop.
[ "$(pixel $((X + 2)) $((Y + 2)))" = "$(pixel $((X - 20)) $((Y - 20)))" ] || fail "the frame area is not see-through"

# Find, on the text's middle row, a point between strokes and a point on one.
row=$((Y + HEIGHT / 2))
clock_top=$(toplevel_of "$CLOCK_WID")
gap="" stroke=""
for ((x = X + WIDTH / 4; x < X + 3 * WIDTH / 4; x++)); do
    xdotool mousemove "$x" "$row"
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    if [ "$under" = "$clock_top" ]; then
        [ -n "$stroke" ] || stroke=$x
    elif [ -n "$stroke" ] && [ -z "$gap" ]; then
        gap=$x
    fi
    [ -n "$gap" ] && break
done
[ -n "$stroke" ] && [ -n "$gap" ] || fail "no stroke and gap found on row $row"

presses_before=$(grep -c ButtonPress "$E2E_TMP/xev.log" || true)
xdotool mousemove "$gap" "$row" click 1
wait_until 5 '[ "$(grep -c ButtonPress "$E2E_TMP/xev.log" || true)" -gt "$presses_before" ]' ||
    fail "the window underneath did not receive the click between the digits"

xdotool mousemove "$stroke" "$row" mousedown 1 sleep 0.2 mousemove $((stroke + 4)) "$row" sleep 0.3 \
    mousemove $((stroke + 204)) $((row + 100)) sleep 0.3 mouseup 1
wait_until 5 'window_geometry "$CLOCK_WID"; [ "$X" -ge 300 ] && [ "$Y" -eq 200 ]' ||
    fail "a press on a stroke did not drag the clock: $X,$Y"
echo "PASS"
