// The users' riddles list and its filter overlays on the virtual clock: the
// way from the main menu through the filters and a choice overlay and back,
// the rebuild at the stored offset, a row release into the details screen
// and on to the loading screen, the refused releases, and the files.
#include "UsersRig.hpp"

#include "lib/detailsRecord.hpp"
#include "lib/playParams.hpp"
#include "scenes/detailsRiddle.hpp"

#include <engine/widget_switch.hpp>

#include <memory>
#include <gtest/gtest.h>

using usersrig::Json;

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

// Records what the details screen was handed.
class DetailsStandIn : public engine::Scene {
public:
    explicit DetailsStandIn(details::DetailsParamsRef& seen) : seen_(seen) {}
    void create(const std::any& params) override { seen_ = details::detailsParamsOf(params); }

private:
    details::DetailsParamsRef& seen_;
};

void openList(harness::Game& g) {
    g.tap("menuUsersRiddlesButton", 200);
    ASSERT_EQ(g.current(), "scenes.usersRiddles");
}

std::string overlay(harness::Game& g) { return g.rt().scenes().overlayName(); }

bool switchOn(harness::Game& g, const std::string& name) {
    return dynamic_cast<engine::Switch&>(engine::testkit::get(g.rt(), name)).isOn();
}

// A point of the dimmed screen beside an overlay's panel.
void tapBeside(harness::Game& g) {
    const engine::ScreenBounds& s = g.rt().screen();
    engine::testkit::tapAt(g.host(), {s.minX + 20, s.maxY - 20});
    g.host().advance(200);
}

}  // namespace

TEST(UsersRiddlesScene, ALanguageSwitchedOffLeavesTheListOnceTheFiltersClose) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    openList(g);
    EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);
    // The list build writes the default filters record.
    EXPECT_EQ(usersrig::document(g, users::FiltersFile),
              Json::parse(R"({"languages": [], "authors": [], "hideComplited": false, "showOnlyMyRiddle": false, "sortList": 1})"));

    // Scrolled down a little, as a finger does.
    engine::testkit::swipe(g.host(), "usersRiddlesTable", 0, -90, 600);
    g.host().advance(3000);
    const double offset = usersrig::list(g)->table()->getContentPosition();
    ASSERT_LT(offset, -40);

    // The filters button stores the offset and opens the filters overlay.
    g.tap("usersRiddlesFiltersButton");
    EXPECT_EQ(overlay(g), "scenes.usersRiddlesFilters");
    EXPECT_TRUE(g.rt().scenes().getVariable("thisOpenUsersRiddlesFilters"));
    EXPECT_DOUBLE_EQ(usersrig::document(g, users::SettingsFile)["contentPositionAllRiddle"].get<double>(), offset);

    // The language button: the filters overlay goes, the language overlay
    // comes 120 ms later with the languages in list order, all on.
    g.tap("usersRiddlesFiltersLanguageButton", 300);
    EXPECT_EQ(overlay(g), "scenes.usersRiddlesLanguage");
    EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenUsersRiddlesFilters"));
    EXPECT_TRUE(g.rt().scenes().getVariable("thisOpenUsersRiddlesLanguages"));
    EXPECT_EQ(g.text("usersRiddlesChoiceText1"), "en");
    EXPECT_EQ(g.text("usersRiddlesChoiceText2"), "de");
    EXPECT_EQ(usersrig::document(g, users::FiltersFile)["languages"],
              Json::parse(R"([{"lang": "en", "choice": true}, {"lang": "de", "choice": true}])"));

    // German off: written at once, the list still as it was built.
    g.tap("usersRiddlesChoiceCheckbox2");
    EXPECT_FALSE(switchOn(g, "usersRiddlesChoiceCheckbox2"));
    EXPECT_EQ(usersrig::document(g, users::FiltersFile)["languages"][1], Json::parse(R"({"lang": "de", "choice": false})"));
    EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);

    // A touch beside the panel closes it; a fresh filters overlay comes back.
    tapBeside(g);
    EXPECT_EQ(overlay(g), "scenes.usersRiddlesFilters");
    EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenUsersRiddlesLanguages"));
    EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);

    // Its back control closes it: 120 ms later the list is built again, the
    // German riddles gone, at the offset stored when the filters opened.
    g.tap("usersRiddlesFiltersBackButton", 300);
    EXPECT_EQ(overlay(g), "");
    EXPECT_EQ(usersrig::shownNumbers(g), (std::vector<long long>{1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20}));
    EXPECT_DOUBLE_EQ(usersrig::list(g)->table()->getContentPosition(), offset);
    EXPECT_EQ(g.current(), "scenes.usersRiddles");
}

