#!/usr/bin/env bash
# Side-by-side cost of Horvane against the floor of a Qt clock of its kind
# (bench/minimal_clock) and against xclock as a peer, one after another under
# one Xvfb.
#
# Usage: bench/side_by_side.sh BUILD_DIR [SECONDS] [REPEATS] [PLACES]
#   BUILD_DIR  a build configured with -DHORVANE_BUILD_BENCH=ON, with the targets
#              horvane, minimal_clock and map_timer built (Release for real figures)
#   SECONDS    length of each run, from start to measurement (default 60)
#   REPEATS    runs of each program (default 3); the table shows medians
#   PLACES     also run Horvane with this many places pinned (1 to 8), as
#              "horvane_places", beside Horvane without (default 0: not run)
#
# For each run: CPU seconds from /proc/PID/stat (utime + stime, all threads,
# in 10 ms units), the same from the scheduler in nanoseconds (summed over the
# live threads), peak and final resident memory (VmHWM, VmRSS), the time from
# start to the first window being mapped (taken from the X server's MapNotify
# event by map_timer, not by polling), and the CPU the X server spent while
# the program ran.
#
# Idle figures, from the end of a 10 s warm-up (past Horvane's first time
# check and its notice) to the end of the run: CPU per minute (scheduler),
# context switches per second (voluntary and involuntary, summed over
# /proc/PID/task/*/status, so threads that end in between are lost), and the
# number of threads at the end. For Horvane also the phase of its title:
# for each change of _NET_WM_NAME to a time (seen by `xprop -spy`, stamped on
# arrival), the time from the start of the second it shows; median and
# maximum over the first 20 changes after the warm-up, leaving out the time
# check's notices and the time shown at once when a notice ends.
#
# No window manager runs: a window manager would add its own work, and not the
# same for each program (it frames xclock but not the frameless clocks), and
# would stand between the program's map request and the map.
#
# Horvane runs in display mode UTC with the default frame, with fresh settings
# and runtime folders; its time check points at a closed local port, so no
# traffic leaves this machine. Run as root, it runs without the right to set
# the clock.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 4 ]; then
    sed -n '6,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
BUILD=$(cd "$1" && pwd)
RUN_SECONDS=${2:-60}
REPEATS=${3:-3}
PLACES=${4:-0}
[ "$PLACES" -ge 0 ] && [ "$PLACES" -le 8 ] || { echo "PLACES must be 0 to 8" >&2; exit 2; }
# Places spread over both hemispheres and both sides of the date line.
ALL_PLACES=(Europe/Berlin Asia/Tokyo America/New_York Australia/Sydney Asia/Kolkata
            America/Sao_Paulo Africa/Cairo Pacific/Auckland)
PINNED=$(IFS=,; echo "${ALL_PLACES[*]:0:$PLACES}")
WARMUP_SECONDS=10
[ "$RUN_SECONDS" -ge $((WARMUP_SECONDS + 25)) ] ||
    { echo "SECONDS must be at least $((WARMUP_SECONDS + 25)): 20 title changes after the warm-up" >&2; exit 2; }
HORVANE=$BUILD/app/program/horvane
MINIMAL=$BUILD/bench/minimal_clock/minimal_clock
MAP_TIMER=$BUILD/bench/map_timer/map_timer
for program in "$HORVANE" "$MINIMAL" "$MAP_TIMER"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
done
for tool in Xvfb xclock xprop xwininfo stdbuf; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/horvane-bench.XXXXXX)
XVFB_PID=""
TIMER_PID=""  # the run in progress: map_timer, which passes TERM on
CLOCK_PID=""  # and the program it started
SLEEP_PID=""  # the run's length
SPY_PID=""    # xprop watching Horvane's title
STAMP_PID=""  # and the loop stamping what it prints
cleanup() {
    local pid
    for pid in $SLEEP_PID $SPY_PID $CLOCK_PID $TIMER_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
    for pid in $STAMP_PID $TIMER_PID $XVFB_PID; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "side_by_side: $*" >&2
    exit 1
}

