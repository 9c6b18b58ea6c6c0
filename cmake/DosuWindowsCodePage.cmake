# Links the manifest that sets UTF-8 as the code page into every program of a MinGW build:
# without it Japanese arguments arrive as "????" and narrow file names go through the ANSI code
# page. The resource object goes on the link line of every executable, tests included.
if(MINGW)
  set(DOSU_CODE_PAGE_OBJECT ${CMAKE_BINARY_DIR}/utf8_code_page.res.o)
  execute_process(
    COMMAND ${CMAKE_RC_COMPILER} -O coff -I ${PROJECT_SOURCE_DIR}/platform
            ${PROJECT_SOURCE_DIR}/platform/utf8_code_page.rc ${DOSU_CODE_PAGE_OBJECT}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile platform/utf8_code_page.rc")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/platform/utf8_code_page.rc
               ${PROJECT_SOURCE_DIR}/platform/utf8_code_page.manifest)
  add_link_options(${DOSU_CODE_PAGE_OBJECT})
endif()
