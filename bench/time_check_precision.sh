#!/usr/bin/env bash
# time_check_precision.sh BUILD_DIR [CHECKS]: how close to the true time the
# time check sets a PC whose clock is 30 s behind (libfaketime; the monotonic
# clock stays true). Run by hand, on a test build (the test command's
# build-test/, or any build with the tests, which holds the programs below).
#
# Each check is a fresh start of the program as it ships, trusting besides
# the certificate authority of a local HTTPS site, with the system's time
# service a fake on a private bus that records the instant it is asked to set
# and the true time it was asked at; the program never holds the right to set
# the clock. Two sources, CHECKS checks each (default 20):
#   ntp   Debian's chronyd on 127.0.0.1 (unpacked into the build folder, never
#         installed, started with -x), confirmed by the local HTTPS site's Date;
#   date  no NTP server answers: the HTTPS site's Date, refined below the second.
# Prints the median and the largest error of each.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
CHECKS=${2:-20}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../tests/e2e/lib.sh"
TRUSTING_CLOCK="$BUILD/tests/e2e/horvane_trusting_test_ca"
SERVER="$BUILD/tests/support/http/horvane_test_http_server"
FAKE_TIME_SERVICE="$BUILD/tests/support/dbus/horvane_fake_timedate"
for program in "$TRUSTING_CLOCK" "$SERVER" "$FAKE_TIME_SERVICE"; do
    [ -x "$program" ] || fail "$program is missing: build the tests first"
done
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
export TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1

start_chronyd "$BUILD"
make_test_certificates
"$SERVER" --port-file "$E2E_TMP/https.port" --tls-cert "$E2E_TMP/server.pem" \
    --tls-key "$E2E_TMP/server.key" --route "/=!date" >/dev/null 2>"$E2E_TMP/https.log" &
E2E_PIDS+=($!)
wait_until 5 '[ -s "$E2E_TMP/https.port" ]' || fail "the HTTPS site did not start"
HTTPS_PORT=$(cat "$E2E_TMP/https.port")
start_display
start_time_service "$FAKE_TIME_SERVICE"

# one_check NTP_PORT: a fresh start; prints the error of the instant set, in ms.
one_check() {
    write_settings <<INI
[Network]
NtpServers=127.0.0.1:$1
DateSites=https://127.0.0.1:$HTTPS_PORT/
ProbeSite=http://127.0.0.1:9/
INI
    : >"$TIME_SERVICE_CALLS"
    start_clock env "LD_PRELOAD=$FAKETIME_LIB" "FAKETIME=-30" "$TRUSTING_CLOCK"
    wait_until 20 '[ -s "$TIME_SERVICE_CALLS" ]' ||
        fail "the time service was not asked; log: $(cat "$E2E_TMP/clock.log")"
    kill "$CLOCK_PID"
    wait "$CLOCK_PID" 2>/dev/null || true
    local usec received
    read -r usec _ _ received <"$TIME_SERVICE_CALLS"
    awk -v d="$((usec - received))" 'BEGIN { printf "%.1f\n", d / 1000 }'
}

# summary FILE: the median and the largest error (by size) of the lines in FILE.
summary() {
    sort -g "$1" | awk '{ v[++n] = $1; a = $1 < 0 ? -$1 : $1; if (a > m) { m = a; w = $1 } }
        END { med = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
              printf "median %+.1f ms, largest %+.1f ms, %d checks\n", med, w, n }'
}

for source in ntp date; do
    port=$NTP_PORT
    [ "$source" = ntp ] || port=$(free_udp_port)  # where nothing answers
    : >"$E2E_TMP/$source.errors"
    for ((i = 1; i <= CHECKS; ++i)); do one_check "$port" >>"$E2E_TMP/$source.errors"; done
    echo "$source: $(summary "$E2E_TMP/$source.errors")"
done
