// Conversions between SDL surfaces and our bitmaps.
#pragma once

#include <engine/graphics.hpp>

struct SDL_Surface;

namespace engine {

// Copies `surface` into a straight-alpha RGBA bitmap; frees it when `free` is set.
Bitmap surfaceToBitmap(SDL_Surface* surface, bool free);

// Writes a bitmap as a PNG file.
bool writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
