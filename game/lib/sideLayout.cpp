#include "lib/sideLayout.hpp"

#include <algorithm>

namespace side {

namespace {

// Wide enough for the message panel 80 inside either edge, and for the two
// buttons of the invitation side by side with room between and around them.
constexpr double WideScreen = 800;
constexpr double ButtonWidth = 400, ButtonGap = 50, ButtonMargin = 30;

}  // namespace

MessageLayout messageLayout(const engine::ScreenBounds& s) {
    const double w = s.width(), h = s.height();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    MessageLayout l;
    const double pw = w >= WideScreen ? w - 160 : w - 40, ph = h - 140;
    l.panel = {cx - pw / 2, cy - ph / 2, pw, ph};
    // On 960 x 540 these are the back control 350 left of and 150 above the
    // centre, the title 120 below the top and the text 130 in from the sides,
    // from 155 below the top to 95 above the bottom.
    l.back = {l.panel.x + 50, l.panel.y + 50};
    l.title = {cx, l.panel.y + 50};
    l.titleWidth = pw - 2 * 90;
    l.text = {l.panel.x + 50, l.panel.y + 85, pw - 100, ph - 110};
    return l;
}

InvitationLayout invitationLayout(const engine::ScreenBounds& s) {
    const double w = s.width(), h = s.height();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    InvitationLayout l;
    const double pw = w - 20, ph = h - 70;
    l.panel = {cx - pw / 2, cy - 35 - ph / 2, pw, ph};
    l.back = {s.minX + 50, s.minY + 50};
    l.title = {cx, s.minY + 50};
    l.titleWidth = pw - 2 * 90;
    const double buttonsY = s.maxY - 115;
    if (w >= 2 * ButtonWidth + ButtonGap + 2 * ButtonMargin) {
        l.buttonWidth = ButtonWidth;
        l.yes = {cx - 225, buttonsY};
        l.list = {cx + 225, buttonsY};
        l.text = {s.minX + 30, s.minY + 85, w - 60, h - 240};
    } else {
        l.buttonWidth = std::min(ButtonWidth, w - 80);
        l.list = {cx, buttonsY};
        l.yes = {cx, buttonsY - 65};
        l.text = {s.minX + 30, s.minY + 85, w - 60, h - 305};
    }
    return l;
}

}  // namespace side
