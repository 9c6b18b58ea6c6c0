#!/usr/bin/env bash
# The real program on virtual screens of a projector (1024x768), a laptop (1366x768) and a
# full-HD screen (1920x1080), started with a workbook named on its command line: it must fit
# the screen, show the workbook's name in its caption, draw, fit its zoom to the screen, step
# the class width with the arrow key and show the chart alone on the whole screen.
#   xvfb_classroom.sh DOSU_BINARY OUTPUT_DIR
# The screenshots stay in OUTPUT_DIR: WxH-drawn.png, WxH-fit.png, WxH-stepped.png,
# WxH-projector.png, WxH-table-list.png.
set -euo pipefail

dosu=$1
out=$2

if [[ "${DOSU_INSIDE_XVFB:-}" != 1 ]]; then
  source "$(dirname "${BASH_SOURCE[0]}")/xvfb_setup.sh"
  xvfb_prepare "$dosu" "$out"
  status=0
  for size in 1024x768 1366x768 1920x1080; do
    DOSU_INSIDE_XVFB=1 DOSU_SCREEN=$size xvfb-run -a -s "-screen 0 ${size}x24" \
      bash "$0" "$dosu" "$out" || status=1
  done
  exit $status
fi

unset QT_QPA_PLATFORM
size=$DOSU_SCREEN
failures=0
fail() { echo "FAIL ($size): $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
own="$work/自分のデータ.xlsx"
cp "$(dirname "$dosu")/データ.xlsx" "$own"

shot() { import -window root "$out/$size-$1"; }
# Pixels of one colour in a screenshot, optionally only right of a column.
pixels() {  # file, RRGGBB, [from x]
  convert "$out/$size-$1" -crop "+${3:-0}+0" +repage -format %c histogram:info:- |
    awk -v c="#$2" 'toupper($0) ~ toupper(c) { sum += $1 } END { print sum + 0 }'
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }

"$dosu" "$own" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(timeout 20 xdotool search --sync --name '度数分布多角形' | head -1)
[[ -n "$window" ]] || { echo "FAIL ($size): no window appeared"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "${WIDTH}x${HEIGHT}" == "$size" ]] || fail "window is ${WIDTH}x${HEIGHT}"
title=$(xdotool getwindowname "$window")
[[ "$title" == *"自分のデータ.xlsx" ]] || fail "caption without the workbook's name: $title"
xdotool windowfocus --sync "$window" || true

# Focus starts on the load button; two tabs later (past 終了) stands the draw button.
key space
key Tab Tab space
sleep 0.5
shot drawn.png
(( $(pixels drawn.png 000080) > 200 )) || fail "no polygon of series 0 on the chart"

key ctrl+9
shot fit.png
# From the draw button: the hint, the sheet choices and the class start come before the width.
key Tab Tab Tab Tab Up
# A loaded machine may take a while to repaint: look again for a few seconds before failing.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  shot stepped.png
  cmp -s "$out/$size-fit.png" "$out/$size-stepped.png" || break
  sleep 0.3
done
cmp -s "$out/$size-fit.png" "$out/$size-stepped.png" && fail "the step did not redraw the chart"

key F11
sleep 0.5
shot projector.png
half=$(( ${size%x*} / 2 ))
(( $(pixels projector.png 000080 "$half") > 200 )) || fail "the projector shows no polygon in its right half"
key Escape

# The 度数分布表: whole on the screen at the width it was built for, and Esc on its open series
# list closes the list alone, then the window.
xdotool windowfocus --sync "$window" || true
key ctrl+t
sleep 0.5
table_shown() { xdotool search --onlyvisible --name '^度数分布表$' 2>/dev/null | head -1 || true; }
table=$(table_shown)
if [[ -z "$table" ]]; then
  fail "Ctrl+T showed no table window"
else
  eval "$(xdotool getwindowgeometry --shell "$table")"
  (( X >= 0 && X + WIDTH <= ${size%x*} && WIDTH >= 900 )) ||
    fail "the table window is not whole on the screen: x $X, width $WIDTH"
  xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + 45 )) click 1
  sleep 0.5
  shot table-list.png
  key Escape
  [[ -n "$(table_shown)" ]] || fail "Esc on the open series list closed the table window"
  key Escape
  [[ -z "$(table_shown)" ]] || fail "Esc did not close the table window"
fi

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT
rm -rf "$work"
if (( failures > 0 )); then
  echo "$failures failure(s) at $size"
  exit 1
fi
echo "every check passed at $size"
