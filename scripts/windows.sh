#!/usr/bin/env bash
# Cross-builds everything but the window for 64-bit Windows with Debian's mingw-w64, runs the
# tests under wine, and holds what dosu-inspect.exe reports on every shipped sheet (--json, and
# --table --json) byte for byte equal to what the Linux build's dosu-inspect reports.
#   scripts/windows.sh [LINUX_BUILD]   (LINUX_BUILD: a Linux build folder, build/ by default)
# The libraries for mingw are built once into build-cross/mingw (scripts/cross_deps.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
linux_build=${1:-build}
jobs=${DOSU_JOBS:-$(nproc)}

bash scripts/install_missing.sh wine64 cmake ninja-build

prefix="$root/build-cross/mingw"
bash scripts/cross_deps.sh mingw "$prefix"

build="$root/build-windows"
# A wine prefix of the build's own, so that no user's wine setup is touched or relied on.
export WINEPREFIX="$build/wine"
export WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DDOSU_CROSS_PREFIX="$prefix" \
  -DDOSU_WITH_QT=OFF -DDOSU_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs"
# On a loaded machine wine now and then fails to start a test program at all, which then ends at
# once with no output; such a test gets a second run. The native runs of the same tests, plain
# and under the sanitizers, get none.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --repeat until-pass:2

# The same reports as the Linux build's, on the workbook each build made for itself.
if [[ ! -x "$linux_build/bin/dosu-inspect" ]]; then
  cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" -j "$jobs" --target dosu-inspect data_workbook >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
compared=0
for file in data/*.txt; do
  sheet=$(sed -n 's/^sheet: *//p' "$file" | head -n1)
  [[ -n "$sheet" ]] || continue
  for report in "--json" "--table --json"; do
    # shellcheck disable=SC2086 # the report's options are words of their own
    "$linux_build/bin/dosu-inspect" $report "$linux_build/bin/データ.xlsx" "$sheet" >"$work/linux"
    # shellcheck disable=SC2086
    /usr/lib/wine/wine64 "$build/bin/dosu-inspect.exe" $report "$build/bin/データ.xlsx" "$sheet" \
      >"$work/windows"
    compared=$((compared + 1))
    if ! cmp -s "$work/linux" "$work/windows"; then
      echo "windows: dosu-inspect $report $sheet differs from the Linux build's:" >&2
      diff "$work/linux" "$work/windows" | head -n 20 >&2 || true
      failures=$((failures + 1))
    fi
  done
done
if [[ $compared -eq 0 ]]; then
  echo "windows: no shipped sheet found in data/" >&2
  exit 1
fi
if [[ $failures -gt 0 ]]; then
  echo "windows: $failures of $compared reports differ" >&2
  exit 1
fi
echo "windows: $compared reports of dosu-inspect.exe equal the Linux build's"
