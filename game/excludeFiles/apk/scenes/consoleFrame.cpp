#include "excludeFiles/apk/scenes/consoleFrame.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"

#include <engine/runtime.hpp>

#include <algorithm>

namespace console {

namespace {

using engine::palette::Accent;

}  // namespace

ConsoleFrame::ConsoleFrame(engine::Runtime& runtime, engine::Group& view, const std::string& prefix,
                           const std::string& title)
    : runtime_(runtime) {
    engine::Display& display = runtime.display();
    const engine::ScreenBounds& s = runtime.screen();
    const double cx = (s.minX + s.maxX) / 2;
    engine::RectObject& bg = display.newRect(view, cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    bg.name = prefix + "Background";
    bg.setFillColor(engine::palette::Background);

    const double titleY = s.minY + HeaderHeight / 2;
    newOverButton(runtime, view, prefix + "BackButton", s.minX + 45, titleY, 50, "img/setting/backButton",
                  [&runtime] { gotoFreshScene(runtime.scenes(), sceneNames::Menu); });
    engine::TextOptions t;
    t.text = title;
    t.x = cx;
    t.y = titleY;
    t.font = engine::SystemFontBold;
    t.fontSize = 36;
    engine::Text& text = display.newText(view, t);
    text.name = prefix + "Title";
    fitLabel(text, 36, s.width() - 2 * 90, HeaderHeight - 20, 20, 12);
    engine::RectObject& rule = display.newRect(view, cx, s.minY + HeaderHeight - 8, s.width() - 40, 2);
    rule.name = prefix + "Rule";
    rule.setFillColor(Accent.withAlpha(0.6f));

    engine::ScrollViewOptions so;
    so.left = s.minX + 20;
    so.top = s.minY + HeaderHeight;
    so.width = s.width() - 40;
    so.height = s.height() - HeaderHeight;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    rows_ = &engine::newScrollView(runtime, view, so);
    rows_->name = prefix + "Rows";
    rowWidth_ = so.width;
}

engine::Text& ConsoleFrame::label(int n, const std::string& name, const std::string& text, double maxWidth) {
    engine::TextOptions t;
    t.text = text;
    t.x = 15;
    t.y = rowY(n);
    t.fontSize = LabelSize;
    t.align = engine::Align::Left;
    engine::Text& label = runtime_.display().newText(rows(), t);
    label.anchorX = 0;
    label.name = name;
    const double size = fitLabel(label, LabelSize, maxWidth, RowStep - 8, 18, 12);
    labels_.push_back({&label, maxWidth, size});
    return label;
}

engine::Switch& ConsoleFrame::switchControl(int n, const std::string& id, bool on, engine::SwitchHandler onRelease) {
    engine::SwitchOptions o;
    o.style = engine::SwitchOptions::Style::Checkbox;
    o.id = id;
    o.x = controlX(SwitchSize);
    o.y = rowY(n);
    o.width = SwitchSize;
    o.height = SwitchSize;
    o.sheet = engine::ImageSheet::grid("img/setting/checkboxSheet.png", 100, 100, 2, {200, 100});
    o.initialSwitchState = on;
    o.onRelease = std::move(onRelease);
    engine::Switch& s = engine::newSwitch(runtime_, rows(), o);
    s.name = id;
    return s;
}

void ConsoleFrame::endAfter(int n) {
    engine::RectObject& end = runtime_.display().newRect(rows(), rowWidth_ / 2, rowY(n) + RowStep / 2 + 10, 1, 20);
    end.isVisible = false;
    double smallest = LabelSize;
    for (const Label& l : labels_) smallest = std::min(smallest, l.size);
    for (const Label& l : labels_) fitLabel(*l.text, smallest, l.maxWidth, RowStep - 8, smallest, 12);
}

void openConsoleScreen(engine::Runtime& runtime, const std::string& name, const std::function<void()>& inDevelopment) {
    if (!runtime.scenes().isRegistered(name)) {
        inDevelopment();
        return;
    }
    gotoFreshScene(runtime.scenes(), name);
}

}  // namespace console
