// The client of the riddle service `lib.apiRequest`: the PDF request, by
// which the PDF export obtains the address of a finished PDF, and the three
// rating requests. Requests run through the engine's HTTP client; the
// service's reply is written to a file of the documents folder.
//
// Every request has its own completion (done, HTTP status, whether the
// network failed, the reply file), which its caller reads; the module-wide
// `status` that the game's callers of old poll is kept as well, and says only
// that the last request has ended. The reply file is removed before a request
// is sent, so a file that is there afterwards is this request's reply.
//
// The service's base address and its access token are installation
// settings. A request is sent only to an https address (the token travels in
// the path), only with a token of its exact form (32 lower-case hexadecimal
// characters), with certificate checks on and with a connect and a total
// time-out. Path segments and form values are percent-encoded. The token is
// never logged or shown: a line that would hold it has it blanked out.
#pragma once

#include "lib/constants.hpp"
#include "lib/riddles/Result.hpp"

#include <engine/http.hpp>
#include <engine/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace api {

// Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX, upper-case
// hexadecimal: fit for a path segment and for a form value alike.
std::string percentEncode(std::string_view text);

// Whether the address names this machine: 127.x.x.x, [::1] or localhost.
bool isLoopbackAddress(std::string_view url);

// An address the game opens for a finished PDF: https, or http on this
// machine (a local test service), and one the browser may take at all.
bool isOpenablePdfAddress(const std::string& url);

// The options every request of the client shares; kept in one place so that
// a limit added later applies to all of them.
struct RequestOptions {
    std::int64_t connectTimeoutMs = 10000;
    std::int64_t timeoutMs = 60000;
    // The service answers with short JSON documents (an address, a rating).
    std::int64_t maxResponseBytes = 1024 * 1024;
};

// One request's own completion.
struct ServiceCall {
    engine::HttpRequestId id = 0;
    bool done = false;
    bool networkError = false;  // no reply: refused, timed out, dropped
    int httpStatus = 0;         // the reply's status, 0 without one
    std::string errorText;      // what went wrong, the token blanked out
    std::string replyFile;      // relative to the documents folder

    // A reply came with a 2xx status.
    bool answered() const { return done && !networkError && httpStatus >= 200 && httpStatus < 300; }
};
using ServiceCallRef = std::shared_ptr<const ServiceCall>;
using ServiceCallEnd = std::function<void(const ServiceCall&)>;

}  // namespace api

class ApiRequest {
public:
    // The user-rating reply file (the game constants hold none for it).
    static constexpr const char* FilenameSetUserRiddleRating = "usersRiddles/setUserRiddleRating.json";

    ApiRequest(engine::Runtime& runtime, const Constants& constants);
    ~ApiRequest();
    ApiRequest(const ApiRequest&) = delete;
    ApiRequest& operator=(const ApiRequest&) = delete;

    // False when the client is loaded and while a request is under way; true
    // once the last request has ended, whatever its outcome.
    bool status = false;

    api::RequestOptions options;

    // Why no request can be sent (no service address, one that is not https,
    // no usable token); nothing when the service can be asked.
    std::optional<std::string> unavailable() const;

    // POST "/api/pdf/<token>" with the form body "riddle=<the request as
    // JSON>", the reply going to "setPDFToURL.json". Fails, sending nothing,
    // when the service cannot be asked.
    riddles::Result<api::ServiceCallRef> getURLPDF(const engine::Json& pdfRequest, api::ServiceCallEnd onEnd = {});

    // GET "/api/setUserRiddleRating/<token>/<a>/<b>/<c>"; without `b` the
    // installation's default rater id (riddleServiceRaterId) stands there.
    riddles::Result<api::ServiceCallRef> setUserRiddleRating(const std::string& a, const std::optional<std::string>& b,
                                                             const std::string& c, api::ServiceCallEnd onEnd = {});
    // GET "/api/setThematicRiddleRating/<token>/<a>/<b>/<c>/<d>/<e>".
    riddles::Result<api::ServiceCallRef> setThematicRiddleRating(const std::string& a, const std::string& b,
                                                                 const std::string& c, const std::string& d,
                                                                 const std::string& e, api::ServiceCallEnd onEnd = {});
    // GET "/api/setSymbolicRiddleRating/<token>/<a>/<b>/<c>/<d>/<e>".
    riddles::Result<api::ServiceCallRef> setSymbolicRiddleRating(const std::string& a, const std::string& b,
                                                                 const std::string& c, const std::string& d,
                                                                 const std::string& e, api::ServiceCallEnd onEnd = {});

private:
    struct Outgoing {
        std::string method;
        std::vector<std::string> segments;  // after "/api/", each percent-encoded on the way
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string replyFile;
        bool rating = false;  // progress lines, and `status` false only once the download begins
    };
    riddles::Result<api::ServiceCallRef> send(Outgoing out, api::ServiceCallEnd onEnd);
    riddles::Result<api::ServiceCallRef> rating(const char* name, std::vector<std::string> segments,
                                                const std::string& replyFile, api::ServiceCallEnd onEnd);
    std::string blanked(std::string text) const;

    engine::Runtime& runtime_;
    std::string baseUrl_;   // without a trailing slash
    std::string caFile_;    // authorities to trust instead of the system's; empty: the system's
    std::string raterId_;   // the default rater id, when of its form
    std::string token_;     // of its form, or empty
    std::string filenameSetPDFToURL_;
    std::string filenameSetThematicRiddleRating_;
    std::string filenameSetSymbolicRiddleRating_;
    std::set<engine::HttpRequestId> active_;  // requests under way, cancelled with this object
};
