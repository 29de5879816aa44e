// The play clock on the virtual clock: text and image forms, ticking,
// pause and resume, hiding by tap, and long times.
#include "startup_rig.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

namespace {

ClockParams textForm(std::int64_t seconds = 0) {
    ClockParams p;
    p.typeOutput = "font";
    p.secondsLeft = seconds;
    p.x = 100;
    p.y = 100;
    return p;
}

}  // namespace

TEST(ClockText, Formatting) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},       {59, "00:00:59"},      {725, "00:12:05"},  {4325, "01:12:05"},
        {86399, "23:59:59"},   {359999, "99:59:59"},  {360000, "100:00:00"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(formatClockText(s), text) << s;
}

TEST(ClockImage, Frames) {
    EXPECT_EQ(clockImageFrames(5 * 60 + 40), (std::array<int, 4>{10, 5, 4, 10}));
    EXPECT_EQ(clockImageFrames(0), (std::array<int, 4>{10, 10, 10, 10}));
    EXPECT_EQ(clockImageFrames(99 * 60 + 59), (std::array<int, 4>{9, 9, 5, 9}));
    // Three-digit minutes do not fit the four places: 99:59 stands.
    EXPECT_EQ(clockImageFrames(100 * 60 + 1), (std::array<int, 4>{9, 9, 5, 9}));
}

TEST(PlayClock, TextFormShowsAtOnceAndTicksOnTheEngineClock) {
    rig::Boot b;
    PlayClock& clock = b.app.timers;
    clock.init(textForm(725));
    ASSERT_NE(clock.clockText(), nullptr);
    EXPECT_EQ(clock.clockText()->text(), "00:12:05");
    clock.secondsLeft += 3600;
    clock.updateTimeFont(ClockUpdate::Init);
    EXPECT_EQ(clock.clockText()->text(), "01:12:05");

    clock.start();
    b.host.advance(999);
    EXPECT_EQ(clock.secondsLeft, 4325);
    b.host.advance(1);
    EXPECT_EQ(clock.clockText()->text(), "01:12:06");
    b.host.advance(2000);
    EXPECT_EQ(clock.secondsLeft, 4328);
    clock.pause();
    b.host.advance(5000);
    EXPECT_EQ(clock.secondsLeft, 4328);
    clock.resume();
    b.host.advance(1000);
    EXPECT_EQ(clock.secondsLeft, 4329);
    // close, then start: a fresh tick from the same seconds.
    clock.close();
    EXPECT_FALSE(clock.hasTick());
    b.host.advance(3000);
    EXPECT_EQ(clock.secondsLeft, 4329);
    clock.start();
    clock.start();  // replaces the tick rather than adding one
    b.host.advance(1000);
    EXPECT_EQ(clock.secondsLeft, 4330);
    clock.updateTimeFont(ClockUpdate::Tick);
    EXPECT_EQ(clock.clockText()->text(), "01:12:11");
    clock.close();
    // pause, resume and close without a tick do nothing.
    clock.pause();
    clock.resume();
    clock.close();
}

TEST(PlayClock, OneHundredHours) {
    rig::Boot b;
    b.app.timers.init(textForm(359999));
    b.app.timers.start();
    b.host.advance(1000);
    EXPECT_EQ(b.app.timers.clockText()->text(), "100:00:00");
    b.app.timers.close();
}

TEST(PlayClock, ImageFormPlacesFourDigitsAroundTheColon) {
    rig::Boot b;
    PlayClock& clock = b.app.timers;
    ClockParams p;
    p.x = 200;
    p.y = 300;
    p.secondsLeft = 5 * 60 + 40;
    clock.init(p);
    EXPECT_FALSE(clock.typeOutput());
    using P = PlayClock::Part;
    EXPECT_EQ(clock.image(P::MinutesDouble)->frame(), 10);
    EXPECT_EQ(clock.image(P::MinutesSingle)->frame(), 5);
    EXPECT_EQ(clock.image(P::Colon)->frame(), 11);
    EXPECT_EQ(clock.image(P::SecondsDouble)->frame(), 4);
    EXPECT_EQ(clock.image(P::SecondsSingle)->frame(), 10);
    // Edge to edge at scale 0.5: each place is 40 wide.
    auto left = [&](P part) { return clock.image(part)->contentBounds().x; };
    auto right = [&](P part) { return clock.image(part)->contentBounds().right(); };
    EXPECT_DOUBLE_EQ(clock.image(P::Colon)->contentBounds().x + 20, 200);
    EXPECT_DOUBLE_EQ(right(P::MinutesSingle), left(P::Colon));
    EXPECT_DOUBLE_EQ(right(P::MinutesDouble), left(P::MinutesSingle));
    EXPECT_DOUBLE_EQ(left(P::SecondsDouble), right(P::Colon));
    EXPECT_DOUBLE_EQ(left(P::SecondsSingle), right(P::SecondsDouble));
    clock.start();
    b.host.advance(20000);
    EXPECT_EQ(clock.image(P::SecondsDouble)->frame(), 10);  // 06:00
    EXPECT_EQ(clock.image(P::MinutesSingle)->frame(), 6);
    clock.close();
    // The sheet is drawn (no missing image).
    b.host.renderFrame();
    EXPECT_EQ(b.rt().display().missingImageCount(), 0);
}

TEST(PlayClock, HiddenByTapAndShownAgainUnlessTapsAreOff) {
    rig::Boot b;
    PlayClock& clock = b.app.timers;
    ClockParams p = textForm(10);
    p.notVisible = true;
    clock.init(p);
    EXPECT_FALSE(clock.flagVisible());
    EXPECT_FALSE(clock.group()->isVisible);
    engine::testkit::tapAt(b.host, {100, 100});
    EXPECT_TRUE(clock.flagVisible());
    EXPECT_TRUE(clock.group()->isVisible);
    engine::testkit::tapAt(b.host, {100, 100});
    EXPECT_FALSE(clock.flagVisible());

    ClockParams off = textForm(10);
    off.disableTap = true;
    clock.init(off);
    EXPECT_TRUE(clock.flagVisible());
    EXPECT_FALSE(engine::testkit::tapAt(b.host, {100, 100}));
    EXPECT_TRUE(clock.flagVisible());
}

TEST(PlayClock, ATickOutlivingItsDisplayDoesNoHarm) {
    rig::Boot b;
    PlayClock& clock = b.app.timers;
    engine::Group& scene = b.rt().display().newGroup(b.rt().display().stage());
    ClockParams p = textForm(0);
    p.sceneGroup = &scene;
    clock.init(p);
    clock.start();
    scene.removeSelf();
    b.host.advance(2000);
    EXPECT_EQ(clock.clockText(), nullptr);
    EXPECT_EQ(clock.secondsLeft, 2);
    clock.close();
}
