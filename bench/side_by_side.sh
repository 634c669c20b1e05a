#!/usr/bin/env bash
# Side-by-side cost of Horvane against the floor of a Qt clock of its kind
# (bench/minimal_clock) and against xclock as a peer, one after another under
# one Xvfb.
#
# Usage: bench/side_by_side.sh BUILD_DIR [SECONDS] [REPEATS]
#   BUILD_DIR  a build configured with -DHORVANE_BUILD_BENCH=ON, with the targets
#              horvane, minimal_clock and map_timer built (Release for real figures)
#   SECONDS    length of each run, from start to measurement (default 60)
#   REPEATS    runs of each program (default 3); the table shows medians
#
# For each run: CPU seconds from /proc/PID/stat (utime + stime, all threads,
# in 10 ms units), the same from the scheduler in nanoseconds (summed over the
# live threads), peak and final resident memory (VmHWM, VmRSS), the time from
# start to the first window being mapped (taken from the X server's MapNotify
# event by map_timer, not by polling), and the CPU the X server spent while
# the program ran.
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

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    sed -n '6,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
BUILD=$(cd "$1" && pwd)
RUN_SECONDS=${2:-60}
REPEATS=${3:-3}
HORVANE=$BUILD/app/program/horvane
MINIMAL=$BUILD/bench/minimal_clock/minimal_clock
MAP_TIMER=$BUILD/bench/map_timer/map_timer
for program in "$HORVANE" "$MINIMAL" "$MAP_TIMER"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 2; }
done
for tool in Xvfb xclock; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/horvane-bench.XXXXXX)
XVFB_PID=""
TIMER_PID=""  # the run in progress: map_timer, which passes TERM on
CLOCK_PID=""  # and the program it started
SLEEP_PID=""  # the run's length
cleanup() {
    local pid
    for pid in $SLEEP_PID $CLOCK_PID $TIMER_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
    for pid in $TIMER_PID $XVFB_PID; do wait "$pid" 2>/dev/null || true; done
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

# A value in kB from /proc/PID/status, as MB.
status_mb() {
    awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# fresh_user DIR: settings and runtime folders of a new user under DIR.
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
}

# measure NAME REPEAT COMMAND...: one run; appends a line to the results.
measure() {
    local name=$1 repeat=$2
    shift 2
    local run="$WORK/$name.$repeat"
    mkdir -p "$run"
    fresh_user "$run"
    local x_before
    x_before=$(cpu_seconds "$XVFB_PID")
    "$MAP_TIMER" "$run/report" "$@" >"$run/log" 2>&1 &
    TIMER_PID=$!
    # Waited on in the background, so that a signal ends the run at once.
    sleep "$RUN_SECONDS" &
    SLEEP_PID=$!
    wait "$SLEEP_PID"
    SLEEP_PID=""
    local pid mapped
    pid=$(awk '$1 == "pid" { print $2 }' "$run/report")
    CLOCK_PID=$pid
    mapped=$(awk '$1 == "mapped" { print $2 }' "$run/report")
    if [ -z "$pid" ] || [ ! -d "/proc/$pid" ]; then fail "$name ended early: $(cat "$run/log")"; fi
    [ -n "$mapped" ] || fail "$name mapped no window in $RUN_SECONDS s"
    local cpu sched hwm rss x_after
    cpu=$(cpu_seconds "$pid")
    sched=$(scheduler_seconds "$pid")
    hwm=$(status_mb "$pid" VmHWM)
    rss=$(status_mb "$pid" VmRSS)
    x_after=$(cpu_seconds "$XVFB_PID")
    kill "$TIMER_PID"
    wait "$TIMER_PID" 2>/dev/null || true
    TIMER_PID="" CLOCK_PID=""
    local x_cpu
    x_cpu=$(awk -v a="$x_before" -v b="$x_after" 'BEGIN { printf "%.3f", b - a }')
    echo "$name $repeat $cpu $sched $hwm $rss $mapped $x_cpu" >>"$WORK/results"
    printf '%-14s run %d: cpu %ss (scheduler %ss), peak %s MB, final %s MB, mapped after %ss, X server cpu %ss\n' \
        "$name" "$repeat" "$cpu" "$sched" "$hwm" "$rss" "$mapped" "$x_cpu"
}

echo "Horvane side by side: $REPEATS x $RUN_SECONDS s each, Xvfb $DISPLAY 1280x1024x24, no window manager"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$WORK/results"
for repeat in $(seq 1 "$REPEATS"); do
    measure horvane "$repeat" "${WITHOUT_TIME_RIGHT[@]}" "$HORVANE"
    measure minimal_clock "$repeat" "$MINIMAL"
    measure xclock "$repeat" xclock -digital -update 1
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# Medians per program and column; ratios Horvane / minimal clock with targets.
awk '
function median(name, col,    n, i, j, v, t) {
    n = 0
    for (i = 1; i <= rows; ++i) if (prog[i] == name) v[++n] = val[i, col]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ ++rows; prog[rows] = $1; for (c = 3; c <= NF; ++c) val[rows, c] = $c }
END {
    split("3 4 5 6 7 8", cols, " ")
    title[3] = "CPU over the run (s)"; target[3] = 1.25
    title[4] = "CPU, scheduler (s)"
    title[5] = "Peak resident (MB)"; target[5] = 1.25
    title[6] = "Final resident (MB)"; target[6] = 1.25
    title[7] = "Start-up to mapped (s)"; target[7] = 1.5
    title[8] = "X server CPU (s)"
    printf "%-24s %10s %14s %10s %16s %8s %7s\n", "median", "horvane", "minimal_clock", "xclock", "horvane/minimal", "target", "result"
    for (k = 1; k <= 6; ++k) {
        c = cols[k]
        h = median("horvane", c); m = median("minimal_clock", c); x = median("xclock", c)
        ratio = m > 0 ? sprintf("%.2f", h / m) : "n/a"
        goal = ""; verdict = ""
        if (c in target) {
            goal = sprintf("<= %.2f", target[c])
            verdict = (m > 0 && h / m <= target[c]) ? "met" : "missed"
        }
        printf "%-24s %10s %14s %10s %16s %8s %7s\n", title[c], h, m, x, ratio, goal, verdict
    }
}' "$WORK/results"
