#!/usr/bin/env bash
# Window start-up and the load and draw commands on the largest shipped sheet, offscreen, then
# the real program's start to its first shown window under Xvfb. Bounded to well under a minute.
#   bench/ui/run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
QT_QPA_PLATFORM=offscreen timeout 50 "$build/bin/ui_bench" --benchmark_min_time=0.3

# The whole process: from the start of build/bin/dosu to its window on a virtual X server.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  # -noreset: between runs no client is left, and a resetting server can refuse the next one.
  timeout 60 xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c '
    for i in 1 2 3 4 5; do
      start=$(date +%s%N)
      "$0" & pid=$!
      # xdotool'"'"'s own --sync waits half a second between looks; a tight loop is finer.
      until xdotool search --onlyvisible --name "度数分布多角形" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "dosu ended before showing its window" >&2; exit 1; }
      done
      end=$(date +%s%N)
      echo "process start to shown window, run $i: $(( (end - start) / 1000000 )) ms"
      kill "$pid"; wait "$pid" 2>/dev/null || true
    done' "$build/bin/dosu" 2>&1 | grep -v XDG_RUNTIME_DIR
fi
