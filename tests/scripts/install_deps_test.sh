#!/usr/bin/env bash
# scripts/install-deps.sh installs without questions also through sudo,
# which passes on none of the caller's variables: the front end must be set
# on sudo's far side. Run by a user, with stand-ins for sudo (which clears
# the environment as sudo's default env_reset does), dpkg-query (nothing is
# installed) and apt-get (which tells how it was called); nothing is
# installed for real.
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
    echo "skipped: acting as another user needs root"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir "$tmp/bin"
cat >"$tmp/bin/sudo" <<'SCRIPT'
#!/bin/sh
exec env -i PATH="$PATH" "$@"
SCRIPT
cat >"$tmp/bin/dpkg-query" <<'SCRIPT'
#!/bin/sh
exit 1
SCRIPT
cat >"$tmp/bin/apt-get" <<'SCRIPT'
#!/bin/sh
echo "apt-get $1 with DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}"
SCRIPT
cp "$(dirname "$0")/../../scripts/install-deps.sh" "$tmp/"
chmod 755 "$tmp/bin"/* "$tmp/install-deps.sh"

said=$(runuser -u nobody -- env PATH="$tmp/bin:$PATH" "$tmp/install-deps.sh" run 2>&1)
if ! grep -qx "apt-get install with DEBIAN_FRONTEND=noninteractive" <<<"$said"; then
    echo "FAIL: apt-get install ran without the noninteractive front end: $said" >&2
    exit 1
fi
echo PASS
