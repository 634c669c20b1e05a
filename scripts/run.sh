#!/usr/bin/env bash
# Installs what is missing, builds Horvane and starts the clock.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DHORVANE_BUILD_TESTS=OFF
cmake --build "$root/build-release" -j"$(nproc)" --target horvane
exec "$root/build-release/app/program/horvane"
