target_link_libraries(${name} PRIVATE game_lib engine_headless)
# No category title of an English riddle may be cut on the game's default window.
add_test(NAME GridFit.NoEnglishCategoryTitleIsCutAtTheDefaultWindow COMMAND ${name} --size 1280x720)
set_tests_properties(GridFit.NoEnglishCategoryTitleIsCutAtTheDefaultWindow PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
