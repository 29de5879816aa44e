find_package(OpenSSL REQUIRED)
# The message feed is tested against a TLS loopback server through the curl client.
target_link_libraries(${name}_tests PRIVATE game_scenes engine_headless engine_sdl PkgConfig::HTTPLIB Threads::Threads
                                            OpenSSL::SSL OpenSSL::Crypto)
