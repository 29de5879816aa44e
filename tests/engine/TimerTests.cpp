// Timers and transitions on the virtual clock, at exact times.
#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Timers, OneShotFiresExactlyAtItsDueTime) {
    HeadlessHost host;
    std::vector<std::int64_t> at;
    host.runtime().timers().performWithDelay(1000, [&](const TimerEvent& e) { at.push_back(e.time); });
    host.advance(999);
    EXPECT_TRUE(at.empty());
    host.advance(1);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1000}));
    host.advance(5000);
    EXPECT_EQ(at.size(), 1u);
}

TEST(Timers, RepeatCountPauseResumeAndCancel) {
    HeadlessHost host;
    Timers& t = host.runtime().timers();
    std::vector<int> counts;
    TimerId id = t.performWithDelay(100, [&](const TimerEvent& e) { counts.push_back(e.count); }, 5);
    host.advance(250);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_TRUE(t.pause(id));
    EXPECT_EQ(t.remaining(id), 50);
    host.advance(1000);
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_TRUE(t.resume(id));
    host.advance(49);
    EXPECT_EQ(counts.size(), 2u);
    host.advance(1);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t.cancel(id));
    EXPECT_FALSE(t.cancel(id));
    host.advance(1000);
    EXPECT_EQ(counts.size(), 3u);
}

TEST(Timers, ForeverRepeatsAndCallbacksMayCancelThemselves) {
    HeadlessHost host;
    Timers& t = host.runtime().timers();
    int n = 0;
    TimerId id = 0;
    id = t.performWithDelay(60, [&](const TimerEvent&) {
        if (++n == 10) t.cancel(id);
    }, Timers::Forever);
    host.advance(60 * 20);
    EXPECT_EQ(n, 10);
    EXPECT_FALSE(t.isPending(id));
}

TEST(Timers, DueTimesKeepTheirOrderAcrossTimers) {
    HeadlessHost host;
    std::vector<char> order;
    Timers& t = host.runtime().timers();
    t.performWithDelay(30, [&](const TimerEvent&) { order.push_back('b'); });
    t.performWithDelay(10, [&](const TimerEvent&) { order.push_back('a'); });
    t.performWithDelay(30, [&](const TimerEvent&) { order.push_back('c'); });
    host.advance(100);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
}

TEST(Transitions, PropertiesFollowTheEasingAtExactTimes) {
    HeadlessHost host;
    Runtime& rt = host.runtime();
    RectObject& r = rt.display().newRect(rt.sceneLayer(), 0, 0, 10, 10);
    bool done = false;
    TransitionParams p;
    p.time = 400;
    p.delay = 100;
    p.x = 200;
    p.alpha = 0;
    p.onComplete = [&] { done = true; };
    rt.transitions().to(r, p);
    host.advance(100);
    EXPECT_DOUBLE_EQ(r.x, 0);
    host.advance(100);
    EXPECT_DOUBLE_EQ(r.x, 50);
    EXPECT_DOUBLE_EQ(r.alpha, 0.75);
    host.advance(300);
    EXPECT_DOUBLE_EQ(r.x, 200);
    EXPECT_TRUE(done);
}

TEST(Transitions, EasingsStartAndEndInPlace) {
    for (Easing e : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::OutBack,
                     Easing::InOutSine, Easing::OutExpo, Easing::OutBounce}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-9);
        EXPECT_NEAR(ease(e, 1), 1, 1e-9);
    }
    EXPECT_DOUBLE_EQ(ease(Easing::InQuad, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(ease(Easing::OutQuad, 0.5), 0.75);
    EXPECT_GT(ease(Easing::OutBack, 0.8), 1.0);  // overshoots before settling
}

TEST(Transitions, EndWithTheirObjectAndCanBeCancelled) {
    HeadlessHost host;
    Runtime& rt = host.runtime();
    RectObject& a = rt.display().newRect(rt.sceneLayer(), 0, 0, 10, 10);
    RectObject& b = rt.display().newRect(rt.sceneLayer(), 0, 0, 10, 10);
    int completed = 0;
    TransitionParams p;
    p.time = 100;
    p.x = 100;
    p.onComplete = [&] { ++completed; };
    rt.transitions().to(a, p);
    TransitionId idB = rt.transitions().to(b, p);
    a.removeSelf();
    rt.transitions().cancel(idB);
    host.advance(200);
    EXPECT_EQ(completed, 0);
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_EQ(rt.transitions().size(), 0u);
}
