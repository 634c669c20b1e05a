# Shared helpers of the Windows end-to-end tests. scripts/test-windows.sh runs
# them with the Windows build folder as their argument, in its throw-away Wine
# prefix (WINEPREFIX) and on its Xvfb (DISPLAY). Every Windows program runs
# through wine-run.sh, without the right to set the time.
set -euo pipefail
: "${WINEPREFIX:?}" "${DISPLAY:?}"
BUILD=$1
WINE_RUN=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows" && pwd)/wine-run.sh
CLOCK=$BUILD/app/program/horvane.exe
RECORDING=$BUILD/tests/e2e/horvane_recording.exe
SERVER=$BUILD/tests/support/http/horvane_test_http_server.exe
SETTINGS_KEY='HKCU\Software\Horvane\Horvane'

E2E_TMP=$(mktemp -d /tmp/horvane-wine-e2e.XXXXXX)
E2E_PIDS=()
e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    import -window root "/tmp/horvane-wine-e2e-fail-$(basename "$0" .sh).png" 2>/dev/null || true
    exit 1
}

# How long a test waits for what it expects, in seconds. A test goes on as
# soon as its condition holds, so only a failing test waits the whole time:
# the limit is generous, for Wine on a busy machine may take many times the
# usual.
LIMIT=120

# wait_until SECONDS COMMAND: polls COMMAND every 0.2 s.
wait_until() {
    local deadline=$((SECONDS + $1))
    while ! eval "$2"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# fresh_settings: no stored settings, and the time check pointed at a closed
# local port unless a test points it elsewhere: no test reaches past this machine.
fresh_settings() {
    "$WINE_RUN" reg delete 'HKCU\Software\Horvane' /f >/dev/null 2>&1 || true
    time_check_at "http://127.0.0.1:9"
}

# time_check_at URL: the time page at URL/cgi-bin/timer.pl, the rest at URL/.
time_check_at() {
    cat >"$E2E_TMP/network.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Horvane\\Horvane\\Network]
"TimePage"="$1/cgi-bin/timer.pl"
"MakerPage"="$1/"
"ProbeSite"="$1/"
REG
    "$WINE_RUN" regedit /S "Z:${E2E_TMP//\//\\}\\network.reg" >/dev/null 2>&1
}

# setting SECTION KEY: a stored value, empty when absent.
setting() {
    "$WINE_RUN" reg query "$SETTINGS_KEY\\$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v k="$2" '$1 == k && $2 == "REG_SZ" {print $3}'
}

# visible_windows: the ids of the windows on the screen, sorted.
visible_windows() {
    xdotool search --onlyvisible --name '.*' 2>/dev/null | sort
}

# start_clock PROGRAM: starts it and waits for its window with a time title
# on the screen; from then on every title it shows is written down, so that
# a notice that shows only for a moment is seen however busy the machine is.
start_clock() {
    "$WINE_RUN" "$1" >"$E2E_TMP/clock.log" 2>&1 &
    CLOCK_PID=$!
    E2E_PIDS+=("$CLOCK_PID")
    wait_until "$LIMIT" 'CLOCK_WID=$(xdotool search --onlyvisible --name "^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$" 2>/dev/null | head -n1); [ -n "$CLOCK_WID" ]' ||
        fail "the clock window did not appear: $(cat "$E2E_TMP/clock.log")"
    CLOCK_WINDOWS=$(visible_windows)
    CLOCK_TITLES=$E2E_TMP/titles.$CLOCK_PID
    xprop -id "$CLOCK_WID" -spy _NET_WM_NAME >"$CLOCK_TITLES" 2>/dev/null &
    E2E_PIDS+=($!)
}

# shown_titles: the titles of the clock's window since it appeared, in order.
shown_titles() {
    sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p' "$CLOCK_TITLES"
}

# shown_after TITLE REGEX: whether a title matching REGEX (extended, whole)
# has shown since TITLE did.
shown_after() {
    shown_titles | sed -n "/^$1\$/,\$p" | grep -Eqx "$2"
}

# window_geometry WID: X, Y, WIDTH, HEIGHT of the window on the screen.
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# opens_a_window COMMAND...: runs COMMAND and waits for a window that was not
# on the screen before (a menu that opens).
opens_a_window() {
    local before
    before=$(visible_windows)
    "$@"
    wait_until "$LIMIT" '[ -n "$(comm -13 <(echo "$before") <(visible_windows))" ]'
}

# right_click_clock: a right click on the clock's first line.
right_click_clock() {
    window_geometry "$CLOCK_WID"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 4)) click 3
}

# open_menu: once the menus opened before have closed, a right click on the
# clock's first line; waits for the popup.
open_menu() {
    wait_until "$LIMIT" '[ -z "$(comm -13 <(echo "$CLOCK_WINDOWS") <(visible_windows))" ]' ||
        fail "a menu stayed open"
    opens_a_window right_click_clock || fail "no popup menu appeared"
}

# choose_frame STYLE: the frame style STYLE from the menu; waits until the
# clock has stored it, as it does each choice.
choose_frame() {
    local style=$1 keys=() i
    open_menu
    # Frame is the fifth item from the bottom (Frame, Size, Language, About,
    # Close); its first entry is style 0.
    opens_a_window xdotool key Up Up Up Up Up Right || fail "the Frame menu did not open"
    for ((i = 0; i < style; i++)); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_until "$LIMIT" '[ "$(setting FRAME STYLE)" = "$style" ]' ||
        fail "FRAME STYLE is '$(setting FRAME STYLE)', want $style"
}

# start_http_server ROUTE...: the test server (a Windows program too) on 127.0.0.1; sets HTTP_PORT.
start_http_server() {
    local args=() route
    for route in "$@"; do args+=(--route "$route"); done
    "$WINE_RUN" "$SERVER" --port-file "Z:$E2E_TMP/http.port" "${args[@]}" >/dev/null 2>"$E2E_TMP/http.log" &
    E2E_PIDS+=($!)
    wait_until "$LIMIT" '[ -s "$E2E_TMP/http.port" ]' || fail "the local HTTP server did not start: $(cat "$E2E_TMP/http.log")"
    HTTP_PORT=$(tr -d '\r\n' <"$E2E_TMP/http.port")
}
