#!/usr/bin/env bash
# Cross-builds the parts of Qt the clock uses for 64-bit Windows, once, from
# Debian's own qt6-base source, with the host tools of Debian's
# qt6-base-dev-tools of the same version.
#   HORVANE_QT_MINGW       where Qt is installed (default horvane-qt-mingw in
#                          the user's cache folder, ${XDG_CACHE_HOME:-~/.cache})
#   HORVANE_QT_MINGW_WORK  where the source is unpacked and built (default <that>-work)
#   HORVANE_JOBS           parallel compile jobs (default: number of cores)
#   --check-only           check both folders and name them, and do nothing else
# Running it again with Qt in place does nothing; an interrupted build resumes.
# Both folders must be the user's own, writable by no one else (Qt's files
# there run as whoever builds), and either empty or made by this script: it
# replaces what it made there, and nothing else.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/windows/qt-folders.sh"
jobs=${HORVANE_JOBS:-$(nproc)}
started=$SECONDS
# What this script makes is writable by no one else, as the checks require.
umask 022

elapsed() { local s=$((SECONDS - started)); printf '%dm %02ds' $((s / 60)) $((s % 60)); }

# only_ours FOLDER WHAT MARK...: refuses FOLDER when it holds files but none
# of the MARKs this script leaves in a folder of its making.
only_ours() {
    local folder=$1 what=$2 mark
    shift 2
    [ -d "$folder" ] && [ -n "$(ls -A -- "$folder")" ] || return 0
    for mark in "$@"; do
        [ -e "$folder/$mark" ] && return 0
    done
    echo "$(basename "$0"): refusing $folder as $what: it holds files, but not $1, the mark of a folder this script made." >&2
    echo "The script replaces what it made there: name an empty folder, or one it made." >&2
    exit 1
}

prefix=${HORVANE_QT_MINGW:-$(qt_mingw_default)}
work=${HORVANE_QT_MINGW_WORK:-$prefix-work}
prefix=$(trusted_qt_folder "the Windows Qt (HORVANE_QT_MINGW)" "$prefix")
work=$(trusted_qt_folder "the Qt build's work folder (HORVANE_QT_MINGW_WORK)" "$work")
stamp=$prefix/horvane-qt-build
only_ours "$prefix" "the Windows Qt" horvane-qt-build
# A work folder of an earlier version of this script has only its build's fingerprint.
only_ours "$work" "the Qt build's work folder" horvane-qt-work build/horvane-fingerprint
if [ "${1:-}" = --check-only ]; then
  printf 'Windows Qt: %s\nwork folder: %s\n' "$prefix" "$work"
  exit 0
fi

"$root/scripts/install-deps.sh" windows

host_qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # e.g. 6.4.2+dfsg-10

# Everything the clock does not use is off: no SQL, printing, OpenGL, D-Bus,
# XML, OpenSSL or image formats but JPEG. Test is on: the unit and widget
# tests use QTest. Third-party code is Qt's bundled copy, so the DLLs need
# nothing but Windows. Tablet events are off because Debian's source leaves
# out the Wintab header (src/3rdparty/wintab, whose licence forbids changes)
# that the Windows platform plugin needs for them. DirectWrite 3 is off: Qt
# 6.4 builds its font database (an option the clock does not use) only with
# Direct2D, yet the plugin would link to it.
configure_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_testlib=ON
  -DFEATURE_ssl=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF
  -DFEATURE_jpeg=ON -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_freetype=OFF -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_networklistmanager=OFF -DFEATURE_tuiotouch=OFF
  -DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
)
toolchain=$root/scripts/windows/mingw-w64.cmake
fingerprint=$({ echo "$host_qt_version"; printf '%s\n' "${configure_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-16)

if [ -f "$stamp" ] && grep -qx "fingerprint $fingerprint" "$stamp"; then
  echo "Qt $host_qt_version for Windows is already in $prefix ($(grep '^took' "$stamp")); nothing to do ($(elapsed))."
  exit 0
fi

# Made now, the work folder is checked again: no one may have made it first.
mkdir -p "$work"
work=$(trusted_qt_folder "the Qt build's work folder (HORVANE_QT_MINGW_WORK)" "$work")
touch "$work/horvane-qt-work"

# The source of the very package whose host tools we use. Debian's sources
# list names the registry; a deb-src line for it is added while the source is
# fetched, and removed again (also one an earlier version of this script left).
source_dir=$work/qt6-base-${host_qt_version%-*}
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
deb_src_files=(/etc/apt/sources.list.d/horvane-deb-src.sources /etc/apt/sources.list.d/horvane-deb-src.list)
remove_deb_src() {
  $sudo rm -f "${deb_src_files[@]}"
  $sudo apt-get update -qq || echo "build-qt.sh: apt-get update failed after removing the deb-src line" >&2
}
if [ ! -f "$source_dir/.horvane-unpacked" ]; then
  if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    trap remove_deb_src EXIT
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee "${deb_src_files[0]}" >/dev/null
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        $sudo tee "${deb_src_files[1]}" >/dev/null
    fi
    $sudo apt-get update -qq
  fi
  rm -rf "$work/src"
  mkdir -p "$work/src"
  (cd "$work/src" && apt-get source -q "qt6-base=$host_qt_version")
  rm -rf "$source_dir"
  mv "$work/src/qt6-base-${host_qt_version%-*}" "$source_dir"
  rm -rf "$work/src"
  touch "$source_dir/.horvane-unpacked"
  if [ -e "${deb_src_files[0]}" ] || [ -e "${deb_src_files[1]}" ]; then
    trap - EXIT
    remove_deb_src
  fi
fi

# Changed options are configured into the existing build, which then
# rebuilds only what they touch: on two cores that can save most of an hour.
build_dir=$work/build
if [ ! -f "$build_dir/build.ninja" ] || ! grep -qx "$fingerprint" "$build_dir/horvane-fingerprint" 2>/dev/null; then
  cmake -S "$source_dir" -B "$build_dir" "${configure_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"
  echo "$fingerprint" > "$build_dir/horvane-fingerprint"
fi
cmake --build "$build_dir" --parallel "$jobs"
# Only a Qt this script installed is removed (the checks above refused any
# other folder with files in it); the new one goes into a folder made now
# and checked again.
if [ -f "$stamp" ]; then rm -rf "$prefix"; fi
mkdir -p "$prefix"
prefix=$(trusted_qt_folder "the Windows Qt (HORVANE_QT_MINGW)" "$prefix")
only_ours "$prefix" "the Windows Qt" horvane-qt-build
cmake --install "$build_dir" >/dev/null
printf 'fingerprint %s\ntook %s\n' "$fingerprint" "$(elapsed)" > "$stamp"
echo "Qt $host_qt_version for Windows installed in $prefix; took $(elapsed)."
