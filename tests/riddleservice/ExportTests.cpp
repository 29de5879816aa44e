// The PDF export and the riddle service client against the local riddle
// service program: what the service receives, how every kind of reply is
// handled, the time-out of a service that never answers, the PDF it serves,
// and the balances around a request that is still pending.
#include "LocalService.hpp"
#include "ServiceGame.hpp"

#include "lib/detailsList.hpp"
#include "scenes/rewardedVideo.hpp"

#include <set>
#include <gtest/gtest.h>

namespace {

using localservice::LocalService;
using servicegame::Game;

// The category values as the service must get them: per category its title,
// ": " and its five values in some order, joined by "; ".
void expectCategoryValues(const nlohmann::json& got, const riddles::RiddleRecord& r) {
    ASSERT_TRUE(got.is_array());
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t c = 0; c < 5; ++c) {
        const std::string title = (*r.titleCategoryes)[c];
        const std::string line = got[c].get<std::string>();
        ASSERT_EQ(line.rfind(title + ": ", 0), 0u) << line;
        std::multiset<std::string> names, expected;
        std::string rest = line.substr(title.size() + 2);
        for (std::size_t at = 0;;) {
            const std::size_t end = rest.find("; ", at);
            names.insert(rest.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 2;
        }
        for (std::size_t e = 1; e < 6; ++e) expected.insert(r.categoryes[c][e].name);
        EXPECT_EQ(names, expected) << line;
    }
}

// The request fields as the service decoded them, against the record's own rows.
void expectRequestOf(const nlohmann::json& got, const riddles::RiddleRecord& stored, const std::string& author) {
    EXPECT_EQ(got["title"], stored.data[0].name);
    EXPECT_EQ(got["intro"], stored.data[1].name);
    EXPECT_EQ(got["questions_label"], stored.data[2].name);
    EXPECT_EQ(got["questions"], stored.data[3].name);
    EXPECT_EQ(got["hints_label"], stored.data[4].name);
    nlohmann::json hints = nlohmann::json::array();
    for (std::size_t i = 5; i < stored.data.size(); ++i) hints.push_back(stored.data[i].name);
    EXPECT_EQ(got["hints"], hints);
    EXPECT_EQ(got["author"], author);
    EXPECT_EQ(got["lang"], "en");
    EXPECT_EQ(got["categories"], nlohmann::json(*stored.titleCategoryes));
    expectCategoryValues(got["category_values"], stored);
}

struct Outcome {
    std::int64_t pdfLeft = 0;
    std::vector<std::string> opened;
    std::string message;  // the export's message, "" when none
    bool replyFileLeft = false;
    bool layerLeft = false;
};

Outcome exportAndWait(Game& g, const riddles::RiddleRecord& record, int realMs = 8000) {
    pdf::Source source;
    source.record = &record;
    g.app().pdfCreator.getPDF(g.screen(), source);
    EXPECT_TRUE(engine::testkit::isShown(g.rt(), "pdfWaitLayer"));
    EXPECT_TRUE(g.runUntil([&] { return g.app().pdfCreator.waiting() == 0; }, realMs));
    g.host().advance(20);
    Outcome o;
    o.pdfLeft = g.pdfLeft();
    o.opened = g.host().native().openedUrls;
    if (auto* m = engine::testkit::find(g.rt(), "pdfMessage")) o.message = dynamic_cast<engine::Text&>(*m).text();
    o.replyFileLeft = g.replyFileThere();
    o.layerLeft = engine::testkit::find(g.rt(), "pdfWaitLayer") != nullptr;
    return o;
}

}  // namespace

