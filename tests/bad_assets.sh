#!/usr/bin/env bash
# Broken assets (content, fonts, a missing look) stop the program at load with a message naming
# the file, and exit 2; art that does not draw fails the art check that the tests run.
set -uo pipefail
farm=$1 data=$2 check_art=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
check() {  # name, file expected in the message
    local out status
    out=$(FARM_ASSETS="$dir/data" FARM_FONT_DIR="${fonts:-}" "$farm" --headless --scene Farm --data-dir "$dir/save" --script "$dir/quit.farm" 2>&1)
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q "$2" <<<"$out"; then
        echo "$1: expected exit 2 naming $2, got $status: $out" >&2
        exit 1
    fi
    echo "$1: exit 2, $(grep -m1 "$2" <<<"$out")"
}
echo quit > "$dir/quit.farm"
reset() { rm -rf "$dir/data"; cp -r "$data" "$dir/data"; }

reset; head -c 200 "$data/art/house/house_1.svg" > "$dir/data/art/house/house_1.svg"
if out=$("$check_art" "$dir/data/art" 2>&1) || ! grep -q "house/house_1.svg" <<<"$out"; then
    echo "art cut short: expected the art check to fail naming house/house_1.svg, got: $out" >&2
    exit 1
fi
echo "art cut short: the art check fails, $(grep -m1 house_1.svg <<<"$out")"
reset; rm "$dir/data/art/ui/coin.svg"
check "art missing" "ui/coin"
reset; sed -i '0,/"id"/s/"id": *0/"id": 7/' "$dir/data/content/crops.json"
check "content malformed" "crops.json"
reset; fonts="$dir/no-fonts"
check "font missing" "no-fonts/DejaVuSans"
