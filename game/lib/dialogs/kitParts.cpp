#include "lib/dialogs/kitParts.hpp"

#include <engine/screen.hpp>

ShowDialogParams kitDialogParams(engine::SceneManager* sceneManager, double height, std::string title,
                                 double titleSize, double titleDeltaY) {
    ShowDialogParams p;
    p.sceneManager = sceneManager;
    p.backgroundWidth = 520;
    p.backgroundHeight = height;
    p.titleText = std::move(title);
    p.titleFontSize = titleSize;
    p.titleDeltaY = titleDeltaY;
    return p;
}

ImageRectParams kitButton(const engine::ScreenBounds& s, const std::string& id, std::string label, double dx,
                          double dy, DialogTapListener listener) {
    ImageRectParams b;
    b.id = id;
    b.name = std::move(label);
    b.filename = "lib/dialogs/res/button.png";
    b.width = 150;
    b.height = 50;
    b.x = s.centerX + dx;
    b.y = s.centerY + dy;
    b.listener = std::move(listener);
    return b;
}
