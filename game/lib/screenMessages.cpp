#include "lib/screenMessages.hpp"

#include <engine/graphics.hpp>
#include <engine/runtime.hpp>

#include <algorithm>

namespace {
constexpr double PlatePadX = 18;  // around the text, content units
constexpr double PlatePadY = 8;
}  // namespace

engine::Text& ScreenMessages::show(const MessageParams& params, std::optional<engine::Color> plate) {
    clear();
    engine::Text& text = utility_.showMessage(params);
    shown_.emplace_back(&text, text.liveness());
    engine::Group* parent = text.parent();
    if (!plate || !params.parent || !parent) return text;
    // As wide as the longest line: a wrapped text's box is as wide as its
    // wrapping width, so the single-line width bounds it.
    engine::Display& display = runtime_.display();
    const double oneLine = display.textEngine().layout(text.text(), text.style(), 0, text.align())->size.width;
    const double width = std::min(oneLine, text.contentWidth()) + 2 * PlatePadX;
    engine::RectObject& back =
        display.newRoundedRect(*parent, text.x, text.y, width, text.contentHeight() + 2 * PlatePadY, 12);
    back.name = "messagePlate";
    back.setFillColor(*plate);
    parent->insertAt(back, parent->indexOf(text));
    fadeAndRemove(runtime_, back, params.delay, params.time, params.alpha);
    shown_.emplace_back(&back, back.liveness());
    return text;
}

void ScreenMessages::clear() {
    for (auto& [object, alive] : shown_)
        if (!alive.expired()) object->removeSelf();
    shown_.clear();
}

engine::Text& ScreenMessages::showNotice(engine::Group& parent, const std::string& text, const std::string& name) {
    const engine::ScreenBounds& s = runtime_.screen();
    MessageParams m;
    m.parent = &parent;
    m.text = text;
    m.font = engine::SystemFontBold;
    m.fontSize = 25;
    m.colors = engine::Color::rgb255(57, 53, 157);
    m.x = (s.minX + s.maxX) / 2;
    m.y = s.maxY - 140;
    m.width = std::min(800.0, s.width() - 60);
    engine::Text& shown = show(m, engine::colors::White.withAlpha(0.93f));
    shown.name = name;
    return shown;
}
