#!/usr/bin/env bash
# The time check five seconds after start, against local pages: without the
# right to set the clock it fails (red notice, "UTC  sync failed"); with a
# recording clock setter it succeeds (green notice, "UTC  sync ok") and asks
# for the page's UTC time converted to local time. A maker's page announcing
# 1.1 adds the "Download Horvane 1.1" entry to the menu.
source "$(dirname "$0")/lib.sh"
CLOCK=$1 RECORDING=$2 SERVER=$3

serve_time_pages "$SERVER" "<html><body>Horvane 1.1 is out</body></html>"
start_display openbox
export TZ=America/New_York

# 1. No right to set the time: the check fails.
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
expected=$(date -d "$(date -u +%F) 03:48:10 UTC" +%H:%M:%S)
[ "$(head -n1 "$HORVANE_RECORD_FILE")" = "$expected" ] ||
    fail "recorded $(cat "$HORVANE_RECORD_FILE"), expected $expected"
grep -q "GET /cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "the time page was not read"
echo "PASS"
