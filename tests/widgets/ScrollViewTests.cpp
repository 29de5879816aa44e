// Scroll views: dragging, the ends with and without bounce, momentum, timed
// scrolls on the virtual clock, and a drag that starts on a button inside.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {
struct ScrollRig : Rig {
    ScrollView* view = nullptr;
    std::vector<TouchPhase> phases;

    // A 300 x 400 view at (100, 50) holding 1000 units of rows.
    ScrollView& make(bool bounce, bool horizontal = false) {
        ScrollViewOptions o;
        o.left = 100;
        o.top = 50;
        o.width = 300;
        o.height = 400;
        o.isBounceEnabled = bounce;
        o.horizontalScrollDisabled = !horizontal;
        o.listener = [this](const ScrollEvent& e) { phases.push_back(e.phase); };
        view = &newScrollView(rt, layer, o);
        for (int i = 0; i < 20; ++i) {
            RectObject& row = rt.display().newRect(view->content(), 0, i * 50, horizontal ? 600 : 300, 48);
            row.anchorX = 0;
            row.anchorY = 0;
        }
        return *view;
    }

    // A drag that rests before the finger is lifted, so no flick follows.
    void slowDrag(Point from, Point to) {
        down(from);
        advance(16);
        move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        advance(16);
        move(to);
        advance(200);
        up(to);
    }
};
}  // namespace

TEST(ScrollView, ContentFollowsTheFingerAndStaysWhereItWasLeft) {
    ScrollRig r;
    ScrollView& v = r.make(true);
    r.slowDrag({250, 400}, {250, 250});
    EXPECT_EQ(v.getContentPosition(), (Point{0, -150}));
    r.advance(1000);
    EXPECT_EQ(v.getContentPosition(), (Point{0, -150}));
    EXPECT_FALSE(v.isScrolling());
    EXPECT_EQ(v.content().y, -150);
    EXPECT_EQ(r.phases.front(), TouchPhase::Began);
    EXPECT_EQ(r.phases.back(), TouchPhase::Ended);
    EXPECT_EQ(r.rt.display().focus(), nullptr);

    // Horizontal movement is ignored while horizontal scrolling is disabled.
    r.slowDrag({250, 300}, {150, 300});
    EXPECT_EQ(v.getContentPosition(), (Point{0, -150}));
}

TEST(ScrollView, EndsStopTheContentOrBounceItBack) {
    // Content 998 high in a 400 high view: offsets run from -598 to 0.
    {
        ScrollRig r;
        ScrollView& v = r.make(false);
        r.slowDrag({250, 100}, {250, 300});
        EXPECT_EQ(v.getContentPosition().y, 0) << "no bounce: the top holds";
        r.slowDrag({250, 440}, {250, 60});
        r.slowDrag({250, 440}, {250, 60});
        EXPECT_EQ(v.getContentPosition().y, -598);
    }
    {
        ScrollRig r;
        ScrollView& v = r.make(true);
        r.down({250, 100});
        r.advance(16);
        r.move({250, 300});
        EXPECT_EQ(v.getContentPosition().y, 100) << "beyond the end the content follows half the finger";
        r.advance(200);
        r.up({250, 300});
        EXPECT_TRUE(v.isScrolling());
        r.advance(400);  // the bounce back takes about 300 ms
        EXPECT_EQ(v.getContentPosition().y, 0);
        EXPECT_FALSE(v.isScrolling());
    }
}

TEST(ScrollView, FlickCarriesOnAndComesToRestInsideTheContent) {
    ScrollRig r;
    ScrollView& v = r.make(true);
    r.down({250, 400});
    for (int i = 1; i <= 4; ++i) {
        r.advance(16);
        r.move({250, 400 - 20.0 * i});
    }
    r.up({250, 320});  // 1.25 units per ms at the release
    EXPECT_EQ(v.getContentPosition().y, -80);
    r.advance(100);
    double later = v.getContentPosition().y;
    EXPECT_LT(later, -80) << "momentum carries the content on";
    r.advance(3000);
    double rest = v.getContentPosition().y;
    EXPECT_FALSE(v.isScrolling());
    EXPECT_LT(rest, later);
    EXPECT_GE(rest, -598);

    // A flick that would run past the end stops at the end after its bounce.
    for (int k = 0; k < 3; ++k) {
        r.down({250, 440});
        for (int i = 1; i <= 4; ++i) {
            r.advance(16);
            r.move({250, 440 - 60.0 * i});
        }
        r.up({250, 200});
        r.advance(3000);
    }
    EXPECT_EQ(v.getContentPosition().y, -598);

    // A touch stops a moving view where it stands.
    r.down({250, 100});
    for (int i = 1; i <= 4; ++i) {
        r.advance(16);
        r.move({250, 100 + 60.0 * i});
    }
    r.up({250, 340});
    r.advance(50);
    r.down({250, 300});
    double caught = v.getContentPosition().y;
    r.advance(500);
    EXPECT_EQ(v.getContentPosition().y, caught);
    r.up({250, 300});
}

