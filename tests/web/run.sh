#!/usr/bin/env bash
# The browser test of the web build (page.test.mjs), skipped (exit 77) while there is no web
# build: ./scripts/dev.sh web makes one. Installs playwright-core from package-lock.json.
set -euo pipefail
if [ ! -f "$1/index.html" ]; then
    echo "no web build in $1 (./scripts/dev.sh web makes one): skipped"
    exit 77
fi
build_web=$(realpath "$1") farm=$(realpath "$2") same_scene=$(realpath "$3")
cd "$(dirname "$0")"
if ! cmp -s package-lock.json node_modules/.package-lock.json 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
fi
FARM_BUILD_WEB=$(cd "$build_web" && pwd) FARM_BINARY=$farm FARM_SAME_SCENE=$same_scene \
    exec node --test --test-reporter=spec page.test.mjs