TEST(UsersRiddlesScene, TheBackKeyWalksTheSameRoute) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    openList(g);
    g.tap("usersRiddlesFiltersButton");
    g.tap("usersRiddlesFiltersAuthorsButton", 300);
    ASSERT_EQ(overlay(g), "scenes.usersRiddlesAuthors");
    EXPECT_EQ(g.text("usersRiddlesChoiceText1"), "ann");
    g.tap("usersRiddlesChoiceCheckbox1");  // ann off

    // Back in the authors overlay: the filters overlay, not the list.
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(overlay(g), "scenes.usersRiddlesFilters");
    EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);

    // The sort radio and the checkbox write at once; the list waits.
    g.tap("usersRiddlesFiltersSort_numberDown");
    EXPECT_EQ(usersrig::document(g, users::FiltersFile)["sortList"], 2);
    EXPECT_TRUE(switchOn(g, "usersRiddlesFiltersSort_numberDown"));
    EXPECT_FALSE(switchOn(g, "usersRiddlesFiltersSort_numberUp"));

    // Back in the filters overlay rebuilds the list: bob's riddles, 20 down.
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(overlay(g), "");
    EXPECT_EQ(usersrig::shownNumbers(g), (std::vector<long long>{20, 18, 16, 14, 12, 10, 8, 6, 4, 2}));

    // With no overlay the back key leaves for the main menu.
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(g.current(), "scenes.menu");
}

TEST(UsersRiddlesScene, ARowReleaseHandsTheDetailsParameters) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    details::DetailsParamsRef seen;
    g.start([&seen](engine::SceneManager& scenes) {
        scenes.registerScene(DetailsRiddle::Name, [&seen] { return std::make_unique<DetailsStandIn>(seen); });
    });
    // Riddle 3 has an edit address and a solved time under its number.
    Json list = usersrig::listOf(usersrig::twenty());
    list[2]["edit_url"] = "https://quillfens.example/";
    list[2]["version"] = "7";
    usersrig::install(g, usersrig::twenty());
    g.writeDocument(users::ListFile, list.dump());
    g.writeDocument(users::SettingsFile, R"({"timeLevels": [{"level": 3, "seconds": 61, "complited": true}], "later": "kept"})");
    openList(g);
    EXPECT_EQ(g.text("usersRiddlesTime3"), "00:01:01");
    EXPECT_TRUE(g.shown("usersRiddlesStamp3"));

    g.tap("usersRiddlesTitle3", 300);
    EXPECT_EQ(g.current(), DetailsRiddle::Name);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->level, 3);
    EXPECT_EQ(seen->hash, usersrig::hashOf(3));
    EXPECT_EQ(seen->countColumns, 1);
    EXPECT_TRUE(seen->usersRiddle);
    EXPECT_FALSE(seen->thematicRiddle || seen->symbolicRiddle || seen->dynamicSymbolicRiddle);
    EXPECT_TRUE(seen->complited);
    ASSERT_TRUE(seen->paramsUsersRiddles);
    EXPECT_EQ(seen->paramsUsersRiddles->author, "ann");
    EXPECT_EQ(seen->paramsUsersRiddles->lang, "en");
    EXPECT_EQ(seen->paramsUsersRiddles->version, "7");
    EXPECT_EQ(seen->paramsUsersRiddles->edit_url, "https://quillfens.example/");
    // The offset was stored beside the time records, which stay.
    const Json settings = usersrig::document(g, users::SettingsFile);
    EXPECT_EQ(settings["timeLevels"].size(), 1u);
    EXPECT_EQ(settings["later"], "kept");
    EXPECT_TRUE(settings["contentPositionAllRiddle"].is_number());
}

