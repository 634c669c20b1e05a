#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: the test runner's emulator
# and the end-to-end tests' launcher. Wine can pass a clock change on to the
# host, so the program runs without the right to set the time; and only in a
# Wine prefix of the caller's making (WINEPREFIX), never the user's own.
#   wine-run.sh [--unix-lines] PROGRAM [ARGUMENT...]
#   wine-run.sh --server [ARGUMENT...]   the prefix's wineserver (-w waits, -k ends it)
#   --unix-lines      standard output with Unix line ends (for the test runner,
#                     which reads test names line by line)
#   HORVANE_QT_MINGW  the Windows Qt whose DLLs the programs load
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name a throw-away Wine prefix}"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompt in a new prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The programs load Qt's DLLs from there: only from a folder that is the
# user's own and writable by no one else.
source "$(dirname "$0")/qt-folders.sh"
qt=$(trusted_qt_folder "the Windows Qt (HORVANE_QT_MINGW)" "${HORVANE_QT_MINGW:-$(qt_mingw_default)}")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# Wine's Z: drive is the host's root.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$winpthread")"

# Whoever runs it, root or not: no Wine process may ever hold that right.
without_time_right=(setpriv --inh-caps=-sys_time --bounding-set=-sys_time --)
if [ "${1:-}" = --server ]; then
    shift
    exec "${without_time_right[@]}" wineserver "$@"
fi
if [ "${1:-}" = --unix-lines ]; then
    shift
    # Wine starts its own processes (services, the desktop) when a program
    # first needs them, and they inherit the program's standard output and
    # error: a pipe there (the test runner's) would stay open as long as they
    # run, long after the program has ended. Files take the output instead.
    output=$(mktemp) errors=$(mktemp)
    trap 'rm -f "$output" "$errors"' EXIT
    set +e
    "${without_time_right[@]}" wine "$@" >"$output" 2>"$errors"
    status=$?
    tr -d '\r' <"$output"
    cat "$errors" >&2
    exit "$status"
fi
exec "${without_time_right[@]}" wine "$@"
