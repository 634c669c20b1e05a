#!/usr/bin/env bash
# Zone times from the system's time-zone database, under a faked date, read
# from the labels as a screen reader reads them: Moscow keeps UTC+3 in summer,
# a zone picked shortly before its summer-time switch follows it without being
# picked again, and the "classic" rules give the old answer back.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in faketime dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

start_display openbox

# A session bus and an accessibility bus of our own; no system bus at all.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$E2E_TMP/no-system-bus"
start_accessibility_bus

# labels: the clock's label texts, one "[text]" per line.
labels() {
    timeout 10 /usr/bin/python3 "$HERE/read_labels.py" 2>/dev/null || true
}

# children_of PID: the process ids of PID's children.
children_of() {
    cat /proc/"$1"/task/*/children 2>/dev/null || true
}

# start_at DATE: the clock on a faked UTC date that keeps running; its timers
# run on the real monotonic clock. faketime runs the clock as its child.
start_at() {
    start_clock env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "$1" "$CLOCK"
    local child
    for child in $(children_of "$CLOCK_PID"); do E2E_PIDS+=("$child"); done
}

stop_clock() {
    local pid
    for pid in $(children_of "$CLOCK_PID") "$CLOCK_PID"; do kill "$pid" 2>/dev/null || true; done
    wait_until 5 '! xdotool search --name "^UTC  " >/dev/null 2>&1' || fail "the clock did not end"
}

# pick_zone REGION ITEM: Displayed time > the region (0 = Afghanistan, the
# fourth entry after the three display modes) > its zone item ITEM.
pick_zone() {
    open_menu
    xdotool key Down Right
    sleep 0.3
    local i
    for ((i = 0; i < $1 + 3; i++)); do xdotool key Down; done
    xdotool key Right
    sleep 0.4
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    xdotool key Return
}

# expect_label REGEX WHAT SECONDS: waits until a label's text matches.
expect_label() {
    local pattern="^\[$1\]\$"
    wait_until "$3" 'labels | grep -Eq "$pattern"' ||
        fail "$2: no label like '$1' in: $(labels | tr '\n' ' ') (title: $(xdotool getwindowname "$CLOCK_WID"))"
}

# 1. Moscow in July 2026: UTC+3 all year, 15:xx at 12:xx UTC.
start_at "2026-07-15 12:00:00"
expect_label " 12:[0-5][0-9]:[0-5][0-9] " "the first line (UTC)" 15
pick_zone 5 4
expect_label " 15:[0-5][0-9]:[0-5][0-9] " "Moscow in July" 10
expect_label " MSK " "the abbreviation label" 5
stop_clock

# 2. Paris, picked before Europe's switch at 01:00:00 UTC on 29 March 2026:
#    02:00 local becomes 03:00 without a new pick.
start_at "2026-03-29 00:59:30"
pick_zone 5 2
expect_label " 01:59:[0-5][0-9] " "Paris before the switch" 10
expect_label " 03:00:[0-5][0-9] " "Paris after the switch" 45
stop_clock

# 3. The built-in rules: Moscow gets its old summer hour back.
write_settings <<'INI'
[Zones]
Rules=classic
INI
start_at "2026-07-15 12:00:00"
expect_label " 12:[0-5][0-9]:[0-5][0-9] " "the first line (UTC), classic" 15
pick_zone 5 4
expect_label " 16:[0-5][0-9]:[0-5][0-9] " "Moscow in July under the classic rules" 10
stop_clock
echo "PASS"
