#!/usr/bin/env bash
# Times one full-sheet load (12 series x 500 values) by LoadSheet, its steps on their own (the
# inflate-only floor among them) and openpyxl on the same workbook in one run, prints the
# ratios, then loads each hostile workbook once to show its time and peak memory.
#   bench/workbook/run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
cmake --build "$build" --target load_sheet_bench load_sheet_once > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book="$work/データ.xlsx"

"$build/bin/load_sheet_bench" --keep-workbook="$book" --hostile-folder="$work/hostile" \
  --benchmark_min_time=1 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/dosu.json" --benchmark_out_format=json \
  > /dev/null
openpyxl_out=$(timeout 50 /usr/bin/python3 "$here/openpyxl_load.py" "$book" 5)

/usr/bin/python3 - "$work/dosu.json" "$openpyxl_out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
for name, ms in median.items():
    print(f"{name:55s} {ms:9.3f} ms")
openpyxl = {}
for line in sys.argv[2].splitlines():
    print(line)
    openpyxl[line.split()[1]] = float(line.split()[-2])
load = median["BM_LoadFullSheet"]
floor = median["BM_InflatePartsOnly"]
fastest = min(openpyxl.values())
print(f"ratio: LoadSheet takes {load / floor:.1f}x the time of inflating its parts alone")
print(f"ratio: LoadSheet is {fastest / load:.0f}x faster than openpyxl read_only=True")
PY

echo "$(basename "$book"): $("$build/bin/load_sheet_once" "$book")"
for workbook in "$work"/hostile/*.xlsx; do
  echo "$(basename "$workbook"): $("$build/bin/load_sheet_once" "$workbook" --any データ３)"
done
