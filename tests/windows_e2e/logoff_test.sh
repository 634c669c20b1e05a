#!/usr/bin/env bash
# The end of a Windows session (Wine's: WM_QUERYENDSESSION, then
# WM_ENDSESSION to every window) ends the clock, with what was chosen in the
# registry.
source "$(dirname "$0")/lib.sh"

fresh_settings
start_clock "$CLOCK"
# Three down from the first entry of the Frame menu (the fifth item from the
# bottom): style 3.
open_menu
xdotool key Up Up Up Up Up Right
sleep 0.5
xdotool key Down Down Down Return
sleep 1

"$WINE_RUN" wineboot --end-session >"$E2E_TMP/end-session.log" 2>&1 || true
wait_until 20 '! kill -0 "$CLOCK_PID" 2>/dev/null' || fail "the clock outlived the session"
[ "$(setting FRAME STYLE)" = 3 ] || fail "FRAME STYLE is '$(setting FRAME STYLE)', want 3"
[ "$(setting Geometry displayTime)" = 0 ] || fail "the other settings were not written"
echo PASS
