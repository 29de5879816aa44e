target_link_libraries(${name} PRIVATE game_scenes engine_headless test_harness)

# Asking for help, or a bad argument, prints the usage and writes nothing.
add_test(NAME Screens.HelpAndBadArgumentsPrintTheUsageAndWriteNothing
         COMMAND ${CMAKE_COMMAND} -DSCREENS=$<TARGET_FILE:${name}> -DWORK=${CMAKE_BINARY_DIR}/screens-usage-check
                 -P ${CMAKE_CURRENT_LIST_DIR}/usage_check.cmake)
