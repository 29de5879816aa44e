// The libcurl HTTP client against real loopback servers, driven the way the
// frame loop drives it: poll(), a short sleep, again.
#include "support/Loopback.hpp"

#include <engine/desktop.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using engine::HttpEvent;
using engine::HttpPhase;
using engine::HttpRequest;
using loopback::Recorder;
using loopback::pollUntil;

// A multiple of three, so the three equal parts of 65536 bytes add up to exactly 196608 and the
// announced length is met.
constexpr std::size_t ChunkedSize = 3 * 64 * 1024;  // sent in three pauses apart

// A missing file reads as an empty text, so a comparison with the old contents also fails when the
// file has been deleted.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the contents are on disk
    // before a request can replace them. The parent folder has to exist already.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of a directory listing is not specified; sorting makes it comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<HttpPhase> phases(const Recorder& recorder) {
    std::vector<HttpPhase> out;
    for (const auto& event : recorder.events) out.push_back(event.phase);
    return out;
}

// An echo server and a scratch folder, fresh for each test.
class HttpLoopback : public ::testing::Test {
protected:
    // addRoutes runs while server_ is being built, before hits_ and http_ exist. It may therefore
    // only capture `this`; the handlers use the members later, when requests come in. The process
    // id and the test name keep folders of parallel runs apart.
    HttpLoopback()
        : server_([this](httplib::Server& server) { addRoutes(server); }),
          folder_(fs::temp_directory_path() /
                  ("http_tests-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A run that ended early may have left a folder of the same name behind, and its files
        // would upset the checks of the folder listing.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~HttpLoopback() override {
        // Both calls below take an error code because a destructor must not throw; what cannot be
        // cleaned up is left behind.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    void addRoutes(httplib::Server& server) {
        auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            // The handlers run on the server's threads while the test reads the counter on its
            // own, which is why hits_ is atomic.
            ++hits_;
            nlohmann::json headers = nlohmann::json::object();
            // Header names may repeat in a request; the object keeps the last value of each.
            for (const auto& [name, value] : request.headers) headers[name] = value;
            const nlohmann::json reply = {{"method", request.method}, {"headers", headers}, {"body", request.body}};
            response.set_content(reply.dump(), "application/json");
        };
        server.Get("/echo", echo);
        server.Post("/echo", echo);
        server.Get("/reply", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_content("fresh reply", "text/plain");
        });
        // 256 KiB, or 262144 bytes: well above the write limit of the failed-save test, and
        // exactly the largest limit in the reply-size test.
        server.Get("/large", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.set_content(std::string(256 * 1024, 'q'), "text/plain");
        });
        server.Get("/broken", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            // The body is set as well, so that the test can tell whether the client hands on the
            // text of a failed reply.
            response.status = 500;
            response.set_content("server broke", "text/plain");
        });
        // The body in three parts with pauses between them, so that the
        // client sees it arrive over several frames.
        server.Get("/chunked", [this](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            // The size is given up front, so the reply announces its length and the client can
            // report an estimate while receiving.
            response.set_content_provider(ChunkedSize, "text/plain",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Called once per part, at offsets 0, 65536 and
                                              // 131072. The first goes out at once and the other
                                              // two wait 40 ms each, long enough for several polls
                                              // between them.
                                              if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(40));
                                              const std::string part(ChunkedSize / 3, 'c');
                                              sink.write(part.data(), part.size());
                                              // True asks for the next part; the calls stop once
                                              // the announced size has been written.
                                              return true;
                                          });
        });
    }

    // Runs one request to its end and returns what it heard.
    Recorder run(HttpRequest request) {
        Recorder recorder;
        http_->request(std::move(request), recorder.listener());
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(pollUntil(*http_, [&] { return recorder.ended(); }));
        return recorder;
    }

    HttpRequest get(const std::string& path) {
        HttpRequest request;
        request.url = server_.url(path);
        request.connectTimeoutMs = 2000;
        request.timeoutMs = 3000;
        // Leaves room for the largest reply asked for with these defaults: the echo of the 1.5 MiB
        // body plus its JSON wrapping.
        request.maxResponseBytes = 4 * 1024 * 1024;
        return request;
    }

    // Declared first and so destroyed last: the client goes before the server it talks to, and
    // hits_ is still there for tests to read after a run.
    loopback::Running<httplib::Server> server_;
    std::atomic<int> hits_{0};
    fs::path folder_;
    std::unique_ptr<engine::Http> http_ = engine::makeCurlHttp();
};

