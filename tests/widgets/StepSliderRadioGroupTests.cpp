// The number chooser (slider with minus and plus: rounding, snapping, bounds,
// ranges of one number) and the radio group (exclusive choice, presses on
// labels, refusal by re-selecting, label fitting).
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace widgets_test;

namespace {
struct StepRig : Rig {
    std::vector<int> changes;

    StepSlider& make(int minimum, int maximum, int value, const std::string& id = "columns") {
        StepSliderOptions o;
        o.id = id;
        o.x = 400;
        o.y = 300;
        o.width = 300;  // track from x 250 to 550
        o.minimum = minimum;
        o.maximum = maximum;
        o.value = value;
        o.sheet = SliderSheet{sliderSheet(), 1, 2, 3, 4, 5, 20, 20, 45, 45};
        o.minusFile = "img/play.png";
        o.plusFile = "img/play.png";
        o.onChange = [this](const StepSliderEvent& e) { changes.push_back(e.value); };
        return newStepSlider(rt, layer, o);
    }
};
}  // namespace

TEST(StepSlider, PositionsAndNumbersMapBothWays) {
    struct Case {
        double position;
        int minimum, maximum, value;
    };
    const std::vector<Case> cases = {
        {0, 1, 5, 1},      {12.4, 1, 5, 1}, {12.6, 1, 5, 2},   {50, 1, 5, 3},  {100, 1, 5, 5},
        {-20, 1, 5, 1},    {130, 1, 5, 5},  {0, 1, 331, 1},    {100, 1, 331, 331},
        {50, 1, 331, 166}, {0, 1, 1, 1},    {100, 1, 1, 1},    {40, 3, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepSlider::valueAt(c.position, c.minimum, c.maximum), c.value)
            << c.position << " in " << c.minimum << ".." << c.maximum;
    }
    EXPECT_DOUBLE_EQ(StepSlider::positionOf(3, 1, 5), 50);
    EXPECT_DOUBLE_EQ(StepSlider::positionOf(5, 1, 5), 100);
    EXPECT_DOUBLE_EQ(StepSlider::positionOf(1, 1, 1), 0) << "a range of one number stands at the start";
    // Every number of a range comes back from its own position.
    for (int v = 1; v <= 331; ++v) EXPECT_EQ(StepSlider::valueAt(StepSlider::positionOf(v, 1, 331), 1, 331), v);
}

TEST(StepSlider, DraggingPicksTheNearestNumberAndSnapsTheHandle) {
    StepRig r;
    StepSlider& s = r.make(1, 5, 2);
    DisplayObject& handle = *static_cast<Group&>(testkit::get(r.rt, "columns_slider")).find("handle");
    EXPECT_DOUBLE_EQ(handle.x, -75) << "2 of 1..5 stands at a quarter of the track";

    r.down({400, 300});  // 50 %: 3
    r.move({440, 300});  // 63.3 %: 4 (3.53 rounds up)
    r.up({440, 300});
    EXPECT_EQ(s.value(), 4);
    EXPECT_DOUBLE_EQ(handle.x, 75) << "the handle snaps to the number's exact place";
    EXPECT_EQ(r.changes, (std::vector<int>{3, 4})) << "one report per new number, none for a repeat";

    r.changes.clear();
    r.down({445, 300});
    r.up({445, 300});
    EXPECT_TRUE(r.changes.empty()) << "a touch that keeps the number reports nothing";
    EXPECT_DOUBLE_EQ(handle.x, 75);
}

