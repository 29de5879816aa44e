// Where the main menu's parts stand. Side by side, the picture and the three
// riddle-source buttons share the left half and the text panel stands in the
// right half; the picture takes the room between the icon row and the
// buttons. Where the two halves do not fit side by side at full size and the
// screen is tall enough to stack them (portrait and square-ish screens), they
// are stacked: the picture under the icon row, the panel under the picture,
// the buttons at the bottom as side by side; both shrink to what the height
// leaves.
#pragma once

#include <engine/geometry.hpp>
#include <engine/screen.hpp>

#include <array>
#include <functional>

namespace menu {

inline constexpr double PictureSize = 500;
inline constexpr double PanelWidth = 500;
inline constexpr double PanelHeight = 470;
inline constexpr double PanelTextInset = 40;  // on each side of the panel's text
inline constexpr double ButtonHeight = 50;
inline constexpr double IconSize = 50;

struct Layout {
    bool stacked = false;
    engine::Point picture;           // centre
    double pictureSize = PictureSize;
    engine::Point panel;             // centre
    engine::Size panelSize{PanelWidth, PanelHeight};
    double panelTextWidth = PanelWidth - 2 * PanelTextInset;  // the wrapping width of the panel's text
    std::array<engine::Point, 3> buttons{};  // centres, in the order thematic, symbolic, users'
    double buttonWidth = 400;
    std::array<engine::Point, 4> icons{};    // settings, market, share, console
    engine::Point gift;              // the hidden gift's centre
    double giftRadius = 30;
};

// The height of the panel's text wrapped to a width.
using TextHeight = std::function<double(double width)>;

// The layout for the screen; the panel is made as tall as its text needs
// where the parts are stacked.
Layout menuLayout(const engine::ScreenBounds& screen, const TextHeight& textHeight);

}  // namespace menu
