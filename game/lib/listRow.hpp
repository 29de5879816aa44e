// The rows of the game's list menus (the side menu, the about screen's
// links): a band shaded from opaque grey 180/255 at its left to the same
// grey at alpha 0.1, an icon and a black label. A touch that begins on the
// row takes the touch focus and shades it white; the end of the touch,
// wherever the finger then is, shades it grey again, gives up the focus and
// runs the row's action, unless a dialog of the modal dialog kit stands
// over the screen then (the scene variable `showDialog`), when it runs
// nothing.
#pragma once

#include <engine/display.hpp>

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

struct ListRowStyle {
    double width = 300;
    double height = 50;
    double iconSize = 40;
    double iconInset = 5;   // from the band's top-left corner
    double labelLeft = 55;  // from the band's left edge
    double labelSize = 30;
    double minLabelSize = 16;  // a long label is set smaller down to this
};

// Band, icon and label are named "<name>", "<name>Icon" and "<name>Label";
// the group is "<name>Row", its origin the band's top-left corner at
// (left, top). With an empty `icon` the caller draws its own in the icon's
// place. The label stands `labelLeft` in and centred on the band's height.
engine::Group& newListRow(engine::Runtime& runtime, engine::Group& parent, const std::string& name, double left,
                          double top, const ListRowStyle& style, const std::string& icon, const std::string& label,
                          std::function<void()> action);

// The band's shading, pressed (white) or not (grey).
engine::Gradient listRowFill(bool pressed);
