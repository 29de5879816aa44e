// The libcurl backend of the HTTP client, for the desktop program and for
// tests that talk to a loopback server.
#pragma once

#include <engine/http.hpp>

#include <memory>

namespace engine {

// A client over libcurl's multi interface; poll() drives every transfer, no
// thread of its own is started. Initialises libcurl once per process.
std::unique_ptr<Http> makeCurlHttp();

}  // namespace engine
