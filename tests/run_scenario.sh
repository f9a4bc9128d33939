#!/usr/bin/env bash
# Runs one scenario script headless on a fresh data directory. A line "# args: ..." in the
# script adds command-line arguments (a clock, a language, stored values). Scripts start on the
# farm unless their arguments name a --scene or a line "# launch" asks to start as a player's
# launch does, without --scene, on the loading screen. Arguments after the script come last (a
# window size and a language, for one script run at several).
set -euo pipefail
farm=$1 script=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
args=$(sed -n 's/^# args: //p' "$script" | tr '\n' ' ')
if ! grep -q '^# launch$' "$script"; then
    case " $args " in
    *" --scene "*) ;;
    *) args="--scene Farm $args" ;;
    esac
fi
# shellcheck disable=SC2086
"$farm" --headless --data-dir "$dir" $args "$@" --script "$script"
