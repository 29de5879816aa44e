// The catalogue's arithmetic: pages of fifteen tiles, page turns at the ends,
// the swipe threshold, the stored page and where the tiles stand.
#include <gtest/gtest.h>

#include "lib/levelsPages.hpp"

using levels::Kind;

TEST(CataloguePages, PageCountAndTilesOfAPage) {
    struct Case {
        int count;
        int pages;
        int page;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        {331, 23, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {331, 23, 2, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {331, 23, 23, {331}},
        {300, 20, 20, {286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300}},
        {15, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {16, 2, 2, {16}},
        {1, 1, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", page " + std::to_string(c.page));
        EXPECT_EQ(levels::getMaxPage(c.count), c.pages);
        EXPECT_EQ(levels::tileNumbers(c.page, c.count), c.tiles);
    }
    // An empty list still has one (empty) page, never page 0.
    EXPECT_EQ(levels::getMaxPage(0), 1);
    EXPECT_TRUE(levels::tileNumbers(1, 0).empty());
}

TEST(CataloguePages, TurnsStopAtBothEndsWithoutRebuilding) {
    struct Case {
        int page, step, maxPage;
        levels::PageTurn expected;
    };
    const Case cases[] = {
        {1, -1, 23, {1, false}},  {1, +1, 23, {2, true}},  {12, -1, 23, {11, true}},
        {23, +1, 23, {23, false}}, {23, -1, 23, {22, true}}, {1, +1, 1, {1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " by " + std::to_string(c.step));
        const auto turn = levels::turnPage(c.page, c.step, c.maxPage);
        EXPECT_EQ(turn.page, c.expected.page);
        EXPECT_EQ(turn.rebuild, c.expected.rebuild);
    }
}

TEST(CataloguePages, SwipeOfExactlyTheThresholdTurnsNoPage) {
    struct Case {
        double dx;
        int step;
    };
    const Case cases[] = {{100, 0}, {-100, 0}, {100.5, -1}, {-100.5, 1}, {0, 0}, {250, -1}, {-250, 1}, {99, 0}};
    for (const Case& c : cases) EXPECT_EQ(levels::swipeStep(c.dx), c.step) << "dx " << c.dx;
}

TEST(CataloguePages, StoredPageIsPerKindAndKeptInRange) {
    const engine::Json settings = {{"numberPage", 7}, {"numberPageSymbolicRiddle", 3}};
    EXPECT_EQ(levels::storedPage(settings, Kind::Thematic, 23), 7);
    EXPECT_EQ(levels::storedPage(settings, Kind::Symbolic, 20), 3);
    EXPECT_EQ(levels::storedPage(engine::Json::object(), Kind::Thematic, 23), 1);
    EXPECT_EQ(levels::storedPage({{"numberPage", "7"}}, Kind::Thematic, 23), 1);
    EXPECT_EQ(levels::storedPage({{"numberPage", 99}}, Kind::Thematic, 23), 23);
    EXPECT_EQ(levels::storedPage({{"numberPage", -4}}, Kind::Thematic, 23), 1);
    EXPECT_STREQ(levels::kindInfo(Kind::Thematic).folder, "thematicRiddles/");
    EXPECT_STREQ(levels::kindInfo(Kind::Symbolic).folder, "symbolicRiddles/");
    EXPECT_EQ(levels::kindOfFlags(true, true), Kind::Thematic);
    EXPECT_EQ(levels::kindOfFlags(false, true), Kind::Symbolic);
    EXPECT_FALSE(levels::kindOfFlags(false, false));
}

TEST(CataloguePages, TilesAreCentredOnTheVisibleArea) {
    engine::ScreenBounds screen;
    screen.minX = -100;  // a window wider than the content area
    screen.maxX = 1060;
    const auto first = levels::tileCentre(0, screen);
    const auto middle = levels::tileCentre(7, screen);
    const auto last = levels::tileCentre(14, screen);
    EXPECT_DOUBLE_EQ(levels::tileScale(screen), 1);
    EXPECT_DOUBLE_EQ(middle.x, 480);
    EXPECT_DOUBLE_EQ(first.x, 480 - 2 * 160);
    EXPECT_DOUBLE_EQ(last.x, 480 + 2 * 160);
    EXPECT_DOUBLE_EQ(first.y, 140);
    EXPECT_DOUBLE_EQ(middle.y, 300);
    EXPECT_DOUBLE_EQ(last.y, 460);

    // A portrait screen: five rows of three, at full size where three fit.
    screen.minX = 0;
    screen.maxX = 540;
    EXPECT_EQ(levels::tileGrid(screen).columns, 3);
    EXPECT_EQ(levels::tileGrid(screen).rows, 5);
    EXPECT_DOUBLE_EQ(levels::tileScale(screen), 1);
    const auto left = levels::tileCentre(3, screen);  // the second row's first tile
    EXPECT_DOUBLE_EQ(left.x, 270 - 160);
    EXPECT_DOUBLE_EQ(left.y, 140 + 160);
    EXPECT_DOUBLE_EQ(levels::tileCentre(14, screen).y, 140 + 4 * 160);
    // Narrower still, the three columns shrink so that no tile is cut off.
    screen.maxX = 400;
    const double s = levels::tileScale(screen);
    EXPECT_DOUBLE_EQ(s, 400.0 / 480);
    EXPECT_GE(levels::tileCentre(0, screen).x - levels::TileSize * s / 2, 0);
}

TEST(CataloguePages, RowsStandAsDrawnOnA16By9ScreenAndCentredOnATallerOne) {
    struct Case {
        double width, height;
        double firstRowY, lastRowY;
    };
    const Case cases[] = {
        {960, 540, 140, 460},          // the screen the rows were drawn for: the block fills its room
        {960, 720, 140 + 90, 460 + 90},  // 4:3: the spare 180 units split above and below
        {540, 960, 140 + 50, 780 + 50},  // five rows of three
    };
    for (const Case& c : cases) {
        engine::ScreenBounds screen;
        screen.maxX = c.width;
        screen.maxY = c.height;
        EXPECT_DOUBLE_EQ(levels::tileCentre(0, screen).y, c.firstRowY) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(levels::tileCentre(14, screen).y, c.lastRowY) << c.width << "x" << c.height;
        EXPECT_LE(levels::tileCentre(14, screen).y + levels::TileSize / 2, c.height - levels::BottomMargin);
    }
}
