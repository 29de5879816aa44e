// The shared utility services: cutText on UTF-8 text, JSON table files,
// transient messages, the shuffle, the connectivity probe and the table dump.
#include "startup_rig.hpp"

#include <engine/desktop.hpp>
#include <engine/headless.hpp>
#include <engine/utf8.hpp>

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using engine::Json;

// Positions are bytes counted from 1, both ends included, and a negative one counts back from the
// end. For "abcdef", 1 and -4 keep bytes 1 to 3, then the suffix is added. An end before the first
// byte keeps nothing, so an empty text still gives the suffix alone.
TEST(CutText, Table) {
    struct Case {
        const char* text;
        long i, j;
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdef", 1, -4, "..", "abc.."},
        {"abc..", 1, -4, "..", "ab.."},
        {"", 1, -4, "..", ".."},
        {"abcdef", 1, 6, "..", "abcdef"},   // j not less than the length: unchanged
        {"abcdef", 1, 9, "", "abcdef"},
        {"abcdef", 2, 4, "", "bcd"},
        {"abcdef", -3, -1, "", "def"},
        {"abcdef", 1, 3, "", "abc"},
        // Multi-byte: a cut that would split a character moves before it.
        {"Zürich", 1, -4, "..", "Zür.."},
        {"Zürich", 1, -6, "..", "Z.."},        // bytes 1..2 would end inside "ü"
        {"Zürich", 1, 3, "", "Zü"},
        {"Zürich", 1, 2, "", "Z"},
        {"Ärger", 2, 4, "", "rg"},             // a start inside "Ä" moves past it
        {"日本語", 1, -2, "", "日本"},
        {"日本語", 1, 5, "", "日"},
        {"हिन्दी", 1, 4, "", "ह"},
    };
    for (const Case& c : cases) {
        const std::string out = cutText(c.text, c.i, c.j, c.suffix);
        EXPECT_EQ(out, c.expected) << c.text << " " << c.i << " " << c.j;
        // Decoding and encoding again must give the same bytes, which checks the cut apart from
        // the expected column.
        const std::vector<char32_t> cps = engine::utf8::decode(out);
        EXPECT_EQ(engine::utf8::encode(cps), out) << "not whole characters: " << c.text;
    }
}

// Each pass takes three bytes off and adds two dots, so a text of four bytes or more gets at least
// one byte shorter. At ".." the end falls before the first byte, the result is ".." again, and the
// loop has reached its fixed point.
TEST(CutText, TheShorteningLoopOfTheGridEnds) {
    // As the play screen shortens a value name: again and again with 1, -4, "..".
    for (const char* name : {"Straßenbahn", "Größenwahn", "日本語の名前", "x", ""}) {
        std::string t = name;
        int passes = 0;
        for (;;) {
            std::string next = cutText(t, 1, -4, "..");
            // The first pass may lengthen the text: "x" becomes "..", one byte to two. Without the
            // passes condition the loop would stop there with "x" still in t.
            if (next.size() >= t.size() && passes > 0) break;  // no longer shrinks
            t = next;
            // The bound turns a loop that does not end into a failure. The longest name here has
            // 18 bytes, so 40 passes leave ample room.
            ASSERT_LT(++passes, 40) << name;
        }
        EXPECT_EQ(t, "..") << name;
    }
}

