#include "lib/dialogs/framedPanel.hpp"

#include <engine/palette.hpp>

#include <engine/stage.hpp>

#include <algorithm>

engine::Group& newFramedPanel(engine::Display& display, engine::Group& parent, double cx, double cy, double width,
                              double height, const std::string& name, const FramedPanelStyle& style) {
    engine::Group& group = display.newGroup(parent);
    group.name = name;
    group.x = cx;
    group.y = cy;
    const double half = style.frameWidth / 2;
    engine::RectObject& frame =
        display.newRoundedRect(group, 0, 0, width + style.frameWidth, height + style.frameWidth, style.cornerRadius + half);
    frame.name = name + "Frame";
    frame.setFillGradient({style.frameLeft, style.frameRight, engine::Gradient::Direction::Right});
    engine::RectObject& fill = display.newRoundedRect(group, 0, 0, std::max(0.0, width - style.frameWidth),
                                                      std::max(0.0, height - style.frameWidth),
                                                      std::max(0.0, style.cornerRadius - half));
    fill.name = name + "Fill";
    fill.setFillColor(style.fill);
    return group;
}

engine::RectObject& newRingedPanel(engine::Display& display, engine::Group& parent, double cx, double cy, double width,
                                   double height, const std::string& name) {
    using engine::palette::Accent;
    engine::RectObject& border = display.newRoundedRect(parent, cx, cy, width, height, 18);
    border.name = name + "Border";
    border.setFillGradient({Accent, engine::Color::rgb255(120, 52, 40), engine::Gradient::Direction::Down});
    engine::RectObject& panel = display.newRoundedRect(parent, cx, cy, width - 8, height - 8, 14);
    panel.name = name + "Panel";
    panel.setFillGradient({engine::Color::rgb255(66, 69, 80), engine::Color::rgb255(50, 52, 61),
                           engine::Gradient::Direction::Down});
    return panel;
}
