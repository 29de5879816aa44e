// Checkbox and radio switches (state on press, radio groups, animated
// changes) and the horizontal slider's mapping from finger to value.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {
struct SwitchRig : Rig {
    std::vector<std::string> log;

    Switch& make(Group& parent, SwitchOptions::Style style, const std::string& id, double x, bool on) {
        SwitchOptions o;
        o.style = style;
        o.id = id;
        o.x = x;
        o.y = 100;
        o.sheet = style == SwitchOptions::Style::Radio ? radioSheet() : checkboxSheet();
        o.initialSwitchState = on;
        o.onPress = [this](const SwitchEvent& e) { log.push_back("press " + e.target->id + (e.isOn ? " on" : " off")); };
        o.onRelease = [this](const SwitchEvent& e) {
            log.push_back("release " + e.target->id + (e.isOn ? " on" : " off"));
        };
        Switch& s = newSwitch(rt, parent, o);
        s.name = id;
        return s;
    }
};

double alphaOf(Group& g, const std::string& part) { return g.find(part)->alpha; }
}  // namespace

TEST(Switch, CheckboxFlipsOnPressAndReportsTheNewStateOnBothEvents) {
    SwitchRig r;
    Switch& box = r.make(r.layer, SwitchOptions::Style::Checkbox, "music", 100, false);
    EXPECT_EQ(alphaOf(box, "on"), 0);
    EXPECT_EQ(alphaOf(box, "off"), 1);

    r.down({100, 100});
    EXPECT_TRUE(box.isOn()) << "the state changes with the press";
    EXPECT_EQ(alphaOf(box, "on"), 1);
    r.up({100, 100});
    testkit::tap(r.host, "music");
    EXPECT_FALSE(box.isOn());
    EXPECT_EQ(r.log, (std::vector<std::string>{"press music on", "release music on", "press music off",
                                               "release music off"}));
}

TEST(Switch, ReleaseIsReportedWhereverTheFingerIsLifted) {
    SwitchRig r;
    Switch& box = r.make(r.layer, SwitchOptions::Style::Checkbox, "autosave", 100, true);
    r.down({100, 100});
    r.move({400, 400});
    r.up({400, 400});
    EXPECT_FALSE(box.isOn());
    EXPECT_EQ(r.log, (std::vector<std::string>{"press autosave off", "release autosave off"}));
    EXPECT_EQ(r.rt.display().focus(), nullptr);
}

TEST(Switch, RadiosOfOneGroupAreExclusive) {
    SwitchRig r;
    Group& hints = r.rt.display().newGroup(r.layer);
    Group& sort = r.rt.display().newGroup(r.layer);
    sort.y = 200;
    Switch& a = r.make(hints, SwitchOptions::Style::Radio, "textAndSymbols", 100, true);
    Switch& b = r.make(hints, SwitchOptions::Style::Radio, "text", 200, false);
    Switch& c = r.make(hints, SwitchOptions::Style::Radio, "symbols", 300, false);
    Switch& other = r.make(sort, SwitchOptions::Style::Radio, "numberUp", 100, true);
    // A checkbox among the radios is not part of the group.
    Switch& box = r.make(hints, SwitchOptions::Style::Checkbox, "box", 400, true);

    testkit::tap(r.host, "text");
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(c.isOn());
    EXPECT_TRUE(other.isOn()) << "another parent group is another radio group";
    EXPECT_TRUE(box.isOn());
    EXPECT_EQ(alphaOf(a, "on"), 0);

    r.log.clear();
    testkit::tap(r.host, "text");
    EXPECT_TRUE(b.isOn()) << "pressing the radio that is on keeps it on";
    EXPECT_EQ(r.log, (std::vector<std::string>{"press text on", "release text on"}));

    r.log.clear();
    c.setState(true);
    EXPECT_FALSE(b.isOn());
    EXPECT_TRUE(c.isOn());
    EXPECT_TRUE(r.log.empty()) << "setState calls no handler";
}

