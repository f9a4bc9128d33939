#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, configures, builds,
# then plays the game ("play") or runs the whole test suite ("test"); "web" builds the game as
# a web page into build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libgtest-dev
  libbenchmark-dev fonts-dejavu-core xvfb xauth desktop-file-utils appstream man-db)

# The web build: Debian's emscripten, the tools that unpack and prepare Debian's source packages
# of its libraries, the headers and fonts it bundles, and Chromium for its browser test.
web_packages=(emscripten dpkg-dev tcl cmake build-essential nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core chromium)

sudo_if_needed() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# apt-get source needs deb-src entries: add them beside the machine's own deb entries, for the
# same mirrors and suites, when there are none.
ensure_deb_src() {
  apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 && return 0
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -q '^Types:.*\bdeb\b' "$f" && [ "${f##*/}" != isofarm-deb-src.sources ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done | sudo_if_needed tee /etc/apt/sources.list.d/isofarm-deb-src.sources >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | sudo_if_needed tee /etc/apt/sources.list.d/isofarm-deb-src.list >/dev/null
  fi
  sudo_if_needed apt-get update -qq
}

web_build() {
  # The desktop's packages too: its program rasterises the page's art.
  install_missing "${web_packages[@]}" "${packages[@]}"
  ensure_deb_src
  local deps
  deps=$(scripts/web/deps.sh)
  # The page's art at a desktop browser's 1280x720 and a phone's 390x844 at 3 device pixels a
  # point, made by the desktop program: each size adds 2-3 MB to what a first visit downloads.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$(werror)" >/dev/null
  cmake --build build -j"$(nproc)" --target farm pack_art
  tools/prerasterise_art.sh build/farm build/pack_art build-web-raster 1280x720 1170x2532
  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DFARM_WEB_DEPS="$deps" -DFARM_WEB_RASTER="$PWD/build-web-raster" "$(werror)" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build build-web -j"$(nproc)"
}

# CI builds with warnings as errors; a developer's build only shows them.
werror() {
  if [ "${CI:-}" = true ]; then echo -DFARM_WERROR=ON; else echo -DFARM_WERROR=OFF; fi
}

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$(werror)" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

mode=${1:-}
shift || true
case "$mode" in
  play)
    install_missing "${packages[@]}"
    build build
    exec ./build/farm "$@"
    ;;
  test)
    install_missing "${packages[@]}"
    build build
    ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
    ;;
  sanitize)
    install_missing "${packages[@]}"
    build build-asan -DFARM_SANITIZE=ON -DFARM_BENCH=OFF
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" "$@"
    ;;
  web)
    web_build
    echo "Serve it with: python3 -m http.server -d build-web 8000, then open http://localhost:8000/"
    ;;
  *)
    echo "usage: scripts/dev.sh play|test|sanitize|web [args...]" >&2
    exit 2
    ;;
esac
