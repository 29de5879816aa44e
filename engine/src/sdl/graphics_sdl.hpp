// Drawing through an SDL renderer: a window's, or a software renderer on an
// off-screen surface for the headless backend.
#pragma once

#include <engine/graphics.hpp>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlGraphics : public Graphics {
public:
    // Uses `renderer` (not owned) drawing into a target of the given size.
    SdlGraphics(SDL_Renderer* renderer, int pixelWidth, int pixelHeight);
    // An off-screen target with its own surface and software renderer.
    static std::unique_ptr<SdlGraphics> offscreen(int pixelWidth, int pixelHeight);
    ~SdlGraphics() override;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void setSize(int pixelWidth, int pixelHeight);
    void begin(Color clear) override;
    std::shared_ptr<Texture> upload(const Bitmap& bitmap) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) override;
    void setClip(const std::optional<Rect>& pixelRect) override;
    void end() override;
    Bitmap readPixels() override;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  // owned, off-screen targets only
    bool ownsRenderer_ = false;
    int width_;
    int height_;
};

}  // namespace engine
