// The game's image buttons: a square button drawn from "<base>.png" and,
// while pressed, "<base>Over.png", named (id and display name) for tests and
// analytics, acting on release.
#pragma once

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

#include <functional>
#include <string>

engine::Button& newOverButton(engine::Runtime& runtime, engine::Group& parent, const std::string& name, double x,
                              double y, double size, const std::string& imageBase, std::function<void()> onRelease);
