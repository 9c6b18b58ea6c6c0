# Included by the top CMakeLists.txt under emscripten: no window, no tools, no packaging; the
# Qt-free libraries, the page, and the core, chart and app tests, which run in node.
set(DOSU_WITH_QT OFF)
# The tests check thrown errors, and the page catches what a bad workbook might still throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

add_subdirectory(core)
add_subdirectory(platform)
add_subdirectory(workbook)
add_subdirectory(chart)
add_subdirectory(app)
add_subdirectory(web)

if(BUILD_TESTING)
  add_library(test_workbook STATIC tests/common/test_workbook.cpp)
  target_include_directories(test_workbook PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(test_workbook PRIVATE dosu::xlsxwriter)
  add_subdirectory(tests/core)
  add_subdirectory(tests/chart)
  add_subdirectory(tests/app)
endif()
