#!/usr/bin/env bash
# Runs every benchmark, each bounded in time, against an existing build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
# A build made for running the program (scripts/run.sh) has not built the benchmarks yet.
cmake --build "$build" --target chart_bench ui_bench > /dev/null
for area in workbook chart ui web; do
  script="$root/bench/$area/run.sh"
  [[ -f "$script" ]] || continue
  echo "== benchmark: $area"
  bash "$script" "$build"
done