TEST(RiddleService, TheCapturedPdfRequestDecodesToTheRiddlesFields) {
    LocalService service("ok");
    Game g(service.profile());
    g.setBalances(0, 3);

    // A thematic riddle, with the characters that a form body must encode.
    riddles::RiddleRecord thematic = g.thematic(7);
    thematic.data[0].name = "Fish & chips + 100% \"fun\" = 1;2";
    exportAndWait(g, thematic);
    // A users' riddle as the details screen hands it on: its two rows on top
    // are not the riddle's, and its author is its own.
    const auto users = servicegame::shippedUsersRiddle("132a8c5fc803f0fb410f3ba5ee142dae");
    pdf::Source source;
    source.record = &users.handedOn;
    source.rowsAddedAbove = details::UsersRowsAdded;
    g.app().pdfCreator.getPDF(g.screen(), source);
    ASSERT_TRUE(g.runUntil([&] { return g.app().pdfCreator.waiting() == 0; }));

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r["method"], "POST");
        EXPECT_EQ(r["path"], "/api/pdf/");
        EXPECT_TRUE(r["tokenOk"]);
        EXPECT_EQ(r["contentType"], "application/x-www-form-urlencoded");
    }
    {
        SCOPED_TRACE("thematic");
        expectRequestOf(requests[0]["riddle"], thematic, "VANTROW Lab");
    }
    {
        SCOPED_TRACE("users'");
        ASSERT_TRUE(users.stored.author);
        expectRequestOf(requests[1]["riddle"], users.stored.record, *users.stored.author);
    }
    EXPECT_EQ(g.pdfLeft(), 1);
}

TEST(RiddleService, EveryKindOfReplyIsHandledAsItDeserves) {
    struct Case {
        const char* mode;
        bool made;
    };
    const Case cases[] = {
        {"ok", true},          {"delay", true},    {"serviceError", false}, {"stringFalse", false},
        {"noError", false},    {"html500", false}, {"empty", false},        {"drop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LocalService service(c.mode, 600);
        Game g(service.profile());
        g.setBalances(5, 2);
        harness::LogCapture log;
        const Outcome o = exportAndWait(g, g.thematic(3));
        EXPECT_EQ(o.pdfLeft, c.made ? 1 : 2);
        EXPECT_FALSE(o.replyFileLeft);
        EXPECT_FALSE(o.layerLeft);
        EXPECT_EQ(g.app().settings.balance(settings::Balance::Coins), 5);
        if (c.made) {
            ASSERT_EQ(o.opened.size(), 1u);
            EXPECT_TRUE(o.opened[0].starts_with("http://127.0.0.1:")) << o.opened[0];
            EXPECT_EQ(o.message, "");
        } else {
            EXPECT_TRUE(o.opened.empty());
            EXPECT_EQ(o.message, "Can't connect to the internet");
        }
        EXPECT_TRUE(g.app().apiRequest.status);
        for (const auto& line : log.lines) EXPECT_EQ(line.find(localservice::Token), std::string::npos) << line;
    }
}

TEST(RiddleService, AServiceThatNeverAnswersEndsByTheTimeOut) {
    LocalService service("hang");
    Game g(service.profile());
    g.app().apiRequest.options.timeoutMs = 1200;
    g.setBalances(0, 1);
    harness::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = exportAndWait(g, g.thematic(2), 6000);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 1100);
    EXPECT_LT(ms, 4000);
    EXPECT_EQ(o.pdfLeft, 1);
    EXPECT_EQ(o.message, "Can't connect to the internet");
    EXPECT_TRUE(o.opened.empty());
    EXPECT_TRUE(log.contains("Network error: "));
}

TEST(RiddleService, ThePdfServedForOkIsAValidPdf) {
    LocalService service("ok");
    Game g(service.profile());
    g.setBalances(0, 1);
    const Outcome o = exportAndWait(g, g.thematic(12));
    ASSERT_EQ(o.opened.size(), 1u);
    // Fetched as a browser would, with the engine's client.
    engine::HttpRequest get;
    get.url = o.opened[0];
    get.maxResponseBytes = 16 * 1024 * 1024;
    std::optional<engine::HttpEvent> reply;
    g.rt().http().request(get, [&](const engine::HttpEvent& e) {
        if (e.phase == engine::HttpPhase::Ended) reply = e;
    });
    ASSERT_TRUE(g.runUntil([&] { return reply.has_value(); }));
    ASSERT_FALSE(reply->isError) << reply->errorText;
    EXPECT_EQ(reply->status, 200);
    const std::string& pdf = reply->response;
    ASSERT_GT(pdf.size(), 500u);
    EXPECT_EQ(pdf.rfind("%PDF-1.", 0), 0u);
    EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
    // The trailer: "startxref", the offset of the cross-reference section, "%%EOF".
    const std::size_t startxref = pdf.rfind("startxref");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t offset = std::stoul(pdf.substr(startxref + 9));
    ASSERT_LT(offset, pdf.size());
    EXPECT_TRUE(pdf.compare(offset, 4, "xref") == 0 || pdf.find("/XRef", offset) != std::string::npos);
    EXPECT_NE(pdf.find("%%EOF", startxref), std::string::npos);
}

