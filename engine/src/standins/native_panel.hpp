// The modal panel of the desktop's native services: a dimmer over the whole
// visible screen that swallows every touch, and a rounded panel with a title,
// a text and a row (or, past two, a column) of buttons that highlight while
// pressed. Native alerts and the simulated consent form use it.
#pragma once

#include <engine/palette.hpp>
#include <engine/stage.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::panel {

// The dimmer: the game's background colour at 0.7, as every overlay dims.
inline constexpr Color DimColor = Color::rgb255(37, 39, 46, 0.7f);
using palette::Accent;

struct ModalContent {
    std::string name;  // the group's name; parts are named "<name>.panel", "<name>.button<i>"...
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// Builds the modal at the top of `layer`, laid out for the current screen.
// `onPress` gets the 1-based index of the button released over itself; no
// handler runs once `alive` has expired (the owner is gone).
Group& buildModal(Display& display, Group& layer, const ModalContent& content, std::function<void(int)> onPress,
                  std::weak_ptr<void> alive);

// A rect covering the visible screen that takes every touch beneath it.
RectObject& addTouchShield(Display& display, Group& parent, Color fill);

}  // namespace engine::panel
