# One subject folder = up to two static libraries:
#   <name>_core : engines, tables, formulas (QtCore only, no widgets)
#   <name>_ui   : the windows and widget helpers, files named *_window.cpp or
#                 *_ui.cpp, their .ui forms and resources/
# Sources are picked up by name so that adding a file needs no CMake edit; a
# library exists once its folder holds a source for it (the globs are checked
# at every build, so a folder's first file creates its library). A folder
# with windows enters them in the registry from <folder>/windows_ui.cpp,
# register<Name>Windows() (e.g. registerRolledWindows for rolled).
set_property(GLOBAL PROPERTY LARBEN_LIBRARIES "")

# register<Name>Windows for a library name: rolled -> registerRolledWindows,
# geometry_figures -> registerGeometryFiguresWindows.
function(larben_registrar_name name out)
  string(REPLACE "_" ";" parts "${name}")
  set(camel "")
  foreach(part IN LISTS parts)
    string(SUBSTRING "${part}" 0 1 first)
    string(SUBSTRING "${part}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND camel "${first}${rest}")
  endforeach()
  set(${out} "register${camel}Windows" PARENT_SCOPE)
endfunction()

# Turns AUTOMOC on for a target only when one of its files declares a
# Q_OBJECT (or Q_GADGET, Q_NAMESPACE): moc's scan costs a step per target.
function(larben_automoc_if_needed target)
  set(files ${ARGN})
  foreach(f IN LISTS files)
    file(STRINGS "${f}" hits REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
    if(hits)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# Merged compiles (unity build) of a target's sources, in batches of about
# batch_size files (LARBEN_UNITY_BATCH for the libraries): each batch reads
# the Qt headers and the precompiled header once, and a unit costs seconds
# before its first line, so the files are dealt into as few batches as the
# size allows, in path order, evenly (nine files make batches of five and
# four, not of eight and one). A test program's files are dealt together
# (each test file keeps its names in a namespace of its own); a library's
# BY_TOPIC, topic sub-folder by topic sub-folder, since its engines share
# short file-local names (kStandards) with the other topics' (and so the
# tests of the folders in LARBEN_TEST_BATCH_BY_TOPIC, tests/CMakeLists.txt). The files of one batch
# share one unit, so their file-local names (anonymous namespaces, static
# functions) must differ. NAME names the batches (a target's sources dealt in
# more than one call keep apart). A library whose folder is called with
# NO_UNITY, or named in LARBEN_NO_UNITY, compiles its files one by one.
option(LARBEN_UNITY "Compile the sources in merged batches" ON)
set(LARBEN_UNITY_BATCH 8 CACHE STRING "Library sources compiled together in one unit")
# Folders compiled file by file because their file-local names clash; none.
set(LARBEN_NO_UNITY "")
function(larben_unity_batches target batch_size)
  cmake_parse_arguments(ARG "BY_TOPIC" "NAME" "" ${ARGN})
  set(sources ${ARG_UNPARSED_ARGUMENTS})
  if(NOT LARBEN_UNITY OR NOT sources)
    return()
  endif()
  if(NOT ARG_NAME)
    set(ARG_NAME all)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  list(SORT sources)
  set(topics "")
  set(groups "")
  foreach(src IN LISTS sources)
    set(topic ${ARG_NAME})
    if(ARG_BY_TOPIC)
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
      get_filename_component(topic "${rel}" DIRECTORY)
      if(NOT topic)
        set(topic "_")
      endif()
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${topic}" topic)
    if(NOT topic IN_LIST topics)
      list(APPEND topics ${topic})
      set(files_${topic} "")
    endif()
    list(APPEND files_${topic} ${src})
  endforeach()
  foreach(topic IN LISTS topics)
    list(LENGTH files_${topic} count)
    math(EXPR batches "(${count} + ${batch_size} - 1) / ${batch_size}")
    set(index 0)
    foreach(src IN LISTS files_${topic})
      math(EXPR batch "${index} * ${batches} / ${count}")
      math(EXPR index "${index} + 1")
      set(group ${topic}_${batch})
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${group})
      if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
        set(members_${group} "")
      endif()
      file(RELATIVE_PATH member ${PROJECT_SOURCE_DIR} ${src})
      list(APPEND members_${group} ${member})
      # The batch is compiled in place of its sources: it depends on what
      # they depend on beyond their includes.
      get_source_file_property(depends ${src} OBJECT_DEPENDS)
      if(depends)
        set_property(SOURCE
          ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/Unity/unity_${group}_cxx.cxx
          APPEND PROPERTY OBJECT_DEPENDS ${depends})
      endif()
    endforeach()
  endforeach()
  # Each unit's object (as the build's .ninja_log names it) and its files,
  # for merged-units.txt (larben_write_merged_units).
  file(RELATIVE_PATH unity_dir ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/Unity)
  foreach(group IN LISTS groups)
    list(JOIN members_${group} "\n    " members)
    set_property(GLOBAL APPEND_STRING PROPERTY LARBEN_MERGED_UNITS
      "${unity_dir}/unity_${group}_cxx.cxx.o\n    ${members}\n")
  endforeach()
endfunction()

# Writes merged-units.txt in the build folder: every merged unit's object,
# each followed by the files it compiles together, so that a unit's cost or
# a clash of file-local names can be traced to its files. Called once every
# target is declared.
function(larben_write_merged_units)
  get_property(units GLOBAL PROPERTY LARBEN_MERGED_UNITS)
  if(NOT units)
    set(units "none: the sources compile one by one (LARBEN_UNITY is OFF)\n")
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/merged-units.txt
    CONTENT "# The merged units of this build, each unit's object and below it its files.\n${units}" @ONLY)