TEST(UsersRiddlesScene, ARiddleGoesFromItsRowThroughTheDetailsToPlay) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    openList(g);
    g.tap("usersRiddlesTitle2", 300);
    ASSERT_EQ(g.current(), DetailsRiddle::Name);
    EXPECT_TRUE(g.shown("detailsPlayButton"));
    g.tap("detailsPlayButton", 300);
    EXPECT_EQ(g.current(), "scenes.reloadRiddle");
    g.host().advance(9500);
    ASSERT_EQ(g.current(), "scenes.riddle");
    // Play keeps the time under the list number in the users' riddles folder.
    const Json settings = usersrig::document(g, users::SettingsFile);
    ASSERT_TRUE(settings["timeLevels"].is_array());
    ASSERT_FALSE(settings["timeLevels"].empty());
    EXPECT_EQ(settings["timeLevels"][0]["level"], 2);
}

TEST(UsersRiddlesScene, ARowWhoseRiddleCannotBePlayedStaysOnTheList) {
    struct Case {
        const char* name;
        std::function<void(harness::Game&)> spoil;
    };
    const std::string file = "usersRiddles/riddles/" + usersrig::hashOf(2) + ".json";
    const Case cases[] = {
        {"missing file", [&](harness::Game& g) { std::filesystem::remove(g.host().files().documentsPath(file)); }},
        {"empty data", [&](harness::Game& g) {
             Json f = usersrig::shippedRiddle();
             f["hash"] = usersrig::hashOf(2);
             f["data"] = Json::array();
             g.writeDocument(file, f.dump());
         }},
        {"no JSON", [&](harness::Game& g) { g.writeDocument(file, "{\"data\": [}"); }},
        {"a record that fails its check", [&](harness::Game& g) {
             Json f = usersrig::shippedRiddle();
             f["hash"] = usersrig::hashOf(2);
             f["categoryes"].erase(f["categoryes"].begin());
             g.writeDocument(file, f.dump());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::TempDir documents("documents");
        harness::Game g(resources(), documents.path(), usersrig::landscape());
        g.start();
        g.app().analyticsFlag = true;
        usersrig::install(g, usersrig::twenty());
        c.spoil(g);
        openList(g);
        g.tap("usersRiddlesTitle2", 300);
        EXPECT_EQ(g.current(), "scenes.usersRiddles");
        EXPECT_EQ(g.text("usersRiddlesMessage"), "Error playing riddle!");
        EXPECT_FALSE(usersrig::document(g, users::SettingsFile).contains("contentPositionAllRiddle"));
        const auto& events = dynamic_cast<engine::FakeAnalytics&>(g.rt().analytics()).events;
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().action, "Press button Play: <error play riddle (hash:" + usersrig::hashOf(2) + ")>");
        EXPECT_EQ(events.back().label, "usersRiddles_PlayButton_error_play_riddle");
        // The message fades and is gone.
        g.host().advance(4500);
        EXPECT_FALSE(g.shown("usersRiddlesMessage"));
    }
}

TEST(UsersRiddlesScene, TheFiltersOverlayLogsItsControls) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    g.app().analyticsFlag = true;
    openList(g);
    auto& analytics = dynamic_cast<engine::FakeAnalytics&>(g.rt().analytics());
    analytics.events.clear();
    g.tap("usersRiddlesFiltersButton");
    // On and off again before closing: false in the file, one event each.
    g.tap("hideComplitedSwitch");
    g.tap("hideComplitedSwitch");
    EXPECT_EQ(usersrig::document(g, users::FiltersFile)["hideComplited"], false);
    g.tap("usersRiddlesFiltersSort_ratingDown");
    g.tap("usersRiddlesFiltersBackButton", 300);
    std::vector<std::string> labels;
    for (const auto& e : analytics.events) labels.push_back(e.category + " | " + e.action + " | " + e.label);
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "usersRiddles | Press button Filters | usersRiddles_filtersButton",
                          "filtersUsersRiddles | Press button hideComplited On | filtersUsersRiddles_hideComplitedOnButton",
                          "filtersUsersRiddles | Press button hideComplited Off | filtersUsersRiddles_hideComplitedOffButton",
                          "usersRiddlesFilters | Press button sortList ratingDown | usersRiddlesFilters_sortList_ratingDown_Button",
                          "filtersUsersRiddles | Press button Back | filtersUsersRiddles_BackButton",
                      }));
    EXPECT_EQ(usersrig::shownNumbers(g).front(), 19);  // the best rated with the most votes
}
