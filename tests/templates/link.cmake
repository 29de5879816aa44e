target_link_libraries(${name}_tests PRIVATE game_lib)
