#!/usr/bin/env bash
# Starts a dosu on a virtual X server, clicks 「① データの読み込み」 with the sheet サンプル
# chosen, and checks that the title strip turns white, as it does only after a successful load.
#   load_under_xvfb.sh DOSU_BINARY OUTPUT_DIR      (screenshots start.png and loaded.png)
set -euo pipefail

dosu=$1
out=$2
if [[ "${DOSU_INSIDE_XVFB:-}" != 1 ]]; then
  mkdir -p "$out"
  DOSU_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$dosu" "$out"
fi
unset QT_QPA_PLATFORM

"$dosu" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --name '度数分布多角形' | head -1)
[[ -n "$window" ]] || { echo "no window appeared"; exit 1; }
for _ in $(seq 1 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "$WIDTH" == 1920 ]] && break
  sleep 0.2
done

# Places in twips of the window's inner area, 15 twips a pixel at the screen's 96 dpi.
colour_at() {  # file, x twips, y twips -> RRGGBB
  convert "$out/$1" -format "%[hex:u.p{$((X + $2 / 15)),$((Y + $3 / 15))}]" info:
}
wait_for_colour() {  # file, x twips, y twips, RRGGBB
  for _ in $(seq 1 50); do
    import -window root "$out/$1"
    [[ "$(colour_at "$1" "$2" "$3")" == "$4" ]] && return 0
    sleep 0.2
  done
  return 1
}

# The heading shows in light yellow once the window is drawn; the title strip is still green.
wait_for_colour start.png 200 200 FFFFC0 || { echo "the window never showed its heading"; exit 1; }
xdotool mousemove $((X + (360 + 3615 / 2) / 15)) $((Y + (1200 + 615 / 2) / 15)) click 1
wait_for_colour loaded.png 6800 560 FFFFFF || { echo "the title strip did not turn white"; exit 1; }
echo "the sample sheet loaded"
