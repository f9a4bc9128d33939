#!/usr/bin/env bash
# Runs one scenario script headless on a fresh data directory. A line "# args: ..." in the
# script adds command-line arguments (a clock, a language, stored values).
set -euo pipefail
farm=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
args=$(sed -n 's/^# args: //p' "$script" | tr '\n' ' ')
# shellcheck disable=SC2086
"$farm" --headless --data-dir "$dir" $args --script "$script"
