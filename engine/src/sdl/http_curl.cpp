#include "http_curl.hpp"

#include <engine/desktop.hpp>
#include <engine/log.hpp>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// libcurl keeps process-wide state (TLS back end, name resolver) that must be
// set up once before any handle exists and is kept until the process ends:
// tearing it down while another client may still be alive is not safe.
void initCurlOnce() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] {
        result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result == CURLE_OK) {
            const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
            if (!(info->features & CURL_VERSION_ASYNCHDNS)) {
                log::warn("libcurl resolves names synchronously: a slow name lookup will hold up a frame");
            }
        }
    });
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("cannot initialise libcurl: ") + curl_easy_strerror(result));
    }
}

// Only these two schemes, for the request and for anything libcurl might be
// asked to follow: no file://, no other protocol reachable through a URL.
constexpr const char* AllowedProtocols = "http,https";

std::string curlErrorText(CURLcode code, const char* buffer) {
    return buffer[0] != '\0' ? std::string(buffer) : std::string(curl_easy_strerror(code));
}

// Sets the options every transfer shares: the URL, the schemes, the time-outs
// (ms) and certificate checks. False when libcurl refuses one.
bool setCommonOptions(CURL* easy, const std::string& url, std::int64_t connectTimeoutMs, std::int64_t timeoutMs,
                      char* errorBuffer) {
    bool ok = true;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols) == CURLE_OK;
    // Signals would be the only way for libcurl to break a blocking lookup;
    // the threaded resolver needs none, and signals are not ours to take.
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMs)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    return ok;
}

// Writes `data` to `path` whole: a new file beside the target, flushed to
// disk, then renamed over it. Nothing when it worked, else what failed; on
// failure the temporary file is removed and the target is untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& data,
                                               std::uint64_t& serial) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "literal" + string.
    std::string stem(".");
    stem += target.filename().string();
    stem += ".tmp-";
    stem += std::to_string(::getpid());
    stem += '-';

    std::string temp;
    int fd = -1;
    // O_EXCL makes the name ours alone; a clash (another client, a file left
    // by a crash) just moves on to the next serial.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = (folder / (stem + std::to_string(serial++))).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return "cannot create a file in " + folder.string() + ": " + std::strerror(errno);

    auto fail = [&](const std::string& what) {
        const int error = errno;  // before anything below can change it
        const std::string reason = what + " (" + temp + "): " + std::strerror(error);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return std::optional<std::string>(reason);
    };
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot flush");
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename over " + path);
    return std::nullopt;
}

}  // namespace

struct CurlHttp::Transfer {
    CURLM* multi = nullptr;  // owned by the client, outlives every transfer
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool inMulti = false;

    HttpRequestId id = 0;
    HttpRequest request;  // the body stays here while libcurl sends it
    Listener listener;

    std::string body;             // reply body as received
    std::int64_t reported = 0;    // body bytes already told in a Progress event
    std::int64_t estimated = 0;   // Content-Length, 0 when unknown
    int status = 0;
    bool beganSent = false;
    bool finished = false;        // libcurl is done (or never started): Ended is due
    bool tooLarge = false;        // the body outgrew request.maxResponseBytes
    CURLcode result = CURLE_OK;
    std::string setupError;       // the request could not be handed to libcurl
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() { release(); }

    // Gives the handles back to libcurl; safe to call more than once.
    void release() {
        if (easy != nullptr) {
            if (inMulti) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
            inMulti = false;
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
            headers = nullptr;
        }
    }

