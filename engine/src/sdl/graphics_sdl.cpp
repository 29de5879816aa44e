#include "graphics_sdl.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
class SdlTexture : public Texture {
public:
    explicit SdlTexture(SDL_Texture* t) : texture(t) {}
    ~SdlTexture() override {
        SDL_DestroyTexture(texture);
        if (tinted) SDL_DestroyTexture(tinted);
    }
    SDL_Texture* texture;
    // Software targets only: the pixels, and a copy tinted with the last
    // colour it was drawn in. The software blitter modulates colours pixel
    // by pixel in generic code, many times slower than its plain alpha blit,
    // and a text keeps its colour from frame to frame.
    Bitmap pixels;
    SDL_Texture* tinted = nullptr;
    Uint32 tint = 0;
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
    if (surface_) tex->pixels = bmp;
    return tex;
}

namespace {

// An upright rectangle of one colour as the draw context emits it: the
// triangles (tl, tr, br) and (tl, br, bl). The renderers' rectangle paths
// fill and blit far faster than their triangle rasteriser.
bool isUprightQuad(const std::vector<Vertex>& v) {
    if (v.size() != 6) return false;
    const Vertex &tl = v[0], &tr = v[1], &br = v[2], &bl = v[5];
    if (!(v[3].pos == tl.pos && v[4].pos == br.pos && v[3].uv == tl.uv && v[4].uv == br.uv)) return false;
    if (tl.pos.y != tr.pos.y || bl.pos.y != br.pos.y || tl.pos.x != bl.pos.x || tr.pos.x != br.pos.x) return false;
    if (!(tl.pos.x < tr.pos.x && tl.pos.y < bl.pos.y)) return false;
    if (tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y || tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x) return false;
    if (!(tl.uv.x < tr.uv.x && tl.uv.y < bl.uv.y)) return false;
    for (const Vertex& x : v)
        if (!(x.color == tl.color)) return false;
    return true;
}

// The texture tinted with (r, g, b, a), made when the tint differs from the last.
SDL_Texture* tintedTexture(SDL_Renderer* renderer, SdlTexture& t, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const Uint32 key = (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a;
    if (t.tinted && t.tint == key) return t.tinted;
    if (!t.tinted) {
        t.tinted = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!t.tinted) return nullptr;
        SDL_SetTextureBlendMode(t.tinted, SDL_BLENDMODE_BLEND);
    }
    std::vector<std::uint8_t> out(t.pixels.rgba.size());
    const Uint8 mod[4] = {r, g, b, a};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>((t.pixels.rgba[i] * mod[i % 4] + 127) / 255);
    SDL_UpdateTexture(t.tinted, nullptr, out.data(), t.width * 4);
    t.tint = key;
    return t.tinted;
}

}  // namespace

void SdlGraphics::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) {
    // Fully transparent geometry (the touch areas of scroll views) blends to nothing.
    if (std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return channel(v.color.a) == 0; })) return;
    if (isUprightQuad(vertices)) {
        const Vertex &tl = vertices[0], &br = vertices[2];
        const Color& c = tl.color;
        // Edges snapped to whole pixels, each edge on its own: two rectangles
        // that meet at a fraction of a pixel then share the pixel row between
        // them, where the software renderer, which truncates position and
        // size apart, would leave a seam of the background (the table rows).
        const float x0 = std::round(static_cast<float>(tl.pos.x)), y0 = std::round(static_cast<float>(tl.pos.y));
        const float x1 = std::round(static_cast<float>(br.pos.x)), y1 = std::round(static_cast<float>(br.pos.y));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (!texture) {
            // An opaque fill blends to itself: filled without blending, at memset speed.
            const Uint8 a = channel(c.a);
            if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), a);
            SDL_RenderFillRectF(renderer_, &dst);
            if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        auto* t = const_cast<SdlTexture*>(static_cast<const SdlTexture*>(texture));
        SDL_Rect src{static_cast<int>(std::lround(tl.uv.x * t->width)), static_cast<int>(std::lround(tl.uv.y * t->height)),
                     static_cast<int>(std::lround((br.uv.x - tl.uv.x) * t->width)),
                     static_cast<int>(std::lround((br.uv.y - tl.uv.y) * t->height))};
        const Uint8 r = channel(c.r), g = channel(c.g), b = channel(c.b), a = channel(c.a);
        const bool plain = r == 255 && g == 255 && b == 255 && a == 255;
        if (!plain && surface_ && !t->pixels.rgba.empty()) {
            if (SDL_Texture* tinted = tintedTexture(renderer_, *t, r, g, b, a)) {
                SDL_RenderCopyF(renderer_, tinted, &src, &dst);
                return;
            }
        }
        SDL_SetTextureColorMod(t->texture, channel(c.r), channel(c.g), channel(c.b));
        SDL_SetTextureAlphaMod(t->texture, channel(c.a));
        SDL_RenderCopyF(renderer_, t->texture, &src, &dst);
        // Triangles of the same texture carry their colour in their vertices.
        SDL_SetTextureColorMod(t->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t->texture, 255);
        return;
    }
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
