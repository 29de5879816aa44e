// What the list and its overlays do to the player's files: every key they do
// not know survives every write, a file that does not decode is kept aside
// before it is replaced, and a hash that is not of its exact form reaches no
// file.
#include "UsersRig.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using usersrig::Json;

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

void expectKept(const Json& filters) {
    EXPECT_EQ(filters["email"], "mira@example.org");
    EXPECT_EQ(filters["loadToStart"], true);
    EXPECT_EQ(filters["future"], Json::parse("[1, 2]"));
}

void expectKeptSettings(const Json& settings) {
    EXPECT_EQ(settings["timeLevels"], Json::parse(R"([{"level": 1, "seconds": 30, "complited": true}])"));
    EXPECT_EQ(settings["contentPositionOnlyMyRiddle"], -12);
    EXPECT_EQ(settings["future"], Json::parse(R"({"x": true})"));
}

}  // namespace

TEST(UsersRiddlesFiles, KeysTheyDoNotKnowSurviveEveryWrite) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    g.writeDocument(users::FiltersFile, R"({"email": "mira@example.org", "loadToStart": true, "showOnlyMyRiddle": true,
        "languages": [{"lang": "en", "choice": true, "note": "first"}], "future": [1, 2]})");
    g.writeDocument(users::SettingsFile, R"({"timeLevels": [{"level": 1, "seconds": 30, "complited": true}],
        "contentPositionOnlyMyRiddle": -12, "future": {"x": true}})");

    g.tap("menuUsersRiddlesButton");
    Json filters = usersrig::document(g, users::FiltersFile);
    expectKept(filters);
    EXPECT_EQ(filters["showOnlyMyRiddle"], false);  // every build puts it back
    EXPECT_FALSE(filters.contains("sortList"));     // the list writes only what it changed

    g.tap("usersRiddlesFiltersButton");  // stores the offset; the overlay writes the missing sortList
    expectKeptSettings(usersrig::document(g, users::SettingsFile));
    filters = usersrig::document(g, users::FiltersFile);
    expectKept(filters);
    EXPECT_EQ(filters["sortList"], 1);

    g.tap("hideComplitedSwitch");
    g.tap("usersRiddlesFiltersSort_ratingDown");
    filters = usersrig::document(g, users::FiltersFile);
    expectKept(filters);
    EXPECT_EQ(filters["hideComplited"], true);
    EXPECT_EQ(filters["sortList"], 4);  // the code, not the id text

    g.tap("usersRiddlesFiltersLanguageButton", 300);
    g.tap("usersRiddlesChoiceCheckbox1");
    filters = usersrig::document(g, users::FiltersFile);
    expectKept(filters);
    EXPECT_EQ(filters["languages"], Json::parse(R"([{"lang": "en", "choice": false, "note": "first"}, {"lang": "de", "choice": true}])"));

    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    g.tap("usersRiddlesFiltersAuthorsButton", 300);
    g.tap("usersRiddlesChoiceCheckbox2");
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    g.tap("usersRiddlesFiltersBackButton", 300);
    filters = usersrig::document(g, users::FiltersFile);
    expectKept(filters);
    EXPECT_EQ(filters["authors"], Json::parse(R"([{"author": "ann", "choice": true}, {"author": "bob", "choice": false}])"));
    // German riddles by ann, solved ones hidden, by rating descending: both
    // average 5, so the one with more votes (57 to 27) comes first.
    EXPECT_EQ(usersrig::shownNumbers(g), (std::vector<long long>{19, 9}));

    g.tap("usersRiddlesBackButton");
    EXPECT_EQ(g.current(), "scenes.menu");
    const Json settings = usersrig::document(g, users::SettingsFile);
    expectKeptSettings(settings);
    EXPECT_TRUE(settings["contentPositionAllRiddle"].is_number());
}

TEST(UsersRiddlesFiles, FilesThatDoNotDecodeAreKeptAsideOnce) {
    struct Case {
        const char* name;
        const char* filters;
        const char* settings;
    };
    const Case cases[] = {
        {"no JSON", "{\"sortList\": 2,", "[1, 2"},
        {"not an object", "[{\"sortList\": 2}]", "\"timeLevels\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::TempDir documents("documents");
        harness::Game g(resources(), documents.path(), usersrig::landscape());
        g.start();
        usersrig::install(g, usersrig::twenty());
        g.writeDocument(users::FiltersFile, c.filters);
        g.writeDocument(users::SettingsFile, c.settings);
        g.tap("menuUsersRiddlesButton");
        // 2024-05-17 10:15:00 on the rig's calendar.
        EXPECT_EQ(g.readDocument(std::string(users::FiltersFile) + ".corrupt-20240517-101500"), c.filters);
        EXPECT_EQ(g.readDocument(std::string(users::SettingsFile) + ".corrupt-20240517-101500"), c.settings);
        EXPECT_EQ(usersrig::document(g, users::FiltersFile)["sortList"], 1);
        EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);

        // Read again, the replaced files are good and nothing more is set aside.
        g.tap("usersRiddlesFiltersButton");
        g.tap("usersRiddlesFiltersBackButton", 300);
        EXPECT_TRUE(usersrig::document(g, users::SettingsFile)["contentPositionAllRiddle"].is_number());
        int kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(g.host().files().documentsPath("usersRiddles")))
            kept += e.path().filename().string().find(".corrupt-") != std::string::npos;
        EXPECT_EQ(kept, 2);
    }
}

TEST(UsersRiddlesFiles, AHashThatIsNotOfItsFormReachesNoFile) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, {{1, "en", "ann"}});
    // A riddle file where "usersRiddles/riddles/../x.json" would lead.
    Json file = usersrig::shippedRiddle();
    g.writeDocument("usersRiddles/x.json", file.dump());
    Json list = usersrig::listOf({{1, "en", "ann"}});
    Json bad = list[0];
    bad["hash"] = "../x";
    bad["number"] = 2;
    list.push_back(bad);
    g.writeDocument(users::ListFile, list.dump());

    g.tap("menuUsersRiddlesButton");
    EXPECT_EQ(usersrig::shownNumbers(g), (std::vector<long long>{1}));
    const users::UsersRiddlesFiles files(g.host().files(), g.app().calendar);
    auto riddle = files.loadRiddle("../x");
    EXPECT_FALSE(riddle);
    EXPECT_TRUE(files.loadRiddle(usersrig::hashOf(1)));
}

TEST(UsersRiddlesFiles, WithoutAListOnlyTheHeaderRowShows) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    // A fresh installation has the shipped riddles.
    g.tap("menuUsersRiddlesButton");
    const Json shipped = usersrig::document(g, users::ListFile);
    EXPECT_EQ(usersrig::shownNumbers(g).size(), shipped.size());
    g.tap("usersRiddlesBackButton");

    std::filesystem::remove(g.host().files().documentsPath(users::ListFile));
    std::filesystem::remove(g.host().files().documentsPath(users::FiltersFile));
    g.tap("menuUsersRiddlesButton");
    EXPECT_TRUE(usersrig::shownNumbers(g).empty());
    EXPECT_EQ(usersrig::list(g)->table()->getNumRows(), 1);
    EXPECT_TRUE(g.shown("usersRiddlesHeader_tableRiddleTitle"));
    EXPECT_EQ(usersrig::document(g, users::FiltersFile),
              Json::parse(R"({"languages": [], "authors": [], "hideComplited": false, "showOnlyMyRiddle": false, "sortList": 1})"));
}
