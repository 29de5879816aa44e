// Table views: lazy row rendering, row touches (press, release, tap, swipes,
// cancel), the touch delay, timed scrolls to a row, the pinned header row,
// content position get/set, and row edits.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace widgets_test;

namespace {
constexpr Color Accent{0.929f, 0.404f, 0.224f, 1};

// A 400 x 400 table at (100, 50) with 100 rows of 40: rows 1 and 51 are headers.
struct TableRig : Rig {
    TableView* table = nullptr;
    std::vector<std::string> log;
    std::map<std::string, int> renders;

    explicit TableRig(std::int64_t delayMs = 0, int rows = 100) {
        TableViewOptions o;
        o.left = 100;
        o.top = 50;
        o.width = 400;
        o.height = 400;
        o.isBounceEnabled = false;
        o.rowTouchDelayMs = delayMs;
        o.onRowRender = [this](TableRow& row) {
            row.name = (row.isPinned() ? "pinned" : "row") + std::to_string(row.index());
            ++renders[row.name];
            TextOptions t;
            t.text = std::any_cast<std::string>(row.params);
            t.x = 10;
            t.y = row.rowHeight() / 2;
            t.fontSize = 18;
            Text& text = rt.display().newText(row, t);
            text.anchorX = 0;
        };
        o.onRowTouch = [this](const RowTouchEvent& e) {
            static const char* names[] = {"press", "release", "tap", "swipeLeft", "swipeRight", "cancelled"};
            log.push_back(std::string(names[static_cast<int>(e.phase)]) + " " + std::to_string(e.row->index()));
        };
        table = &newTableView(rt, layer, o);
        for (int i = 1; i <= rows; ++i) {
            RowOptions r;
            r.rowHeight = 40;
            r.isCategory = i == 1 || i == 51;
            r.rowColor = r.isCategory ? Accent : Color{0, 0, 0, i % 2 ? 0.1f : 0.2f};
            r.rowOverColor = colors::White;
            r.params = std::string(r.isCategory ? "Header " : "Row ") + std::to_string(i);
            table->insertRow(r);
        }
    }

    // Screen point over row `index` at the current content position.
    Point over(int index, double dx = 0) const {
        return {300 + dx, 50 + table->rowTop(index) + 20 + table->getContentPosition()};
    }

    void drag(Point from, double dx, double dy) {
        down(from);
        for (int i = 1; i <= 4; ++i) {
            advance(16);
            move({from.x + dx * i / 4, from.y + dy * i / 4});
        }
        advance(200);  // rest, so that no flick follows
        up({from.x + dx, from.y + dy});
    }
};
}  // namespace

TEST(TableView, RendersRowsOnceAsTheyComeIntoView) {
    TableRig r;
    EXPECT_EQ(r.renders.size(), 10u);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(r.renders["row" + std::to_string(i)], 1) << i;
    EXPECT_TRUE(r.table->row(10).isVisible);
    EXPECT_FALSE(r.table->row(11).isVisible);

    r.table->setContentPosition(-400);
    for (int i = 11; i <= 20; ++i) EXPECT_EQ(r.renders["row" + std::to_string(i)], 1) << i;
    EXPECT_FALSE(r.table->row(5).isVisible);
    EXPECT_EQ(r.renders.count("row21"), 0u);

    r.table->setContentPosition(0);
    EXPECT_EQ(r.renders["row1"], 1) << "a row is rendered once, not each time it comes back";

    r.table->reloadData();
    EXPECT_EQ(r.renders["row1"], 2);
    EXPECT_EQ(r.renders["row20"], 2);
    EXPECT_EQ(r.renders.count("row21"), 0u);
    EXPECT_EQ(testkit::shownTexts(r.rt).front(), "Header 1");
}

