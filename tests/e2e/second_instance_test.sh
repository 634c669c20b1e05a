#!/usr/bin/env bash
# A second start says "Another instance of Horvane is running" and ends,
# leaving the running clock and the settings file untouched.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

write_settings <<'INI'
[Geometry]
Left=200
Top=150
Right=300
Bottom=250
displayTime=2
Language=0
INI
before=$(sha256sum "$SETTINGS_FILE")

start_display openbox
start_clock "$CLOCK"
first_pid=$CLOCK_PID
window_geometry "$CLOCK_WID"
first_geometry="$X,$Y,$WIDTH,$HEIGHT"
[ "$X,$Y" = "200,150" ] || fail "the stored position was not restored: $X,$Y"

"${WITHOUT_TIME_RIGHT[@]}" "$CLOCK" >"$E2E_TMP/second.log" 2>&1 &
second_pid=$!
E2E_PIDS+=($second_pid)
wait_until 10 'box=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$box" ]' ||
    fail "no message box titled Horvane appeared"
import -window root "$E2E_TMP/box.png"
xdotool windowactivate --sync "$box" key Return
wait_until 10 '! kill -0 $second_pid 2>/dev/null' || fail "the second instance kept running"

kill -0 "$first_pid" || fail "the first instance ended"
window_geometry "$CLOCK_WID"
[ "$X,$Y,$WIDTH,$HEIGHT" = "$first_geometry" ] || fail "the first clock's window changed"
[ "$(sha256sum "$SETTINGS_FILE")" = "$before" ] || fail "the settings file was changed"
echo "PASS"
