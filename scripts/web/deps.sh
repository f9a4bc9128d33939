#!/usr/bin/env bash
# Builds the web build's libraries (SDL2, SDL2_image, SDL2_ttf, FreeType, Box2D, SQLite) for
# WebAssembly from Debian's own source packages, with Debian's emscripten, into a cache outside
# the checkout, and prints the install prefix. A prefix that is already complete is reused as
# it is; its name holds the emscripten version and a hash of this recipe and of the source
# versions, so a change of either builds a new one beside it.
# Emscripten's ports are not used: they download at build time.
set -euo pipefail
{  # read whole before running, so an edit of this file cannot change a build in progress

sources=(libsdl2 libsdl2-image libsdl2-ttf freetype box2d sqlite3)
jobs=${WEB_DEPS_JOBS:-$(nproc)}
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/isofarm/web-deps
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its acorn there

# Header-only libraries, copied from the machine's own Debian packages.
header_packages=(nlohmann-json3-dev libcli11-dev)
header_dirs=(/usr/include/nlohmann /usr/include/CLI)

# The version apt-get source would fetch for each package, one "name version" a line, and the
# versions of the header packages.
source_versions() {
    local p
    for p in "${sources[@]}"; do
        printf '%s %s\n' "$p" "$(apt-cache showsrc --only-source "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)"
    done
    dpkg-query -W "${header_packages[@]}"
}

emscripten_version=$(sed -n 's/^emcc .* \([0-9][0-9.]*\).*/\1/p;q' < <(emcc --version))
key=$( { cat "$0"; source_versions; } | sha256sum | cut -c1-16)
prefix=$cache_root/$emscripten_version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache_root/build.XXXXXX" 2>/dev/null || { mkdir -p "$cache_root" && mktemp -d "$cache_root/build.XXXXXX"; })
trap 'rm -rf "$work"' EXIT
stage=$work/prefix
mkdir -p "$stage" "$work/src"
log=$work/build.log
started=$(date +%s)

echo "web-deps: building into $prefix (log: $log)" >&2
(cd "$work/src" && apt-get source -qq "${sources[@]}") >>"$log" 2>&1 ||
    { echo "web-deps: apt-get source failed:" >&2; tail -20 "$log" >&2; exit 1; }
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# One CMake project, configured for emscripten and installed into the stage.
cmake_lib() {
    local name=$1 dir=$2; shift 2
    echo "web-deps: $name" >&2
    { emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
        -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$work/build-$name" -j"$jobs" &&
      cmake --install "$work/build-$name"; } >>"$log" 2>&1 ||
        { echo "web-deps: $name failed:" >&2; tail -40 "$log" >&2; exit 1; }
}

# No threads: the page runs without cross-origin isolation, which pthreads on the web need.
cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# PNG and SVG only: PNG through the bundled stb_image and miniz, SVG through nanosvg.
no_formats=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do no_formats+=("-DSDL2IMAGE_$f=OFF"); done
cmake_lib sdl2-image "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    "${no_formats[@]}"
cmake_lib sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF

# SQLite: the amalgamation is generated with the host's compiler and tclsh, then compiled for
# the web. A tab has one connection to its file, and emscripten's file systems have no shared
# memory for WAL's index: the rollback journal is used, without threads.
echo "web-deps: sqlite" >&2
( sq=$(src sqlite3) && mkdir -p "$work/build-sqlite" && cd "$work/build-sqlite" &&
  "$sq/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c sqlite3.h &&
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_WAL -DSQLITE_THREADSAFE=0 \
      -DSQLITE_OMIT_LOAD_EXTENSION &&
  emar rcs "$stage/lib/libsqlite3.a" sqlite3.o &&
  cp sqlite3.h "$sq/src/sqlite3ext.h" "$stage/include/" ) >>"$log" 2>&1 ||
    { echo "web-deps: sqlite failed:" >&2; tail -40 "$log" >&2; exit 1; }

cp -r "${header_dirs[@]}" "$stage/include/"
cp "$log" "$stage/build.log"
echo "built in $(( $(date +%s) - started )) s with -j$jobs" > "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
echo "web-deps: done in $(( $(date +%s) - started )) s" >&2
echo "$prefix"
exit 0
}
