#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running dosu need, but only those that
# are missing, so a machine that has them all is left alone. Works as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev libzip-dev libdeflate-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-ipafont-gothic
  clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick xdg-utils poppler-utils
  python3 python3-openpyxl
  locales
  dpkg-dev lintian desktop-file-utils appstream file man-db gzip
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "dosu: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
