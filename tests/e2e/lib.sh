# Shared helpers of the end-to-end tests: each test starts its own Xvfb (the
# server picks a free display), optionally openbox, and the real program
# with temporary settings and runtime folders. A trap stops all of it.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/horvane-e2e.XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "/tmp/horvane-e2e-fail-$(basename "$0" .sh).png" 2>/dev/null || true
    fi
    exit 1
}

# light_wood_ring EDGE_R EDGE_G EDGE_B RING BAND: the colour of ring RING,
# counted from the window's edge, of a light wood band BAND pixels wide whose
# edge is EDGE_R,EDGE_G,EDGE_B: it blends towards the wood's 153,102,51.
light_wood_ring() {
    awk -v r="$1" -v g="$2" -v b="$3" -v i="$4" -v n="$5" 'BEGIN {
        printf "%d,%d,%d", int(r - i * (r - 153) / n), int(g - i * (g - 102) / n), int(b - i * (b - 51) / n) }'
}

# close_enough R,G,B R,G,B: every component within 1 (single-precision steps).
close_enough() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, p, ","); split(b, q, ",");
        for (k = 1; k <= 3; k++) if (p[k] - q[k] > 1 || q[k] - p[k] > 1) exit 1 }'
}

# start_accessibility_bus: a session bus and an accessibility bus of our own,
# so that labels, tooltips and message boxes are read as a screen reader reads
# them; the programs started afterwards use them.
start_accessibility_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/session-bus" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    wait_until 5 '[ -s "$E2E_TMP/session-bus" ]' || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# start_display [openbox]: a 1280x1024 screen at 96 DPI with a known desktop colour.
start_display() {
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local num
    read -r -t 10 num <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$num"
    xsetroot -solid '#3366cc'
    if [ "${1:-}" = openbox ]; then
        openbox >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        wait_until 5 "xprop -root _NET_WORKAREA 2>/dev/null | grep -q =" ||
            fail "openbox did not start"
    fi
}

# English menus: a first start takes the system's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# A fresh user: settings and runtime folders of our own.
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SETTINGS_FILE="$XDG_CONFIG_HOME/Horvane/Horvane.conf"

# The program sets the clock through the system's time service on the system
# bus. Here that bus is never the machine's: by default an address where
# nothing listens, after start_time_service a private bus with a fake service.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$E2E_TMP/no-system-bus"

# start_time_service FAKE [REFUSAL [OPTION...]]: a private dbus-daemon as the
# system bus and the fake time service on it, recording each call (one line:
# usec_utc relative interactive received_usec) to $TIME_SERVICE_CALLS.
# REFUSAL ("NAME:MESSAGE", or empty) makes it refuse every call; OPTIONs go
# to the fake as they are (--ntp true --ntp-synchronized true).
start_time_service() {
    local fake=$1 refusal=${2:-}
    shift
    [ $# -eq 0 ] || shift
    cat >"$E2E_TMP/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=$E2E_TMP/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --nofork --nopidfile --print-address=1 --config-file="$E2E_TMP/bus.conf" \
        >"$E2E_TMP/bus.address" 2>/dev/null &
    E2E_PIDS+=($!)
    wait_until 5 '[ -s "$E2E_TMP/bus.address" ]' || fail "the private bus did not start"
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus.address")
    case $DBUS_SYSTEM_BUS_ADDRESS in
        "unix:path=$E2E_TMP/system-bus"*) export DBUS_SYSTEM_BUS_ADDRESS ;;
        *) fail "the private bus has an unexpected address: $DBUS_SYSTEM_BUS_ADDRESS" ;;
    esac
    TIME_SERVICE_CALLS="$E2E_TMP/time-service.calls"
    : >"$TIME_SERVICE_CALLS"
    local args=(--bus "$DBUS_SYSTEM_BUS_ADDRESS" --record "$TIME_SERVICE_CALLS")
    [ -z "$refusal" ] || args+=(--refuse "$refusal")
    args+=("$@")
    "$fake" "${args[@]}" >"$E2E_TMP/time-service.out" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 5 'grep -qx ready "$E2E_TMP/time-service.out"' || fail "the fake time service did not start"
}