TEST(StepSlider, MinusAndPlusStepByOneAndStopAtTheBounds) {
    StepRig r;
    StepSlider& s = r.make(1, 3, 2);
    testkit::tap(r.host, "columns_minus");
    testkit::tap(r.host, "columns_minus");  // at the lower bound: nothing
    EXPECT_EQ(s.value(), 1);
    testkit::tap(r.host, "columns_plus");
    testkit::tap(r.host, "columns_plus");
    testkit::tap(r.host, "columns_plus");  // at the upper bound: nothing
    EXPECT_EQ(s.value(), 3);
    EXPECT_EQ(r.changes, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(s.slider().value(), 100);
}

TEST(StepSlider, RangeOfOneNumberAndRangeChangesClampWithoutReporting) {
    StepRig r;
    StepSlider& single = r.make(1, 1, 1, "users");
    testkit::tap(r.host, "users_plus");
    testkit::tap(r.host, "users_minus");
    r.down({550, 300});
    r.up({550, 300});
    EXPECT_EQ(single.value(), 1);
    EXPECT_DOUBLE_EQ(single.slider().value(), 0) << "the handle stays at the start";
    EXPECT_TRUE(r.changes.empty());

    single.setRange(1, 10);
    single.setValue(12);
    EXPECT_EQ(single.value(), 10);
    single.setRange(1, 4);
    EXPECT_EQ(single.value(), 4);
    single.setRange(1, 0);  // an empty list of choices: one number, the minimum
    EXPECT_EQ(single.maximum(), 1);
    EXPECT_EQ(single.value(), 1);
    EXPECT_TRUE(r.changes.empty()) << "setValue and setRange call no listener";
}

TEST(StepSlider, AHiddenChooserTakesNoTouches) {
    StepRig r;
    StepSlider& under = r.make(1, 331, 7, "thematic");
    StepSlider& hidden = r.make(1, 20, 3, "users");
    hidden.isVisible = false;
    testkit::tap(r.host, "thematic_plus");
    EXPECT_EQ(under.value(), 8);
    EXPECT_EQ(hidden.value(), 3);
}

namespace {
struct RadioRig : Rig {
    std::vector<std::string> log;

    RadioGroup& make(RadioGroupOptions::Layout layout, const std::string& selected, double labelMaxWidth = 0) {
        RadioGroupOptions o;
        o.id = "type";
        o.x = 100;
        o.y = 200;
        o.layout = layout;
        o.items = {{"thematicsRiddles", "Thematic riddles"}, {"usersRiddles", "Riddles of players"},
                   {"templateRiddles", "Templates"}};
        o.selected = selected;
        o.sheet = radioSheet();
        o.labelMaxWidth = labelMaxWidth;
        o.onChange = [this](const RadioGroupEvent& e) { log.push_back(e.id + (e.changed ? " changed" : " again")); };
        return newRadioGroup(rt, layer, o);
    }
    std::vector<std::string> onIds(RadioGroup& g) {
        std::vector<std::string> on;
        for (const char* id : {"thematicsRiddles", "usersRiddles", "templateRiddles"})
            if (g.radio(id)->isOn()) on.emplace_back(id);
        return on;
    }
};
}  // namespace

TEST(RadioGroup, OnePressedItemIsOnInEitherLayout) {
    for (auto layout : {RadioGroupOptions::Layout::Row, RadioGroupOptions::Layout::Column}) {
        RadioRig r;
        RadioGroup& g = r.make(layout, "thematicsRiddles");
        EXPECT_EQ(r.onIds(g), (std::vector<std::string>{"thematicsRiddles"}));
        testkit::tap(r.host, "type_usersRiddles");
        EXPECT_EQ(g.selected(), "usersRiddles");
        EXPECT_EQ(r.onIds(g), (std::vector<std::string>{"usersRiddles"}));
        testkit::tap(r.host, "type_templateRiddles_label");
        EXPECT_EQ(r.onIds(g), (std::vector<std::string>{"templateRiddles"})) << "a press on a label chooses too";
        testkit::tap(r.host, "type_templateRiddles");
        EXPECT_EQ(r.log, (std::vector<std::string>{"usersRiddles changed", "templateRiddles changed",
                                                   "templateRiddles again"}));
        // The items do not overlap: each starts past the previous one's label (row) or radio (column).
        Rect a = g.label("thematicsRiddles")->contentBounds();
        Rect b = g.radio("usersRiddles")->contentBounds();
        if (layout == RadioGroupOptions::Layout::Row) {
            EXPECT_GE(b.x, a.x + a.width);
        } else {
            EXPECT_GE(b.y, a.y + a.height - 1);
        }
    }
}

TEST(RadioGroup, SelectFromCodeRefusesAChoiceWithoutReporting) {
    RadioRig r;
    RadioGroup& g = r.make(RadioGroupOptions::Layout::Row, "thematicsRiddles");
    // A caller that cannot take a choice turns the previous item back on.
    g.onChange = [&](const RadioGroupEvent& e) {
        r.log.push_back(e.id);
        if (e.id == "usersRiddles") g.select("thematicsRiddles");
    };
    testkit::tap(r.host, "type_usersRiddles");
    EXPECT_EQ(g.selected(), "thematicsRiddles");
    EXPECT_EQ(r.onIds(g), (std::vector<std::string>{"thematicsRiddles"}));
    EXPECT_EQ(r.log, (std::vector<std::string>{"usersRiddles"})) << "one report per press, none for select";

    g.select("noSuchItem");
    EXPECT_TRUE(r.onIds(g).empty());
    EXPECT_EQ(g.selected(), "");
    RadioRig none;
    EXPECT_TRUE(none.onIds(none.make(RadioGroupOptions::Layout::Row, "")).empty());
}

TEST(RadioGroup, LabelsAreFittedToTheirRoomAndKeepTheirPlaces) {
    RadioRig r;
    RadioGroup& g = r.make(RadioGroupOptions::Layout::Column, "usersRiddles", 120);
    for (const char* id : {"thematicsRiddles", "usersRiddles", "templateRiddles"})
        EXPECT_LE(g.label(id)->size().width, 120.5) << id;
    EXPECT_LT(g.label("usersRiddles")->style().fontSize, 24) << "a long label is set smaller";
    EXPECT_DOUBLE_EQ(g.label("templateRiddles")->style().fontSize, 24) << "a short one keeps its size";

    Rect before = g.label("usersRiddles")->contentBounds();
    g.setLabel("usersRiddles", "Rätsel der Mitspieler");
    EXPECT_EQ(g.label("usersRiddles")->text(), "Rätsel der Mitspieler");
    EXPECT_LE(g.label("usersRiddles")->size().width, 120.5);
    EXPECT_DOUBLE_EQ(g.label("usersRiddles")->contentBounds().x, before.x);
}
