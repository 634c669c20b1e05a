#!/usr/bin/env bash
# The Windows Qt's folders are used only when they are the user's own and no
# one else can write in them or put another folder in their place, and the
# Qt build replaces only a folder it made. build-qt.sh --check-only checks
# its two folders and stops; build.sh and wine-run.sh refuse an untrusted Qt
# before they do anything. Nothing is built and no package is installed.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
root=false
[ "$(id -u)" = 0 ] && root=true

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# check NAME EXPECTED WORDS VARIABLE=VALUE...: runs build-qt.sh --check-only
# in that environment; EXPECTED is "ok" or "refused", and each line of WORDS
# must be in what it says.
check() {
    local name=$1 expected=$2 words=$3 status=0
    shift 3
    env -u XDG_CACHE_HOME -u HORVANE_QT_MINGW -u HORVANE_QT_MINGW_WORK "$@" \
        "$scripts/windows/build-qt.sh" --check-only >"$tmp/said" 2>&1 || status=$?
    if [ "$expected" = ok ] && [ "$status" != 0 ]; then
        fail "$name: refused: $(cat "$tmp/said")"
    elif [ "$expected" = refused ] && [ "$status" = 0 ]; then
        fail "$name: accepted: $(cat "$tmp/said")"
    else
        local line
        while IFS= read -r line; do
            grep -qF -- "$line" "$tmp/said" || fail "$name: did not say \"$line\": $(cat "$tmp/said")"
        done <<<"$words"
    fi
}

# folder NAME [MODE]: a new folder of this user's under the test's folder.
folder() {
    mkdir -p "$tmp/$1"
    chmod "${2:-755}" "$tmp/$1"
    echo "$tmp/$1"
}

stranger() { chown 65534:65534 "$1"; }

home=$(folder home)
check "the default: the user's cache folder" ok \
    "Windows Qt: $home/.cache/horvane-qt-mingw"$'\n'"work folder: $home/.cache/horvane-qt-mingw-work" HOME="$home"
cache=$(folder cache)
check "the default under XDG_CACHE_HOME" ok "Windows Qt: $cache/horvane-qt-mingw" HOME="$home" \
    XDG_CACHE_HOME="$cache"

check "a folder others can write" refused "others can write in it (mode 777)" \
    HORVANE_QT_MINGW="$(folder open 777)"
check "a folder the group can write" refused "others can write in it (mode 775)" \
    HORVANE_QT_MINGW="$(folder group 775)"
shared=$(folder shared 777)
check "a folder in a shared folder that is not sticky" refused "others can write in $shared above it" \
    HORVANE_QT_MINGW="$(folder shared/qt)"
check "a folder yet to be made there" refused "others can write in $shared above it" \
    HORVANE_QT_MINGW="$shared/new/qt"
sticky=$(folder sticky 1777)
check "the user's folder in a sticky shared folder" ok "Windows Qt: $sticky/qt" \
    HORVANE_QT_MINGW="$(folder sticky/qt)"
ln -s "$tmp/open" "$tmp/link"
check "a link to a folder others can write" refused "refusing $tmp/open" HORVANE_QT_MINGW="$tmp/link"

mine=$(folder mine)
echo "someone's" >"$mine/notes"
check "a folder with files but no stamp" refused "not horvane-qt-build" HORVANE_QT_MINGW="$mine"
made=$(folder made)
printf 'fingerprint 0123456789abcdef\ntook 1m 00s\n' >"$made/horvane-qt-build"
check "a folder with the stamp" ok "Windows Qt: $made" HORVANE_QT_MINGW="$made"
check "a work folder with files but no mark" refused "not horvane-qt-work" HORVANE_QT_MINGW="$made" \
    HORVANE_QT_MINGW_WORK="$mine"
earlier=$(folder earlier)
mkdir "$earlier/build"
echo 0123456789abcdef >"$earlier/build/horvane-fingerprint"
check "a work folder of an earlier version of the script" ok "work folder: $earlier" \
    HORVANE_QT_MINGW="$made" HORVANE_QT_MINGW_WORK="$earlier"

if $root; then
    stranger "$(folder theirs)"
    check "another user's folder" refused "it belongs to another user (uid 65534)" HORVANE_QT_MINGW="$tmp/theirs"
    stranger "$(folder theirs-work)"
    check "another user's work folder" refused "it belongs to another user (uid 65534)" \
        HORVANE_QT_MINGW="$made" HORVANE_QT_MINGW_WORK="$tmp/theirs-work"
    stranger "$(folder above)"
    check "the user's folder in another user's" refused "$tmp/above above it belongs to another user" \
        HORVANE_QT_MINGW="$(folder above/qt)"
    # What issue 29 found: a Qt made in a shared folder by someone else,
    # with the stamp and a toolchain file of theirs.
    planted=$(folder sticky/planted)
    mkdir -p "$planted/lib/cmake/Qt6"
    printf 'fingerprint 0123456789abcdef\ntook 1m 00s\n' >"$planted/horvane-qt-build"
    echo 'execute_process(COMMAND touch ran)' >"$planted/lib/cmake/Qt6/qt.toolchain.cmake"
    chown -R 65534:65534 "$planted"
    check "a Qt someone else made in a shared folder" refused "it belongs to another user" \
        HORVANE_QT_MINGW="$planted"
else
    echo "skipped, they need root: the cases of another user's folders"
    planted=$(folder open/planted)
fi

# build.sh and wine-run.sh stop at an untrusted Qt before anything else.
status=0
HORVANE_QT_MINGW=$planted HORVANE_WINDOWS_BUILD=$tmp/windows-build \
    "$scripts/windows/build.sh" >"$tmp/said" 2>&1 || status=$?
[ "$status" != 0 ] && grep -qF "refusing $planted" "$tmp/said" || fail "build.sh used $planted: $(cat "$tmp/said")"
[ ! -e "$tmp/windows-build" ] || fail "build.sh began a build with $planted"
status=0
WINEPREFIX=$tmp/wine HORVANE_QT_MINGW=$planted "$scripts/windows/wine-run.sh" true >"$tmp/said" 2>&1 || status=$?
[ "$status" != 0 ] && grep -qF "refusing $planted" "$tmp/said" || fail "wine-run.sh used $planted: $(cat "$tmp/said")"
[ ! -e "$tmp/wine" ] || fail "wine-run.sh started Wine with $planted"

[ "$failures" = 0 ] || exit 1
echo PASS
