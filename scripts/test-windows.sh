#!/usr/bin/env bash
# Builds Horvane for Windows (scripts/windows/build.sh, against the Qt that
# scripts/windows/build-qt.sh made) and tests it under Wine, in a throw-away
# Wine prefix on an Xvfb of its own: the unit and widget tests, then the
# end-to-end tests of the real program and of the installer. Wine can pass a
# clock change on to the host, so the whole run, and every Wine process in it
# once more (scripts/windows/wine-run.sh), runs without the right to set the
# time, whoever starts it.
set -euo pipefail
if [ -z "${HORVANE_WITHOUT_TIME_RIGHT:-}" ]; then
    export HORVANE_WITHOUT_TIME_RIGHT=1
    exec setpriv --inh-caps=-sys_time --bounding-set=-sys_time -- "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HORVANE_WINDOWS_BUILD:-$root/build-windows}
export HORVANE_WINDOWS_BUILD=$build
# The Windows Qt, named once for the build and every Wine process alike,
# whatever folders the tests give their own programs.
source "$root/scripts/windows/qt-folders.sh"
export HORVANE_QT_MINGW=${HORVANE_QT_MINGW:-$(qt_mingw_default)}
started=$SECONDS
elapsed() { local s=$((SECONDS - started)); printf '%dm %02ds' $((s / 60)) $((s % 60)); }

"$root/scripts/windows/build.sh"

work=$(mktemp -d /tmp/horvane-wine.XXXXXX)
export WINEPREFIX="$work/prefix"
wine_run="$root/scripts/windows/wine-run.sh"
xvfb_pid=""
cleanup() {
    "$wine_run" --server -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The Windows programs' display: Wine draws their windows on this X server.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb_pid=$!
read -r display_number <"$work/displayfd"
export DISPLAY=":$display_number"
# English, as the tests expect of a first start.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# A fresh Windows of our own.
"$wine_run" wineboot --init
"$wine_run" --server -w
# One Wine for the whole run: its server stays up while no program runs (-p),
# and with it the services the first program starts. Left to itself, Wine
# ends them all once the last program has ended, and the next program
# starts them again, which on a busy machine takes many seconds of each test.
"$wine_run" --server -p
# Windows has Arial, which the clock's texts are laid out in; Wine has none
# of its own, so its metric twin from fonts-liberation stands in for it.
"$wine_run" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null

echo "== Unit and widget tests under Wine"
unit_status=0
(cd "$build" && ctest --output-on-failure -j2 --timeout 300) || unit_status=$?

echo "== End-to-end tests under Wine"
passed=0 failed=0
for test in "$root"/tests/windows_e2e/*_test.sh; do
    name=$(basename "$test" .sh)
    if bash "$test" "$build" >"$work/$name.log" 2>&1; then
        passed=$((passed + 1))
        echo "PASS $name"
    else
        failed=$((failed + 1))
        echo "FAIL $name"
        sed 's/^/    /' "$work/$name.log"
    fi
done
echo "Windows end-to-end: $passed passed, $failed failed"
echo "Windows tests took $(elapsed) in all."
[ "$unit_status" -eq 0 ] && [ "$failed" -eq 0 ]
