#!/usr/bin/env bash
# Starts the real program on a virtual X server, clicks load, draw, the relative mode and exit
# where a person would click, and checks the screenshots at the controls' places.
#   xvfb_end_to_end.sh DOSU_BINARY OUTPUT_DIR
# The screenshots stay in OUTPUT_DIR: start.png, loaded.png, drawn.png, relative.png.
set -euo pipefail

dosu=$1
out=$2

if [[ "${DOSU_INSIDE_XVFB:-}" != 1 ]]; then
  source "$(dirname "${BASH_SOURCE[0]}")/xvfb_setup.sh"
  xvfb_prepare "$dosu" "$out"
  DOSU_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$dosu" "$out"
fi

unset QT_QPA_PLATFORM
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Window coordinates of a place given in twips of the window's inner area (15 twips a pixel at
# the 96 dpi of the virtual screen), offset by where the window lies on the screen.
px() { echo $(( $1 / 15 )); }
screen_x() { echo $(( wx + $(px "$1") )); }
screen_y() { echo $(( wy + $(px "$1") )); }

shot() { import -window root "$out/$1"; }
colour_at() {  # file, x twips, y twips -> RRGGBB
  convert "$out/$1" -format "%[hex:u.p{$(screen_x "$2"),$(screen_y "$3")}]" info:
}
expect_colour() {  # file, x, y, RRGGBB, what
  local got
  got=$(colour_at "$1" "$2" "$3")
  [[ "$got" == "$4" ]] || fail "$5: expected #$4 at ($2, $3) twips in $1, got #$got"
}
# Pixels of one colour inside the chart canvas Picture2 (4200, 1200; 15855 x 9015 twips).
chart_pixels() {  # file, RRGGBB
  local geometry="$(px 15855)x$(px 9015)+$(screen_x 4200)+$(screen_y 1200)"
  convert "$out/$1" -crop "$geometry" +repage -format %c histogram:info:- |
    awk -v c="#$2" 'toupper($0) ~ toupper(c) { sum += $1 } END { print sum + 0 }'
}
click() {  # x twips, y twips
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}
# Waits until the pixel at a place turns a colour, taking screenshots meanwhile.
wait_for_colour() {  # file, x, y, RRGGBB
  for _ in $(seq 1 50); do
    shot "$1"
    [[ "$(colour_at "$1" "$2" "$3")" == "$4" ]] && return 0
    sleep 0.2
  done
  return 1
}

"$dosu" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --name '度数分布多角形' | head -1)
[[ -n "$window" ]] || { echo "FAIL: no window appeared"; exit 1; }
# Without a window manager the program takes the screen's whole available area itself.
for _ in $(seq 1 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "$WIDTH" == 1920 && "$HEIGHT" == 1080 ]] && break
  sleep 0.2
done
[[ "$WIDTH" == 1920 && "$HEIGHT" == 1080 ]] || fail "window is ${WIDTH}x${HEIGHT}, not maximised"
wx=$X
wy=$Y

green=008000
white=FFFFFF
# The start picture: green wherever the hidden controls stand, the heading in light yellow.
wait_for_colour start.png 200 200 FFFFC0 || fail "the heading never showed"
sleep 0.5
shot start.png
expect_colour start.png 6800 560 "$green" "the empty title strip"
expect_colour start.png 10000 5000 "$green" "where the hidden chart stands"
expect_colour start.png 2000 4500 "$green" "where the hidden summary stands"
expect_colour start.png 3000 6400 "$green" "where the hidden boxes stand"

# Load the sample sheet: the strip turns white, the summary panel and the boxes appear.
click $((360 + 3615 / 2)) $((1200 + 615 / 2))
wait_for_colour loaded.png 6800 560 "$white" || fail "the title strip did not turn white"
expect_colour loaded.png 700 5600 "$white" "the summary panel"
expect_colour loaded.png 2300 6200 "$white" "the class start box"
expect_colour loaded.png 10000 5000 "$green" "the chart before the first draw"

# Draw: the canvas shows, with one polygon per series of the sample sheet in its colour.
click $((360 + 3615 / 2)) $((8040 + 615 / 2))
wait_for_colour drawn.png 4400 8000 "$white" || fail "the chart canvas did not appear"
sleep 0.5
shot drawn.png
for colour in 000080 008000 008080; do
  n=$(chart_pixels drawn.png "$colour")
  (( n > 200 )) || fail "only $n pixels of #$colour on the chart"
done
n=$(chart_pixels drawn.png FF0000)
(( n == 0 )) || fail "$n pixels of series 9's red on a chart of three series"

# The relative mode hides the chart; drawing again shows it in percentages.
click $((840 + 1680 + 1215 / 3)) $((8760 + 120 + 375 / 2))
wait_for_colour hidden.png 4400 8000 "$green" || fail "choosing 相対度数 did not hide the chart"
rm -f "$out/hidden.png"
click $((360 + 3615 / 2)) $((8040 + 615 / 2))
wait_for_colour relative.png 4400 8000 "$white" || fail "the relative chart did not appear"
sleep 0.5
shot relative.png
n=$(chart_pixels relative.png 000080)
(( n > 200 )) || fail "only $n pixels of series 0 on the relative chart"

# 終了 ends the program at once.
click $((18720 + 1335 / 2)) $((240 + 495 / 2))
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program still runs after 終了"
else
  wait "$pid" || fail "the program ended with status $?"
fi
trap - EXIT

echo "screenshots in $out"
if (( failures > 0 )); then
  echo "$failures failure(s)"
  exit 1
fi
echo "every check passed"
