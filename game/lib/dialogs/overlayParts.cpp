#include "lib/dialogs/overlayParts.hpp"

#include "config.hpp"

#include <engine/events.hpp>
#include <engine/scene.hpp>
#include <engine/stage.hpp>

void showFreshOverlay(engine::SceneManager& scenes, const std::string& name, std::any params) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = config::SceneFadeMs;
    o.isModal = true;
    o.params = std::move(params);
    scenes.showOverlayAfresh(name, std::move(o));
}

void gotoFreshScene(engine::SceneManager& scenes, const std::string& name, std::any params) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    o.params = std::move(params);
    scenes.gotoSceneAfresh(name, std::move(o));
}

engine::RectObject& newDimLayer(engine::Display& display, engine::Group& parent, const engine::ScreenBounds& screen,
                                const std::string& name) {
    engine::RectObject& dim = display.newRect(parent, (screen.minX + screen.maxX) / 2, (screen.minY + screen.maxY) / 2,
                                              screen.width(), screen.height());
    dim.name = name;
    dim.setFillColor(engine::Color::rgb255(37, 39, 46, 0.7f));
    dim.addTouchListener([](const engine::TouchEvent&) { return true; });
    dim.addTapListener([](const engine::TouchEvent&) { return true; });
    return dim;
}

engine::RectObject& newDismissLayer(engine::Display& display, engine::Group& parent, const engine::ScreenBounds& screen,
                                    const std::string& name, std::function<void()> onDismiss) {
    engine::RectObject& dim = newDimLayer(display, parent, screen, name);
    dim.removeListeners();
    dim.addTouchListener([onDismiss = std::move(onDismiss)](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) onDismiss();
        return true;
    });
    dim.addTapListener([](const engine::TouchEvent&) { return true; });
    return dim;
}
