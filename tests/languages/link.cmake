target_link_libraries(${name}_tests PRIVATE content_check)
