#!/usr/bin/env bash
# Builds the C libraries dosu reads workbooks with for a cross target, from Debian's own source
# packages, because Debian ships none of them for mingw-w64 (but zlib) nor for emscripten, and
# emscripten's ports need the internet.
#
#   scripts/cross_deps.sh mingw PREFIX   libdeflate, libzip, libxlsxwriter, GoogleTest and JSON for Modern C++ for
#                                        Windows x86-64 (zlib is Debian's), for the programs and
#                                        their tests
#   scripts/cross_deps.sh wasm PREFIX    zlib, libdeflate and libzip for WebAssembly
#
# Static libraries land in PREFIX/lib, headers in PREFIX/include and pkg-config files in
# PREFIX/lib/pkgconfig (point PKG_CONFIG_LIBDIR there); libzip's CMake config is in
# PREFIX/lib/cmake. A library is built once per source version: a second run only checks.
set -euo pipefail

usage() {
  echo "usage: $0 mingw|wasm PREFIX" >&2
  exit 2
}
[[ $# -eq 2 ]] || usage
target=$1
[[ $target == mingw || $target == wasm ]] || usage
mkdir -p "$2"
prefix=$(cd "$2" && pwd)
src="$prefix/src"
jobs=${DOSU_JOBS:-6}

case $target in
  mingw) libraries=(libdeflate libzip libxlsxwriter googletest nlohmann-json3) ;;
  wasm) libraries=(zlib libdeflate libzip libxlsxwriter googletest) ;;
esac

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

install_missing() { bash "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh" "$@"; }

case $target in
  mingw) install_missing cmake ninja-build make dpkg-dev pkg-config g++-mingw-w64-x86-64-posix libz-mingw-w64-dev ;;
  wasm) install_missing cmake ninja-build make dpkg-dev pkg-config emscripten ;;
esac

# The version of a source package the archive offers, or empty when apt knows of no deb-src.
source_version() {
  { apt-cache showsrc "$1" 2>/dev/null || true; } | awk '/^Version:/ { print $2; exit }'
}

# apt-get source needs deb-src lines for the suites the machine installs from; a new machine has
# only deb lines, so the same sources are added once as deb-src.
ensure_deb_src() {
  local name version
  name=${libraries[0]}
  version=$(source_version "$name")
  [[ -n "$version" ]] && return 0
  local list=/etc/apt/sources.list.d/dosu-deb-src.sources
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee "$list" >/dev/null
  else
    list=/etc/apt/sources.list.d/dosu-deb-src.list
    grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee "$list" >/dev/null
  fi
  echo "cross_deps: added $list for apt-get source"
  "${sudo[@]}" apt-get update -qq
}

# The stamp records the source version built and the build recipe's own text, so a new Debian
# release or a changed recipe rebuilds while an unchanged one is left alone.
recipe_hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
stamp_of() { echo "$prefix/.built-$1"; }
stamp_text() { echo "$(source_version "$1") $recipe_hash"; }
is_built() {
  local stamp
  stamp=$(stamp_of "$1")
  [[ -f "$stamp" ]] && [[ "$(cat "$stamp")" == "$(stamp_text "$1")" ]]
}

all_built=1
for lib in "${libraries[@]}"; do
  is_built "$lib" || all_built=0
done
if [[ $all_built -eq 1 ]]; then
  echo "cross_deps: ${libraries[*]} for $target are in $prefix"
  exit 0
fi

ensure_deb_src

# Fetches and unpacks a source package (with Debian's patches applied); prints its folder.
fetch_source() {
  local name=$1 version dir
  version=$(source_version "$name")
  [[ -n "$version" ]] || { echo "cross_deps: no source package $name" >&2; exit 1; }
  dir="$src/$name-${version#*:}"
  if [[ ! -f "$dir/.unpacked" ]]; then
    rm -rf "$dir" "$src/fetch-$name"
    mkdir -p "$src/fetch-$name"
    (cd "$src/fetch-$name" && apt-get source -qq "$name=$version" >/dev/null 2>&1) ||
      (cd "$src/fetch-$name" && apt-get source "$name=$version")
    local unpacked
    unpacked=$(find "$src/fetch-$name" -mindepth 1 -maxdepth 1 -type d | head -n1)
    mv "$unpacked" "$dir"
    rm -rf "$src/fetch-$name"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

case $target in
  mingw)
    cc=x86_64-w64-mingw32-gcc-posix
    ar=x86_64-w64-mingw32-ar
    ranlib=x86_64-w64-mingw32-ranlib
    cmake_configure=(cmake -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64
      "-DCMAKE_C_COMPILER=$cc" -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
      -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
      "-DCMAKE_FIND_ROOT_PATH=$prefix;/usr/x86_64-w64-mingw32"
      -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
      -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY)
    zlib_include=/usr/x86_64-w64-mingw32/include
    # The static zlib, so the programs need no zlib1.dll beside them.
    zlib_library=/usr/x86_64-w64-mingw32/lib/libz.a
    ;;
  wasm)
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    cc=emcc
    ar=emar
    ranlib=emranlib
    # C++ exceptions on, as the tests that check a thrown error need them in GoogleTest too.
    cmake_configure=(emcmake cmake
      "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
      -DCMAKE_CXX_FLAGS=-fexceptions "-DCMAKE_EXE_LINKER_FLAGS=-fexceptions"
      "-DCMAKE_FIND_ROOT_PATH=$prefix")
    zlib_include=$prefix/include
    zlib_library=$prefix/lib/libz.a
    ;;
