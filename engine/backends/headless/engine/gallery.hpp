// The engine gallery: one scene that shows every display object and widget in
// several states, texts in the scripts of all twelve interface languages, a
// wrapped paragraph, gradients, an image sheet and an SVG image. It is drawn
// by the screenshot tool and measured by the frame benchmark.
#pragma once

#include <engine/runtime.hpp>

#include <string>

namespace engine {

// Registers the gallery under `name`.
void registerGalleryScene(Runtime& runtime, const std::string& name = "gallery");
// Puts the gallery's interactive states on show: a pressed button and a text
// field with an IME composition. Call after the scene is shown.
void showGalleryStates(Runtime& runtime);

}  // namespace engine
