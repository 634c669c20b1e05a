#!/usr/bin/env bash
# Without an X display the clock says in one line which display it could not
# open and ends with status 1, before it touches the settings or the
# single-instance lock. A platform that needs no X display still starts.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM

# A display number no X server answers at.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
cp "$SETTINGS_FILE" "$E2E_TMP/settings.before"

# environment | arguments | what standard error must say
cases=(
    "||^Horvane: cannot open the display: DISPLAY is not set$"
    "DISPLAY=:$free||^Horvane: cannot open the display \":$free\"$"
    "|-display :$free|^Horvane: cannot open the display \":$free\"$"
    "DISPLAY=:0|-display :$free|\":$free\"$"
    "QT_QPA_PLATFORM=xcb DISPLAY=:$free||\":$free\"$"
    "DISPLAY=:$free|-platform xcb|\":$free\"$"
)
for row in "${cases[@]}"; do
    IFS='|' read -r environment arguments want_err <<<"$row"
    status=0
    # shellcheck disable=SC2086 # the environment and the arguments are words
    env $environment timeout 10 "${WITHOUT_TIME_RIGHT[@]}" "$CLOCK" $arguments >"$E2E_TMP/out" 2>"$E2E_TMP/err" ||
        status=$?
    [ "$status" = 1 ] || fail "'$environment $arguments': status $status, want 1: $(cat "$E2E_TMP/err")"
    [ ! -s "$E2E_TMP/out" ] || fail "'$environment $arguments': standard output is '$(cat "$E2E_TMP/out")'"
    [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "'$environment $arguments': not one line: $(cat "$E2E_TMP/err")"
    grep -qE "$want_err" "$E2E_TMP/err" || fail "'$environment $arguments': standard error is '$(cat "$E2E_TMP/err")'"
done
cmp -s "$SETTINGS_FILE" "$E2E_TMP/settings.before" || fail "the settings file was touched"
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "the runtime folder holds $(ls -A "$XDG_RUNTIME_DIR")"

# Qt's offscreen platform needs no display: the clock runs until the timeout ends it.
for environment in "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORM=offscreen DISPLAY=:$free"; do
    status=0
    # shellcheck disable=SC2086
    env $environment timeout 3 "${WITHOUT_TIME_RIGHT[@]}" "$CLOCK" >"$E2E_TMP/out" 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "'$environment': status $status, $(cat "$E2E_TMP/out")"
done
echo "PASS"
