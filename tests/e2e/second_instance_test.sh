#!/usr/bin/env bash
# A second start brings the running clock back: out of minimised, raised above
# another window and active, on the desktop the user is on. It ends with
# status 0 and one line on standard error, and opens no window of its own.
# Where the running clock cannot be reached, the second start says that
# another instance runs, in the clock's language, and leaves the settings file
# untouched.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in flock dbus-daemon /usr/libexec/at-spi-bus-launcher xmessage; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

write_settings <<'INI'
[Geometry]
Left=200
Top=150
Right=300
Bottom=250
displayTime=2
Language=2
Startup=1
INI

start_display openbox
# A session bus and an accessibility bus of our own, to read the message box.
start_accessibility_bus

hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
current_desktop() { xprop -root _NET_CURRENT_DESKTOP | sed 's/.* = //'; }
box_shown() { xdotool search --onlyvisible --name '^Horvane$' >/dev/null 2>&1; }

# The clock starts minimised (as chosen in its menu); the user is on another
# desktop, working in another window where the clock would be.
start_clock "$CLOCK"
first_pid=$CLOCK_PID
wait_until 10 'hidden "$CLOCK_WID" && ! viewable "$CLOCK_WID"' || fail "the clock did not start minimised"
wmctrl -s 2
wait_until 5 '[ "$(current_desktop)" = 2 ]' || fail "openbox did not switch to the third desktop"
xmessage -geometry 300x200+150+100 "another window" &
E2E_PIDS+=($!)
wait_until 10 'other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n1); [ -n "$other" ]' ||
    fail "the other window did not appear"
xdotool windowactivate --sync "$other"

# second_start: runs a second start to its end; it must end quietly.
second_start() {
    local status=0
    "${WITHOUT_TIME_RIGHT[@]}" timeout 20 "$CLOCK" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" || status=$?
    [ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$E2E_TMP/second.err")"
    [ ! -s "$E2E_TMP/second.out" ] || fail "the second start wrote to standard output: $(cat "$E2E_TMP/second.out")"
    [ "$(wc -l <"$E2E_TMP/second.err")" = 1 ] ||
        fail "the second start did not write one line: $(cat "$E2E_TMP/second.err")"
    grep -q 'already running' "$E2E_TMP/second.err" || fail "the second start said: $(cat "$E2E_TMP/second.err")"
    ! box_shown || fail "the second start showed a message box although the clock was reached"
}

# clock_in_front: the clock is shown, active and above the other window, on
# the desktop the user is on, at its place.
clock_in_front() {
    wait_until 5 'viewable "$CLOCK_WID" && ! hidden "$CLOCK_WID"' || fail "the clock was not brought back from minimised"
    wait_until 5 '[ "$(xdotool getactivewindow)" = "$CLOCK_WID" ]' ||
        fail "the clock is not the active window: $(xdotool getactivewindow) against $CLOCK_WID"
    [ "$(current_desktop)" = 2 ] || fail "the desktop changed to $(current_desktop)"
    # Bottom to top.
    local stacking clock_place other_place
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x')
    clock_place=$(grep -nx "$(printf '0x%x' "$CLOCK_WID")" <<<"$stacking" | cut -d: -f1)
    other_place=$(grep -nx "$(printf '0x%x' "$other")" <<<"$stacking" | cut -d: -f1)
    [ -n "$clock_place" ] && [ -n "$other_place" ] && [ "$clock_place" -gt "$other_place" ] ||
        fail "the clock is not above the other window: $stacking"
    window_geometry "$CLOCK_WID"
    [ "$X,$Y" = "200,150" ] || fail "the clock came back at $X,$Y"
    kill -0 "$first_pid" || fail "the first instance ended"
}

second_start
clock_in_front

# Shown, but behind another window that stays on top too, which has the focus.
wmctrl -i -r "$other" -b add,above
xdotool windowactivate --sync "$other"
wait_until 5 '[ "$(xdotool getactivewindow)" = "$other" ]' || fail "the other window did not get the focus"
second_start
clock_in_front

# A clock that holds the lock but cannot be reached (here: only the lock is held).
kill "$first_pid"
wait "$first_pid" 2>/dev/null || true
before=$(sha256sum "$SETTINGS_FILE")
exec {lock}>>"$XDG_RUNTIME_DIR/horvane.lock"
flock --nonblock "$lock" || fail "the lock could not be taken"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${WITHOUT_TIME_RIGHT[@]}" "$CLOCK" >"$E2E_TMP/second.log" 2>&1 &
second_pid=$!
E2E_PIDS+=($second_pid)
wait_until 15 'box=$(xdotool search --onlyvisible --name "^Horvane$" 2>/dev/null | head -n1); [ -n "$box" ]' ||
    fail "no message box titled Horvane appeared: $(cat "$E2E_TMP/second.log")"
wait_until 10 'timeout 10 /usr/bin/python3 "$HERE/read_labels.py" 2>/dev/null | grep -qxF "[Eine andere Instanz von Horvane läuft bereits]"' ||
    fail "the box does not say it in German: $(timeout 10 /usr/bin/python3 "$HERE/read_labels.py" 2>&1)"
xdotool windowactivate --sync "$box" key Return
wait_until 10 '! kill -0 $second_pid 2>/dev/null' || fail "the second instance kept running"
status=0
wait "$second_pid" || status=$?
[ "$status" = 0 ] || fail "the refused second start ended with status $status"
[ "$(sha256sum "$SETTINGS_FILE")" = "$before" ] || fail "the settings file was changed"
echo "PASS"
