#!/usr/bin/env bash
# unpack-chrony.sh DIR: Debian's chronyd, for tests and benchmarks, unpacked
# into DIR/chrony (never installed: the package conflicts with the machine's
# own time service and would replace it) and printed as a path. Done once;
# later calls only print the path. Start it only as
#   chronyd -x -u root -f CONF
# (-x: it never touches this machine's clock) with a CONF of its own: a high
# port on 127.0.0.1, local stratum, no control port, its own pid and drift files.
set -euo pipefail
dir="$1/chrony"
chronyd="$dir/root/usr/sbin/chronyd"
mkdir -p "$dir"
# Several tests may ask at once: one unpacks, the others wait for it.
exec 9>"$dir/lock"
flock 9
if [ ! -x "$chronyd" ]; then
    rm -rf "$dir/deb" "$dir/root"
    mkdir -p "$dir/deb"
    (cd "$dir/deb" && apt-get download -q chrony >/dev/null 2>&1) ||
        { echo "unpack-chrony.sh: apt-get download chrony failed" >&2; exit 1; }
    dpkg-deb -x "$dir"/deb/chrony_*.deb "$dir/root"
fi
echo "$chronyd"
