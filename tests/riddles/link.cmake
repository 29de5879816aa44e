target_link_libraries(${name}_tests PRIVATE game_riddles game_console_lib)
