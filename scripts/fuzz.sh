#!/usr/bin/env bash
# Builds the workbook reader's libFuzzer target with clang in build-fuzz and runs it for a
# bounded time (default 60 s), then the number rounding target for a quarter of that. A crash, leak or sanitizer report makes the script fail.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds=${1:-60}
build=build-fuzz

# Every library the target links is instrumented for coverage and the sanitizers; only the fuzz
# target itself links libFuzzer's main.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDOSU_FUZZ=ON -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
cmake --build "$build" --target xlsx_reader_fuzz number_rounding_fuzz

work="$build/fuzz-run"
rm -rf "$work/seeds"
mkdir -p "$work/corpus" "$work/artifacts"
/usr/bin/python3 fuzz/make_seeds.py tests/fixtures/workbook "$work/seeds"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# An input of at most 256 KiB inflates to at most about 260 MB, which the reader must get
# through in well under the timeout even with the sanitizers. Any input that takes longer, that
# makes the process grow past the RSS limit (the sanitizers' own share included) or that asks
# for more than 64 MiB in one allocation (the reader's largest buffer holds 32 MiB) fails the
# run: libFuzzer stops, keeps the input in artifacts/ and exits with an error.
"$build/bin/xlsx_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
  -malloc_limit_mb=64 -max_len=262144 -dict=fuzz/xml.dict -artifact_prefix="$work/artifacts/" \
  "$work/corpus" "$work/seeds"

# The 15-digit rounding of a cell's number against printing its shown form and reading it back:
# any difference aborts, and libFuzzer keeps the input.
mkdir -p "$work/rounding-corpus"
"$build/bin/number_rounding_fuzz" -max_total_time="$(( (seconds + 3) / 4 ))" -timeout=10 \
  -max_len=4096 -artifact_prefix="$work/artifacts/" "$work/rounding-corpus"
