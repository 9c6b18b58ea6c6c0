#!/usr/bin/env bash
# The page in headless Chromium beside the desktop's figures (bench/web/page_bench.js). Needs
# the browser version built (bash scripts/web.sh --build) and web/'s npm packages.
#   bench/web/run.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
if [[ ! -f "$root/build-web/site/sw-files.js" || ! -d "$root/web/node_modules/playwright-core" ]]; then
  echo "no browser build: run bash scripts/web.sh --test first"
  exit 0
fi
timeout 120 node "$root/bench/web/page_bench.js" "$root/build-web/site" "$build"