    // Reads what libcurl knows of the reply so far.
    void readInfo() {
        long code = 0;
        if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK) status = static_cast<int>(code);
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
            estimated = static_cast<std::int64_t>(length);
        }
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        const std::int64_t limit = transfer->request.maxResponseBytes;
        if (static_cast<std::int64_t>(transfer->body.size() + length) > limit) {
            transfer->tooLarge = true;
            transfer->body.clear();
            return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
        }
        transfer->body.append(data, length);
        return length;
    }

    // Builds the libcurl handle; the reason when the request cannot be sent.
    std::optional<std::string> setUp() {
        if (auto problem = httpRequestProblem(request)) return problem;
        const bool isPost = request.method == "POST";
        easy = curl_easy_init();
        if (easy == nullptr) return std::string("cannot start a transfer");

        bool ok = setCommonOptions(easy, request.url, request.connectTimeoutMs, request.timeoutMs, errorBuffer);
        if (request.trustedCaFile) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCaFile->c_str()) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr) == CURLE_OK;
        }
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
        for (const auto& [name, value] : request.headers) {
            // "name;" is libcurl's form for a header with an empty value;
            // "name:" would remove the header instead.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            curl_slist* grown = curl_slist_append(headers, line.c_str());
            if (grown == nullptr) return std::string("cannot build the request headers");
            headers = grown;
        }
        if (isPost) {
            // Without this libcurl may wait for "100 Continue" before a large
            // body, which many servers never send.
            curl_slist* grown = curl_slist_append(headers, "Expect:");
            if (grown == nullptr) return std::string("cannot build the request headers");
            headers = grown;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                        static_cast<curl_off_t>(request.body.size())) == CURLE_OK;
        } else {
            ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }
        if (headers != nullptr) ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
        if (!ok) return std::string("cannot set up the transfer");
        return std::nullopt;
    }
};

CurlHttp::CurlHttp() {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::runtime_error("cannot create a libcurl multi handle");
}

CurlHttp::~CurlHttp() {
    for (auto& entry : transfers_) entry.second->release();
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

HttpRequestId CurlHttp::request(HttpRequest request, Listener listener) {
    assert(listener);
    assert(request.connectTimeoutMs > 0 && request.timeoutMs > 0);
    auto transfer = std::make_shared<Transfer>();
    transfer->multi = multi_;
    transfer->id = nextId_++;
    transfer->request = std::move(request);
    transfer->listener = std::move(listener);

    std::optional<std::string> problem = transfer->setUp();
    if (!problem) {
        if (curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK) {
            transfer->inMulti = true;
        } else {
            problem = "cannot start a transfer";
        }
    }
    if (problem) {
        // Reported from the next poll(), like any other outcome.
        transfer->release();
        transfer->setupError = std::move(*problem);
        transfer->finished = true;
    }
    const HttpRequestId id = transfer->id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

bool CurlHttp::cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    it->second->release();
    transfers_.erase(it);
    return true;
}

void CurlHttp::poll() {
    assert(!polling_ && "poll() re-entered from a listener");
    polling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            assert(transfer != nullptr);
            transfer->result = message->data.result;
            transfer->readInfo();
            transfer->finished = true;
            // Done with libcurl: the connection goes back to the pool now.
            transfer->release();
        }
    }

    // Gathered first and delivered afterwards, so that requests started by a
    // listener wait for the next poll and cancelled ones are skipped.
    std::vector<std::pair<HttpRequestId, HttpPhase>> due;
    for (auto& [id, transfer] : transfers_) {
        if (transfer->easy != nullptr) transfer->readInfo();
        if (!transfer->beganSent) due.emplace_back(id, HttpPhase::Began);
        if (transfer->request.progress && static_cast<std::int64_t>(transfer->body.size()) > transfer->reported) {
            due.emplace_back(id, HttpPhase::Progress);
        }
        if (transfer->finished) due.emplace_back(id, HttpPhase::Ended);
    }
    for (const auto& [id, phase] : due) deliver(id, phase);
}

