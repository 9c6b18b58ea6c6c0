# The C libraries that read and write workbooks, each behind one target whatever found it:
#   dosu::libzip, dosu::xlsxwriter, and EXPAT::EXPAT from CMake's own find module.
# pkg-config is asked first (Debian, Homebrew, MSYS2); a library's own CMake config or a plain
# search of headers and libraries (vcpkg) follows when pkg-config has no answer.

find_package(PkgConfig QUIET)
find_package(EXPAT REQUIRED)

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
