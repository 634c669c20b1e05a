#!/usr/bin/env bash
# Installs what is missing, builds Horvane with its tests and runs them all:
# unit and widget tests on Qt's offscreen platform, end-to-end tests in their
# own Xvfb servers. Needs no display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Most tests spend their time waiting (for events, timers, their own X
# servers), so more of them run at once than there are cores.
unit_test_jobs=$((jobs * 2))
e2e_test_jobs=$((jobs + 1))
"$root/scripts/install-deps.sh" test

# Unit and widget tests, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# The leak check leaves out the dynamic thread-local storage of libraries
# loaded at run time: with this glibc, GCC 12's sanitizer reads a wrong range
# for it ("DTLS 10 at 0x00000001eb12-0x00080001fc14") and its tracer crashes
# as the program exits ("Tracer caught signal 11"), after every test passed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Both builds compile each target's sources a few at a time (unity builds),
# which halves the time on two cores; line tables are all the sanitizers'
# reports need.
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_UNITY_BUILD=ON -DHORVANE_SANITIZE=ON -DHORVANE_WERROR=ON
cmake --build "$root/build-sanitize" -j"$jobs"
echo "test.sh: sanitizer build ready after ${SECONDS} s"
(cd "$root/build-sanitize" && ctest --output-on-failure -j"$unit_test_jobs" --timeout 300 -LE "e2e|soak|memory")
echo "test.sh: unit and widget tests passed after ${SECONDS} s"

# End-to-end, package, memory and soak tests against a Release build: the
# optimiser's warnings count too, and cpack (run by the package test) builds
# all targets before it installs. The unit and widget suites ran above.
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
    -DHORVANE_WERROR=ON -DHORVANE_BUILD_UNIT_TESTS=OFF
cmake --build "$root/build-test" -j"$jobs"
echo "test.sh: release build ready after ${SECONDS} s"
(cd "$root/build-test" && ctest --output-on-failure -j"$e2e_test_jobs" --timeout 600 -L "e2e|soak|memory")
echo "test.sh: every test passed in ${SECONDS} s"