TEST(Switch, AnimatedChangeCrossFadesOnTheEngineClock) {
    SwitchRig r;
    Switch& box = r.make(r.layer, SwitchOptions::Style::Checkbox, "value", 100, true);
    box.setState(false, true);
    EXPECT_FALSE(box.isOn());
    r.advance(Switch::AnimationMs / 2);
    EXPECT_GT(alphaOf(box, "on"), 0.2);
    EXPECT_LT(alphaOf(box, "on"), 0.8);
    r.advance(Switch::AnimationMs);
    EXPECT_EQ(alphaOf(box, "on"), 0);
    EXPECT_EQ(alphaOf(box, "off"), 1);
}

namespace {
struct SliderRig : Rig {
    std::vector<std::pair<TouchPhase, double>> events;

    Slider& make(bool withSheet, double value = 50) {
        SliderOptions o;
        o.id = "columns";
        o.x = 400;
        o.y = 300;
        o.width = 300;  // track from x 250 to 550
        o.value = value;
        if (withSheet) o.sheet = SliderSheet{sliderSheet(), 1, 2, 3, 4, 5, 20, 20, 45, 45};
        o.listener = [this](const SliderEvent& e) { events.push_back({e.phase, e.value}); };
        return newSlider(rt, layer, o);
    }
};
}  // namespace

TEST(Slider, FingerPositionMapsToValueAcrossTheTrack) {
    struct Case {
        double x;
        double value;
    };
    const std::vector<Case> cases = {{250, 0}, {325, 25}, {400, 50}, {475, 75}, {550, 100}, {200, 0}, {600, 100}};
    for (bool sheet : {false, true}) {
        SliderRig r;
        Slider& s = r.make(sheet, 10);
        for (const Case& c : cases) {
            r.down({std::clamp(c.x, 255.0, 545.0), 300});  // start on the track
            r.move({c.x, 305});
            r.up({c.x, 305});
            EXPECT_DOUBLE_EQ(s.value(), c.value) << "x " << c.x << (sheet ? " (sheet)" : "");
            EXPECT_DOUBLE_EQ(r.events.back().second, c.value);
            EXPECT_EQ(r.events.back().first, TouchPhase::Ended);
        }
        EXPECT_EQ(r.rt.display().focus(), nullptr);
    }
}

TEST(Slider, DragReportsEveryMoveAndTheHandleFollows) {
    SliderRig r;
    Slider& s = r.make(true, 50);
    DisplayObject& handle = *s.find("handle");
    EXPECT_DOUBLE_EQ(handle.x, 0);
    r.down({400, 300});
    r.move({430, 340});  // leaving the slider vertically keeps the drag
    r.move({460, 400});
    r.up({460, 400});
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[0], std::make_pair(TouchPhase::Began, 50.0));
    EXPECT_EQ(r.events[1], std::make_pair(TouchPhase::Moved, 60.0));
    EXPECT_EQ(r.events[2], std::make_pair(TouchPhase::Moved, 70.0));
    EXPECT_EQ(r.events[3], std::make_pair(TouchPhase::Ended, 70.0));
    EXPECT_DOUBLE_EQ(handle.x, 60);  // 70 % of 300 from the left end at -150

    // setValue takes fractional positions (a whole number of a range maps back exactly) and clamps.
    s.setValue(100.0 * (250 - 1) / (331 - 1));
    EXPECT_DOUBLE_EQ(handle.x, -150 + 300 * 249.0 / 330);
    auto& fill = static_cast<Image&>(*s.find("fill"));
    EXPECT_DOUBLE_EQ(fill.width, handle.x - (-150 + 20)) << "the fill runs from the left cap to the handle";
    EXPECT_TRUE(fill.isVisible);
    s.setValue(140);
    EXPECT_DOUBLE_EQ(s.value(), 100);
    s.setValue(-3);
    EXPECT_DOUBLE_EQ(s.value(), 0);
    EXPECT_FALSE(fill.isVisible);
    EXPECT_EQ(r.events.size(), 4u) << "setValue calls no listener";
}
