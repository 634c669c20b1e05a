#!/bin/bash
# The test server program as shell tests use it: routes from the command line,
# the port in a file, one logged line per request.
set -euo pipefail

server=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

printf '<BR>Nov. 14, 03:48:10 UTC' > "$work/page.html"
"$server" --route "/cgi-bin/timer.pl=@$work/page.html" --route "/gone=!status:404:gone" \
    --port-file "$work/port" > "$work/stdout" 2> "$work/requests" &
pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port")
[ "$port" = "$(head -n 1 "$work/stdout")" ] || { echo "port file and output disagree"; exit 1; }

fetch() {
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' "$1" >&3
    cat <&3
    exec 3<&-
}

answer=$(fetch /cgi-bin/timer.pl)
[[ $answer == "HTTP/1.1 200 OK"* ]] || { echo "unexpected answer: $answer"; exit 1; }
[[ $answer == *$'\r\n\r\n<BR>Nov. 14, 03:48:10 UTC' ]] || { echo "unexpected body: $answer"; exit 1; }

answer=$(fetch /gone)
[[ $answer == "HTTP/1.1 404 "* && $answer == *$'\r\n\r\ngone' ]] || { echo "unexpected: $answer"; exit 1; }

grep -qx 'GET /cgi-bin/timer.pl' "$work/requests" || { echo "request not logged"; exit 1; }

if "$server" --route "/x=!bogus" 2> "$work/error"; then echo "bad route accepted"; exit 1; fi
grep -q 'unknown behaviour' "$work/error"
echo "ok"
