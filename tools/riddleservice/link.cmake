find_package(OpenSSL REQUIRED)
# A test tool: cairo makes its PDFs and is linked by nothing else.
target_link_libraries(${name} PRIVATE PkgConfig::HTTPLIB PkgConfig::CAIRO OpenSSL::SSL OpenSSL::Crypto
                      nlohmann_json::nlohmann_json Threads::Threads)
