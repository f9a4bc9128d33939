#!/usr/bin/env bash
# Broken assets (art, content, fonts) stop the program at load with a message naming the file,
# and exit 2.
set -uo pipefail
farm=$1 data=$2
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
check "art cut short" "house_1.svg"
reset; rm "$dir/data/art/ui/coin.svg"
check "art missing" "ui/coin"
reset; sed -i '0,/"id"/s/"id": *0/"id": 7/' "$dir/data/content/crops.json"
check "content malformed" "crops.json"
reset; fonts="$dir/no-fonts"
check "font missing" "no-fonts/DejaVuSans"