TEST(TableView, RowTouchPhases) {
    struct Case {
        const char* what;
        int row;
        double dx, dy;
        std::vector<std::string> expected;
        double offset = 0;  // content position afterwards
    };
    const std::vector<Case> cases = {
        {"tap", 3, 0, 0, {"press 3", "release 3", "tap 3"}},
        {"swipe left", 4, -80, 5, {"press 4", "swipeLeft 4", "release 4"}},
        {"swipe right", 4, 80, -5, {"press 4", "swipeRight 4", "release 4"}},
        {"short sideways drag", 4, 25, 0, {"press 4", "release 4"}},
        {"small wobble is still a tap", 6, 4, 4, {"press 6", "release 6", "tap 6"}},
        // The content follows the finger once it has moved past the drag slop of 10.
        {"vertical drag scrolls", 5, 0, -120, {"press 5", "cancelled 5"}, -110},
        {"header row takes no touch", 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        TableRig r;
        r.drag(r.over(c.row), c.dx, c.dy);
        EXPECT_EQ(r.log, c.expected) << c.what;
        EXPECT_EQ(r.table->getContentPosition(), c.offset) << c.what;
        EXPECT_EQ(r.rt.display().focus(), nullptr) << c.what;
    }
}

TEST(TableView, PressedRowShowsItsOverColour) {
    TableRig r;
    r.down(r.over(3));
    auto* bg = static_cast<RectObject*>(&r.table->row(3).child(0));
    EXPECT_EQ(bg->fill.color, colors::White);
    r.up(r.over(3));
    EXPECT_EQ(bg->fill.color, (Color{0, 0, 0, 0.1f}));
}

TEST(TableView, SwipeThroughTheTestKitByRowName) {
    TableRig r;
    testkit::swipe(r.host, "row7", -100, 0);
    testkit::swipe(r.host, "row8", 100, 0);
    EXPECT_EQ(r.log, (std::vector<std::string>{"press 7", "swipeLeft 7", "release 7", "press 8", "swipeRight 8",
                                               "release 8"}));
}

TEST(TableView, RowTouchDelay) {
    {
        TableRig r(110);
        r.down(r.over(3));
        r.advance(50);
        EXPECT_TRUE(r.log.empty()) << "no press before the delay";
        r.up(r.over(3));
        EXPECT_EQ(r.log, (std::vector<std::string>{"press 3", "release 3", "tap 3"}));
    }
    {
        TableRig r(110);
        r.down(r.over(3));
        r.advance(120);
        EXPECT_EQ(r.log, (std::vector<std::string>{"press 3"}));
        r.up(r.over(3));
        EXPECT_EQ(r.log.size(), 3u);
    }
    {
        TableRig r(110);
        r.down(r.over(3));
        r.advance(30);
        r.move(r.over(3, 0));
        r.move({300, r.over(3).y - 60});
        r.advance(300);
        r.up({300, r.over(3).y - 60});
        EXPECT_TRUE(r.log.empty()) << "a scroll that starts within the delay never presses";
        EXPECT_EQ(r.table->getContentPosition(), -50);
    }
}

TEST(TableView, ScrollToIndexOverTimeLandsExactly) {
    TableRig r;
    int done = 0;
    r.table->scrollToIndex(30, 300, [&] { ++done; });
    EXPECT_TRUE(r.table->isScrolling());
    r.advance(100);
    EXPECT_DOUBLE_EQ(r.table->getContentPosition(), -1160 * ease(Easing::OutQuad, 100.0 / 300));
    r.advance(100);
    EXPECT_DOUBLE_EQ(r.table->getContentPosition(), -1160 * ease(Easing::OutQuad, 200.0 / 300));
    r.advance(100);
    EXPECT_EQ(r.table->getContentPosition(), -1160);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(r.table->row(30).isVisible);
    EXPECT_EQ(r.table->row(30).contentBounds().y, 50) << "row 30 at the top of the view";
    r.advance(500);
    EXPECT_EQ(done, 1);

    r.table->scrollToIndex(100, 0);
    EXPECT_EQ(r.table->getContentPosition(), -3600) << "the last row cannot come above the bottom";
    r.table->scrollToIndex(1);
    EXPECT_EQ(r.table->getContentPosition(), 0);
}

TEST(TableView, HeaderRowStaysOnTopUntilTheNextPushesItAway) {
    TableRig r;
    EXPECT_EQ(testkit::find(r.rt, "pinned1"), nullptr) << "at the top the header row itself shows";

    r.table->setContentPosition(-200);
    DisplayObject* pinned = testkit::find(r.rt, "pinned1");
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->isShown());
    EXPECT_EQ(pinned->contentBounds().y, 50);
    EXPECT_EQ(testkit::shownTexts(r.rt).back(), "Header 1") << "drawn over the rows";

    // Touching the pinned header reaches no row beneath it, nor a control on that row.
    int pressed = 0;
    ImageButtonOptions o;
    o.x = 370;
    o.y = 20;
    o.width = 34;
    o.height = 34;
    o.defaultFile = "img/play.png";
    o.callbacks.onPress = [&](const ButtonEvent&) { ++pressed; };
    newImageButton(r.rt, r.table->row(6), o);  // row 6 lies under the header now
    r.drag({300, 70}, 0, 0);
    r.drag({470, 70}, 0, 0);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(pressed, 0);
    r.drag({470, 70}, 0, -40);
    EXPECT_EQ(r.table->getContentPosition(), -230) << "a drag on the pinned header scrolls the table";
    r.table->setContentPosition(-200);

    // Row 51 (top 2000) arrives 20 below the view's top: the pinned copy moves up by 20.
    r.table->setContentPosition(-1980);
    EXPECT_EQ(testkit::find(r.rt, "pinned1")->contentBounds().y, 30);

    r.table->setContentPosition(-2010);
    pinned = testkit::find(r.rt, "pinned51");
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->isShown());
    EXPECT_EQ(pinned->contentBounds().y, 50);
    EXPECT_FALSE(testkit::isShown(r.rt, "pinned1"));

    r.table->setContentPosition(0);
    EXPECT_FALSE(testkit::isShown(r.rt, "pinned51"));
}

