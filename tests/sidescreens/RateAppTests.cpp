// The rate-app question, the star rating dialog and statistics.json: when
// the question is due over launches and days, what each answer stores, and
// what a rating leads to.
#include "SideRig.hpp"

#include "lib/dialogs/rateApp.hpp"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Json;

// One row of the table in statistics.json: a date and the launches counted on it. The count may be
// negative, as after a low rating.
Json day(int y, int m, int d, int count) { return Json{{"year", y}, {"month", m}, {"day", d}, {"count", count}}; }
Json record(const char* status, Json table = Json::array()) {
    return Json{{"status", status}, {"table", std::move(table)}};
}

constexpr LocalTime May17{2024, 5, 17, 10, 0, 0};

// Launches of the game on one documents folder, each on the day it is given.
struct Launches {
    // The folder outlives the single launches, so what one game writes is found by the next.
    // Declare the Launches object before the games it starts: their calendar points back to it.
    harness::TempDir documents{"launches"};
    LocalTime today = May17;

    std::unique_ptr<side::Booted> launch(harness::Setup o = side::landscape()) {
        // The day is looked up through "this" at each call, so setting today between launches is
        // enough to move the date. The second function gives a fixed number whatever today holds.
        o.calendar = Calendar{[this] { return today; }, [] { return std::int64_t{1715940000}; }};
        const fs::path dir = documents.path();
        return std::make_unique<side::Booted>(&dir, std::move(o));
    }
    // Read from disk at each call, so the tests see what was really stored and not what the game
    // holds in memory.
    Json statistics() {
        std::ifstream in(documents.path() / "statistics.json");
        return Json::parse(in);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the next launch or menu reads it.
    void write(const Json& r) { std::ofstream(documents.path() / "statistics.json") << r.dump(); }
};

std::string title(side::Booted& b) {
    // An empty title stands for "no dialog", which lets the tests compare with "" instead of
    // looking for the node first.
    return engine::testkit::find(b.rt(), "dialogTitle") ? b.text("dialogTitle") : std::string();
}

// Leaves the main menu for the catalogue and comes back: the menu is built afresh.
void rebuildMenu(side::Booted& b) {
    // A dialog still open would stand over the menu, so it is put away and given time to fade
    // before the button beneath is tapped.
    b.app().dialogs.hideDialog();
    b.host().advance(400);
    b.tap("menuThematicRiddlesButton", 300);
    b.tap("levelsBackButton", 400);
    ASSERT_EQ(b.game.current(), "scenes.menu");
}

}  // namespace

