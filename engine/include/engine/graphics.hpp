// Backend interfaces for drawing, text and images. Game code never uses these
// directly; the SDL backend implements them, the core draws through them.
#pragma once

#include <engine/display.hpp>
#include <engine/geometry.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
};

struct Vertex {
    Point pos;   // pixels
    Color color; // modulates the texture; the fill colour of untextured geometry
    Point uv;    // 0..1 texture coordinates
};

// One render target (a window or an off-screen surface).
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void begin(Color clear) = 0;
    virtual std::shared_ptr<Texture> upload(const Bitmap& bitmap) = 0;
    // Triangles (three vertices each); `texture` may be null for plain colour.
    virtual void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) = 0;
    virtual void setClip(const std::optional<Rect>& pixelRect) = 0;
    virtual void end() = 0;
    // Reads the finished frame back (for screenshots and tests).
    virtual Bitmap readPixels() = 0;
};

// Laid-out text: lines broken to a width, measured in content units.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    Size size;
    int lineCount = 0;
    std::vector<std::string> lineTexts;  // the text of each line, as broken
};

class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Lays out `text`; `wrapWidth` 0 means one line per "\n"-separated part.
    virtual std::shared_ptr<const TextLayout> layout(const std::string& text, const TextStyle& style,
                                                     double wrapWidth, Align align) = 0;
    // Rasterises a layout in white at `pixelScale` pixels per content unit;
    // the drawing tints it.
    virtual Bitmap rasterize(const TextLayout& layout, double pixelScale) = 0;
    // Number of glyphs the shaper makes of `text` in one run of `style`'s font
    // for its script (complex scripts shape to fewer glyphs than code points).
    virtual int shapedGlyphCount(const std::string& text, const TextStyle& style) = 0;
    // The font file that draws code point `cp` in `style`, for diagnostics and tests.
    virtual std::string fontFileFor(char32_t cp, const TextStyle& style) = 0;
};

class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // `path` is relative to the resource folder. A "<name>.png" that does not
    // exist is looked up as "<name>.svg".
    virtual std::optional<Size> naturalSize(const std::string& path) = 0;
    virtual std::optional<Bitmap> load(const std::string& path, int pixelWidth, int pixelHeight) = 0;
    virtual std::optional<Bitmap> rasterizeSvg(const std::string& svgText, int pixelWidth, int pixelHeight) = 0;
};

}  // namespace engine
