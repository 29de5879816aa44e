#include "lib/apiRequest.hpp"

#include "lib/utility.hpp"

#include <engine/log.hpp>
#include <engine/native.hpp>
#include <engine/runtime.hpp>

#include <cctype>

namespace api {

std::string percentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

namespace {

// The host of an http or https address, without port or brackets; empty when
// the address has no host.
std::string hostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return "";
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (rest.starts_with("[")) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? "" : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace

bool isLoopbackAddress(std::string_view url) {
    const std::string host = hostOf(url);
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!host.starts_with("127.")) return false;
    int dots = 1;
    for (char c : host.substr(4)) {
        if (c == '.') {
            ++dots;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return dots == 3 && host.back() != '.';
}

bool isOpenablePdfAddress(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return hasUrlScheme(url, "https://") || isLoopbackAddress(url);
}

}  // namespace api

namespace {

bool isHttpsBase(const std::string& url) {
    return hasUrlScheme(url, "https://") && isWebAddress(url) && url.find_first_of("?#") == std::string::npos;
}

}  // namespace

ApiRequest::ApiRequest(engine::Runtime& runtime, const Constants& constants)
    : runtime_(runtime),
      token_(constants.token),
      filenameSetPDFToURL_(constants.filenameSetPDFToURL),
      filenameSetThematicRiddleRating_(constants.filenameSetThematicRiddleRating),
      filenameSetSymbolicRiddleRating_(constants.filenameSetSymbolicRiddleRating) {
    const engine::Installation& inst = runtime.installation();
    baseUrl_ = inst.text("riddleServiceUrl");
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
    caFile_ = inst.text("riddleServiceCaFile");
    const std::string rater = inst.text("riddleServiceRaterId");
    if (isServiceToken(rater)) raterId_ = rater;
}

std::optional<std::string> ApiRequest::unavailable() const {
    if (baseUrl_.empty()) return "no riddle service address is set up";
    if (!isHttpsBase(baseUrl_ + "/")) return "the riddle service address is not an https address";
    if (token_.empty()) return "no access token of the riddle service is set up";
    return std::nullopt;
}

riddles::Result<api::ServiceCallRef> ApiRequest::getURLPDF(const engine::Json& pdfRequest, api::ServiceCallEnd onEnd) {
    Outgoing out;
    out.method = "POST";
    out.segments = {"pdf", token_};
    out.body = "riddle=" + api::percentEncode(pdfRequest.dump());
    out.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    out.replyFile = filenameSetPDFToURL_;
    return send(std::move(out), std::move(onEnd));
}

riddles::Result<api::ServiceCallRef> ApiRequest::setUserRiddleRating(const std::string& a,
                                                                     const std::optional<std::string>& b,
                                                                     const std::string& c, api::ServiceCallEnd onEnd) {
    if (!b && raterId_.empty()) return riddles::Failure{"no default rater id is set up"};
    return rating("setUserRiddleRating", {a, b.value_or(raterId_), c}, FilenameSetUserRiddleRating, std::move(onEnd));
}

riddles::Result<api::ServiceCallRef> ApiRequest::setThematicRiddleRating(const std::string& a, const std::string& b,
                                                                         const std::string& c, const std::string& d,
                                                                         const std::string& e,
                                                                         api::ServiceCallEnd onEnd) {
    return rating("setThematicRiddleRating", {a, b, c, d, e}, filenameSetThematicRiddleRating_, std::move(onEnd));
}

riddles::Result<api::ServiceCallRef> ApiRequest::setSymbolicRiddleRating(const std::string& a, const std::string& b,
                                                                         const std::string& c, const std::string& d,
                                                                         const std::string& e,
                                                                         api::ServiceCallEnd onEnd) {
    return rating("setSymbolicRiddleRating", {a, b, c, d, e}, filenameSetSymbolicRiddleRating_, std::move(onEnd));
}

riddles::Result<api::ServiceCallRef> ApiRequest::rating(const char* name, std::vector<std::string> segments,
                                                        const std::string& replyFile, api::ServiceCallEnd onEnd) {
    Outgoing out;
    out.method = "GET";
    out.segments = {name, token_};
    out.segments.insert(out.segments.end(), segments.begin(), segments.end());
    out.headers = {{"Content-Type", "application/json"}, {"token", token_}};
    out.replyFile = replyFile;
    out.rating = true;
    return send(std::move(out), std::move(onEnd));
}

riddles::Result<api::ServiceCallRef> ApiRequest::send(Outgoing out, api::ServiceCallEnd onEnd) {
    if (auto why = unavailable()) return riddles::Failure{*why};

    engine::Files& files = runtime_.files();
    const std::filesystem::path reply = files.documentsPath(out.replyFile);
    // What lies there now is an older reply; it must not pass for this one's.
    if (files.exists(reply) && !files.remove(reply)) {
        return riddles::Failure{"the old reply " + out.replyFile + " cannot be removed"};
    }

    engine::HttpRequest request;
    request.method = out.method;
    request.url = baseUrl_ + "/api";
    for (const std::string& segment : out.segments) {
        request.url += '/';
        request.url += api::percentEncode(segment);
    }
    request.headers = std::move(out.headers);
    request.body = std::move(out.body);
    request.responseFile = reply.string();
    request.progress = out.rating;
    request.connectTimeoutMs = options.connectTimeoutMs;
    request.timeoutMs = options.timeoutMs;
    request.maxResponseBytes = options.maxResponseBytes;
    if (!caFile_.empty()) request.trustedCaFile = caFile_;

    auto call = std::make_shared<api::ServiceCall>();
    call->replyFile = out.replyFile;
    if (!out.rating) status = false;
    const bool rating = out.rating;
    const engine::HttpRequestId id = runtime_.http().request(
        std::move(request), [this, call, rating, onEnd = std::move(onEnd)](const engine::HttpEvent& e) {
            if (e.phase == engine::HttpPhase::Began) {
                if (!rating) return;
                status = false;
                engine::log::info(e.bytesEstimated <= 0
                                      ? std::string("Download starting, size unknown")
                                      : "Download starting, estimated size: " + std::to_string(e.bytesEstimated));
                return;
            }
            if (e.phase == engine::HttpPhase::Progress) {
                if (!rating) return;
                std::string line = "Download progress: " + std::to_string(e.bytesTransferred);
                if (e.bytesEstimated > 0) line += " of estimated: " + std::to_string(e.bytesEstimated);
                engine::log::info(line);
                return;
            }
            active_.erase(call->id);
            call->done = true;
            call->networkError = e.isError;
            call->httpStatus = e.status;
            call->errorText = blanked(e.errorText);
            if (e.isError) {
                engine::log::warn("Network error: " + call->errorText);
            } else if (rating) {
                engine::log::info("Download complete, total bytes transferred: " + std::to_string(e.bytesTransferred));
            }
            status = true;
            if (onEnd) onEnd(*call);
        });
    call->id = id;
    active_.insert(id);
    return api::ServiceCallRef(call);
}

ApiRequest::~ApiRequest() {
    // The listeners hold this object; none may run once it is gone.
    for (engine::HttpRequestId id : active_) runtime_.http().cancel(id);
}

std::string ApiRequest::blanked(std::string text) const {
    if (token_.empty()) return text;
    for (std::size_t at = text.find(token_); at != std::string::npos; at = text.find(token_, at)) {
        text.replace(at, token_.size(), "<token>");
    }
    return text;
}
