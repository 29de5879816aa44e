// Where the parts of the message overlay and the translator invitation
// stand on the visible screen. On a landscape screen they stand as the
// makers drew them for 960 x 540; a narrow (portrait) screen keeps every
// part inside the panel: the message panel gets wider and the two buttons
// of the invitation stand one above the other.
#pragma once

#include <engine/geometry.hpp>
#include <engine/screen.hpp>

namespace side {

struct MessageLayout {
    engine::Rect panel;
    engine::Point back;   // centre of the 50 x 50 back control
    engine::Point title;  // centre of the title
    double titleWidth = 0;
    engine::Rect text;  // the scrolling view of the message
};
MessageLayout messageLayout(const engine::ScreenBounds& screen);

struct InvitationLayout {
    engine::Rect panel;
    engine::Point back;
    engine::Point title;
    double titleWidth = 0;
    engine::Rect text;
    engine::Point yes;  // centres of the two 50-high buttons
    engine::Point list;
    double buttonWidth = 400;
};
InvitationLayout invitationLayout(const engine::ScreenBounds& screen);

}  // namespace side
