target_link_libraries(${name}_tests PRIVATE game_scenes engine_headless)
# The tests start the local riddle service program.
add_dependencies(${name}_tests riddleservice)
target_compile_definitions(${name}_tests PRIVATE QF_RIDDLESERVICE_PROGRAM="$<TARGET_FILE:riddleservice>")
