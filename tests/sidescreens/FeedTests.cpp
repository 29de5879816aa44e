// The client message feed against loopback servers: a newer record is shown
// once and remembered, an equal one is not, and a reply that is no record,
// too large, refused by its certificate or never comes changes nothing and
// ends within the time-out. The main menu starts the feed once a run.
#include "SideRig.hpp"

#include "support/Loopback.hpp"
#include "support/SelfSigned.hpp"
#include "lib/network.hpp"
#include "scenes/clientMessage.hpp"

#include <engine/desktop.hpp>

#include <atomic>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Json;

// What the server answers, set by the test between requests.
struct Reply {
    // Guards status, body and delayMs, which the test writes while the server's thread reads them.
    // The hit counter is atomic and needs no lock.
    std::mutex lock;
    int status = 200;
    std::string body;
    int delayMs = 0;
    std::atomic<int> hits{0};

    void set(int s, std::string b, int delay = 0) {
        std::lock_guard<std::mutex> g(lock);
        status = s;
        body = std::move(b);
        delayMs = delay;
    }
    void serve(const httplib::Request&, httplib::Response& r) {
        // Counted on arrival, before any delay, so a request counts even if its reply comes late.
        ++hits;
        int delay;
        {
            std::lock_guard<std::mutex> g(lock);
            r.status = status;
            r.set_content(body, "application/json");
            delay = delayMs;
        }
        // The wait happens after the lock is released. Sleeping while holding it would block a
        // test that calls set in the meantime.
        if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
};

// An empty list of entries still gives an array under "message", which is a valid record without
// texts.
Json message(std::int64_t id, std::vector<std::pair<std::string, std::string>> entries) {
    Json list = Json::array();
    for (auto& [language, text] : entries) list.push_back({{"language", language}, {"text", text}});
    return {{"id", id}, {"message", list}};
}

// The id 5 is one above the 4 the fixture stores, so this counts as new. It has no German text,
// which the test of a missing language depends on.
const Json Greeting = message(5, {{"en", "A new riddle every week!"}, {"ru", "Новая загадка каждую неделю!"}});

// The game on the virtual clock with a real HTTP client, and an HTTPS
// server whose authority the feed under test trusts.
struct Feed : ::testing::Test {
    // The process id in the file name keeps test processes running side by side from overwriting
    // each other's certificate. The last shown id is set to 4 once the game exists, so a record
    // needs at least 5 to be shown.
    Feed()
        : caFile((fs::temp_directory_path() / ("qf-feed-ca-" + std::to_string(::getpid()) + ".pem")).string()),
          written(identity.writePem(caFile)),
          server(
              [this](httplib::SSLServer& s) {
                  s.Get("/clientMessage.json",
                        [this](const httplib::Request& q, httplib::Response& r) { reply.serve(q, r); });
              },
              identity.cert, identity.key),
          game(options()) {
        game.app().settings.set("idMessageLast", 4);
    }
    ~Feed() override { fs::remove(caFile); }