TEST_F(HttpLoopback, SendsMethodHeadersAndBodyAsGiven) {
    struct Case {
        const char* name;
        const char* method;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"plain GET", "GET", {}, ""},
        {"GET with headers", "GET", {{"Content-Type", "application/json"}, {"token", "0123456789abcdef"}}, ""},
        // Nothing in the body is encoded or escaped on the way.
        {"form POST", "POST", {}, R"(riddle={"title":"A & B + 100%","hints":["é","日本"]})"},
        {"POST with headers", "POST", {{"X-Quill-Test", "two words"}, {"Content-Type", "application/json"}},
         R"({"a":1})"},
        // Large enough (over 1 MiB) that libcurl would otherwise wait for
        // "100 Continue" first.
        {"large POST", "POST", {{"Content-Type", "text/plain"}}, std::string(1536 * 1024, 'z')},
    };

    // All at once: one client keeps several transfers going side by side.
    std::vector<Recorder> recorders(cases.size());
    // The list of recorders already has its full size and is not resized while transfers run, so
    // the listeners taken from its elements stay usable.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HttpRequest request = get("/echo");
        request.method = cases[i].method;
        request.headers = cases[i].headers;
        request.body = cases[i].body;
        http_->request(request, recorders[i].listener());
    }
    // Requests count as active from the moment they are handed over, before the first poll().
    EXPECT_EQ(http_->activeCount(), cases.size());
    ASSERT_TRUE(pollUntil(*http_, [&] {
        return std::all_of(recorders.begin(), recorders.end(), [](const Recorder& r) { return r.ended(); });
    }));
    EXPECT_EQ(http_->activeCount(), 0u);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Names the case in each failure message below, which the index alone would not do.
        SCOPED_TRACE(cases[i].name);
        const HttpEvent& ended = recorders[i].last();
        ASSERT_FALSE(ended.isError) << ended.errorText;
        EXPECT_EQ(ended.status, 200);
        const auto echo = nlohmann::json::parse(ended.response);
        EXPECT_EQ(echo["method"], cases[i].method);
        EXPECT_EQ(echo["body"], cases[i].body);
        // A header that did not arrive reads as an empty text, so it fails as a comparison that
        // names the header and not as an exception.
        for (const auto& [name, value] : cases[i].headers) EXPECT_EQ(echo["headers"].value(name, ""), value) << name;
        // Without this header the server is not asked for a go-ahead, so the large body goes out
        // without a wait.
        EXPECT_FALSE(echo["headers"].contains("Expect"));
    }
}

