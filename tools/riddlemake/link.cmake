target_link_libraries(${name} PRIVATE content_check)
# Default places of the library and of the facts table, for runs from anywhere.
target_compile_definitions(${name} PRIVATE QF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
