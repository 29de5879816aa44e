// HTTP client: asynchronous GET and POST driven from the frame loop, and a
// blocking GET with a time-out for the connectivity probe. HTTPS keeps
// certificate checks on; every request has a connect and a total time-out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Handed out by Http::request; never 0 and never reused by one client.
using HttpRequestId = std::uint64_t;

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    // Sent as "name: value"; a name or value holding CR or LF, or a name
    // holding ':', ends the request with an error before anything is sent.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // POST only, sent as it stands
    // When set, the reply body is written to this file (atomically, once the
    // reply is complete) instead of being handed over in the event. The file
    // is written whatever the status; a transfer that fails leaves it alone.
    std::optional<std::string> responseFile;
    bool progress = false;  // also report "progress" events while receiving
    // Required, above 0: a reply body that grows beyond this many bytes ends
    // the request with an error as soon as it does (nothing is saved), so a
    // misbehaving server cannot fill the memory or the disk. Each caller
    // knows what its replies may hold; a request left without a maximum (0)
    // ends with an error before anything is sent.
    std::int64_t maxResponseBytes = 0;
    // Both above 0 (ms): the connection must be up within connectTimeoutMs,
    // the whole exchange done within timeoutMs of the start.
    std::int64_t connectTimeoutMs = 10000;
    std::int64_t timeoutMs = 30000;
    // A PEM file of the certificate authorities to trust for this request in
    // place of the system's (a service with an authority of its own, such as
    // a local test service). Certificates are checked either way.
    std::optional<std::string> trustedCaFile;
};

// Why a request cannot be sent as it stands: a method other than GET and
// POST, a header that would break its line, or no maximum reply size.
// Nothing when it can. Every backend checks each request with it.
inline std::optional<std::string> httpRequestProblem(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST") return "unsupported method \"" + request.method + "\"";
    auto breaksLine = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find(':') != std::string::npos || breaksLine(name) || breaksLine(value))
            return "invalid header \"" + name + "\"";
    }
    if (request.maxResponseBytes <= 0) return std::string("no maximum reply size is set");
    return std::nullopt;
}

// Every request that is not cancelled gets Began once, then Progress zero or
// more times (only with HttpRequest::progress, and only when more of the body
// has arrived), then Ended exactly once.
enum class HttpPhase { Began, Progress, Ended };

struct HttpEvent {
    HttpRequestId id = 0;
    HttpPhase phase = HttpPhase::Ended;
    // Ended only: the request failed (could not connect, time-out, the
    // connection closed without a reply, an unusable request, a reply larger
    // than maxResponseBytes, or the reply could not be saved to responseFile). A reply with any status, 500
    // included, is not an error.
    bool isError = false;
    int status = 0;             // HTTP status of the reply, 0 without one
    std::string response;       // Ended: the body, or the file path with responseFile
    std::string errorText;      // what went wrong when isError
    std::int64_t bytesTransferred = 0;  // body bytes received so far
    std::int64_t bytesEstimated = 0;    // from Content-Length, 0 when unknown
};

struct ProbeResult {
    bool ok = false;       // an HTTP reply arrived (any status)
    int status = 0;
    std::string errorText;
};

class Http {
public:
    using Listener = std::function<void(const HttpEvent&)>;
    virtual ~Http() = default;
    // Starts a request and returns at once; the listener is called only from
    // poll(), on the caller's thread. A listener may start and cancel
    // requests (its own included), but must not call poll() or destroy the
    // client.
    virtual HttpRequestId request(HttpRequest request, Listener listener) = 0;
    // Stops a request; its listener is not called again, also when events of
    // it were already waiting in the current poll(). False when the id is
    // unknown or the request has already ended.
    virtual bool cancel(HttpRequestId id) = 0;
    // Blocking GET, for the connectivity probe; never longer than `timeoutMs`.
    // Delivers no events of other requests.
    virtual ProbeResult probe(const std::string& url, std::int64_t timeoutMs = 4000) = 0;
    // Advances transfers and delivers events; called once a frame. Never
    // waits for the network.
    virtual void poll() = 0;
    // Requests started and not yet ended or cancelled.
    virtual std::size_t activeCount() const = 0;
};

}  // namespace engine
