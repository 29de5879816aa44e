target_link_libraries(${name}_tests PRIVATE engine_headless)
