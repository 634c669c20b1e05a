#!/usr/bin/env bash
# The end of a Windows session (Wine's: WM_QUERYENDSESSION, then
# WM_ENDSESSION to every window) ends the clock, with what was chosen in the
# registry.
source "$(dirname "$0")/lib.sh"

fresh_settings
start_clock "$CLOCK"
choose_frame 3

"$WINE_RUN" wineboot --end-session >"$E2E_TMP/end-session.log" 2>&1 || true
wait_until "$LIMIT" '! kill -0 "$CLOCK_PID" 2>/dev/null' || fail "the clock outlived the session"
[ "$(setting FRAME STYLE)" = 3 ] || fail "FRAME STYLE is '$(setting FRAME STYLE)', want 3"
[ "$(setting Geometry displayTime)" = 0 ] || fail "the other settings were not written"
echo PASS