# write_settings: the settings file from standard input. Unless the text has
# its own [Network] section, the time check is pointed at a closed local port:
# no test reaches past this machine.
write_settings() {
    mkdir -p "$(dirname "$SETTINGS_FILE")"
    cat >"$SETTINGS_FILE"
    if ! grep -q '^\[Network\]' "$SETTINGS_FILE"; then
        printf '\n[Network]\nTimePage=http://127.0.0.1:9/cgi-bin/timer.pl\nNtpServers=127.0.0.1:9\nDateSites=http://127.0.0.1:9/\nMakerPage=http://127.0.0.1:9/\nProbeSite=http://127.0.0.1:9/\n' >>"$SETTINGS_FILE"
    fi
}
write_settings </dev/null

# wait_until SECONDS COMMAND: polls COMMAND every 0.1 s, for up to three
# times SECONDS: the test command runs two end-to-end tests at once on two
# cores, each with its own X server. A passing test waits no longer for it.
wait_until() {
    local deadline=$((SECONDS + 3 * $1))
    while ! eval "$2"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# start_clock COMMAND...: starts the program, without the right to set the
# clock, and waits for its window.
start_clock() {
    "${WITHOUT_TIME_RIGHT[@]}" "$@" >"$E2E_TMP/clock.log" 2>&1 &
    CLOCK_PID=$!
    E2E_PIDS+=($CLOCK_PID)
    wait_until 10 'CLOCK_WID=$(xdotool search --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" 2>/dev/null | head -n1); [ -n "$CLOCK_WID" ]' ||
        fail "the clock window did not appear"
    export CLOCK_WID
}

# window_geometry WID: sets X, Y, WIDTH, HEIGHT of the window's client area
# on the screen (xwininfo's absolute position: xdotool counts a window
# manager's frame twice).
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# pixel X Y: the screen pixel as "r,g,b".
pixel() {
    convert x:root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# setting SECTION KEY: a value from the settings file.
setting() {
    awk -v s="[$1]" -v k="$2" '$0 == s {on=1; next} /^\[/ {on=0} on && index($0, k "=") == 1 {print substr($0, length(k) + 2)}' "$SETTINGS_FILE"
}

# count_colour X Y W H RRGGBB: how many screen pixels of that colour lie in the rectangle.
count_colour() {
    convert x:root -crop "$3x$4+$1+$2" -depth 8 txt:- | grep -ci "#$5" || true
}

# open_menu: right click on the clock's first line; waits for the popup.
open_menu() {
    window_geometry "$CLOCK_WID"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 4)) click 3
    wait_until 5 'xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"' ||
        fail "no popup menu appeared"
    sleep 0.3
}

