// The frame loop on the virtual clock: it wakes only for what is due and draws
// a frame only when the picture changed.
#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct Loop {
    HeadlessHost host{{.pixelWidth = 200, .pixelHeight = 100}};
    Runtime& rt = host.runtime();
    Text& label = rt.display().newText(rt.sceneLayer(), {.text = "ready", .x = 100, .y = 50});
    Loop() { EXPECT_EQ(host.runFrameLoop(100).drawn, std::vector<std::int64_t>{0}); }  // the first picture
};
}  // namespace

TEST(FrameLoop, AStillScreenWakesAndDrawsNothing) {
    Loop l;
    const auto report = l.host.runFrameLoop(10000);
    EXPECT_EQ(report.frames, 0);
    EXPECT_TRUE(report.drawn.empty());
    EXPECT_EQ(l.rt.now(), 10100);
}

TEST(FrameLoop, ATimersChangeIsDrawnInTheFrameItFallsIn) {
    Loop l;
    const std::int64_t start = l.rt.now();
    // A clock of one change a second, as the play screen's.
    int ticks = 0;
    l.rt.timers().performWithDelay(
        1000, [&](const TimerEvent&) { l.label.setText(std::to_string(++ticks)); }, Timers::Forever);
    const auto report = l.host.runFrameLoop(5000);
    EXPECT_EQ(report.frames, 5);
    EXPECT_EQ(report.drawn, (std::vector<std::int64_t>{start + 1000, start + 2000, start + 3000, start + 4000, start + 5000}));
}

TEST(FrameLoop, ATimerThatChangesNothingWakesTheLoopButDrawsNothing) {
    Loop l;
    int calls = 0;
    l.rt.timers().performWithDelay(250, [&](const TimerEvent&) { ++calls; }, 4);
    const auto report = l.host.runFrameLoop(2000);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(report.frames, 4);
    EXPECT_TRUE(report.drawn.empty());
}

TEST(FrameLoop, ARunningTransitionIsDrawnEveryFrameUntilItEnds) {
    Loop l;
    const std::int64_t start = l.rt.now();
    l.rt.transitions().to(l.label, {.time = 160, .x = 150});
    const auto report = l.host.runFrameLoop(1000);
    ASSERT_FALSE(report.drawn.empty());
    // The frame it starts in shows it where it stood; every frame after it moves.
    EXPECT_EQ(report.drawn.front(), start + 16);
    EXPECT_EQ(report.drawn.back(), start + 160);
    EXPECT_GE(report.drawn.size(), 10u);
    for (size_t i = 1; i < report.drawn.size(); ++i) EXPECT_EQ(report.drawn[i] - report.drawn[i - 1], 16);
    EXPECT_DOUBLE_EQ(l.label.x, 150);
}

TEST(FrameLoop, APausedTransitionLetsTheLoopSleep) {
    Loop l;
    const TransitionId id = l.rt.transitions().to(l.label, {.time = 500, .x = 150});
    l.rt.transitions().pause(id);
    EXPECT_EQ(l.host.runFrameLoop(1000).frames, 0);
}

TEST(FrameLoop, APerFrameListenerRunsEveryFrameAndDrawsOnlyWhatItChanges) {
    Loop l;
    int calls = 0;
    const ListenerId id = l.rt.addEnterFrameListener([&](std::int64_t) {
        if (++calls == 3) l.label.setFillColor(colors::Black);
    });
    const auto report = l.host.runFrameLoop(160);
    EXPECT_GE(report.frames, 10);
    EXPECT_EQ(report.drawn.size(), 1u);
    l.rt.removeListener(id);
    EXPECT_EQ(l.host.runFrameLoop(1000).frames, 0);
}

TEST(FrameLoop, EveryChangeToWhatIsDrawnCountsAndNothingElseDoes) {
    Loop l;
    Group& box = l.rt.display().newGroup(l.rt.sceneLayer());
    RectObject& rect = l.rt.display().newRect(box, 10, 10, 20, 20);
    l.host.runFrameLoop(100);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"a moved rectangle", [&] { rect.x += 1; }, true},
        {"a new fill", [&] { rect.setFillColor(colors::Black); }, true},
        {"a new text", [&] { l.label.setText("steady"); }, true},
        {"a faded group", [&] { box.alpha = 0.5; }, true},
        {"a clip", [&] { box.clip = Rect{0, 0, 15, 15}; }, true},
        {"a new order", [&] { box.toBack(); }, true},
        {"a new object", [&] { l.rt.display().newCircle(box, 5, 5, 3); }, true},
        {"a new background", [&] { l.rt.display().background = colors::Black; }, true},
        {"a hidden group", [&] { box.isVisible = false; }, true},
        {"a change inside the hidden group", [&] { rect.x += 5; }, false},
        {"a new name", [&] { l.label.name = "label"; }, false},
        {"the same text again", [&] { l.label.setText(l.label.text()); }, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(l.host.runFrameLoop(100).drawn.size(), c.drawn ? 1u : 0u) << c.what;
    }
}
