#include "scenes/sideParts.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>

#include <algorithm>

namespace side {

namespace {

engine::Text& boldTitle(engine::Runtime& rt, engine::Group& parent, const std::string& name, const std::string& title,
                        engine::Point centre, double width, engine::Color color) {
    engine::TextOptions t;
    t.text = title;
    t.x = centre.x;
    t.y = centre.y;
    t.font = engine::SystemFontBold;
    t.fontSize = 50;
    t.color = color;
    engine::Text& text = rt.display().newText(parent, t);
    text.name = name;
    fitText(text, width, 0, 24);
    return text;
}

}  // namespace

engine::Text& screenFrame(AppContext& app, engine::Runtime& rt, engine::Group& view, const std::string& event,
                          const std::string& title) {
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    engine::RectObject& bg = rt.display().newRect(view, cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    bg.name = event + "Background";
    bg.setFillColor(engine::palette::Background);
    engine::Text& text =
        boldTitle(rt, view, event + "Title", title, {cx, s.minY + 50}, s.width() - 2 * 90, engine::colors::White);
    newOverButton(rt, view, event + "BackButton", s.minX + 45, s.minY + 45, 50, "img/backButton", [&app, &rt, event] {
        app.logAnalyticsEvent(event, "Press button Back", event + "_BackButton");
        gotoFreshScene(rt.scenes(), sceneNames::Menu);
    });
    return text;
}

engine::Text& panelTitle(engine::Runtime& rt, engine::Group& parent, const std::string& prefix,
                         const std::string& title, engine::Point centre, double width) {
    return boldTitle(rt, parent, prefix + "Title", title, centre, width, engine::colors::Black);
}

engine::Text& scrollingText(engine::Runtime& rt, engine::Group& parent, const std::string& prefix,
                            const engine::Rect& area, const std::string& text, double below, double wrapInset) {
    engine::ScrollViewOptions so;
    so.left = area.x;
    so.top = area.y;
    so.width = area.width;
    so.height = area.height;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    engine::ScrollView& view = engine::newScrollView(rt, parent, so);
    view.name = prefix + "Scroll";
    engine::TextOptions t;
    t.text = text;
    t.x = area.width / 2;
    t.width = std::max(1.0, area.width - wrapInset);
    t.fontSize = 24;
    t.align = engine::Align::Center;
    t.color = engine::colors::Black;
    engine::Text& shown = rt.display().newText(view.content(), t);
    shown.name = prefix + "Text";
    shown.anchorY = 0;
    shown.y = std::max(0.0, area.height / 2 + below - shown.contentHeight() / 2);
    return shown;
}

engine::Button& newPanelButton(engine::Runtime& rt, engine::Group& parent, const std::string& name,
                               engine::Point centre, double width, const std::string& label,
                               std::function<void()> onRelease) {
    const engine::Color grey{0.8f, 0.8f, 0.8f, 1};
    const engine::Color dark{0.25f, 0.25f, 0.25f, 0.5f};
    engine::ShapeButtonOptions o;
    o.id = name;
    o.x = centre.x;
    o.y = centre.y;
    o.shape = engine::ShapeButtonOptions::Shape::RoundedRect;
    o.width = width;
    o.height = 50;
    o.cornerRadius = 25;
    o.fillColor = {grey.withAlpha(0.8f), grey.withAlpha(0.6f)};
    o.strokeColor = {engine::colors::Black, dark};
    o.strokeWidth = 5;
    o.label.text = label;
    o.label.font = engine::SystemFontBold;
    o.label.fontSize = 30;
    o.label.color = {engine::colors::Black, dark};
    o.callbacks.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    engine::Button& b = engine::newShapeButton(rt, parent, o);
    b.name = name;
    // A long translation is set smaller rather than spill over the border.
    if (auto* text = dynamic_cast<engine::Text*>(b.find("label"))) fitText(*text, width - 30, 44, 14);
    return b;
}

}  // namespace side
