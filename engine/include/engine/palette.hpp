// The one palette of the engine's own drawings and of the game: the
// background every screen stands on, the accent of buttons, frames and marks,
// and the accent of a pressed control.
#pragma once

#include <engine/geometry.hpp>

namespace engine::palette {

inline constexpr Color Background = Color::rgb255(37, 39, 46);
inline constexpr Color Accent{0.929f, 0.404f, 0.224f, 1};
inline constexpr Color AccentPressed{0.74f, 0.31f, 0.16f, 1};

}  // namespace engine::palette