void CurlHttp::deliver(HttpRequestId id, HttpPhase phase) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;  // cancelled by an earlier listener of this poll
    // Keeps the transfer, and so the listener being called, alive should the
    // listener cancel its own request.
    const std::shared_ptr<Transfer> transfer = it->second;

    HttpEvent event;
    event.id = id;
    event.phase = phase;
    event.status = transfer->status;
    event.bytesTransferred = static_cast<std::int64_t>(transfer->body.size());
    event.bytesEstimated = transfer->estimated;
    switch (phase) {
    case HttpPhase::Began:
        transfer->beganSent = true;
        break;
    case HttpPhase::Progress:
        transfer->reported = event.bytesTransferred;
        break;
    case HttpPhase::Ended:
        transfers_.erase(it);
        finish(*transfer, event);
        break;
    }
    transfer->listener(event);
}

void CurlHttp::finish(Transfer& transfer, HttpEvent& event) {
    if (!transfer.setupError.empty()) {
        event.isError = true;
        event.errorText = transfer.setupError;
        return;
    }
    if (transfer.tooLarge) {
        event.isError = true;
        event.errorText = "the reply is larger than ";
        event.errorText += std::to_string(transfer.request.maxResponseBytes);
        event.errorText += " bytes";
        return;
    }
    if (transfer.result != CURLE_OK) {
        event.isError = true;
        event.errorText = curlErrorText(transfer.result, transfer.errorBuffer);
        return;
    }
    if (transfer.request.responseFile) {
        const std::string& path = *transfer.request.responseFile;
        if (auto failure = writeFileAtomically(path, transfer.body, nextTempSerial_)) {
            event.isError = true;
            event.errorText = "cannot save the reply: " + *failure;
            return;
        }
        event.response = path;
        return;
    }
    event.response = std::move(transfer.body);
}

namespace {

struct ProbeState {
    CURL* easy = nullptr;
    bool replied = false;  // the headers of a final (not 1xx) reply are in
};

// Stops the probe as soon as the reply's headers are complete: any reply is
// an answer, and its body may be large or slow.
std::size_t onProbeHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    if (line == "\r\n" || line == "\n") {
        auto* state = static_cast<ProbeState*>(self);
        long status = 0;
        curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &status);
        // An interim reply ("100 Continue") also ends with a blank line.
        if (status >= 200) {
            state->replied = true;
            return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
        }
    }
    return length;
}

std::size_t onProbeBody(char*, std::size_t, std::size_t, void*) {
    return 0;  // not reached after onProbeHeader has stopped the transfer
}

}  // namespace

ProbeResult CurlHttp::probe(const std::string& url, std::int64_t timeoutMs) {
    assert(timeoutMs > 0);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    ProbeResult result;

    // Its own multi handle, so that the wait below is bounded by our deadline
    // whatever libcurl's own timers do, and no event of another request is
    // delivered meanwhile.
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    ProbeState state;
    state.easy = easy;
    bool ok = multi != nullptr && easy != nullptr;
    ok = ok && setCommonOptions(easy, url, timeoutMs, timeoutMs, errorBuffer);
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onProbeHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onProbeBody) == CURLE_OK;
    ok = ok && curl_multi_add_handle(multi, easy) == CURLM_OK;

    bool timedOut = false;
    CURLcode code = CURLE_OK;
    if (ok) {
        for (;;) {
            int running = 0;
            curl_multi_perform(multi, &running);
            if (running == 0) break;
            const auto remaining =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (remaining <= 0) {
                timedOut = true;
                break;
            }
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(remaining, 1000)), nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) code = message->data.result;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        // A reply whose headers came in whole counts, whatever its status.
        result.ok = state.replied && status >= 200;
        if (!result.ok) {
            result.errorText = timedOut ? "no reply within " + std::to_string(timeoutMs) + " ms"
                                        : curlErrorText(code, errorBuffer);
        }
    } else {
        result.errorText = "cannot set up the probe";
    }

    if (easy != nullptr) {
        if (multi != nullptr) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    if (multi != nullptr) curl_multi_cleanup(multi);
    return result;
}

std::unique_ptr<Http> makeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace engine
