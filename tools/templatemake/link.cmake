target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
target_compile_definitions(${name} PRIVATE QF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The shipped templates are what their source makes.
add_test(NAME TemplatesMatchTheirSource COMMAND ${name} --check)
