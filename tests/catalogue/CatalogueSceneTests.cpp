// The catalogue on the virtual clock, booted from the start-up road: pages,
// turns by arrow, swipe and drag, the stored page of each kind, tile times
// and stamps, the teaser label and the way into the details screen.
#include "CatalogueFixtures.hpp"
#include "support/Harness.hpp"

#include "lib/detailsRecord.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/timeRecords.hpp"
#include "scenes/levels.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

namespace {

using engine::testkit::swipe;
using engine::testkit::swipeAt;

std::string fixtureText() { return riddles::writeJsonText(fixtures::recordJson(fixtures::conditions())); }

// German records 31 to 33 only, so that riddle 34 lacks one.
const harness::Resources& germanResources() {
    static const harness::Resources resources({{"riddle_de_31.json", fixtureText()},
                                           {"riddle_de_32.json", fixtureText()},
                                           {"riddle_de_33.json", fixtureText()}});
    return resources;
}

struct Catalogue : ::testing::Test {
    harness::TempDir documents{"documents"};
    std::unique_ptr<harness::Game> game;

    void boot(harness::Setup options = {}) {
        game = std::make_unique<harness::Game>(germanResources(), documents.path(), std::move(options));
        game->start();
    }
    void openThematic() {
        game->tap("menuThematicRiddlesButton");
        ASSERT_EQ(game->current(), "scenes.levels");
    }
    // From the menu, as the symbolic riddles chooser will open it.
    void openSymbolic() {
        if (game->current() == "scenes.levels") game->tap("levelsBackButton");
        ASSERT_EQ(game->current(), "scenes.menu");
        LevelsParams p;
        p.symbolicRiddle = true;
        Levels::open(game->rt().scenes(), p);
        game->host().advance(200);
        ASSERT_EQ(game->current(), "scenes.levels");
    }
    std::vector<int> tiles(int from = 1, int to = 331) {
        std::vector<int> shown;
        for (int n = from; n <= to; ++n)
            if (game->shown("levelTile" + std::to_string(n))) shown.push_back(n);
        return shown;
    }
    // Puts a mark into the catalogue as it stands; a rebuilt catalogue has none.
    void mark() {
        engine::Scene* scene = game->rt().scenes().findScene("scenes.levels");
        ASSERT_NE(scene, nullptr);
        game->rt().display().newGroup(scene->view()).name = "testMark";
    }
    bool rebuilt() { return engine::testkit::find(game->rt(), "testMark") == nullptr; }
    // A point on the swipe area, below the tiles.
    engine::Point between() {
        const auto& s = game->rt().screen();
        return {(s.minX + s.maxX) / 2, s.maxY - 120};
    }
};

std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int n = from; n <= to; ++n) r.push_back(n);
    return r;
}

}  // namespace

TEST_F(Catalogue, PagesTurnByArrowAndSwipeAndStopAtBothEnds) {
    boot();
    openThematic();
    EXPECT_EQ(tiles(), range(1, 15));
    EXPECT_EQ(game->text("levelsPageLabel"), "1 / 23");

    // On page 1 the previous arrow and a right swipe rewrite page 1 and rebuild nothing.
    mark();
    game->tap("levelsPrevPage");
    EXPECT_FALSE(rebuilt());
    EXPECT_EQ(game->record()["numberPage"], 1);
    swipeAt(game->host(), between(), 150, 0);
    game->host().advance(100);
    EXPECT_FALSE(rebuilt());

    // A swipe to the left turns to page 2 and stores it.
    swipeAt(game->host(), between(), -150, 0);
    game->host().advance(100);
    EXPECT_EQ(game->current(), "scenes.levels");
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(tiles(), range(16, 30));
    EXPECT_EQ(game->record()["numberPage"], 2);
    EXPECT_EQ(game->text("levelsPageLabel"), "2 / 23");

    // Exactly 100 either way is no swipe.
    mark();
    for (double dx : {100.0, -100.0}) {
        swipeAt(game->host(), between(), dx, 0);
        game->host().advance(100);
        EXPECT_FALSE(rebuilt()) << dx;
        EXPECT_EQ(game->record()["numberPage"], 2);
    }

    // The next arrow up to the last page, which holds tile 331 alone.
    for (int page = 3; page <= 23; ++page) game->tap("levelsNextPage", 100);
    EXPECT_EQ(tiles(300, 331), std::vector<int>{331});
    EXPECT_EQ(game->text("levelsPageLabel"), "23 / 23");
    mark();
    game->tap("levelsNextPage");
    EXPECT_FALSE(rebuilt());
    EXPECT_EQ(game->record()["numberPage"], 23);
    game->tap("levelsPrevPage");
    EXPECT_EQ(game->record()["numberPage"], 22);
}

