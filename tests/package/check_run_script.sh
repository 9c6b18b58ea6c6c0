#!/usr/bin/env bash
# Every program that the README runs from build/bin/ is built by scripts/run.sh, so that the
# README's next commands work after its first one.
#   check_run_script.sh SOURCE_DIR
set -euo pipefail

root=$1
failures=0
programs=$(grep -oh 'build/bin/[A-Za-z0-9_-]*' "$root/README.md" "$root/tools/README.md" |
  sed 's|build/bin/||' | grep -v '^$' | sort -u)
[[ -n "$programs" ]] || { echo "FAIL: the README names no program under build/bin/"; exit 1; }
targets=$(grep -o -- '--target .*' "$root/scripts/run.sh" | sed 's/--target//')
for program in $programs; do
  if ! grep -qw -- "$program" <<<"$targets"; then
    echo "FAIL: scripts/run.sh does not build $program, which the README runs"
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "ok: scripts/run.sh builds $(echo $programs)"
((failures == 0))
