// The HTTP client over libcurl's multi interface. Every transfer belongs to
// one multi handle that poll() advances without waiting; events are gathered
// after each advance and handed to the listeners in request order. Nothing
// runs on another thread of ours (libcurl resolves names on its own helper
// thread, so a slow name lookup does not hold up a frame either).
#pragma once

#include <engine/http.hpp>

#include <curl/curl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class CurlHttp : public Http {
public:
    // Throws std::runtime_error when libcurl cannot be set up (a start-up failure).
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    HttpRequestId request(HttpRequest request, Listener listener) override;
    bool cancel(HttpRequestId id) override;
    ProbeResult probe(const std::string& url, std::int64_t timeoutMs) override;
    void poll() override;
    std::size_t activeCount() const override { return transfers_.size(); }

private:
    struct Transfer;

    void deliver(HttpRequestId id, HttpPhase phase);
    // Fills the Ended event: the outcome of the transfer, and the reply body
    // or the saved file.
    void finish(Transfer& transfer, HttpEvent& event);

    CURLM* multi_ = nullptr;
    // Shared so that a transfer outlives its own cancellation while its
    // listener is running.
    std::map<HttpRequestId, std::shared_ptr<Transfer>> transfers_;
    HttpRequestId nextId_ = 1;
    std::uint64_t nextTempSerial_ = 1;  // makes temporary file names unique
    bool polling_ = false;              // inside poll(): listeners may not re-enter it
};

}  // namespace engine