// The export of a coins overlay is under way when the player leaves it and
// buys a download on a new one: the reply takes one download from the
// balance as it stands then, and the purchase stays.
TEST(RiddleService, APurchaseMadeWhileARequestIsPendingIsNotUndone) {
    LocalService service("delay", 900);
    Game g(service.profile());
    g.setBalances(20, 1);
    auto openCoins = [&] {
        RewardedVideoParams p;
        p.riddleData = g.thematic(5);
        RewardedVideo::open(g.rt().scenes(), std::move(p));
        g.host().flush();
        g.host().advance(100);
        ASSERT_EQ(g.rt().scenes().overlayName(), RewardedVideo::Name);
    };
    openCoins();
    engine::testkit::tap(g.host(), "rewardedVideoButtonPDF");
    g.host().advance(100);
    ASSERT_EQ(g.app().pdfCreator.waiting(), 1);
    engine::testkit::pressBack(g.host());
    g.host().advance(200);
    openCoins();
    engine::testkit::tap(g.host(), "rewardedVideoButtonCostPDF");
    ASSERT_EQ(g.pdfLeft(), 2);
    ASSERT_TRUE(g.runUntil([&] { return g.app().pdfCreator.waiting() == 0; }));
    g.host().advance(100);
    EXPECT_EQ(g.pdfLeft(), 1);  // 1 + 1 bought - 1 spent
    EXPECT_EQ(g.app().settings.balance(settings::Balance::Coins), 0);
    // The open overlay's labels are those of the record, not of a copy.
    EXPECT_EQ(dynamic_cast<engine::Text&>(engine::testkit::get(g.rt(), "rewardedVideoCoinsLabel")).text(), "0");
}

TEST(RiddleService, TheScreenGoneMidRequestIsLeftAloneWhileTheReplyIsStillHandled) {
    LocalService service("delay", 500);
    Game g(service.profile());
    g.setBalances(0, 2);
    g.startExport(g.thematic(5));
    // The player leaves; the screen is destroyed. (The announcement of a fresh
    // installation has been read: its overlay would hold the removal back.)
    g.app().settings.set("checkUpdateRelease122", true);
    g.rt().scenes().gotoScene("scenes.menu");
    g.host().flush();
    g.rt().scenes().removeScene(servicegame::Screen);
    g.host().flush();
    ASSERT_FALSE(g.rt().scenes().isBuilt(servicegame::Screen));
    ASSERT_TRUE(g.runUntil([&] { return g.app().pdfCreator.waiting() == 0; }));
    g.host().advance(100);
    EXPECT_EQ(g.pdfLeft(), 1);
    EXPECT_FALSE(g.replyFileThere());
    EXPECT_EQ(g.host().native().openedUrls.size(), 1u);
    EXPECT_EQ(engine::testkit::find(g.rt(), "pdfMessage"), nullptr);
}

TEST(RiddleService, AWrongTokenIsRefusedAndNothingIsSpent) {
    LocalService service("ok");
    auto profile = service.profile();
    profile["riddleServiceToken"] = "00000000000000000000000000000000";
    Game g(profile);
    g.setBalances(0, 2);
    const Outcome o = exportAndWait(g, g.thematic(4));
    EXPECT_EQ(o.pdfLeft, 2);
    EXPECT_TRUE(o.opened.empty());
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_FALSE(service.requests()[0]["tokenOk"]);
}

