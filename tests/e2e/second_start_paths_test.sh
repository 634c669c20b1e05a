#!/usr/bin/env bash
# A second start reaches the running clock through the socket beside its
# lock, wherever the lock is: when XDG_RUNTIME_DIR is a link to the user's
# private folder, and when something stands at the socket's path as the
# clock starts. The second start then ends at once, quietly, with status 0.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display

# second_start_reaches CASE: a second start brings the running clock back;
# one that cannot reach it would wait in its message box until the timeout.
second_start_reaches() {
    local status=0
    "${WITHOUT_TIME_RIGHT[@]}" timeout 10 "$CLOCK" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" || status=$?
    [ "$status" = 0 ] || fail "$1: the second start ended with status $status: $(cat "$E2E_TMP/second.err")"
    grep -q 'already running' "$E2E_TMP/second.err" ||
        fail "$1: the second start did not reach the clock: $(cat "$E2E_TMP/second.err")"
    kill -0 "$CLOCK_PID" || fail "$1: the running clock ended"
    grep -q 'cannot reach this clock' "$E2E_TMP/clock.log" && fail "$1: $(cat "$E2E_TMP/clock.log")"
    kill "$CLOCK_PID"
    wait "$CLOCK_PID" 2>/dev/null || true
}

private=$XDG_RUNTIME_DIR
export XDG_RUNTIME_DIR="$E2E_TMP/runtime-link"
ln -s "$private" "$XDG_RUNTIME_DIR"
start_clock "$CLOCK"
second_start_reaches "a runtime folder that is a link"

export XDG_RUNTIME_DIR=$private
rm -f "$XDG_RUNTIME_DIR/horvane.socket"
mkdir "$XDG_RUNTIME_DIR/horvane.socket"
start_clock "$CLOCK"
second_start_reaches "a folder at the socket's path"
echo "PASS"
