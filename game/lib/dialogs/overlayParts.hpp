// What every modal overlay of the game shares: the way it is opened (removed
// first, so it is built afresh, then shown with a 60 ms fade) and the layer
// that dims the screen beneath it and keeps every touch from reaching it.
#pragma once

#include <engine/scene.hpp>

#include <any>
#include <functional>
#include <string>

namespace engine {
class Display;
class Group;
class RectObject;
struct ScreenBounds;
}  // namespace engine

// Removes the overlay `name` and shows it afresh, modal, with a 60 ms fade.
void showFreshOverlay(engine::SceneManager& scenes, const std::string& name, std::any params);
// Removes the scene `name` and goes to it afresh with a 60 ms cross-fade.
void gotoFreshScene(engine::SceneManager& scenes, const std::string& name, std::any params = {});

// The visible screen in the background colour at alpha 0.7; touches and taps
// on it stop there.
engine::RectObject& newDimLayer(engine::Display& display, engine::Group& parent, const engine::ScreenBounds& screen,
                                const std::string& name);

// The same layer, which calls `onDismiss` when a touch ends on it: the
// overlays that a touch beside their content closes.
engine::RectObject& newDismissLayer(engine::Display& display, engine::Group& parent, const engine::ScreenBounds& screen,
                                    const std::string& name, std::function<void()> onDismiss);

// An overlay's report as it starts to hide: its open flag is cleared first,
// then `call` gets the scene beneath when that scene implements Handler.
// False when there is none that does.
template <class Handler, class Call>
bool handBack(engine::SceneManager& scenes, const char* openFlag, Call call) {
    scenes.setVariable(openFlag, false);
    Handler* handler = dynamic_cast<Handler*>(scenes.sceneBeneath());
    if (handler) call(*handler);
    return handler != nullptr;
}
