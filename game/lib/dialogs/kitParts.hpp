// The look the game's dialogs take in the modal dialog kit: a panel 520
// wide, a title in the kit's title font, and labelled 150 x 50 buttons
// placed by their left edge and centre as offsets from the screen centre.
#pragma once

#include "lib/dialogs/dialogs.hpp"

#include <string>

namespace engine {
class SceneManager;
struct ScreenBounds;
}  // namespace engine

ShowDialogParams kitDialogParams(engine::SceneManager* sceneManager, double height, std::string title,
                                 double titleSize, double titleDeltaY);

ImageRectParams kitButton(const engine::ScreenBounds& screen, const std::string& id, std::string label, double dx,
                          double dy, DialogTapListener listener);