TEST_F(Catalogue, ADragThatBeginsOnATileTurnsThePageAndOpensNothing) {
    boot();
    openThematic();
    // A short wobble on a tile opens its details.
    swipe(game->host(), "levelTileCard7", 30, 10);
    game->host().advance(200);
    EXPECT_EQ(game->current(), "scenes.detailsRiddle");
    EXPECT_EQ(game->text("detailsTitle"), "Details of riddle # 7");
    game->tap("detailsBackButton");
    ASSERT_EQ(game->current(), "scenes.levels");
    mark();

    // A long drag: the page turns while the finger is still down.
    engine::HeadlessHost& host = game->host();
    engine::Runtime& rt = game->rt();
    const engine::Rect card = engine::testkit::get(rt, "levelTileCard3").contentBounds();
    const engine::Point start{card.x + card.width / 2, card.y + card.height / 2};
    rt.dispatchTouch(engine::TouchPhase::Began, start);
    host.advance(30);
    rt.dispatchTouch(engine::TouchPhase::Moved, {start.x - 60, start.y});
    host.advance(30);
    EXPECT_FALSE(rebuilt());
    rt.dispatchTouch(engine::TouchPhase::Moved, {start.x - 130, start.y});
    host.advance(30);
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(tiles(1, 40), range(16, 30));
    // Going on over the new page's tiles and lifting the finger on one of
    // them turns no further page and opens nothing.
    rt.dispatchTouch(engine::TouchPhase::Moved, {start.x - 180, start.y});
    host.advance(30);
    rt.dispatchTouch(engine::TouchPhase::Ended, {start.x - 180, start.y});
    host.advance(200);
    EXPECT_EQ(game->current(), "scenes.levels");
    EXPECT_EQ(game->record()["numberPage"], 2);
    EXPECT_EQ(game->text("levelsPageLabel"), "2 / 23");
}

TEST_F(Catalogue, TilesShowTimesAndStampsOfTheirKind) {
    boot();
    const engine::Files& files = game->rt().files();
    const play::KindSettingsFile thematic(files, Calendar::system(), files.documentsPath("thematicRiddles/settings.json"));
    thematic.write(*play::LevelKey::number(2), 95, false);
    thematic.write(*play::LevelKey::number(3), 3725, true);
    const play::KindSettingsFile symbolic(files, Calendar::system(), files.documentsPath("symbolicRiddles/settings.json"));
    symbolic.write(*play::LevelKey::number(2), 61, true);
    openThematic();
    EXPECT_EQ(game->text("levelTileTime1"), "00:00:00");
    EXPECT_FALSE(game->shown("levelTileStamp1"));
    EXPECT_EQ(game->text("levelTileTime2"), "00:01:35");
    EXPECT_FALSE(game->shown("levelTileStamp2"));
    EXPECT_EQ(game->text("levelTileTime3"), "01:02:05");
    EXPECT_TRUE(game->shown("levelTileStamp3"));

    openSymbolic();
    EXPECT_EQ(game->text("levelsPageLabel"), "1 / " + std::to_string((game->app().sklets.count() + 14) / 15));
    EXPECT_EQ(game->text("levelTileTime2"), "00:01:01");
    EXPECT_TRUE(game->shown("levelTileStamp2"));
    EXPECT_FALSE(game->shown("levelTileStamp3"));
}

TEST_F(Catalogue, EachKindRemembersItsOwnPage) {
    boot();
    openThematic();
    game->tap("levelsNextPage");
    game->tap("levelsNextPage");
    openSymbolic();
    EXPECT_EQ(game->text("levelsPageLabel").substr(0, 4), "1 / ");
    game->tap("levelsNextPage");
    EXPECT_EQ(game->record()["numberPage"], 3);
    EXPECT_EQ(game->record()["numberPageSymbolicRiddle"], 2);

    // Through the details screen and back.
    game->tap("levelTileCard17");
    ASSERT_EQ(game->current(), "scenes.detailsRiddle");
    game->tap("detailsBackButton");
    EXPECT_EQ(game->text("levelsPageLabel").substr(0, 4), "2 / ");
    game->tap("levelsBackButton");
    ASSERT_EQ(game->current(), "scenes.menu");
    openThematic();
    EXPECT_EQ(game->text("levelsPageLabel"), "3 / 23");
}

