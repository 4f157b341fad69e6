# One subject folder = two static libraries:
#   <name>_core : engines, tables, formulas (QtCore only, no widgets)
#   <name>_ui   : the windows and widget helpers, files named *_window.cpp or
#                 *_ui.cpp, plus resources/; a window's Qt Designer form
#                 <file>_window.ui beside it is compiled by AUTOUIC when the
#                 .cpp includes "ui_<file>_window.h"
# Sources are picked up by name so that adding a file needs no CMake edit.
set_property(GLOBAL PROPERTY LARBEN_LIBRARIES "")

function(larben_subject name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB all_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(core_sources "")
  set(ui_sources "")
  foreach(src IN LISTS all_sources)
    if(src MATCHES "/main\\.cpp$")
      continue()
    elseif(src MATCHES "_(window|ui)\\.cpp$")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND core_sources ${src})
    endif()
  endforeach()
  set(core_headers "")
  set(ui_headers "")
  foreach(hdr IN LISTS all_headers)
    if(hdr MATCHES "_(window|ui)\\.h$")
      list(APPEND ui_headers ${hdr})
    else()
      list(APPEND core_headers ${hdr})
    endif()
  endforeach()

  set(core_deps "")
  set(ui_deps "")
  foreach(dep IN LISTS ARG_DEPS)
    list(APPEND core_deps ${dep}_core)
    list(APPEND ui_deps ${dep}_ui)
  endforeach()

  if(NOT core_sources)
    set(core_sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name}_core STATIC ${core_sources} ${core_headers})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC Qt6::Core ${core_deps})
  set_target_properties(${name}_core PROPERTIES AUTOMOC OFF)

  if(NOT ui_sources)
    set(ui_sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  file(GLOB ui_forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_library(${name}_ui STATIC ${ui_sources} ${ui_headers} ${ui_forms})
  target_link_libraries(${name}_ui PUBLIC ${name}_core Qt6::Widgets Qt6::Svg ${ui_deps})
  set_target_properties(${name}_ui PROPERTIES AUTOUIC ON)
  # A file added beside the others must run moc and uic again, but their
  # dependency list only knows the files they read last time: when the
  # files found change, the next build starts them afresh.
  string(SHA1 ui_files "${ui_sources};${ui_headers};${ui_forms}")
  if(NOT ui_files STREQUAL "${LARBEN_${name}_UI_FILES}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_ui_autogen/timestamp)
    set(LARBEN_${name}_UI_FILES ${ui_files} CACHE INTERNAL "")
  endif()

  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/resources
       ${CMAKE_CURRENT_SOURCE_DIR}/resources/*)
  if(res_files)
    set(abs_res "")
    foreach(f IN LISTS res_files)
      list(APPEND abs_res resources/${f})
    endforeach()
    qt_add_resources(${name}_ui ${name}_resources PREFIX "/${name}" BASE resources FILES ${abs_res})
  endif()

  set_property(GLOBAL APPEND PROPERTY LARBEN_LIBRARIES ${name}_ui)
endfunction()