TEST(RateAppStatus, EachStatusAsTheMenuAppliesIt) {
    // The sum over the days decides, not the number of rows: 4 + 5 = 9 is one short, 4 + 6 = 10
    // makes the question due.
    Json nine = Json::array({day(2024, 5, 10, 4), day(2024, 5, 16, 5)});
    Json ten = Json::array({day(2024, 5, 10, 4), day(2024, 5, 16, 6)});
    struct Case {
        const char* name;
        Json stored;
        rateApp::StatusOutcome outcome;
        Json after;
    };
    // The replaced tables set how long the next question takes. From an empty one it needs ten
    // launches, from a 5 five more, and from -20 thirty, as long as that row stays in the table.
    // Final and unknown statuses leave the record as it was.
    const Case cases[] = {
        {"idle below the threshold", record("idle", nine), rateApp::StatusOutcome::Nothing, record("idle", nine)},
        {"idle at the threshold", record("idle", ten), rateApp::StatusOutcome::QuestionDue, record("idle", ten)},
        {"later starts afresh", record("later", ten), rateApp::StatusOutcome::Nothing, record("idle")},
        {"no gives a head start", record("rateNo", ten), rateApp::StatusOutcome::Nothing,
         record("idle", Json::array({day(2024, 5, 17, 5)}))},
        {"a low rating gives a handicap", record("rateBad", ten), rateApp::StatusOutcome::Nothing,
         record("idle", Json::array({day(2024, 5, 17, -20)}))},
        {"leave is final", record("leave", ten), rateApp::StatusOutcome::Nothing, record("leave", ten)},
        {"a good rating is final", record("rateGood", ten), rateApp::StatusOutcome::Nothing, record("rateGood", ten)},
        {"rateMax is final", record("rateMax", ten), rateApp::StatusOutcome::Nothing, record("rateMax", ten)},
        {"an unknown status", record("maybe", ten), rateApp::StatusOutcome::StatusNotCorrect, record("maybe", ten)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // applyStatus changes the record it is given, so it works on a copy and the case keeps its
        // input.
        Json r = c.stored;
        EXPECT_EQ(rateApp::applyStatus(r, May17), c.outcome);
        EXPECT_EQ(r, c.after);
    }
}

TEST(RateAppQuestion, TenLaunchesOnOneDayRaiseItOnEveryMenuUntilItIsAnswered) {
    Launches l;
    for (int n = 1; n <= 9; ++n) {
        auto b = l.launch();
        EXPECT_EQ(title(*b), "") << "launch " << n;
    }
    // Nine launches on one day share a single row with the count 9; the tenth, just below, brings
    // the sum to the threshold.
    EXPECT_EQ(l.statistics(), record("idle", Json::array({day(2024, 5, 17, 9)})));
    auto b = l.launch();
    EXPECT_EQ(title(*b), "Rate Our App?");
    EXPECT_TRUE(b->flag("showDialog"));
    // The back key is no answer: the next menu asks again.
    b->back();
    EXPECT_FALSE(b->flag("showDialog"));
    rebuildMenu(*b);
    EXPECT_EQ(title(*b), "Rate Our App?");
    // The count is 10 and not 11: a menu built again within the same launch asks again but does
    // not count again.
    EXPECT_EQ(l.statistics(), record("idle", Json::array({day(2024, 5, 17, 10)})));
    b->tap("Later", 500);
    EXPECT_EQ(title(*b), "");
    // "Later" empties the table at once, without waiting for the next launch, so the menu built
    // next has a sum of 0 and stays quiet.
    EXPECT_EQ(l.statistics(), record("idle"));
    rebuildMenu(*b);
    EXPECT_EQ(title(*b), "") << "counting starts afresh";
}

TEST(RateAppQuestion, OnceADayItIsAskedOnTheTenthDay) {
    Launches l;
    for (int d = 1; d <= 10; ++d) {
        l.today = {2024, 3, d, 9, 0, 0};
        auto b = l.launch();
        // Each day adds a row with the count 1, so the sum reaches ten on day 10 and not before.
        EXPECT_EQ(title(*b), d == 10 ? "Rate Our App?" : "") << "day " << d;
    }
    // An eleventh day drops the first: the sum stays at ten.
    l.today = {2024, 3, 11, 9, 0, 0};
    auto b = l.launch();
    EXPECT_EQ(l.statistics()["table"].size(), 10u);
    // The table holds ten days at most. With the eleventh the row of day 1 has gone and day 2
    // comes first, so the sum is still 10 and the unanswered question comes up again.
    EXPECT_EQ(l.statistics()["table"][0]["day"], 2);
    EXPECT_EQ(title(*b), "Rate Our App?");
}

TEST(RateAppQuestion, EachAnswerStoresItsStatus) {
    struct Case {
        const char* name;
        std::function<void(side::Booted&)> answer;
        Json after;             // statistics.json right after the answer
        std::string nextTitle;  // the dialog that follows
        Json afterNextLaunch;   // after one more launch the same day
    };
    const Json fresh = record("idle");
    // Counted before the answer, and kept as it is by a final one.
    const Json counted = Json::array({day(2024, 5, 16, 9), day(2024, 5, 17, 1)});
    // The file already holds the outcome of an answer and not its name: after "no" it is "idle"
    // with 5, after two stars "idle" with -20. One more launch that day makes these 6 and -19,
    // while the final statuses do not count on.
    const Case cases[] = {
        {"leave me alone", [](side::Booted& b) { b.tap("Can\u0441el", 500); }, record("leave", counted), "",
         record("leave", counted)},
        {"ask me later", [](side::Booted& b) { b.tap("Later", 500); }, fresh, "",
         record("idle", Json::array({day(2024, 5, 17, 1)}))},
        {"ok, then no", [](side::Booted& b) {
             // OK on the question leads to the stars, and it is the button there that means "no".
             // On the question itself the same label stores "leave".
             b.tap("OK", 500);
             b.tap("Can\u0441el", 500);
         }, record("idle", Json::array({day(2024, 5, 17, 5)})), "", record("idle", Json::array({day(2024, 5, 17, 6)}))},
        {"ok, then two stars", [](side::Booted& b) {
             b.tap("OK", 500);
             b.tap("staroff2", 50);
             b.tap("OK", 500);
         }, record("idle", Json::array({day(2024, 5, 17, -20)})), "Feedback",
         record("idle", Json::array({day(2024, 5, 17, -19)}))},
        {"ok, then four stars", [](side::Booted& b) {
             b.tap("OK", 500);
             // Four stars count as a good rating, which is final; the two stars above count as a
             // low one and lead to the feedback dialog.
             b.tap("staroff4", 50);
             b.tap("OK", 500);
         }, record("rateGood", counted), "", record("rateGood", counted)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launches l;
        // Nine launches the day before, so the single launch below makes ten and raises the
        // question.
        l.write(record("idle", Json::array({day(2024, 5, 16, 9)})));
        {
            // The inner block ends this game before the next one starts on the same folder.
            auto b = l.launch();
            ASSERT_EQ(title(*b), "Rate Our App?");
            c.answer(*b);
            EXPECT_EQ(l.statistics(), c.after);
            EXPECT_EQ(title(*b), c.nextTitle);
        }
        auto again = l.launch();
        EXPECT_EQ(l.statistics(), c.afterNextLaunch);
        EXPECT_EQ(title(*again), "");
    }
}

TEST(StarRating, OkWithNoStarBlinksThreeTimesAndKeepsTheDialog) {
    Launches l;
    auto b = l.launch();
    b->openSideMenu();
    b->tap("menuList_rateApp", 400);
    ASSERT_EQ(title(*b), "Rate the app (touch star)");
    const Json before = l.statistics();
    // The third star is watched for all of them. It counts as lit at full alpha, not while it is
    // partly faded.
    auto lit = [&] { return engine::testkit::get(b->rt(), "staron3").alpha == 1; };
    EXPECT_FALSE(lit());
    // Tapped through the test kit without any waiting, so the first sample below is taken exactly
    // 100 after the tap.
    engine::testkit::tap(b->host(), "OK");
    std::vector<bool> seen;
    // Six samples 100 apart catch three times on and off. The further 500 after them show that no
    // fourth step closes the dialog or stores anything.
    for (int i = 0; i < 6; ++i) {
        b->host().advance(100);
        seen.push_back(lit());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false}));
    b->host().advance(500);
    EXPECT_EQ(title(*b), "Rate the app (touch star)");
    EXPECT_TRUE(b->flag("showDialog"));
    EXPECT_EQ(l.statistics(), before);
    // A star lights itself and those before it.
    b->tap("staroff3", 50);
    EXPECT_TRUE(lit());
    EXPECT_EQ(engine::testkit::get(b->rt(), "staron4").alpha, 0);
    EXPECT_EQ(engine::testkit::get(b->rt(), "staroff4").alpha, 1);
    // Star 1 is lit by now, so its lit picture is the one to tap. A lower star takes the rating
    // back: star 3 goes dark again.
    b->tap("staron1", 50);
    EXPECT_FALSE(lit());
}

