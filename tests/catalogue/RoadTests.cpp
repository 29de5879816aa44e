// The road of a thematic riddle, as a player walks it: start, the logo, the
// menu, the catalogue, a page turned by a swipe, a tile, its details, Play,
// the loading screen, the play screen, every cell filled by taps, the result
// and Next, back to the catalogue whose tile now shows the time and stamp.
#include "support/Harness.hpp"

#include "lib/riddles/Items.hpp"
#include "scenes/activity.hpp"
#include "scenes/loadSaveRiddle.hpp"
#include "scenes/riddle.hpp"
#include "scenes/riddleMenu.hpp"
#include "lib/timeRecords.hpp"
#include "lib/timers/timers.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

}  // namespace

TEST(Road, FromTheMenuIntoARiddleAndBackToItsSolvedTile) {
    constexpr int Level = 17;  // on page 2
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    engine::HeadlessHost& host = g.host();
    engine::Runtime& rt = g.rt();

    g.launch();
    EXPECT_EQ(g.current(), "scenes.preview");
    host.advance(2200);
    ASSERT_EQ(g.current(), "scenes.menu");
    // The first menu after installation shows the announcement; its back control closes it.
    ASSERT_EQ(rt.scenes().overlayName(), "scenes.clientMessage");
    g.tap("clientMessageBackButton");
    ASSERT_EQ(rt.scenes().overlayName(), "");

    g.tap("menuThematicRiddlesButton");
    ASSERT_EQ(g.current(), "scenes.levels");
    EXPECT_EQ(g.text("levelsPageLabel"), "1 / 23");
    const auto& s = rt.screen();
    engine::testkit::swipeAt(host, {(s.minX + s.maxX) / 2, s.maxY - 150}, -160, 0);
    host.advance(200);
    EXPECT_EQ(g.text("levelsPageLabel"), "2 / 23");
    EXPECT_EQ(g.record()["numberPage"], 2);
    EXPECT_EQ(g.text("levelTileTime17"), "00:00:00");
    EXPECT_FALSE(g.shown("levelTileStamp17"));

    g.tap("levelTileCard17");
    ASSERT_EQ(g.current(), "scenes.detailsRiddle");
    EXPECT_EQ(g.text("detailsTitle"), "Details of riddle # 17");
    auto record = g.app().riddleLibrary.loadWithFallback("en", Level);
    ASSERT_TRUE(record);
    const riddles::CategoryTable table = record.value()->categoryes;

    g.tap("detailsPlayButton", 100);
    ASSERT_EQ(g.current(), "scenes.reloadRiddle");
    host.advance(8800);  // the quote stands 9000 ms
    EXPECT_EQ(g.current(), "scenes.reloadRiddle");
    host.advance(300);
    ASSERT_EQ(g.current(), "scenes.riddle");

    // Every cell by taps: the cell, then its value in the chooser.
    host.advance(1000);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            const int id = (row - 1) * 5 + column;
            const int index = riddles::correctEntry(table, row, column).index;
            g.tap("cellBackground" + std::to_string(id), 100);
            ASSERT_EQ(rt.scenes().overlayName(), "scenes.activity") << id;
            g.tap("activityRowText" + std::to_string(index), 100);
        }
    host.advance(300);
    ASSERT_EQ(rt.scenes().overlayName(), "scenes.result");

    const auto time =
        play::KindSettingsFile(rt.files(), Calendar::system(), rt.files().documentsPath("thematicRiddles/settings.json"))
            .find(*play::LevelKey::number(Level));
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->complited);

    g.tap("resultNextButton", 600);
    ASSERT_EQ(g.current(), "scenes.levels");
    EXPECT_EQ(g.text("levelsPageLabel"), "2 / 23");
    EXPECT_TRUE(g.shown("levelTileStamp17"));
    EXPECT_EQ(g.text("levelTileTime17"), formatClockText(time->seconds));
    EXPECT_FALSE(g.shown("levelTileStamp16"));
}
