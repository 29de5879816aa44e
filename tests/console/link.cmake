target_link_libraries(${name}_tests PRIVATE game_scenes engine_headless)
target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/play)
