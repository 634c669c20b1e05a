#!/usr/bin/env bash
# Soak run: the real clock under Xvfb and openbox for SOAK_SECONDS (150 by
# default; set it for a longer run), with a time check every three seconds
# against local pages, while the script keeps working its menus: zones,
# region submenus left open, frames, languages, display modes, text colours
# and checks on request. Meanwhile the title is sampled every second.
#
# Passes when, over the whole run, the clock never stood still for more than
# three seconds, every check succeeded with the page's time, resident memory
# grew by less than 1 MiB between the end of the warm-up and the end, and the
# clock still answers its menu and closes from it, saving its settings.
#
# Usage: soak_test.sh HORVANE_SOAK HORVANE_TEST_HTTP_SERVER
source "$(dirname "$0")/../e2e/lib.sh"
SOAK=$1 SERVER=$2
SOAK_SECONDS=${SOAK_SECONDS:-150}
WARMUP_SECONDS=30
MAX_GROWTH_KB=1024
STALE_SECONDS=3
# The soak program checks every 3 s; allow for checks lost to a busy machine.
MIN_CHECKS_PER_MINUTE=10

serve_time_pages "$SERVER" "<html><body>Horvane 1.0</body></html>"
start_display openbox
export TZ=Europe/Berlin
export HORVANE_RECORD_FILE="$E2E_TMP/set-times.txt"
touch "$HORVANE_RECORD_FILE"
# The page's 03:48:10 UTC on the date nearest to the PC's clock, as UTC text.
EXPECTED_SET='[0-9]{4}-[0-9]{2}-[0-9]{2}T03:48:10\.[0-9]{6}Z'

start_clock "$SOAK"
RUN_START=$SECONDS

# --- watching -----------------------------------------------------------

TITLES="$E2E_TMP/titles.tsv"
sample_titles() {
    while kill -0 "$CLOCK_PID" 2>/dev/null; do
        printf '%s\t%s\n' "$EPOCHREALTIME" "$(xdotool getwindowname "$CLOCK_WID" 2>/dev/null || echo '<no window>')"
        sleep 1
    done >"$TITLES"
}
sample_titles &
SAMPLER_PID=$!
E2E_PIDS+=("$SAMPLER_PID")

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$CLOCK_PID/status"; }
checks_done() { wc -l <"$HORVANE_RECORD_FILE"; }

# The title must never stay the same for longer than STALE_SECONDS, and a
# time once shown must not come back after that long: the second rule
# catches a stopped clock even while notices keep interrupting it. No check
# may fail: both pages are good.
check_titles() {
    awk -F'\t' -v limit="$STALE_SECONDS" '
        function bad(why) { print why " at " $1 ": \"" $2 "\""; failed = 1 }
        $2 ~ /^UTC  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/ {
            if (($2 in first) && $1 - first[$2] > limit) bad("the clock stood still")
            if (!($2 in first)) first[$2] = $1
        }
        $2 != run { run = $2; since = $1 }
        $1 - since > limit { bad("the title did not change for " limit " s") }
        $2 == "UTC  sync failed" { bad("a check failed") }
        $2 !~ /^UTC  ([0-9][0-9]:[0-9][0-9]:[0-9][0-9]|[^0-9].*)$/ { bad("unexpected title") }
        END { exit failed }' "$TITLES"
}

# --- driving the menu ---------------------------------------------------

FRAME=0 LANGUAGE=0 MODE=0

popup_open() { xdotool search --onlyvisible --class horvane 2>/dev/null | grep -vqx "$CLOCK_WID"; }

popup() {
    if [ "$FRAME" -eq 6 ]; then
        # Transparent: a click between the strokes reaches the desktop by
        # design, so the menu comes from the keyboard instead.
        xdotool windowfocus --sync "$CLOCK_WID"
        xdotool key shift+F10
        wait_until 5 popup_open || fail "no popup menu from the keyboard"
        sleep 0.3
    else
        open_menu
    fi
}

popup_closed() {
    wait_until 5 '! popup_open' || fail "the menu stayed open"
}

down() {
    [ "$1" -gt 0 ] || return 0
    # shellcheck disable=SC2046
    xdotool key $(printf 'Down %.0s' $(seq "$1"))
}

# The popup's items: Displayed time, Synchronize time, Minimize, Start
# minimized, Text color, Frame, Size, Language, About, Close. A submenu opened with
# Right starts on its first item.
open_submenu() {
    down "$1"
    xdotool key Right
    sleep 0.3
}

pick_display_mode() {
    popup
    open_submenu 1
    down "$1"
    xdotool key Return
    popup_closed
    MODE=$1
}

# Region r is the (4 + r)th entry of "Displayed time"; Return picks its first zone.
pick_zone() {
    popup
    open_submenu 1
    open_submenu $((3 + $1))
    sleep 0.2
    xdotool key Return
    popup_closed
}

