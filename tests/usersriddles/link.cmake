target_link_libraries(${name}_tests PRIVATE game_riddles)
# The digest that names the shipped users' riddle files, as the content tool computes it.
target_sources(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/usersriddles/Md5.cpp)
target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/usersriddles)