endfunction()

function(larben_subject name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;EXCLUDE" ${ARGN})
  # The folder and one level of topic sub-folders (fasteners/nuts, …).
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB all_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*/*.cpp)
  file(GLOB all_headers CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*/*.h)
  file(GLOB forms CONFIGURE_DEPENDS ${dir}/*.ui ${dir}/*/*.ui)
  list(FILTER all_sources EXCLUDE REGEX "/resources/")
  list(FILTER all_headers EXCLUDE REGEX "/resources/")
  set(core_sources "")
  set(ui_sources "")
  foreach(src IN LISTS all_sources)
    get_filename_component(file_name ${src} NAME)
    if(file_name STREQUAL "main.cpp" OR file_name IN_LIST ARG_EXCLUDE)
      continue()
    elseif(file_name MATCHES "_(window|ui)\\.cpp$")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND core_sources ${src})
    endif()
  endforeach()
  set(core_headers "")
  set(ui_headers "")
  foreach(hdr IN LISTS all_headers)
    get_filename_component(file_name ${hdr} NAME)
    if(file_name IN_LIST ARG_EXCLUDE)
      continue()
    elseif(file_name MATCHES "_(window|ui)\\.h$")
      list(APPEND ui_headers ${hdr})
    else()
      list(APPEND core_headers ${hdr})
    endif()
  endforeach()

  # Generator expressions: a folder with no sources yet has no library.
  set(core_deps "")
  set(ui_deps "")
  foreach(dep IN LISTS ARG_DEPS)
    list(APPEND core_deps "$<TARGET_NAME_IF_EXISTS:${dep}_core>")
    list(APPEND ui_deps "$<TARGET_NAME_IF_EXISTS:${dep}_core>" "$<TARGET_NAME_IF_EXISTS:${dep}_ui>")
  endforeach()

  if(core_sources)
    add_library(${name}_core STATIC ${core_sources} ${core_headers})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_core PUBLIC Qt6::Core ${core_deps})
    larben_automoc_if_needed(${name}_core ${core_sources} ${core_headers})
    if(NOT ARG_NO_UNITY AND NOT name IN_LIST LARBEN_NO_UNITY)
      larben_unity_batches(${name}_core ${LARBEN_UNITY_BATCH} BY_TOPIC ${core_sources})
    endif()
    larben_core_pch(${name}_core)
  endif()

  if(ui_sources)
    add_library(${name}_ui STATIC ${ui_sources} ${ui_headers} ${forms})
    target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_ui PUBLIC "$<TARGET_NAME_IF_EXISTS:${name}_core>" Qt6::Widgets Qt6::Svg ${ui_deps})
    larben_automoc_if_needed(${name}_ui ${ui_sources} ${ui_headers})
    # A form beside a window file (foo_window.ui for foo_window.cpp, which
    # includes "ui_foo_window.h") is compiled by uic.
    set_target_properties(${name}_ui PROPERTIES AUTOUIC ON)
    # uic writes "ui_foo_window.h" in a step whose only declared output is
    # its time stamp, so Ninja decides what the header's includers need
    # before the header changes, and an edited form would reach the window
    # only on the build after. The window source depends on its form
    # itself: the edited form rebuilds it in the same build, after uic.
    foreach(form IN LISTS forms)
      string(REGEX REPLACE "\\.ui$" ".cpp" form_source "${form}")
      if(form_source IN_LIST ui_sources)
        set_property(SOURCE ${form_source} APPEND PROPERTY OBJECT_DEPENDS ${form})
      endif()
    endforeach()
    if(NOT ARG_NO_UNITY AND NOT name IN_LIST LARBEN_NO_UNITY)
      larben_unity_batches(${name}_ui ${LARBEN_UNITY_BATCH} BY_TOPIC ${ui_sources})
    endif()
    # A file added beside the others must run moc and uic again, but their
    # dependency list only knows the files they read last time: when the
    # files found change, the next build starts them afresh.
    string(SHA1 ui_files "${ui_sources};${ui_headers};${forms}")
    if(NOT ui_files STREQUAL "${LARBEN_${name}_UI_FILES}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_ui_autogen/timestamp)
      set(LARBEN_${name}_UI_FILES ${ui_files} CACHE INTERNAL "")
    endif()
    larben_widget_pch(${name}_ui)

    # Pictures: <folder>/resources/x.svg is ":/<folder>/x.svg", a topic's
    # <folder>/<topic>/resources/x.svg is ":/<folder>_<topic>/x.svg".
    file(GLOB res_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/resources ${dir}/*/resources)
    foreach(res_dir IN LISTS res_dirs)
      if(NOT IS_DIRECTORY ${res_dir})
        continue()
      endif()
      file(RELATIVE_PATH rel_res ${dir} ${res_dir})
      get_filename_component(topic ${rel_res} DIRECTORY)
      set(prefix ${name})
      if(topic)
        set(prefix ${name}_${topic})
      endif()
      file(GLOB_RECURSE res_files CONFIGURE_DEPENDS RELATIVE ${res_dir} ${res_dir}/*)
      if(res_files)
        set(abs_res "")
        foreach(f IN LISTS res_files)
          list(APPEND abs_res ${rel_res}/${f})
        endforeach()
        qt_add_resources(${name}_ui ${prefix}_resources PREFIX "/${prefix}" BASE ${rel_res} FILES ${abs_res})
      endif()
    endforeach()

    set_property(GLOBAL APPEND PROPERTY LARBEN_LIBRARIES ${name}_ui)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/windows_ui.h)
      file(RELATIVE_PATH rel_dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
      larben_registrar_name(${name} registrar)
      set_target_properties(${name}_ui PROPERTIES
        LARBEN_REGISTRAR_HEADER "${rel_dir}/windows_ui.h"
        LARBEN_REGISTRAR "${registrar}")
    endif()
  endif()
endfunction()

# A precompiled header compiled once, in a target of its own named `holder`
# (with the libraries it names after LIBRARIES), and reused by `target`. A
# precompiled header must be used with the flags it was made with (GCC
# passes over one made with another definition, such as QT_SVG_LIB, with a
# warning), so `target` is linked with the same libraries and so compiles
# with their definitions, include folders and options: the flags of its
# holder by construction.
function(larben_reused_pch target holder header)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  if(NOT LARBEN_PCH)
    return()
  endif()
  if(NOT TARGET ${holder})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${holder}.cpp CONTENT "// holds the precompiled header\n")
    add_library(${holder} OBJECT ${PROJECT_BINARY_DIR}/${holder}.cpp)
    target_link_libraries(${holder} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${holder} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Precompiled Qt and standard headers for the engine libraries: the
# engines' units spent two thirds of their compile reading the same headers.
function(larben_core_pch target)
  larben_reused_pch(${target} larben_core_pch core_pch.h LIBRARIES Qt6::Core)
endfunction()

# Precompiled Qt headers for the widget libraries and the tools.
function(larben_widget_pch target)
  larben_reused_pch(${target} larben_widget_pch widget_pch.h LIBRARIES Qt6::Widgets Qt6::Svg)
endfunction()
