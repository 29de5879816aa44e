// The display configuration: the content area, chosen from the proportions of
// the screen so that letterbox scaling fills it, the frame rate and the
// application's metadata.
#pragma once

#include <cstdint>

#include <engine/geometry.hpp>

#include <string_view>

namespace config {

// The content-size rule. With r = height / width of an upright screen in
// pixels: r above 1.5 gives 540 wide and ceil(540 r) high; r up to 1.5 gives
// ceil(960 / r) wide and 960 high, except that exactly 1.5 gives 640 x 960.
// A screen wider than tall is taken as a phone held sideways reports it
// (upright, r = long side / short side) and the area is turned: 1280 x 720
// gives 960 x 540, 1024 x 768 gives 960 x 720.
engine::Size contentSize(int pixelWidth, int pixelHeight);

inline constexpr int FramesPerSecond = 60;
// Overlays fade in and out, and screens cross-fade into each other, over this
// time (ms).
inline constexpr std::int64_t SceneFadeMs = 60;
// A screen acts on what a closing overlay handed back this long after it (ms),
// once the overlay's fade is over.
inline constexpr std::int64_t HandBackDelayMs = 120;
inline constexpr std::string_view DisplayName = "Quillfens riddles";
inline constexpr std::string_view Version = "1.20.3";
inline constexpr std::string_view Mode = "release";
inline constexpr std::string_view BuildNumber = "2024.3706";

}  // namespace config
