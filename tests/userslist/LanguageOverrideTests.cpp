// The developer's language override over the users' riddles list: a row
// held still in the simulator opens it for that entry's place in the list
// file; a code written there changes that entry's `lang` alone and the list
// rebuilds under its language filter; a touch beside it, a missing list or a
// place with no entry write nothing and rebuild nothing.
#include "UsersRig.hpp"

#include "excludeFiles/apk/scenes/usersRiddlesChoiceLang.hpp"
#include "scenes/detailsRiddle.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

using usersrig::Json;

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

std::string overlay(harness::Game& g) { return g.rt().scenes().overlayName(); }

// Holds a finger still on the named object for `ms`, then lifts it.
void hold(harness::Game& g, const std::string& name, std::int64_t ms) {
    engine::testkit::swipe(g.host(), name, 0, 0, ms, 2);
    g.host().advance(200);
}

void openList(harness::Game& g) {
    g.tap("menuUsersRiddlesButton", 200);
    ASSERT_EQ(g.current(), UsersRiddles::Name);
}

}  // namespace

TEST(UsersRiddlesLanguageOverride, AHeldRowIsOpenedOnlyInTheSimulatorAndOnlyWhenHeldLongEnough) {
    struct Case {
        const char* what;
        engine::Json profile;
        std::int64_t holdMs;
        bool overrideOpens;
    };
    const Case cases[] = {
        {"simulator, held", engine::Json::object(), 900, true},
        {"simulator, short press", engine::Json::object(), 150, false},
        {"device, held", Json{{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}}, 900,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TempDir documents("documents");
        harness::Setup o = usersrig::landscape();
        o.profile = c.profile;
        harness::Game g(resources(), documents.path(), o);
        g.start();
        usersrig::install(g, usersrig::twenty());
        openList(g);
        hold(g, "usersRiddlesTitle3", c.holdMs);
        if (c.overrideOpens) {
            EXPECT_EQ(overlay(g), UsersRiddlesChoiceLang::Name);
            EXPECT_EQ(g.current(), UsersRiddles::Name);  // the release that ended the hold opened no riddle
            EXPECT_TRUE(g.rt().scenes().getVariable(UsersRiddlesChoiceLang::OpenFlag));
            EXPECT_TRUE(g.shown("usersRiddlesChoiceLangCode_en"));
        } else {
            EXPECT_EQ(overlay(g), "");
            EXPECT_EQ(g.current(), DetailsRiddle::Name);
        }
    }
}

TEST(UsersRiddlesLanguageOverride, ACodeChangesOneEntryAndTheFilterThenApplies) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path(), usersrig::landscape());
    g.start();
    usersrig::install(g, usersrig::twenty());
    // An entry the list skips (no hash) stands first, so the file place of
    // riddle 3 is 4; German is switched off by the filters.
    Json list = usersrig::listOf(usersrig::twenty());
    list.insert(list.begin(), Json{{"number", 99}, {"lang", "en"}, {"title", "broken"}});
    list[3]["later"] = "kept";
    g.writeDocument(users::ListFile, list.dump());
    g.writeDocument(users::FiltersFile,
                    R"({"languages": [{"lang": "en", "choice": true}, {"lang": "de", "choice": false}],)"
                    R"( "authors": [], "hideComplited": false, "showOnlyMyRiddle": false, "sortList": 1})");
    openList(g);
    ASSERT_EQ(usersrig::shownNumbers(g).size(), 16u);

    hold(g, "usersRiddlesTitle3", 900);
    ASSERT_EQ(overlay(g), UsersRiddlesChoiceLang::Name);
    g.tap("usersRiddlesChoiceLangCode_de", 300);
    EXPECT_EQ(overlay(g), "");
    EXPECT_FALSE(g.rt().scenes().getVariable(UsersRiddlesChoiceLang::OpenFlag));

    Json expected = list;
    expected[3]["lang"] = "de";
    EXPECT_EQ(usersrig::document(g, users::ListFile), expected);
    const std::vector<long long> shown = usersrig::shownNumbers(g);
    EXPECT_EQ(shown.size(), 15u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 3), 0);
}

TEST(UsersRiddlesLanguageOverride, TheSameCodeStillRebuildsAndNoCodeRebuildsNothing) {
    struct Case {
        const char* what;
        const char* control;  // empty: a touch beside the panel
        bool rebuilt;
    };
    const Case cases[] = {
        {"the code the entry has", "usersRiddlesChoiceLangCode_en", true},
        {"a touch beside the panel", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TempDir documents("documents");
        harness::Game g(resources(), documents.path(), usersrig::landscape());
        g.start();
        usersrig::install(g, usersrig::twenty());
        openList(g);
        hold(g, "usersRiddlesTitle1", 900);
        ASSERT_EQ(overlay(g), UsersRiddlesChoiceLang::Name);
        // Changed behind the list's back: only a rebuild shows the new title.
        Json list = usersrig::listOf(usersrig::twenty());
        list[1]["title"] = "Renamed meanwhile";
        const std::string written = list.dump();
        g.writeDocument(users::ListFile, written);
        if (*c.control) {
            g.tap(c.control, 300);
        } else {
            const engine::ScreenBounds& s = g.rt().screen();
            engine::testkit::tapAt(g.host(), {s.minX + 20, s.maxY - 20});
            g.host().advance(300);
        }
        EXPECT_EQ(overlay(g), "");
        EXPECT_EQ(usersrig::document(g, users::ListFile), list);
        if (!*c.control) {
            EXPECT_EQ(g.readDocument(users::ListFile), written);  // not even rewritten
        }
        EXPECT_EQ(g.text("usersRiddlesTitle2") == "Renamed meanwhile", c.rebuilt);
    }
}

TEST(UsersRiddlesLanguageOverride, APlaceWithoutAnEntryOrAMissingListWritesNothing) {
    struct Case {
        const char* what;
        bool removeList;
        std::size_t id;
    };
    const Case cases[] = {
        {"a place past the list", false, 21},
        {"place zero", false, 0},
        {"no list file", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TempDir documents("documents");
        harness::Game g(resources(), documents.path(), usersrig::landscape());
        g.start();
        usersrig::install(g, usersrig::twenty());
        openList(g);
        const std::string before = g.readDocument(users::ListFile);
        if (c.removeList) std::filesystem::remove(g.rt().files().documentsPath(users::ListFile));
        UsersRiddlesChoiceLang::open(g.rt().scenes(), c.id);
        g.host().advance(200);
        ASSERT_EQ(overlay(g), UsersRiddlesChoiceLang::Name);
        g.tap("usersRiddlesChoiceLangCode_ru", 300);
        EXPECT_EQ(overlay(g), "");
        if (c.removeList) {
            EXPECT_FALSE(std::filesystem::exists(g.rt().files().documentsPath(users::ListFile)));
        } else {
            EXPECT_EQ(g.readDocument(users::ListFile), before);
        }
        EXPECT_EQ(usersrig::shownNumbers(g).size(), 20u);  // not rebuilt
    }
}
