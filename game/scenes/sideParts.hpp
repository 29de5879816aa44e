// Parts the side screens share: the frame of the about and credits screens,
// and for the message overlay and the translator invitation their title, a
// view that scrolls a long text vertically and the panel's grey buttons.
#pragma once

#include <engine/geometry.hpp>

#include <functional>
#include <string>

struct AppContext;
namespace engine {
class Button;
class Group;
class Runtime;
class ScrollView;
class Text;
}  // namespace engine

namespace side {

// The frame of a full side screen: the game's background over the visible
// screen, `title` (bold, 50, white) centred 50 below the top, and the back
// control 20 in from the top-left corner, which logs "Press button Back" /
// "<event>_BackButton" under `event` and returns to the main menu built
// afresh. Named "<event>Background", "<event>Title" and "<event>BackButton".
engine::Text& screenFrame(AppContext& app, engine::Runtime& runtime, engine::Group& view, const std::string& event,
                          const std::string& title);

// A panel's title: bold, 50, black, centred at `centre`, set smaller to keep
// within `width`. Named "<prefix>Title".
engine::Text& panelTitle(engine::Runtime& runtime, engine::Group& parent, const std::string& prefix,
                         const std::string& title, engine::Point centre, double width);

// A view over `area` that scrolls vertically only, without bounce or a
// background, holding `text` in black at 24, centred and wrapped to the
// view's width less `wrapInset`, its centre `below` under the view's middle
// (or at the view's top when it is taller than the view). Named
// "<prefix>Scroll" and "<prefix>Text".
engine::Text& scrollingText(engine::Runtime& runtime, engine::Group& parent, const std::string& prefix,
                            const engine::Rect& area, const std::string& text, double below, double wrapInset);

// A rounded 50-high button in light grey with a black border and a bold
// black label, all of them paler while pressed; acts on release.
engine::Button& newPanelButton(engine::Runtime& runtime, engine::Group& parent, const std::string& name,
                               engine::Point centre, double width, const std::string& label,
                               std::function<void()> onRelease);

}  // namespace side
