target_link_libraries(${name}_tests PRIVATE content_check)
# The content tool's parts: the digest that names the shipped users' riddle
# files and the checks a users' riddle must pass, with the parts of riddlemake
# they build on.
file(GLOB riddlemake_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/riddlemake/*.cpp)
list(FILTER riddlemake_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/usersriddles/Md5.cpp ${CMAKE_SOURCE_DIR}/tools/usersriddles/UsersSheet.cpp
                                     ${riddlemake_sources})
target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/usersriddles ${CMAKE_SOURCE_DIR}/tools/riddlemake)