esac

# Runs a build step with its output in a log, shown only when the step fails.
quiet() {
  local log="$prefix/src/last-step.log"
  mkdir -p "$prefix/src"
  "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "cross_deps: failed: $*" >&2; exit 1; }
}

write_pc() {
  local name=$1 version=$2 libs=$3 cflags=$4
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for $target, built by dosu's cross_deps.sh
Version: $version
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} $cflags
EOF
}

# The upstream version of a Debian version: 1:1.2.13.dfsg-1 gives 1.2.13.
upstream_of() {
  local v=${1#*:}
  v=${v%-*}
  v=${v%.dfsg*}
  v=${v%+dfsg*}
  echo "$v"
}

build_zlib() {
  local dir version
  dir=$(fetch_source zlib)
  version=$(upstream_of "$(source_version zlib)")
  # Compiled file by file: Debian's source package lacks the Windows resources its CMake build
  # asks for, and its configure rewrites the source tree.
  local out="$dir/build-$target" f objects=()
  rm -rf "$out"
  mkdir -p "$out"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    quiet "$cc" -O2 -DHAVE_UNISTD_H -D_LARGEFILE64_SOURCE=1 -c "$dir/$f.c" -o "$out/$f.o"
    objects+=("$out/$f.o")
  done
  mkdir -p "$prefix/include" "$prefix/lib"
  rm -f "$prefix/lib/libz.a"
  quiet "$ar" rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
  write_pc zlib "$version" "-lz" ""
}

build_libdeflate() {
  local dir version
  dir=$(fetch_source libdeflate)
  version=$(upstream_of "$(source_version libdeflate)")
  # Its own Makefile builds the static library with any C compiler; the shared one and the
  # programs are not wanted.
  quiet make -C "$dir" clean
  quiet make -C "$dir" -j"$jobs" CC="$cc" AR="$ar" CFLAGS="-O2" STATIC_LIB=libdeflate.a libdeflate.a
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$dir/libdeflate.h" "$prefix/include/"
  cp "$dir/libdeflate.a" "$prefix/lib/"
  "$ranlib" "$prefix/lib/libdeflate.a"
  quiet make -C "$dir" clean
  write_pc libdeflate "$version" "-ldeflate" ""
}

build_libzip() {
  local dir version
  dir=$(fetch_source libzip)
  version=$(upstream_of "$(source_version libzip)")
  rm -rf "$dir/build-$target"
  # Only the reading and writing of plain and deflated archives: no other compression, no
  # encryption, none of libzip's programs, tests or manuals.
  quiet "${cmake_configure[@]}" -Wno-dev -S "$dir" -B "$dir/build-$target" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_INCLUDE_DIR="$zlib_include" -DZLIB_LIBRARY="$zlib_library"
  quiet cmake --build "$dir/build-$target" -j"$jobs"
  quiet cmake --install "$dir/build-$target"
  # libzip's own .pc lists zlib only for static linking; ours names it always, as only the
  # static library is built (its zipconf.h says ZIP_STATIC itself). The programs link with
  # -static, so -lz is the static zlib on mingw too.
  write_pc libzip "$version" "-lzip -lz" ""
}

build_libxlsxwriter() {
  local dir
  dir=$(fetch_source libxlsxwriter)
  rm -rf "$dir/build-$target"
  # Its own copy of minizip, as the target has none.
  quiet "${cmake_configure[@]}" -Wno-dev -S "$dir" -B "$dir/build-$target" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DUSE_SYSTEM_MINIZIP=OFF \
    -DZLIB_INCLUDE_DIR="$zlib_include" -DZLIB_LIBRARY="$zlib_library"
  quiet cmake --build "$dir/build-$target" -j"$jobs"
  quiet cmake --install "$dir/build-$target"
  # Debian's xlsxwriter.pc carries the ABI number as its version; so does this one.
  write_pc xlsxwriter 4 "-lxlsxwriter -lz" ""
}

build_googletest() {
  local dir
  dir=$(fetch_source googletest)
  rm -rf "$dir/build-$target"
  quiet "${cmake_configure[@]}" -Wno-dev -S "$dir" -B "$dir/build-$target" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
  quiet cmake --build "$dir/build-$target" -j"$jobs"
  quiet cmake --install "$dir/build-$target"
}

build_nlohmann-json3() {
  local dir
  dir=$(fetch_source nlohmann-json3)
  rm -rf "$dir/build-$target"
  quiet "${cmake_configure[@]}" -Wno-dev -S "$dir" -B "$dir/build-$target" -G Ninja \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DJSON_BuildTests=OFF -DJSON_Install=ON
  quiet cmake --install "$dir/build-$target"
}

for lib in "${libraries[@]}"; do
  if is_built "$lib"; then
    continue
  fi
  echo "cross_deps: building $lib for $target"
  "build_$lib"
  stamp_text "$lib" >"$(stamp_of "$lib")"
done
echo "cross_deps: ${libraries[*]} for $target are in $prefix"
