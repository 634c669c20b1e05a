#!/usr/bin/env bash
# Installs the Debian 12 packages Horvane needs that are not there yet.
#   install-deps.sh run    what building and running the clock needs
#   install-deps.sh test   that, plus what the test suites and benchmarks need
set -euo pipefail

run_packages=(
  cmake g++ make
  qt6-base-dev       # brings the Qt tools and the OpenGL headers Qt's CMake files ask for
  qt6-tools-dev      # Qt's CMake functions for translations (Qt6LinguistTools)
  qt6-l10n-tools     # lrelease, which compiles the translations; lupdate
  fonts-liberation   # a metric-compatible stand-in for Arial
  tzdata             # the time-zone database behind local and zone times
)
test_packages=(
  libgmock-dev       # brings GoogleTest too
  zlib1g-dev         # the local test server's gzip answers
  libbenchmark-dev pkg-config
  xvfb xauth xdotool imagemagick openbox x11-xserver-utils x11-utils x11-apps
  dpkg-dev file      # dpkg-shlibdeps and what cpack checks before it, for the .deb's dependencies
  desktop-file-utils appstream   # validate the desktop entry and the metainfo
  dbus-daemon   # a private system bus for the fake time service
  faketime      # shows the program another date without changing the clock
  at-spi2-core python3-pyatspi  # reads the labels as a screen reader does
  wmctrl   # sends window-manager requests (maximise, full screen) in end-to-end tests
)

packages=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then packages+=("${test_packages[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
