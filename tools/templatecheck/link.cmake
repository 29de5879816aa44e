target_link_libraries(${name} PRIVATE game_riddles)
target_compile_definitions(${name} PRIVATE QF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