TEST(JsonTables, LoadAndSave) {
    rig::Boot b;
    Utility& u = b.app.utility;
    b.write("list.json", "[]");
    b.write("null.json", "null");
    b.write("bad.json", "{oops");
    EXPECT_EQ(u.loadTable("list.json"), std::optional<Json>(Json::array()));
    // A file that holds a valid JSON null gives the same empty result as one that does not parse,
    // so a caller cannot tell the two apart by the return value.
    EXPECT_EQ(u.loadTable("null.json"), std::nullopt);
    EXPECT_EQ(u.loadTable("bad.json"), std::nullopt);
    {
        rig::LogCapture log;
        EXPECT_EQ(u.loadTable("missing.json"), std::nullopt);
        EXPECT_TRUE(log.contains("missing.json\tfile not found"));
    }
    EXPECT_TRUE(u.saveTable(Json{{"a", 1}}, "list.json"));
    EXPECT_EQ(b.json("list.json"), (Json{{"a", 1}}));
    // A missing sub-folder is not created.
    EXPECT_FALSE(u.saveTable(Json::object(), "nowhere/file.json"));
    EXPECT_FALSE(std::filesystem::exists(b.docs("nowhere")));
    // Names never leave the documents folder.
    EXPECT_FALSE(u.saveTable(Json::object(), "../escape.json"));
    EXPECT_FALSE(u.saveTable(Json::object(), "/tmp/escape.json"));
    // This path leads back to the list.json that exists in the documents folder. The empty result
    // therefore comes from refusing the name, not from a file that is not there.
    EXPECT_EQ(u.loadTable("../" + b.docs().filename().string() + "/list.json"), std::nullopt);
    u.createFolder("made");
    // Creating a folder that already exists has to be harmless, so the same call is made twice.
    u.createFolder("made");
    u.createFolder("a/b");  // its parent is missing
    EXPECT_TRUE(std::filesystem::is_directory(b.docs("made")));
    EXPECT_FALSE(std::filesystem::exists(b.docs("a")));
}

TEST(TransientMessage, DefaultsStandTwoSecondsFadeTwoAndGo) {
    rig::Boot b;
    engine::Text& t = b.app.utility.showMessage();
    EXPECT_EQ(t.text(), "This services message for debug");
    EXPECT_EQ(t.style().fontSize, 15);
    EXPECT_EQ(t.wrapWidth(), b.rt().screen().contentWidth / 2);
    EXPECT_EQ(t.x, b.rt().screen().centerX);
    EXPECT_EQ(t.y, b.rt().screen().centerY);
    EXPECT_EQ(t.color(), engine::colors::White);
    // The checks sit 10 ms to either side of the limits. At 1990 ms the fade has not begun, at
    // 3000 ms it is halfway, and at 4010 ms it is over.
    b.host.advance(1990);
    EXPECT_DOUBLE_EQ(t.alpha, 1);
    b.host.advance(1010);
    EXPECT_NEAR(t.alpha, 0.5, 0.02);
    b.host.advance(1010);
    // The message is looked up by name because the fade has removed it by now, so t must not be
    // used any more.
    EXPECT_EQ(engine::testkit::find(b.rt(), "messageText"), nullptr);
    EXPECT_EQ(engine::testkit::find(b.rt(), "message"), nullptr);
}

TEST(TransientMessage, InTheCallersGroupAndRemovedEarly) {
    rig::Boot b;
    // The group belongs to the test, so unlike the default message's own group it is still there
    // to be asked for its children at the end.
    engine::Group& g = b.rt().display().newGroup(b.rt().topLayer());
    MessageParams p;
    p.parent = &g;
    p.text = "Can't connect to the internet";
    p.y = 40;
    p.delay = 1500;
    p.time = 500;
    p.fontSize = 25;
    p.font = engine::SystemFontBold;
    engine::Text& t = b.app.utility.showMessage(p);
    EXPECT_EQ(t.parent(), &g);
    EXPECT_EQ(t.y, 40);
    t.removeSelf();
    // Standing and fading take 1500 + 500 = 2000 ms, so 2500 ms runs past the moment when the
    // message would have been removed a second time.
    b.host.advance(2500);  // the end of its fade finds nothing
    EXPECT_EQ(g.numChildren(), 0);
}

