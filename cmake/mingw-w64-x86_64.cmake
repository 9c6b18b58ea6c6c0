# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread and GoogleTest need) and runs what the build runs under wine.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DDOSU_CROSS_PREFIX=PREFIX ...
# where PREFIX holds the libraries scripts/cross_deps.sh mingw built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

set(DOSU_CROSS_PREFIX "" CACHE PATH "Where scripts/cross_deps.sh mingw put the libraries")
# CMake's own checks read this file again in the same process: they must see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DOSU_CROSS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${DOSU_CROSS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config must see the target's libraries only, never the build machine's.
if(DOSU_CROSS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${DOSU_CROSS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# The C and C++ runtimes and the thread library linked in, so that a program runs without
# DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