TEST(TableView, ContentPositionIsReportedAndTakenBack) {
    double stored = 0;
    {
        TableRig r;
        r.drag(r.over(8), 0, -150);
        stored = r.table->getContentPosition();
        EXPECT_EQ(stored, -140);
    }
    TableRig again;
    again.table->setContentPosition(stored);
    EXPECT_EQ(again.table->getContentPosition(), -140);
    EXPECT_TRUE(again.table->row(8).isVisible);
    again.drag(again.over(8), 0, 0);
    EXPECT_EQ(again.log, (std::vector<std::string>{"press 8", "release 8", "tap 8"}));

    again.table->setContentPosition(-99999);
    EXPECT_EQ(again.table->getContentPosition(), -3600);
    again.table->setContentPosition(50);
    EXPECT_EQ(again.table->getContentPosition(), 0);

}

TEST(TableView, PositionOfALongerListIsClampedToAShorterOne) {
    TableRig shorter(0, 20);
    shorter.table->setContentPosition(-1000);
    EXPECT_EQ(shorter.table->getContentPosition(), -400);
}

TEST(TableView, DeletingAndInsertingRowsRenumbers) {
    TableRig r;
    TableRow& second = r.table->row(2);
    TableRow& third = r.table->row(3);
    r.table->deleteRow(2);
    EXPECT_EQ(r.table->getNumRows(), 99);
    EXPECT_EQ(second.index(), 0);
    EXPECT_EQ(&r.table->row(2), &third);
    EXPECT_EQ(third.index(), 2);
    EXPECT_EQ(r.table->rowTop(2), 40);
    EXPECT_EQ(r.table->contentHeight(), 99 * 40);
    r.drag(r.over(2), 0, 0);
    EXPECT_EQ(r.log, (std::vector<std::string>{"press 2", "release 2", "tap 2"}));

    r.table->setContentPosition(-3560);
    r.table->deleteRow(99);
    EXPECT_EQ(r.table->getContentPosition(), -3520) << "the content got shorter";

    r.table->deleteAllRows();
    EXPECT_EQ(r.table->getNumRows(), 0);
    EXPECT_EQ(r.table->getContentPosition(), 0);
    RowOptions o;
    o.params = std::string("again");
    TableRow& fresh = r.table->insertRow(o);
    EXPECT_EQ(fresh.index(), 1);
    EXPECT_EQ(r.renders["row1"], 2) << "the new row 1 is rendered at once, being in view";
}

TEST(TableView, DragFromAButtonInARowScrollsTheTable) {
    TableRig r;
    std::vector<TouchPhase> button;
    ImageButtonOptions o;
    o.x = 370;
    o.y = 20;
    o.width = 34;
    o.height = 34;
    o.defaultFile = "img/play.png";
    o.callbacks.onEvent = [&](const ButtonEvent& e) { button.push_back(e.phase); };
    newImageButton(r.rt, r.table->row(4), o);
    Point at{100 + 370, r.over(4).y};
    r.drag(at, 0, -100);
    EXPECT_EQ(button, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));
    EXPECT_TRUE(r.log.empty()) << "the row never saw the touch";
    EXPECT_LT(r.table->getContentPosition(), -50);
}

TEST(TableView, ALongTableDrawsOnlyAScreenful) {
    auto drawnObjects = [](int rows) {
        TableRig r(0, rows);
        r.table->setContentPosition(-r.table->rowTop(rows / 2));
        r.host.renderFrame();
        return std::make_pair(r.rt.display().lastFrameStats().objects, r.renders.size());
    };
    auto [few, renderedFew] = drawnObjects(30);
    auto [many, renderedMany] = drawnObjects(400);
    EXPECT_EQ(many, few) << "the same screenful is drawn whatever the length";
    EXPECT_EQ(renderedMany, renderedFew) << "rows never in view are never rendered";
    EXPECT_LE(renderedMany, 25u);
}