// A long message near an edge wraps to several lines about its centre; it is
// moved just far enough to stand inside the visible area, in its parent's
// units, and a message that fits where it was asked for is not moved.
TEST(TransientMessage, SeveralLinesNearAnEdgeStayOnScreen) {
    const std::string longText =
        "No riddle downloads in *.pdf format available. Purchase a download. No riddle downloads left.";
    struct Case {
        const char* what;
        double parentY, parentScale;
        std::string text;
        double y;  // asked for, in the parent's units
        bool moved;
    };
    // The scaled case shows why the units matter: y = -150 in a group at 100 with scale 0.5 lands
    // at 100 - 75 = 25 on the screen, close to the top edge.
    const Case cases[] = {
        {"one line at the top", 0, 1, "Ok", 40, false},
        {"three lines at the top", 0, 1, longText, 40, true},
        {"three lines at the bottom", 0, 1, longText, 950, true},
        {"three lines in a shifted, scaled group", 100, 0.5, longText, -150, true},
        {"three lines in the middle", 0, 1, longText, 480, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig::Boot b;
        const engine::ScreenBounds& s = b.rt().screen();
        engine::Group& g = b.rt().display().newGroup(b.rt().topLayer());
        g.y = c.parentY;
        g.xScale = g.yScale = c.parentScale;
        MessageParams p;
        p.parent = &g;
        p.text = c.text;
        p.y = c.y;
        // The narrow width makes the long text wrap, while "Ok" stays on one line and needs no
        // move at y = 40.
        p.width = 300;
        p.fontSize = 25;
        engine::Text& t = b.app.utility.showMessage(p);
        // The bounds are in screen units whatever the group's shift and scale, so they can be
        // compared with the visible area directly. t.y stays in the group's units and is compared
        // with c.y.
        const engine::Rect box = t.contentBounds();
        EXPECT_GE(box.y, s.minY);
        EXPECT_LE(box.bottom(), s.maxY);
        if (c.moved) {
            EXPECT_NE(t.y, c.y);
            // Just far enough: the edge it came from is within a few units.
            EXPECT_LT(std::min(box.y - s.minY, s.maxY - box.bottom()), 10);
        } else {
            EXPECT_EQ(t.y, c.y);
        }
    }
}

TEST(Shuffle, FisherYatesFromTheEnd) {
    // Two generators with the same seed give the same numbers as long as both have been drawn from
    // equally often. Had a short list used up a number, the next values of a and c would differ.
    std::mt19937 a(7), c(7);
    std::vector<int> empty, one{1};
    Utility::shuffleTable(empty, a);
    Utility::shuffleTable(one, a);
    EXPECT_EQ(a(), c());  // nothing drawn for lists of 0 and 1 entries
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Utility::shuffleTable(list, a);
    // Sorting a copy shows that the shuffle only reorders: no entry is lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Every arrangement of three comes out, about equally often.
    std::map<std::vector<int>, int> seen;
    // The fixed seed makes the counts repeatable from run to run. Three entries have 6
    // arrangements, so 6000 shuffles give about 1000 of each.
    std::mt19937 r(1);
    for (int n = 0; n < 6000; ++n) {
        std::vector<int> l{1, 2, 3};
        Utility::shuffleTable(l, r);
        ++seen[l];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [arrangement, count] : seen) EXPECT_NEAR(count, 1000, 150);
    // The same call has to accept a JSON array as well as a vector.
    Json j = Json::parse("[1, 2, 3, 4]");
    Utility::shuffleTable(j, r);
    EXPECT_EQ(j.size(), 4u);
}

TEST(PrintTable, IndentedDump) {
    // The entries are expected in the order of the text, with "name" before "list", so the dump
    // must not sort the keys.
    const std::vector<std::string> lines = Utility::formatTable(Json::parse(R"({"level": 3, "name": "x", "list": [true]})"));
    ASSERT_EQ(lines.size(), 8u);
    // Only the start of a table's heading is compared, as more text may follow it.
    EXPECT_EQ(lines[0].substr(0, 7), "table: ");
    EXPECT_EQ(lines[1], "  [level] => 3");
    EXPECT_EQ(lines[2], "  [name] => \"x\"");
    EXPECT_EQ(lines[3].substr(0, 19), "  [list] => table: ");
    // Nested lines are indented by the width of the text before the inner table. "  [list] => " is
    // 12 characters, so the closing brace stands after 12 spaces and the entries after 14. List
    // positions count from 1.
    EXPECT_EQ(lines[4], "              [1] => true");
    EXPECT_EQ(lines[5], "            }");
    EXPECT_EQ(lines[6], "}");
    EXPECT_EQ(lines[7], "");
}

namespace {

// A loopback port that accepts connections and never answers.
class SilentServer {
public:
    // The port is left at 0, so the system picks a free one, and getsockname can read it back only
    // after bind. No accept is needed: the system completes connections into the listen queue, and
    // the client then waits for a reply that does not come.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        // The socket address holds the port in network byte order, while the URL needs the plain
        // number.
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The installation values the probe works from, passed to the rig as its device profile.
engine::Json probeProfile(const std::string& url, int timeoutMs) {
    return engine::Json{{"probeUrl", url}, {"probeTimeoutMs", timeoutMs}};
}

}  // namespace

TEST(ConnectivityProbe, AnyReplyIsOnline) {
    httplib::Server server;
    int hits = 0;
    server.Get("/index.php", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        // An error status is chosen on purpose: a 503 still proves that the network carried a
        // request there and back.
        res.status = 503;
        res.set_content("busy", "text/plain");
    });
    // Binding comes before the thread starts, so the port is already known when the URL is built.
    // Only the listening call blocks and needs its own thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        // The rig gets a bare pointer to the client, so the client is declared first and outlives
        // it.
        auto http = engine::makeCurlHttp();
        rig::Boot b(probeProfile("http://127.0.0.1:" + std::to_string(port) + "/index.php", 2000),
                    rig::testDay(), http.get());
        EXPECT_TRUE(b.app.utility.testNetworkConnection());
        EXPECT_EQ(hits, 1);
    }
    // Stopping makes the listening call return. Without it the join below would wait for ever.
    server.stop();
    t.join();
}

