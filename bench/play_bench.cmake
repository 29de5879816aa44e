target_link_libraries(${name} PRIVATE game_scenes engine_headless)
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
