// Text over SDL2_ttf (HarfBuzz shaping inside) with fonts found through
// fontconfig. Each code point is drawn by the first font of a fallback chain
// that has it, so one text can mix Latin, Cyrillic, Devanagari, Hangul and
// Japanese. Layout is measured at a high reference size so that it does not
// depend on the window's scale; rasterising happens at the laid-out size
// times the drawn pixel scale, so a line drawn is as wide as it was laid out.
#pragma once

#include <engine/graphics.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfTextEngine : public TextEngine {
public:
    explicit TtfTextEngine(std::filesystem::path resourceDir);
    ~TtfTextEngine() override;

    std::shared_ptr<const TextLayout> layout(const std::string& text, const TextStyle& style, double wrapWidth,
                                             Align align) override;
    Bitmap rasterize(const TextLayout& layout, double pixelScale) override;
    int shapedGlyphCount(const std::string& text, const TextStyle& style) override;
    std::string fontFileFor(char32_t cp, const TextStyle& style) override;

    struct Face {
        std::string file;
        long index = 0;
        const char* script = nullptr;  // OpenType script tag for the shaper, when it matters
    };

private:
    struct Chain {
        std::vector<int> faces;  // indexes into faces_, in fallback order
        bool bold = false;
    };
    const Chain& chainFor(const TextStyle& style);
    int faceFor(char32_t cp, const Chain& chain, int current);
    // A face at a size key (1/72 pixel steps, see text_ttf.cpp).
    TTF_Font* font(int face, int size);
    // Width in pixels of `text` in one face at a size key.
    int runWidth(int face, int size, const std::string& text);
    int addFace(const Face& f);

    std::filesystem::path resources_;
    std::vector<Face> faces_;
    std::map<std::string, Chain> chains_;  // by font name
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, int> widths_;
    std::map<char32_t, int> fallbackByCodepoint_;
};

}  // namespace engine
