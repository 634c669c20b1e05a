#!/usr/bin/env bash
# Installs what is missing, builds Horvane with its tests and runs them all:
# unit and widget tests on Qt's offscreen platform, end-to-end tests in their
# own Xvfb servers. Needs no display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test

# Unit and widget tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DHORVANE_SANITIZE=ON -DHORVANE_WERROR=ON
cmake --build "$root/build-sanitize" -j"$jobs"
(cd "$root/build-sanitize" && ctest --output-on-failure -j"$jobs" --timeout 300 -LE "e2e|soak|memory")

# End-to-end, package and soak tests against a Release build of every target:
# the optimiser's warnings count too, and cpack (run by the package test)
# builds all targets before it installs.
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DHORVANE_WERROR=ON
cmake --build "$root/build-test" -j"$jobs"
(cd "$root/build-test" && ctest --output-on-failure -j"$jobs" --timeout 600 -L "e2e|soak|memory")
