// Text objects: laid out once per change of text or style, rasterised once per
// change of layout or pixel scale, so an unchanged frame renders no text. A
// text built anew with the same words, style and scale as one drawn recently
// (a list row rebuilt after a change) shares that raster through the
// display's texture cache instead of rasterising again.
#include "draw_context.hpp"

#include <engine/stage.hpp>

namespace engine {

struct Text::Cache {
    std::shared_ptr<const TextLayout> layout;
    std::shared_ptr<Texture> texture;
    const Graphics* owner = nullptr;
    double pixelScale = 0;
};

Text::Text(Display& display, const TextOptions& o)
    : DisplayObject(display),
      text_(o.text),
      style_{o.font, o.fontSize},
      wrapWidth_(o.width),
      align_(o.align),
      color_(o.color),
      cache_(std::make_unique<Cache>()) {
    x = o.x;
    y = o.y;
}

Text::~Text() = default;

void Text::invalidate() { *cache_ = Cache{}; }

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void Text::setFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    invalidate();
}

void Text::setFontSize(double size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    invalidate();
}

void Text::setWrapWidth(double width) {
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    invalidate();
}

void Text::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    invalidate();
}

static const TextLayout& ensureLayout(Display& d, Text::Cache& c, const std::string& text, const TextStyle& style,
                                      double wrap, Align align) {
    if (!c.layout) c.layout = d.textEngine().layout(text, style, wrap, align);
    return *c.layout;
}

Size Text::size() const {
    return ensureLayout(display(), *cache_, text_, style_, wrapWidth_, align_).size;
}

int Text::lineCount() const {
    return ensureLayout(display(), *cache_, text_, style_, wrapWidth_, align_).lineCount;
}

void Text::draw(DrawContext& ctx) const { ctx.drawText(*this); }

// Called by the draw context: the texture for the current pixel scale.
std::shared_ptr<Texture> textTexture(const Text& text, Text::Cache& cache, Graphics& g, double pixelScale,
                                     Display& display) {
    if (cache.texture && cache.owner == &g && cache.pixelScale == pixelScale) return cache.texture;
    cache.owner = &g;
    cache.pixelScale = pixelScale;
    // The colour is a tint at draw time, so it is no part of the raster's key.
    const std::string key = "txt:" + text.style().font + ":" + std::to_string(text.style().fontSize) + ":" +
                            std::to_string(text.wrapWidth()) + ":" + std::to_string(static_cast<int>(text.align())) +
                            ":" + std::to_string(pixelScale) + ":" + text.text();
    if (auto shared = display.textures().find(key)) {
        cache.texture = std::move(shared);
        return cache.texture;
    }
    const TextLayout& layout =
        ensureLayout(display, cache, text.text(), text.style(), text.wrapWidth(), text.align());
    Bitmap bmp = display.textEngine().rasterize(layout, pixelScale);
    display.frameStats().textsRasterised++;
    cache.texture = bmp.width > 0 && bmp.height > 0 ? g.upload(bmp) : nullptr;
    if (cache.texture) {
        display.frameStats().texturesUploaded++;
        display.textures().put(key, cache.texture);
    }
    return cache.texture;
}

}  // namespace engine
