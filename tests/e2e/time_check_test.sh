#!/usr/bin/env bash
# The time check five seconds after start, against local pages whose time
# (03:48:10 UTC) is far from the PC's: when the time service refuses and the
# program may not set the clock itself, the check fails (red notice,
# "UTC  sync failed") and the reason is logged; with a recording clock setter
# it succeeds (green notice, "UTC  sync ok") and asks for the instant with the
# page's time of day nearest to the PC's clock. A maker's page announcing 1.1
# adds the "Download Horvane 1.1" entry to the menu.
source "$(dirname "$0")/lib.sh"
CLOCK=$1 RECORDING=$2 SERVER=$3 FAKE_TIME_SERVICE=$4

serve_time_pages "$SERVER" "<html><body>Horvane 1.1 is out</body></html>"
start_display openbox
export TZ=America/New_York

# 1. The time service refuses, and the program has no right of its own: the check fails.
start_time_service "$FAKE_TIME_SERVICE" "org.freedesktop.PolicyKit1.Error.NotAuthorized:Not authorized"
start_clock "$CLOCK"
open_menu
menu_before=$(xdotool search --onlyvisible --class horvane | grep -vx "$CLOCK_WID" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu_before")"
items_height=$HEIGHT
xdotool key Escape
wait_until 10 'xdotool search --name "^UTC  sync failed$" >/dev/null 2>&1' || fail "no failure notice in the title"
window_geometry "$CLOCK_WID"
[ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" C80000)" -gt 50 ] || fail "no red notice on screen"
wait_until 5 'xdotool search --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" >/dev/null 2>&1' ||
    fail "the time did not come back after the notice"
[ "$(wc -l <"$TIME_SERVICE_CALLS")" -eq 1 ] || fail "time service calls: $(cat "$TIME_SERVICE_CALLS")"
read -r _ relative interactive _ <"$TIME_SERVICE_CALLS"
[ "$relative $interactive" = "false true" ] || fail "asked with relative=$relative interactive=$interactive"
[ "$(grep -c "NotAuthorized" "$E2E_TMP/clock.log")" -eq 1 ] ||
    fail "the refusal was not logged once: $(cat "$E2E_TMP/clock.log")"
# The maker's page announced 1.1: the menu has one more entry.
open_menu
menu_after=$(xdotool search --onlyvisible --class horvane | grep -vx "$CLOCK_WID" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu_after")"
[ "$HEIGHT" -gt "$items_height" ] || fail "the update entry did not appear ($items_height -> $HEIGHT)"
xdotool key Escape
kill "$CLOCK_PID"; wait "$CLOCK_PID" 2>/dev/null || true

# 2. A recording clock setter: the check succeeds.
export HORVANE_RECORD_FILE="$E2E_TMP/set-times.txt"
start_clock "$RECORDING"
wait_until 10 'xdotool search --name "^UTC  sync ok$" >/dev/null 2>&1' || fail "no success notice in the title"
window_geometry "$CLOCK_WID"
[ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" 007D00)" -gt 50 ] || fail "no green notice on screen"
# 03:48:10 UTC within twelve hours of now, half a second in (plus half the round trip).
now=$(date -u +%s)
nearest=$((now - now % 86400 + 3 * 3600 + 48 * 60 + 10))
if [ $((nearest - now)) -gt 43200 ]; then nearest=$((nearest - 86400)); fi
if [ $((nearest - now)) -le -43200 ]; then nearest=$((nearest + 86400)); fi
expected="$(date -u -d "@$nearest" +%FT%T).5"
[[ "$(head -n1 "$HORVANE_RECORD_FILE")" == "$expected"* ]] ||
    fail "recorded $(cat "$HORVANE_RECORD_FILE"), expected $expected…"
grep -q "GET /cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "the time page was not read"
echo "PASS"
