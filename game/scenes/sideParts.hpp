// Parts the message overlay and the translator invitation share: a view
// that scrolls a long text vertically, and the panel's grey push buttons.
#pragma once

#include <engine/geometry.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Group;
class Runtime;
class ScrollView;
class Text;
}  // namespace engine

namespace side {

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