# The zone times in an open region's submenu refresh while it stays open.
hold_region_open() {
    popup
    open_submenu 1
    open_submenu $((3 + $1))
    sleep "$2"
    xdotool key Escape Escape Escape
    popup_closed
}

pick_text_colour() {
    popup
    open_submenu 5
    down "$1"
    xdotool key Return
    popup_closed
}

pick_frame() {
    popup
    open_submenu 6
    down "$1"
    xdotool key Return
    popup_closed
    FRAME=$1
}

pick_language() {
    popup
    open_submenu 8
    down "$1"
    xdotool key Return
    popup_closed
    LANGUAGE=$1
}

check_now() {
    popup
    down 2
    xdotool key Return
    popup_closed
}

# Every region submenu opened once, in one visit of "Displayed time".
open_every_region() {
    popup
    open_submenu 1
    down 3
    for _ in {1..20}; do
        xdotool key Right
        sleep 0.3
        xdotool key Left Down
    done
    xdotool key Escape Escape
    popup_closed
}

# One round of everything a user does with the clock. A zone after a
# display mode must turn the one-line clock into two lines.
ROUND=0
round() {
    local i=$ROUND
    pick_display_mode $((i % 3))
    window_geometry "$CLOCK_WID"
    # shellcheck disable=SC2034  # read by the condition below
    local one_line=$HEIGHT
    pick_zone $((i % 20))
    wait_until 3 'window_geometry "$CLOCK_WID"; [ "$HEIGHT" -gt "$one_line" ]' ||
        fail "round $i: picking a zone of region $((i % 20)) did not add the zone line"
    hold_region_open $(((i + 7) % 20)) 3
    pick_frame $(((i + 1) % 7))
    pick_language $(((i + 1) % 5))
    pick_text_colour $((i % 14))
    check_now
    ROUND=$((ROUND + 1))
    echo "round $ROUND done after $(elapsed) s: RSS $(rss_kb) kB, $(checks_done) checks"
}

elapsed() { echo $((SECONDS - RUN_START)); }

# --- the run ------------------------------------------------------------

# Warm-up: every frame, display mode and submenu once, and every region
# submenu in every language, so that first-use allocations (glyphs, menu
# windows, shapes) are behind us. A menu's window keeps the largest buffer it
# has needed, and the languages' texts differ in width: a region first seen in
# its widest language later is growth that stops, not a leak.
for f in 1 2 3 4 5 6 0; do pick_frame "$f"; done
for m in 1 2 0; do pick_display_mode "$m"; done
for l in 1 2 3 4 0; do
    pick_language "$l"
    pick_text_colour 0
    open_every_region
done
while [ "$(elapsed)" -lt "$WARMUP_SECONDS" ]; do round; done

warm_rss=$(rss_kb)
warm_checks=$(checks_done)
warm_at=$(elapsed)
echo "warm-up done after ${warm_at} s: RSS ${warm_rss} kB, ${warm_checks} checks"

while [ "$(elapsed)" -lt "$SOAK_SECONDS" ]; do round; done

end_rss=$(rss_kb)
end_checks=$(checks_done)
end_at=$(elapsed)
growth=$((end_rss - warm_rss))
echo "end after ${end_at} s, ${ROUND} rounds: RSS ${end_rss} kB, growth ${growth} kB, ${end_checks} checks"

kill "$SAMPLER_PID"
wait "$SAMPLER_PID" 2>/dev/null || true

# --- verdict ------------------------------------------------------------

kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock died during the run"
check_titles || fail "the clock did not keep ticking (titles in $TITLES)"
[ "$growth" -lt "$MAX_GROWTH_KB" ] ||
    fail "resident memory grew by ${growth} kB (${warm_rss} -> ${end_rss} kB)"

min_checks=$(((end_at - warm_at) * MIN_CHECKS_PER_MINUTE / 60))
[ $((end_checks - warm_checks)) -ge "$min_checks" ] ||
    fail "only $((end_checks - warm_checks)) checks set the clock after the warm-up (at least $min_checks expected)"
wrong=$(grep -vcxE "$EXPECTED_SET" "$HORVANE_RECORD_FILE" || true)
[ "$wrong" -eq 0 ] || fail "$wrong checks set a time other than $EXPECTED_SET"

# Still answering: the menu opens and closes.
popup
xdotool key Escape
popup_closed

# "Close" is the last item; the settings are written on the way out.
popup
xdotool key Up Return
wait_until 10 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"
status=0
wait "$CLOCK_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(setting FRAME STYLE)" = "$FRAME" ] || fail "STYLE not saved: '$(setting FRAME STYLE)', expected $FRAME"
[ "$(setting Geometry Language)" = "$LANGUAGE" ] ||
    fail "Language not saved: '$(setting Geometry Language)', expected $LANGUAGE"
[ "$(setting Geometry displayTime)" = "$MODE" ] ||
    fail "displayTime not saved: '$(setting Geometry displayTime)', expected $MODE"
echo "PASS"
