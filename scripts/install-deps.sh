#!/usr/bin/env bash
# Installs the Debian 12 packages Horvane needs that are not there yet.
#   install-deps.sh run    what building and running the clock needs
#   install-deps.sh test   that, plus what the test suites and benchmarks need
#   install-deps.sh windows   what cross-building Qt and the clock for Windows,
#                             testing them under Wine and packaging them need
set -euo pipefail

run_packages=(
  cmake g++ make
  qt6-base-dev       # brings the Qt tools and the OpenGL headers Qt's CMake files ask for
  qt6-tools-dev      # Qt's CMake functions for translations (Qt6LinguistTools)
  qt6-l10n-tools     # lrelease, which compiles the translations; lupdate
  fonts-liberation   # a metric-compatible stand-in for Arial
  tzdata             # the time-zone database behind local and zone times
  libxcb-shape0-dev  # the see-through shape in the screen's own pixels (X11)
  libgeonames-dev    # the world's cities the place search finds, their names in many languages
  libicu-dev         # countries and zones' cities named in the interface language
  pkg-config         # finds those two
)
test_packages=(
  libgmock-dev       # brings GoogleTest too
  zlib1g-dev         # the local test server's gzip answers
  libbenchmark-dev
  xvfb xauth xdotool imagemagick openbox x11-xserver-utils x11-utils x11-apps
  dpkg-dev file      # dpkg-shlibdeps and what cpack checks before it, for the .deb's dependencies
  desktop-file-utils appstream   # validate the desktop entry and the metainfo
  lintian       # Debian's checks of the .deb
  dbus-daemon   # a private system bus for the fake time service
  faketime      # shows the program another date without changing the clock
  at-spi2-core python3-pyatspi  # reads the labels as a screen reader does
  wmctrl   # sends window-manager requests (maximise, full screen) in end-to-end tests
  openssl  # the tests' own certificate authority for their local HTTPS servers
  # chronyd, fetched with apt-get download and unpacked, never installed,
  # runs on these (scripts/unpack-chrony.sh)
  libedit2 libgnutls30 libnettle8 libseccomp2 libcap2
)

windows_packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix   # the cross compiler, posix threads for std::thread
  qt6-base-dev-tools           # moc, rcc, uic of the same Qt version, run on this machine
  qt6-tools-dev qt6-l10n-tools # lrelease and its CMake functions for the translations
  dpkg-dev perl xz-utils       # apt-get source unpacks Qt's source; Qt's header sync is perl
  googletest                   # GoogleTest's source, built for Windows with the tests
  libz-mingw-w64-dev           # zlib for Windows: the local test server's gzip answers
  wine wine64                  # runs the Windows tests here
  xvfb xauth xdotool x11-utils # a display for the Windows end-to-end tests
  nsis zip                     # the installer and the zip
  fonts-liberation             # Arial's metric twin, for Wine, which has no Arial
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  *) echo "usage: $0 [run|test|windows]" >&2; exit 2 ;;
esac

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
# sudo passes on no variables of ours: the front end is set on the far side.
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
