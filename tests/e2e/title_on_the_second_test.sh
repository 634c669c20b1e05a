#!/usr/bin/env bash
# The window title changes just after each second of the system clock, as
# another X client sees it: of 20 changes, the median within 50 ms after the
# second it shows, and none before its second began or after it ended. The
# median is a loose bound that a timer not aligned to the second misses, and
# that holds on a busy machine, where single changes may arrive a scheduling
# delay late (bench/side_by_side.sh reports the real phase).
source "$(dirname "$0")/lib.sh"
CLOCK=$1

start_display
start_clock "$CLOCK"

# Every change of the title as another client sees it, stamped on arrival.
mkfifo "$E2E_TMP/titles"
stdbuf -oL xprop -spy -id "$CLOCK_WID" _NET_WM_NAME >"$E2E_TMP/titles" &
E2E_PIDS+=($!)
(
    export LC_NUMERIC=C  # a point in $EPOCHREALTIME
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
) <"$E2E_TMP/titles" >"$E2E_TMP/stamped" &
E2E_PIDS+=($!)

# phases: for each change to a time, the seconds from the start of the second
# it shows to its arrival. Left out: the title at the start of the watch
# (not a change), the time check's notices, and the first time after a notice,
# which shows at once when the notice ends, not on a second.
phases() {
    awk '
    NR == 1 { next }
    {
        i = index($0, "\"UTC  ")
        text = i ? substr($0, i + 6, 8) : ""
        if (text !~ /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/ || length($0) != i + 14) { after_notice = 1; next }
        if (after_notice) { after_notice = 0; next }
        shown = substr(text, 1, 2) * 3600 + substr(text, 4, 2) * 60 + substr(text, 7, 2)
        arrived = $1 - int($1 / 86400) * 86400
        phase = arrived - shown
        if (phase < -43200) phase += 86400
        if (phase > 43200) phase -= 86400
        printf "%.4f %s\n", phase, text
    }' "$E2E_TMP/stamped"
}

wait_until 60 '[ "$(phases | wc -l)" -ge 20 ]' || fail "fewer than 20 title changes in 60 s: $(cat "$E2E_TMP/stamped")"
phases | head -n 20 >"$E2E_TMP/phases"
late=$(awk '$1 < 0 || $1 >= 1' "$E2E_TMP/phases")
median=$(sort -n "$E2E_TMP/phases" | awk '{ v[NR] = $1 } END { print (v[10] + v[11]) / 2 }')
if [ -n "$late" ] || awk -v m="$median" 'BEGIN { exit !(m > 0.050) }'; then
    fail "title changes off the second (median $median s; seconds after it, title):
$(cat "$E2E_TMP/phases")"
fi
echo "phases (s): $(awk '{ printf "%s ", $1 }' "$E2E_TMP/phases")"
echo "PASS"
