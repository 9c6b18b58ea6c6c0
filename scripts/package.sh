#!/usr/bin/env bash
# Builds the Debian package of dosu: a Release build without tests in build-package/, then
# CPack. Prints the path of the package.
#   scripts/package.sh    -> build-package/dosu_VERSION_ARCH.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/deps.sh

# The compiler and linker flags of a Debian build, with every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"

dir=build-package
# A fresh configure, so that the flags above are the ones the build uses.
rm -f "$dir/CMakeCache.txt"
# The package needs none of the test libraries; refusing them here keeps it that way.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/dosu_*.deb
(cd "$dir" && cpack -G DEB)
ls "$root/$dir"/dosu_*.deb
