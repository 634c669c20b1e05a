#!/usr/bin/env bash
# A second horvane.exe says "Another instance of Horvane is running" and
# ends; the first clock keeps running.
source "$(dirname "$0")/lib.sh"

fresh_settings
start_clock "$CLOCK"
first_pid=$CLOCK_PID

"$WINE_RUN" "$CLOCK" >"$E2E_TMP/second.log" 2>&1 &
second_pid=$!
E2E_PIDS+=("$second_pid")
wait_until "$LIMIT" 'box=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$box" ]' ||
    fail "no message box titled Horvane appeared"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
wait_until "$LIMIT" '! kill -0 "$second_pid" 2>/dev/null' || fail "the second instance kept running"
kill -0 "$first_pid" 2>/dev/null || fail "the first instance ended"
xdotool search --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" >/dev/null || fail "the first clock's window is gone"
echo PASS
