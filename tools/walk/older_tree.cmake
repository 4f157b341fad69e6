# Given as CMAKE_PROJECT_INCLUDE to the configuration of another commit's
# tree (tools/walk.sh): once that tree's top folder is read, the walker of
# the tree named by LARBEN_WALK_ROOT is added to it, so that both builds run
# the same walker.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${LARBEN_WALK_ROOT}/tools/walk/walker.cmake)
