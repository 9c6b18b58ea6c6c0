#!/usr/bin/env bash
# Times one full-sheet load (12 series x 500 values) by LoadSheet and by openpyxl on the same
# workbook in one run, prints the ratio and the peak memory of a single load.
#   bench/workbook/run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
cmake --build "$build" --target load_sheet_bench load_sheet_once > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book="$work/データ.xlsx"

"$build/bin/load_sheet_bench" --keep-workbook="$book" --benchmark_min_time=2 \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/dosu.json" --benchmark_out_format=json \
  > /dev/null
dosu_ms=$(/usr/bin/python3 -c '
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
print(next(r["real_time"] for r in runs if r.get("aggregate_name") == "median"))' "$work/dosu.json")
echo "LoadSheet (median of 3)     ${dosu_ms} ms"

openpyxl_out=$(timeout 50 /usr/bin/python3 "$here/openpyxl_load.py" "$book" 5)
echo "$openpyxl_out"
fastest=$(echo "$openpyxl_out" | awk '{print $(NF-1)}' | sort -g | head -1)
/usr/bin/python3 -c 'import sys; print(f"ratio: LoadSheet is {float(sys.argv[2]) / float(sys.argv[1]):.0f}x faster than the faster openpyxl mode")' "$dosu_ms" "$fastest"

/usr/bin/time -f "load_sheet_once: max resident set %M KiB" "$build/bin/load_sheet_once" "$book"
