#!/usr/bin/env bash
# scripts/run.sh never starts the clock as root. Run through sudo it installs
# as root and builds and starts the clock as the user who asked, in a build
# folder of theirs; run as root itself it builds and says how to start the
# clock instead. The script runs as it is, in a copy of the checkout whose
# "clock" only tells who started it and with which rights, and whose
# install-deps.sh only tells who ran it: no display, no package installed.
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
    echo "skipped: acting as root and as another user needs root"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A checkout of a program that says who runs it.
checkout=$tmp/checkout
mkdir -p "$checkout/scripts" "$checkout/app/program"
cp "$(dirname "$0")/../../scripts/run.sh" "$checkout/scripts/"
cat >"$checkout/scripts/install-deps.sh" <<'SCRIPT'
#!/usr/bin/env bash
echo "install-deps.sh $* as uid $(id -u)"
SCRIPT
chmod +x "$checkout/scripts/install-deps.sh"
cat >"$checkout/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(WhoRuns CXX)
add_subdirectory(app/program)
CMAKE
echo 'add_executable(horvane main.cpp)' >"$checkout/app/program/CMakeLists.txt"
cat >"$checkout/app/program/main.cpp" <<'CPP'
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
int main() {
    std::ifstream status("/proc/self/status");
    std::string capabilities;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("CapEff:", 0) == 0) capabilities = line.substr(line.find_first_not_of(" \t", 7));
    std::cout << "clock started as uid " << getuid() << " euid " << geteuid() << " with capabilities "
              << capabilities << "\n";
}
CPP
chmod -R a+rX "$checkout"
build=$checkout/build-release
nobody=$(id -u nobody)

# run_as_root NAME [SUDO_USER]: runs run.sh as root, through sudo for
# SUDO_USER when it is given; what it says goes to $tmp/said.
run_as_root() {
    local status=0
    env -u SUDO_USER ${2:+SUDO_USER=$2} "$checkout/scripts/run.sh" >"$tmp/said" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "$1: run.sh ended with status $status: $(cat "$tmp/said")"
}

run_as_root "as root itself"
grep -q "install-deps.sh run as uid 0" "$tmp/said" || fail "as root: nothing installed: $(cat "$tmp/said")"
grep -q "clock started" "$tmp/said" && fail "as root: the clock was started: $(cat "$tmp/said")"
grep -qF "not started: it never runs as root" "$tmp/said" || fail "as root: it did not say why: $(cat "$tmp/said")"
grep -qF "$build/app/program/horvane" "$tmp/said" || fail "as root: it did not say what to start"
[ -x "$build/app/program/horvane" ] || fail "as root: nothing was built"

# The build folder root made just now is handed over.
run_as_root "through sudo" nobody
grep -q "install-deps.sh run as uid 0" "$tmp/said" || fail "through sudo: not installed as root: $(cat "$tmp/said")"
grep -qx "clock started as uid $nobody euid $nobody with capabilities 0000000000000000" "$tmp/said" ||
    fail "through sudo: the clock was not started as the user alone: $(cat "$tmp/said")"
owners=$(find "$build" -printf '%u\n' | sort -u)
[ "$owners" = nobody ] || fail "through sudo: the build folder belongs to $owners"

rm -rf "$build"
run_as_root "through sudo, without a build folder" nobody
grep -qx "clock started as uid $nobody euid $nobody with capabilities 0000000000000000" "$tmp/said" ||
    fail "through sudo, without a build folder: $(cat "$tmp/said")"
[ "$(find "$build" -printf '%u\n' | sort -u)" = nobody ] || fail "through sudo: the new build folder is not the user's"

# Run by root for root: the same as root itself.
run_as_root "through sudo by root" root
grep -q "clock started" "$tmp/said" && fail "through sudo by root: the clock was started as root"

# A checkout the user cannot read is said so, before anything is built as root.
chmod 700 "$checkout"
rm -rf "$build"
status=0
SUDO_USER=nobody "$checkout/scripts/run.sh" >"$tmp/said" 2>&1 || status=$?
[ "$status" != 0 ] && grep -qF "nobody cannot read $checkout" "$tmp/said" ||
    fail "an unreadable checkout: $(cat "$tmp/said")"
[ ! -e "$build" ] || fail "an unreadable checkout: a build folder was made"

[ "$failures" = 0 ] || exit 1
echo PASS
