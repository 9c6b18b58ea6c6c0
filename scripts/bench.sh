#!/usr/bin/env bash
# Runs every benchmark, each bounded in time, against an existing build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for area in workbook chart ui; do
  script="$root/bench/$area/run.sh"
  [[ -f "$script" ]] || continue
  echo "== benchmark: $area"
  bash "$script" "$build"
done
