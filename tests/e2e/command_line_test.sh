#!/usr/bin/env bash
# The command line answers without a display and touches neither the settings
# nor the single-instance lock; Qt's own options still start the clock.
source "$(dirname "$0")/lib.sh"
CLOCK=$1
unset DISPLAY WAYLAND_DISPLAY

cp "$SETTINGS_FILE" "$E2E_TMP/settings.before"

# arguments | exit status | standard output must match | standard error must match
cases=(
    "--version|0|^Horvane 1\.00$|^$"
    "-v|0|^Horvane 1\.00$|^$"
    "--help|0|^Usage: .*--version|^$"
    "-h|0|^Usage: .*--help|^$"
    "--frobnicate|2|^$|^Unknown option 'frobnicate'.*Usage: "
    "-x|2|^$|^Unknown option 'x'.*Usage: "
    "--help --frobnicate|2|^$|Usage: "
    "stray|2|^$|^Unexpected argument 'stray'.*Usage: "
)
for row in "${cases[@]}"; do
    IFS='|' read -r arguments want_status want_out want_err <<<"$row"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    timeout 5 "$CLOCK" $arguments >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
    [ "$status" -eq "$want_status" ] || fail "'$arguments': status $status, want $want_status"
    out=$(tr '\n' ' ' <"$E2E_TMP/out" | sed 's/ $//')
    err=$(tr '\n' ' ' <"$E2E_TMP/err" | sed 's/ $//')
    [[ $out =~ $want_out ]] || fail "'$arguments': standard output is '$out'"
    [[ $err =~ $want_err ]] || fail "'$arguments': standard error is '$err'"
done

cmp -s "$SETTINGS_FILE" "$E2E_TMP/settings.before" || fail "the settings file was touched"
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "the runtime folder holds $(ls -A "$XDG_RUNTIME_DIR")"

# Qt's own options go to Qt: the clock starts (and is stopped by the timeout).
status=0
timeout 3 "${WITHOUT_TIME_RIGHT[@]}" "$CLOCK" -platform offscreen -reverse >"$E2E_TMP/out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen: status $status, $(cat "$E2E_TMP/out")"
echo "PASS"
