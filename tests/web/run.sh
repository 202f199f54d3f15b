#!/usr/bin/env bash
# The browser build's test: puppeteer-core (npm, at the version the lock file names) drives
# Debian's Chromium against build/web served on 127.0.0.1.
#
# usage: tests/web/run.sh BUILD_DIR SHOTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/network.sh"
build=$(cd "$1" && pwd)
shots=$2
driver=$build/../web-test
mkdir -p "$driver"
cp "$here/web_test.mjs" "$driver/"
# The driver is installed again only when the lock file changes, and counts as installed only
# once npm has finished: an interrupted install is redone.
command -v npm >/dev/null || { echo "run.sh: npm is missing: bash scripts/setup --web installs it" >&2; exit 1; }
if ! cmp -s "$here/package-lock.json" "$driver/installed-lock.json" || [ ! -d "$driver/node_modules" ]; then
    rm -f "$driver/installed-lock.json"
    cp "$here/package.json" "$here/package-lock.json" "$driver/"
    (cd "$driver" && fetch_or_stop "the browser test's driver (puppeteer-core)" \
        "$(npm config get registry)" npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$driver/installed-lock.json"
fi
timeout 600 node "$driver/web_test.mjs" "$build" "$shots"
