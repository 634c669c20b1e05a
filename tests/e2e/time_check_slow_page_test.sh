#!/usr/bin/env bash
# A time page that is slow to answer, with the PC's clock 30 seconds behind
# (a faked clock through libfaketime; Qt's timers keep the real monotonic
# clock) and the fake time service on a private bus. The page shows when it
# was made, somewhere within the round trip, so a long one leaves the true
# time uncertain by half of it:
# 1. made 3 s after the request: the clock is not set; red notice, the reason
#    on the error output once;
# 2. made at once and sent 3 s later: the same;
# 3. sent 1 s after it was made: the clock is set, at most 1 s plus the round
#    trip from the true time.
# The program runs without the right to set the clock itself.
source "$(dirname "$0")/lib.sh"
CLOCK=$1 SERVER=$3 FAKE_TIME_SERVICE=$4
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$FAKETIME_LIB" ] || fail "libfaketime is not installed (package faketime)"
export TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1
BEHIND=(env "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=-30")

start_display
start_time_service "$FAKE_TIME_SERVICE"
start_http_server "$SERVER" \
    "/made-late/cgi-bin/timer.pl=!slowutcpage:3000:0" \
    "/sent-late/cgi-bin/timer.pl=!slowutcpage:0:3000" \
    "/one-second/cgi-bin/timer.pl=!slowutcpage:0:1000" \
    "/=<html>Horvane 1.0</html>"

for page in made-late sent-late; do
    check_time_at_local_server "/$page/cgi-bin/timer.pl"
    : >"$TIME_SERVICE_CALLS"
    start_clock "${BEHIND[@]}" "$CLOCK"
    wait_until 15 'xdotool search --name "^UTC  sync failed$" >/dev/null 2>&1' ||
        fail "$page: no failure notice; title $(xdotool getwindowname "$CLOCK_WID"); log: $(cat "$E2E_TMP/clock.log")"
    window_geometry "$CLOCK_WID"
    [ "$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" C80000)" -gt 50 ] || fail "$page: no red notice on screen"
    grep -q "GET /$page/cgi-bin/timer.pl" "$E2E_TMP/http.log" || fail "$page: the time page was not read"
    [ ! -s "$TIME_SERVICE_CALLS" ] || fail "$page: the clock was set: $(cat "$TIME_SERVICE_CALLS")"
    [ "$(grep -c "more than 2 s to answer" "$E2E_TMP/clock.log")" -eq 1 ] ||
        fail "$page: the reason was not told once: $(cat "$E2E_TMP/clock.log")"
    kill "$CLOCK_PID"; wait "$CLOCK_PID" 2>/dev/null || true
done

check_time_at_local_server /one-second/cgi-bin/timer.pl
: >"$TIME_SERVICE_CALLS"
start_clock "${BEHIND[@]}" "$CLOCK"
wait_until 15 '[ -s "$TIME_SERVICE_CALLS" ]' || fail "the time service was not asked; log: $(cat "$E2E_TMP/clock.log")"
read -r usec _ _ received <"$TIME_SERVICE_CALLS"
# The service records the true time it was asked at; a round trip of about a second.
off_ms=$(((usec - received) / 1000))
[ "${off_ms#-}" -le 2000 ] || fail "asked for a time $off_ms ms from the true time"
echo "PASS"
