#include "lib/menuLayout.hpp"

#include <algorithm>

namespace menu {

namespace {

// Centres of the three buttons: 140, 85 and 30 above the bottom edge.
constexpr std::array<double, 3> ButtonsAboveBottom{140, 85, 30};
constexpr double IconStart = 40;  // the first icon's centre from the top and left edges
constexpr double IconPitch = 65;
// Clear space around the picture and between the panel and the screen's edges.
constexpr double Margin = 15;
// The gift: 190 below the top edge, over the picture (side by side).
constexpr double GiftBelowTop = 190;
// Room the stacked panel keeps above and below its text for the ornaments.
constexpr double StackedPanelPadding = 110;
constexpr double StackedGap = 24;
// Smaller than this, a stacked picture is not worth the stacking.
constexpr double StackedPictureMin = 300;
constexpr double PictureMin = 120;

double iconRowBottom(const engine::ScreenBounds& s) { return s.minY + IconStart + IconSize / 2; }
double buttonsTop(const engine::ScreenBounds& s) { return s.maxY - ButtonsAboveBottom[0] - ButtonHeight / 2; }

void placeButtons(Layout& l, const engine::ScreenBounds& s, double x) {
    for (std::size_t i = 0; i < 3; ++i) l.buttons[i] = {x, s.maxY - ButtonsAboveBottom[i]};
}

Layout stacked(const engine::ScreenBounds& s, const TextHeight& textHeight) {
    Layout l;
    l.stacked = true;
    const double cx = (s.minX + s.maxX) / 2;
    l.buttonWidth = std::min(400.0, s.width() - 40);
    placeButtons(l, s, cx);
    const double top = iconRowBottom(s) + 16;
    const double bottom = buttonsTop(s) - 16;
    const double panelWidth = std::min(PanelWidth, s.width() - 2 * Margin);
    l.panelTextWidth = panelWidth - 2 * PanelTextInset;
    l.panelSize = {panelWidth, std::clamp(textHeight(l.panelTextWidth) + StackedPanelPadding, 200.0, PanelHeight)};
    const double room = bottom - top - StackedGap - l.panelSize.height;
    l.pictureSize = std::clamp(std::min(room, s.width() - 40), PictureMin, PictureSize);
    // The picture and the panel as one block, centred in the room between the
    // icons and the buttons.
    const double block = l.pictureSize + StackedGap + l.panelSize.height;
    const double blockTop = top + std::max(0.0, (bottom - top - block) / 2);
    l.picture = {cx, blockTop + l.pictureSize / 2};
    l.panel = {cx, blockTop + l.pictureSize + StackedGap + l.panelSize.height / 2};
    // Where the side-by-side gift lies on its picture: 80 of 500 above the centre.
    l.gift = {cx, l.picture.y - l.pictureSize * 80 / PictureSize};
    return l;
}

Layout sideBySide(const engine::ScreenBounds& s) {
    Layout l;
    const double half = s.width() / 2;
    const double quarterX = s.minX + s.width() / 4;
    // The picture fills the left half's room between the icons and the buttons.
    const double top = iconRowBottom(s) + Margin, bottom = buttonsTop(s) - Margin;
    l.pictureSize = std::clamp(std::min({bottom - top, half - 2 * Margin}), PictureMin, PictureSize);
    l.picture = {quarterX, (top + bottom) / 2};
    l.buttonWidth = std::min(400.0, half - 10);
    placeButtons(l, s, quarterX);
    // The panel at three quarters of the width less 10, inside the right half
    // and clear of the right edge.
    l.panelSize = {std::min(PanelWidth, half - 2 * Margin), std::min(PanelHeight, s.height() - 2 * Margin)};
    l.panelTextWidth = l.panelSize.width - 2 * PanelTextInset;
    double panelX = s.minX + 0.75 * s.width() - 10;
    panelX = std::min(panelX, s.maxX - Margin - l.panelSize.width / 2);
    l.panel = {panelX, (s.minY + s.maxY) / 2};
    l.gift = {quarterX, std::clamp(s.minY + GiftBelowTop, l.picture.y - l.pictureSize / 2 + l.giftRadius,
                                   l.picture.y + l.pictureSize / 2 - l.giftRadius)};
    return l;
}

}  // namespace

Layout menuLayout(const engine::ScreenBounds& s, const TextHeight& textHeight) {
    Layout l = s.height() > s.width() ? stacked(s, textHeight) : Layout{};
    if (!l.stacked) {
        // Both halves at full size side by side need 2 x 500 and the margins.
        const bool halvesFit = s.width() >= PictureSize + PanelWidth + 3 * Margin;
        if (!halvesFit) {
            Layout tall = stacked(s, textHeight);
            if (tall.pictureSize >= StackedPictureMin) l = tall;
        }
        if (!l.stacked) l = sideBySide(s);
    }
    for (std::size_t i = 0; i < l.icons.size(); ++i)
        l.icons[i] = {s.minX + IconStart + IconPitch * static_cast<double>(i), s.minY + IconStart};
    return l;
}

}  // namespace menu