TEST_F(HttpLoopback, UnusableRequestsEndInAnErrorWithoutBeingSent) {
    struct Case {
        const char* name;
        // Changes one thing in a request that would otherwise succeed, so the error can only come
        // from that change.
        std::function<void(HttpRequest&)> spoil;
    };
    // A line break would end the header early and let the rest pass as a header of its own; a
    // colon would move the border between name and value. Such requests are refused whole, not
    // repaired.
    const std::vector<Case> cases = {
        {"line break in a header value", [](HttpRequest& r) { r.headers = {{"token", "abc\r\nX-Injected: 1"}}; }},
        {"line break in a header name", [](HttpRequest& r) { r.headers = {{"X-A\nX-B", "1"}}; }},
        {"colon in a header name", [](HttpRequest& r) { r.headers = {{"X-A: 1\r\nX-B", "2"}}; }},
        {"empty header name", [](HttpRequest& r) { r.headers = {{"", "value"}}; }},
        {"unknown method", [](HttpRequest& r) { r.method = "DELETE"; }},
        {"file scheme", [](HttpRequest& r) { r.url = "file:///etc/hostname"; }},
        {"other scheme", [](HttpRequest& r) { r.url = "ftp://127.0.0.1/"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = get("/echo");
        c.spoil(request);
        const Recorder recorder = run(request);
        // A refused request still goes through Began and Ended, so a listener needs no separate
        // path for it.
        EXPECT_EQ(phases(recorder), (std::vector{HttpPhase::Began, HttpPhase::Ended}));
        EXPECT_TRUE(recorder.last().isError);
        EXPECT_FALSE(recorder.last().errorText.empty());
        // Status 0 means that there was no HTTP reply at all, in contrast to an error status from
        // a server.
        EXPECT_EQ(recorder.last().status, 0);
        EXPECT_TRUE(recorder.last().response.empty());
    }
    // Covers all the cases together: nothing reached the echo route, even in part.
    EXPECT_EQ(hits_, 0);
}

TEST_F(HttpLoopback, ServerErrorIsAReplyNotAFailure) {
    const Recorder recorder = run(get("/broken"));
    const HttpEvent& ended = recorder.last();
    // isError stands for a transfer that failed. A reply with status 500 arrived in full, so
    // callers have to look at the status themselves.
    EXPECT_FALSE(ended.isError) << ended.errorText;
    EXPECT_EQ(ended.status, 500);
    EXPECT_EQ(ended.response, "server broke");
}

TEST_F(HttpLoopback, SavesTheReplyOverTheOldFile) {
    const fs::path target = folder_ / "clientMessage.json";
    writeFile(target, "old contents");
    HttpRequest request = get("/reply");
    request.responseFile = target.string();

    const HttpEvent ended = run(request).last();
    ASSERT_FALSE(ended.isError) << ended.errorText;
    EXPECT_EQ(ended.status, 200);
    // With a response file set, the event carries the path of the file in place of the body.
    EXPECT_EQ(ended.response, target.string());
    EXPECT_EQ(readFile(target), "fresh reply");
    EXPECT_EQ(folderNames(folder_), std::vector<std::string>{"clientMessage.json"});  // no temporary left
}

TEST_F(HttpLoopback, FailedSaveIsAnErrorAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::string path;        // relative to the scratch folder
        // Without an old file the parent folder is not created either, which is what makes the
        // first case fail.
        bool old = true;         // an old file stands there to be kept
        bool readOnly = false;   // the folder is made read-only
        bool sizeLimit = false;  // writes fail part-way, as on a full disk
    };
    const std::vector<Case> cases = {
        {"folder missing", "missing/reply.json", false},
        {"folder not writable", "locked/reply.json", true, true},
        {"write fails part-way", "full/reply.json", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = folder_ / c.path;
        if (c.old) {
            fs::create_directories(target.parent_path());
            writeFile(target, "old contents");
        }
        if (c.readOnly) {
            // Root may write despite the permission bits, so the save would succeed. The skip
            // comes before the permissions change, so nothing has to be undone.
            if (::geteuid() == 0) {
                std::cout << "[ skipped  ] " << c.name << ": permission bits do not bind root\n";
                continue;
            }
            // Read and execute still allow the folder to be listed and its files opened, but no
            // new file can be created in it and none replaced by renaming.
            fs::permissions(target.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        }
        HttpRequest request = get("/large");
        request.responseFile = target.string();

        Recorder recorder;
        http_->request(request, recorder.listener());
        rlimit saved{};
        void (*savedSignal)(int) = SIG_DFL;
        if (c.sizeLimit) {
            // No file of this process may grow past 1 KiB until restored; the
            // signal that would announce it is ignored so write() fails instead.
            savedSignal = std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &saved);
            // Only the soft limit is lowered. The hard limit stays as it was, since a process
            // without privileges could not raise it again afterwards.
            rlimit small = saved;
            small.rlim_cur = 1024;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        // The result is kept and asserted only after the limit is restored: an ASSERT here would
        // leave the function with the whole process still limited to 1 KiB per file.
        const bool ended = pollUntil(*http_, [&] { return recorder.ended(); });
        if (c.sizeLimit) {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            // Restored after the limit is lifted, so no write can raise the signal while its old
            // handling is back.
            std::signal(SIGXFSZ, savedSignal);
        }
        ASSERT_TRUE(ended);

        EXPECT_TRUE(recorder.last().isError);
        EXPECT_FALSE(recorder.last().errorText.empty());
        if (c.old) {
            EXPECT_EQ(readFile(target), "old contents");
            // Only the old file is left, so a partly written temporary has been removed as well.
            EXPECT_EQ(folderNames(target.parent_path()), std::vector<std::string>{target.filename().string()});
        } else {
            // The client reports the missing folder and does not create it.
            EXPECT_FALSE(fs::exists(target.parent_path()));
        }
        // The folder has to be writable again, or the fixture could not delete the file inside it.
        if (c.readOnly) fs::permissions(target.parent_path(), fs::perms::owner_all);
    }
}

TEST_F(HttpLoopback, FailedTransferLeavesTheFileAlone) {
    const fs::path target = folder_ / "setPDFToURL.json";
    writeFile(target, "old contents");
    HttpRequest request;
    // Built without get(), which would point to the running server; nothing accepts connections on
    // this port.
    request.url = loopback::url(loopback::refusedPort(), "/reply");
    request.responseFile = target.string();
    request.maxResponseBytes = 1024;

    const HttpEvent ended = run(request).last();
    EXPECT_TRUE(ended.isError);
    // The old contents survive, so the target is not opened for writing before there is a reply to
    // save.
    EXPECT_EQ(readFile(target), "old contents");
    EXPECT_EQ(folderNames(folder_), std::vector<std::string>{"setPDFToURL.json"});
}

TEST_F(HttpLoopback, AReplyLargerThanItsLimitIsAnErrorAndSavesNothing) {
    struct Case {
        const char* name;
        const char* path;
        std::int64_t limit;
        bool fits;
        const char* error = "larger than";
    };
    // The first case is over the limit as a whole. In the second the limit is 98304: the first
    // part of 65536 fits and the second would bring 131072, so the transfer is stopped midway. A
    // reply of exactly the limit is accepted.
    const std::vector<Case> cases = {
        {"all at once, over the limit", "/large", 64 * 1024, false},
        {"arriving in parts, over the limit", "/chunked", ChunkedSize / 2, false},
        {"exactly the limit", "/large", 256 * 1024, true},
        // Every caller must say how large a reply it takes.
        {"no maximum set", "/large", 0, false, "no maximum reply size is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = folder_ / "reply.txt";
        // The target is written anew for each case, because the case that fits replaces it.
        writeFile(target, "old contents");
        HttpRequest request = get(c.path);
        request.responseFile = target.string();
        request.maxResponseBytes = c.limit;
        // Asks for progress events, so that the byte counts checked at the end cover the time
        // before the end too.
        request.progress = true;
        const Recorder recorder = run(request);
        const HttpEvent& ended = recorder.last();
        EXPECT_EQ(ended.isError, !c.fits) << ended.errorText;
        if (c.fits) {
            EXPECT_EQ(readFile(target).size(), 256u * 1024u);
        } else {
            EXPECT_NE(ended.errorText.find(c.error), std::string::npos) << ended.errorText;
            EXPECT_EQ(readFile(target), "old contents");
            EXPECT_EQ(folderNames(folder_), std::vector<std::string>{"reply.txt"});
            // The bytes reported stay within the limit even when the transfer is stopped for
            // exceeding it; with no maximum set they have to be 0.
            for (const HttpEvent& e : recorder.events) EXPECT_LE(e.bytesTransferred, c.limit);
        }
    }
}

TEST_F(HttpLoopback, PhasesArriveInOrder) {
    HttpRequest request = get("/chunked");
    request.progress = true;
    const Recorder recorder = run(request);

    const auto& events = recorder.events;
    ASSERT_GE(events.size(), 4u);  // Began, at least two Progress, Ended
    EXPECT_EQ(events.front().phase, HttpPhase::Began);
    EXPECT_EQ(events.back().phase, HttpPhase::Ended);
    std::int64_t previous = 0;
    // Visits what lies between the first and the last event. The bound is written as i + 1 < size,
    // so nothing is subtracted from an unsigned size.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].phase, HttpPhase::Progress);
        EXPECT_GT(events[i].bytesTransferred, previous);  // only told when more arrived
        // The estimate comes from the announced length, so it is the full 196608 from the first
        // progress event on.
        EXPECT_EQ(events[i].bytesEstimated, static_cast<std::int64_t>(ChunkedSize));
        previous = events[i].bytesTransferred;
    }
    EXPECT_LT(events[1].bytesTransferred, static_cast<std::int64_t>(ChunkedSize));  // while still receiving
    const HttpEvent& ended = events.back();
    ASSERT_FALSE(ended.isError) << ended.errorText;
    EXPECT_EQ(ended.bytesTransferred, static_cast<std::int64_t>(ChunkedSize));
    // Spelled as three times the part size, the way the server builds the body; it equals
    // ChunkedSize because that is a multiple of three.
    EXPECT_EQ(ended.response, std::string(ChunkedSize / 3 * 3, 'c'));
    for (const auto& event : events) EXPECT_EQ(event.id, events.front().id);

    // Without asking for progress only the two ends are told.
    request.progress = false;
    // The request was copied for the first run, so it can be sent again with just this setting
    // changed.
    EXPECT_EQ(phases(run(request)), (std::vector{HttpPhase::Began, HttpPhase::Ended}));
}

TEST_F(HttpLoopback, CancelledRequestIsNeverHeardFromAgain) {
    loopback::Silent silent;
    HttpRequest request;
    request.url = loopback::url(silent.port(), "/never");
    request.maxResponseBytes = 1024;
    // The wait after the cancel is 400 ms, twice this, so a time-out still pending would have
    // fired and been recorded.
    request.timeoutMs = 200;  // would end with a time-out error if not cancelled

    Recorder recorder;
    const auto id = http_->request(request, recorder.listener());
    ASSERT_TRUE(pollUntil(*http_, [&] { return !recorder.events.empty(); }));
    ASSERT_EQ(recorder.events.size(), 1u);  // Began
    EXPECT_TRUE(http_->cancel(id));
    EXPECT_EQ(http_->activeCount(), 0u);
    loopback::pollFor(*http_, 400);
    EXPECT_EQ(recorder.events.size(), 1u);
    // A second cancel finds nothing under this id and says so, which lets a caller tell whether it
    // was the one that stopped the request.
    EXPECT_FALSE(http_->cancel(id));

    // Cancelled before the first poll: not even Began.
    Recorder early;
    http_->cancel(http_->request(request, early.listener()));
    loopback::pollFor(*http_, 50);
    EXPECT_TRUE(early.events.empty());

    // A client that goes away with a transfer under way stops it quietly.
    Recorder orphan;
    auto other = engine::makeCurlHttp();
    other->request(request, orphan.listener());
    // One poll delivers Began and gets the transfer under way, so the client is destroyed in the
    // middle of it and not before its start.
    other->poll();
    other.reset();
    // Destroying the client calls no listener: there is no Ended, not even one with an error.
    EXPECT_EQ(phases(orphan), std::vector{HttpPhase::Began});
}

TEST_F(HttpLoopback, ListenersMayStartAndCancelRequests) {
    // Both Began events are due in the first poll, the earlier request's
    // first: its listener cancels the later one, which then hears nothing,
    // not even the Began that was already waiting.
    Recorder canceller;
    Recorder victim;
    engine::HttpRequestId victimId = 0;
    bool cancelled = false;
    // victimId is captured by reference because the later request does not exist yet. This works
    // since listeners are called from poll() and not from request(), so the id is set in time.
    http_->request(get("/reply"), [&](const HttpEvent& event) {
        canceller.events.push_back(event);
        if (event.phase == HttpPhase::Began) cancelled = http_->cancel(victimId);
    });
    victimId = http_->request(get("/reply"), victim.listener());

    // A listener that cancels its own request from Began.
    Recorder own;
    engine::HttpRequestId ownId = 0;
    ownId = http_->request(get("/reply"), [&](const HttpEvent& event) {
        own.events.push_back(event);
        // Called for whatever event arrives, but the first cancel already ends the deliveries, so
        // Began stays the only one.
        http_->cancel(ownId);
    });

    // A listener that starts a follow-up from Ended, then tries to release
    // its own id (already gone: it has ended).
    Recorder followUp;
    bool releasedAfterEnd = true;
    engine::HttpRequestId starterId = 0;
    starterId = http_->request(get("/reply"), [&](const HttpEvent& event) {
        // Skips Began, so the follow-up is started once. Its recorder is declared outside the
        // lambda, because it is still in use after this call returns.
        if (event.phase != HttpPhase::Ended) return;
        http_->request(get("/echo"), followUp.listener());
        // The request counts as gone before its Ended is delivered, so cancelling it from there
        // returns false. The variable starts as true to show that this line ran.
        releasedAfterEnd = http_->cancel(starterId);
    });

    // Only these two can be waited for: the victim and the self-cancelled request never end. The
    // polling below gives any stray event of theirs time to show up.
    ASSERT_TRUE(pollUntil(*http_, [&] { return canceller.ended() && followUp.ended(); }));
    loopback::pollFor(*http_, 100);

    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(victim.events.empty());
    EXPECT_EQ(canceller.last().response, "fresh reply");
    EXPECT_EQ(phases(own), std::vector{HttpPhase::Began});
    EXPECT_FALSE(followUp.last().isError) << followUp.last().errorText;
    EXPECT_FALSE(releasedAfterEnd);
    EXPECT_EQ(http_->activeCount(), 0u);
}

// Peers that never give a proper reply: each ends once, with an error, and
// within its time-out.
TEST(HttpFailures, EndWithAnErrorWithinTheirTimeOuts) {
    struct Case {
        const char* name;
        // A pointer to void can hold any of the peer types and still destroys the right one. It is
        // empty for the refused connection, where no peer exists.
        std::function<std::pair<std::shared_ptr<void>, std::string>()> peer;  // keeps the peer alive
        std::int64_t connectTimeoutMs;
        std::int64_t timeoutMs;
        long long atLeastMs;  // a time-out must not fire early
        long long atMostMs;
    };
    // The first three have to fail by themselves, within 900 ms and so before either time-out. The
    // others have to last until the time-out: with 300 set, an end before 280 would be too early,
    // the 20 allowing for clock rounding.
    const std::vector<Case> cases = {
        {"connection refused",
         [] { return std::pair{std::shared_ptr<void>(), loopback::url(loopback::refusedPort(), "/")}; }, 1000, 2000,
         0, 900},
        {"closes without a reply",
         [] {
             auto raw = std::make_shared<loopback::Raw>("", loopback::Raw::After::HangUp);
             return std::pair{std::shared_ptr<void>(raw), raw->url("/")};
         },
         1000, 2000, 0, 900},
        {"reply cut off mid-way",
         [] {
             // Announces 100 bytes and sends the five of "short", so only the announced length
             // shows that the reply is incomplete.
             auto raw = std::make_shared<loopback::Raw>("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
                                                        loopback::Raw::After::HangUp);
             return std::pair{std::shared_ptr<void>(raw), raw->url("/")};
         },
         1000, 2000, 0, 900},
        {"never answers",
         [] {
             auto silent = std::make_shared<loopback::Silent>();
             return std::pair{std::shared_ptr<void>(silent), loopback::url(silent->port(), "/")};
         },
         1000, 300, 280, 1200},
        {"headers then silence",
         [] {
             // The status and headers are complete and the connection stays open, so the total
             // time-out has to cover the wait for the body as well.
             auto raw = std::make_shared<loopback::Raw>("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n",
                                                        loopback::Raw::After::Hold);
             return std::pair{std::shared_ptr<void>(raw), raw->url("/")};
         },
         1000, 300, 280, 1200},
        {"connection never set up",
         [] {
             // Here the connect time-out of 250 has to act. The total of 5000 lies far beyond the
             // 1200 allowed, so waiting for that one instead would fail the case.
             auto unreachable = std::make_shared<loopback::Unreachable>();
             return std::pair{std::shared_ptr<void>(unreachable), loopback::url(unreachable->port(), "/")};
         },
         250, 5000, 230, 1200},
    };
    // One client for all the cases, so a failed transfer must also leave it fit for the next.
    const auto http = engine::makeCurlHttp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The peer is held until the end of the iteration; releasing it earlier would close the
        // connection and turn the silent cases into hang-ups.
        auto [peer, url] = c.peer();
        HttpRequest request;
        request.url = url;
        request.maxResponseBytes = 1024;
        request.connectTimeoutMs = c.connectTimeoutMs;
        request.timeoutMs = c.timeoutMs;
        Recorder recorder;
        // Taken before the request is handed over, so the measured time is not shorter than the
        // client's own count.
        const auto start = loopback::Clock::now();
        http->request(request, recorder.listener());
        ASSERT_TRUE(pollUntil(*http, [&] { return recorder.ended(); }));
        const long long elapsed = loopback::msSince(start);
        // Polls on after the end, so that a second Ended would be recorded and fail the comparison
        // of phases below.
        loopback::pollFor(*http, 50);

        EXPECT_EQ(phases(recorder), (std::vector{HttpPhase::Began, HttpPhase::Ended}));
        EXPECT_TRUE(recorder.last().isError);
        EXPECT_FALSE(recorder.last().errorText.empty());
        // The part of a body that did arrive, such as "short", is not passed on as a response.
        EXPECT_TRUE(recorder.last().response.empty());
        EXPECT_GE(elapsed, c.atLeastMs);
        EXPECT_LE(elapsed, c.atMostMs);
    }
}

}  // namespace
