// Buttons through real hit-testing: press, release, cancel by leaving and the
// over image, disabled buttons letting touches through, labels and shape looks.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {
struct ButtonRig : Rig {
    std::vector<std::string> log;

    ButtonCallbacks recorder(const std::string& who) {
        ButtonCallbacks c;
        c.onPress = [this, who](const ButtonEvent& e) { log.push_back(who + ":press:" + e.target->id); };
        c.onRelease = [this, who](const ButtonEvent& e) { log.push_back(who + ":release:" + e.target->id); };
        c.onEvent = [this, who](const ButtonEvent& e) {
            static const char* names[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(who + ":" + names[static_cast<int>(e.phase)]);
        };
        return c;
    }

    Button& play(double x = 200, double y = 200) {
        ImageButtonOptions o;
        o.id = "play";
        o.x = x;
        o.y = y;
        o.width = 100;
        o.height = 50;
        o.defaultFile = "img/play.png";
        o.overFile = "img/playOver.png";
        o.callbacks = recorder("b");
        Button& b = newImageButton(rt, layer, o);
        b.name = "playButton";
        return b;
    }
};

bool shown(Group& g, const std::string& part) { return g.find(part)->isVisible; }
}  // namespace

TEST(Button, TapPressesAndReleasesWithTheOverImageWhilePressed) {
    ButtonRig r;
    Button& b = r.play();
    EXPECT_TRUE(shown(b, "default"));
    EXPECT_FALSE(shown(b, "over"));

    EXPECT_TRUE(r.down({200, 200}));
    EXPECT_TRUE(b.isPressed());
    EXPECT_TRUE(shown(b, "over"));
    EXPECT_FALSE(shown(b, "default"));
    EXPECT_EQ(r.rt.display().focus(), &b);

    EXPECT_TRUE(r.up({200, 200}));
    EXPECT_FALSE(b.isPressed());
    EXPECT_TRUE(shown(b, "default"));
    EXPECT_EQ(r.rt.display().focus(), nullptr);
    EXPECT_EQ(r.log, (std::vector<std::string>{"b:press:play", "b:began", "b:release:play", "b:ended"}));

    r.log.clear();
    EXPECT_TRUE(testkit::tap(r.host, "playButton"));
    EXPECT_EQ(r.log, (std::vector<std::string>{"b:press:play", "b:began", "b:release:play", "b:ended"}));
}

TEST(Button, ReleaseCountsOnlyNearTheButton) {
    // The button spans x 150..250, y 175..225; CancelMargin widens that by 20.
    struct Case {
        const char* what;
        std::vector<Point> moves;
        Point lift;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"lifted inside", {{210, 205}}, {210, 205}, {"b:press:play", "b:began", "b:moved", "b:release:play", "b:ended"}},
        {"lifted within the margin", {{265, 200}}, {265, 200}, {"b:press:play", "b:began", "b:moved", "b:release:play", "b:ended"}},
        {"moved beyond the margin", {{300, 200}, {200, 200}}, {200, 200}, {"b:press:play", "b:began", "b:cancelled"}},
        {"lifted far away without a move", {}, {400, 400}, {"b:press:play", "b:began", "b:cancelled"}},
    };
    for (const Case& c : cases) {
        ButtonRig r;
        Button& b = r.play();
        r.down({200, 200});
        for (Point p : c.moves) r.move(p);
        r.up(c.lift);
        EXPECT_EQ(r.log, c.expected) << c.what;
        EXPECT_FALSE(b.isPressed()) << c.what;
        EXPECT_TRUE(shown(b, "default")) << c.what;
        EXPECT_EQ(r.rt.display().focus(), nullptr) << c.what;
    }
}

TEST(Button, DisabledButtonIgnoresTouchesAndLetsThemThrough) {
    ButtonRig r;
    int beneath = 0;
    RectObject& under = r.rt.display().newRect(r.layer, 200, 200, 300, 300);
    under.addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) ++beneath;
        return true;
    });
    Button& b = r.play();

    testkit::tap(r.host, "playButton");
    EXPECT_EQ(beneath, 0) << "an enabled button takes the touch";

    r.log.clear();
    b.setEnabled(false);
    testkit::tap(r.host, "playButton");
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(beneath, 1);
    EXPECT_TRUE(shown(b, "default"));

    b.setEnabled(true);
    testkit::tap(r.host, "playButton");
    EXPECT_EQ(r.log.size(), 4u);
}

TEST(Button, DisablingWhilePressedCancelsThePress) {
    ButtonRig r;
    Button& b = r.play();
    r.down({200, 200});
    b.setEnabled(false);
    r.up({200, 200});
    EXPECT_EQ(r.log, (std::vector<std::string>{"b:press:play", "b:began", "b:cancelled"}));
}

TEST(Button, ShapeButtonChangesColoursWhilePressedAndKeepsItsLabel) {
    Rig r;
    ShapeButtonOptions o;
    o.id = "choose";
    o.x = 300;
    o.y = 100;
    o.width = 160;
    o.height = 50;
    o.fillColor = {Color::rgb255(237, 103, 57), Color::rgb255(180, 80, 40)};
    o.strokeColor = {colors::White, colors::Black};
    o.strokeWidth = 2;
    o.label.text = "Choose";
    o.label.color = {colors::White, colors::Black};
    int released = 0;
    o.callbacks.onRelease = [&](const ButtonEvent&) { ++released; };
    Button& b = newShapeButton(r.rt, r.layer, o);
    auto& shape = static_cast<RectObject&>(*b.find("shape"));
    auto& label = static_cast<Text&>(*b.find("label"));
    EXPECT_EQ(b.label(), "Choose");
    EXPECT_EQ(shape.fill.color, Color::rgb255(237, 103, 57));

    r.down({300, 100});
    EXPECT_EQ(shape.fill.color, Color::rgb255(180, 80, 40));
    EXPECT_EQ(shape.strokeColor, colors::Black);
    EXPECT_EQ(label.color(), colors::Black);
    r.up({300, 100});
    EXPECT_EQ(shape.fill.color, Color::rgb255(237, 103, 57));
    EXPECT_EQ(label.color(), colors::White);
    EXPECT_EQ(released, 1);

    b.setLabel("Chosen");
    EXPECT_EQ(b.label(), "Chosen");
}

TEST(Button, ButtonRemovingItselfOnReleaseIsSafe) {
    ButtonRig r;
    Button& b = r.play();
    b.callbacks.onRelease = [&](const ButtonEvent& e) { e.target->removeSelf(); };
    testkit::tap(r.host, "playButton");
    EXPECT_EQ(testkit::find(r.rt, "playButton"), nullptr);
}
