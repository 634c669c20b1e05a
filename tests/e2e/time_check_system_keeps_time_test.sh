#!/usr/bin/env bash
# A PC whose system keeps the clock (the fake time service says NTP on and
# synchronised) against a local time page showing the true time: the check
# shows the green notice ("UTC  sync ok") and never asks the service to set
# the time or to switch its synchronisation. The "Synchronize time" item's
# tooltip, read as a screen reader reads it, tells the last check: when, how
# far off, against which page, and that the system keeps the time.
source "$(dirname "$0")/lib.sh"
CLOCK=$1 SERVER=$3 FAKE_TIME_SERVICE=$4
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

start_http_server "$SERVER" "/cgi-bin/timer.pl=!utcpage" "/=<html>Horvane 1.0</html>"
check_time_at_local_server /cgi-bin/timer.pl
start_display openbox

# A session bus and an accessibility bus of our own, to read the tooltip.
start_accessibility_bus

start_time_service "$FAKE_TIME_SERVICE" "" --ntp true --can-ntp true --ntp-synchronized true
start_clock "$CLOCK"
wait_until 15 'xdotool search --name "^UTC  sync ok$" >/dev/null 2>&1' ||
    fail "no success notice in the title: $(xdotool getwindowname "$CLOCK_WID") $(cat "$E2E_TMP/clock.log")"
window_geometry "$CLOCK_WID"
[ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" 007D00)" -gt 50 ] || fail "no green notice on screen"
grep -q "GET /cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "the time page was not read"
wait_until 5 'xdotool search --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" >/dev/null 2>&1' ||
    fail "the time did not come back after the notice"

open_menu
menu=$(xdotool search --onlyvisible --class horvane | grep -vx "$CLOCK_WID" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu")"
tip=$(timeout 60 /usr/bin/python3 "$HERE/read_menu_tooltip.py" "$X" "$Y" "$WIDTH" "$HEIGHT" 2>"$E2E_TMP/tip.err") ||
    fail "no tooltip in the menu: $(cat "$E2E_TMP/tip.err")"
pattern='^Last check [0-9]{2}:[0-9]{2} UTC: (\+|−)?[0-9]\.[0-9] s against 127\.0\.0\.1; the system keeps the time$'
[[ "$tip" =~ $pattern ]] || fail "the tooltip reads: $tip"
xdotool key Escape

# Neither SetTime nor SetNTP: the service's record stays empty.
[ ! -s "$TIME_SERVICE_CALLS" ] || fail "the time service was asked: $(cat "$TIME_SERVICE_CALLS")"
! grep -q "the clock was not set" "$E2E_TMP/clock.log" || fail "a refusal was logged: $(cat "$E2E_TMP/clock.log")"
echo "tooltip: $tip"
echo "PASS"
