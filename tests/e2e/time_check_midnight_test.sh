#!/usr/bin/env bash
# The real program a few seconds before midnight UTC (a faked date, through
# libfaketime with an offset; Qt's timers keep the real monotonic clock),
# with a local time page that shows the same faked time and the fake time
# service on a private bus:
# 1. a right clock: green notice, the time service is not called;
# 2. a page eight seconds ahead, already past midnight: the program asks the
#    time service for that instant on the next day, not a day back.
# The program runs without the right to set the clock itself.
source "$(dirname "$0")/lib.sh"
CLOCK=$1 SERVER=$3 FAKE_TIME_SERVICE=$4
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$FAKETIME_LIB" ] || fail "libfaketime is not installed (package faketime)"
export TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1

start_display
start_time_service "$FAKE_TIME_SERVICE"

# start_near_midnight SECONDS_BEFORE: starts the time page server and the
# clock with one offset, chosen so that the first check (five seconds after
# start) comes SECONDS_BEFORE midnight; sets FAKED, the prefix that runs a
# command (as the same process) with its clock that far ahead.
start_near_midnight() {
    local now midnight
    now=$(date -u +%s)
    midnight=$((now - now % 86400 + 86400))
    OFFSET=$((midnight - $1 - now - 5))
    FAKED=(env "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=+$OFFSET")
    rm -f "$E2E_TMP/http.port"
    "${FAKED[@]}" "$SERVER" --port-file "$E2E_TMP/http.port" \
        --route "/cgi-bin/timer.pl=!utcpage" --route "/ahead/cgi-bin/timer.pl=!utcpage:8" \
        --route "/=<html>Horvane 1.0</html>" >/dev/null 2>"$E2E_TMP/http.log" &
    E2E_PIDS+=($!)
    wait_until 5 '[ -s "$E2E_TMP/http.port" ]' || fail "the local HTTP server did not start"
    HTTP_PORT=$(cat "$E2E_TMP/http.port")
}

# 1. The page agrees with the PC's clock: green, and nobody is asked to set it.
start_near_midnight 6
check_time_at_local_server /cgi-bin/timer.pl
start_clock "${FAKED[@]}" "$CLOCK"
wait_until 15 'xdotool search --name "^UTC  sync ok$" >/dev/null 2>&1' ||
    fail "no success notice; title $(xdotool getwindowname "$CLOCK_WID"); log: $(cat "$E2E_TMP/clock.log")"
window_geometry "$CLOCK_WID"
[ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" 007D00)" -gt 50 ] || fail "no green notice on screen"
grep -q "GET /cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "the time page was not read"
[ ! -s "$TIME_SERVICE_CALLS" ] || fail "a right clock was set: $(cat "$TIME_SERVICE_CALLS")"
kill "$CLOCK_PID"; wait "$CLOCK_PID" 2>/dev/null || true

# 2. The page is eight seconds ahead and already in the next day.
start_near_midnight 6
check_time_at_local_server /ahead/cgi-bin/timer.pl
start_clock "${FAKED[@]}" "$CLOCK"
wait_until 15 '[ -s "$TIME_SERVICE_CALLS" ]' || fail "the time service was not asked; log: $(cat "$E2E_TMP/clock.log")"
wait_until 5 'xdotool search --name "^UTC  sync ok$" >/dev/null 2>&1' || fail "no success notice after the service set the clock"
read -r usec relative interactive received <"$TIME_SERVICE_CALLS"
[ "$relative $interactive" = "false true" ] || fail "asked with relative=$relative interactive=$interactive"
# The PC's faked clock when the service was asked, and what it was asked for.
pc_usec=$((received + OFFSET * 1000000))
ahead_ms=$(((usec - pc_usec) / 1000))
[ "$ahead_ms" -ge 7000 ] && [ "$ahead_ms" -le 10000 ] ||
    fail "asked for $usec, $ahead_ms ms from the PC's clock instead of about 8.5 s"
pc_day=$(date -u -d "@$((pc_usec / 1000000))" +%F)
asked_day=$(date -u -d "@$((usec / 1000000))" +%F)
[ "$asked_day" = "$(date -u -d "$pc_day + 1 day" +%F)" ] ||
    fail "the check ran at $(date -u -d "@$((pc_usec / 1000000))" +%T) on $pc_day, asked for $asked_day: not across midnight"
echo "PASS"
