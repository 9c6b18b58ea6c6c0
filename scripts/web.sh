#!/usr/bin/env bash
# Builds the browser version of dosu into build-web/ and serves it on this machine.
#   scripts/web.sh           build, then serve build-web/site on 127.0.0.1 (PORT, default 8080)
#   scripts/web.sh --build   build only
#   scripts/web.sh --test    build, then run the core, chart and app tests in node and the
#                            page's tests in headless Chromium
# Installs what is missing: Debian packages, the C libraries built for WebAssembly from
# Debian's source packages (scripts/cross_deps.sh), and the npm packages of web/package-lock.json.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mode=${1:-serve}
case $mode in
  serve | --build | --test) ;;
  *) echo "usage: $0 [--build|--test]" >&2; exit 2 ;;
esac
jobs=${DOSU_JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

install_missing() { bash scripts/install_missing.sh "$@"; }

# The native build makes the shipped workbook and dosu-inspect, which the page's tests compare
# with.
bash scripts/deps.sh
install_missing emscripten
# A node that came from elsewhere brings its own npm; Debian's npm would conflict with it.
command -v node >/dev/null || install_missing nodejs
command -v npm >/dev/null || install_missing npm
[[ $mode == --test ]] && install_missing chromium fonts-ipafont-gothic

bash scripts/cross_deps.sh wasm build-web/deps

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target data_workbook dosu-inspect

testing=OFF
[[ $mode == --test ]] && testing=ON
PKG_CONFIG_LIBDIR="$root/build-web/deps/lib/pkgconfig" emcmake cmake -S . -B build-web -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing \
  "-DCMAKE_FIND_ROOT_PATH=$root/build-web/deps" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
  "-DDOSU_WEB_WORKBOOK=$root/build/bin/データ.xlsx" >/dev/null
cmake --build build-web -j "$jobs"

if [[ $mode == --test ]]; then
  ctest --test-dir build-web --output-on-failure -j "$jobs"
  (cd web && npm ci --no-audit --no-fund --silent)
  DOSU_WEB_SITE=build-web/site DOSU_BIN=build/bin DOSU_WEB_SHOTS=build-web/screenshots \
    node --test tests/web/*.test.js
  exit 0
fi
[[ $mode == --build ]] && exit 0
exec node web/serve.js build-web/site "${PORT:-8080}"