# toplevel_of WID: the window that holds WID directly below the root (the
# window manager's frame, or WID itself without one), in decimal.
toplevel_of() {
    local id=$1 parent
    while :; do
        parent=$(xwininfo -children -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        if [ -z "$parent" ] || [ "$(xwininfo -children -id "$parent" | grep -c 'Parent window id: 0x0')" -gt 0 ]; then
            echo $((id))
            return
        fi
        id=$parent
    done
}

# start_http_server SERVER ROUTE...: a local test server on 127.0.0.1; sets HTTP_PORT.
start_http_server() {
    local server=$1
    shift
    local args=()
    local route
    for route in "$@"; do args+=(--route "$route"); done
    "$server" --port-file "$E2E_TMP/http.port" "${args[@]}" >/dev/null 2>"$E2E_TMP/http.log" &
    E2E_PIDS+=($!)
    wait_until 5 '[ -s "$E2E_TMP/http.port" ]' || fail "the local HTTP server did not start"
    HTTP_PORT=$(cat "$E2E_TMP/http.port")
}

# Prefix for a command that must run without the right to set the clock:
# root drops it from its capabilities, anyone else never had it.
WITHOUT_TIME_RIGHT=()
if [ "$(id -u)" -eq 0 ]; then
    WITHOUT_TIME_RIGHT=(setpriv --bounding-set -sys_time --inh-caps -sys_time --)
fi

# serve_time_pages SERVER MAKER_PAGE: a local time page (03:48:10 UTC) and
# maker's page, with the settings' time check pointed at them.
serve_time_pages() {
    start_http_server "$1" \
        "/cgi-bin/timer.pl=<html><BR>Dec. 12, 03:48:10 UTC<BR>Universal Time</html>" \
        "/=$2"
    check_time_at_local_server /cgi-bin/timer.pl
}

# check_time_at_local_server PATH: settings whose time check reads the time
# page at PATH of the local server on $HTTP_PORT, and its root for the rest.
check_time_at_local_server() {
    write_settings <<INI
[Network]
TimePage=http://127.0.0.1:$HTTP_PORT$1
MakerPage=http://127.0.0.1:$HTTP_PORT/
ProbeSite=http://127.0.0.1:$HTTP_PORT/
INI
}

# make_test_certificates: a certificate authority of the test's own
# ($E2E_TMP/ca.pem) and a certificate it signed for 127.0.0.1
# ($E2E_TMP/server.pem, server.key), made with openssl and valid from a day
# ago, so that a program shown an earlier time still takes it. Only the
# program under test is told to trust the authority (HORVANE_TEST_CA_FILE);
# the machine's store never is.
make_test_certificates() {
    command -v openssl >/dev/null || fail "openssl is missing (scripts/install-deps.sh test)"
    local dayago=(env "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1" "FAKETIME=-1d")
    local key=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
    (
        cd "$E2E_TMP"
        printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >server.ext
        "${dayago[@]}" openssl req -x509 "${key[@]}" -keyout ca.key -out ca.pem -days 3 \
            -subj "/CN=Horvane end-to-end test authority" \
            -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign
        "${dayago[@]}" openssl req "${key[@]}" -keyout server.key -out server.csr -subj /CN=127.0.0.1
        "${dayago[@]}" openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial \
            -out server.pem -days 3 -extfile server.ext
    ) >"$E2E_TMP/openssl.log" 2>&1 || fail "openssl: $(cat "$E2E_TMP/openssl.log")"
    export HORVANE_TEST_CA_FILE="$E2E_TMP/ca.pem"
}

# free_udp_port: a UDP port on 127.0.0.1 that nothing uses now.
free_udp_port() {
    /usr/bin/python3 -c 'import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

# start_chronyd BUILD_DIR: Debian's chronyd, unpacked into the build folder
# and never installed, as an NTP server on 127.0.0.1 at a free high port
# (NTP_PORT). -x: it never touches this machine's clock; no control port, pid
# and drift files of its own; it serves this machine's time at stratum 3.
start_chronyd() {
    local chronyd
    chronyd=$("$(dirname "${BASH_SOURCE[0]}")/../../scripts/unpack-chrony.sh" "$1") ||
        fail "no chronyd to start"
    NTP_PORT=$(free_udp_port)
    cat >"$E2E_TMP/chrony.conf" <<CONF
port $NTP_PORT
bindaddress 127.0.0.1
allow 127.0.0.1
local stratum 3
cmdport 0
bindcmdaddress /
pidfile $E2E_TMP/chronyd.pid
driftfile $E2E_TMP/chronyd.drift
CONF
    "$chronyd" -x -d -u root -f "$E2E_TMP/chrony.conf" >"$E2E_TMP/chronyd.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 5 'grep -q "Disabled control of system clock" "$E2E_TMP/chronyd.log"' ||
        fail "chronyd did not start: $(cat "$E2E_TMP/chronyd.log")"
}
