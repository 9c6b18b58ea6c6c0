#!/usr/bin/env bash
# Checks the menu entry and the AppStream metainfo as software centres and menus read them:
# both pass their validators as they are (no tag overridden), and the entry's file name, the icon
# it names, the metainfo's component id, launchable and icon all carry the one reverse-DNS
# application id.
#   check_metadata.sh DESKTOP_ENTRY METAINFO APPLICATION_ID
set -euo pipefail

desktop=$1
metainfo=$2
id=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Reverse-DNS: at least three lowercase parts, the last the program's own name.
[[ "$id" =~ ^[a-z][a-z0-9]*(\.[a-z][a-z0-9_]*){2,}$ ]] || fail "the id $id is not in reverse-DNS form"
[[ "$(basename "$desktop")" == "$id.desktop" ]] || fail "the menu entry is named $(basename "$desktop")"
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] ||
  fail "the metainfo is named $(basename "$metainfo")"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
field() {  # the text of the first element named $1 in the metainfo
  python3 -c 'import sys, xml.etree.ElementTree as T
e = T.parse(sys.argv[1]).getroot().find(sys.argv[2])
print("" if e is None else e.text.strip())' "$metainfo" "$1"
}
[[ "$(field id)" == "$id" ]] || fail "the metainfo's component id is $(field id), not $id"
[[ "$(field launchable)" == "$id.desktop" ]] || fail "the metainfo launches $(field launchable)"
[[ "$(field icon)" == "$id" ]] || fail "the metainfo names the icon $(field icon)"

if ((failures > 0)); then
  echo "$failures metadata check(s) failed"
  exit 1
fi
echo "ok: menu entry and metainfo of $id"