TEST(ScrollView, TimedScrollEasesOutOnTheEngineClock) {
    ScrollRig r;
    ScrollView& v = r.make(true, true);  // content 600 x 998 in 300 x 400
    int done = 0;
    v.scrollToPosition(-200, -400, 300, [&] { ++done; });
    r.advance(150);
    double k = ease(Easing::OutQuad, 0.5);
    EXPECT_DOUBLE_EQ(v.getContentPosition().x, -200 * k);
    EXPECT_DOUBLE_EQ(v.getContentPosition().y, -400 * k);
    EXPECT_EQ(done, 0);
    r.advance(150);
    EXPECT_EQ(v.getContentPosition(), (Point{-200, -400}));
    EXPECT_EQ(done, 1);
    r.advance(500);
    EXPECT_EQ(done, 1);

    // Targets beyond the content are clamped; an absent axis keeps its offset; 0 ms is at once.
    v.scrollToPosition(std::nullopt, -5000, 0, [&] { ++done; });
    EXPECT_EQ(v.getContentPosition(), (Point{-200, -598}));
    EXPECT_EQ(done, 2);
    v.scrollToPosition(100, std::nullopt);
    EXPECT_EQ(v.getContentPosition(), (Point{0, -598}));
}

TEST(ScrollView, DragFromAButtonInsideHandsTheTouchToTheView) {
    ScrollRig r;
    ScrollView& v = r.make(false);
    std::vector<TouchPhase> button;
    ImageButtonOptions o;
    o.x = 150;
    o.y = 100;  // content coordinates; on screen (250, 150)
    o.defaultFile = "img/play.png";
    o.overFile = "img/playOver.png";
    o.callbacks.onEvent = [&](const ButtonEvent& e) { button.push_back(e.phase); };
    Button& b = newImageButton(r.rt, v.content(), o);
    b.name = "inner";

    r.down({250, 150});
    EXPECT_TRUE(b.isPressed());
    r.advance(16);
    r.move({250, 145});  // within the slop: still the button's
    EXPECT_EQ(v.getContentPosition().y, 0);
    r.advance(16);
    r.move({250, 130});
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(button, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
    EXPECT_EQ(r.rt.display().focus(), &v);
    r.advance(16);
    EXPECT_EQ(v.getContentPosition().y, -10) << "the view follows the finger past the slop of 10";
    r.move({250, 80});
    EXPECT_EQ(v.getContentPosition().y, -60);
    r.advance(200);
    r.up({250, 80});
    EXPECT_EQ(button.size(), 3u) << "the button hears nothing more of this touch";
    EXPECT_EQ(r.rt.display().focus(), nullptr);

    // A plain tap on the button still releases it.
    button.clear();
    testkit::tap(r.host, "inner");
    EXPECT_EQ(button, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(ScrollView, ContentOutsideTheViewIsClippedAndUntouchable) {
    ScrollRig r;
    ScrollView& v = r.make(false);
    int hits = 0;
    RectObject& low = r.rt.display().newRect(v.content(), 150, 600, 100, 40);  // below the view's bottom
    low.addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) ++hits;
        return true;
    });
    r.down({250, 650});  // on screen where `low` would be drawn
    r.up({250, 650});
    EXPECT_EQ(hits, 0);
    v.scrollToPosition(std::nullopt, -300);
    r.down({250, 350});
    r.up({250, 350});
    EXPECT_EQ(hits, 1);
}
