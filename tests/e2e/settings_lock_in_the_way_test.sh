#!/usr/bin/env bash
# Something where a save puts its lock file (Horvane.conf.lock): the clock
# never waits on it. A folder it cannot remove fails the save at once, told
# once, while the time on screen goes on and SIGTERM still ends the clock; an
# empty folder is cleared away and the choice is saved.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox
LOCK_PATH="$SETTINGS_FILE.lock"

# choose_second_frame: the second frame (style 1) from the menu, which saves at once.
choose_second_frame() {
    open_menu
    # Frame is the fifth item from the bottom.
    xdotool key Up Up Up Up Up Right
    sleep 0.3
    xdotool key Down Return
    sleep 0.5
}

# clock_title: the clock window's title now.
clock_title() { xdotool getwindowname "$CLOCK_WID"; }

# 1. A folder with something in it: the save fails at once; the clock goes on.
mkdir -p "$LOCK_PATH"
echo "kept" >"$LOCK_PATH/file"
start_clock "$CLOCK"
choose_second_frame
first=$(clock_title)
wait_until 5 '[ "$(clock_title)" != "$first" ] && [[ "$(clock_title)" == "UTC  "[0-9]* ]]' ||
    fail "the time stopped after the change: still '$first'"
second=$(clock_title)
wait_until 5 '[ "$(clock_title)" != "$second" ]' || fail "the time stopped: still '$second'"
wait_until 5 'grep -q "could not be saved" "$E2E_TMP/clock.log"' ||
    fail "the failed save was not told: $(cat "$E2E_TMP/clock.log")"
grep -q "in the way" "$E2E_TMP/clock.log" || fail "the reason was not told: $(cat "$E2E_TMP/clock.log")"
kill -TERM "$CLOCK_PID"
timeout 10 tail --pid="$CLOCK_PID" -f /dev/null || fail "SIGTERM did not end the clock"
status=0
wait "$CLOCK_PID" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(cat "$LOCK_PATH/file")" = kept ] || fail "the folder in the way was changed"
[ "$(grep -c "could not be saved" "$E2E_TMP/clock.log")" -eq 1 ] ||
    fail "the failed save was not told once: $(cat "$E2E_TMP/clock.log")"

# 2. An empty folder is cleared away and the choice is saved.
rm -r "$LOCK_PATH"
mkdir "$LOCK_PATH"
start_clock "$CLOCK"
choose_second_frame
wait_until 5 '[ "$(setting FRAME STYLE)" = 1 ]' || fail "the choice was not saved: STYLE '$(setting FRAME STYLE)'"
[ ! -e "$LOCK_PATH" ] || fail "the folder in the way is still there"
first=$(clock_title)
wait_until 5 '[ "$(clock_title)" != "$first" ]' || fail "the time stopped after the save"
kill -TERM "$CLOCK_PID"
wait "$CLOCK_PID" || fail "exit status $?"
grep -q "could not be saved" "$E2E_TMP/clock.log" && fail "a working save was told as failed: $(cat "$E2E_TMP/clock.log")"
echo "PASS"