# One Xvfb for every run: the server picks a free display and names it.
mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$WORK/displayfd" \
    >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 display_number <"$WORK/displayfd" || fail "Xvfb did not start"
export DISPLAY=":$display_number"

# Without the right to set the clock when we are root; others never had it.
WITHOUT_TIME_RIGHT=()
if [ "$(id -u)" -eq 0 ]; then
    WITHOUT_TIME_RIGHT=(setpriv --bounding-set -sys_time --inh-caps -sys_time --)
fi

# utime + stime of a process in seconds.
cpu_seconds() {
    local stat
    stat=$(cat "/proc/$1/stat")
    # Fields after the command name, which may hold blanks: utime is the 12th.
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f", ($12 + $13) / hz }' <<<"${stat##*) }"
}

# Time on the CPU of all live threads of a process, in seconds.
scheduler_seconds() {
    cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.4f", ns / 1e9 }'
}

# Context switches so far of all live threads of a process.
context_switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '$1 == "voluntary_ctxt_switches:" || $1 == "nonvoluntary_ctxt_switches:" { n += $2 } END { print n + 0 }'
}

# Seconds since the epoch, to the microsecond.
now() {
    LC_NUMERIC=C printf '%s' "$EPOCHREALTIME"
}

# watch_title FILE: stamps every change of Horvane's window title into FILE.
watch_title() {
    local wid
    wid=$(xwininfo -root -children | awk '/"UTC  / { print $1; exit }')
    [ -n "$wid" ] || fail "no Horvane window to watch"
    mkfifo "$1.fifo"
    stdbuf -oL xprop -spy -id "$wid" _NET_WM_NAME >"$1.fifo" &
    SPY_PID=$!
    (
        export LC_NUMERIC=C  # a point in $EPOCHREALTIME
        while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
    ) <"$1.fifo" >"$1" &
    STAMP_PID=$!
}

# title_phases FILE: "median max count" in ms of the first 20 title changes
# to a time, as the header describes.
title_phases() {
    awk '
    NR == 1 { next }
    {
        i = index($0, "\"UTC  ")
        text = i ? substr($0, i + 6, 8) : ""
        if (text !~ /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/ || length($0) != i + 14) { after_notice = 1; next }
        if (after_notice) { after_notice = 0; next }
        if (n == 20) next
        shown = substr(text, 1, 2) * 3600 + substr(text, 4, 2) * 60 + substr(text, 7, 2)
        phase = ($1 - int($1 / 86400) * 86400) - shown
        if (phase < -43200) phase += 86400
        if (phase > 43200) phase -= 86400
        v[++n] = phase * 1000
    }
    END {
        if (n == 0) { print "n/a n/a 0"; exit }
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        med = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        printf "%.1f %.1f %d\n", med, v[n], n
    }' "$1"
}

