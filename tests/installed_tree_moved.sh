#!/usr/bin/env bash
# An installed tree plays wherever it is moved: it is installed into a temporary prefix, the
# prefix is moved, and the moved binary, run from an unrelated folder, must open the farm as the
# build folder's binary does. Without its data it must stop and say where it looked.
set -euo pipefail
build=$1 farm=$2 same_scene=$3
dir=$(cd "$(mktemp -d)" && pwd -P)  # as the binary sees its own path: links resolved
trap 'rm -rf "$dir"' EXIT
unset FARM_ASSETS  # the run must find its own data

cmake --install "$build" --prefix "$dir/staged" >/dev/null
mv "$dir/staged" "$dir/moved"
installed=$dir/moved/bin/farm

png_side() {  # the width and height from a PNG's header, as "WxH"
    local b
    read -ra b <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
for side in 16 24 32 48 64 128 256 512; do
    icon=$dir/moved/share/icons/hicolor/${side}x${side}/apps/org.isofarm.isofarm.png
    [ -f "$icon" ] || { echo "no icon at $icon" >&2; exit 1; }
    got=$(png_side "$icon")
    [ "$got" = "${side}x${side}" ] || { echo "$icon is $got" >&2; exit 1; }
done

for run in installed built; do
    printf 'wait 1\ntap-cell 100\ntap-cell 100\nwait 0.5\nscreenshot %s/%s.png\nquit\n' "$dir" "$run" > "$dir/$run.farm"
done
mkdir "$dir/elsewhere"
(cd "$dir/elsewhere" && "$installed" --headless --scene Farm --data-dir save --script ../installed.farm) \
    2>"$dir/installed.err" || { echo "the moved install failed:" >&2; cat "$dir/installed.err" >&2; exit 1; }
"$farm" --headless --scene Farm --data-dir "$dir/built-save" --script "$dir/built.farm" 2>"$dir/built.err" ||
    { echo "the build folder's run failed:" >&2; cat "$dir/built.err" >&2; exit 1; }
"$same_scene" "$dir/installed.png" "$dir/built.png"

# Without its data the moved binary must not fall back on the sources it was built from.
rm -rf "$dir/moved/share/isofarm"
status=0
out=$(cd "$dir/elsewhere" && "$installed" --headless --data-dir save --script ../installed.farm 2>&1) || status=$?
if [ "$status" -ne 2 ] || ! grep -qF "$dir/moved/share/isofarm" <<<"$out"; then
    echo "without data: expected exit 2 naming $dir/moved/share/isofarm, got $status: $out" >&2
    exit 1
fi
echo "without data: exit 2, $out"
