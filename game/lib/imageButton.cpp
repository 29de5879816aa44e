#include "lib/imageButton.hpp"

engine::Button& newOverButton(engine::Runtime& runtime, engine::Group& parent, const std::string& name, double x,
                              double y, double size, const std::string& imageBase, std::function<void()> onRelease) {
    engine::ImageButtonOptions o;
    o.id = name;
    o.x = x;
    o.y = y;
    o.width = size;
    o.height = size;
    o.defaultFile = imageBase + ".png";
    o.overFile = imageBase + "Over.png";
    o.callbacks.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    engine::Button& b = engine::newImageButton(runtime, parent, o);
    b.name = name;
    return b;
}
