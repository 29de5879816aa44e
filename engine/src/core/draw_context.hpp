// Walks the display tree for one frame and turns each object into triangles
// and textures on a Graphics target. Shapes other than plain rectangles are
// rasterised (anti-aliased) from SVG at their drawn pixel size and cached.
#pragma once

#include <engine/display.hpp>
#include <engine/graphics.hpp>
#include <engine/stage.hpp>

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

struct Display::TextureCache {
    // Textures belong to one Graphics target; switching targets empties the cache.
    const Graphics* owner = nullptr;
    struct Item {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator lru;
    };
    std::unordered_map<std::string, Item> items;
    std::list<std::string> order;  // most recently used first
    std::size_t capacity = 1024;  // images and texts together

    std::shared_ptr<Texture> find(const std::string& key);
    void put(const std::string& key, std::shared_ptr<Texture> texture);
    void reset(const Graphics* g);
};

class DrawContext {
public:
    DrawContext(Display& display, Graphics& graphics, Transform contentToPixels);

    void drawGroup(const Group& group);
    void drawRect(const RectObject& rect);
    void drawCircle(const Circle& circle);
    void drawLine(const Line& line);
    void drawText(const Text& text);
    void drawImage(const Image& image);

    Display& display() { return display_; }
    Graphics& graphics() { return graphics_; }

private:
    struct State {
        Transform transform;  // object space -> pixels
        double alpha;
        std::optional<Rect> clip;  // pixels
    };
    // Visits one object with the state of its parent pushed.
    void visit(const DisplayObject& object);
    void quad(const Texture* texture, const Rect& local, Color color, Rect uv = {0, 0, 1, 1});
    // Draws a shape rasterised from SVG, cached under `key`; the SVG body is
    // only written when the cache lacks it.
    void drawSvgShape(const std::string& key, const Rect& local, const std::function<std::string()>& svgBody);
    // The cached texture of an image file at a pixel size and brightness.
    std::shared_ptr<Texture> imageTexture(const std::string& path, int pixelWidth, int pixelHeight, double brightness);
    // Pixel scale of the current transform along x and y.
    double scaleX() const;
    double scaleY() const;

    Display& display_;
    Graphics& graphics_;
    std::vector<State> stack_;
};

// Rounds a pixel dimension so that animated scaling reuses textures: exact
// when the object is drawn at its own size, else to steps of about 6%.
int quantizePixels(double pixels, bool exact);

std::shared_ptr<Texture> textTexture(const Text& text, Text::Cache& cache, Graphics& g, double pixelScale,
                                     Display& display);

}  // namespace engine