TEST(ConnectivityProbe, NoReplyWithinTheTimeOutIsOffline) {
    SilentServer silent;
    auto http = engine::makeCurlHttp();
    rig::Boot b(probeProfile("http://127.0.0.1:" + std::to_string(silent.port()) + "/index.php", 300), rig::testDay(),
                http.get());
    rig::LogCapture log;
    // The wait is a real one on a real socket, so it is measured with the steady clock and not the
    // rig's virtual one.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(b.app.utility.testNetworkConnection());
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The lower bound shows that the probe did wait and was not turned away at once, with 50 ms of
    // slack below the 300 ms limit. The upper bound shows that the configured limit ended it.
    EXPECT_GE(ms, 250);
    EXPECT_LT(ms, 2000);
}

TEST(ConnectivityProbe, NoProbeAddressCountsAsOnline) {
    rig::Boot shipped;  // the shipped installation names no probe page
    // The fallback differs from the expected value, so a key absent from the installation would
    // fail here.
    EXPECT_EQ(shipped.host.runtime().installation().text("probeUrl", "absent"), "");
    EXPECT_TRUE(shipped.app.utility.testNetworkConnection());
}

TEST(ConnectivityProbe, OnlyHttpAddressesAreProbed) {
    // The headless host's HTTP is offline, so a named page never answers.
    rig::Boot offline(probeProfile("http://127.0.0.1:9/index.php", 300));
    EXPECT_FALSE(offline.app.utility.testNetworkConnection());
    auto http = engine::makeCurlHttp();
    rig::Boot file(probeProfile("file:///etc/passwd", 300), rig::testDay(), http.get());
    rig::LogCapture log;
    EXPECT_FALSE(file.app.utility.testNetworkConnection());
    // The result alone would not tell a refused address from a failed request, which is also
    // false, so the log line settles the reason.
    EXPECT_TRUE(log.contains("not an http or https address"));
}
