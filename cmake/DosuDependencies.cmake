# The C libraries that read and write workbooks, each behind one target whatever found it:
#   dosu::libzip, dosu::deflate and dosu::xlsxwriter.
# pkg-config is asked first (Debian, Homebrew, MSYS2); a library's own CMake config or a plain
# search of headers and libraries (vcpkg) follows when pkg-config has no answer.

find_package(PkgConfig QUIET)

add_library(dosu_libzip INTERFACE)
add_library(dosu::libzip ALIAS dosu_libzip)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(LIBZIP QUIET IMPORTED_TARGET libzip>=1.7)
endif()
if(TARGET PkgConfig::LIBZIP)
  target_link_libraries(dosu_libzip INTERFACE PkgConfig::LIBZIP)
else()
  # Debian's config of libzip stops the configure (it wants libzip's command-line tools), so it
  # is reached only where pkg-config did not find the library.
  find_package(libzip 1.7 CONFIG REQUIRED)
  target_link_libraries(dosu_libzip INTERFACE libzip::zip)
endif()

add_library(dosu_xlsxwriter INTERFACE)
add_library(dosu::xlsxwriter ALIAS dosu_xlsxwriter)
if(PKG_CONFIG_FOUND)
  # Its pkg-config version is the ABI number (4), not the release, so no version is asked.
  pkg_check_modules(XLSXWRITER QUIET IMPORTED_TARGET xlsxwriter)
endif()
if(TARGET PkgConfig::XLSXWRITER)
  target_link_libraries(dosu_xlsxwriter INTERFACE PkgConfig::XLSXWRITER)
else()
  find_path(DOSU_XLSXWRITER_INCLUDE_DIR xlsxwriter.h REQUIRED)
  find_library(DOSU_XLSXWRITER_LIBRARY NAMES xlsxwriter libxlsxwriter REQUIRED)
  target_include_directories(dosu_xlsxwriter INTERFACE ${DOSU_XLSXWRITER_INCLUDE_DIR})
  target_link_libraries(dosu_xlsxwriter INTERFACE ${DOSU_XLSXWRITER_LIBRARY})
endif()

# libdeflate inflates the parts of usual size whole, about twice as quick as zlib.
add_library(dosu_deflate INTERFACE)
add_library(dosu::deflate ALIAS dosu_deflate)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(LIBDEFLATE QUIET IMPORTED_TARGET libdeflate)
endif()
if(TARGET PkgConfig::LIBDEFLATE)
  target_link_libraries(dosu_deflate INTERFACE PkgConfig::LIBDEFLATE)
else()
  find_package(libdeflate CONFIG REQUIRED)
  if(TARGET libdeflate::libdeflate_shared)
    target_link_libraries(dosu_deflate INTERFACE libdeflate::libdeflate_shared)
  else()
    target_link_libraries(dosu_deflate INTERFACE libdeflate::libdeflate_static)
  endif()
endif()
