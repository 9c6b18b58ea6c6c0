#!/usr/bin/env bash
# Checks the Debian package as a school's administrator would get it: its file list, lintian,
# the desktop entry and the AppStream metainfo through their validators, the icon and manual
# pages, and the programs unpacked into a temporary folder with dpkg-deb -x: dosu-inspect reads
# the package's own workbook, dosu starts offscreen, and under a virtual X server its load
# button reads the sample sheet from ../share/dosu/.
#   check_package.sh PACKAGE.deb [SCREENSHOT_DIR]
set -euo pipefail

deb=$(realpath "$1")
shots=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

root=$(mktemp -d /tmp/dosu-package-check-XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# The application id comes from the one metainfo file; every other file is named after it.
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ ${#metainfos[@]} == 1 && -f "${metainfos[0]}" ]] || { echo "FAIL: not one metainfo file"; exit 1; }
metainfo=${metainfos[0]}
id=$(basename "$metainfo" .metainfo.xml)

# Every path an installation needs, with what it is for.
expected=(
  "usr/bin/dosu|the program"
  "usr/bin/dosu-inspect|the sheet inspector"
  "usr/share/dosu/データ.xlsx|the data workbook"
  "usr/share/applications/$id.desktop|the menu entry"
  "usr/share/icons/hicolor/scalable/apps/$id.svg|the scalable icon"
  "usr/share/icons/hicolor/16x16/apps/$id.png|the 16 px icon"
  "usr/share/icons/hicolor/24x24/apps/$id.png|the 24 px icon"
  "usr/share/icons/hicolor/32x32/apps/$id.png|the 32 px icon"
  "usr/share/icons/hicolor/48x48/apps/$id.png|the 48 px icon"
  "usr/share/icons/hicolor/64x64/apps/$id.png|the 64 px icon"
  "usr/share/icons/hicolor/128x128/apps/$id.png|the 128 px icon"
  "usr/share/icons/hicolor/256x256/apps/$id.png|the 256 px icon"
    "usr/share/man/man1/dosu.1.gz|the English manual page of dosu"
  "usr/share/man/man1/dosu-inspect.1.gz|the English manual page of dosu-inspect"
  "usr/share/man/ja/man1/dosu.1.gz|the Japanese manual page of dosu"
  "usr/share/man/ja/man1/dosu-inspect.1.gz|the Japanese manual page of dosu-inspect"
  "usr/share/doc/dosu/copyright|the licence and copyright file"
  "usr/share/doc/dosu/changelog.gz|the changelog"
)
for row in "${expected[@]}"; do
  path=${row%%|*}
  [[ -f "$root/$path" ]] || fail "${row#*|} is missing: $path"
done
for program in dosu dosu-inspect; do
  [[ -x "$root/usr/bin/$program" ]] || fail "usr/bin/$program is not executable"
done
# Nothing lies beside the programs but the programs: the workbook must come from share/.
extra=$(find "$root/usr/bin" -mindepth 1 ! -name dosu ! -name dosu-inspect)
[[ -z "$extra" ]] || fail "unexpected files in usr/bin: $extra"
pass "file list"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libzip4 libdeflate0; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
pass "dependencies from the linked libraries"

lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
pass "lintian"

bash "$here/check_metadata.sh" "$root/usr/share/applications/$id.desktop" "$metainfo" "$id" ||
  fail "the menu entry or the metainfo"
pass "desktop entry"
grep -q '<summary>' "$metainfo" || fail "the metainfo has no English summary"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "the metainfo has no Japanese summary"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo names no screenshot"
pass "AppStream metainfo"

for size in 16 24 32 48 64 128 256; do
  kind=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [[ "$kind" == "PNG image data, $size x $size,"* ]] || fail "the ${size} px icon is $kind"
done
pass "icon sizes"

for page in usr/share/man/man1/dosu.1.gz usr/share/man/man1/dosu-inspect.1.gz \
  usr/share/man/ja/man1/dosu.1.gz usr/share/man/ja/man1/dosu-inspect.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$root/$page" 2>&1 >/dev/null || true)
  [[ -z "$warnings" ]] || fail "$page: $warnings"
done
grep -q 'share/dosu' <(zcat "$root/usr/share/man/man1/dosu.1.gz") ||
  fail "the manual page of dosu does not say where the workbook is"
pass "manual pages"

missing=$(ldd "$root/usr/bin/dosu" "$root/usr/bin/dosu-inspect" | grep 'not found' || true)
[[ -z "$missing" ]] || fail "libraries not found: $missing"

workbook="$root/usr/share/dosu/データ.xlsx"
if report=$("$root/usr/bin/dosu-inspect" "$workbook" サンプル 2>&1); then
  [[ "$report" == *"アヤメの花のがくの長さ"* ]] || fail "dosu-inspect shows no title: $report"
else
  fail "dosu-inspect cannot read the package's workbook: $report"
fi
counts=$("$root/usr/bin/dosu-inspect" --json "$workbook" サンプル |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["counts"][:3])')
[[ "$counts" == "[50, 50, 50]" ]] || fail "the sample sheet has counts $counts, not 50 each"
pass "dosu-inspect reads the package's workbook"

# Still running after a few seconds offscreen: it started and waits for the user.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/dosu" >"$root/offscreen.log" 2>&1 || status=$?
[[ $status == 124 ]] || fail "dosu offscreen ended with status $status: $(cat "$root/offscreen.log")"
pass "dosu starts offscreen"

bash "$here/load_under_xvfb.sh" "$root/usr/bin/dosu" "$root/shots" || fail "dosu did not load the sample sheet"
if [[ -n "$shots" ]]; then
  mkdir -p "$shots"
  cp "$root"/shots/*.png "$shots"/ 2>/dev/null || true
fi

if ((failures > 0)); then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "every package check passed"
