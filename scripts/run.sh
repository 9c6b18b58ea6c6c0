#!/usr/bin/env bash
# Builds dosu and dosu-inspect and starts dosu; a workbook named after it is opened instead of the one beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The programs the README names under build/bin/: the window and the sheet inspector.
cmake --build build -j "$(nproc)" --target dosu dosu-inspect
exec build/bin/dosu "$@"
