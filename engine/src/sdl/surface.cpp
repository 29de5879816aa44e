#include "surface.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

Bitmap surfaceToBitmap(SDL_Surface* surface, bool free) {
    Bitmap bmp;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (free) SDL_FreeSurface(surface);
    if (!rgba) return bmp;
    bmp.width = rgba->w;
    bmp.height = rgba->h;
    bmp.rgba.resize(static_cast<size_t>(bmp.width) * static_cast<size_t>(bmp.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < bmp.height; ++y) {
        std::memcpy(bmp.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(bmp.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(bmp.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bmp;
}

bool writePng(const Bitmap& bmp, const std::string& path) {
    if (bmp.width <= 0 || bmp.height <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bmp.rgba.data()), bmp.width,
                                                        bmp.height, 32, bmp.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
