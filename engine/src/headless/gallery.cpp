#include <engine/headless.hpp>

#include <engine/palette.hpp>
#include <engine/widget.hpp>

#include <cstdio>
#include <string>

#ifndef QF_GALLERY_ASSETS
#error "QF_GALLERY_ASSETS names the gallery's image folder"
#endif

namespace engine {

namespace {

using palette::Accent;
const Color Panel = Color::rgb255(47, 50, 59);
const Color Muted{1, 1, 1, 0.6f};

std::string asset(const std::string& file) { return std::string(QF_GALLERY_ASSETS) + "/" + file; }

class Gallery : public Scene {
public:
    void create(const std::any&) override {
        Runtime& rt = runtime();
        Display& d = rt.display();
        Group& v = view();
        const double w = rt.screen().contentWidth;

        Text& title = d.newText(v, {.text = "Engine gallery", .x = w / 2, .y = 34, .font = SystemFontBold, .fontSize = 28});
        title.name = "galleryTitle";
        caption(v, "Shapes", 74);
        RectObject& solid = d.newRect(v, 50, 122, 60, 60);
        solid.setFillColor(Accent);
        RectObject& rounded = d.newRoundedRect(v, 125, 122, 60, 60, 14);
        rounded.setFillColor(Panel);
        rounded.strokeWidth = 3;
        rounded.setStrokeColor(colors::White);
        Circle& c = d.newCircle(v, 200, 122, 30);
        c.setFillColor(colors::White);
        c.strokeWidth = 4;
        c.setStrokeColor(Accent);
        RectObject& down = d.newRect(v, 275, 122, 60, 60);
        down.setFillGradient({Accent, Color::rgb255(120, 40, 20), Gradient::Direction::Down});
        RectObject& right = d.newRoundedRect(v, 350, 122, 60, 60, 30);
        right.setFillGradient({colors::White, Accent, Gradient::Direction::Right});
        RectObject& turned = d.newRect(v, 425, 122, 46, 46);
        turned.rotation = 20;
        turned.setFillColor(Color::rgb255(90, 150, 220));
        Line& zig = d.newLine(v, {462, 100}, {492, 145});
        zig.points = {{0, 0}, {10, 45}, {20, 0}, {30, 45}};
        zig.strokeWidth = 4;
        zig.setStrokeColor(colors::White);
        RectObject& faded = d.newRect(v, 515, 122, 30, 60);
        faded.setFillColor(Accent);
        faded.alpha = 0.4;

        caption(v, "Images: SVG at two sizes, sheet frames", 172);
        d.newImage(v, asset("puzzle.svg"), 50, 220, 32, 32);
        d.newImage(v, asset("puzzle.svg"), 120, 220, 72, 72);
        auto box = ImageSheet::grid(asset("checkbox.svg"), 50, 50, 2, {100, 50});
        auto radio = ImageSheet::grid(asset("radio.svg"), 50, 50, 2, {100, 50});
        d.newImage(v, box, 1, 200, 220, 44, 44);
        d.newImage(v, box, 2, 255, 220, 44, 44);
        d.newImage(v, radio, 1, 320, 220, 44, 44);
        d.newImage(v, radio, 2, 375, 220, 44, 44);
        Image& tinted = d.newImage(v, asset("puzzle.svg"), 460, 220, 56, 56);
        tinted.tint = Color{0.6f, 0.6f, 0.6f, 1};

        caption(v, "Buttons: normal, pressed, disabled, image, round", 272);
        ShapeButtonOptions play;
        play.id = "play";
        play.x = 90;
        play.y = 318;
        play.width = 130;
        play.height = 48;
        play.cornerRadius = 24;
        play.label = {.text = "Play", .font = SystemFontBold, .fontSize = 20};
        newShapeButton(rt, v, play).name = "buttonNormal";
        play.id = "pressed";
        play.x = 230;
        play.label.text = "Pressed";
        newShapeButton(rt, v, play).name = "buttonPressed";
        play.id = "disabled";
        play.x = 370;
        play.label.text = "Disabled";
        Button& off = newShapeButton(rt, v, play);
        off.name = "buttonDisabled";
        off.setEnabled(false);
        off.alpha = 0.4;
        ImageButtonOptions back;
        back.id = "back";
        back.x = 90;
        back.y = 380;
        back.width = 130;
        back.height = 48;
        back.defaultFile = asset("button.svg");
        back.overFile = asset("buttonOver.svg");
        back.label = {.text = "Back", .fontSize = 20};
        newImageButton(rt, v, back).name = "buttonImage";
        ShapeButtonOptions help;
        help.id = "help";
        help.shape = ShapeButtonOptions::Shape::Circle;
        help.radius = 24;
        help.x = 200;
        help.y = 380;
        help.fillColor = {colors::White, Accent};
        help.label = {.text = "?", .font = SystemFontBold, .fontSize = 26, .color = {Accent, colors::White}};
        newShapeButton(rt, v, help).name = "buttonRound";

        caption(v, "Switches and sliders", 422);
        SwitchOptions cb;
        cb.sheet = box;
        cb.width = cb.height = 40;
        cb.x = 50;
        cb.y = 465;
        newSwitch(rt, v, cb);
        cb.x = 100;
        cb.initialSwitchState = true;
        newSwitch(rt, v, cb);
        Group& radios = d.newGroup(v);
        SwitchOptions ro;
        ro.style = SwitchOptions::Style::Radio;
        ro.sheet = radio;
        ro.width = ro.height = 40;
        for (int i = 0; i < 3; ++i) {
            ro.x = 160 + i * 50;
            ro.y = 465;
            ro.initialSwitchState = i == 1;
            newSwitch(rt, radios, ro);
        }
        SliderSheet sheet{ImageSheet::grid(asset("slider.svg"), 10, 10, 5, {50, 10}), 1, 2, 3, 4, 5, 10, 10, 36, 36};
        newSlider(rt, v, {.id = "sheetSlider", .x = 420, .y = 450, .width = 200, .value = 30, .sheet = sheet});
        newSlider(rt, v, {.id = "plainSlider", .x = 420, .y = 485, .width = 200, .value = 75});

        caption(v, "Text fields", 512);
        newTextField(rt, v, {.id = "name", .x = 140, .y = 552, .width = 240, .height = 44, .text = "Ada Lovelace"});
        TextField& ime = newTextField(rt, v, {.id = "ime", .x = 400, .y = 552, .width = 240, .height = 44,
                                              .placeholder = "Type here"});
        ime.name = "fieldIme";

        caption(v, "Table view with a header row, scroll view", 594);
        TableViewOptions to;
        to.left = 20;
        to.top = 612;
        to.width = 240;
        to.height = 150;
        to.backgroundColor = Panel;
        to.onRowRender = [this](TableRow& row) {
            Display& dd = runtime().display();
            if (row.isCategory()) {
                dd.newText(row, {.text = "Solved riddles", .x = 12, .y = row.rowHeight() / 2, .font = SystemFontBold,
                                 .fontSize = 16, .color = colors::White})
                    .anchorX = 0;
                return;
            }
            Text& t = dd.newText(row, {.text = "Riddle #" + std::to_string(row.index() - 1), .x = 12,
                                       .y = row.rowHeight() / 2, .fontSize = 16});
            t.anchorX = 0;
            char clock[16];
            std::snprintf(clock, sizeof clock, "%02d:%02d", row.index() % 10, 40 + row.index() % 6);
            Text& time = dd.newText(row, {.text = clock, .x = row.rowWidth() - 12, .y = row.rowHeight() / 2,
                                          .fontSize = 16, .color = Muted});
            time.anchorX = 1;
        };
        TableView& table = newTableView(rt, v, to);
        table.insertRow({.rowHeight = 32, .rowColor = Accent, .isCategory = true});
        for (int i = 0; i < 12; ++i) {
            table.insertRow({.rowHeight = 36, .rowColor = i % 2 ? Panel : Color::rgb255(56, 60, 71)});
        }
        ScrollView& scroll = newScrollView(rt, v, {.left = 280, .top = 612, .width = 240, .height = 150,
                                                    .horizontalScrollDisabled = true, .backgroundColor = Panel});
        for (int i = 0; i < 9; ++i) {
            RectObject& tile = d.newRoundedRect(scroll.content(), 40 + (i % 3) * 80, 40 + (i / 3) * 80, 64, 64, 10);
            tile.setFillColor(i % 2 ? Accent : Color::rgb255(90, 150, 220));
            d.newText(scroll.content(), {.text = std::to_string(i + 1), .x = tile.x, .y = tile.y,
                                         .font = SystemFontBold, .fontSize = 24});
        }

        caption(v, "Every interface language in its own script", 786);
        const char* labels[] = {"Українська", "English",  "Русский",  "Français", "Português", "Español",
                                "Deutsch",    "Italiano", "हिन्दी", "한국어",   "日本語",    "Polski"};
        for (int i = 0; i < 12; ++i) {
            Text& t = d.newText(v, {.text = labels[i], .x = 20.0 + (i % 4) * 130, .y = 812.0 + (i / 4) * 28,
                                    .fontSize = 19});
            t.anchorX = 0;
        }
        Text& para = d.newText(v, {.text = "Five houses stand in a row. Łódź, Kyiv — Київ, Zürich; "
                                           "पाँच घर एक पंक्ति में हैं। 다섯 채의 집. 五軒の家が並んでいます。",
                                   .x = 20, .y = 900, .width = 500, .fontSize = 16, .color = Muted});
        para.anchorX = 0;
        para.anchorY = 0;
    }

private:
    void caption(Group& v, const std::string& text, double y) {
        Text& t = runtime().display().newText(v, {.text = text, .x = 20, .y = y, .fontSize = 15, .color = Muted});
        t.anchorX = 0;
    }
};

}  // namespace

void registerGalleryScene(Runtime& runtime, const std::string& name) {
    runtime.scenes().registerScene(name, [] { return std::make_unique<Gallery>(); });
}

void showGalleryStates(Runtime& runtime) {
    if (DisplayObject* b = runtime.display().stage().find("buttonPressed")) {
        Rect r = b->contentBounds();
        runtime.dispatchTouch(TouchPhase::Began, {r.x + r.width / 2, r.y + r.height / 2}, 7);
    }
    if (auto* f = dynamic_cast<TextField*>(runtime.display().stage().find("fieldIme"))) {
        f->focus();
        f->setText("Rätsel ");
        runtime.textEditing("なぞ", 2);
    }
}

}  // namespace engine
