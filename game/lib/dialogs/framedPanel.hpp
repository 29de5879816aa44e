// The framed panel that the game's modal overlays and the dialog kit share:
// a rounded rectangle filled grey 161/255 with a 10-wide frame shaded from
// grey 229/255 at its left to grey 42/255 at its right; and the ringed panel
// of the details screen and the users' riddles screens.
#pragma once

#include <engine/display.hpp>

namespace engine {
class Display;
}

struct FramedPanelStyle {
    double cornerRadius = 20;
    double frameWidth = 10;
    engine::Color fill = engine::Color::rgb255(161, 161, 161);
    engine::Color frameLeft = engine::Color::rgb255(229, 229, 229);
    engine::Color frameRight = engine::Color::rgb255(42, 42, 42);
};

// A group centred at (cx, cy) holding the panel. The frame straddles the
// panel's edge as a stroke does: it is drawn as a shaded rounded rectangle
// half a frame larger than the panel with the fill half a frame smaller on
// top (the display layer strokes in one colour only). The parts are named
// "<name>Frame" and "<name>Fill".
engine::Group& newFramedPanel(engine::Display& display, engine::Group& parent, double cx, double cy, double width,
                              double height, const std::string& name, const FramedPanelStyle& style = {});

// A dark grey panel, shaded downwards, inside a 4-wide ring of the accent
// colour that darkens towards the bottom, centred at (cx, cy) with its outer
// size; the ring is "<name>Border" and the panel, which it returns,
// "<name>Panel".
engine::RectObject& newRingedPanel(engine::Display& display, engine::Group& parent, double cx, double cy, double width,
                                   double height, const std::string& name);
