#!/usr/bin/env bash
# Installs what is missing, builds Horvane in build-release/ and starts the
# clock, always as the user whose desktop it is and never as root: as root
# the clock would hold the right to set the time while Qt loads plugins from
# paths a user controls.
#   as a user       installs with sudo, builds and starts the clock
#   through sudo    installs as root, builds and starts the clock as the user
#                   who ran sudo (SUDO_USER), who owns build-release/
#   as root itself  installs and builds, and says how to start the clock as a user
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
program=$build/app/program/horvane

"$root/scripts/install-deps.sh" run

as_user=()
user=""
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$(id -u -- "$SUDO_USER" 2>/dev/null || echo 0)" != 0 ]; then
    user=$SUDO_USER
    as_user=(runuser -u "$user" --)
    if ! "${as_user[@]}" test -r "$root/CMakeLists.txt"; then
        echo "run.sh: $user cannot read $root; put the checkout where $user can, and run this again." >&2
        exit 1
    fi
    # The build folder is the user's: made for them, or handed over from a
    # build made as root before.
    group=$(id -g -- "$user")
    if [ ! -e "$build" ]; then
        install -d -o "$user" -g "$group" "$build"
    elif [ "$(stat -c %u "$build")" != "$(id -u -- "$user")" ]; then
        chown -R -P -- "$user:$group" "$build"
    fi
fi

"${as_user[@]}" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHORVANE_BUILD_TESTS=OFF
"${as_user[@]}" cmake --build "$build" -j"$(nproc)" --target horvane

if [ "$(id -u)" -eq 0 ] && [ -z "$user" ]; then
    cat <<TEXT
Horvane is built, but not started: it never runs as root. Start it as the
user whose desktop it is, from that user's session:
  $program
or run "sudo $root/scripts/run.sh" from that user's account.
TEXT
    exit 0
fi
exec "${as_user[@]}" "$program"
