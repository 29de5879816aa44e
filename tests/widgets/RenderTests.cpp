// One frame of every widget in the game's look, rendered off-screen. The
// checks pin colours a player sees; set QF_WIDGETS_SHOT to a path to keep the
// picture for a look by eye.
#include "widget_rig.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace widgets_test;

namespace {
constexpr Color Accent{0.929f, 0.404f, 0.224f, 1};

std::array<int, 3> pixel(const Bitmap& b, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4;
    return {b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]};
}

void label(Runtime& rt, Group& g, const std::string& text, double x, double y, double size = 22,
           Color color = colors::White) {
    TextOptions t;
    t.text = text;
    t.x = x;
    t.y = y;
    t.fontSize = size;
    t.color = color;
    Text& o = rt.display().newText(g, t);
    o.anchorX = 0;
}
}  // namespace

TEST(WidgetLook, EveryWidgetInOneFrame) {
    Rig r;
    Runtime& rt = r.rt;
    Group& g = r.layer;
    label(rt, g, "Settings", 330, 36, 36);

    // Buttons: image, shape with a label, a white one, a circle; one pressed.
    ImageButtonOptions play;
    play.x = 90;
    play.y = 110;
    play.width = 100;
    play.height = 50;
    play.defaultFile = "img/play.png";
    play.overFile = "img/playOver.png";
    newImageButton(rt, g, play);
    ShapeButtonOptions choose;
    choose.x = 260;
    choose.y = 110;
    choose.label.text = "Choose";
    Button& chooseButton = newShapeButton(rt, g, choose);
    chooseButton.name = "choose";
    ShapeButtonOptions no = choose;
    no.x = 450;
    no.label.text = "NO, THANKS";
    no.label.color = {colors::Black, colors::Black};
    no.fillColor = {colors::White, Color::rgb255(220, 220, 220)};
    newShapeButton(rt, g, no);
    ShapeButtonOptions pressed = choose;
    pressed.x = 640;
    pressed.label.text = "Pressed";
    newShapeButton(rt, g, pressed);
    ShapeButtonOptions round;
    round.shape = ShapeButtonOptions::Shape::Circle;
    round.x = 760;
    round.y = 110;
    round.radius = 22;
    round.fillColor = {colors::Transparent, colors::Transparent};
    round.strokeColor = {colors::White, Accent};
    round.strokeWidth = 3;
    round.label.text = "C";
    round.label.fontSize = 24;
    newShapeButton(rt, g, round);

    // Switches with their labels.
    SwitchOptions box;
    box.sheet = r.checkboxSheet();
    box.x = 60;
    box.y = 190;
    box.initialSwitchState = true;
    newSwitch(rt, g, box);
    label(rt, g, "Music", 95, 190);
    box.x = 230;
    box.initialSwitchState = false;
    newSwitch(rt, g, box);
    label(rt, g, "Auto save", 265, 190);
    Group& radios = rt.display().newGroup(g);
    const char* names[] = {"Texts and symbols", "Only texts", "Only symbols"};
    for (int i = 0; i < 3; ++i) {
        SwitchOptions radio;
        radio.style = SwitchOptions::Style::Radio;
        radio.sheet = r.radioSheet();
        radio.x = 60 + 240.0 * i;
        radio.y = 250;
        radio.initialSwitchState = i == 0;
        newSwitch(rt, radios, radio);
        label(rt, g, names[i], 90 + 240.0 * i, 250, 20, Accent);
    }

    // Sliders: from the sheet, and plain.
    SliderOptions s;
    s.x = 200;
    s.y = 310;
    s.value = 35;
    s.sheet = SliderSheet{r.sliderSheet(), 1, 2, 3, 4, 5, 20, 20, 40, 40};
    newSlider(rt, g, s);
    s.x = 580;
    s.value = 70;
    s.sheet.reset();
    newSlider(rt, g, s);

    // A table with a header and zebra rows, scrolled so the header is pinned.
    TableViewOptions t;
    t.left = 20;
    t.top = 350;
    t.width = 440;
    t.height = 230;
    t.backgroundColor = Color{0, 0, 0, 0.15f};
    t.onRowRender = [&rt](TableRow& row) {
        const auto& text = std::any_cast<const std::string&>(row.params);
        label(rt, row, text, 12, row.rowHeight() / 2, row.isCategory() ? 18 : 17);
        if (!row.isCategory()) {
            label(rt, row, "00:02:05", 330, row.rowHeight() / 2, 17, colors::White.withAlpha(0.7f));
        }
    };
    TableView& table = newTableView(rt, g, t);
    table.insertRow({.rowHeight = 30, .rowColor = Accent, .isCategory = true, .params = std::string("#   Title")});
    for (int i = 1; i <= 30; ++i) {
        table.insertRow({.rowHeight = 40,
                         .rowColor = Color{0, 0, 0, i % 2 ? 0.1f : 0.2f},
                         .params = std::to_string(i) + "   The riddle of house " + std::to_string(i)});
    }
    table.setContentPosition(-95);

    // A scroll view of rows, and two text fields.
    ScrollViewOptions sv;
    sv.left = 480;
    sv.top = 350;
    sv.width = 300;
    sv.height = 120;
    sv.backgroundColor = Color{0, 0, 0, 0.15f};
    sv.horizontalScrollDisabled = true;
    ScrollView& view = newScrollView(rt, g, sv);
    for (int i = 0; i < 6; ++i) label(rt, view.content(), "Scrolling row " + std::to_string(i + 1), 12, 20 + 40.0 * i);
    view.scrollToPosition(std::nullopt, -20);
    TextFieldOptions f;
    f.x = 630;
    f.y = 505;
    f.width = 300;
    f.text = "1000";
    TextField& typed = newTextField(rt, g, f);
    f.y = 560;
    f.text.clear();
    f.placeholder = "ms, time of the save scene";
    newTextField(rt, g, f);

    // Press one button for its pressed look, then type into a field (a touch
    // elsewhere would end the editing).
    rt.dispatchTouch(TouchPhase::Began, {640, 110});
    typed.focus();
    rt.textEditing("\xE3\x81\x8B", 1);
    r.host.flush();
    Bitmap frame = r.host.renderFrame();
    if (const char* shot = std::getenv("QF_WIDGETS_SHOT")) {
        EXPECT_TRUE(r.host.renderToPng(shot));
    }
    EXPECT_EQ(pixel(frame, 790, 20), (std::array<int, 3>{37, 39, 46})) << "the background";
    EXPECT_EQ(pixel(frame, 195, 100), (std::array<int, 3>{237, 103, 57})) << "an accent button";
    auto over = pixel(frame, 575, 100);
    EXPECT_LT(over[0], 220) << "the pressed button is darker";
    rt.dispatchTouch(TouchPhase::Ended, {640, 110});
    EXPECT_EQ(pixel(frame, 380, 100), (std::array<int, 3>{255, 255, 255})) << "the white button";
    auto header = pixel(frame, 440, 360);
    EXPECT_EQ(header, (std::array<int, 3>{237, 103, 57})) << "the pinned header at the table's top";
}
