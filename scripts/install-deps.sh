#!/usr/bin/env bash
# Installs the Debian 12 packages Horvane needs that are not there yet.
#   install-deps.sh run    what building and running the clock needs
#   install-deps.sh test   that, plus what the test suites and benchmarks need
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation   # a metric-compatible stand-in for Arial
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick openbox x11-xserver-utils x11-utils x11-apps
  dbus-daemon   # a private system bus for the fake time service
  faketime      # shows the program another date without changing the clock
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
