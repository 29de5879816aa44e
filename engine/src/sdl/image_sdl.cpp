#include "image_sdl.hpp"

#include "surface.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace engine {

SdlImageLoader::SdlImageLoader(std::filesystem::path resourceDir) : resources_(std::move(resourceDir)) {
    IMG_Init(IMG_INIT_PNG);
}

std::optional<std::pair<std::filesystem::path, bool>> SdlImageLoader::resolve(const std::string& path) const {
    std::filesystem::path p = resources_ / path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return std::make_pair(p, p.extension() == ".svg");
    if (p.extension() == ".png") {
        std::filesystem::path svg = p;
        svg.replace_extension(".svg");
        if (std::filesystem::is_regular_file(svg, ec)) return std::make_pair(svg, true);
    }
    return std::nullopt;
}

std::optional<Size> SdlImageLoader::naturalSize(const std::string& path) {
    auto it = sizes_.find(path);
    if (it != sizes_.end()) return it->second;
    std::optional<Size> size;
    if (auto file = resolve(path)) {
        if (SDL_Surface* s = IMG_Load(file->first.string().c_str())) {
            size = Size{static_cast<double>(s->w), static_cast<double>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    return sizes_[path] = size;
}

std::optional<Bitmap> SdlImageLoader::load(const std::string& path, int pw, int ph) {
    auto file = resolve(path);
    if (!file) return std::nullopt;
    SDL_Surface* s = nullptr;
    if (file->second) {
        // SVGs are rasterised at the size they are drawn at.
        SDL_RWops* rw = SDL_RWFromFile(file->first.string().c_str(), "rb");
        if (rw) s = IMG_LoadSizedSVG_RW(rw, pw, ph);
        if (rw) SDL_RWclose(rw);
    } else {
        // Bitmaps are uploaded as they are; drawing scales them.
        s = IMG_Load(file->first.string().c_str());
    }
    if (!s) return std::nullopt;
    return surfaceToBitmap(s, true);
}

std::optional<Bitmap> SdlImageLoader::rasterizeSvg(const std::string& svg, int pw, int ph) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
    SDL_RWclose(rw);
    if (!s) return std::nullopt;
    return surfaceToBitmap(s, true);
}

}  // namespace engine
