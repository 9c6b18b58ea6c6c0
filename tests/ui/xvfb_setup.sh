# Sourced by the scripts that run the real program under Xvfb, before they start the server:
# the tools they drive it with and the workbook beside the program must be there, and the
# screenshot folder is emptied so that no picture of an earlier run is taken for this one's.
#   xvfb_prepare DOSU_BINARY OUTPUT_DIR
xvfb_prepare() {
  local tool
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (bash scripts/deps.sh installs it)"; exit 1; }
  done
  [[ -f "$(dirname "$1")/データ.xlsx" ]] || { echo "no データ.xlsx beside $1"; exit 1; }
  mkdir -p "$2"
  rm -f "$2"/*.png
}
