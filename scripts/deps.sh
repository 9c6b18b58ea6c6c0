#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running dosu need, but only those that
# are missing.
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

bash "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh" "${packages[@]}"
