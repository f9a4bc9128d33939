#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, configures, builds,
# then plays the game ("play") or runs the whole test suite ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libgtest-dev
  libbenchmark-dev fonts-dejavu-core xvfb xauth desktop-file-utils appstream man-db)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

mode=${1:-}
shift || true
case "$mode" in
  play)
    install_missing
    build build
    exec ./build/farm "$@"
    ;;
  test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
    ;;
  sanitize)
    install_missing
    build build-asan -DFARM_SANITIZE=ON -DFARM_BENCH=OFF
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" "$@"
    ;;
  *)
    echo "usage: scripts/dev.sh play|test|sanitize [args...]" >&2
    exit 2
    ;;
esac
