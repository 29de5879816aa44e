target_link_libraries(${name}_tests PRIVATE nlohmann_json::nlohmann_json)