    // Runs while the fixture is still being constructed, so it may use only members declared
    // before game. The HTTP client is handed over as a bare pointer and stays owned by the
    // fixture.
    harness::Setup options() {
        harness::Setup o = side::landscape();
        o.http = http.get();
        o.profile = {{"messageServerUrl", server.url("/", "https")}};
        return o;
    }
    // The same limit serves for connecting and for the whole request. Without the authority file
    // set here, the server's self-signed certificate is refused.
    Network::Options trusting(std::int64_t timeoutMs = 3000) {
        Network::Options o;
        o.trustedCaFile = caFile;
        o.connectTimeoutMs = timeoutMs;
        o.timeoutMs = timeoutMs;
        return o;
    }
    // Runs the frame loop until the feed's request has ended; the real time it took, ms.
    long long download(Network& feed) {
        const auto start = loopback::Clock::now();
        EXPECT_TRUE(feed.loadTxtFile());
        // The game runs on a virtual clock but the request takes real time, so each turn moves the
        // game one frame and sleeps two real milliseconds. The limit of eight seconds turns a
        // hanging request into a failed check instead of an endless loop.
        while (feed.busy() && loopback::msSince(start) < 8000) {
            game.host().advance(16);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game.host().advance(200);  // the overlay's fade
        EXPECT_FALSE(feed.busy());
        return loopback::msSince(start);
    }
    std::string shownText() {
        // A fixed word for "no message open" keeps that case apart from a message whose text is
        // empty.
        return game.overlay() == ClientMessage::Name ? game.text("clientMessageText") : std::string("(none)");
    }
    // The default of -1 tells a missing key from any id used in these tests.
    std::int64_t idMessageLast() { return settings::readInt(game.record(), "idMessageLast", -1); }
    std::string stored() { return game.game.readDocument(Network::FileName); }
    void closeOverlay() {
        game.scenes().hideOverlay();
        game.host().advance(100);
    }

    // Members are built in the order declared here, whatever the constructor's list says. The
    // certificate must precede its file, and the reply must precede the server that uses it.
    // Server and HTTP client must both precede the game, whose options need them. Destruction runs
    // backwards, so the game is gone before the client and server it talks to.
    loopback::SelfSigned identity;
    std::string caFile;
    bool written;
    Reply reply;
    loopback::Running<httplib::SSLServer> server;
    std::unique_ptr<engine::Http> http = engine::makeCurlHttp();
    side::Booted game;
};

}  // namespace

TEST(FeedAddress, OnlyHttpsOrTheLoopbackOverHttp) {
    struct Case {
        const char* base;
        std::optional<std::string> url;
    };
    // A missing slash is added and the scheme is matched in any case but kept as written. Plain
    // HTTP passes only for localhost, [::1] and full four-part addresses beginning with 127, so
    // 127.1 and 127.0.0.1.example.net are refused. A user name, query, fragment, space or empty
    // host refuses the address even over HTTPS.
    const Case cases[] = {
        {"https://news.quillfens.example/", "https://news.quillfens.example/clientMessage.json"},
        {"https://news.quillfens.example", "https://news.quillfens.example/clientMessage.json"},
        {"HTTPS://news.quillfens.example/feeds/", "HTTPS://news.quillfens.example/feeds/clientMessage.json"},
        {"https://news.quillfens.example:8443/", "https://news.quillfens.example:8443/clientMessage.json"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/clientMessage.json"},
        {"http://localhost/", "http://localhost/clientMessage.json"},
        {"http://[::1]:9/", "http://[::1]:9/clientMessage.json"},
        {"http://news.quillfens.example/", std::nullopt},
        {"http://127.0.0.1.example.net/", std::nullopt},
        {"http://127.1/", std::nullopt},
        {"http://128.0.0.1/", std::nullopt},
        {"http://127.12.0.9:81/", "http://127.12.0.9:81/clientMessage.json"},
        {"ftp://news.quillfens.example/", std::nullopt},
        {"file:///etc/", std::nullopt},
        {"https://user@news.quillfens.example/", std::nullopt},
        {"https://news.quillfens.example/?q=1", std::nullopt},
        {"https://news.quillfens.example/#top", std::nullopt},
        {"https://news.quillfens .example/", std::nullopt},
        {"https:///clientMessage", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Network::feedUrl(c.base), c.url) << c.base;
}

TEST(FeedRecord, OnlyAWholeNumberIdAndAListOfTextsIsARecord) {
    // An empty list is still a record. One entry without a proper text is enough to refuse the
    // whole reply.
    const std::pair<const char*, bool> cases[] = {
        {R"({"id":5,"message":[{"language":"en","text":"Hi"}]})", true},
        {R"({"id":5,"message":[]})", true},
        {R"({"id":"5","message":[]})", false},
        {R"({"id":5.5,"message":[]})", false},
        {R"({"message":[]})", false},
        {R"({"id":5})", false},
        {R"({"id":5,"message":{"en":"Hi"}})", false},
        {R"({"id":5,"message":[{"language":"en"}]})", false},
        {R"({"id":5,"message":[{"language":"en","text":7}]})", false},
        {R"({"id":5,"message":["Hi"]})", false},
        {R"([5])", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(Network::isClientMessageRecord(Json::parse(text)), ok) << text;
}

TEST_F(Feed, ANewerRecordIsShownOnceAndRemembered) {
    // If the authority file could not be written, every download would fail on its certificate, so
    // the test stops here with the real cause.
    ASSERT_TRUE(written);
    Network feed(game.rt(), game.app().settings, trusting());
    reply.set(200, Greeting.dump());
    download(feed);
    EXPECT_EQ(shownText(), "A new riddle every week!");
    EXPECT_EQ(idMessageLast(), 5);
    EXPECT_EQ(Json::parse(stored()), Greeting);
    EXPECT_EQ(feed.tableMessage(), Greeting);
    // The reply is downloaded under a name of its own, and that file must be gone once the record
    // has been stored.
    EXPECT_FALSE(fs::exists(game.host().files().documentsPath(Network::DownloadFileName)));
    closeOverlay();
    // The same record again: nothing is shown.
    download(feed);
    EXPECT_EQ(shownText(), "(none)");
    EXPECT_EQ(idMessageLast(), 5);
    // Two hits show that the second request really went out, so nothing was shown because id 5 is
    // not newer than 5, not because the feed stayed idle.
    EXPECT_EQ(reply.hits, 2);
}

TEST_F(Feed, ARecordOfTheLastIdIsNotShown) {
    Network feed(game.rt(), game.app().settings, trusting());
    // The id equals the stored 4, so this pins the comparison: only a greater id is shown.
    reply.set(200, message(4, {{"en", "Old news"}}).dump());
    download(feed);
    EXPECT_EQ(shownText(), "(none)");
    EXPECT_EQ(idMessageLast(), 4);
}

TEST_F(Feed, AReplyThatIsNoRecordOrTooLargeChangesNothing) {
    // A good record is stored beforehand, so that a bad reply overwriting or deleting it would be
    // noticed.
    game.game.writeDocument(Network::FileName, Greeting.dump());
    // 70 times 1024 is 71680 bytes of text, over the limit of 65536. The id 9 is newer than 4, so
    // only the size can keep this record from being shown.
    const std::string big = message(9, {{"en", std::string(70 * 1024, 'x')}}).dump();
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"not JSON", 200, "<html>Service unavailable</html>"},
        {"an id as a text", 200, R"({"id":"9","message":[]})"},
        {"entries without a text", 200, R"({"id":9,"message":[{"language":"en"}]})"},
        {"a record behind an error status", 500, message(9, {{"en", "Broken"}}).dump()},
        {"over 64 KiB", 200, big},
        {"empty", 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network feed(game.rt(), game.app().settings, trusting());
        reply.set(c.status, c.body);
        download(feed);
        EXPECT_EQ(shownText(), "(none)");
        EXPECT_EQ(idMessageLast(), 4);
        EXPECT_EQ(Json::parse(stored()), Greeting) << "the last good record stays";
        EXPECT_FALSE(fs::exists(game.host().files().documentsPath(Network::DownloadFileName)));
    }
}

TEST_F(Feed, AServerItCannotTrustIsRefused) {
    // Default options name no authority of their own. The connection fails while the certificate
    // is checked, before a request is sent, which is why the server counts no hit.
    Network untrusting(game.rt(), game.app().settings);
    reply.set(200, Greeting.dump());
    download(untrusting);
    EXPECT_EQ(shownText(), "(none)");
    EXPECT_EQ(idMessageLast(), 4);
    EXPECT_EQ(reply.hits, 0);
}

TEST(FeedStalled, AServerThatNeverAnswersEndsWithinTheTimeOutAndChangesNothing) {
    loopback::Silent stalled;
    auto http = engine::makeCurlHttp();
    harness::Setup o = side::landscape();
    o.http = http.get();
    o.profile = {{"messageServerUrl", "https://127.0.0.1:" + std::to_string(stalled.port()) + "/"}};
    side::Booted b(o);
    b.app().settings.set("idMessageLast", 4);
    // The whole settings record is kept for comparison, so a change to any key would show, not
    // just one to the last id.
    const engine::Json before = b.record();
    Network::Options quick;
    quick.connectTimeoutMs = 400;
    quick.timeoutMs = 600;
    Network feed(b.rt(), b.app().settings, quick);
    const auto start = loopback::Clock::now();
    ASSERT_TRUE(feed.loadTxtFile());
    while (feed.busy() && loopback::msSince(start) < 5000) {
        b.host().advance(16);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(feed.busy());
    // The request may take 600 ms, and the remaining time up to two seconds is slack for a busy
    // machine. The loop's own limit of five seconds is longer, so a late end fails here.
    EXPECT_LT(loopback::msSince(start), 2000);
    EXPECT_EQ(b.overlay(), "");
    EXPECT_EQ(b.record(), before);
    EXPECT_FALSE(fs::exists(b.host().files().documentsPath(Network::FileName)));
    EXPECT_FALSE(fs::exists(b.host().files().documentsPath(Network::DownloadFileName)));
}

TEST_F(Feed, AMessageWithoutTheLanguageClosesAtOnceAndIsStillRemembered) {
    game.app().settings.set("language", "de");
    Network feed(game.rt(), game.app().settings, trusting());
    reply.set(200, Greeting.dump());
    download(feed);
    game.host().advance(200);
    EXPECT_EQ(game.overlay(), "");
    EXPECT_FALSE(game.flag("thisOpenClientMessage"));
    // The id is stored even though no text could be shown, so the same record does not count as
    // new at the next download.
    EXPECT_EQ(idMessageLast(), 5);
}

TEST_F(Feed, KeysOtherScreensWriteDuringADownloadSurvive) {
    Network feed(game.rt(), game.app().settings, trusting());
    // The delay of 300 ms keeps the reply pending while the coins are credited below.
    reply.set(200, Greeting.dump(), 300);
    ASSERT_TRUE(feed.loadTxtFile());
    game.host().advance(16);
    game.app().settings.credit(settings::Balance::Coins, 40);
    // Read after the credit, so the test need not know the starting balance. If the feed wrote
    // back settings it had copied at the start, these coins would be lost.
    const std::int64_t coins = game.app().settings.balance(settings::Balance::Coins);
    const auto start = loopback::Clock::now();
    while (feed.busy() && loopback::msSince(start) < 5000) {
        game.host().advance(16);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Proves that the feed did write its own key, without which the check of the coins would say
    // nothing.
    EXPECT_EQ(idMessageLast(), 5);
    EXPECT_EQ(game.app().settings.balance(settings::Balance::Coins), coins);
}

TEST(FeedFromTheMenu, TheMainMenuStartsItOnceARunWhenAServerIsNamed) {
    Reply reply;
    loopback::Running<httplib::Server> server([&](httplib::Server& s) {
        s.Get("/clientMessage.json", [&](const httplib::Request& q, httplib::Response& r) { reply.serve(q, r); });
    });
    // Late enough to come after the announcement of the fresh installation has been closed.
    reply.set(200, message(2, {{"en", "Hello from the makers"}}).dump(), 800);
    auto http = engine::makeCurlHttp();
    harness::Setup o = side::landscape();
    o.http = http.get();
    o.profile = {{"messageServerUrl", server.url("/")}};
    side::Booted b(o);
    const auto start = loopback::Clock::now();
    // Waits for this overlay by name, because another one may be open before the reply arrives.
    while (b.overlay() != ClientMessage::Name && loopback::msSince(start) < 5000) {
        b.host().advance(16);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    b.host().advance(200);
    EXPECT_EQ(b.text("clientMessageText"), "Hello from the makers");
    EXPECT_EQ(settings::readInt(b.record(), "idMessageLast", 0), 2);
    b.tap("clientMessageBackButton");
    b.tap("menuThematicRiddlesButton", 300);
    b.tap("levelsBackButton", 400);
    // Leaving the main menu and returning could start a second request. This gives one time to
    // reach the server before the hits are counted.
    loopback::pollFor(*http, 100);
    EXPECT_EQ(reply.hits, 1) << "once a run";

    // No server named: nothing is asked.
    harness::Setup none = side::landscape();
    // The second game uses the same HTTP client, and the first server is still running, but its
    // profile names no address. The hit count must therefore stay at one and the feed must not be
    // busy.
    none.http = http.get();
    none.profile = {{"messageServerUrl", ""}};
    side::Booted quiet(none);
    quiet.host().advance(300);
    EXPECT_EQ(reply.hits, 1);
    EXPECT_FALSE(quiet.app().network.busy());
}
