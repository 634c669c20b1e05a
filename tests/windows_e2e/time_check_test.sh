#!/usr/bin/env bash
# The time check five seconds after start, under Wine. The real horvane.exe
# against a closed local port: the download fails, so the clock is never
# set, and the title shows "UTC  sync failed". The program with a recording
# clock setter against a local time page (03:48:10 UTC): "UTC  sync ok", and
# the instant it would have set is the page's time of day nearest to now.
source "$(dirname "$0")/lib.sh"

# 1. The real program; nothing answers.
fresh_settings
start_clock "$CLOCK"
wait_until "$LIMIT" 'shown_titles | grep -qx "UTC  sync failed"' ||
    fail "no failure notice in the title: $(shown_titles | tr '\n' '|')"
wait_until "$LIMIT" 'shown_after "UTC  sync failed" "UTC  [0-9]{2}:[0-9]{2}:[0-9]{2}"' ||
    fail "the time did not come back after the notice: $(shown_titles | tr '\n' '|')"
kill "$CLOCK_PID"
wait "$CLOCK_PID" 2>/dev/null || true
wait_until "$LIMIT" '! xdotool search --name "^UTC  " >/dev/null 2>&1' || fail "the clock window stayed"

# 2. A local time page and a clock setter that only records.
start_http_server "/cgi-bin/timer.pl=<html><BR>Dec. 12, 03:48:10 UTC<BR>Universal Time</html>" \
    "/=<html><body>Horvane 1.0</body></html>"
fresh_settings
time_check_at "http://127.0.0.1:$HTTP_PORT"
export HORVANE_RECORD_FILE="Z:$E2E_TMP/set-times.txt"
start_clock "$RECORDING"
wait_until "$LIMIT" 'shown_titles | grep -qx "UTC  sync ok"' ||
    fail "no success notice in the title: $(shown_titles | tr '\n' '|')"
now=$(date -u +%s)
nearest=$((now - now % 86400 + 3 * 3600 + 48 * 60 + 10))
if [ $((nearest - now)) -gt 43200 ]; then nearest=$((nearest - 86400)); fi
if [ $((nearest - now)) -le -43200 ]; then nearest=$((nearest + 86400)); fi
# The page's time, half a second in, plus half the round trip; an answer
# slower than two seconds sets nothing, so at most 1.5 s in.
recorded=$(head -n1 "$E2E_TMP/set-times.txt" 2>/dev/null | tr -d '\r')
into=$(date -u -d "${recorded:-none}" +%s.%N 2>/dev/null | awk -v page="$nearest" '{ printf "%.6f", $1 - page }')
awk -v s="${into:-none}" 'BEGIN { exit !(s ~ /^[0-9.]+$/ && s >= 0.5 && s <= 1.5) }' ||
    fail "recorded '$recorded', expected 0.5 to 1.5 s after $(date -u -d "@$nearest" +%FT%TZ)"
grep -q "GET /cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "the time page was not read"
echo PASS
