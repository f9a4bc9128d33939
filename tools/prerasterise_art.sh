#!/usr/bin/env bash
# Fills OUT with the art a window rasterises for its first frames at each SIZE (the loading
# screen and title, and the farm), by starting the game there once with an empty art cache, so
# a player's first start reads that art instead of parsing the SVGs. The window runs on SDL's
# dummy video driver: no display is needed, and the sizes are those of a real window. PACK
# (the pack_art tool) turns the raw entries into the packed ones that ship.
set -euo pipefail
if [ $# -lt 4 ]; then
    echo "usage: prerasterise_art.sh FARM PACK OUT WxH..." >&2
    exit 2
fi
farm=$1 pack=$2 out=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only what this run makes: no entry of an earlier build stays.
rm -rf "$out"
# The screenshot waits for every rasterisation still on the worker.
printf 'wait 2\nscreenshot %s/shot.png\nquit\n' "$work" > "$work/start.farm"
for size in "$@"; do
    for scene in 0 Farm; do
        # FARM_SHIPPED_ART empty: no art made by an earlier build is read instead of rasterised.
        SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy FARM_SHIPPED_ART= \
            XDG_CACHE_HOME="$work/cache" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            "$farm" --scene "$scene" --size "$size" --data-dir "$work/save-$size-$scene" \
            --script "$work/start.farm" 2>"$work/err" ||
            { echo "prerasterise_art: the game failed at $size, scene $scene:" >&2; cat "$work/err" >&2; exit 1; }
    done
done
"$pack" "$work/cache/isofarm/art" "$out" >/dev/null