# A value in kB from /proc/PID/status, as MB.
status_mb() {
    awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# fresh_user DIR [PINNED]: settings and runtime folders of a new user under
# DIR, with the places of the comma list PINNED pinned.
fresh_user() {
    export XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$XDG_CONFIG_HOME/Horvane" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    cat >"$XDG_CONFIG_HOME/Horvane/Horvane.conf" <<'EOF'
[Geometry]
displayTime=0

[Network]
TimePage=http://127.0.0.1:9/cgi-bin/timer.pl
MakerPage=http://127.0.0.1:9/
ProbeSite=http://127.0.0.1:9/
EOF
    if [ -n "${2:-}" ]; then
        printf '\n[Places]\nPinned="%s"\n' "$2" >>"$XDG_CONFIG_HOME/Horvane/Horvane.conf"
    fi
}

# measure NAME REPEAT COMMAND...: one run; appends a line to the results.
measure() {
    local name=$1 repeat=$2
    shift 2
    local run="$WORK/$name.$repeat"
    mkdir -p "$run"
    local pinned=""
    [ "$name" != horvane_places ] || pinned=$PINNED
    fresh_user "$run" "$pinned"
    local x_before
    x_before=$(cpu_seconds "$XVFB_PID")
    "$MAP_TIMER" "$run/report" "$@" >"$run/log" 2>&1 &
    TIMER_PID=$!
    # Waited on in the background, so that a signal ends the run at once.
    sleep "$WARMUP_SECONDS" &
    SLEEP_PID=$!
    wait "$SLEEP_PID"
    local pid mapped
    pid=$(awk '$1 == "pid" { print $2 }' "$run/report")
    CLOCK_PID=$pid
    if [ -z "$pid" ] || [ ! -d "/proc/$pid" ]; then fail "$name ended early: $(cat "$run/log")"; fi
    [[ "$name" != horvane* ]] || watch_title "$run/titles"
    local idle_from sched_from switches_from
    idle_from=$(now)
    sched_from=$(scheduler_seconds "$pid")
    switches_from=$(context_switches "$pid")
    sleep $((RUN_SECONDS - WARMUP_SECONDS)) &
    SLEEP_PID=$!
    wait "$SLEEP_PID"
    SLEEP_PID=""
    mapped=$(awk '$1 == "mapped" { print $2 }' "$run/report")
    if [ ! -d "/proc/$pid" ]; then fail "$name ended early: $(cat "$run/log")"; fi
    [ -n "$mapped" ] || fail "$name mapped no window in $RUN_SECONDS s"
    local cpu sched hwm rss x_after switches idle_to threads
    cpu=$(cpu_seconds "$pid")
    sched=$(scheduler_seconds "$pid")
    switches=$(context_switches "$pid")
    idle_to=$(now)
    hwm=$(status_mb "$pid" VmHWM)
    rss=$(status_mb "$pid" VmRSS)
    threads=$(awk '$1 == "Threads:" { print $2 }' "/proc/$pid/status")
    x_after=$(cpu_seconds "$XVFB_PID")
    local phase="n/a n/a 0"
    if [ -n "$SPY_PID" ]; then
        kill "$SPY_PID"
        wait "$STAMP_PID" 2>/dev/null || true
        SPY_PID="" STAMP_PID=""
        phase=$(title_phases "$run/titles")
    fi
    kill "$TIMER_PID"
    wait "$TIMER_PID" 2>/dev/null || true
    TIMER_PID="" CLOCK_PID=""
    local x_cpu idle_cpu switch_rate
    x_cpu=$(awk -v a="$x_before" -v b="$x_after" 'BEGIN { printf "%.3f", b - a }')
    idle_cpu=$(awk -v a="$sched_from" -v b="$sched" -v s="$idle_from" -v e="$idle_to" \
        'BEGIN { printf "%.4f", (b - a) / (e - s) * 60 }')
    switch_rate=$(awk -v a="$switches_from" -v b="$switches" -v s="$idle_from" -v e="$idle_to" \
        'BEGIN { printf "%.2f", (b - a) / (e - s) }')
    local phase_median phase_max phase_count
    read -r phase_median phase_max phase_count <<<"$phase"
    echo "$name $repeat $cpu $sched $hwm $rss $mapped $x_cpu $idle_cpu $switch_rate $threads $phase_median $phase_max" >>"$WORK/results"
    printf '%-14s run %d: cpu %ss (scheduler %ss), peak %s MB, final %s MB, mapped after %ss, X server cpu %ss\n' \
        "$name" "$repeat" "$cpu" "$sched" "$hwm" "$rss" "$mapped" "$x_cpu"
    printf '%-14s        idle: cpu %ss/min, %s context switches/s, %s threads' \
        "" "$idle_cpu" "$switch_rate" "$threads"
    if [[ "$name" = horvane* ]]; then
        printf ', title phase median %s ms, max %s ms over %s changes' "$phase_median" "$phase_max" "$phase_count"
    fi
    printf '\n'
}

echo "Horvane side by side: $REPEATS x $RUN_SECONDS s each, Xvfb $DISPLAY 1280x1024x24, no window manager"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$WORK/results"
for repeat in $(seq 1 "$REPEATS"); do
    measure horvane "$repeat" "${WITHOUT_TIME_RIGHT[@]}" "$HORVANE"
    [ "$PLACES" -eq 0 ] || measure horvane_places "$repeat" "${WITHOUT_TIME_RIGHT[@]}" "$HORVANE"
    measure minimal_clock "$repeat" "$MINIMAL"
    measure xclock "$repeat" xclock -digital -update 1
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# Medians per program and column (the phase's maximum: the largest of the
# runs); ratios Horvane / minimal clock, or Horvane's own figure, against
# the targets.
awk '
function median(name, col,    n, i, j, v, t) {
    n = 0
    for (i = 1; i <= rows; ++i) if (prog[i] == name && val[i, col] != "n/a") v[++n] = val[i, col]
    if (n == 0) return "n/a"
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    if (col in largest) return v[n]
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ ++rows; prog[rows] = $1; for (c = 3; c <= NF; ++c) val[rows, c] = $c }
END {
    split("3 4 9 5 6 7 8 10 11 12 13", cols, " ")
    title[3] = "CPU over the run (s)"; ratio[3] = 1.25
    title[4] = "CPU, scheduler (s)"
    title[9] = "Idle CPU (s/min)"; ratio[9] = 0.5
    title[5] = "Peak resident (MB)"; ratio[5] = 1.25
    title[6] = "Final resident (MB)"; ratio[6] = 1.25
    title[7] = "Start-up to mapped (s)"; ratio[7] = 1.5
    title[8] = "X server CPU (s)"
    title[10] = "Idle ctx switches/s"; own[10] = 2
    title[11] = "Threads"
    title[12] = "Title phase median (ms)"; own[12] = 10
    title[13] = "Title phase max (ms)"; own[13] = 30; largest[13] = 1
    printf "%-24s %10s %14s %10s %16s %12s %7s\n", "median", "horvane", "minimal_clock", "xclock", "horvane/minimal", "target", "result"
    for (k = 1; k <= 11; ++k) {
        c = cols[k]
        h = median("horvane", c); m = median("minimal_clock", c); x = median("xclock", c)
        r = (h != "n/a" && m != "n/a" && m > 0) ? sprintf("%.2f", h / m) : "n/a"
        goal = ""; verdict = ""
        if (c in ratio) {
            goal = sprintf("ratio <= %.2f", ratio[c])
            verdict = (r != "n/a" && r + 0 <= ratio[c]) ? "met" : "missed"
        } else if (c in own) {
            goal = sprintf("<= %s", own[c])
            verdict = (h != "n/a" && h + 0 <= own[c]) ? "met" : "missed"
        }
        printf "%-24s %10s %14s %10s %16s %12s %7s\n", title[c], h, m, x, r, goal, verdict
    }
}' "$WORK/results"

# With places pinned: each figure against Horvane without places, same run.
if [ "$PLACES" -gt 0 ]; then
    echo
    awk -v places="$PLACES" '
    function median(name, col,    n, i, j, v, t) {
        n = 0
        for (i = 1; i <= rows; ++i) if (prog[i] == name && val[i, col] != "n/a") v[++n] = val[i, col]
        if (n == 0) return "n/a"
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { ++rows; prog[rows] = $1; for (c = 3; c <= NF; ++c) val[rows, c] = $c }
    END {
        split("3 9 5 7 10 12", cols, " ")
        title[3] = "CPU over the run (s)"; title[9] = "Idle CPU (s/min)"; title[5] = "Peak resident (MB)"
        title[7] = "Start-up to mapped (s)"; title[10] = "Idle ctx switches/s"; title[12] = "Title phase median (ms)"
        printf "%-24s %10s %16s %14s\n", "median", "horvane", places " places", "places/none"
        for (k = 1; k <= 6; ++k) {
            c = cols[k]
            h = median("horvane", c); p = median("horvane_places", c)
            r = (h != "n/a" && p != "n/a" && h > 0) ? sprintf("%.2f", p / h) : "n/a"
            printf "%-24s %10s %16s %14s\n", title[c], h, p, r
        }
    }' "$WORK/results"
fi
