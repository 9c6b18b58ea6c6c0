#!/usr/bin/env bash
# Runs the chart benchmarks of an existing build, bounded to a few seconds.
#   bench/chart/run.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/chart/run.sh BUILD_DIR}
export QT_QPA_PLATFORM=offscreen
timeout 30 "$build/bin/chart_bench" --benchmark_min_time=0.5 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
