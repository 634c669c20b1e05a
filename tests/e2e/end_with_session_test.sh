#!/usr/bin/env bash
# Logout, shutdown, Ctrl+C or a closed terminal: the clock closes the normal
# way, saves what was changed since the start and ends with status 0.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox

# signal, and the frame chosen before it (Downs from "Light wood", its style)
cases=(
    "TERM 2 2"
    "INT 3 3"
    "HUP 4 4"
)
for row in "${cases[@]}"; do
    read -r signal downs style <<<"$row"
    start_clock "$CLOCK"
    open_menu
    # Frame is the fifth item from the bottom.
    xdotool key Up Up Up Up Up Right
    sleep 0.3
    for ((i = 0; i < downs; i++)); do xdotool key Down; done
    xdotool key Return
    sleep 0.5
    kill "-$signal" "$CLOCK_PID"
    status=0
    timeout 10 tail --pid="$CLOCK_PID" -f /dev/null || fail "SIG$signal did not end the program"
    wait "$CLOCK_PID" || status=$?
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
    [ "$(setting FRAME STYLE)" = "$style" ] || fail "SIG$signal: STYLE is '$(setting FRAME STYLE)', want $style"
    [ "$(setting Geometry displayTime)" = 0 ] || fail "SIG$signal: the other settings were not written"
done

# A stream of SIGTERM: the first ends the clock, the rest change nothing.
start_clock "$CLOCK"
open_menu
xdotool key Up Up Up Up Up Right
sleep 0.3
xdotool key Down Return
sleep 0.5
(while kill -TERM "$CLOCK_PID" 2>/dev/null; do :; done) &
stream=$!
status=0
timeout 10 tail --pid="$CLOCK_PID" -f /dev/null || fail "the SIGTERM stream did not end the program"
wait "$CLOCK_PID" || status=$?
wait "$stream" || true
[ "$status" -eq 0 ] || fail "SIGTERM stream: exit status $status"
[ "$(setting FRAME STYLE)" = 1 ] || fail "SIGTERM stream: STYLE is '$(setting FRAME STYLE)', want 1"
echo "PASS"