TEST_F(Catalogue, TeaserMarksTheRiddlesTheLanguageLacks) {
    struct Case {
        std::string language;
        int page;
        std::vector<int> teasers;
    };
    const Case cases[] = {
        {"de", 3, range(34, 45)},  // German holds 31..33 here
        {"hi", 1, range(1, 15)},   // Hindi holds no riddle
        {"en", 1, range(6, 15)},   // English holds 1..5 in this build's data at least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        harness::TempDir docs("documents");
        harness::Setup options;
        options.language = c.language;
        harness::Game g(germanResources(), docs.path(), options);
        g.start();
        g.app().settings.set("numberPage", c.page);
        g.tap("menuThematicRiddlesButton");
        std::vector<int> teasers;
        for (int n = 15 * (c.page - 1) + 1; n <= 15 * c.page; ++n)
            if (g.shown("levelTileTeaser" + std::to_string(n))) teasers.push_back(n);
        if (c.language == "en") {
            // Whatever English records are shipped, 1..5 are; the others are
            // marked exactly when their record is missing.
            for (int n = 1; n <= 15; ++n) {
                const bool present = g.app().riddleLibrary.loadTest("en", n);
                EXPECT_EQ(std::count(teasers.begin(), teasers.end(), n) == 1, !present) << n;
            }
            EXPECT_TRUE(std::find(teasers.begin(), teasers.end(), 1) == teasers.end());
            continue;
        }
        EXPECT_EQ(teasers, c.teasers);
        if (!c.teasers.empty()) {
            const std::string n = std::to_string(c.teasers.front());
            EXPECT_EQ(g.text("levelTileTeaser" + n), g.app().languages.getTextByLanguage("sceneLevels", "teaserEn"));
            // The label's line stands on its strip, inside the strip's border.
            const engine::Rect label = engine::testkit::get(g.rt(), "levelTileTeaser" + n).contentBounds();
            const engine::Rect strip = engine::testkit::get(g.rt(), "levelTileTeaserStrip" + n).contentBounds();
            EXPECT_GE(label.y, strip.y);
            EXPECT_LE(label.bottom(), strip.bottom());
        }

        // The static symbolic catalogue never carries the label.
        g.tap("levelsBackButton");
        LevelsParams p;
        p.symbolicRiddle = true;
        Levels::open(g.rt().scenes(), p);
        g.host().advance(200);
        for (int n = 1; n <= 15; ++n) EXPECT_FALSE(g.shown("levelTileTeaser" + std::to_string(n))) << n;
    }
}

TEST_F(Catalogue, ATileTapOpensItsDetailsWithItsKindAndStamp) {
    boot();
    const engine::Files& files = game->rt().files();
    play::KindSettingsFile(files, Calendar::system(), files.documentsPath("thematicRiddles/settings.json"))
        .write(*play::LevelKey::number(4), 10, true);
    openThematic();
    game->tap("levelTileCard4");
    ASSERT_EQ(game->current(), "scenes.detailsRiddle");
    EXPECT_TRUE(game->shown("detailsStamp"));
    EXPECT_EQ(game->text("detailsTitle"), "Details of riddle # 4");
    game->tap("detailsBackButton");
    game->tap("levelTileCard5");
    EXPECT_FALSE(game->shown("detailsStamp"));
    // The back key on the details screen only hides overlays: nothing here.
    engine::testkit::pressBack(game->host());
    game->host().advance(200);
    EXPECT_EQ(game->current(), "scenes.detailsRiddle");
    // The catalogue's own back leads to the menu.
    game->tap("detailsBackButton");
    game->tap("levelsBackButton");
    EXPECT_EQ(game->current(), "scenes.menu");
}

TEST(CatalogueAnalytics, TapsAreLoggedWithTheirScreenOnARealDevice) {
    harness::TempDir documents("documents");
    harness::Setup options;
    options.profile = {{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}};
    harness::Game g(germanResources(), documents.path(), options);
    g.start();
    g.tap("menuThematicRiddlesButton");
    g.tap("levelTileCard4");
    g.tap("detailsYoutubeButton");
    g.tap("detailsBackButton");
    g.tap("levelsBackButton");
    using Event = engine::FakeAnalytics::Event;
    std::vector<Event> logged;
    for (const Event& e : g.host().analytics().events)
        if (e.category == "menu" || e.category == "levels" || e.category == "detailsRiddle") logged.push_back(e);
    const std::vector<Event> expected{
        {"menu", "Press button thematicRiddles", "menu_thematicRiddlesButton", true},
        {"levels", "Press button: 4 riddle", "levels_4_Button", true},
        {"detailsRiddle", "Press button Youtube: 4 riddle", "detailsRiddle_YoutubeButton_4_riddle", true},
        {"detailsRiddle", "Press button Back", "detailsRiddle_BackButton", true},
        {"levels", "Press button Back", "levels_BackButton", true},
    };
    EXPECT_EQ(logged, expected);
}
