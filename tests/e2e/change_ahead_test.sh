#!/usr/bin/env bash
# A summer-time change ahead, under a faked date a day before Paris's October
# 2026 change: with Paris shown, an arrow down sits beside the zone's time on
# the screen, and a screen reader reads the change from the zone line's
# description.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in faketime dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

start_display openbox

# A session bus and an accessibility bus of our own; no system bus at all.
start_accessibility_bus

labels() {
    timeout 10 /usr/bin/python3 "$HERE/read_labels.py" --details 2>/dev/null || true
}

# Paris (Europe, the sixth region; its third row), remembered from before.
write_settings <<'INI'
[Zones]
Displayed=row:6:3
INI
# Paris changes at 01:00:00 UTC on 25 October 2026; a day before.
start_clock env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "2026-10-24 01:00:00" "$CLOCK"
for child in $(cat /proc/"$CLOCK_PID"/task/*/children 2>/dev/null); do E2E_PIDS+=("$child"); done

text='Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)'
wait_until 15 'labels | grep -F "{ CET " | grep -qF " | $text}"' ||
    fail "the zone line does not tell of the change: $(labels | tr '\n' ' ')"

# Within a day of the change: the arrow, a label of its own, on the screen.
wait_until 10 'labels | grep -q "^\[↓\] "' || fail "no marker: $(labels | tr '\n' ' ')"
read -r mx my mw mh < <(labels | sed -n 's/^\[↓\] {[^}]*} //p' | head -n1)
[ "${mw:-0}" -gt 0 ] && [ "${mh:-0}" -gt 0 ] || fail "the marker has no place on the screen"
window_geometry "$CLOCK_WID"
[ "$mx" -ge "$X" ] && [ $((mx + mw)) -le $((X + WIDTH)) ] && [ "$my" -ge "$Y" ] &&
    [ $((my + mh)) -le $((Y + HEIGHT)) ] || fail "the marker ($mx $my $mw $mh) is outside the window"
import -window root "$E2E_TMP/shot.png"
colours=$(convert "$E2E_TMP/shot.png" -crop "${mw}x${mh}+${mx}+${my}" -unique-colors txt:- | grep -c '#')
[ "$colours" -gt 2 ] || fail "nothing drawn where the marker is ($colours colours)"
echo "PASS"
