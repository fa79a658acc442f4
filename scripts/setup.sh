#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Safe to run again: only missing packages are installed.
#   scripts/setup.sh        what ./play needs
#   scripts/setup.sh web    that and Emscripten, for the browser build (./web)
#   scripts/setup.sh test   that and Chromium, for the tests (./test builds the browser build and plays it)
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri libgl-dev
  fonts-dejavu-core
  xvfb xauth
  libbullet-dev
  librecast-dev
)
case "${1:-}" in
  web) PACKAGES+=(emscripten) ;;
  test) PACKAGES+=(emscripten chromium) ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [web|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
