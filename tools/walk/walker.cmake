# The walker (tools/walk/walk.cpp), a developer's tool that tools/walk.sh
# builds; the test command does not build it. It reads only what the
# program's own folders declare (the registry, the message and print hooks,
# the settings folder), so tools/walk.sh also builds it into another
# commit's tree (tools/walk/older_tree.cmake), where it only replays.
# LARBEN_WALK_ROOT names the tree whose walker is built.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(larben_walk ${CMAKE_CURRENT_LIST_DIR}/walk.cpp ${CMAKE_CURRENT_LIST_DIR}/walk_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/walk_log.h)
set_target_properties(larben_walk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/walk)
target_link_libraries(larben_walk PRIVATE larben_program Qt6::Test)
# Where the tests are configured too (the working tree's build), the walker
# also finds the states beyond the windows' openings that the walk visits
# first, through the tests' own search (tools/walk/walk_states.h).
if(TARGET test_support)
  target_sources(larben_walk PRIVATE ${CMAKE_CURRENT_LIST_DIR}/walk_states.cpp
    ${CMAKE_CURRENT_LIST_DIR}/walk_states.h ${LARBEN_WALK_ROOT}/tests/app/window_states_search.cpp)
  set_target_properties(larben_walk PROPERTIES AUTOMOC ON)
  target_include_directories(larben_walk PRIVATE ${LARBEN_READERS_DIR})
  add_dependencies(larben_walk form_readers)
  target_link_libraries(larben_walk PRIVATE test_support)
  # The record of the last full search, which the states are counted against.
  target_compile_definitions(larben_walk PRIVATE LARBEN_WALK_STATES
    LARBEN_STATE_NAMES_FILE="${LARBEN_WALK_ROOT}/tests/app/state_names.txt")
endif()
