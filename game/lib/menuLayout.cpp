#include "lib/menuLayout.hpp"

#include <algorithm>

namespace menu {

namespace {

bool portrait(const engine::ScreenBounds& s) { return s.height() > s.width(); }

// Centres of the three buttons: 140, 85 and 30 above the bottom edge.
constexpr std::array<double, 3> ButtonsAboveBottom{140, 85, 30};
constexpr double IconStart = 40;  // the first icon's centre from the top and left edges
constexpr double IconPitch = 65;
// Room the stacked panel keeps above and below its text for the ornaments.
constexpr double StackedPanelPadding = 110;
constexpr double StackedGap = 24;

}  // namespace

double panelTextWidth(const engine::ScreenBounds& s) {
    const double panel = portrait(s) ? std::min(PanelWidth, s.width() - 30) : PanelWidth;
    return panel - 2 * PanelTextInset;
}

Layout menuLayout(const engine::ScreenBounds& s, double textHeight) {
    Layout l;
    const double middleY = (s.minY + s.maxY) / 2;
    for (std::size_t i = 0; i < l.icons.size(); ++i)
        l.icons[i] = {s.minX + IconStart + IconPitch * static_cast<double>(i), s.minY + IconStart};

    if (!portrait(s)) {
        const double quarterX = s.minX + s.width() / 4;
        l.picture = {quarterX, middleY};
        double panelX = s.minX + 0.75 * s.width() - 10;
        if (s.maxX - panelX < 250) panelX = s.maxX - 250;
        l.panel = {panelX, middleY};
        l.buttonWidth = std::min(400.0, s.width() / 2 - 10);
        for (std::size_t i = 0; i < 3; ++i) l.buttons[i] = {quarterX, s.maxY - ButtonsAboveBottom[i]};
        // 190 below the top edge on the 540-high screen the layout was drawn
        // for: 80 above the picture's centre, so it stays on the picture.
        l.gift = {quarterX, middleY - 80};
        return l;
    }

    l.stacked = true;
    const double cx = (s.minX + s.maxX) / 2;
    l.buttonWidth = std::min(400.0, s.width() - 40);
    for (std::size_t i = 0; i < 3; ++i) l.buttons[i] = {cx, s.maxY - ButtonsAboveBottom[i]};
    const double top = s.minY + IconStart + IconSize / 2 + 16;
    const double bottom = s.maxY - ButtonsAboveBottom[0] - ButtonHeight / 2 - 16;
    l.panelSize = {std::min(PanelWidth, s.width() - 30), std::clamp(textHeight + StackedPanelPadding, 200.0, PanelHeight)};
    const double room = bottom - top - StackedGap - l.panelSize.height;
    l.pictureSize = std::clamp(std::min(room, s.width() - 40), 120.0, PictureSize);
    // The picture and the panel as one block, centred in the room between the
    // icons and the buttons.
    const double block = l.pictureSize + StackedGap + l.panelSize.height;
    const double blockTop = top + std::max(0.0, (bottom - top - block) / 2);
    l.picture = {cx, blockTop + l.pictureSize / 2};
    l.panel = {cx, blockTop + l.pictureSize + StackedGap + l.panelSize.height / 2};
    // Where the landscape gift lies on its picture: 80 of 500 above the centre.
    l.gift = {cx, l.picture.y - l.pictureSize * 80 / PictureSize};
    return l;
}

}  // namespace menu
