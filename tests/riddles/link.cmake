target_link_libraries(${name}_tests PRIVATE content_check game_console_lib)
# The content pipeline's parts, tested without its command line.
file(GLOB riddlemake_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/riddlemake/*.cpp)
list(FILTER riddlemake_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(${name}_tests PRIVATE ${riddlemake_sources})
target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/riddlemake)
