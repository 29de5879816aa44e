#include "scenes/riddleText.hpp"

#include <engine/graphics.hpp>

namespace riddleText {

engine::Size measure(engine::TextEngine& textEngine, const std::string& text, const std::string& font, double size,
                     double wrapWidth) {
    auto layout = textEngine.layout(text, engine::TextStyle{font, size}, wrapWidth, engine::Align::Left);
    return layout ? layout->size : engine::Size{};
}

double fitFontSize(engine::TextEngine& textEngine, const std::string& text, const std::string& font, double size,
                   double minSize, double width, double maxWidth, double maxHeight) {
    for (double s = size; s > minSize; s -= 1) {
        const engine::Size m = measure(textEngine, text, font, s, width);
        if (m.width <= maxWidth && m.height <= maxHeight) return s;
    }
    return minSize;
}

}  // namespace riddleText
