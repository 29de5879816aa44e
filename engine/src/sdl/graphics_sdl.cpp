#include "graphics_sdl.hpp"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
class SdlTexture : public Texture {
public:
    explicit SdlTexture(SDL_Texture* t) : texture(t) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, int w, int h) : renderer_(renderer), width_(w), height_(h) {}

std::unique_ptr<SdlGraphics> SdlGraphics::offscreen(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    auto g = std::make_unique<SdlGraphics>(r, w, h);
    g->surface_ = surface;
    g->ownsRenderer_ = true;
    return g;
}

SdlGraphics::~SdlGraphics() {
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlGraphics::setSize(int w, int h) {
    width_ = w;
    height_ = h;
}

void SdlGraphics::begin(Color c) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::shared_ptr<Texture> SdlGraphics::upload(const Bitmap& bmp) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bmp.width,
                                       bmp.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, bmp.rgba.data(), bmp.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto tex = std::make_shared<SdlTexture>(t);
    tex->width = bmp.width;
    tex->height = bmp.height;
    return tex;
}

void SdlGraphics::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) {
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const Vertex& in : vertices) {
        v.push_back({{static_cast<float>(in.pos.x), static_cast<float>(in.pos.y)},
                     {channel(in.color.r), channel(in.color.g), channel(in.color.b), channel(in.color.a)},
                     {static_cast<float>(in.uv.x), static_cast<float>(in.uv.y)}});
    }
    SDL_Texture* t = texture ? static_cast<const SdlTexture*>(texture)->texture : nullptr;
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlGraphics::setClip(const std::optional<Rect>& r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
    int x1 = static_cast<int>(std::ceil(r->right())), y1 = static_cast<int>(std::ceil(r->bottom()));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // An empty clip rectangle would mean "no clip" to SDL; clip to one pixel off-screen instead.
    if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlGraphics::end() {
    if (!surface_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
}

Bitmap SdlGraphics::readPixels() {
    Bitmap bmp;
    bmp.width = width_;
    bmp.height = height_;
    bmp.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bmp.rgba.data(), width_ * 4);
    return bmp;
}

}  // namespace engine
