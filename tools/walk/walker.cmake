# The walker (tools/walk/walk.cpp), a developer's tool that tools/walk.sh
# builds; the test command does not build it. It reads only what the
# program's own folders declare (the registry, the message and print hooks,
# the settings folder), so tools/walk.sh also builds it into another
# commit's tree (tools/walk/older_tree.cmake). LARBEN_WALK_ROOT names the
# tree whose walker is built.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(larben_walk ${CMAKE_CURRENT_LIST_DIR}/walk.cpp ${CMAKE_CURRENT_LIST_DIR}/walk_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/walk_log.h)
set_target_properties(larben_walk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/walk)
target_link_libraries(larben_walk PRIVATE larben_program Qt6::Test)
