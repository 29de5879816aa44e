// Where the main menu's parts stand. On a landscape screen the picture and
// the three riddle-source buttons share the left half and the text panel
// stands in the right half. A portrait screen has no room for the two side
// by side (each is 500 wide), so there they are stacked: the picture under
// the icon row, the panel under the picture, the buttons at the bottom as in
// landscape; both shrink to what the height leaves.
#pragma once

#include <engine/geometry.hpp>
#include <engine/screen.hpp>

#include <array>

namespace menu {

inline constexpr double PictureSize = 500;
inline constexpr double PanelWidth = 500;
inline constexpr double PanelHeight = 470;
inline constexpr double PanelTextInset = 40;  // on each side of the panel's text
inline constexpr double ButtonHeight = 50;
inline constexpr double IconSize = 50;

struct Layout {
    bool stacked = false;            // the portrait arrangement
    engine::Point picture;           // centre
    double pictureSize = PictureSize;
    engine::Point panel;             // centre
    engine::Size panelSize{PanelWidth, PanelHeight};
    std::array<engine::Point, 3> buttons{};  // centres, in the order thematic, symbolic, users'
    double buttonWidth = 400;
    std::array<engine::Point, 4> icons{};    // settings, market, share, console
    engine::Point gift;              // the hidden gift's centre
    double giftRadius = 30;
};

// The wrapping width of the panel's text on this screen.
double panelTextWidth(const engine::ScreenBounds& screen);

// The layout for the screen, with the height the panel's text takes at
// panelTextWidth (the portrait panel is made as tall as its text needs).
Layout menuLayout(const engine::ScreenBounds& screen, double textHeight);

}  // namespace menu
