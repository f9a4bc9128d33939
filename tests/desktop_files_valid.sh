#!/usr/bin/env bash
# What an install gives a desktop is well formed and fits together: the menu entry and the
# AppStream metadata pass their validators and name the installed binary, icons and entry; the
# man page formats without warnings and documents every option of --help; --version says the
# project's version.
set -euo pipefail
build=$1 version=$2
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "${tool%%:*} is missing: install ${tool#*:} (scripts/dev.sh does)" >&2
        exit 1
    fi
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir" >/dev/null
id=org.isofarm.isofarm
entry=$dir/share/applications/$id.desktop
metainfo=$dir/share/metainfo/$id.metainfo.xml
fail() { echo "$*" >&2; exit 1; }

# desktop-file-validate exits 0 on warnings and hints: any output is a fault.
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$metainfo" >"$dir/appstream.out" 2>&1 ||
    fail "appstreamcli validate: $(cat "$dir/appstream.out")"

key() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$dir/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed bin/farm"
for icon in "$dir"/share/icons/hicolor/{scalable/apps/$(key Icon).svg,{16x16,32x32,48x48,256x256}/apps/$(key Icon).png}; do
    [ -f "$icon" ] || fail "Icon=$(key Icon): no $icon"
done
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

got=$("$dir/bin/farm" --version) || fail "farm --version exited $?"
[ "$got" = "farm (isofarm) $version" ] || fail "farm --version said '$got'"

page=$dir/share/man/man6/farm.6
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page formats with warnings: $warnings"
text=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
options=$("$dir/bin/farm" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
[ -n "$options" ] || fail "farm --help lists no options"
for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "the man page does not document $option"
done
echo "valid: $entry, $metainfo, $page ($(wc -w <<<"$options") options documented)"
