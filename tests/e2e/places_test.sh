#!/usr/bin/env bash
# Pinned places end to end, under a faked January morning (10:30 UTC): three
# places pinned from the menu's search window, found by city, offset and
# country, appear as lines under the time with their times and day marks
# (+1, none, −1), are stored in order, and come back at the next start; the
# light wood rings go round the last line, and in "Transparent" the pointer
# passes between a place line's letters. A screen reader is told of each
# line's new time.
# With PLACES_PICTURE=FILE the window with its places is also saved to FILE
# (the README's picture).
source "$(dirname "$0")/lib.sh"
CLOCK=$1
HERE=$(cd "$(dirname "$0")" && pwd)

for tool in faketime dbus-daemon xev /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

# What each search pins: the query, the stored id, the line's name and the
# place's offset from UTC in minutes (none of them keeps summer time).
PLACES=(
    "kiritimati|Pacific/Kiritimati|Kiritimati|840"
    "+5:45|Asia/Kathmandu|Kathmandu|345"
    "american samoa|Pacific/Pago_Pago|Pago Pago|-660"
)

start_display openbox

# A session bus and an accessibility bus of our own: the lines are read as a
# screen reader reads them.
start_accessibility_bus

start_faked_clock() {
    start_clock env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "2026-01-15 10:30:00" "$CLOCK"
    for child in $(cat /proc/"$CLOCK_PID"/task/*/children 2>/dev/null); do E2E_PIDS+=("$child"); done
}

# menus_shown: how many of the program's windows are on the screen.
menus_shown() { xdotool search --onlyvisible --class horvane 2>/dev/null | grep -c . || true; }

# into_submenu KEY...: KEYs, then Right; waits for the submenu to open.
into_submenu() {
    local shown
    shown=$(menus_shown)
    xdotool key "$@" Right
    wait_until 5 '[ "$(menus_shown)" -gt "$shown" ]' || fail "no submenu opened after $*"
    sleep 0.2
}

close_clock() {
    open_menu
    xdotool key Up Return   # "Close" is the last item
    wait_until 5 '! kill -0 $CLOCK_PID 2>/dev/null' || fail "Close did not end the program"
}

# place_lines: the place lines on the screen from top to bottom, one per
# line: "y x width height [accessible name]".
place_lines() {
    local names
    names=$(printf '%s\n' "${PLACES[@]}" | cut -d'|' -f3 | paste -sd'|')
    timeout 10 /usr/bin/python3 "$HERE/read_labels.py" --details 2>/dev/null |
        sed -nE "s/^(\[($names) [^]]*\]) \{[^}]*\} (-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)$/\4 \3 \5 \6 \1/p" |
        sort -n || true
}

# seconds_of TITLE: the seconds since midnight of a title "UTC  hh:mm:ss".
seconds_of() {
    [[ $1 =~ ^UTC\ \ ([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || return 1
    echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}))
}

# place_text NAME OFFSET SECONDS: the line of a place when the time line
# shows SECONDS past midnight of the faked date.
place_text() {
    local s=$(($3 + $2 * 60)) mark=""
    [ $s -lt 86400 ] || { mark=" +1"; s=$((s - 86400)); }
    [ $s -ge 0 ] || { mark=" −1"; s=$((s + 86400)); }
    printf '[%s %02d:%02d:%02d%s]' "$1" $((s / 3600)) $((s / 60 % 60)) $((s % 60)) "$mark"
}

# lines_right COUNT: the first COUNT places are on the screen, in order, each
# with its time at a second the time line showed while they were read.
lines_right() {
    local count=$1 before after lines i query id name offset got s ok
    before=$(seconds_of "$(xdotool getwindowname "$CLOCK_WID")") || return 1
    lines=$(place_lines)
    after=$(seconds_of "$(xdotool getwindowname "$CLOCK_WID")") || return 1
    [ "$(grep -c . <<<"$lines")" -eq "$count" ] || return 1
    for ((i = 0; i < count; i++)); do
        IFS='|' read -r query id name offset <<<"${PLACES[$i]}"
        got=$(sed -n "$((i + 1))p" <<<"$lines" | cut -d' ' -f5-)
        ok=""
        for ((s = before; s <= after; s++)); do
            [ "$got" != "$(place_text "$name" "$offset" "$s")" ] || ok=1
        done
        [ -n "$ok" ] || return 1
    done
}

# The stored list of pinned places (written quoted once it holds a comma).
pinned() { setting Places Pinned | tr -d '"'; }

# Geometry: a known place, with a window underneath it later.
printf '[Geometry]\nLeft=100\nTop=100\nRight=200\nBottom=200\n' | write_settings
start_faked_clock
window_geometry "$CLOCK_WID"
height=$HEIGHT

# Displayed time > My places (its last item) > Add a place… (the last again),
# then the query and Enter, which pins the best match.
for ((i = 0; i < ${#PLACES[@]}; i++)); do
    IFS='|' read -r query id name offset <<<"${PLACES[$i]}"
    open_menu
    into_submenu Down
    into_submenu Up
    xdotool key Up Return
    wait_until 10 'search=$(xdotool search --onlyvisible --name "^Add a place$" 2>/dev/null | head -n1); [ -n "$search" ]' ||
        fail "the search window did not open for '$query'"
    timeout 5 xdotool windowactivate --sync "$search" 2>/dev/null || true
    xdotool type --delay 50 "$query"
    xdotool key Return
    wait_until 5 '! xdotool search --onlyvisible --name "^Add a place$" >/dev/null 2>&1' ||
        fail "Enter did not close the search window for '$query'"
    want=$(printf '%s\n' "${PLACES[@]:0:i+1}" | cut -d'|' -f2 | paste -sd,)
    wait_until 5 '[ "$(pinned)" = "$want" ]' ||
        fail "after '$query' the pinned places are '$(pinned)', not '$want'"
    wait_until 5 'window_geometry "$CLOCK_WID"; [ "$HEIGHT" -gt "$height" ]' ||
        fail "the window did not grow for '$query' ($HEIGHT px)"
    height=$HEIGHT
done
[ -z "$(setting Places Hidden)" ] || fail "places were stored as hidden: '$(setting Places Hidden)'"
wait_until 15 'lines_right 3' || fail "the place lines are not right: $(place_lines | tr '\n' ' ')"

# A screen reader is told of each line's new time every second.
told=$(timeout 15 /usr/bin/python3 "$HERE/watch_label_names.py" 3 2>/dev/null || true)
for ((i = 0; i < ${#PLACES[@]}; i++)); do
    IFS='|' read -r query id name offset <<<"${PLACES[$i]}"
    [ "$(grep -c "^\[$name [0-9]" <<<"$told")" -ge 2 ] ||
        fail "a screen reader was not told of the new times of $name: $(tr '\n' ' ' <<<"$told")"
done

# Light wood: the band's rings run on beside the last line and under it.
# Ring i of an edge is the edge colour stepped towards the background
# RGB(153,102,51) by i / band; the bottom and right rings sit one pixel in,
# over the strip the window grew by after drawing.
window_geometry "$CLOCK_WID"
read -r line_y _ _ line_h _ < <(place_lines | tail -n1)
[ -z "${PLACES_PICTURE:-}" ] || convert x:root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -strip "$PLACES_PICTURE"
# One picture of the last line's middle row and one of the window's middle
# column, as "r,g,b" from left to right and from top to bottom.
strip() {  # WIDTH HEIGHT X Y
    convert x:root -crop "$1x$2+$3+$4" +repage -depth 8 txt:- |
        awk -F'[,:() ]+' '!/^#/ { print $3 "," $4 "," $5 }'
}
mapfile -t row < <(strip "$WIDTH" 1 "$X" $((line_y + line_h / 2)))
mapfile -t column < <(strip 1 "$HEIGHT" $((X + WIDTH / 2)) "$Y")
band=0
while [ "${row[band]}" != "0,0,0" ]; do
    band=$((band + 1))
    [ "$band" -lt 40 ] || fail "no place line found beside the band"
done
[ "$band" -ge 3 ] || fail "the band beside the last place line is only $band pixels wide"
expected() { light_wood_ring "$1" "$2" "$3" "$4" "$band"; }  # EDGE_R EDGE_G EDGE_B RING
bottom=$((HEIGHT - 2))
[ $((line_y + line_h - Y)) -le $((bottom - band + 1)) ] ||
    fail "the last place line (to y $((line_y + line_h))) runs into the bottom band (from y $((Y + bottom - band + 1)))"
for ((i = 0; i < band; i++)); do
    close_enough "${row[i]}" "$(expected 207 164 122 $i)" ||
        fail "beside the last line, left ring $i is ${row[i]}, want $(expected 207 164 122 $i)"
    close_enough "${column[bottom - i]}" "$(expected 240 189 138 $i)" ||
        fail "under the last line, bottom ring $i is ${column[bottom - i]}, want $(expected 240 189 138 $i)"
done
[ "${column[HEIGHT - 1]}" = "153,102,51" ] || fail "the grown strip at the bottom is not the background colour"

close_clock
[ "$(pinned)" = "Pacific/Kiritimati,Asia/Kathmandu,Pacific/Pago_Pago" ] ||
    fail "the places were not kept at close: '$(pinned)'"

# The next start shows the same three lines in a window of the same height.
start_faked_clock
wait_until 15 'lines_right 3' || fail "the next start does not show the places: $(place_lines | tr '\n' ' ')"
window_geometry "$CLOCK_WID"
[ "$HEIGHT" -eq "$height" ] || fail "the next start is $HEIGHT px high, not $height"

# "Transparent" (Frame, the fifth item from the bottom; its seventh entry),
# over a window that reports the presses it receives.
stdbuf -oL xev -geometry 500x400+50+50 -name below -event button >"$E2E_TMP/xev.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 5 'xdotool search --name "^below$" >/dev/null 2>&1' || fail "xev did not start"
open_menu
into_submenu Up Up Up Up Up
xdotool key Down Down Down Down Down Down Return
wait_until 5 '[ "$(setting FRAME STYLE)" = 6 ]' || fail "Transparent was not chosen: STYLE '$(setting FRAME STYLE)'"
wait_until 5 'lines_right 3' || fail "the place lines are gone in Transparent: $(place_lines | tr '\n' ' ')"

# On the last place line's middle row, its name's first stroke and the gap
# after it: the pointer over the gap is over the window underneath.
read -r line_y line_x line_w line_h _ < <(place_lines | tail -n1)
row=$((line_y + line_h / 2))
clock_top=$(toplevel_of "$CLOCK_WID")
gap="" stroke=""
for ((x = line_x; x < line_x + line_w / 2; x++)); do
    under=$(xdotool mousemove "$x" "$row" getmouselocation --shell | sed -n 's/^WINDOW=//p')
    if [ "$under" = "$clock_top" ]; then
        [ -n "$stroke" ] || stroke=$x
    elif [ -n "$stroke" ]; then
        gap=$x
        break
    fi
done
[ -n "$stroke" ] && [ -n "$gap" ] || fail "no stroke and gap found on the last place line (row $row)"
presses_before=$(grep -c ButtonPress "$E2E_TMP/xev.log" || true)
xdotool mousemove "$gap" "$row" click 1
wait_until 5 '[ "$(grep -c ButtonPress "$E2E_TMP/xev.log" || true)" -gt "$presses_before" ]' ||
    fail "the window underneath did not receive the click between the place line's letters"
echo "PASS"
