#!/usr/bin/env bash
# Whatever the settings file holds, the clock starts on screen with defaults
# where needed, and a file it could not parse survives as a copy.
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display openbox

# run_case NAME: starts the clock on the current settings, checks it is on
# screen, closes it from its menu and checks a new file was saved.
run_case() {
    start_clock "$CLOCK"
    window_geometry "$CLOCK_WID"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
        fail "$1: the clock is not on screen ($X,$Y ${WIDTH}x$HEIGHT)"
    [ "$WIDTH" -gt 50 ] && [ "$HEIGHT" -gt 20 ] || fail "$1: the clock has no size"
    open_menu
    xdotool key Up Return
    wait_until 10 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "$1: Close did not end the program"
    [ "$(setting FRAME STYLE)" != "" ] || fail "$1: nothing saved"
}

mkdir -p "$(dirname "$SETTINGS_FILE")"

rm -f "$SETTINGS_FILE"
run_case missing

: >"$SETTINGS_FILE"
run_case empty

write_settings <<'INI'
[Geometry]
Left=-99999999
Top=99999999
Right=abc
Bottom=
displayTime=99
Language=-7
Startup=2
txtCol=-1
showCmd=x
[FRAME]
STYLE=seven
INI
run_case out-of-range
[ "$(setting Geometry displayTime)" = 0 ] || fail "displayTime did not fall back to 0"
[ "$(setting Geometry txtCol)" = 65535 ] || fail "txtCol did not fall back to yellow"
[ "$(setting FRAME STYLE)" = 0 ] || fail "STYLE did not fall back to light wood"

{ printf '[Geome'; head -c 2000 /dev/urandom | tr -d ']\n'; } >"$SETTINGS_FILE"  # a section header that never closes
cp "$SETTINGS_FILE" "$E2E_TMP/garbage"
run_case garbage
cmp -s "$SETTINGS_FILE.unreadable" "$E2E_TMP/garbage" || fail "the unparsable file was not kept"

# A line without '=' inside a section: the file looks fine until that section
# is read, yet it is copied aside before the first save, and the saves work.
rm -f "$SETTINGS_FILE.unreadable"
printf '[Geometry]\nLeft 300\nTop=222\n; placed by hand\n[FRAME]\nSTYLE=2\n' >"$SETTINGS_FILE"
cp "$SETTINGS_FILE" "$E2E_TMP/broken-line"
run_case broken-line
cmp -s "$SETTINGS_FILE.unreadable" "$E2E_TMP/broken-line" || fail "the file with a broken line was not kept"
[ "$(setting FRAME STYLE)" = 2 ] || fail "the readable settings were not kept"
grep -q "could not be saved" "$E2E_TMP/clock.log" && fail "a working save was told as failed: $(cat "$E2E_TMP/clock.log")"
echo "PASS"
