#!/usr/bin/env bash
# Times full-sheet loads (12 series x 500 values) by LoadSheet of one workbook per kind of value,
# each beside the libdeflate inflate of its sheet part (the floor of any reader) and openpyxl on
# the same file, in one run; prints the ratios, then loads each hostile workbook once to show its
# time and peak memory.
#   bench/workbook/run.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
cmake --build "$build" --target load_sheet_bench load_sheet_once > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
books="$work/books"

"$build/bin/load_sheet_bench" --book-folder="$books" --hostile-folder="$work/hostile" \
  --benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/dosu.json" --benchmark_out_format=json \
  > /dev/null
# openpyxl right after, on the same files; read_only=False only on the first, as it is slower
# on all of them alike.
: > "$work/openpyxl.txt"
first=1
for book in "$books"/*.xlsx; do
  modes=True
  [[ $first == 1 ]] && modes=True,False
  first=0
  timeout 100 /usr/bin/python3 "$here/openpyxl_load.py" "$book" 5 "$modes" |
    sed "s|^|$(basename "$book" .xlsx) |" >> "$work/openpyxl.txt"
done

/usr/bin/python3 - "$work/dosu.json" "$work/openpyxl.txt" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
for name, ms in median.items():
    print(f"{name:60s} {ms:9.3f} ms")
openpyxl = {}
for line in open(sys.argv[2]):
    print(line.rstrip())
    book, _, mode, ms, _ = line.split()
    openpyxl.setdefault(book, {})[mode] = float(ms)
print()
print("| workbook | LoadSheet | inflating the sheet part (libdeflate) | LoadSheet / inflate | "
      "openpyxl read_only | openpyxl / LoadSheet |")
print("|---|---|---|---|---|---|")
for book in openpyxl:
    load = median[f"BM_LoadFullSheet/{book}"]
    floor = median[f"BM_InflateSheetPart/{book}"]
    reader = openpyxl[book]["read_only=True"]
    print(f"| {book} | {load:.3f} ms | {floor:.3f} ms | {load / floor:.1f}x | {reader:.1f} ms | "
          f"{reader / load:.0f}x |")
PY

for book in "$books"/*.xlsx; do
  echo "$(basename "$book"): $("$build/bin/load_sheet_once" "$book")"
done
for workbook in "$work"/hostile/*.xlsx; do
  echo "$(basename "$workbook"): $("$build/bin/load_sheet_once" "$workbook" --any データ３)"
done
