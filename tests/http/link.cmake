find_package(OpenSSL REQUIRED)
# OpenSSL makes the self-signed certificate of the TLS loopback server.
target_link_libraries(${name}_tests PRIVATE engine_sdl PkgConfig::HTTPLIB Threads::Threads OpenSSL::SSL OpenSSL::Crypto)
