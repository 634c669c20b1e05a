#!/usr/bin/env bash
# Builds Horvane and its unit and widget tests for 64-bit Windows against the
# Qt that build-qt.sh made, with warnings as errors, then packs the installer
# horvane-<version>-win64.exe and the zip of the same folder.
#   HORVANE_QT_MINGW        the Windows Qt (default horvane-qt-mingw in the
#                           user's cache folder, as build-qt.sh makes it)
#   HORVANE_WINDOWS_BUILD   the build folder (default build-windows in the checkout)
#   HORVANE_JOBS            parallel compile jobs (default: number of cores)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/windows/qt-folders.sh"
# Qt's toolchain and CMake files run in this build: only a Qt folder that is
# the user's own and writable by no one else is used.
qt=$(trusted_qt_folder "the Windows Qt (HORVANE_QT_MINGW)" "${HORVANE_QT_MINGW:-$(qt_mingw_default)}")
build=${HORVANE_WINDOWS_BUILD:-$root/build-windows}
jobs=${HORVANE_JOBS:-$(nproc)}
started=$SECONDS

"$root/scripts/install-deps.sh" windows
if [ ! -f "$qt/horvane-qt-build" ]; then
    echo "No Windows Qt in $qt: run scripts/windows/build-qt.sh first." >&2
    exit 1
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Qt's toolchain file finds the Windows Qt and the host's tools, then loads
# ours for the compiler. The tests run under Wine (wine-run.sh), and are
# listed when they run, not while they are built.
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DHORVANE_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/scripts/windows/mingw-w64.cmake" \
    -DCMAKE_STRIP=/usr/bin/x86_64-w64-mingw32-strip \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh;--unix-lines" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$build" --parallel "$jobs"
for generator in NSIS ZIP; do
    (cd "$build" && cpack -G "$generator" >"cpack-$generator.log" 2>&1) ||
        { cat "$build/cpack-$generator.log" >&2; exit 1; }
done
elapsed=$((SECONDS - started))
printf 'Horvane for Windows built and packed in %dm %02ds: %s, %s\n' $((elapsed / 60)) $((elapsed % 60)) \
    "$(ls "$build"/horvane-*-win64.exe)" "$(ls "$build"/horvane-*-win64.zip)"