TEST(RiddleService, RatingSegmentsArriveAsGivenWithTheTokenTwice) {
    LocalService service("ok");
    Game g(service.profile());
    harness::LogCapture log;
    int ended = 0;
    auto count = [&](const api::ServiceCall& call) {
        EXPECT_TRUE(call.answered());
        ++ended;
    };
    ASSERT_TRUE(g.app().apiRequest.setThematicRiddleRating("12", "a b&c", "5", "100%", "ü+?", count));
    ASSERT_TRUE(g.runUntil([&] { return ended == 1; }));
    ASSERT_TRUE(g.app().apiRequest.setUserRiddleRating("h1", std::nullopt, "4", count));
    ASSERT_TRUE(g.runUntil([&] { return ended == 2; }));
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["path"], "/api/setThematicRiddleRating/");
    EXPECT_TRUE(requests[0]["tokenOk"]);  // in the path and in the header
    EXPECT_EQ(requests[0]["segments"], (nlohmann::json{"12", "a b&c", "5", "100%", "ü+?"}));
    EXPECT_EQ(requests[0]["contentType"], "application/json");
    // Without a rater the installation's default rater id stands in the second segment.
    EXPECT_EQ(requests[1]["segments"],
              (nlohmann::json{"h1", g.rt().installation().text("riddleServiceRaterId"), "4"}));
    EXPECT_TRUE(log.contains("Download complete, total bytes transferred: "));
    for (const auto& line : log.lines) EXPECT_EQ(line.find(localservice::Token), std::string::npos) << line;
}

TEST(RiddleService, WithoutAServiceTheExportSaysSoAndSpendsNothing) {
    struct Case {
        const char* name;
        nlohmann::ordered_json profile;
    };
    const Case cases[] = {
        {"no address", {{"riddleServiceToken", localservice::Token}}},
        {"an http address", {{"riddleServiceUrl", "http://127.0.0.1:9/"}, {"riddleServiceToken", localservice::Token}}},
        {"no token", {{"riddleServiceUrl", "https://127.0.0.1:9/"}}},
        {"a token of another form", {{"riddleServiceUrl", "https://127.0.0.1:9/"}, {"riddleServiceToken", "ABC"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(c.profile, false);
        g.setBalances(0, 2);
        g.startExport(g.thematic(1));
        EXPECT_EQ(g.app().pdfCreator.waiting(), 0);
        EXPECT_EQ(engine::testkit::find(g.rt(), "pdfWaitLayer"), nullptr);
        EXPECT_EQ(dynamic_cast<engine::Text&>(engine::testkit::get(g.rt(), "pdfMessage")).text(),
                  "The riddle service is not available. No PDF download was used.");
        EXPECT_EQ(g.pdfLeft(), 2);
        EXPECT_EQ(g.rt().http().activeCount(), 0u);
    }
}

TEST(RiddleService, TheCoinsOverlaysExportSaysItsOwnFailureAndRefreshesOnSuccess) {
    struct Case {
        const char* mode;
        const char* message;
        const char* pdfLabel;
    };
    for (const Case& c : {Case{"serviceError", "Can't connect with server. Please check internet connection.", "2"},
                          Case{"ok", "", "1"}}) {
        SCOPED_TRACE(c.mode);
        LocalService service(c.mode);
        Game g(service.profile());
        g.setBalances(0, 2);
        RewardedVideoParams p;
        p.riddleData = g.thematic(6);
        RewardedVideo::open(g.rt().scenes(), std::move(p));
        g.host().flush();
        g.host().advance(100);
        engine::testkit::tap(g.host(), "rewardedVideoButtonPDF");
        EXPECT_TRUE(engine::testkit::isShown(g.rt(), "pdfWaitText"));
        ASSERT_TRUE(g.runUntil([&] { return g.app().pdfCreator.waiting() == 0; }));
        g.host().advance(20);
        auto* m = engine::testkit::find(g.rt(), "pdfMessage");
        EXPECT_EQ(m ? dynamic_cast<engine::Text&>(*m).text() : "", c.message);
        EXPECT_EQ(dynamic_cast<engine::Text&>(engine::testkit::get(g.rt(), "rewardedVideoPdfLabel")).text(), c.pdfLabel);
        EXPECT_EQ(engine::testkit::find(g.rt(), "pdfWaitLayer"), nullptr);
    }
}

TEST(RiddleService, ABrowserThatRefusesThePdfGivesTheAlertAfterTheDownloadIsSpent) {
    LocalService service("ok");
    Game g(service.profile());
    g.setBalances(0, 1);
    g.host().native().openUrlResult = false;
    const Outcome o = exportAndWait(g, g.thematic(8));
    EXPECT_EQ(o.pdfLeft, 0);
    EXPECT_EQ(o.message, "");
    const auto* alert = g.host().native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Alert");
    EXPECT_EQ(alert->message, "URL is not opened!");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
}
