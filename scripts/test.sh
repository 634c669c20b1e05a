#!/usr/bin/env bash
# Installs what is missing, builds Horvane with its tests and runs them all:
# unit and widget tests on Qt's offscreen platform, end-to-end tests in their
# own Xvfb servers. Needs no display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test

cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build-test" -j"$jobs"
cd "$root/build-test"
ctest --output-on-failure -j"$jobs" --timeout 300
