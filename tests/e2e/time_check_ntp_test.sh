#!/usr/bin/env bash
# The time check against a real NTP server, Debian's chronyd (unpacked into
# the build folder, never installed, started with -x so that it never touches
# this machine's clock), confirmed by the Date of a local HTTPS site whose
# certificate comes from the test's own authority, on a PC 30 seconds behind
# (libfaketime; Qt's timers keep the real monotonic clock). The fake time
# service on a private bus records the instant it is asked to set and the
# true time it was asked at: they are within 20 ms. The notice is green, and
# the "Synchronize time" item's tooltip, read as a screen reader reads it,
# tells of the NTP server and of the confirmation over HTTPS.
source "$(dirname "$0")/lib.sh"
SERVER=$3 FAKE_TIME_SERVICE=$4 BUILD_DIR=$5 TRUSTING_CLOCK=$6
HERE=$(cd "$(dirname "$0")" && pwd)
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$FAKETIME_LIB" ] || fail "libfaketime is not installed (package faketime)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
export TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1

start_chronyd "$BUILD_DIR"
make_test_certificates
"$SERVER" --port-file "$E2E_TMP/https.port" --tls-cert "$E2E_TMP/server.pem" \
    --tls-key "$E2E_TMP/server.key" --route "/=!date" >/dev/null 2>"$E2E_TMP/https.log" &
E2E_PIDS+=($!)
wait_until 5 '[ -s "$E2E_TMP/https.port" ]' || fail "the HTTPS site did not start: $(cat "$E2E_TMP/https.log")"
write_settings <<INI
[Network]
NtpServers=127.0.0.1:$NTP_PORT
DateSites=https://127.0.0.1:$(cat "$E2E_TMP/https.port")/
ProbeSite=http://127.0.0.1:9/
INI

start_display openbox
start_accessibility_bus
start_time_service "$FAKE_TIME_SERVICE"
start_clock env "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=-30" "$TRUSTING_CLOCK"
wait_until 15 '[ -s "$TIME_SERVICE_CALLS" ]' ||
    fail "the time service was not asked; log: $(cat "$E2E_TMP/clock.log")"
read -r usec relative _ received <"$TIME_SERVICE_CALLS"
[ "$relative" = false ] || fail "asked for a relative change"
off_us=$((usec - received))
echo "set ${off_us} us from the true time"
[ "${off_us#-}" -le 20000 ] || fail "asked for a time $off_us us from the true time"
wait_until 10 'xdotool search --name "^UTC  sync ok$" >/dev/null 2>&1' ||
    fail "no success notice; log: $(cat "$E2E_TMP/clock.log")"
grep -qx "HEAD /" "$E2E_TMP/https.log" || fail "the HTTPS site was not asked"
wait_until 5 'xdotool search --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" >/dev/null 2>&1' ||
    fail "the time did not come back after the notice"

open_menu
menu=$(xdotool search --onlyvisible --class horvane | grep -vx "$CLOCK_WID" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu")"
tip=$(timeout 60 /usr/bin/python3 "$HERE/read_menu_tooltip.py" "$X" "$Y" "$WIDTH" "$HEIGHT" 2>"$E2E_TMP/tip.err") ||
    fail "no tooltip in the menu: $(cat "$E2E_TMP/tip.err")"
pattern='^Last check [0-9]{2}:[0-9]{2} UTC: −(29\.9[0-9]{2}|30\.0[0-9]{2}) s ±0\.[0-9]{3} s from 1 NTP server, confirmed over HTTPS; automatic time synchronisation is off$'
[[ "$tip" =~ $pattern ]] || fail "the tooltip reads: $tip"
xdotool key Escape
[ "$(wc -l <"$TIME_SERVICE_CALLS")" -eq 1 ] || fail "more than one change: $(cat "$TIME_SERVICE_CALLS")"
echo "tooltip: $tip"
echo "PASS"