TEST(StarRating, AGoodRatingOpensTheStoreTheWayTheDeviceCan) {
    struct Case {
        const char* name;
        bool ratingForm;
        bool browser;
    };
    for (const Case c : {Case{"the store's rating form", true, true}, Case{"the store page", false, true},
                         Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        Launches l;
        auto b = l.launch();
        auto& native = b->host().native();
        // Both abilities are set on the running game before the rating is confirmed, because the
        // way to the store is chosen at that moment.
        native.popupAvailable["rateApp"] = c.ratingForm;
        native.openUrlResult = c.browser;
        b->openSideMenu();
        b->tap("menuList_rateApp", 400);
        b->tap("staroff5", 50);
        b->tap("OK", 500);
        EXPECT_EQ(l.statistics()["status"], "rateGood") << "stored whatever follows";
        EXPECT_EQ(native.ratings.size(), c.ratingForm ? 1u : 0u);
        if (!c.ratingForm) {
            // The address is recorded even in the case where the host can't open it: the store
            // page is tried first, and the alert follows when that fails.
            EXPECT_EQ(native.openedUrls, std::vector<std::string>{b->rt().installation().text("googlePlayUrl")});
        }
        const auto* alert = native.openAlert();
        EXPECT_EQ(alert != nullptr, !c.browser && !c.ratingForm);
        if (alert) {
            EXPECT_EQ(alert->message, "RateApp not supported / setup on this device.");
        }
    }
}

TEST(RateAppQuestion, ItsButtonsAndTheStarsAreLoggedUnderTheirOwnNames) {
    Launches l;
    l.write(record("idle", Json::array({day(2024, 5, 16, 9)})));
    auto b = l.launch(side::androidPhone());
    b->events();
    b->tap("OK", 500);
    b->tap("staroff3", 50);
    b->tap("OK", 500);
    // The two dialogs log under different names and spellings: "OK" on the question, "Ok - 3
    // stars" with the number of stars on the rating.
    EXPECT_EQ(b->events(), (std::vector<std::string>{
                               "rateAppQuestionsDialog|Press button OK|rateAppQuestionsDialog_OKButton",
                               "rateApp|Press button 3 Star|rateApp_3StarButton",
                               "rateApp|Press button Ok - 3 stars|rateApp_OkButton3Stars",
                           }));
    rebuildMenu(*b);
    // Written while the game is running: the next menu reads the file again and asks without a new
    // launch. The sum of 12 also shows that the threshold means ten or more, not exactly ten.
    l.write(record("idle", Json::array({day(2024, 5, 16, 12)})));
    rebuildMenu(*b);
    b->events();
    b->tap("Can\u0441el", 500);
    EXPECT_EQ(b->events(),
              std::vector<std::string>{
                  "rateAppQuestionsDialog|Press button Can\u0441el|rateAppQuestionsDialog_Can\u0441elButton"});
}
