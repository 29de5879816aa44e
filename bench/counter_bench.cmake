target_link_libraries(${name} PRIVATE game_riddles game_console_lib)
