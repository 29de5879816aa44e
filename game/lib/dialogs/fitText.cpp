#include "lib/dialogs/fitText.hpp"

#include <engine/display.hpp>

#include <cmath>

double fitText(engine::Text& text, double maxWidth, double maxHeight, double minSize) {
    auto fits = [&] {
        engine::Size s = text.size();
        return (maxWidth <= 0 || s.width <= maxWidth) && (maxHeight <= 0 || s.height <= maxHeight);
    };
    double size = text.style().fontSize;
    while (size > minSize && !fits()) {
        size = std::max(minSize, std::floor(size - 1));
        text.setFontSize(size);
    }
    return size;
}
