# shellcheck shell=bash
# The folders of the Windows Qt: where they are by default, and whether they
# can be trusted. Qt's CMake files and DLLs there run as whoever builds or
# tests, so nothing in them may come from anyone else. Sourced by
# build-qt.sh, build.sh and wine-run.sh.

# The Windows Qt's default place: the user's own cache folder.
qt_mingw_default() {
    local cache=${XDG_CACHE_HOME:-}
    [[ $cache == /* ]] || cache=$HOME/.cache
    printf '%s/horvane-qt-mingw\n' "$cache"
}

# qt_folder_problem FOLDER: why FOLDER (which need not exist yet) could hold
# files of someone else; nothing when it could not. The folder must be the
# user's and writable by no one else; every folder above it must be the
# user's or root's, and writable by no one else unless it is sticky (as
# /tmp is: there no one can move away or replace a folder of the user's).
qt_folder_problem() {
    local folder=$1 uid owner mode parent
    uid=$(id -u)
    if [ -e "$folder" ]; then
        [ -d "$folder" ] || { echo "it is not a folder"; return; }
        read -r owner mode < <(stat -c '%u %a' -- "$folder")
        [ "$owner" = "$uid" ] || { echo "it belongs to another user (uid $owner)"; return; }
        (((8#$mode & 8#022) == 0)) || { echo "others can write in it (mode $mode)"; return; }
    fi
    parent=$folder
    while [ "$parent" != / ]; do
        parent=$(dirname -- "$parent")
        [ -e "$parent" ] || continue
        read -r owner mode < <(stat -c '%u %a' -- "$parent")
        if [ "$owner" != "$uid" ] && [ "$owner" != 0 ]; then
            echo "$parent above it belongs to another user (uid $owner), who could put another folder in its place"
            return
        fi
        if (((8#$mode & 8#022) != 0 && (8#$mode & 8#1000) == 0)); then
            echo "others can write in $parent above it (mode $mode) and put another folder in its place"
            return
        fi
    done
}

# trusted_qt_folder WHAT FOLDER: prints FOLDER with its links followed, or
# says on standard error why it is refused and ends the script.
trusted_qt_folder() {
    local what=$1 folder problem
    folder=$(realpath -m -- "$2")
    problem=$(qt_folder_problem "$folder")
    if [ -n "$problem" ]; then
        echo "$(basename "$0"): refusing $folder as $what: $problem." >&2
        echo "Its files would run as you: use a folder of your own that no one else can write." >&2
        exit 1
    fi
    printf '%s\n' "$folder"
}
