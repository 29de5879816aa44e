// Hit-testing order and consumption, focus, taps, modal overlays.
#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
struct Rig {
    HeadlessHost host;
    Runtime& rt = host.runtime();
    std::vector<std::string> got;

    RectObject& box(Group& parent, const std::string& name, double x, double y, bool consume) {
        RectObject& r = rt.display().newRect(parent, x, y, 100, 100);
        r.name = name;
        r.addTouchListener([this, name, consume](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) got.push_back(name);
            return consume;
        });
        return r;
    }
};
}  // namespace

TEST(HitTesting, TopmostFirstUntilOneConsumes) {
    Rig r;
    r.box(r.rt.sceneLayer(), "bottom", 100, 100, true);
    r.box(r.rt.sceneLayer(), "middle", 120, 120, false);
    r.box(r.rt.sceneLayer(), "top", 140, 140, false);
    r.rt.dispatchTouch(TouchPhase::Began, {130, 130});
    EXPECT_EQ(r.got, (std::vector<std::string>{"top", "middle", "bottom"}));
    r.got.clear();
    r.rt.dispatchTouch(TouchPhase::Began, {60, 60});  // only "bottom" lies there
    EXPECT_EQ(r.got, (std::vector<std::string>{"bottom"}));
}

TEST(HitTesting, ConsumingStopsTheWalkAndHiddenObjectsAreSkipped) {
    Rig r;
    r.box(r.rt.sceneLayer(), "under", 100, 100, false);
    r.box(r.rt.sceneLayer(), "eater", 100, 100, true);
    RectObject& hidden = r.box(r.rt.sceneLayer(), "hidden", 100, 100, true);
    hidden.isVisible = false;
    EXPECT_TRUE(r.rt.dispatchTouch(TouchPhase::Began, {100, 100}));
    EXPECT_EQ(r.got, (std::vector<std::string>{"eater"}));
    r.got.clear();
    hidden.isHitTestable = true;
    r.rt.dispatchTouch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(r.got, (std::vector<std::string>{"hidden"}));
}

TEST(HitTesting, RotatedScaledAndClippedObjects) {
    Rig r;
    Group& g = r.rt.display().newGroup(r.rt.sceneLayer());
    g.x = 200;
    g.y = 200;
    g.xScale = 2;
    g.yScale = 2;
    RectObject& b = r.box(g, "scaled", 0, 0, true);
    b.rotation = 45;
    // The rotated square (side 200 on screen) covers its centre and not a corner of its unrotated box.
    r.rt.dispatchTouch(TouchPhase::Began, {200, 200});
    r.rt.dispatchTouch(TouchPhase::Began, {200 + 95, 200 + 95});
    EXPECT_EQ(r.got, (std::vector<std::string>{"scaled"}));
    r.got.clear();
    g.clip = Rect{-10, -10, 20, 20};
    r.rt.dispatchTouch(TouchPhase::Began, {200 + 60, 200});
    EXPECT_TRUE(r.got.empty());
}

TEST(HitTesting, FocusTakesEveryPhase) {
    Rig r;
    RectObject& a = r.rt.display().newRect(r.rt.sceneLayer(), 100, 100, 50, 50);
    std::vector<TouchPhase> phases;
    a.addTouchListener([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        if (e.phase == TouchPhase::Began) r.rt.display().setFocus(&a);
        if (e.phase == TouchPhase::Ended) r.rt.display().setFocus(nullptr);
        return true;
    });
    r.rt.dispatchTouch(TouchPhase::Began, {100, 100});
    r.rt.dispatchTouch(TouchPhase::Moved, {400, 400});
    r.rt.dispatchTouch(TouchPhase::Ended, {400, 400});
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
}

TEST(HitTesting, TapsReachObjectsAboveTheTouchConsumerOnly) {
    Rig r;
    int backTaps = 0, frontTaps = 0;
    RectObject& back = r.rt.display().newRect(r.rt.sceneLayer(), 100, 100, 300, 300);
    back.addTapListener([&](const TouchEvent&) { return ++backTaps, true; });
    r.box(r.rt.sceneLayer(), "button", 100, 100, true);
    RectObject& front = r.rt.display().newRect(r.rt.sceneLayer(), 300, 300, 50, 50);
    front.addTapListener([&](const TouchEvent&) { return ++frontTaps, true; });
    testkit::tapAt(r.host, {100, 100});  // the button takes the touch: no tap for the back
    EXPECT_EQ(backTaps, 0);
    testkit::tapAt(r.host, {200, 200});  // the back alone
    EXPECT_EQ(backTaps, 1);
    testkit::tapAt(r.host, {300, 300});
    EXPECT_EQ(frontTaps, 1);
    testkit::swipeAt(r.host, {200, 200}, 80, 0);  // a drag is no tap
    EXPECT_EQ(backTaps, 1);
}

TEST(HitTesting, ModalOverlayShieldsTheSceneBeneath) {
    struct Plain : Scene {};
    HeadlessHost host;
    Runtime& rt = host.runtime();
    rt.scenes().registerScene("base", [] { return std::make_unique<Plain>(); });
    rt.scenes().registerScene("modal", [] { return std::make_unique<Plain>(); });
    rt.scenes().gotoScene("base");
    host.flush();
    int hits = 0;
    RectObject& r = rt.display().newRect(rt.scenes().currentScene()->view(), 100, 100, 100, 100);
    r.addTouchListener([&](const TouchEvent&) { return ++hits, true; });
    rt.scenes().showOverlay("modal", {SceneEffect::None, 0, {}, true});
    host.flush();
    testkit::tapAt(host, {100, 100});
    EXPECT_EQ(hits, 0);
    rt.scenes().hideOverlay();
    host.flush();
    testkit::tapAt(host, {100, 100});
    EXPECT_EQ(hits, 2);  // began and ended
}

TEST(HitTesting, RemovingAnObjectFromItsOwnListenerIsSafe) {
    Rig r;
    RectObject& a = r.rt.display().newRect(r.rt.sceneLayer(), 100, 100, 50, 50);
    a.name = "self";
    a.addTouchListener([&a](const TouchEvent&) {
        a.removeSelf();
        return true;
    });
    r.rt.dispatchTouch(TouchPhase::Began, {100, 100});
    r.host.flush();
    EXPECT_EQ(testkit::find(r.rt, "self"), nullptr);
}

TEST(HitTesting, AReleaseThatRemovesItsConsumerIsNoTapBeneath) {
    Rig r;
    int taps = 0;
    RectObject& back = r.rt.display().newRect(r.rt.sceneLayer(), 100, 100, 300, 300);
    back.addTapListener([&](const TouchEvent&) { return ++taps, true; });
    RectObject& closer = r.rt.display().newRect(r.rt.sceneLayer(), 100, 100, 50, 50);
    closer.addTouchListener([&closer](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) closer.removeSelf();
        return true;
    });
    testkit::tapAt(r.host, {100, 100});
    EXPECT_EQ(taps, 0);
}
