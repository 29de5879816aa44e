target_link_libraries(${name} PRIVATE game_scenes engine_headless)
