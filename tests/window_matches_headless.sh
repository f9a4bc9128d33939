#!/usr/bin/env bash
# The window and a headless run draw the same frame: one scripted session is screenshotted
# in a real window (under a virtual X server) and headless, and the PNGs must show the same
# scene (the window may draw on the GPU, which filters edges a little differently).
set -euo pipefail
farm=$1 same_scene=$2
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is missing: install xvfb (scripts/dev.sh does)" >&2
    exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for mode in window headless; do
    printf 'wait 1\ntap-cell 100\ntap-cell 100\nwait 0.5\nscreenshot %s/%s.png\nquit\n' "$dir" "$mode" > "$dir/$mode.farm"
done
# The X server's GL and D-Bus client libraries keep allocations to process exit (and are unloaded
# before the sanitizer can name them), so leak checking is for the headless run only.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$farm" --scene Farm --data-dir "$dir/window-data" --script "$dir/window.farm" 2>"$dir/window.err" ||
    { echo "the window run failed:" >&2; grep -v '^ALSA' "$dir/window.err" >&2; exit 1; }
"$farm" --headless --scene Farm --data-dir "$dir/headless-data" --script "$dir/headless.farm" 2>"$dir/headless.err" ||
    { echo "the headless run failed:" >&2; cat "$dir/headless.err" >&2; exit 1; }
"$same_scene" "$dir/window.png" "$dir/headless.png"
# The check itself must see a scene change: the frame without the placed plot differs.
printf 'wait 1.5\nscreenshot %s/empty.png\nquit\n' "$dir" > "$dir/empty.farm"
"$farm" --headless --scene Farm --data-dir "$dir/empty-data" --script "$dir/empty.farm" 2>/dev/null
if "$same_scene" "$dir/empty.png" "$dir/headless.png" 2>/dev/null; then
    echo "a frame without the placed plot passed as the same scene" >&2
    exit 1
fi
