#!/usr/bin/env bash
# Builds dosu and starts it; a workbook named after it is opened instead of the one beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target dosu
exec build/bin/dosu "$@"
