// The connectivity probe: any reply is an answer, and it never blocks for
// longer than its time-out, whatever the peer does.
#include "support/Loopback.hpp"

#include <engine/desktop.hpp>

#include <gtest/gtest.h>

namespace {

TEST(HttpProbe, AnswersWithinItsTimeOut) {
    loopback::Running<httplib::Server> server([](httplib::Server& s) {
        s.Get("/index.php", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/html"); });
    });
    struct Case {
        const char* name;
        std::function<std::pair<std::shared_ptr<void>, std::string>()> peer;  // keeps the peer alive
        bool ok;
        int status;
        long long atMostMs;  // from the start of the probe
    };
    constexpr std::int64_t TimeoutMs = 400;
    constexpr long long SlackMs = 100;  // scheduling, never libcurl's own timers
    const std::vector<Case> cases = {
        {"page found", [&] { return std::pair{std::shared_ptr<void>(), server.url("/index.php")}; }, true, 200, 300},
        {"page missing", [&] { return std::pair{std::shared_ptr<void>(), server.url("/nothing")}; }, true, 404, 300},
        // The headers are the answer: a body that never comes does not matter.
        {"headers then silence",
         [] {
             auto raw = std::make_shared<loopback::Raw>("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\npart",
                                                        loopback::Raw::After::Hold);
             return std::pair{std::shared_ptr<void>(raw), raw->url("/index.php")};
         },
         true, 200, 300},
        {"connection refused",
         [] { return std::pair{std::shared_ptr<void>(), loopback::url(loopback::refusedPort(), "/index.php")}; },
         false, 0, 300},
        {"closes without a reply",
         [] {
             auto raw = std::make_shared<loopback::Raw>("", loopback::Raw::After::HangUp);
             return std::pair{std::shared_ptr<void>(raw), raw->url("/index.php")};
         },
         false, 0, 300},
        {"never answers",
         [] {
             auto silent = std::make_shared<loopback::Silent>();
             return std::pair{std::shared_ptr<void>(silent), loopback::url(silent->port(), "/index.php")};
         },
         false, 0, TimeoutMs + SlackMs},
        {"connection never set up",
         [] {
             auto unreachable = std::make_shared<loopback::Unreachable>();
             return std::pair{std::shared_ptr<void>(unreachable), loopback::url(unreachable->port(), "/index.php")};
         },
         false, 0, TimeoutMs + SlackMs},
    };
    const auto http = engine::makeCurlHttp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [peer, url] = c.peer();
        const auto start = loopback::Clock::now();
        const engine::ProbeResult result = http->probe(url, TimeoutMs);
        const long long elapsed = loopback::msSince(start);
        EXPECT_EQ(result.ok, c.ok) << result.errorText;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.errorText.empty(), c.ok);
        EXPECT_LE(elapsed, c.atMostMs);
    }
}

TEST(HttpProbe, DeliversNoEventsOfOtherRequests) {
    loopback::Running<httplib::Server> server([](httplib::Server& s) {
        s.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
    });
    const auto http = engine::makeCurlHttp();
    loopback::Recorder recorder;
    engine::HttpRequest request;
    request.url = server.url("/");
    request.maxResponseBytes = 1024;
    http->request(request, recorder.listener());
    EXPECT_TRUE(http->probe(server.url("/"), 1000).ok);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(loopback::pollUntil(*http, [&] { return recorder.ended(); }));
    EXPECT_EQ(recorder.last().response, "ok");
}

}  // namespace
