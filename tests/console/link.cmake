target_link_libraries(${name}_tests PRIVATE game_scenes engine_headless)
